/*
 * Converts between wide text and UTF-8 bytes. Decode walks the bytes, taking each valid sequence
 * found by DecodeUtf8 as one character and handing every other byte to a mapping chosen by the
 * caller: Latin-1 for CmFromUtf8, a lone surrogate for CmPathFromBytes. CmToUtf8 turns those
 * surrogates back into their bytes and encodes everything else with AppendUtf8, so paths
 * round-trip while plain text need not.
 */
#include "CmText.h"

#include <cstdint>

namespace orlith::common {
namespace {

// Invalid bytes of a path travel as lone low surrogates U+DC80..U+DCFF; valid
// UTF-8 never decodes to a surrogate, so the mapping cannot collide.
constexpr char32_t kByteEscapeBase = 0xDC00;
constexpr char32_t kFirstEscapedByte = 0x80;
constexpr char32_t kLastEscapedByte = 0xFF;

void AppendUtf8(std::string& out, char32_t cp)
{
    // Surrogates and values past U+10FFFF have no UTF-8 form and become U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at bytes[i], with its code point, or 0.
std::size_t DecodeUtf8(std::string_view bytes, std::size_t i, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    std::size_t len = 0;
    char32_t min = 0;
    // Lead bytes C0, C1 and F5 to FF start no sequence, and the min check rejects overlong forms,
    // so each code point has only one accepted encoding.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2; cp = b0 & 0x1F; min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3; cp = b0 & 0x0F; min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4; cp = b0 & 0x07; min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > bytes.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(bytes[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

std::string CmToUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        const auto cp = static_cast<char32_t>(static_cast<std::uint32_t>(c));
        // Only U+DC80..U+DCFF are escapes. U+DC00..U+DC7F fall through to AppendUtf8 and become
        // U+FFFD, since bytes below 0x80 are never escaped.
        if (cp >= kByteEscapeBase + kFirstEscapedByte && cp <= kByteEscapeBase + kLastEscapedByte)
            out += static_cast<char>(cp - kByteEscapeBase);
        else
            AppendUtf8(out, cp);
    }
    return out;
}

namespace {

// Decodes bytes; an invalid byte b becomes invalidByte(b).
template <typename InvalidByte>
std::wstring Decode(std::string_view bytes, InvalidByte invalidByte)
{
    std::wstring out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        // The fast path is needed, not only quicker: DecodeUtf8 returns 0 for any lead below 0xC2,
        // so without it CmPathFromBytes would escape plain ASCII.
        if (b0 < 0x80) {
            out += static_cast<wchar_t>(b0);
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(bytes, i, cp);
        if (len == 0) {
            out += invalidByte(b0);
            ++i;
        } else {
            out += static_cast<wchar_t>(cp);
            i += len;
        }
    }
    return out;
}

} // namespace

std::wstring CmFromUtf8(std::string_view bytes)
{
    // Example: a lone byte 0xE9 becomes U+00E9, which CmToUtf8 writes as C3 A9, not E9.
    return Decode(bytes, [](unsigned char b) { return static_cast<wchar_t>(b); }); // Latin-1
}

std::string CmPathToBytes(std::wstring_view path)
{
    return CmToUtf8(path);
}

std::wstring CmPathFromBytes(std::string_view bytes)
{
    // The same lone byte 0xE9 becomes U+DCE9 here, and CmToUtf8 gives back the single byte 0xE9.
    return Decode(bytes, [](unsigned char b) { return static_cast<wchar_t>(kByteEscapeBase + b); });
}

} // namespace orlith::common
