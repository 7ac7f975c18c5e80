// The MSP generator: the register bytes it computes (a table), what it
// writes (golden configurations in data/msp/*.ini, worked values in their
// comments) and the frame without settings.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "C_MSPCodeGen.h"
#include "MSPItems.h"
#include "SingleUnitHarness.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::msp;
using tk8::items::S_ChoiceItems;

// Every option of the MSP, in item order.
const S_ChoiceItems kOptions[] = {items::kStatusBit6, items::kStatusBit5, items::kEnable,
                                  items::kMode1Bit4,  items::kMode1Bit3,  items::kMode1Bit0,
                                  items::kMode2Bit7,  items::kMode2Bit3};

// Each option offered as "A|B" with values "0|<bits>"; the chosen text is
// "B" for the options named in `chosen`, else "A" (value 0).
C_TextSettings Msp(const std::vector<std::pair<S_ChoiceItems, const wchar_t*>>& chosen)
{
    C_TextSettings s;
    // Every option starts on A with values "0|1", so choosing B alone would give 1.
    for (const S_ChoiceItems& c : kOptions) {
        s.Set(c.indexList, L"A|B");
        s.Set(c.valueItem, L"0|1");
        s.Set(c.textItem, L"A");
    }
    // A chosen option gets "0|<bits>" and text B, so its value is the bits after the bar read as
    // binary: "10" gives 2, as the enable row shows.
    for (const auto& [c, bits] : chosen) {
        s.Set(c.valueItem, std::wstring(L"0|") + bits);
        s.Set(c.textItem, L"B");
    }
    return s;
}

TEST(MSPCompute, RegisterBytes)
{
    struct Row {
        const char* why;
        std::vector<std::pair<S_ChoiceItems, const wchar_t*>> chosen;
        unsigned stat;
        unsigned m1;
        unsigned m2;
        unsigned enable;
    };
    // Each option sets its register bit only when its value is exactly 1, while the enable keeps
    // its value whole.
    const Row rows[] = {
        {"nothing chosen", {}, 0x00, 0x00, 0x00, 0},
        {"MSPM1 bit 0 and bit 3: 0x01 | 0x08", {{items::kMode1Bit0, L"1"}, {items::kMode1Bit3, L"1"}}, 0x00, 0x09,
         0x00, 0},
        {"MSPSTAT bits 6 and 5: 0x40 | 0x20", {{items::kStatusBit6, L"1"}, {items::kStatusBit5, L"1"}}, 0x60, 0x00,
         0x00, 0},
        {"MSPM1 bit 4: 0x10; MSPM2 bits 7 and 3: 0x80 | 0x08",
         {{items::kMode1Bit4, L"1"}, {items::kMode2Bit7, L"1"}, {items::kMode2Bit3, L"1"}}, 0x00, 0x10, 0x88, 0},
        {"an option value other than 1 sets nothing",
         {{items::kStatusBit6, L"11"}, {items::kMode1Bit4, L"10"}, {items::kMode2Bit7, L"11"}}, 0x00, 0x00, 0x00,
         0},
        {"the enable is a value, not a bit: 2 counts as enabled", {{items::kEnable, L"10"}}, 0x00, 0x00, 0x00, 2},
    };
    for (const Row& row : rows) {
        // Each row builds fresh settings from all-A options, so no choice leaks into the next row.
        C_TextSettings s = Msp(row.chosen);
        // Compute is called on the class and reads only through a C_SettingsReader, so register
        // bytes are checked without a generator or provider.
        const S_MSPValues v = C_MSPCodeGen::Compute(C_SettingsReader(s));
        EXPECT_EQ(v.stat, row.stat) << row.why;
        EXPECT_EQ(v.m1, row.m1) << row.why;
        EXPECT_EQ(v.m2, row.m2) << row.why;
        EXPECT_EQ(v.enable, row.enable) << row.why;
    }
}

// MSPM1's bit 4 keeps its list and chosen text the other way round (list
// 12, text 13): reading them as the others would find no choice.
TEST(MSPCompute, ModeOneBitFourReadsItsListFromItem12)
{
    // Release, second in item 12's list, takes the second value from item 14, which is 1; that
    // sets MSPM1 bit 4 (0x10).
    C_TextSettings s;
    s.Set(12, L"Hold|Release");
    s.Set(13, L"Release");
    s.Set(14, L"0|1");
    EXPECT_EQ(C_MSPCodeGen::Compute(C_SettingsReader(s)).m1, 0x10u);
}

