#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlith::common {

// One INI file held in memory, line by line, exactly as it was read, so that
// edits change only the lines they touch. Reading and lookup follow the
// profile rules of CmProfile.h (case-insensitive names, trimmed arguments,
// quotes, comments, first duplicate wins). Use it to read a file once and ask
// many questions, or to make several edits and save once.
class C_CmIniDocument {
public:
    struct Entry {
        std::wstring key;   // trimmed; the bare line text for a line without "="
        std::wstring value; // trimmed and unquoted; empty for a line without "="
        bool hasEquals;
    };

    C_CmIniDocument();
    ~C_CmIniDocument();
    C_CmIniDocument(const C_CmIniDocument&);
    C_CmIniDocument& operator=(const C_CmIniDocument&);
    C_CmIniDocument(C_CmIniDocument&&) noexcept;
    C_CmIniDocument& operator=(C_CmIniDocument&&) noexcept;

    // Reads and decodes the file (UTF-16LE with BOM, else UTF-8 with or without
    // BOM, invalid bytes as Latin-1). False when it cannot be read; the
    // document is then empty.
    bool Load(const std::wstring& path);
    // Replaces the content by already-decoded text.
    void SetText(std::wstring_view text);

    // The value of the first key of that name in the first section of that
    // name, or nothing.
    std::optional<std::wstring> Value(std::wstring_view section, std::wstring_view key) const;
    bool HasSection(std::wstring_view section) const;
    // Every section name, duplicates included, in file order.
    std::vector<std::wstring> SectionNames() const;
    // The non-comment lines of the first section of that name, in file order.
    std::vector<Entry> Entries(std::wstring_view section) const;

    // Sets a key (creating section and key as the writing rules say) or, with
    // a null value, deletes it.
    void SetValue(std::wstring_view section, std::wstring_view key, const wchar_t* value);
    // Deletes the section and its keys; its comment lines stay.
    void DeleteSection(std::wstring_view section);
    // Replaces the section's keys by the given key=value lines.
    void ReplaceSection(std::wstring_view section, const std::vector<std::wstring>& lines);

    // Writes the document through a temporary file in the same folder and a
    // rename, in the encoding it was read in (a new document: UTF-8 without
    // BOM, LF). False when the file cannot be written; the old file is then
    // left whole.
    bool Save(const std::wstring& path) const;

private:
    struct Impl;
    Impl* m_impl;
};

} // namespace orlith::common
