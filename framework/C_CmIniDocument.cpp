/*
 * Holds an INI file as a list of lines, each keeping its original bytes until edited, so a save
 * rewrites untouched lines byte for byte. Load picks the encoding from the BOM, SplitBytes cuts
 * the body into lines at code-unit boundaries, and AdoptLines takes the first line break it finds
 * as the break for new lines. Queries and edits keep no parsed index: they re-classify line text
 * with Classify on every call, finding sections and keys by linear scans. Edits insert, replace or
 * erase Line entries and drop raw on lines they change, and Serialize re-encodes only those lines
 * before CmReplaceFile writes the result.
 */
#include "C_CmIniDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <sys/stat.h>

#include "CmFile.h"
#include "CmText.h"

namespace orlith::common {
namespace {

// Utf8Bom decodes like Utf8; it only makes Serialize write the BOM back.
enum class Encoding { Utf8, Utf8Bom, Utf16Le };

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";

// One line of the file. raw holds the bytes the text was decoded from until
// the line is edited, so untouched lines are written back byte for byte
// (including bytes that were not valid in their encoding).
struct Line {
    std::wstring text;
    std::wstring eol; // L"\r\n", L"\n", L"\r", or empty on a last line without break
    // Empty for lines made by SplitText or InsertLine, which are always encoded from text on save.
    std::optional<std::string> raw;
};

// Text is a non-blank line that is neither a comment nor a header and holds no "=".
enum class Kind { Blank, Comment, Header, Key, Text };

// A line as the reader sees it; the views point into the line's text.
struct Parsed {
    Kind kind = Kind::Blank;
    std::wstring_view name;  // header name, key, or the trimmed bare text
    std::wstring_view value; // trimmed and unquoted value of a key line
};

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\v';
}

bool IsLineBreak(wchar_t c)
{
    return c == L'\r' || c == L'\n';
}

// Only space, tab and vertical tab are trimmed; line breaks are already split off.
std::wstring_view Trim(std::wstring_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Strips one matching pair of double or single quotes, so "\"a b\"" gives "a b". Mismatched quotes
// and a lone quote character stay as they are.
std::wstring_view Unquote(std::wstring_view s)
{
    if (s.size() >= 2 && (s.front() == L'"' || s.front() == L'\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// The order of tests matters: a line starting with ";" or "[" is a comment or header even when it
// holds "=". A header without "]" takes the rest of the line, so "[ Main " names "Main". For "
// Size = '12' " the key is "Size" and the value "12". The views point into line, which must
// outlive the result.
Parsed Classify(std::wstring_view line)
{
    const std::wstring_view t = Trim(line);
    Parsed p;
    if (t.empty())
        return p;
    if (t.front() == L';') {
        p.kind = Kind::Comment;
    } else if (t.front() == L'[') {
        p.kind = Kind::Header;
        const std::wstring_view rest = t.substr(1);
        p.name = Trim(rest.substr(0, rest.find(L']')));
    } else if (const auto eq = t.find(L'='); eq != std::wstring_view::npos) {
        p.kind = Kind::Key;
        p.name = Trim(t.substr(0, eq));
        p.value = Unquote(Trim(t.substr(eq + 1)));
    } else {
        p.kind = Kind::Text;
        p.name = t;
    }
    return p;
}

// Key and bare text lines make up a section's content; comments and blanks do not.
bool IsEntry(Kind kind)
{
    return kind == Kind::Key || kind == Kind::Text;
}

// Simple case folding for the scripts names are written in: ASCII, Latin-1,
// Latin Extended-A, Greek and Cyrillic.
wchar_t FoldCase(wchar_t c)
{
    const auto u = static_cast<std::uint32_t>(c);
    if (u < 0x80)
        return (u >= 'A' && u <= 'Z') ? static_cast<wchar_t>(u + 32) : c;
    // Latin-1 capitals lie 32 below their small letters; 0xD7 is skipped and kept as is.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return static_cast<wchar_t>(u + 32);
    // In these ranges capitals sit on even code points and small letters on the odd one after, so
    // setting the low bit folds: 0x100 becomes 0x101 and 0x101 stays.
    if ((u >= 0x100 && u <= 0x12F) || (u >= 0x132 && u <= 0x137) || (u >= 0x14A && u <= 0x177))
        return static_cast<wchar_t>(u | 1);
    // Here the pairing is shifted by one: capitals are odd, so only odd points move up, and 0x139
    // becomes 0x13A.
    if ((u >= 0x139 && u <= 0x148) || (u >= 0x179 && u <= 0x17E))
        return (u & 1) ? static_cast<wchar_t>(u + 1) : c;
    // 0x178 lies outside the pair ranges and has its own target.
    if (u == 0x178)
        return static_cast<wchar_t>(0xFF);
    if (u >= 0x391 && u <= 0x3AB && u != 0x3A2)
        return static_cast<wchar_t>(u + 32);
    if (u >= 0x410 && u <= 0x42F)
        return static_cast<wchar_t>(u + 32);
    // These sixteen capitals fold 80 up, for example 0x400 to 0x450.
    if (u >= 0x400 && u <= 0x40F)
        return static_cast<wchar_t>(u + 80);
    return c;
}

// Sizes are compared first, which works because FoldCase maps each character to exactly one;
// "MAIN" and "main" match.
bool SameName(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return FoldCase(x) == FoldCase(y); });
}

// Reads little-endian 16-bit units. A high surrogate followed by a low one joins into one code
// point, so 0xD800 then 0xDC00 gives 0x10000, while an unpaired surrogate becomes U+FFFD.
std::wstring DecodeUtf16Le(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size() / 2);
    auto unit = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        // i + 3 < size makes sure both bytes of the following unit exist before it is read.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
            // Together with the loop step this skips the low surrogate consumed here.
            i += 2;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out += static_cast<wchar_t>(0xFFFD);
        } else {
            out += static_cast<wchar_t>(u);
        }
    }
    // An odd byte at the end is no code unit: the text stops before it (and
    // the document refuses to be saved, see Load).
    return out;
}

