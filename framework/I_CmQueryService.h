#pragma once
#include "CmGuid.h"
#include "I_CmEmpty.h"

namespace orlith::common {

// The first three slots of every component interface. QueryService hands out
// a borrowed pointer (no reference is added); Release deletes the object when
// the count drops to zero.
class I_CmQueryService : public I_CmEmpty {
public:
    virtual bool QueryService(const CmGuid* iid, void** out) = 0;
    virtual void AddRef() = 0;
    virtual void Release() = 0;

protected:
    // Not deletable through the interface; not virtual, so no slot is added.
    ~I_CmQueryService() = default;
};

} // namespace orlith::common