// A register block is marked when any of its options changed last.
TEST(MSPCompute, Marks)
{
    struct Row {
        const char* why;
        int marked;
        bool stat;
        bool m1;
        bool m2;
        bool enable;
        bool interrupt;
    };
    // The interrupt mark is separate from the enable's, and only an option's chosen-text item
    // marks its block, never its list item.
    const Row rows[] = {
        {"MSPSTAT bit 6", items::kStatusBit6.textItem, true, false, false, false, false},
        {"MSPSTAT bit 5", items::kStatusBit5.textItem, true, false, false, false, false},
        {"MSPM1 bit 4", items::kMode1Bit4.textItem, false, true, false, false, false},
        {"MSPM1 bit 3", items::kMode1Bit3.textItem, false, true, false, false, false},
        {"MSPM1 bit 0", items::kMode1Bit0.textItem, false, true, false, false, false},
        {"MSPM2 bit 7", items::kMode2Bit7.textItem, false, false, true, false, false},
        {"MSPM2 bit 3", items::kMode2Bit3.textItem, false, false, true, false, false},
        {"enable", items::kEnable.textItem, false, false, false, true, false},
        {"interrupt", items::kInterrupt, false, false, false, false, true},
        {"a list item is not a setting the page marks", items::kMode1Bit4.indexList, false, false, false, false,
         false},
    };
    for (const Row& row : rows) {
        // Marks are checked on unchosen settings, so a mark depends only on which item changed,
        // not on its value.
        C_TextSettings s = Msp({});
        // Exactly one item is marked per row, so at most one flag may be true.
        s.marked.insert({0, row.marked});
        const S_MSPValues v = C_MSPCodeGen::Compute(C_SettingsReader(s));
        EXPECT_EQ(v.statMarked, row.stat) << row.why;
        EXPECT_EQ(v.m1Marked, row.m1) << row.why;
        EXPECT_EQ(v.m2Marked, row.m2) << row.why;
        EXPECT_EQ(v.enableMarked, row.enable) << row.why;
        EXPECT_EQ(v.interruptMarked, row.interrupt) << row.why;
    }
}

class MSPGolden : public testing::TestWithParam<S_SingleUnitGolden> {};

TEST_P(MSPGolden, MatchesItsGoldenFile)
{
    // The returned problem text is empty on a match and is printed on failure.
    const std::string problem = MatchSingleUnitGolden<C_MSPCodeGen>("msp", GetParam());
    EXPECT_TRUE(problem.empty()) << problem;
}

// Each golden case is a configuration name under data/msp; the test name comes from
// GoldenTestName.
INSTANTIATE_TEST_SUITE_P(Configurations, MSPGolden,
                         testing::Values(S_SingleUnitGolden{"master"}, S_SingleUnitGolden{"disabled"}),
                         [](const testing::TestParamInfo<S_SingleUnitGolden>& info) { return GoldenTestName(info.param); });

TEST(MSPGenerator, WithoutSettingsWritesTheFrameOnly)
{
    C_MSPCodeGen generator;
    // No configuration is loaded, so the generator has no settings and writes only the function
    // frame.
    C_SingleUnitHarness harness(generator, "msp");
    EXPECT_STREQ(generator.BuildFunctionCode(kCodeTypeC, 0), L"void MSP_Init(void)/{/}//");
    EXPECT_STREQ(generator.BuildFunctionCode(kCodeTypeAsm, 0), L"MSP_Init:\\ret//");
    EXPECT_STREQ(generator.GetPreviewCode(), L"");
    // Without settings the assembly interrupt routine is empty, like the preview.
    EXPECT_STREQ(generator.BuildInterruptCode(kCodeTypeAsm), L"");
}

// Any nonzero interrupt value writes the interrupt enable block; only 1 adds
// the interrupt routine.
TEST(MSPGenerator, InterruptRoutineOnlyForOne)
{
    struct Row {
        const wchar_t* interrupt;
        bool block;
        bool routine;
    };
    const Row rows[] = {{L"0", false, false}, {L"1", true, true}, {L"3", true, false}};
    for (const Row& row : rows) {
        C_MSPCodeGen generator;
        C_SingleUnitHarness harness(generator, "msp");
        // Each row starts from the master configuration and changes only the interrupt item; the
        // generator sees the change because the harness keeps the fixture's settings.
        harness.Load("master.ini");
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.interrupt)));
        harness.fixture.settings.Set(items::kInterrupt, row.interrupt);
        generator.GenerateCode(0);
        // The enable block is detected by its B0BSET FMSPIEN instruction in the assembly function,
        // and the routine by non-empty C interrupt text.
        EXPECT_EQ(generator.StoredText(kStoredCodeAsm).find(L"B0BSET FMSPIEN") != std::wstring::npos, row.block);
        EXPECT_EQ(!generator.InterruptText(kInterruptC).empty(), row.routine);
    }
}

TEST(MSPGenerator, DeclarationAndMainCall)
{
    C_MSPCodeGen generator;
    C_SingleUnitHarness harness(generator, "msp");
    // No configuration is loaded, so declaration and main call depend only on codeType. C gives a
    // prototype and a call; assembly gives no declaration and a CALL.
    harness.provider.codeType = kCodeTypeC;
    EXPECT_STREQ(generator.GetDeclareCode(), L"void MSP_Init(void);/");
    EXPECT_STREQ(generator.GetMainCallCode(), L"\\MSP_Init();");
    harness.provider.codeType = kCodeTypeAsm;
    EXPECT_STREQ(generator.GetDeclareCode(), L"");
    EXPECT_STREQ(generator.GetMainCallCode(), L"\\CALL MSP_Init");
}

} // namespace
} // namespace tk8::emitra::test