void AppendUtf16Unit(std::string& out, std::uint32_t u)
{
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
}

// Values above 0x10FFFF and lone surrogates are written as U+FFFD. Code points from 0x10000 on
// become a surrogate pair, so 0x10000 is written as 0xD800 then 0xDC00.
std::string EncodeUtf16Le(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const wchar_t c : text) {
        auto u = static_cast<std::uint32_t>(c);
        if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
            u = 0xFFFD;
        if (u >= 0x10000) {
            u -= 0x10000;
            AppendUtf16Unit(out, 0xD800 + (u >> 10));
            AppendUtf16Unit(out, 0xDC00 + (u & 0x3FF));
        } else {
            AppendUtf16Unit(out, u);
        }
    }
    return out;
}

std::wstring Decode(std::string_view bytes, Encoding encoding)
{
    return encoding == Encoding::Utf16Le ? DecodeUtf16Le(bytes) : CmFromUtf8(bytes);
}

std::string Encode(std::wstring_view text, Encoding encoding)
{
    return encoding == Encoding::Utf16Le ? EncodeUtf16Le(text) : CmToUtf8(text);
}

// Splits the file's bytes (BOM removed) into lines at CR LF, LF or CR, reading
// code units of the encoding so that a UTF-16 unit is never cut.
std::vector<Line> SplitBytes(std::string_view bytes, Encoding encoding)
{
    // CR and LF are matched as whole units, so in UTF-16 the byte 0x0A inside the unit 0x010A is
    // no break.
    const std::size_t unitSize = encoding == Encoding::Utf16Le ? 2 : 1;
    auto unitAt = [&](std::size_t i) -> std::uint32_t {
        if (i + unitSize > bytes.size())
            return 0xFFFFFFFF; // the odd last byte of a UTF-16 file is no break
        std::uint32_t u = static_cast<unsigned char>(bytes[i]);
        if (unitSize == 2)
            u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        return u;
    };
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint32_t u = unitAt(i);
        if (u != '\r' && u != '\n') {
            i += unitSize;
            continue;
        }
        Line line;
        // raw excludes the break, which is stored in eol and encoded again on save.
        line.raw = std::string(bytes.substr(start, i - start));
        line.text = Decode(*line.raw, encoding);
        // CR then LF is one break; past the end unitAt gives its sentinel, so a final lone CR
        // stays "\r".
        if (u == '\r' && unitAt(i + unitSize) == '\n') {
            line.eol = L"\r\n";
            i += 2 * unitSize;
        } else {
            line.eol = (u == '\r') ? L"\r" : L"\n";
            i += unitSize;
        }
        lines.push_back(std::move(line));
        start = i;
    }
    // Bytes after the last break become a last line with an empty eol; a body ending in a break
    // adds no empty line.
    if (start < bytes.size()) {
        Line line;
        line.raw = std::string(bytes.substr(start));
        line.text = Decode(*line.raw, encoding);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Splits already-decoded text the same way, but the lines get no raw bytes.
std::vector<Line> SplitText(std::wstring_view text)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsLineBreak(text[i])) {
            ++i;
            continue;
        }
        Line line;
        line.text = std::wstring(text.substr(start, i - start));
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            line.eol = L"\r\n";
            i += 2;
        } else {
            line.eol = std::wstring(1, text[i]);
            ++i;
        }
        lines.push_back(std::move(line));
        start = i;
    }
    if (start < text.size())
        lines.push_back(Line{std::wstring(text.substr(start)), std::wstring(), std::nullopt});
    return lines;
}

} // namespace

