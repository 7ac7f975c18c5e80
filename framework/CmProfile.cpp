/*
 * Implements the profile calls over C_CmIniDocument, loading the file anew on each call. Reads go
 * through LoadForRead, where a null path or a failed load counts as a missing file, and copy their
 * results into caller buffers with CopyString or CopyList. Writes first check with CanWriteKey or
 * CanWriteSection that the text would read back, then load with LoadForWrite, change the document
 * and save it; deletions take the separate DeleteFromFile path. The struct calls wrap the string
 * calls with a hex encoding and a checksum.
 */
#include "CmProfile.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <sys/stat.h>

#include "C_CmIniDocument.h"
#include "CmNumber.h"
#include "CmText.h"

namespace orlith::common {
namespace {

// A struct value is its bytes and a checksum byte, two hexadecimal digits each.
constexpr int kHexRadix = 16;

std::optional<C_CmIniDocument> LoadForRead(const wchar_t* file)
{
    C_CmIniDocument doc;
    if (file == nullptr || !doc.Load(file))
        return std::nullopt;
    return doc;
}

enum class Source { Loaded, Missing, Unreadable };

// A write must not replace a file it could not read: that would lose its
// content. Only a file that does not exist starts from an empty document.
Source LoadForWrite(C_CmIniDocument& doc, const wchar_t* file)
{
    // A failed LoadForUpdate is the only Unreadable case; a success is then split by whether the
    // path exists on disk.
    if (!doc.LoadForUpdate(file))
        return Source::Unreadable;
    struct stat st {};
    return ::stat(CmPathToBytes(file).c_str(), &st) == 0 ? Source::Loaded : Source::Missing;
}

std::uint32_t CopyString(std::wstring_view text, wchar_t* buffer, std::uint32_t size)
{
    // The only caller returns early for size 0, so size - 1 cannot wrap; a value longer than the
    // buffer is cut to its first size-1 characters.
    const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    std::copy_n(text.data(), n, buffer);
    buffer[n] = L'\0';
    return static_cast<std::uint32_t>(n);
}

// Names, each zero-terminated, then one more zero. When the list does not fit
// (an exact fit included) the buffer takes the first size-2 characters of it
// and two zeros, and the result is size-2.
std::uint32_t CopyList(const std::vector<std::wstring>& items, wchar_t* buffer, std::uint32_t size)
{
    std::wstring joined;
    for (const std::wstring& item : items) {
        joined += item;
        joined += L'\0';
    }
    // Example: {"ab","c"} joins to the 5 characters "ab\0c\0". With size 7 it fits (5 + 1 < 7) and
    // 5 is returned; with size 6 it does not, so the buffer gets "ab\0c" and two zeros and 4 is
    // returned.
    if (joined.empty() || joined.size() + 1 < size) {
        std::copy(joined.begin(), joined.end(), buffer);
        buffer[joined.size()] = L'\0';
        // An empty list still ends with two zeros when the buffer has room for both.
        if (joined.empty() && size >= 2)
            buffer[1] = L'\0';
        return static_cast<std::uint32_t>(joined.size());
    }
    if (size < 2) {
        buffer[0] = L'\0';
        return 0;
    }
    std::copy_n(joined.begin(), size - 2, buffer);
    buffer[size - 2] = L'\0';
    buffer[size - 1] = L'\0';
    return size - 2;
}

std::wstring_view DefaultText(const wchar_t* def)
{
    std::wstring_view text = def == nullptr ? std::wstring_view() : std::wstring_view(def);
    // Only spaces are trimmed; a trailing tab stays in the default.
    while (!text.empty() && text.back() == L' ')
        text.remove_suffix(1);
    return text;
}

std::vector<std::wstring> SplitDoubleZeroList(const wchar_t* text)
{
    std::vector<std::wstring> lines;
    // Stops at the first empty string, so a text that starts with a zero gives no lines.
    for (const wchar_t* p = text; *p != L'\0';) {
        lines.emplace_back(p);
        p += lines.back().size() + 1;
    }
    return lines;
}

bool DeleteFromFile(const wchar_t* section, const wchar_t* key, const wchar_t* file)
{
    C_CmIniDocument doc;
    const Source source = LoadForWrite(doc, file);
    if (source == Source::Missing)
        return true; // nothing to delete, and no empty file is made for it
    if (source == Source::Unreadable)
        return false;
    // A null key means the whole section. A section or key that is already absent succeeds without
    // saving, so the file is left as it was.
    if (key == nullptr) {
        if (!doc.HasSection(section))
            return true;
        doc.DeleteSection(section);
    } else {
        if (!doc.Value(section, key))
            return true;
        doc.SetValue(section, key, nullptr);
    }
    return doc.Save(file);
}

} // namespace

std::uint32_t CmGetProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* def,
                                 wchar_t* buffer, std::uint32_t size, const wchar_t* file)
{
    if (buffer == nullptr || size == 0)
        return 0;
    const std::optional<C_CmIniDocument> doc = LoadForRead(file);
    if (section == nullptr)
        return CopyList(doc ? doc->SectionNames() : std::vector<std::wstring>(), buffer, size);
    if (key == nullptr) {
        std::vector<std::wstring> keys;
        if (doc) {
            for (const C_CmIniDocument::Entry& entry : doc->Entries(section)) {
                // Bare-text lines without "=" are not key names and are left out of the listing.
                if (entry.hasEquals)
                    keys.push_back(entry.key);
            }
        }
        return CopyList(keys, buffer, size);
    }
    const std::optional<std::wstring> value = doc ? doc->Value(section, key) : std::nullopt;
    return value ? CopyString(*value, buffer, size) : CopyString(DefaultText(def), buffer, size);
}

