#pragma once

namespace orlith::common {

// Implements AddRef and Release through two further virtual operations that
// take the slots after the destructor, so the counting policy lives in the
// class below.
template <class B>
class C_CmClassBase : public B {
public:
    void AddRef() override { InternalAddRef(); }
    void Release() override { InternalRelease(); }

protected:
    C_CmClassBase() = default;
    ~C_CmClassBase() override = default;
    virtual void InternalAddRef() = 0;
    virtual void InternalRelease() = 0;
};

} // namespace orlith::common
