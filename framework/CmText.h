#pragma once
#include <string>
#include <string_view>

namespace orlith::common {

// UTF-8 <-> wide text. Bytes that are not valid UTF-8 are read as Latin-1, so
// no input is refused; code points that cannot be encoded become U+FFFD.
std::string CmToUtf8(std::wstring_view text);
std::wstring CmFromUtf8(std::string_view bytes);

} // namespace orlith::common