std::uint32_t CmGetProfileInt(const wchar_t* section, const wchar_t* key, std::int32_t def, const wchar_t* file)
{
    const std::optional<C_CmIniDocument> doc = LoadForRead(file);
    const std::optional<std::wstring> value =
        (doc && section != nullptr && key != nullptr) ? doc->Value(section, key) : std::nullopt;
    // A value that is present but has no digits, such as an empty value, gives 0, not def; only a
    // missing file, section or key gives def.
    return value ? CmReadInteger(*value).value_or(0) : static_cast<std::uint32_t>(def);
}

std::uint32_t CmGetProfileSection(const wchar_t* section, wchar_t* buffer, std::uint32_t size, const wchar_t* file)
{
    if (buffer == nullptr || size == 0)
        return 0;
    std::vector<std::wstring> lines;
    const std::optional<C_CmIniDocument> doc = LoadForRead(file);
    if (doc && section != nullptr) {
        for (const C_CmIniDocument::Entry& entry : doc->Entries(section))
            lines.push_back(entry.hasEquals ? entry.key + L"=" + entry.value : entry.key);
    }
    return CopyList(lines, buffer, size);
}

bool CmGetProfileStruct(const wchar_t* section, const wchar_t* key, void* data, std::uint32_t size,
                        const wchar_t* file)
{
    // data may be null only for size 0, whose stored value is then just the checksum "00".
    if (section == nullptr || key == nullptr || (data == nullptr && size > 0))
        return false;
    const std::optional<C_CmIniDocument> doc = LoadForRead(file);
    const std::optional<std::wstring> value = doc ? doc->Value(section, key) : std::nullopt;
    // The 64-bit product keeps 2*size+2 from wrapping for a size near 2^32. Example: size 2 with
    // bytes 0x12 and 0xF0 needs "12F002", since their sum 0x102 keeps 0x02.
    if (!value || value->size() != 2 * static_cast<std::uint64_t>(size) + 2)
        return false;
    std::vector<unsigned char> bytes;
    bytes.reserve(size + 1);
    for (std::size_t i = 0; i < value->size(); i += 2) {
        // CmDigitValue also takes lower-case letters, so "12f002" reads the same as "12F002".
        const int high = CmDigitValue((*value)[i]);
        const int low = CmDigitValue((*value)[i + 1]);
        if (high >= kHexRadix || low >= kHexRadix)
            return false;
        bytes.push_back(static_cast<unsigned char>(high * kHexRadix + low));
    }
    unsigned sum = 0;
    for (std::uint32_t i = 0; i < size; ++i)
        sum += bytes[i];
    if ((sum & 0xFF) != bytes.back())
        return false;
    std::copy_n(bytes.begin(), size, static_cast<unsigned char*>(data));
    return true;
}

bool CmWriteProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* value, const wchar_t* file)
{
    if (section == nullptr || file == nullptr)
        return false;
    // A null key or value switches to deletion, so the CanWriteKey check below does not apply to
    // it.
    if (key == nullptr || value == nullptr)
        return DeleteFromFile(section, key, file);
    if (!C_CmIniDocument::CanWriteKey(section, key, value))
        return false;
    C_CmIniDocument doc;
    if (LoadForWrite(doc, file) == Source::Unreadable)
        return false;
    doc.SetValue(section, key, value);
    return doc.Save(file);
}

bool CmWriteProfileSection(const wchar_t* section, const wchar_t* text, const wchar_t* file)
{
    if (section == nullptr || file == nullptr)
        return false;
    if (text == nullptr)
        return DeleteFromFile(section, nullptr, file);
    const std::vector<std::wstring> lines = SplitDoubleZeroList(text);
    if (!C_CmIniDocument::CanWriteSection(section, lines))
        return false;
    C_CmIniDocument doc;
    if (LoadForWrite(doc, file) == Source::Unreadable)
        return false;
    doc.ReplaceSection(section, lines);
    return doc.Save(file);
}

bool CmWriteProfileStruct(const wchar_t* section, const wchar_t* key, const void* data, std::uint32_t size,
                          const wchar_t* file)
{
    // A null section is refused later, by CmWriteProfileString.
    if (key == nullptr || (data == nullptr && size > 0))
        return false;
    static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::wstring text;
    text.reserve(2 * static_cast<std::size_t>(size) + 2);
    unsigned sum = 0;
    auto append = [&](unsigned byte) {
        // High digit first, so the byte 0xF0 is written as "F0".
        text += kHex[byte >> 4];
        text += kHex[byte & 0xF];
    };
    for (std::uint32_t i = 0; i < size; ++i) {
        append(bytes[i]);
        sum += bytes[i];
    }
    append(sum & 0xFF);
    return CmWriteProfileString(section, key, text.c_str(), file);
}

std::wstring CmReadProfileString(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                                 const std::wstring& def)
{
    C_CmIniDocument doc;
    if (!doc.Load(file))
        return def;
    // Unlike CmGetProfileString, the value is returned whole, and a file that fails to load gives
    // def.
    return doc.Value(section, key).value_or(def);
}

} // namespace orlith::common
