#pragma once
#include <filesystem>
#include <string>

#include "CmText.h"
#include "GoldenFile.h"

// The generator tests' golden files live in their data folder; these name
// them relative to it and compare through the shared golden support.
namespace tk8::emitra::test {

// Generated text against "golden/<goldenName>", laid out one notation line
// per file line. Returns an empty string when the text matches.
inline std::string CompareWithGolden(const std::wstring& text, const std::string& goldenName)
{
    return CompareWithGoldenFile(text, std::filesystem::path(KORVANE_TEST_DATA) / "golden" / goldenName,
                                 GoldenLayout::NotationLines);
}

// The same for a golden file that holds the text exactly as it is (name
// relative to the test data folder).
inline std::string CompareWithPlainGolden(const std::wstring& text, const std::string& name)
{
    return CompareWithGoldenFile(text, std::filesystem::path(KORVANE_TEST_DATA) / name);
}

// Reads a whole data file of the test folder as UTF-8.
inline std::wstring ReadDataFile(const std::string& name)
{
    return orlith::common::CmFromUtf8(ReadFileBytes(std::filesystem::path(KORVANE_TEST_DATA) / name));
}

} // namespace tk8::emitra::test
