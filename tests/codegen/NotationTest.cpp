/*
 * Checks the static text helpers of C_Notation. These cover literal placeholder replacement and
 * its running time on a large text, and the hex, decimal and real number formats. They also cover
 * the @ and $ marks, C and assembly function frames, declarations, bit-set and bit-clear
 * instructions, and case-insensitive comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "C_Notation.h"

namespace tk8::emitra {
namespace {

// count is what ReplaceAll returns: the number of replacements made.
struct ReplaceCase {
    const wchar_t* text;
    const wchar_t* from;
    const wchar_t* to;
    const wchar_t* expected;
    std::size_t count;
};

// Literal, case-sensitive, every occurrence, never rescanning what it wrote.
const ReplaceCase kReplaceCases[] = {
    {L"a__Xb__Xc", L"__X", L"1", L"a1b1c", 2},              // a placeholder twice in one template
    {L"__X", L"__X", L"__X__X", L"__X__X", 1},              // the replacement holds the searched text
    {L"reset:", L"reset:", L"reset:\\CALL A", L"reset:\\CALL A", 1},
    {L"aaaa", L"aa", L"a", L"aa", 2},                       // non-overlapping, left to right
    {L"__x __X", L"__X", L"y", L"__x y", 1},                // case-sensitive
    {L"none here", L"__X", L"y", L"none here", 0},
    {L"abc", L"", L"y", L"abc", 0},                         // empty search text replaces nothing
    {L"", L"__X", L"y", L"", 0},
    {L"__ChipNameH", L"__ChipName", L"TK8P01", L"TK8P01H", 1}, // a longer placeholder is not protected
};

TEST(NotationTest, ReplaceAllFollowsTheRules)
{
    for (const ReplaceCase& c : kReplaceCases) {
        std::wstring text = c.text;
        // ReplaceAll edits the text in place and reports how many matches it replaced.
        const std::size_t count = C_Notation::ReplaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << "text " << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(count, c.count) << "text " << testing::PrintToString(std::wstring(c.text));
    }
}

TEST(NotationTest, ReplaceAllStaysLinearOnLargeText)
{
    // 200 000 placeholders: a quadratic erase/insert loop would take minutes.
    std::wstring text;
    // Each seven-character x__LNum shrinks to the three-character xL1, giving 600 000 characters.
    for (int i = 0; i < 200000; ++i)
        text += L"x__LNum";
    const std::size_t count = C_Notation::ReplaceAll(text, L"__LNum", L"L1");
    EXPECT_EQ(count, 200000u);
    EXPECT_EQ(text.size(), 200000u * 3);
    EXPECT_EQ(text.substr(0, 6), L"xL1xL1");
}

TEST(NotationTest, NumberFormats)
{
    // Hex2 pads to two upper-case digits and Hex4 to four. HexText4 pads a hex text the same way
    // without cutting longer ones. Real prints six decimals and appends the unit.
    EXPECT_EQ(C_Notation::Hex2(0x5), L"0x05");
    EXPECT_EQ(C_Notation::Hex2(0xAB), L"0xAB");
    EXPECT_EQ(C_Notation::Hex2(0x1F3), L"0x1F3"); // at least two digits; generators pass 8-bit values
    EXPECT_EQ(C_Notation::Hex4(0x3A), L"0x003A");
    EXPECT_EQ(C_Notation::Dec1(1), L"1");
    EXPECT_EQ(C_Notation::Dec1(12), L"12");
    EXPECT_EQ(C_Notation::Real(4.0, L" MHz"), L"4.000000 MHz");
    EXPECT_EQ(C_Notation::Real(0.5, L""), L"0.500000");
    EXPECT_EQ(C_Notation::HexText4(L"3F"), L"0x003F");
    EXPECT_EQ(C_Notation::HexText4(L"12345"), L"0x12345");
    EXPECT_EQ(C_Notation::Label(12), L"L12");
}

TEST(NotationTest, MarksFramesAndBitInstructions)
{
    std::wstring out = L"a";
    // A marked text gets an @ before and after it, while an unmarked one is appended bare.
    C_Notation::AppendMarked(out, L"\\T0M = 0x80;", true);
    C_Notation::AppendMarked(out, L"\\T0C = 0x10;", false);
    EXPECT_EQ(out, L"a@\\T0M = 0x80;@\\T0C = 0x10;");

    std::wstring body;
    C_Notation::AppendActive(body, L"\\X", true);
    EXPECT_EQ(body, L"$\\X$");
    body.clear();
    C_Notation::AppendActive(body, L"\\X", false);
    EXPECT_EQ(body, L"\\X");

    // Code type 100 wraps the body in braces; 500 follows the label with the body and ret.
    EXPECT_EQ(C_Notation::FunctionFrame(100, L"void T0_Init(void)", L"\\T0M = 0x80;"),
              L"void T0_Init(void)/{\\T0M = 0x80;/}//");
    EXPECT_EQ(C_Notation::FunctionFrame(500, L"T0_Init:", L"\\B0BSET FT0EN"), L"T0_Init:\\B0BSET FT0EN\\ret//");
    EXPECT_EQ(C_Notation::Declaration(L"void T0_Init(void)"), L"void T0_Init(void);/");
    EXPECT_EQ(C_Notation::BitInstruction(L"FUTXM", true), L"B0BSET FUTXM");
    EXPECT_EQ(C_Notation::BitInstruction(L"FUTXM", false), L"B0BCLR FUTXM");
}

TEST(NotationTest, EqualsNoCase)
{
    EXPECT_TRUE(C_Notation::EqualsNoCase(L"NotExist", L"notexist"));
    EXPECT_TRUE(C_Notation::EqualsNoCase(L"ADC setting Code", L"ADC Setting Code"));
    // Only letter case is ignored; a trailing space still makes the texts differ.
    EXPECT_FALSE(C_Notation::EqualsNoCase(L"NotExist", L"NotExist "));
}

} // namespace
} // namespace tk8::emitra
