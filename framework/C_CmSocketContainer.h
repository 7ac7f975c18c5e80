#pragma once
#include "I_CmSocketContainer.h"

namespace orlith::common {

// Adds one socket to B: a borrowed pointer to interface S (S::kIid), null after
// construction. B's interface derives I_CmSocketContainer as its second base
// (the socket operations are reached through that pointer). The owner of the plugged component keeps it alive until it is
// unplugged or this container is gone; no socket operation counts references.
template <class S, class B>
class C_CmSocketContainer : public B {
public:
    void Plug(I_CmQueryService* component) override
    {
        if (component == nullptr)
            return;
        void* answer = nullptr;
        component->QueryService(&S::kIid, &answer);
        if (answer != nullptr)
            m_socket = static_cast<S*>(answer);
    }

    void Unplug(I_CmQueryService* component) override
    {
        if (m_socket != nullptr && static_cast<I_CmQueryService*>(m_socket) == component)
            m_socket = nullptr;
    }

    void UnplugAll() override { m_socket = nullptr; }
    bool IsFilled() override { return m_socket != nullptr; }

protected:
    C_CmSocketContainer() = default;
    ~C_CmSocketContainer() override = default;

    // The plugged pointer, or null.
    S* Socket() const { return m_socket; }

private:
    S* m_socket = nullptr;
};

} // namespace orlith::common
