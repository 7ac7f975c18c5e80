// The one case folding every name comparison uses: fixed tables, no locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "CmText.h"

namespace orlith::common::test {
namespace {

// One character with the results expected from folding it down and raising it up. The why text is
// shown through SCOPED_TRACE when a row fails.
struct FoldRow {
    wchar_t c;
    wchar_t lower;
    wchar_t upper;
    const char* why;
};

// Expected letters from the Unicode case pairs of each block.
constexpr FoldRow kFoldRows[] = {
    {L'A', L'a', L'A', "ASCII upper"},
    {L'z', L'z', L'Z', "ASCII lower"},
    {L'@', L'@', L'@', "just before A"},
    {L'[', L'[', L'[', "just after Z"},
    {L'`', L'`', L'`', "just before a"},
    {L'{', L'{', L'{', "just after z"},
    {L'7', L'7', L'7', "digit"},
    {L'_', L'_', L'_', "punctuation"},
    {L'\u00C4', L'\u00E4', L'\u00C4', "Latin-1 A diaeresis: the C locale leaves it alone"},
    {L'\u00E9', L'\u00E9', L'\u00C9', "Latin-1 e acute"},
    {L'\u00D7', L'\u00D7', L'\u00D7', "multiplication sign sits among the capitals"},
    {L'\u00F7', L'\u00F7', L'\u00F7', "division sign sits among the small letters"},
    {L'\u00DF', L'\u00DF', L'\u00DF', "sharp s has no one-letter capital"},
    {L'\u00B5', L'\u00B5', L'\u00B5', "micro sign: a UTF-8 locale would raise it to Greek Mu"},
    {L'\u00FF', L'\u00FF', L'\u0178', "y diaeresis: its capital lives in Latin Extended-A"},
    {L'\u0178', L'\u00FF', L'\u0178', "Y diaeresis"},
    {L'\u0100', L'\u0101', L'\u0100', "A macron: upper on the even code point"},
    {L'\u0141', L'\u0142', L'\u0141', "L stroke: upper on the odd code point"},
    {L'\u017E', L'\u017E', L'\u017D', "z caron"},
    {L'\u0130', L'\u0130', L'\u0130', "dotted capital I has no simple pair"},
    {L'\u0131', L'\u0131', L'\u0131', "dotless small i has no simple pair"},
    {L'\u03A3', L'\u03C3', L'\u03A3', "Greek Sigma"},
    {L'\u03C2', L'\u03C2', L'\u03C2', "Greek final sigma stays"},
    {L'\u0416', L'\u0436', L'\u0416', "Cyrillic Zhe"},
    {L'\u0401', L'\u0451', L'\u0401', "Cyrillic Io, outside the main block"},
    {L'\u2126', L'\u2126', L'\u2126', "Ohm sign: outside the folded scripts"},
};

TEST(CaseFolding, TableOfLetters)
{
    for (const FoldRow& row : kFoldRows) {
        SCOPED_TRACE(row.why);
        // The casts make a failure print the code points as numbers rather than as wide
        // characters.
        EXPECT_EQ(static_cast<std::uint32_t>(CmFoldCase(row.c)), static_cast<std::uint32_t>(row.lower));
        EXPECT_EQ(static_cast<std::uint32_t>(CmUpperCase(row.c)), static_cast<std::uint32_t>(row.upper));
    }
}

// Every character that folds to another comes back when raised again, and
// raising never produces a letter that folds somewhere else: the two tables
// describe the same pairs.
TEST(CaseFolding, LowerAndUpperArePairsOverTheWholeBasicPlane)
{
    // The counter is 32-bit so that u <= 0xFFFF can become false and end the loop; a 16-bit
    // counter would wrap and never stop.
    for (std::uint32_t u = 0; u <= 0xFFFF; ++u) {
        const auto c = static_cast<wchar_t>(u);
        const wchar_t lower = CmFoldCase(c);
        const wchar_t upper = CmUpperCase(c);
        // Symmetry check, for example: U+0178 folds to U+00FF, so raising U+00FF must give U+0178
        // back. ASSERT ends the test at the first mismatch instead of reporting thousands of them.
        if (lower != c) {
            ASSERT_EQ(static_cast<std::uint32_t>(CmUpperCase(lower)), u) << std::hex << "U+" << u;
        }
        if (upper != c) {
            ASSERT_EQ(static_cast<std::uint32_t>(CmFoldCase(upper)), u) << std::hex << "U+" << u;
        }
    }
}

TEST(CaseFolding, TheProcessLocaleChangesNothing)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "C.UTF-8"}) {
        // A locale that is not installed is skipped rather than failed.
        if (std::setlocale(LC_ALL, locale) == nullptr)
            continue;
        SCOPED_TRACE(locale);
        EXPECT_TRUE(CmEqualsNoCase(L"\u00C4RGER", L"\u00E4rger"));
        EXPECT_EQ(CmUpperCase(L'\u00B5'), L'\u00B5');
    }
    std::setlocale(LC_ALL, before.c_str());
}

TEST(CaseFolding, EqualsNoCase)
{
    struct Row {
        const wchar_t* a;
        const wchar_t* b;
        bool equal;
    };
    // The a/b pairs are also run swapped below, so the comparison must give the same answer in
    // both orders. For example, '[' (0x5B) and '{' (0x7B) differ by 0x20, just as 'A' and 'a' do,
    // so folding by that bit alone would wrongly equate them.
    const Row rows[] = {
        {L"Peripheral 1", L"PERIPHERAL 1", true},
        {L"", L"", true},
        {L"MHz", L"mhz", true},
        {L"\u0416\u0401", L"\u0436\u0451", true},
        {L"NotExist", L"NotExist ", false}, // lengths differ
        {L"Stra\u00DFe", L"STRASSE", false},  // no multi-letter folding
        {L"a[", L"A{", false},                // neighbours of the letters are not letters
    };
    // SCOPED_TRACE shows both strings as UTF-8 text, so a failure names the pair that broke.
    for (const Row& row : rows) {
        SCOPED_TRACE(CmToUtf8(row.a) + " / " + CmToUtf8(row.b));
        EXPECT_EQ(CmEqualsNoCase(row.a, row.b), row.equal);
        EXPECT_EQ(CmEqualsNoCase(row.b, row.a), row.equal);
    }
}

} // namespace
} // namespace orlith::common::test
