#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace tk8::app {

// The code view's syntax colouring as data: which ranges of a text get which
// colour. The view applies the ranges; this class only finds them.
class C_CodeColorizer {
public:
    enum class E_Kind { Keyword, Directive, String, Comment };

    // A range of the text, in positions of the text that was given.
    struct S_Range {
        long start;
        long length;
        E_Kind kind;
    };

    // Colours as 0xRRGGBB.
    static constexpr std::uint32_t kKeywordColor = 0x0000C8;   // RGB(0, 0, 200)
    static constexpr std::uint32_t kDirectiveColor = 0xA000A0; // RGB(160, 0, 160)
    static constexpr std::uint32_t kStringColor = 0xA31515;    // RGB(163, 21, 21)
    static constexpr std::uint32_t kCommentColor = 0x008000;   // RGB(0, 128, 0)
    static constexpr std::uint32_t kHighlightColor = 0xC8E6F8; // RGB(200, 230, 248), background

    // The coloured ranges of text, in text order. Pass the view's text with
    // every carriage return removed, so that positions equal the rich-text
    // positions. Tokens are separated by tab, line feed, carriage return,
    // blank, "(", ")" and ","; a token opening with a double quote runs to the
    // next double quote, one opening with "//" to the next line feed (both
    // inclusive, or to the end of the text); other tokens are coloured when
    // they equal a keyword or directive without regard to letter case.
    static std::vector<S_Range> Colorize(std::wstring_view text);

    static std::uint32_t ColorOf(E_Kind kind);

private:
    static bool IsSeparator(wchar_t c);
    static bool IsInList(std::wstring_view token, const std::wstring_view* list, std::size_t count);
};

} // namespace tk8::app
