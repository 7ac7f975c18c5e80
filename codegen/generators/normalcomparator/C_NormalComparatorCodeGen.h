#pragma once
#include <string>

#include "C_Emitra.h"
#include "C_UnitRun.h"

namespace tk8::emitra {

// Generator 9: the single comparator of chips that have one (one unit). Its
// register layout is the one the "ClassName" of "NormalComparator Code" names
// (C_NormalComparatorLayout). Has no interrupt service code and reports
// nothing. Returned texts stay valid until the next call that rebuilds the
// same text.
class C_NormalComparatorCodeGen : public C_Emitra {
public:
    C_NormalComparatorCodeGen();

    // The body alone in the provider's language, without head or marks of the page.
    const wchar_t* GetPreviewCode() override;
    // Head, body (between "$" when the comparator page is shown), end of the
    // function; without the comparator settings the body is empty and the frame stays.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;
    // Always the empty text.
    const wchar_t* BuildInterruptCode(int codeType) override;

private:
    std::wstring Body(int codeType);

    C_UnitRun::TemplateLookup m_templates;
    std::wstring m_function;
    std::wstring m_preview;
};

} // namespace tk8::emitra
