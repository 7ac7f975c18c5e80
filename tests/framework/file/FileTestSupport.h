/*
 * Test helpers for file tests. ByteFolder makes a unique folder with mkdtemp and, on destruction,
 * gives every directory in it back owner permissions so remove_all can delete what a test made
 * read-only. Slurp and Put move whole byte strings in and out of files. Names lists one folder
 * level. ModeOf reads permission bits. RunningAsRoot tells whether permission checks apply at all.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace orlith::common::test {

// A fresh folder under the system's temporary folder, removed with its
// content. Paths are bytes, as the file layer takes them.
class ByteFolder {
public:
    ByteFolder()
    {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern has to be a writable
        // buffer that ends in those six characters.
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-file-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        m_path = pattern;
    }
    ~ByteFolder()
    {
        std::error_code ignored;
        // A folder left at 0500 would stop remove_all from unlinking its entries. Symlinks are
        // skipped so chmod never follows one out of the folder. The error_code overloads keep the
        // destructor from throwing.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored))
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                ::chmod(entry.path().c_str(), 0700);
        ::chmod(m_path.c_str(), 0700);
        std::filesystem::remove_all(m_path, ignored);
    }
    ByteFolder(const ByteFolder&) = delete;
    ByteFolder& operator=(const ByteFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps NULs and CRs as they are; a missing file reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void Put(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every name in a folder (not recursive), so a test sees a stray temporary file.
inline std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

inline mode_t ModeOf(const std::string& path)
{
    // Zero-initialised, so a failed stat gives mode 0.
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The mask keeps permission, setuid, setgid and sticky bits and drops the type bits, so a
    // regular file's 0100640 gives 0640.
    return st.st_mode & 07777;
}

inline bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace orlith::common::test
