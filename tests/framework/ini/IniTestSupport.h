/*
 * Shared helpers for the INI tests: a self-deleting temporary folder that hands out wide file
 * paths, byte-exact reads and writes through those paths, fixture lookup, and builders for
 * UTF-16LE text and reproducible noise. A test makes one TempFolder, names files with File, seeds
 * them with WriteBytes and checks them with ReadBytes.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CmText.h"

namespace orlith::common::test {

// A fresh folder under the system's temporary folder, removed with its content.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-ini-XXXXXX").string();
        // mkdtemp rewrites the six trailing X characters in place through data(), so afterwards
        // pattern holds the name of the folder it made.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        m_path = pattern;
    }
    ~TempFolder()
    {
        // Tests chmod the folder to 0555, so owner rights are added back first to let remove_all
        // delete entries; errors go to ignored so the destructor never throws.
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::wstring File(const std::string& name) const { return CmFromUtf8((m_path / name).string()); }

private:
    std::filesystem::path m_path;
};

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string ReadBytes(const std::wstring& path)
{
    return ReadBytes(std::filesystem::path(CmToUtf8(path)));
}

inline void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    std::ofstream out(CmToUtf8(path), std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline bool Exists(const std::wstring& path)
{
    return std::filesystem::exists(std::filesystem::path(CmToUtf8(path)));
}

inline std::filesystem::path FixturePath(const std::string& name)
{
    return std::filesystem::path(KORVANE_TEST_DATA) / "ini" / name;
}

// Text as UTF-16LE bytes (code points above U+FFFF as surrogate pairs), with
// the byte-order mark.
inline std::string Utf16LeWithBom(std::wstring_view text)
{
    std::string out = "\xFF\xFE";
    // Emits one 16-bit unit low byte first, so u must fit in 16 bits.
    auto unit = [&out](std::uint32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    for (const wchar_t c : text) {
        const auto u = static_cast<std::uint32_t>(c);
        // Reachable only where wchar_t is wider than 16 bits; U+1F600 leaves 0xF600 after the
        // subtraction, giving units 0xD83D and 0xDE00.
        if (u >= 0x10000) {
            unit(0xD800 + ((u - 0x10000) >> 10));
            unit(0xDC00 + ((u - 0x10000) & 0x3FF));
        } else {
            unit(u);
        }
    }
    return out;
}

// Deterministic bytes of every value, so a failure can be replayed.
inline std::string PseudoRandomBytes(std::size_t count, std::uint32_t seed)
{
    std::string out(count, '\0');
    for (char& c : out) {
        // The state wraps modulo 2^32 through unsigned arithmetic and its top byte becomes each
        // output byte, so one seed gives one sequence.
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return out;
}

} // namespace orlith::common::test