struct C_CmIniDocument::Impl {
    std::vector<Line> lines;
    Encoding encoding = Encoding::Utf8;
    std::wstring eol = L"\n"; // the break written after new lines
    bool cutUnit = false;     // read from UTF-16 with an odd byte count: not to be written back

    // Marks a failed section or key lookup.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // When no line has a break, eol keeps its current value.
    void AdoptLines(std::vector<Line> newLines)
    {
        lines = std::move(newLines);
        const auto found = std::find_if(lines.begin(), lines.end(), [](const Line& l) { return !l.eol.empty(); });
        if (found != lines.end())
            eol = found->eol;
    }

    // The first matching header wins; the argument is trimmed and compared case-insensitively.
    // Lines above the first header belong to no section and are never searched.
    std::size_t FindSection(std::wstring_view section) const
    {
        const std::wstring_view name = Trim(section);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Parsed p = Classify(lines[i].text);
            if (p.kind == Kind::Header && SameName(p.name, name))
                return i;
        }
        return npos;
    }

    // The index of the next header after the header at index header, or the end.
    std::size_t SectionEnd(std::size_t header) const
    {
        std::size_t i = header + 1;
        while (i < lines.size() && Classify(lines[i].text).kind != Kind::Header)
            ++i;
        return i;
    }

    // Only key lines match; a bare text line with the same name is not a key.
    std::size_t FindKey(std::size_t header, std::wstring_view key) const
    {
        const std::wstring_view name = Trim(key);
        const std::size_t end = SectionEnd(header);
        for (std::size_t i = header + 1; i < end; ++i) {
            const Parsed p = Classify(lines[i].text);
            if (p.kind == Kind::Key && SameName(p.name, name))
                return i;
        }
        return npos;
    }

    // Where a new key of the section goes: after its last key line, else
    // right after the header.
    std::size_t NewKeyPosition(std::size_t header) const
    {
        std::size_t at = header + 1;
        const std::size_t end = SectionEnd(header);
        for (std::size_t i = header + 1; i < end; ++i) {
            // Comments and blanks after the last entry stay after the new key: header 0, key 1,
            // blank 2 gives position 2.
            if (IsEntry(Classify(lines[i].text).kind))
                at = i + 1;
        }
        return at;
    }

    // Inserts a new line; the line before it gets a break if it had none.
    void InsertLine(std::size_t at, std::wstring text)
    {
        // Without a break here the old last line and the new line would be joined on save.
        if (at > 0 && lines[at - 1].eol.empty())
            lines[at - 1].eol = eol;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), eol, std::nullopt});
    }

    std::size_t AppendSection(std::wstring_view section)
    {
        InsertLine(lines.size(), L"[" + std::wstring(Trim(section)) + L"]");
        return lines.size() - 1;
    }

    // Keeps everything up to the "=" and the blanks after it, so indentation
    // and the key's spelling survive; only the value changes.
    void ReplaceValue(std::size_t index, std::wstring_view value)
    {
        std::wstring& text = lines[index].text;
        // Called only for lines FindKey found as keys, which always hold "=". For "  Size =  12"
        // keep stops before "12", so indentation and spacing stay and only the value is replaced;
        // old quotes are dropped with the value.
        std::size_t keep = text.find(L'=') + 1;
        while (keep < text.size() && IsBlank(text[keep]))
            ++keep;
        text = text.substr(0, keep) + std::wstring(value);
        // Without raw, Serialize encodes the edited text instead of the old bytes.
        lines[index].raw.reset();
    }

    // Rebuilds the list without the section's key and text lines, leaving its comments and blanks
    // in order. firstErased gets the index in the new list where the first erased line stood, or
    // npos when there was none: header 3, key 4, comment 5, key 6 gives firstErased 4 and the
    // comment at 4.
    void EraseEntries(std::size_t header, std::size_t& firstErased)
    {
        const std::size_t end = SectionEnd(header);
        std::vector<Line> kept(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(header + 1));
        firstErased = npos;
        for (std::size_t i = header + 1; i < end; ++i) {
            if (IsEntry(Classify(lines[i].text).kind)) {
                if (firstErased == npos)
                    firstErased = kept.size();
                continue;
            }
            kept.push_back(std::move(lines[i]));
        }
        kept.insert(kept.end(), std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(end)),
                    std::make_move_iterator(lines.end()));
        lines = std::move(kept);
    }

    // Each line is written as its raw bytes or its encoded text, then its own break in the same
    // encoding.
    std::string Serialize() const
    {
        std::string out;
        if (encoding == Encoding::Utf8Bom)
            out += kUtf8Bom;
        else if (encoding == Encoding::Utf16Le)
            out += kUtf16LeBom;
        for (const Line& line : lines) {
            out += line.raw ? *line.raw : Encode(line.text, encoding);
            out += Encode(line.eol, encoding);
        }
        return out;
    }
};

