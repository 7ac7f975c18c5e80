#pragma once
#include <string>
#include <string_view>

namespace orlith::common {

// Paths: bytes <-> wide without loss. Valid UTF-8 reads as its characters;
// each byte b that is not part of valid UTF-8 becomes the lone surrogate
// U+DC00+b, and CmPathToBytes (the same as CmToUtf8) turns such a surrogate
// back into byte b, so a wide path names the same file as the bytes it came
// from. Text that is not a path keeps the Latin-1 reading of CmFromUtf8.
std::string CmPathToBytes(std::wstring_view path);
std::wstring CmPathFromBytes(std::string_view bytes);

// UTF-8 <-> wide text. Bytes that are not valid UTF-8 are read as Latin-1, so
// no input is refused; code points that cannot be encoded become U+FFFD,
// except the byte escapes of CmPathFromBytes, which become their byte again,
// so a path that went through CmPathFromBytes survives CmToUtf8.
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
