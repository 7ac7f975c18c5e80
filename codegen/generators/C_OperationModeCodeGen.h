#pragma once
#include <string>
#include <string_view>

#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 1: the function that switches the chip into the operation mode
// chosen on its page; one unit. It computes no register value: each mode has
// a ready-made macro template (the same text for C and assembly), and the
// mode-switch template takes the chosen mode's macro. Returned texts stay
// valid until the next call that rebuilds the same text.
class C_OperationModeCodeGen : public C_Emitra {
public:
    C_OperationModeCodeGen();

    // The key of the macro template of a mode name ("Sleep mode" ->
    // "PowerDownModeMacro"); null for a name not in the mode table (names
    // compare exactly, letter case included).
    static const wchar_t* MacroKeyOf(std::wstring_view modeName);

    // The MainCodeGen template of the provider's language.
    const wchar_t* GetMainCallCode() override;
    // The mode code in the provider's language; empty without the operation-mode settings.
    const wchar_t* GetPreviewCode() override;
    // The function frame around the mode code, between "$" when the page is shown; `flag` is not used.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;

private:
    // OperModecodeGen of the language with the chosen mode's macro in place of
    // "__SwitchModeValue" (empty for an unknown or empty mode name).
    std::wstring ModeCode(I_PeripheralSettings* settings, int codeType) const;

    std::wstring m_function;
    std::wstring m_preview;
};

} // namespace tk8::emitra