C_CmIniDocument::C_CmIniDocument() : m_impl(std::make_unique<Impl>()) {}
C_CmIniDocument::~C_CmIniDocument() = default;
// Copies the whole Impl, so the copies edit independently.
C_CmIniDocument::C_CmIniDocument(const C_CmIniDocument& other) : m_impl(std::make_unique<Impl>(*other.m_impl)) {}

C_CmIniDocument& C_CmIniDocument::operator=(const C_CmIniDocument& other)
{
    if (this != &other)
        *m_impl = *other.m_impl;
    return *this;
}

// A moved-from document is left empty and usable.
C_CmIniDocument::C_CmIniDocument(C_CmIniDocument&& other) noexcept : m_impl(std::make_unique<Impl>())
{
    std::swap(m_impl, other.m_impl);
}

C_CmIniDocument& C_CmIniDocument::operator=(C_CmIniDocument&& other) noexcept
{
    // The swap hands this document's old content to other instead of emptying it.
    if (this != &other)
        std::swap(m_impl, other.m_impl);
    return *this;
}

// Resetting Impl first clears lines, encoding, eol and cutUnit, so a failed read leaves an empty
// UTF-8 document with LF breaks.
bool C_CmIniDocument::Load(const std::wstring& path)
{
    *m_impl = Impl();
    std::string bytes;
    if (CmReadFile(path, bytes) != 0)
        return false;
    std::string_view body = bytes;
    // With no BOM the encoding stays Utf8.
    if (body.starts_with(kUtf16LeBom)) {
        m_impl->encoding = Encoding::Utf16Le;
        body.remove_prefix(kUtf16LeBom.size());
    } else if (body.starts_with(kUtf8Bom)) {
        m_impl->encoding = Encoding::Utf8Bom;
        body.remove_prefix(kUtf8Bom.size());
    }
    // For example a body of 7 bytes after the BOM sets cutUnit.
    m_impl->cutUnit = m_impl->encoding == Encoding::Utf16Le && body.size() % 2 != 0;
    m_impl->AdoptLines(SplitBytes(body, m_impl->encoding));
    return true;
}

