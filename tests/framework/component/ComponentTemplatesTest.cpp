/*
 * Exercises the component base templates: reference counting and QueryService on C_CmClass, and a
 * socket container built from C_CmSocketContainer over C_CmEmptySocketContainer. Test interfaces
 * borrow existing interface identifiers so that QueryService and Plug have something to match or
 * refuse. A Counts record observes construction and deletion. The last test pins the equality of
 * some shared identifiers and the in-memory byte order of one of them.
 */
#include <gtest/gtest.h>

#include "C_CmClass.h"
#include "C_CmEmptySocketContainer.h"
#include "C_CmSocketContainer.h"
#include "I_EmitraFacade.h"
#include "I_SorvelFacade.h"

using namespace orlith::common;

namespace {

// Owned by each test on the stack and held by reference in C_Thing, so the counts stay readable
// after the object is deleted.
struct Counts {
    int constructed = 0;
    int destroyed = 0;
};

class I_Thing : public I_CmClass {
public:
    // Answers to the facade's identifier, so QueryService succeeds for kIidSorvelFacade and fails
    // for kIidEmitraFacade.
    static constexpr const CmGuid& kIid = kIidSorvelFacade;
    virtual int Answer() = 0;
};

class I_Other : public I_CmClass {
public:
    static constexpr const CmGuid& kIid = kIidPeripheralstModule;
};

class C_Thing final : public C_CmClass<I_Thing> {
public:
    explicit C_Thing(Counts& counts) : m_counts(counts) { ++m_counts.constructed; }
    int Answer() override { return 42; }

protected:
    // The destructor is protected, so a test can end the object only through Release.
    ~C_Thing() override { ++m_counts.destroyed; }

private:
    Counts& m_counts;
};

class C_Other final : public C_CmClass<I_Other> {
protected:
    ~C_Other() override = default;
};

// A socket component shaped like the generator facade: a class interface
// first, the socket interface second.
class I_Holder : public I_CmClass, public I_CmSocketContainer {
public:
    static constexpr const CmGuid& kIid = kIidEmitraFacade;
};

// Holds one I_Thing socket. Plug accepts only components that answer I_Thing's identifier, which
// is why C_Other is refused.
class C_Holder final : public C_CmSocketContainer<I_Thing, C_CmEmptySocketContainer<C_CmClass<I_Holder>>> {
public:
    // Returns the plugged pointer without adding a reference.
    I_Thing* Held() const { return Socket(); }

protected:
    ~C_Holder() override = default;
};

TEST(ReferenceCounting, ReleaseAtOneDeletes)
{
    Counts counts;
    auto* thing = new C_Thing(counts);
    EXPECT_EQ(counts.constructed, 1);
    // A new object starts with one reference, so the first Release deletes it.
    thing->Release();
    EXPECT_EQ(counts.destroyed, 1);
}

TEST(ReferenceCounting, AddRefThenTwoReleasesDeleteOnTheSecond)
{
    Counts counts;
    auto* thing = new C_Thing(counts);
    thing->AddRef();
    thing->Release();
    EXPECT_EQ(counts.destroyed, 0);
    thing->Release();
    EXPECT_EQ(counts.destroyed, 1);
}

TEST(ReferenceCounting, QueryServiceLendsWithoutAReference)
{
    Counts counts;
    auto* thing = new C_Thing(counts);
    // A non-null start value shows that a failed QueryService writes null into out rather than
    // leaving it alone.
    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_TRUE(thing->QueryService(&kIidSorvelFacade, &out));
    EXPECT_EQ(static_cast<I_Thing*>(out)->Answer(), 42);
    EXPECT_FALSE(thing->QueryService(&kIidEmitraFacade, &out));
    EXPECT_EQ(out, nullptr);
    thing->Release();
    EXPECT_EQ(counts.destroyed, 1);
}

TEST(SocketContainer, PlugUnplugAndRefusals)
{
    Counts counts;
    auto* thing = new C_Thing(counts);
    auto* other = new C_Other();
    auto* holder = new C_Holder();
    // With multiple inheritance this pointer differs from the I_Holder one, so the test checks
    // that the socket methods work through the second base.
    I_CmSocketContainer* socket = holder; // the second interface pointer

    EXPECT_FALSE(socket->IsFilled());
    socket->Plug(nullptr);
    EXPECT_FALSE(socket->IsFilled());

    socket->Plug(thing);
    ASSERT_TRUE(socket->IsFilled());
    EXPECT_EQ(holder->Held(), thing);

    // A component that refuses the socket's identifier leaves the socket as it was.
    socket->Plug(other);
    EXPECT_EQ(holder->Held(), thing);
    // Unplugging another pointer changes nothing; the plugged one empties it.
    socket->Unplug(other);
    EXPECT_TRUE(socket->IsFilled());
    socket->Unplug(thing);
    EXPECT_FALSE(socket->IsFilled());

    // UnplugAll empties the socket whatever is plugged.
    socket->Plug(thing);
    socket->UnplugAll();
    EXPECT_FALSE(socket->IsFilled());

    // Sockets never count references.
    holder->Release();
    other->Release();
    EXPECT_EQ(counts.destroyed, 0);
    thing->Release();
    EXPECT_EQ(counts.destroyed, 1);
}

TEST(SocketContainer, AnswersOnlyItsOwnIdentifier)
{
    auto* holder = new C_Holder();
    void* out = nullptr;
    EXPECT_TRUE(holder->QueryService(&kIidEmitraFacade, &out));
    // The identifier resolves to the I_Holder base, the class interface listed first, and not to
    // the socket base.
    EXPECT_EQ(out, static_cast<I_Holder*>(holder));
    EXPECT_FALSE(holder->QueryService(&kIidSorvelFacade, &out));
    holder->Release();
}

TEST(Identifiers, FacadeAndProfileDifferInTwoGroupsProjectManagerSharesTheProfiles)
{
    EXPECT_FALSE(CmIsEqualGuid(kIidEmitraFacade, kIidSorvelFacade));
    // The project manager and the profile component share one identifier, so either query finds
    // the same interface.
    EXPECT_TRUE(CmIsEqualGuid(kIidProjectManager, kIidSorvelFacade));
    // Byte layout of the structure: little-endian first three fields.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&kIidCmProfiler);
    // Fixed expected bytes. The comparison fails if any byte or the field byte order differs.
    const unsigned char expected[16] = {0x21, 0x5A, 0x17, 0xCE, 0x46, 0x75, 0xAE, 0x47,
                                        0x8A, 0x61, 0x35, 0x42, 0xAC, 0x35, 0x00, 0x89};
    EXPECT_EQ(std::memcmp(bytes, expected, 16), 0);
}

} // namespace
