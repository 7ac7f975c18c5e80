/*
 * This file compares output with golden files, or rewrites those files when KORVANE_UPDATE_GOLDEN
 * is exactly "1". The byte overload compares raw bytes. The wide overload stores text as UTF-8,
 * and in NotationLines layout it adds line breaks when writing and removes them when reading. On
 * any mismatch, Difference finds the first differing position and quotes up to kExcerpt characters
 * of each side from there. Every entry point returns an empty string on success and a message
 * otherwise.
 */
#include "GoldenFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <type_traits>

#include "CmText.h"

namespace tk8::inline test {
namespace {

using orlith::common::CmFromUtf8;
using orlith::common::CmToUtf8;

// Characters of context shown on each side of a difference.
constexpr std::size_t kExcerpt = 80;

// Only '\n' is removed. A '\r' stays and still takes part in the comparison.
std::wstring DropLineBreaks(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        if (c != L'\n')
            out.push_back(c);
    }
    return out;
}

// "a/b" becomes "a/\nb\n". The reserve allows about one inserted break per eight characters, and
// the string still grows on its own if more are needed.
std::wstring BreakNotationLines(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size() + text.size() / 8);
    for (const wchar_t c : text) {
        out.push_back(c);
        if (c == L'/' || c == L'\\')
            out.push_back(L'\n');
    }
    out.push_back(L'\n');
    return out;
}

std::string WriteGolden(std::string_view bytes, const std::filesystem::path& golden)
{
    std::ofstream out(golden, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    // The stream state is checked after close. Both a failed open and a failed write or flush
    // therefore produce the "cannot write" message.
    return out ? std::string() : "cannot write " + golden.string();
}

template <class Text>
std::string Difference(const Text& expected, const Text& actual, const std::filesystem::path& golden)
{
    std::size_t at = 0;
    // `at` ends at the first differing index, or at the shorter length when one text is a prefix
    // of the other. For example, "int a;\r\n" against "int a;\n" stops at 6.
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    // std::min keeps substr in range on the shorter side, which then shows an empty excerpt. For
    // wide text the position counts wide characters, not UTF-8 bytes.
    const auto excerpt = [at](const Text& text) {
        if constexpr (std::is_same_v<Text, std::wstring>)
            return CmToUtf8(text.substr(std::min(at, text.size()), kExcerpt));
        else
            return text.substr(std::min(at, text.size()), kExcerpt);
    };
    return "differs from " + golden.string() + " at character " + std::to_string(at) + ":\n  expected: " +
           excerpt(expected) + "\n  actual:   " + excerpt(actual);
}

bool Exists(const std::filesystem::path& path)
{
    // A file that exists but cannot be opened for reading also counts as missing.
    return std::ifstream(path, std::ios::binary).good();
}

} // namespace

bool UpdatingGoldenFiles()
{
    const char* value = std::getenv("KORVANE_UPDATE_GOLDEN");
    // Only the exact value "1" turns updating on. Unset, "", "0" and "yes" all compare.
    return value != nullptr && std::string_view(value) == "1";
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string CompareWithGoldenFile(std::string_view actual, const std::filesystem::path& golden)
{
    // Update mode writes without checking whether the file exists, so it creates golden files as
    // well as replacing them.
    if (UpdatingGoldenFiles())
        return WriteGolden(actual, golden);
    // In compare mode a missing golden file fails at once and is never created.
    if (!Exists(golden))
        return "missing golden file " + golden.string();
    const std::string expected = ReadFileBytes(golden);
    return expected == actual ? std::string() : Difference(expected, std::string(actual), golden);
}

std::string CompareWithGoldenFile(const std::wstring& actual, const std::filesystem::path& golden,
                                  GoldenLayout layout)
{
    const bool notation = layout == GoldenLayout::NotationLines;
    if (UpdatingGoldenFiles())
        return WriteGolden(CmToUtf8(notation ? BreakNotationLines(actual) : actual), golden);
    if (!Exists(golden))
        return "missing golden file " + golden.string();
    const std::wstring text = CmFromUtf8(ReadFileBytes(golden));
    // Every '\n' in the file is dropped in NotationLines layout, including any that were not added
    // by BreakNotationLines. The actual text is compared unchanged.
    const std::wstring expected = notation ? DropLineBreaks(text) : text;
    return expected == actual ? std::string() : Difference(expected, actual, golden);
}

} // namespace tk8::inline test
