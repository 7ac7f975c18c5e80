#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tk8::emitra {

// The text helpers every generator expands its templates with. Generated text
// stays in the one-line notation ("\" indented break, "/" break, grave accent
// for a slash, "$" active peripheral range, "@" last-changed setting range);
// only the host turns it into source text. Every function is linear in the
// size of the text it builds.
class C_Notation {
public:
    C_Notation() = delete;

    // Replaces every occurrence of `from` in `text` by `to`, literally and
    // case-sensitively, scanning the text as it was before: a replacement is
    // never searched again. Returns the number of occurrences replaced; an
    // empty `from` replaces nothing.
    static std::size_t ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to);
    // ReplaceAll with an empty replacement.
    static std::size_t RemoveAll(std::wstring& text, std::wstring_view what);
    // Drops every occurrence of one character.
    static void RemoveChar(std::wstring& text, wchar_t mark);

    // Register value: "0x" and at least two upper-case hex digits ("0x%02X").
    static std::wstring Hex2(unsigned value);
    // 16-bit value: "0x" and four upper-case hex digits ("0x%04X"); wider values keep all digits.
    static std::wstring Hex4(unsigned value);
    // A bit or small number in decimal ("%01d").
    static std::wstring Dec1(int value);
    // A real value with six decimals followed by its unit text ("%f%s").
    static std::wstring Real(double value, std::wstring_view unit);
    // Hexadecimal text of a setting brought to four characters with leading
    // zeros and preceded by "0x"; longer text is kept whole.
    static std::wstring HexText4(std::wstring_view hexText);
    // Interrupt label "L<n>".
    static std::wstring Label(int number);

    // "B0BSET <bit>" when the bit is to be 1, "B0BCLR <bit>" otherwise.
    static std::wstring BitInstruction(std::wstring_view bit, bool set);

    // Appends the fragment, between "@" marks when it belongs to the setting changed last.
    static void AppendMarked(std::wstring& out, std::wstring_view fragment, bool marked);
    // Appends the body, between "$" marks when its peripheral (or unit) is the one shown.
    static void AppendActive(std::wstring& out, std::wstring_view body, bool active);

    // The function frame: C: head "/{" body "/}//"; assembly: head body "\ret//".
    static std::wstring FunctionFrame(int codeType, std::wstring_view head, std::wstring_view body);
    // A C declaration line: head ";/".
    static std::wstring Declaration(std::wstring_view head);

    // Equality without regard to case (for INI names and the "NotExist" default).
    static bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
};

} // namespace tk8::emitra
