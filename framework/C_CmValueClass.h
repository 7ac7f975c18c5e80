#pragma once
#include <cassert>
#include <cstdint>

#include "C_CmClassBase.h"
#include "C_CmQueryService.h"

namespace orlith::common {

// A reference-counted component implementing interface I that is owned by
// value: a member, a local or a unique_ptr, whose owner alone ends its life.
// The count starts at 1, the owner's reference, which Release never takes
// away: borrowers' AddRef and Release pairs move the count above 1 and back,
// and the object is never deleted by Release. A Release that would drop the
// owner's reference is a bug in the caller; debug builds stop on it, release
// builds ignore it. Debug builds also stop when the object is destroyed while
// a borrower still holds a reference. The virtual-table layout is that of
// C_CmClass<I>, so the object can cross module boundaries like any component.
template <class I>
class C_CmValueClass : public C_CmClassBase<C_CmQueryService<I>> {
public:
    // The current count; for diagnostics only.
    std::int32_t RefCount() const { return m_refCount; }

protected:
    C_CmValueClass() = default;
    ~C_CmValueClass() override { assert(m_refCount == kOwnerReference && "destroyed while still borrowed"); }

    void InternalAddRef() override { ++m_refCount; }

    void InternalRelease() override
    {
        assert(m_refCount > kOwnerReference && "Release of the owner's reference of an object owned by value");
        if (m_refCount > kOwnerReference)
            --m_refCount;
    }

private:
    static constexpr std::int32_t kOwnerReference = 1;
    std::int32_t m_refCount = kOwnerReference;
};

} // namespace orlith::common
