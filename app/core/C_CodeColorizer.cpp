/*
 * Finds the coloured ranges of a code text in one left-to-right scan: Colorize skips separators,
 * cuts the next token and classifies it, checking the two word tables through IsInList. String and
 * comment ranges may run past the token, and the scan resumes after them, so text inside them is
 * never classified again. ColorOf maps each kind to its colour.
 */
#include "C_CodeColorizer.h"

#include <iterator>

#include "CmText.h"

namespace tk8::app {
namespace {

// Words of both languages the view colours, in the view's order.
constexpr std::wstring_view kKeywords[] = {
    L"void", L"__asm", L"#include", L"public", L"MOV", L"B0MOV", L"B0BSET", L"B0BCLR",
    L"CHIP", L"CALL", L"AND", L"OR", L".data", L".code", L"org", L"jmp",
};
constexpr std::wstring_view kDirectives[] = {L".ENDP"};

} // namespace

bool C_CodeColorizer::IsSeparator(wchar_t c)
{
    // The view compares only the low byte of a character.
    switch (static_cast<unsigned>(c) & 0xFFu) {
    case 9: case 10: case 13: case 32: case 40: case 41: case 44:
        return true;
    default:
        return false;
    }
}

bool C_CodeColorizer::IsInList(std::wstring_view token, const std::wstring_view* list, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (orlith::common::CmEqualsNoCase(token, list[i]))
            return true;
    }
    return false;
}

std::uint32_t C_CodeColorizer::ColorOf(E_Kind kind)
{
    switch (kind) {
    case E_Kind::Keyword: return kKeywordColor;
    case E_Kind::Directive: return kDirectiveColor;
    case E_Kind::String: return kStringColor;
    case E_Kind::Comment: return kCommentColor;
    }
    // Reached only for a value outside the four named kinds.
    return 0;
}

std::vector<C_CodeColorizer::S_Range> C_CodeColorizer::Colorize(std::wstring_view text)
{
    std::vector<S_Range> ranges;
    const std::size_t size = text.size();
    std::size_t pos = 0;
    while (pos < size) {
        while (pos < size && IsSeparator(text[pos]))
            ++pos;
        if (pos >= size)
            break;
        const std::size_t start = pos;
        while (pos < size && !IsSeparator(text[pos]))
            ++pos;
        const std::wstring_view token = text.substr(start, pos - start);

        // The token is never empty here, since the loop above stopped on a non-separator, so
        // front() is valid.
        if (token.front() == L'"') {
            // The search starts after the opening quote and ignores separators: in x "a b" y the
            // token "a begins at 2 and the quote closes at 6, giving start 2 and length 5.
            const std::size_t close = text.find(L'"', start + 1);
            const std::size_t end = close == std::wstring_view::npos ? size : close + 1;
            ranges.push_back({static_cast<long>(start), static_cast<long>(end - start), E_Kind::String});
            pos = end;
        } else if (token.size() >= 2 && token[0] == L'/' && token[1] == L'/') {
            const std::size_t lineFeed = text.find(L'\n', start + 1);
            const std::size_t end = lineFeed == std::wstring_view::npos ? size : lineFeed + 1;
            ranges.push_back({static_cast<long>(start), static_cast<long>(end - start), E_Kind::Comment});
            pos = end;
        } else if (IsInList(token, kKeywords, std::size(kKeywords))) {
            ranges.push_back({static_cast<long>(start), static_cast<long>(token.size()), E_Kind::Keyword});
        } else if (IsInList(token, kDirectives, std::size(kDirectives))) {
            ranges.push_back({static_cast<long>(start), static_cast<long>(token.size()), E_Kind::Directive});
        }
    }
    return ranges;
}

} // namespace tk8::app
