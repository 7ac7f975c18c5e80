#pragma once
#include "I_CmQueryService.h"

namespace orlith::common {

// A second, separate base of a component that holds non-owning pointers to
// other components. No operation adds or releases a reference: the owner of
// a plugged object keeps it alive until it is unplugged or the container is gone.
class I_CmSocketContainer {
public:
    virtual void Plug(I_CmQueryService* component) = 0;
    virtual void Unplug(I_CmQueryService* component) = 0;
    virtual void UnplugAll() = 0;
    virtual bool IsFilled() = 0;

protected:
    // Not deletable through the interface; not virtual, so no slot is added.
    ~I_CmSocketContainer() = default;
};

} // namespace orlith::common
