// The notation conversions of the code view, the saved files and the preview,
// as tables of cases; selections are checked by the text they cover in the
// rich-text positions the windows use.
#include <gtest/gtest.h>

#include <string>

#include "CodeNotation.h"

namespace tk8::app {
namespace {

struct ConvertCase {
    const wchar_t* name;
    const wchar_t* input;
    const wchar_t* expected;
};

TEST(ConvertCodeText, Table)
{
    const ConvertCase cases[] = {
        {L"empty", L"", L""},
        {L"no mark", L"int a;", L"int a;"},
        {L"indented break", L"a\\b", L"a\r\n  b"},
        {L"plain break", L"a/b", L"a\r\nb"},
        {L"consecutive breaks give empty lines", L"a//b", L"a\r\n\r\nb"},
        {L"two graves are a comment opener", L"``CLK source", L"//CLK source"},
        {L"grave stays a slash, not a break", L"a`b", L"a/b"},
        {L"@ removed at both ends", L"@x = 1;@", L"x = 1;"},
        {L"one @ removed", L"x@ = 1;", L"x = 1;"},
        {L"$ kept for the view", L"$a$", L"$a$"},
        {L"break at the start and the end", L"\\a/", L"\r\n  a\r\n"},
        {L"function frame", L"void f(void)/{\\x = 1;/}//", L"void f(void)\r\n{\r\n  x = 1;\r\n}\r\n\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertCodeText(c.input), c.expected) << c.name;
}

TEST(ConvertForFile, RemovesEveryDollarAfterConverting)
{
    EXPECT_EQ(ConvertForFile(L"$@a@\\b$/``c"), L"a\r\n  b\r\n//c");
    EXPECT_EQ(ConvertForFile(L"$"), L"");
}

// The text a selection covers in rich-text positions (either order).
std::wstring Selected(const S_CodeViewText& view)
{
    const std::wstring rich = ToRichText(view.text);
    long from = std::min(view.selectionStart, view.selectionEnd);
    long to = std::max(view.selectionStart, view.selectionEnd);
    from = std::clamp(from, 0L, static_cast<long>(rich.size()));
    to = std::clamp(to, from, static_cast<long>(rich.size()));
    return rich.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

struct ViewCase {
    const wchar_t* name;
    const wchar_t* input;
    const wchar_t* text;
    bool hasSelection;
    long start;
    long end;
    const wchar_t* covered; // in rich-text positions
};

TEST(PrepareCodeView, Table)
{
    const ViewCase cases[] = {
        {L"no mark: no highlight", L"a/b", L"a\r\nb", false, 0, 0, L""},
        // A framed function body: the highlight covers its lines with their breaks.
        {L"framed body", L"{$\\a\\b$/}", L"{\r\n  a\r\n  b\r\n}", true, 2, 10, L"  a\r  b\r"},
        // A lone mark gives a reversed pair around the character after it.
        {L"one mark", L"ab$cd", L"abcd", true, 3, 2, L"c"},
        {L"mark at the start", L"$\\a$/b", L"\r\n  a\r\nb", true, 1, 5, L"  a\r"},
        {L"marks at the end", L"a/b$$", L"a\r\nb", true, 4, 4, L""},
        {L"lines before the marks shift the positions",
         L"x/y/$\\z$/", L"x\r\ny\r\n\r\n  z\r\n", true, 5, 9, L"  z\r"},
    };
    for (const auto& c : cases) {
        const S_CodeViewText view = PrepareCodeView(c.input);
        EXPECT_EQ(view.text, c.text) << c.name;
        EXPECT_EQ(view.hasSelection, c.hasSelection) << c.name;
        if (!c.hasSelection)
            continue;
        EXPECT_EQ(view.selectionStart, c.start) << c.name;
        EXPECT_EQ(view.selectionEnd, c.end) << c.name;
        EXPECT_EQ(Selected(view), c.covered) << c.name;
    }
}

TEST(PrepareFragment, Table)
{
    const ViewCase cases[] = {
        // Without marks only the opening two characters go.
        {L"no mark", L"\\A = 1;", L"    A = 1;", false, 0, 0, L""},
        {L"no mark, no break", L"abcd", L"cd", false, 0, 0, L""},
        // A marked line in the middle: the line with its paragraph mark.
        {L"middle line marked", L"\\A = 1;@\\B = 2;@\\C = 3;",
         L"    A = 1;\r\n    B = 2;\r\n    C = 3;", true, 11, 22, L"    B = 2;\r"},
        {L"first line marked", L"@\\A = 1;@\\B = 2;", L"    A = 1;\r\n    B = 2;", true, 0, 11,
         L"    A = 1;\r"},
        {L"last line marked", L"\\A = 1;@\\B = 2;@", L"    A = 1;\r\n    B = 2;", true, 11, 22,
         L"    B = 2;"},
        {L"grave accents become slashes, slashes stay", L"\\``x/y", L"    //x/y", false, 0, 0, L""},
        {L"empty", L"", L"", false, 0, 0, L""},
    };
    for (const auto& c : cases) {
        const S_CodeViewText view = PrepareFragment(c.input);
        EXPECT_EQ(view.text, c.text) << c.name;
        EXPECT_EQ(view.hasSelection, c.hasSelection) << c.name;
        if (!c.hasSelection)
            continue;
        EXPECT_EQ(view.selectionStart, c.start) << c.name;
        EXPECT_EQ(view.selectionEnd, c.end) << c.name;
        EXPECT_EQ(Selected(view), c.covered) << c.name;
    }
}

TEST(ToRichText, ReducesPairsOnly)
{
    EXPECT_EQ(ToRichText(L"a\r\nb\rc\nd"), L"a\rb\rc\nd");
}

} // namespace
} // namespace tk8::app
