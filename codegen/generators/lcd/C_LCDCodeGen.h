#pragma once
#include <string>

#include "C_Emitra.h"
#include "C_UnitRun.h"

namespace tk8::emitra {

// Generator 13: the LCD driver; one unit, no interrupt code. The template
// "ClassName" of "LCD Code" picks one of the register layouts of
// C_LCDLayouts (compared exactly; any other text is the default layout),
// which turns the settings into the blocks of one initialisation routine.
// GenerateCode, the main call, the unit flag, the function code and the
// declaration are the standard ones. Returned texts stay valid until the next
// call that rebuilds the same text.
class C_LCDCodeGen : public C_Emitra {
public:
    C_LCDCodeGen();

    // The routine's body alone, in the provider's language; empty without the LCD settings.
    const wchar_t* GetPreviewCode() override;
    // The function frame around the body (C for code type 100, assembly for
    // any other), the body between "$" marks when the LCD page is shown. Without
    // the LCD settings the frame stays, around an empty body. `flag` is not used.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;

private:
    // The blocks of the selected layout for one code type; empty without settings.
    std::wstring Body(int codeType) const;

    C_UnitRun::TemplateLookup m_templates;
    std::wstring m_function;
    std::wstring m_preview;
};

} // namespace tk8::emitra
