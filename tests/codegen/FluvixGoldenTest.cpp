// Complete flash configurations, generated as the facade does it
// (GenerateCode), compared with golden files in data/fluvix. Each golden file
// holds, separated by "----" lines: the C function, the assembly function,
// the main call and the declaration in the configuration's language, and the
// preview of the Erase and of the Program page in that language (a line
// break after every "/" and "\"). The configurations and the values they
// must give are in the comments of data/fluvix/<name>.ini.
#include <gtest/gtest.h>

#include <string>

#include "C_CmMessageRecorder.h"
#include "FluvixFixture.h"
#include "FluvixItems.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::fluvix;

std::wstring GenerateAll(const std::string& fixtureName)
{
    S_SettingsFixture fixture;
    LoadFluvixFixture(fixtureName, fixture);
    C_FluvixHarness harness(fixture.settings);
    harness.provider.activePeripheral = fixture.active;
    harness.EnableUnits(fixture.units);

    orlith::common::C_CmMessageRecorder messages;
    EXPECT_EQ(harness.generator.GenerateCode(0), 1);
    harness.provider.codeType = fixture.codeType;
    const std::wstring separator = L"----\n";
    std::wstring out = FoldNotation(harness.generator.StoredText(kStoredCodeC)) + separator +
                       FoldNotation(harness.generator.StoredText(kStoredCodeAsm)) + separator +
                       FoldNotation(harness.generator.GetMainCallCode()) + separator +
                       FoldNotation(harness.generator.GetDeclareCode()) + separator +
                       FoldNotation(harness.Preview(items::kErase, fixture.codeType)) + separator +
                       FoldNotation(harness.Preview(items::kProgram, fixture.codeType));
    // The flash generator reports nothing, whatever the input.
    EXPECT_TRUE(messages.Entries().empty());
    return out;
}

class FluvixGolden : public testing::TestWithParam<const char*> {};

TEST_P(FluvixGolden, MatchesItsGoldenFile)
{
    const std::string name = GetParam();
    const std::string problem = CompareWithPlainGolden(GenerateAll(name + ".ini"), "fluvix/" + name + ".golden");
    EXPECT_TRUE(problem.empty()) << problem;
}

INSTANTIATE_TEST_SUITE_P(Configurations, FluvixGolden,
                         testing::Values("erase", "program", "both", "program_clear", "bad_input"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace tk8::emitra::test
