// Complete converter configurations, generated as the facade does it
// (GenerateCode), compared with golden files in data/adcda. Each golden file
// holds the C function, the assembly function, the C and the assembly
// interrupt code, the C main calls, the C declarations and the assembly main
// calls (a line break after every "/" and "\"), separated by "----" lines.
// The configurations and the worked values they must give are in the
// comments of data/adcda/<name>.ini.
#include <gtest/gtest.h>

#include <string>

#include "AdcDaFixture.h"

namespace tk8::emitra::test {
namespace {

class AdcDaGolden : public testing::TestWithParam<const char*> {};

TEST_P(AdcDaGolden, MatchesItsGoldenFile)
{
    const std::string name = GetParam();
    C_AdcDaHarness harness(name + ".ini");
    const std::string problem = CompareAdcDaGolden(harness.GenerateAll(1), name + ".golden");
    EXPECT_TRUE(problem.empty()) << problem;
}

INSTANTIATE_TEST_SUITE_P(Configurations, AdcDaGolden,
                         testing::Values("standard_vdd", "standard_vrefh", "standard_no_timer", "type1", "type2",
                                         "type3", "type4", "type5"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace tk8::emitra::test
