#pragma once
#include "CmGuid.h"

namespace orlith::common {

// Implements QueryService for the one identifier of interface I (I::kIid) and
// declares the virtual destructor right after I's last operation. The
// destructor is protected: only Release deletes a counted object.
template <class I>
class C_CmQueryService : public I {
public:
    bool QueryService(const CmGuid* iid, void** out) override
    {
        if (out == nullptr)
            return false;
        *out = nullptr;
        if (iid == nullptr || !CmIsEqualGuid(*iid, I::kIid))
            return false;
        *out = static_cast<I*>(this);
        return true;
    }

protected:
    C_CmQueryService() = default;
    virtual ~C_CmQueryService() = default;
    C_CmQueryService(const C_CmQueryService&) = delete;
    C_CmQueryService& operator=(const C_CmQueryService&) = delete;
};

} // namespace orlith::common
