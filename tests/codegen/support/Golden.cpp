/*
 * Compares generated text with golden files in the test data folder, or rewrites those files when
 * KORVANE_UPDATE_GOLDEN is set in the environment. Notation goldens pass through Fold when written
 * and Unfold when read. Fold adds a line break after each slash or backslash, so a diff shows one
 * notation step per line. Plain goldens are compared byte for byte through AsIs. Both public entry
 * points share CompareWithFile, which returns an empty string on a match and otherwise a message
 * naming the file.
 */
#include "Golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CmText.h"

namespace tk8::emitra::test {
namespace {

std::string DataPath(const std::string& name)
{
    return std::string(KORVANE_TEST_DATA) + "/" + name;
}

// Drops every line break. This undoes Fold only for text that has no line breaks of its own.
std::wstring Unfold(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        if (c != L'\n')
            out.push_back(c);
    }
    return out;
}

// Worked example: "a/b\c" becomes "a/\nb\\\nc\n", with a break after each separator and one final
// break. The size/8 reserve leaves room for the added breaks.
std::wstring Fold(const std::wstring& text)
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

} // namespace

std::wstring ReadDataFile(const std::string& name)
{
    // Read in binary so line endings reach the UTF-8 decoder untouched. CompareWithFile checks
    // that the file exists before calling this.
    std::ifstream in(DataPath(name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return orlith::common::CmFromUtf8(bytes.str());
}

namespace {

// The one comparison of every golden test: the file (with `unfold` applied)
// against the text, or, with KORVANE_UPDATE_GOLDEN set, the text (with `fold`
// applied) written to the file.
template <class FoldFn, class UnfoldFn>
std::string CompareWithFile(const std::wstring& text, const std::string& name, FoldFn fold, UnfoldFn unfold)
{
    const std::string path = DataPath(name);
    // Any value of the variable, even an empty one, switches to update mode. The file is then
    // overwritten, and the call returns an empty string unless the write failed.
    if (std::getenv("KORVANE_UPDATE_GOLDEN") != nullptr) {
        std::ofstream out(path, std::ios::binary);
        out << orlith::common::CmToUtf8(fold(text));
        return out ? std::string() : "cannot write " + path;
    }
    std::ifstream probe(path, std::ios::binary);
    if (!probe)
        return "missing golden file " + path;
    const std::wstring expected = unfold(ReadDataFile(name));
    if (expected == text)
        return std::string();
    // Finds the first differing character. If one text is a prefix of the other, "at" is the
    // shorter length and that side's excerpt is empty. For example, "abc" against "abd" reports
    // character 2, showing "c" and "d".
    std::size_t at = 0;
    while (at < expected.size() && at < text.size() && expected[at] == text[at])
        ++at;
    return "differs from " + path + " at character " + std::to_string(at) + ":\n  expected: " +
           orlith::common::CmToUtf8(expected.substr(at, 80)) + "\n  actual:   " +
           orlith::common::CmToUtf8(text.substr(at, 80));
}

std::wstring AsIs(const std::wstring& text)
{
    return text;
}

} // namespace

std::string CompareWithGolden(const std::wstring& text, const std::string& goldenName)
{
    return CompareWithFile(text, "golden/" + goldenName, Fold, Unfold);
}

std::string CompareWithPlainGolden(const std::wstring& text, const std::string& name)
{
    return CompareWithFile(text, name, AsIs, AsIs);
}

} // namespace tk8::emitra::test
