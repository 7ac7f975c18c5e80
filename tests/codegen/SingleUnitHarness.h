#pragma once
#include <ostream>
#include <string>

#include "C_Emitra.h"
#include "C_TestProvider.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {

// A single-unit generator (SIO, MSP, IR, RFC) wired to a test provider, with
// the templates of data/<folder>/CodeGen.ini (and, when given, an override
// file of that folder) and the settings of one fixture file of that folder
// (see ReadSettingsFixture). The generator is borrowed and must outlive the
// harness; the harness owns the settings it hands out.
class C_SingleUnitHarness {
public:
    C_SingleUnitHarness(C_Emitra& generator, std::string folder, const std::string& overrideFile = std::string());

    // Replaces the settings by those of data/<folder>/<name>: the generator's
    // own section, the other peripherals' sections, active peripheral, marks
    // and code type.
    void Load(const std::string& name);

    // Everything a generator of the facade builds from these settings:
    // GenerateCode, then the stored C and assembly functions, the C and
    // assembly interrupt code and the C and assembly preview, each laid out
    // with a line break after every "/" and "\", separated by "----" lines.
    std::wstring GenerateAll();
    // The preview in one language.
    std::wstring Preview(int codeType);

    C_Emitra& generator;
    C_TestProvider provider;
    S_SettingsFixture fixture;

private:
    std::string m_folder;
};

// Empty when `actual` equals data/<folder>/<name>, else the first difference.
// With KORVANE_UPDATE_GOLDEN set the file is written instead.
std::string CompareSingleUnitGolden(const std::wstring& actual, const std::string& folder, const std::string& name);

// One golden configuration of a single-unit generator: data/<folder>/<name>.ini
// over the folder's templates (and, when given, an override file of the
// folder), compared with data/<folder>/<golden>, "<name>.golden" by default.
struct S_SingleUnitGolden {
    const char* name;
    const char* overrideFile = "";
    const char* golden = nullptr;
};
void PrintTo(const S_SingleUnitGolden& golden, std::ostream* out);
// The test name of a configuration: its golden file's name without extension.
std::string GoldenTestName(const S_SingleUnitGolden& golden);

// Builds everything of a new Generator for the configuration and compares
// it with its golden file; empty when they match.
template <class Generator>
std::string MatchSingleUnitGolden(const std::string& folder, const S_SingleUnitGolden& golden)
{
    Generator generator;
    C_SingleUnitHarness harness(generator, folder, golden.overrideFile);
    harness.Load(std::string(golden.name) + ".ini");
    return CompareSingleUnitGolden(harness.GenerateAll(), folder, GoldenTestName(golden) + ".golden");
}

} // namespace tk8::emitra::test
