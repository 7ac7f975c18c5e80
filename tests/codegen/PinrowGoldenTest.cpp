// Complete port configurations, generated as a project's life does it: a
// first build with no port page shown (as when a project is opened, flag 1),
// then GenerateCode(0) with the configuration's page and marks. Each golden
// file holds the C function, the assembly function, the C and the assembly
// interrupt code and the preview of the page's port in C and in assembly (a
// line break after every "/" and "\"), separated by "----" lines. The worked
// values are in the comments of data/pinrow/<name>.ini.
#include <gtest/gtest.h>

#include <string>

#include "PinrowFixture.h"

namespace tk8::emitra::test {
namespace {

std::wstring GenerateAll(const std::string& fixtureName)
{
    S_SettingsFixture fixture;
    LoadPinrowFixture(fixtureName, fixture);
    C_PinrowHarness harness(fixture.settings);
    harness.EnableUnits(fixture.units);
    harness.generator.GenerateCode(1);

    harness.provider.activePeripheral = fixture.active;
    harness.provider.codeType = fixture.codeType;
    harness.generator.GenerateCode(0);

    const std::wstring separator = L"----\n";
    std::wstring out = FoldNotation(harness.Function(kCodeTypeC)) + separator +
                       FoldNotation(harness.Function(kCodeTypeAsm)) + separator +
                       FoldNotation(harness.generator.InterruptText(kInterruptC)) + separator +
                       FoldNotation(harness.generator.InterruptText(kInterruptAsm)) + separator;
    for (const int codeType : {kCodeTypeC, kCodeTypeAsm}) {
        harness.provider.codeType = codeType;
        out += FoldNotation(harness.generator.GetPreviewCode()) + separator;
    }
    return out;
}

class PinrowGolden : public testing::TestWithParam<const char*> {};

TEST_P(PinrowGolden, MatchesItsGoldenFile)
{
    const std::string name = GetParam();
    const std::string problem = ComparePinrowGolden(GenerateAll(name + ".ini"), name + ".golden");
    EXPECT_TRUE(problem.empty()) << problem;
}

INSTANTIATE_TEST_SUITE_P(Configurations, PinrowGolden,
                         testing::Values("ports", "shown_port", "interrupts_off", "bad_lists"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace tk8::emitra::test
