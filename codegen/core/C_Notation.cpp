/*
 * Implements the notation helpers: text edits (ReplaceAll and the removals built on it),
 * fixed-format number texts produced through one swprintf wrapper, and the wrappers that put
 * generated code into function frames, declarations and "$" or "@" marks. Every helper is
 * stateless; it returns a new string or edits the one it is given. Both mark helpers go through
 * AppendWrapped, so a block gets both of its marks or neither.
 */
#include "C_Notation.h"

#include <algorithm>
#include <cwchar>

#include "CmText.h"
#include "CodeGenTypes.h"

namespace tk8::emitra {
namespace {

// Formats into a 64-character buffer. swprintf returns a negative count when the text does not fit
// or formatting fails, and that case gives an empty string rather than a cut-off number.
std::wstring Format(const wchar_t* format, auto... values)
{
    wchar_t buffer[64];
    const int n = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format, values...);
    return n > 0 ? std::wstring(buffer, static_cast<std::size_t>(n)) : std::wstring();
}

// Appends text, with mark before and after it when wrap is set.
void AppendWrapped(std::wstring& out, std::wstring_view text, wchar_t mark, bool wrap)
{
    if (wrap)
        out.push_back(mark);
    out.append(text);
    if (wrap)
        out.push_back(mark);
}

} // namespace

std::size_t C_Notation::ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to)
{
    if (from.empty())
        return 0;
    // Matches are searched in a view of the original text while the result is built in a separate
    // string, so a replacement that itself contains `from` is never matched again.
    const std::wstring_view source(text);
    std::size_t hit = source.find(from);
    if (hit == std::wstring_view::npos)
        return 0;
    std::wstring result;
    // Reserves room for up to four growing replacements; more replacements only cost
    // reallocations. Example: replacing "ab" by "abcd" in a 10-character text reserves 10 + 2*4 =
    // 18.
    result.reserve(text.size() + (to.size() > from.size() ? to.size() - from.size() : 0) * 4);
    std::size_t done = 0;
    std::size_t count = 0;
    while (hit != std::wstring_view::npos) {
        result.append(source.substr(done, hit - done));
        result.append(to);
        // The search resumes after the whole match, so matches never overlap: replacing "aa" in
        // "aaa" counts 1 and keeps the last "a".
        done = hit + from.size();
        ++count;
        hit = source.find(from, done);
    }
    result.append(source.substr(done));
    // The swap puts the new text in place, and the old contents leave with the local result.
    text.swap(result);
    return count;
}

std::size_t C_Notation::RemoveAll(std::wstring& text, std::wstring_view what)
{
    return ReplaceAll(text, what, std::wstring_view());
}

void C_Notation::RemoveChar(std::wstring& text, wchar_t mark)
{
    std::erase(text, mark);
}

std::wstring C_Notation::Hex2(unsigned value)
{
    return Format(L"0x%02X", value);
}

std::wstring C_Notation::Hex4(unsigned value)
{
    return Format(L"0x%04X", value);
}

std::wstring C_Notation::Dec1(int value)
{
    // "%01d" always gives at least one digit and keeps the sign, so -3 becomes "-3".
    return Format(L"%01d", value);
}

std::wstring C_Notation::Real(double value, std::wstring_view unit)
{
    // "%f" of a huge value runs to hundreds of digits; keep the number apart from the unit.
    wchar_t buffer[512];
    // Even the largest double printed with "%f" needs about 317 characters (309 integer digits,
    // point, six decimals, sign), which fits in 512.
    const int n = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"%f", value);
    std::wstring text = n > 0 ? std::wstring(buffer, static_cast<std::size_t>(n)) : std::wstring();
    text.append(unit);
    return text;
}

std::wstring C_Notation::HexText4(std::wstring_view hexText)
{
    std::wstring text(L"0x");
    // Pads on the left only: "1F" becomes "0x001F", while "12345" stays whole as "0x12345".
    if (hexText.size() < 4)
        text.append(4 - hexText.size(), L'0');
    text.append(hexText);
    return text;
}

std::wstring C_Notation::Label(int number)
{
    return Format(L"L%d", number);
}

std::wstring C_Notation::BitInstruction(std::wstring_view bit, bool set)
{
    std::wstring text(set ? L"B0BSET " : L"B0BCLR ");
    text.append(bit);
    return text;
}

void C_Notation::AppendMarked(std::wstring& out, std::wstring_view fragment, bool marked)
{
    AppendWrapped(out, fragment, L'@', marked);
}

void C_Notation::AppendActive(std::wstring& out, std::wstring_view body, bool active)
{
    AppendWrapped(out, body, L'$', active);
}

std::wstring C_Notation::FunctionFrame(int codeType, std::wstring_view head, std::wstring_view body)
{
    std::wstring text;
    text.reserve(head.size() + body.size() + 8);
    text.append(head);
    // Only kCodeTypeC gets the brace frame; every other code type gets the assembly frame ending
    // in "\ret//".
    if (codeType == kCodeTypeC) {
        text.append(L"/{");
        text.append(body);
        text.append(L"/}//");
    } else {
        text.append(body);
        text.append(L"\\ret//");
    }
    return text;
}

std::wstring C_Notation::Declaration(std::wstring_view head)
{
    std::wstring text(head);
    text.append(L";/");
    return text;
}

bool C_Notation::EqualsNoCase(std::wstring_view a, std::wstring_view b)
{
    return orlith::common::CmEqualsNoCase(a, b);
}

} // namespace tk8::emitra
