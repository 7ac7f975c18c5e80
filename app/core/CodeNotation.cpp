/*
 * Turns one-line generated text into CR LF source text and finds where its marks land once they
 * are removed. PrepareCodeView and PrepareFragment convert the text and find the first and last
 * mark. They then remove the marks and subtract the line feeds before each mark, so the selection
 * is counted in ToRichText positions. The helpers return -1 for a missing mark and clamp their
 * ranges, so callers test only the first mark.
 */
#include "CodeNotation.h"

#include <algorithm>

namespace tk8::app {
namespace {

long CountLineFeeds(std::wstring_view text, long from, long to)
{
    // Both ends are clamped into the text, and the end never falls below the start, so a reversed
    // or out-of-range pair counts nothing instead of reading past the text.
    from = std::clamp(from, 0L, static_cast<long>(text.size()));
    to = std::clamp(to, from, static_cast<long>(text.size()));
    return static_cast<long>(std::count(text.begin() + from, text.begin() + to, L'\n'));
}

long FirstIndex(std::wstring_view text, wchar_t mark)
{
    if (text.empty())
        return -1;
    const auto at = text.find(mark);
    return at == std::wstring_view::npos ? -1 : static_cast<long>(at);
}

long LastIndex(std::wstring_view text, wchar_t mark)
{
    const auto at = text.rfind(mark);
    return at == std::wstring_view::npos ? -1 : static_cast<long>(at);
}

} // namespace

std::wstring RemoveMark(std::wstring_view text, wchar_t mark)
{
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        if (c != mark)
            out += c;
    }
    return out;
}

std::wstring ConvertCodeText(std::wstring_view text)
{
    // One pass does the four replacements in their order: a grave accent turns
    // into "/" only after the "/" line breaks were made, so it stays a slash.
    std::wstring out;
    // A quarter more room for the characters that line breaks add; the string still grows if more
    // are needed.
    out.reserve(text.size() + text.size() / 4);
    for (wchar_t c : text) {
        switch (c) {
        case L'@':
            break;
        case L'\\':
            out += L"\r\n  ";
            break;
        case L'/':
            out += L"\r\n";
            break;
        case L'`':
            out += L'/';
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::wstring ConvertForFile(std::wstring_view text)
{
    return RemoveMark(ConvertCodeText(text), L'$');
}

S_CodeViewText PrepareCodeView(std::wstring_view mainText)
{
    const std::wstring converted = ConvertCodeText(mainText);
    const long first = FirstIndex(converted, L'$');
    const long last = LastIndex(converted, L'$');
    S_CodeViewText view;
    view.text = RemoveMark(converted, L'$');
    if (first != -1) {
        const long x = CountLineFeeds(view.text, 0, first);
        const long y = x + CountLineFeeds(view.text, first, last);
        view.hasSelection = true;
        // Example: "x$\y$/" converts to "x$", CR LF, two blanks, "y$", CR LF, so first is 1 and
        // last is 7, x is 0 and y is 1. The selection then runs from 2 to 6, which covers the two
        // blanks, "y" and the final CR of the rich text.
        view.selectionStart = first - x + 1;
        view.selectionEnd = last - y;
    }
    return view;
}

S_CodeViewText PrepareFragment(std::wstring_view fragment)
{
    std::wstring text;
    text.reserve(fragment.size() + fragment.size() / 4);
    for (wchar_t c : fragment) {
        if (c == L'\\')
            text += L"\r\n    ";
        else if (c == L'`')
            text += L'/';
        else
            text += c;
    }
    const long a = FirstIndex(text, L'@');
    const long c = LastIndex(text, L'@');
    if (a != -1)
        text = RemoveMark(text, L'@');
    text.erase(0, std::min<std::size_t>(2, text.size()));

    S_CodeViewText view;
    view.text = std::move(text);
    if (a != -1) {
        const long e = CountLineFeeds(view.text, 0, a);
        const long f = e + CountLineFeeds(view.text, a, c - 2);
        view.hasSelection = true;
        // Example: "\x@\y@\z" gives a at 7 and c at 15 with e and f both 1, so the selection runs
        // from 6 to 12: the second line's four blanks, "y" and its CR.
        view.selectionStart = a - e;
        view.selectionEnd = c - f - 2;
    }
    return view;
}

std::wstring ToRichText(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly followed by LF is merged; a lone CR or LF is copied unchanged.
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            out += L'\r';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace tk8::app
