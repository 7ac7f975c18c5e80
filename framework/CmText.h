#pragma once
#include <string>
#include <string_view>

namespace orlith::common {

// UTF-8 <-> wide text. Bytes that are not valid UTF-8 are read as Latin-1, so
// no input is refused; code points that cannot be encoded become U+FFFD.
std::string CmToUtf8(std::wstring_view text);
std::wstring CmFromUtf8(std::string_view bytes);

// Simple case folding for the scripts names are written in (ASCII, Latin-1,
// Latin Extended-A, Greek, Cyrillic), the same in every process whatever its
// locale: CmFoldCase gives the lower-case letter, CmUpperCase the upper-case
// one; every other character comes back unchanged. Characters without a
// single-character partner (sharp s, micro sign, final sigma) stay as they are.
wchar_t CmFoldCase(wchar_t c);
wchar_t CmUpperCase(wchar_t c);
// Whether a and b are equal once each character is folded with CmFoldCase.
bool CmEqualsNoCase(std::wstring_view a, std::wstring_view b);

} // namespace orlith::common
