#pragma once
#include <string>

namespace orlith::common {

// One peripheral generator of the code generator facade, as the facade and the
// host call it; the slot order is binding. Generators are owned by the facade
// and live as long as it does. Returned texts point into the generator's own
// strings and stay valid until its next call that rebuilds them.
class I_EmitraCodeGen {
public:
    virtual int GenerateCode(int flag) = 0;
    virtual int Unused1(int value) = 0;
    virtual const wchar_t* GetPreviewCode() = 0;
    virtual const wchar_t* GetMainCallCode() = 0;
    virtual int SetUnitCodeGen(int unit, int flag) = 0;
    virtual const wchar_t* GetFunctionCode() = 0;
    virtual const wchar_t* GetDeclareCode() = 0;
    virtual int IsModified() = 0;

protected:
    // Slot 8. Virtual because the slot is part of the binding order, but only
    // the facade that owns a generator destroys it, never through this interface.
    virtual ~I_EmitraCodeGen() = default;

public:
    virtual const wchar_t* BuildFunctionCode(int codeType, int flag) = 0;
    virtual const wchar_t* BuildInterruptCode(int codeType) = 0;
    virtual std::wstring GetWatchDogCode() = 0;
    virtual std::wstring GetFGIECode() = 0;
    virtual std::wstring GetFGIEAsmCode() = 0;
    virtual const wchar_t* GetInterruptCode() = 0;
    virtual const wchar_t* GetInterruptVectorCode() = 0;
    virtual int ResetCode() = 0;
    virtual int Unused17(int value) = 0;
    virtual int Validate() = 0;
};

} // namespace orlith::common
