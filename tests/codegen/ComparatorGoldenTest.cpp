// Complete comparator configurations, generated as the facade does it
// (GenerateCode) and compared with golden files: one per register variant of
// the multi-channel comparator and one per layout of the single comparator.
// The configurations and the worked values they must give are in the
// comments of data/trivela/<name>.ini and data/normalcomparator/<name>.ini.
#include <gtest/gtest.h>

#include <string>

#include "C_NormalComparatorCodeGen.h"
#include "C_TrivelaCodeGen.h"
#include "ComparatorFixture.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

struct S_GoldenCase {
    const char* folder;
    const char* name;          // <name>.ini and <name>.golden
    const char* templateFile;  // override over the folder's CodeGen.ini, or ""
};

template <class T_Generator>
std::wstring Generate(const S_GoldenCase& golden)
{
    S_SettingsFixture fixture;
    T_Generator probe;
    LoadComparatorFixture(golden.folder, std::string(golden.name) + ".ini", probe.Id(), fixture);
    C_ComparatorHarness<T_Generator> harness(fixture.settings, golden.folder, golden.templateFile);
    harness.provider.activePeripheral = fixture.active;
    harness.provider.codeType = fixture.codeType;
    harness.EnableUnits(fixture.units);
    return GoldenText(harness.generator, harness.provider);
}

void Check(const S_GoldenCase& golden, const std::wstring& text)
{
    const std::string problem =
        CompareWithPlainGolden(text, std::string(golden.folder) + "/" + golden.name + ".golden");
    EXPECT_TRUE(problem.empty()) << golden.name << ": " << problem;
}

TEST(ComparatorGolden, MultiChannelVariants)
{
    const S_GoldenCase cases[] = {
        {"trivela", "normal", ""},
        {"trivela", "normal_plain", "plain.ini"},
        {"trivela", "type1", "variant_type1.ini"},
    };
    for (const S_GoldenCase& golden : cases)
        Check(golden, Generate<C_TrivelaCodeGen>(golden));
}

TEST(ComparatorGolden, SingleComparatorLayouts)
{
    const S_GoldenCase cases[] = {
        {"normalcomparator", "type1", "layout_type1.ini"},
        {"normalcomparator", "type2", "layout_type2.ini"},
        {"normalcomparator", "default", ""},
    };
    for (const S_GoldenCase& golden : cases)
        Check(golden, Generate<C_NormalComparatorCodeGen>(golden));
}

} // namespace
} // namespace tk8::emitra::test
