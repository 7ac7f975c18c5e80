// The RFC generator: its two RFCM layouts and their marks (tables), what it
// writes (golden configurations in data/rfc/*.ini, worked values in their
// comments) and the frame without settings.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "C_RFCCodeGen.h"
#include "RFCItems.h"
#include "SingleUnitHarness.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::rfc;

// Enable, run, and the chosen channel's bits (null: a channel text not in the list).
C_TextSettings Rfc(const wchar_t* enable, const wchar_t* run, const wchar_t* channelBits)
{
    // The channel is a choice list: indices "A|B", values "0|<bits>", and the chosen text "B"
    // picks the second value; with null the chosen text "C" is in no list.
    C_TextSettings s;
    s.Set(items::kEnable, enable);
    s.Set(items::kRun, run);
    s.Set(items::kChannel.indexList, L"A|B");
    // Values are binary texts: "101" is channel 5 and "11111111" is channel 0xFF.
    s.Set(items::kChannel.valueItem, std::wstring(L"0|") + (channelBits != nullptr ? channelBits : L"1"));
    s.Set(items::kChannel.textItem, channelBits != nullptr ? L"B" : L"C");
    return s;
}

TEST(RFCCompute, ModeBytes)
{
    struct Row {
        const char* why;
        const wchar_t* enable;
        const wchar_t* run;
        const wchar_t* channel;
        unsigned rfcm;
        unsigned rfcm1;
    };
    // By these rows RFCM is 0x80 when enabled plus the channel shifted left once when running,
    // kept to 8 bits; RFCM1 is channel | 0x10, plus 0x08 when enabled. Row four: 0x80 | 1 << 1 =
    // 0x82 and 1 | 0x10 | 0x08 = 0x19.
    const Row rows[] = {
        {"enabled, running, channel 5: 0x80 | 5 << 1; 5 | 0x10 | 0x08", L"1", L"1", L"101", 0x8A, 0x1D},
        {"stopped: the channel stays out of RFCM", L"1", L"0", L"101", 0x80, 0x1D},
        {"neither: RFCM1 still has its bit 4", L"0", L"0", L"101", 0x00, 0x15},
        {"any nonzero enable and run count", L"-3", L"7", L"1", 0x82, 0x19},
        {"channel 0xFF: shifted and kept to 8 bits", L"0", L"1", L"11111111", 0xFE, 0xFF},
        {"channel text not in its list: channel 0", L"1", L"1", nullptr, 0x80, 0x18},
    };
    for (const Row& row : rows) {
        C_TextSettings s = Rfc(row.enable, row.run, row.channel);
        // Compute is static and reads the settings through a reader, so the mode bytes are checked
        // without a generator or provider.
        const S_RFCValues v = C_RFCCodeGen::Compute(C_SettingsReader(s));
        EXPECT_EQ(v.rfcm, row.rfcm) << row.why;
        EXPECT_EQ(v.rfcm1, row.rfcm1) << row.why;
    }
}

TEST(RFCCompute, Marks)
{
    struct Row {
        const char* why;
        const wchar_t* run;
        std::vector<int> marked;
        bool modeMarked;
        bool runMarked;
    };
    // While running, the channel's mark counts for the mode; while stopped only the enable's mark
    // does; a run mark sets only runMarked.
    const Row rows[] = {
        {"running, channel changed: RFCM takes its marks", L"1", {items::kChannel.textItem}, true, false},
        {"running, enable changed", L"1", {items::kEnable}, true, false},
        {"stopped, channel changed: only the enable's marks count", L"0", {items::kChannel.textItem}, false, false},
        {"stopped, enable changed", L"0", {items::kEnable}, true, false},
        {"run changed: the start block", L"1", {items::kRun}, false, true},
    };
    for (const Row& row : rows) {
        // Every row enables channel 1 and varies only run, with the marks placed in unit 0.
        C_TextSettings s = Rfc(L"1", row.run, L"1");
        for (const int item : row.marked)
            s.marked.insert({0, item});
        const S_RFCValues v = C_RFCCodeGen::Compute(C_SettingsReader(s));
        EXPECT_EQ(v.modeMarked, row.modeMarked) << row.why;
        EXPECT_EQ(v.runMarked, row.runMarked) << row.why;
    }
}

class RFCGolden : public testing::TestWithParam<S_SingleUnitGolden> {};

TEST_P(RFCGolden, MatchesItsGoldenFile)
{
    // The golden files and configurations are looked up under the rfc data folder.
    const std::string problem = MatchSingleUnitGolden<C_RFCCodeGen>("rfc", GetParam());
    EXPECT_TRUE(problem.empty()) << problem;
}

INSTANTIATE_TEST_SUITE_P(Configurations, RFCGolden,
                         testing::Values(S_SingleUnitGolden{"running"}, S_SingleUnitGolden{"running", "other_layout.ini", "other_layout"},
                                         S_SingleUnitGolden{"stopped"}),
                         [](const testing::TestParamInfo<S_SingleUnitGolden>& info) { return GoldenTestName(info.param); });

TEST(RFCGenerator, WithoutSettingsBuildsTheFrameOnlyAndStoresNothing)
{
    C_RFCCodeGen generator;
    C_SingleUnitHarness harness(generator, "rfc");
    // With no settings object given, each language's function is only the empty frame of RFC_Init.
    EXPECT_EQ(std::wstring(generator.BuildFunctionCode(kCodeTypeC, 0)), L"void RFC_Init(void)/{/}//");
    EXPECT_EQ(std::wstring(generator.BuildFunctionCode(kCodeTypeAsm, 0)), L"RFC_Init:\\ret//");
    // Generating without the settings object stores nothing over the stored code.
    generator.GenerateCode(0);
    EXPECT_EQ(generator.StoredText(kStoredCodeC), L"");
    EXPECT_STREQ(generator.GetPreviewCode(), L"");
    // Without settings the interrupt code is a null pointer, unlike the preview, which is an empty
    // string.
    EXPECT_EQ(generator.GetInterruptCode(), nullptr);
}

TEST(RFCGenerator, DeclarationAndMainCall)
{
    C_RFCCodeGen generator;
    C_SingleUnitHarness harness(generator, "rfc");
    // Declaration and main call follow the provider's language; in assembly there is no
    // declaration.
    harness.provider.codeType = kCodeTypeC;
    EXPECT_STREQ(generator.GetDeclareCode(), L"void RFC_Init(void);/");
    EXPECT_STREQ(generator.GetMainCallCode(), L"\\RFC_Init();");
    harness.provider.codeType = kCodeTypeAsm;
    EXPECT_STREQ(generator.GetDeclareCode(), L"");
    EXPECT_STREQ(generator.GetMainCallCode(), L"\\CALL RFC_Init");
}

} // namespace
} // namespace tk8::emitra::test
