#pragma once

namespace orlith::common {

// The end of a socket chain: adds no socket to B.
template <class B>
class C_CmEmptySocketContainer : public B {
protected:
    C_CmEmptySocketContainer() = default;
    ~C_CmEmptySocketContainer() override = default;
};

} // namespace orlith::common
