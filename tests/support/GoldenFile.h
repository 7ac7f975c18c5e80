#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace tk8::inline test {

// Every golden comparison of every test goes through these functions. With
// KORVANE_UPDATE_GOLDEN=1 in the environment they write the actual output to
// the golden file instead of comparing, so one run of the suite brings every
// golden file up to date; review the diff before committing it.
bool UpdatingGoldenFiles();

// How wide text is laid out in its golden file.
enum class GoldenLayout {
    // The text exactly as it is, as UTF-8.
    AsIs,
    // Generated code is one line in the notation; its golden file holds a real
    // line break after every "/" and "\" (and at the end) so that a diff shows
    // what moved. Those line breaks are dropped again before comparing.
    NotationLines,
};

// Compares bytes with the golden file at path, byte for byte. Returns an
// empty string when they match (or the file was written in update mode),
// else a description naming the file and the first difference.
std::string CompareWithGoldenFile(std::string_view actual, const std::filesystem::path& golden);

// The same for wide text stored as UTF-8 in the given layout.
std::string CompareWithGoldenFile(const std::wstring& actual, const std::filesystem::path& golden,
                                  GoldenLayout layout = GoldenLayout::AsIs);

// A whole file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

} // namespace tk8::inline test
