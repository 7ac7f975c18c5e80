// Complete timer configurations, generated as the facade does it
// (GenerateCode), compared with golden files in data/tickwave. Each golden
// file holds the C function, the assembly function, the C and the assembly
// interrupt code (a line break after every "/" and "\") and the messages
// shown, separated by "----" lines. The configurations and the worked values
// they must give are in the comments of data/tickwave/<name>.ini.
#include <gtest/gtest.h>

#include <string>

#include "C_CmMessageRecorder.h"
#include "TickwaveFixture.h"

namespace tk8::emitra::test {
namespace {

std::wstring GenerateAll(const std::string& fixtureName)
{
    S_TickwaveFixture fixture;
    LoadTickwaveFixture(fixtureName, fixture);
    C_TickwaveHarness harness(fixture.settings);
    harness.provider.activePeripheral = fixture.active;
    harness.provider.codeType = fixture.codeType;
    harness.EnableUnits(fixture.units);

    orlith::common::C_CmMessageRecorder messages;
    harness.generator.GenerateCode(0);

    const std::wstring separator = L"----\n";
    std::wstring out = FoldNotation(harness.generator.StoredText(0)) + separator +
                       FoldNotation(harness.generator.StoredText(1)) + separator +
                       FoldNotation(harness.generator.InterruptText(0)) + separator +
                       FoldNotation(harness.generator.InterruptText(1)) + separator;
    for (const auto& entry : messages.Entries())
        out += entry.caption + L": " + entry.text + L"\n";
    return out;
}

class TickwaveGolden : public testing::TestWithParam<const char*> {};

TEST_P(TickwaveGolden, MatchesItsGoldenFile)
{
    const std::string name = GetParam();
    const std::string problem = CompareTickwaveGolden(GenerateAll(name + ".ini"), name + ".golden");
    EXPECT_TRUE(problem.empty()) << problem;
}

INSTANTIATE_TEST_SUITE_P(Configurations, TickwaveGolden,
                         testing::Values("t0", "t1_capture", "t2_t3", "tc0_buzzer", "tc1_pwm_duty",
                                         "illegal"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace tk8::emitra::test