bool C_CmIniDocument::LoadForUpdate(const std::wstring& path)
{
    if (Load(path))
        return true;
    struct stat st {};
    const std::string bytes = CmPathToBytes(path);
    // stat tells a missing file (ENOENT, or ENOTDIR when a folder in the path is a file) from one
    // that exists but failed to load; an empty byte path counts as failure.
    return !bytes.empty() && ::stat(bytes.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

void C_CmIniDocument::SetText(std::wstring_view text)
{
    // New content makes the document saveable again; encoding and eol are kept.
    m_impl->cutUnit = false;
    m_impl->AdoptLines(SplitText(text));
}

std::optional<std::wstring> C_CmIniDocument::Value(std::wstring_view section, std::wstring_view key) const
{
    const std::size_t header = m_impl->FindSection(section);
    if (header == Impl::npos)
        return std::nullopt;
    const std::size_t index = m_impl->FindKey(header, key);
    if (index == Impl::npos)
        return std::nullopt;
    // Classifying the line again yields its trimmed, unquoted value.
    return std::wstring(Classify(m_impl->lines[index].text).value);
}

bool C_CmIniDocument::HasSection(std::wstring_view section) const
{
    return m_impl->FindSection(section) != Impl::npos;
}

std::vector<std::wstring> C_CmIniDocument::SectionNames() const
{
    std::vector<std::wstring> names;
    for (const Line& line : m_impl->lines) {
        const Parsed p = Classify(line.text);
        if (p.kind == Kind::Header)
            names.emplace_back(p.name);
    }
    return names;
}

std::vector<C_CmIniDocument::Entry> C_CmIniDocument::Entries(std::wstring_view section) const
{
    std::vector<Entry> entries;
    const std::size_t header = m_impl->FindSection(section);
    if (header == Impl::npos)
        return entries;
    const std::size_t end = m_impl->SectionEnd(header);
    // The scan stops at the next header, so a later section of the same name adds nothing.
    for (std::size_t i = header + 1; i < end; ++i) {
        const Parsed p = Classify(m_impl->lines[i].text);
        if (IsEntry(p.kind))
            entries.push_back(Entry{std::wstring(p.name), std::wstring(p.value), p.kind == Kind::Key});
    }
    return entries;
}

bool C_CmIniDocument::CanWriteKey(std::wstring_view section, std::wstring_view key, std::wstring_view value)
{
    // The key is checked trimmed because SetValue writes it trimmed; an empty key passes.
    const std::wstring_view name = Trim(key);
    const bool keyOk = name.find(L'=') == std::wstring_view::npos &&
                       (name.empty() || (name.front() != L'[' && name.front() != L';'));
    const bool noBreaks = std::none_of(key.begin(), key.end(), IsLineBreak) &&
                          std::none_of(value.begin(), value.end(), IsLineBreak);
    // An empty line list makes CanWriteSection check the section name alone.
    return CanWriteSection(section, {}) && keyOk && noBreaks;
}

bool C_CmIniDocument::CanWriteSection(std::wstring_view section, const std::vector<std::wstring>& lines)
{
    // A "]" would end the header early on reading, so the name would read back shorter.
    if (section.find(L']') != std::wstring_view::npos || std::any_of(section.begin(), section.end(), IsLineBreak))
        return false;
    return std::all_of(lines.begin(), lines.end(), [](const std::wstring& line) {
        const std::wstring_view t = Trim(line);
        // A line starting with "[" would read back as a header and split the section.
        return std::none_of(line.begin(), line.end(), IsLineBreak) && (t.empty() || t.front() != L'[');
    });
}

void C_CmIniDocument::SetValue(std::wstring_view section, std::wstring_view key, const wchar_t* value)
{
    Impl& d = *m_impl;
    std::size_t header = d.FindSection(section);
    // Deleting never creates a section and skips the write checks; a missing section or key
    // changes nothing.
    if (value == nullptr) {
        const std::size_t index = header == Impl::npos ? Impl::npos : d.FindKey(header, key);
        if (index != Impl::npos)
            d.lines.erase(d.lines.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
    if (!CanWriteKey(section, key, value))
        return;
    if (header == Impl::npos)
        header = d.AppendSection(section);
    const std::size_t index = d.FindKey(header, key);
    if (index != Impl::npos)
        d.ReplaceValue(index, value);
    else
        d.InsertLine(d.NewKeyPosition(header), std::wstring(Trim(key)) + L"=" + value);
}

void C_CmIniDocument::DeleteSection(std::wstring_view section)
{
    Impl& d = *m_impl;
    const std::size_t header = d.FindSection(section);
    if (header == Impl::npos)
        return;
    std::size_t firstErased = Impl::npos;
    // Erased lines all follow the header, so its index is still valid afterwards. The section's
    // comments and blanks then fall under the section above.
    d.EraseEntries(header, firstErased);
    d.lines.erase(d.lines.begin() + static_cast<std::ptrdiff_t>(header));
}

void C_CmIniDocument::ReplaceSection(std::wstring_view section, const std::vector<std::wstring>& lines)
{
    if (!CanWriteSection(section, lines))
        return;
    Impl& d = *m_impl;
    std::size_t header = d.FindSection(section);
    // A missing section is appended at the end.
    if (header == Impl::npos)
        header = d.AppendSection(section);
    std::size_t at = Impl::npos;
    d.EraseEntries(header, at);
    // A section without entries gets the new lines right after its header; otherwise comments that
    // stood between old entries end up after the new lines.
    if (at == Impl::npos)
        at = header + 1;
    for (const std::wstring& line : lines)
        d.InsertLine(at++, line);
}

bool C_CmIniDocument::Save(const std::wstring& path) const
{
    return Save(path, CmFlush::kYes);
}

bool C_CmIniDocument::Save(const std::wstring& path, CmFlush flush) const
{
    return SaveReporting(path, flush) == 0;
}

int C_CmIniDocument::SaveReporting(const std::wstring& path, CmFlush flush) const
{
    // Refuses before any file is touched, so the old file stays whole.
    if (m_impl->cutUnit)
        return EILSEQ;
    return CmReplaceFile(path, m_impl->Serialize(), flush);
}

} // namespace orlith::common
