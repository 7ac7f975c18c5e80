#pragma once
#include <cassert>
#include <cstdint>

#include "C_CmClassBase.h"
#include "C_CmQueryService.h"

namespace orlith::common {

// A reference-counted component implementing interface I. The count is 1
// after construction and is not atomic: components live on one thread.
// The last Release deletes the object through its virtual destructor.
template <class I>
class C_CmClass : public C_CmClassBase<C_CmQueryService<I>> {
public:
    // The current count; for diagnostics only.
    std::int32_t RefCount() const { return m_refCount; }

protected:
    C_CmClass() = default;
    ~C_CmClass() override = default;

    void InternalAddRef() override
    {
        assert(m_refCount > 0 && "AddRef on a released object");
        ++m_refCount;
    }

    void InternalRelease() override
    {
        assert(m_refCount > 0 && "Release on a released object");
        if (--m_refCount == 0)
            delete this;
    }

private:
    std::int32_t m_refCount = 1;
};

} // namespace orlith::common
