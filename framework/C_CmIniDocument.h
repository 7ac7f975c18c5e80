#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CmFile.h"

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
    // BOM, invalid bytes as Latin-1). False when it cannot be read (missing,
    // unreadable, not a regular file); the document is then empty. A UTF-16LE
    // file with an odd byte count is read as far as whole code units go, and
    // the document then refuses to be saved (see Save) until SetText gives it
    // new content, so such a file is never rewritten as garbage.
    bool Load(const std::wstring& path);
    // Loads the file for an edit that will be saved over it: true when it was
    // read, or when it does not exist (the document is then empty); false when
    // it exists but cannot be read, so that a save would lose its content.
    bool LoadForUpdate(const std::wstring& path);
    // Replaces the content by already-decoded text. The encoding stays the one
    // last loaded (UTF-8 without BOM for a document never loaded).
    void SetText(std::wstring_view text);

    // The value of the first key of that name in the first section of that
    // name, or nothing.
    std::optional<std::wstring> Value(std::wstring_view section, std::wstring_view key) const;
    bool HasSection(std::wstring_view section) const;
    // Every section name, duplicates included, in file order.
    std::vector<std::wstring> SectionNames() const;
    // The non-comment lines of the first section of that name, in file order.
    std::vector<Entry> Entries(std::wstring_view section) const;

    // Whether a key write reads back as given: the section name holds no "]",
    // the key no "=" and does not start with "[" or ";", and no text holds a
    // line break. The mutators below leave the document unchanged otherwise.
    static bool CanWriteKey(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    // The same for a section write: the name as above, each line without a
    // line break and not starting with "[".
    static bool CanWriteSection(std::wstring_view section, const std::vector<std::wstring>& lines);

    // Sets the first key of that name in the first section of that name
    // (creating section and key as the writing rules say) or, with a null
    // value, deletes that one key line.
    void SetValue(std::wstring_view section, std::wstring_view key, const wchar_t* value);
    // Deletes the first section of that name: its header and its key lines;
    // its comment and blank lines stay.
    void DeleteSection(std::wstring_view section);
    // Replaces the section's key lines by the given key=value lines, written as
    // given where the first old key line was (else right after the header);
    // creates the section at the end when missing.
    void ReplaceSection(std::wstring_view section, const std::vector<std::wstring>& lines);

    // Writes the document through a temporary file in the same folder and a
    // rename (CmReplaceFile), in the encoding it was read in (a new document:
    // UTF-8 without BOM, LF). A symbolic link stays a link and its target is
    // replaced, and an existing file keeps its permissions. False when the
    // file cannot be written (missing folder, read-only file, not a regular
    // file, short write, a document read from UTF-16 cut mid-unit); the old
    // file is then left whole. Without flush the data reaches the disk before
    // the rename (user files); CmFlush::kNo suits scratch copies.
    bool Save(const std::wstring& path) const;
    bool Save(const std::wstring& path, CmFlush flush) const;
    // Save with the reason: 0, the errno of the failed step, or EILSEQ for a
    // document read from UTF-16 cut mid-unit.
    int SaveReporting(const std::wstring& path, CmFlush flush) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace orlith::common
