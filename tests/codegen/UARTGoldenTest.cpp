// Complete UART configurations, generated as the facade does it
// (GenerateCode), compared with golden files in data/uart. Each golden file
// holds the C function, the assembly function, the C and the assembly
// interrupt code (a line break after every "/" and "\"), separated by "----"
// lines. The configurations and the worked values they must give are in the
// comments of data/uart/<name>.ini.
#include <gtest/gtest.h>

#include <string>

#include "UARTFixture.h"

namespace tk8::emitra::test {
namespace {

struct S_Configuration {
    const char* name;
    const char* overrideFile; // templates over data/uart/CodeGen.ini; "" for none
};

std::wstring GenerateAll(const S_Configuration& configuration)
{
    S_SettingsFixture fixture;
    LoadUARTFixture(std::string(configuration.name) + ".ini", fixture);
    C_UARTHarness harness(fixture.settings, configuration.overrideFile);
    harness.provider.activePeripheral = fixture.active;
    harness.provider.codeType = fixture.codeType;
    harness.EnableUnits(fixture.units);
    harness.generator.GenerateCode(0);

    const std::wstring separator = L"----\n";
    return FoldNotation(harness.generator.StoredText(0)) + separator +
           FoldNotation(harness.generator.StoredText(1)) + separator +
           FoldNotation(harness.generator.InterruptText(0)) + separator +
           FoldNotation(harness.generator.InterruptText(1));
}

class UARTGolden : public testing::TestWithParam<S_Configuration> {};

TEST_P(UARTGolden, MatchesItsGoldenFile)
{
    const std::string name = GetParam().name;
    const std::string problem = CompareUARTGolden(GenerateAll(GetParam()), name + ".golden");
    EXPECT_TRUE(problem.empty()) << problem;
}

INSTANTIATE_TEST_SUITE_P(Configurations, UARTGolden,
                         testing::Values(S_Configuration{"all_units", ""}, S_Configuration{"clock24_tx_page", ""},
                                         S_Configuration{"no_choice", ""},
                                         S_Configuration{"two_register_forms", "variants.ini"}),
                         [](const testing::TestParamInfo<S_Configuration>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tk8::emitra::test
