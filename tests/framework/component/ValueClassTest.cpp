// Counted components owned by value: borrowers count, only the owner ends the
// object's life, and no interface pointer can delete anything.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "C_CmValueClass.h"
#include "I_CmProfiler.h"
#include "I_EmitraCodeGen.h"
#include "I_EmitraFacade.h"
#include "I_PeripheralSettings.h"
#include "I_PeripheralstModule.h"
#include "I_ProjectManager.h"
#include "I_SorvelFacade.h"

using namespace orlith::common;

namespace {

// Nothing deletes a component through one of its interfaces.
static_assert(!std::is_destructible_v<I_CmEmpty>);
static_assert(!std::is_destructible_v<I_CmQueryService>);
static_assert(!std::is_destructible_v<I_CmClass>);
static_assert(!std::is_destructible_v<I_CmSocketContainer>);
static_assert(!std::is_destructible_v<I_CmProfiler>);
static_assert(!std::is_destructible_v<I_EmitraCodeGen>);
static_assert(!std::is_destructible_v<I_EmitraFacade>);
static_assert(!std::is_destructible_v<I_PeripheralSettings>);
static_assert(!std::is_destructible_v<I_PeripheralstModule>);
static_assert(!std::is_destructible_v<I_ProjectManager>);
static_assert(!std::is_destructible_v<I_SorvelFacade>);

struct Counts {
    int constructed = 0;
    int destroyed = 0;
    int refreshes = 0;
};

class C_OwnedManager final : public C_CmValueClass<I_ProjectManager> {
public:
    explicit C_OwnedManager(Counts& counts) : m_counts(counts) { ++m_counts.constructed; }
    ~C_OwnedManager() override { ++m_counts.destroyed; }

    int RefreshActivePreview() override { return ++m_counts.refreshes; }

private:
    Counts& m_counts;
};

// What a borrower does: a reference for as long as it keeps the pointer.
void Borrow(I_ProjectManager* manager)
{
    manager->AddRef();
    manager->RefreshActivePreview();
    manager->Release();
}

TEST(ValueClass, BorrowersCountButOnlyTheOwnerEndsTheObject)
{
    Counts counts;
    {
        C_OwnedManager owned(counts);
        Borrow(&owned);
        Borrow(&owned);
        I_ProjectManager* asInterface = &owned;
        asInterface->AddRef();
        asInterface->AddRef();
        asInterface->Release();
        asInterface->Release();
        EXPECT_EQ(counts.refreshes, 2);
        EXPECT_EQ(counts.destroyed, 0);
    }
    EXPECT_EQ(counts.constructed, 1);
    EXPECT_EQ(counts.destroyed, 1);

    {
        auto owned = std::make_unique<C_OwnedManager>(counts);
        Borrow(owned.get());
    }
    EXPECT_EQ(counts.constructed, 2);
    EXPECT_EQ(counts.destroyed, 2);
}

TEST(ValueClass, AStrayReleaseNeverFreesTheObject)
{
    Counts counts;
    {
        C_OwnedManager owned(counts);
        I_ProjectManager* asInterface = &owned;
        // Debug builds stop on the stray Release; release builds ignore it.
        EXPECT_DEBUG_DEATH(asInterface->Release(), "owner's reference");
        EXPECT_EQ(counts.destroyed, 0);
        // Still whole and counting as before.
        Borrow(asInterface);
        EXPECT_EQ(counts.destroyed, 0);
    }
    EXPECT_EQ(counts.destroyed, 1);
}

TEST(ValueClass, DebugBuildsStopWhenTheOwnerEndsABorrowedObject)
{
    Counts counts;
    EXPECT_DEBUG_DEATH(
        {
            C_OwnedManager owned(counts);
            owned.AddRef(); // a borrower that never gives its reference back
        },
        "still borrowed");
}

} // namespace
