// Complete LCD configurations, one per layout, generated as the facade does it
// (GenerateCode) and compared with golden files in data/lcd. Each golden file
// holds the C function and the assembly function (a line break after every
// "/" and "\"), separated by a "----" line. The configurations and the values
// they must give are in the comments of data/lcd/<name>.ini.
#include <gtest/gtest.h>

#include <string>

#include "LCDFixture.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

std::wstring GenerateAll(const std::string& fixtureName)
{
    S_SettingsFixture fixture;
    LoadLCDFixture(fixtureName, fixture);
    C_LCDHarness harness(fixture.settings, fixtureName);
    harness.provider.activePeripheral = fixture.active;
    harness.generator.GenerateCode(0);
    return FoldNotation(harness.generator.StoredText(kStoredCodeC)) + L"----\n" +
           FoldNotation(harness.generator.StoredText(kStoredCodeAsm));
}

class LCDGolden : public testing::TestWithParam<const char*> {};

TEST_P(LCDGolden, MatchesItsGoldenFile)
{
    const std::string name = GetParam();
    const std::string problem = CompareWithPlainGolden(GenerateAll(name + ".ini"), "lcd/" + name + ".golden");
    EXPECT_TRUE(problem.empty()) << problem;
}

INSTANTIATE_TEST_SUITE_P(Layouts, LCDGolden,
                         testing::Values("default", "type1", "type2", "type3", "type4", "type5", "type6",
                                         "type7_pump", "type7_resistor", "type8", "class_name_blank"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace tk8::emitra::test
