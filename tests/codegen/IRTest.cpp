// The IR output generator: the register bytes it reads from hexadecimal
// texts (a table), what it writes (golden configurations in data/ir/*.ini,
// worked values in their comments) and the frame without settings.
#include <gtest/gtest.h>

#include <string>

#include "C_IRCodeGen.h"
#include "IRItems.h"
#include "SingleUnitHarness.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::ir;

// Compute reduces the interval, auto-load and duty texts to one byte each by the same rule. So
// each row sets all three to one text and checks the three fields against one value.
TEST(IRCompute, HexadecimalTextsGiveTheirLowByte)
{
    struct Row {
        const char* why;
        const wchar_t* text; // null: the item is missing
        unsigned value;
    };
    // The rows fit a hexadecimal read: leading blanks skipped, an optional "0x" accepted, digits
    // taken up to the first other character, and only the low eight bits kept, as 0x1F3 becomes
    // 0xF3.
    const Row rows[] = {
        {"1F3 = 0x1F3, low byte", L"1F3", 0xF3},
        {"two digits as they are", L"7f", 0x7F},
        {"a \"0x\" before the digits is read", L"0x40", 0x40},
        {"leading blanks are skipped", L"  1A", 0x1A},
        {"reading stops at the first other character", L"2Bz9", 0x2B},
        {"0x100: low byte 0", L"100", 0x00},
        {"empty text: no digits, 0", L"", 0x00},
        {"no hexadecimal digit at all: 0", L"zz", 0x00},
        {"only a prefix: no digits, 0", L"0x", 0x00},
        {"a missing item reads as empty text", nullptr, 0x00},
    };
    for (const Row& row : rows) {
        C_TextSettings s;
        // A null text leaves the three items unset, which the last row checks against 0.
        if (row.text != nullptr) {
            s.Set(items::kInterval, row.text);
            s.Set(items::kAutoLoad, row.text);
            s.Set(items::kDuty, row.text);
        }
        const S_IRValues v = C_IRCodeGen::Compute(C_SettingsReader(s));
        EXPECT_EQ(v.irc, row.value) << row.why;
        EXPECT_EQ(v.irr, row.value) << row.why;
        EXPECT_EQ(v.ird, row.value) << row.why;
    }
}

// Each parameter names a configuration under data/ir. A match leaves the returned problem text
// empty.
class IRGolden : public testing::TestWithParam<S_SingleUnitGolden> {};

TEST_P(IRGolden, MatchesItsGoldenFile)
{
    const std::string problem = MatchSingleUnitGolden<C_IRCodeGen>("ir", GetParam());
    EXPECT_TRUE(problem.empty()) << problem;
}

// GoldenTestName turns each parameter into its test's name, giving one test per configuration.
INSTANTIATE_TEST_SUITE_P(Configurations, IRGolden,
                         testing::Values(S_SingleUnitGolden{"carrier"}, S_SingleUnitGolden{"pin_only"}),
                         [](const testing::TestParamInfo<S_SingleUnitGolden>& info) { return GoldenTestName(info.param); });

// Which blocks the two enables ask for (register values from "10").
TEST(IRGenerator, BlocksFollowTheEnables)
{
    struct Row {
        const char* why;
        const wchar_t* outputPin;
        const wchar_t* carrier;
        std::wstring body;
    };
    // The output pin block is written only for the exact value 1. The carrier block (the three
    // register writes and the carrier enable) follows any nonzero value, here -1. With "10" every
    // register reads 0x10.
    const Row rows[] = {
        {"both off: nothing", L"0", L"0", L""},
        {"output pin only", L"1", L"0", L"\\FIROUTEN = 1;"},
        {"an output pin value other than 1 writes nothing", L"2", L"0", L""},
        {"any nonzero carrier value: registers and carrier output", L"0", L"-1",
         L"\\IRC = 0x10;\\IRR = 0x10;\\IRD = 0x10;\\FIRCAREN = 1;"},
    };
    for (const Row& row : rows) {
        C_IRCodeGen generator;
        C_SingleUnitHarness harness(generator, "ir");
        // The settings object must be registered under the IR id for Preview to see these values.
        // Every row builds a fresh generator and harness.
        harness.provider.settings[kIRId] = &harness.fixture.settings;
        C_TextSettings& s = harness.fixture.settings;
        s.Set(items::kOutputPin, row.outputPin);
        s.Set(items::kCarrier, row.carrier);
        s.Set(items::kInterval, L"10");
        s.Set(items::kAutoLoad, L"10");
        s.Set(items::kDuty, L"10");
        EXPECT_EQ(harness.Preview(kCodeTypeC), row.body) << row.why;
    }
}

TEST(IRGenerator, WithoutSettingsBuildsTheFrameOnlyAndStoresNothing)
{
    C_IRCodeGen generator;
    C_SingleUnitHarness harness(generator, "ir");
    // IR is the active peripheral but no settings object is registered. The body between the
    // dollar marks is therefore empty, while the head and the closing braces or ret remain.
    harness.provider.activePeripheral = kIRId;
    EXPECT_EQ(std::wstring(generator.BuildFunctionCode(kCodeTypeC, 0)), L"void IR_Init(void)/{$$/}//");
    EXPECT_EQ(std::wstring(generator.BuildFunctionCode(kCodeTypeAsm, 0)), L"IR_Init:$$\\ret//");
    // Generating without the settings object stores nothing over the stored code.
    generator.GenerateCode(0);
    // Without settings GenerateCode stores no text, so the stored C code stays empty, and neither
    // interrupt slot is used.
    EXPECT_EQ(generator.StoredText(kStoredCodeC), L"");
    EXPECT_STREQ(generator.GetPreviewCode(), L"");
    EXPECT_EQ(generator.GetInterruptCode(), nullptr);
    EXPECT_EQ(generator.GetInterruptVectorCode(), nullptr);
}

TEST(IRGenerator, DeclarationAndMainCall)
{
    C_IRCodeGen generator;
    C_SingleUnitHarness harness(generator, "ir");
    harness.provider.codeType = kCodeTypeC;
    EXPECT_STREQ(generator.GetDeclareCode(), L"void IR_Init(void);/");
    EXPECT_STREQ(generator.GetMainCallCode(), L"\\IR_Init();");
    // In assembly the declaration is empty and the main call becomes a CALL of the same label.
    harness.provider.codeType = kCodeTypeAsm;
    EXPECT_STREQ(generator.GetDeclareCode(), L"");
    EXPECT_STREQ(generator.GetMainCallCode(), L"\\CALL IR_Init");
}

} // namespace
} // namespace tk8::emitra::test
