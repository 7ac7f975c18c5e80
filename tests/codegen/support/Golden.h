#pragma once
#include <string>

namespace tk8::emitra::test {

// Generated text is one line in the notation; a golden file holds it with a
// real line break after every "/" and "\" so that a diff shows what moved.
// The file's line breaks are dropped again before comparing. With the
// environment variable KORVANE_UPDATE_GOLDEN set the file is (re)written.
// Returns an empty string when the text matches, else a description.
std::string CompareWithGolden(const std::wstring& text, const std::string& goldenName);

// The same for a golden file that holds the text exactly as it is (name
// relative to the test data folder).
std::string CompareWithPlainGolden(const std::wstring& text, const std::string& name);

// Reads a whole data file of the test folder as UTF-8.
std::wstring ReadDataFile(const std::string& name);

} // namespace tk8::emitra::test
