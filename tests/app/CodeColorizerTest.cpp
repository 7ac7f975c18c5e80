// Colouring as ranges: the cases a reader of generated code notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "C_CodeColorizer.h"

namespace tk8::app {
namespace {

using Kind = C_CodeColorizer::E_Kind;

// Each range as "kind:text" for readable expectations.
std::vector<std::wstring> Describe(std::wstring_view text)
{
    std::vector<std::wstring> out;
    for (const auto& r : C_CodeColorizer::Colorize(text)) {
        // Comment is the only kind left after the three tests, so it prints as C.
        const wchar_t* kind = r.kind == Kind::Keyword     ? L"K"
                              : r.kind == Kind::Directive ? L"D"
                              : r.kind == Kind::String    ? L"S"
                                                          : L"C";
        out.push_back(std::wstring(kind) + L":" + std::wstring(text.substr(r.start, r.length)));
    }
    return out;
}

struct Case {
    const wchar_t* name;
    const wchar_t* text;
    std::vector<std::wstring> expected;
};

TEST(CodeColorizer, Table)
{
    // Keywords match whole words in any case. Blanks, tabs, commas and brackets end a word but a
    // semicolon does not, so "CALL;" gives no keyword. A comment range runs through its line feed,
    // and an unmatched quote colours to the end.
    const Case cases[] = {
        {L"keyword ignoring case", L"mov A, #1", {L"K:mov"}},
        {L"keyword prefix is not a keyword", L"MOVE CALLS", {}},
        {L"keyword between brackets", L"(CALL)", {L"K:CALL"}},
        {L"keyword followed by semicolon", L"CALL;", {}},
        {L"comment to its line feed inclusive", L"a // note x\nMOV", {L"C:// note x\n", L"K:MOV"}},
        {L"comment without line feed runs to the end", L"//x y", {L"C://x y"}},
        {L"string with blanks is one range", L"#include \"a b.h\"\nvoid", {L"K:#include", L"S:\"a b.h\"", L"K:void"}},
        {L"unmatched quote colours to the end", L"x \"abc def", {L"S:\"abc def"}},
        {L"directive", L".endp", {L"D:.endp"}},
        {L"separators: tab, comma", L"B0BSET\tFGIE,jmp", {L"K:B0BSET", L"K:jmp"}},
        {L"empty", L"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(c.text), c.expected) << c.name;
}

TEST(CodeColorizer, ColoursOfTheView)
{
    // Pins the exact colour values the code view shows for keywords and comments.
    EXPECT_EQ(C_CodeColorizer::ColorOf(Kind::Keyword), 0x0000C8u);
    EXPECT_EQ(C_CodeColorizer::ColorOf(Kind::Comment), 0x008000u);
}

} // namespace
} // namespace tk8::app
