// The SIO generator: what it computes from its settings and the timers'
// oscillator (tables), what it writes (golden configurations in
// data/sio/*.ini, worked values in their comments), the values it keeps from
// one build to the next, and the frame without settings.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "C_SIOCodeGen.h"
#include "SIOItems.h"
#include "SingleUnitHarness.h"
#include "TickwaveItems.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::sio;
namespace timers = tk8::items::tickwave;
using tk8::items::S_ChoiceItems;

using Setting = std::pair<int, std::wstring>;

// A two-entry choice whose chosen entry has the given bits ("0", "1", "10"...).
std::vector<Setting> Choice(const S_ChoiceItems& c, const wchar_t* bits)
{
    // Chosen text "B" sits at index 1 of "A|B", so the chosen value is the second entry of
    // "0|bits". For example, Choice(items::kModeBit3, L"1") yields value "1" for that option.
    return {{c.indexList, L"A|B"}, {c.valueItem, std::wstring(L"0|") + bits}, {c.textItem, L"B"}};
}

// The same choice with a chosen text that is not in its list (index -1).
std::vector<Setting> Unlisted(const S_ChoiceItems& c)
{
    // Text "C" is not in "A|B", so no index is found and the value list "0|1" is never consulted.
    return {{c.indexList, L"A|B"}, {c.valueItem, L"0|1"}, {c.textItem, L"C"}};
}

// Rate Fcpu/4 (entry 2, bits 0010): k = 2.
const std::vector<Setting> kRateFcpu4 = {
    {items::kRate.indexList, L"Fcpu|Fcpu/2|Fcpu/4|Fcpu/8"},
    {items::kRate.valueItem, L"0000|0001|0010|0011"},
    {items::kRate.textItem, L"Fcpu/4"},
};

// Merges the groups into one settings object, applying each group's settings in order, so a test
// can combine the rate with any option choices.
C_TextSettings Sio(const std::vector<std::vector<Setting>>& groups)
{
    C_TextSettings s;
    for (const auto& group : groups) {
        for (const Setting& setting : group)
            s.Set(setting.first, setting.second);
    }
    return s;
}

// Oscillator 16 MHZ, Fcpu = Fhosc/4 unless the row says otherwise.
C_TextSettings Timers(const wchar_t* oscillator = L"16", const wchar_t* unit = L"MHZ",
                      const wchar_t* fcpu = L"Fhosc/4")
{
    // These three timer settings are what TransferRate reads to derive Fcpu from the oscillator.
    C_TextSettings t;
    t.Set(timers::kOscillatorValue, oscillator);
    t.Set(timers::kOscillatorUnit, unit);
    t.Set(timers::kFcpuSelection, fcpu);
    return t;
}

TEST(SIOCompute, RegisterBytes)
{
    // siom is the full expected SIOM byte; siom1 is, as the first row's note shows, the same byte
    // without bit 3; sioc is the expected SIOC byte.
    struct Row {
        const char* why;
        std::vector<std::vector<Setting>> settings;
        unsigned siom;
        unsigned siom1;
        unsigned sioc;
    };
    // The rate value "0010" gives k = 2, and k << 4 = 0x20. Bit 3 adds 0x08 (0x28), bits 2..0 add
    // 0x07 (0x27). A one-entry list with value "11111" gives k = 31, and 31 << 4 = 0x1F0, kept to
    // 8 bits as 0xF0.
    const Row rows[] = {
        {"k = 2, bit 3 = 1: 0x20 | 0x08; without bit 3 0x20", {kRateFcpu4, Choice(items::kModeBit3, L"1")}, 0x28,
         0x20, 0x00},
        {"bits 2, 1, 0: 0x04 | 0x02 | 0x01 beside k = 2",
         {kRateFcpu4, Choice(items::kModeBit2, L"1"), Choice(items::kModeBit1, L"1"), Choice(items::kModeBit0, L"1")},
         0x27, 0x27, 0x00},
        {"rate bits 11111: k << 4 kept to 8 bits, 0x1F0 -> 0xF0",
         {{{items::kRate.indexList, L"X"}, {items::kRate.valueItem, L"11111"}, {items::kRate.textItem, L"X"}}}, 0xF0,
         0xF0, 0x00},
        {"SIOC bit 1 and bit 0 chosen 1: 0x02 | 0x01",
         {Choice(items::kControlBit1, L"1"), Choice(items::kControlBit0, L"1")}, 0x00, 0x00, 0x03},
        {"SIOC option values other than 1 set nothing",
         {Choice(items::kControlBit1, L"10"), Choice(items::kControlBit0, L"11")}, 0x00, 0x00, 0x00},
        {"no rate text in the list: k reads 0", {Unlisted(items::kRate), Choice(items::kModeBit0, L"1")}, 0x01,
         0x01, 0x00},
    };
    // Each row gets new settings and default previous values, so no row sees another row's result.
    for (const Row& row : rows) {
        C_TextSettings s = Sio(row.settings);
        C_TextSettings t = Timers();
        // The third argument supplies the values used by options whose chosen text cannot be read.
        const S_SIOValues v = C_SIOCodeGen::Compute(C_SettingsReader(s), &t, S_SIOValues());
        EXPECT_EQ(v.siom, row.siom) << row.why;
        EXPECT_EQ(v.siom1, row.siom1) << row.why;
        EXPECT_EQ(v.sioc, row.sioc) << row.why;
    }
}

// An option whose chosen text is not in its list is not read: it keeps the
// value of the previous build (bit 3 and both SIOC bits only).
TEST(SIOCompute, UnlistedChoicesKeepThePreviousValue)
{
    // Previous values are set to 1 so that the test can tell which options keep them and which are
    // read afresh.
    S_SIOValues previous;
    previous.modeBit3 = 1;
    previous.controlBit1 = 1;
    previous.controlBit0 = 1;
    previous.modeBit2 = 1; // read every build: an unlisted text reads 0

    // The rate is listed, so k is still 2. All four option choices have a text outside their list.
    C_TextSettings s = Sio({kRateFcpu4, Unlisted(items::kModeBit3), Unlisted(items::kModeBit2),
                            Unlisted(items::kControlBit1), Unlisted(items::kControlBit0)});
    C_TextSettings t = Timers();
    const S_SIOValues v = C_SIOCodeGen::Compute(C_SettingsReader(s), &t, previous);
    EXPECT_EQ(v.modeBit3, 1u);
    EXPECT_EQ(v.modeBit2, 0u);
    EXPECT_EQ(v.siom, 0x28u);  // k = 2, bit 3 kept
    EXPECT_EQ(v.sioc, 0x03u);  // both SIOC bits kept
    // hasControl is false even though sioc is 0x03, so the SIOC byte and its block are decided
    // separately.
    EXPECT_FALSE(v.hasControl); // bit 0 unlisted and bit 1 not changed last: no SIOC block

    // With default previous values the unlisted bits read 0, leaving only k: 0x20 and 0x00.
    const S_SIOValues fresh = C_SIOCodeGen::Compute(C_SettingsReader(s), &t, S_SIOValues());
    EXPECT_EQ(fresh.siom, 0x20u);
    EXPECT_EQ(fresh.sioc, 0x00u);
}

TEST(SIOCompute, TransferRate)
{
    // The rate is oscillator divided by the Fhosc divider, then by the SIO rate's divider, printed
    // with six decimals and followed by the unit text. For example, 455 / 1 / 2 = 227.5 gives
    // "227.500000KHZ".
    struct Row {
        const char* why;
        const wchar_t* sioRate;
        const wchar_t* oscillator;
        const wchar_t* unit;
        const wchar_t* fcpu;
        std::wstring expected;
    };
    // A divider of 0 makes the division infinite, which prints as "inf" before the unit.
    const Row rows[] = {
        {"16 / 4 / 4", L"Fcpu/4", L"16", L"MHZ", L"Fhosc/4", L"1.000000MHZ"},
        {"\"Fcpu\" divides by 1", L"Fcpu", L"16", L"MHZ", L"Fhosc/4", L"4.000000MHZ"},
        {"the oscillator's unit text is written as it is", L"Fcpu/2", L"455", L"KHZ", L"Fhosc/1", L"227.500000KHZ"},
        {"a lower-case \"fcpu\" is not Fcpu: its divider after 5 characters is none, 0", L"fcpu", L"16", L"MHZ",
         L"Fhosc/4", L"infMHZ"},
        {"an Fcpu selection without a number divides by 0", L"Fcpu/4", L"16", L"MHZ", L"Fhosc/", L"infMHZ"},
        {"no rate text at all divides by 0", L"", L"16", L"MHZ", L"Fhosc/4", L"infMHZ"},
    };
    for (const Row& row : rows) {
        C_TextSettings s;
        // An empty sioRate leaves the rate text unset instead of setting it to an empty string.
        if (*row.sioRate != L'\0')
            s.Set(items::kRate.textItem, row.sioRate);
        C_TextSettings t = Timers(row.oscillator, row.unit, row.fcpu);
        // The direct call and the value Compute stores must give the same text.
        EXPECT_EQ(C_SIOCodeGen::TransferRate(C_SettingsReader(s), t), row.expected) << row.why;
        const S_SIOValues v = C_SIOCodeGen::Compute(C_SettingsReader(s), &t, S_SIOValues());
        ASSERT_TRUE(v.transferRate.has_value()) << row.why;
        EXPECT_EQ(*v.transferRate, row.expected) << row.why;
    }
    // With no timer settings (nullptr), Compute leaves transferRate without a value.
    C_TextSettings s = Sio({kRateFcpu4});
    EXPECT_FALSE(C_SIOCodeGen::Compute(C_SettingsReader(s), nullptr, S_SIOValues()).transferRate.has_value());
}

// Which blocks are written and which carry the "@" marks.
TEST(SIOCompute, BlocksAndMarks)
{
    struct Row {
        const char* why;
        // marked lists the items flagged as changed. controlListed picks whether SIOC bit 0's
        // chosen text is in its list.
        std::vector<int> marked;
        bool controlListed;
        bool modeMarked;
        bool hasControl;
        bool controlMarked;
    };
    const Row rows[] = {
        {"nothing changed, SIOC bit 0 chosen: SIOC written", {}, true, false, true, false},
        {"nothing changed, SIOC bit 0 unlisted: no SIOC block", {}, false, false, false, false},
        {"SIOC bit 1 changed: its block even with bit 0 unlisted", {items::kControlBit1.textItem}, false, false, true,
         true},
        {"SIOC bit 0 changed", {items::kControlBit0.textItem}, true, false, true, true},
        {"bit 0 changed but unlisted: no SIOC block", {items::kControlBit0.textItem}, false, false, false, false},
        {"any SIOM option marks the SIOM block: rate", {items::kRate.textItem}, true, true, true, false},
        {"any SIOM option marks the SIOM block: bit 1", {items::kModeBit1.textItem}, true, true, true, false},
        {"any SIOM option marks the SIOM block: bit 0", {items::kModeBit0.textItem}, true, true, true, false},
        {"a value item's mark is not the choice's", {items::kModeBit2.valueItem}, true, false, true, false},
    };
    for (const Row& row : rows) {
        // Every row has rate Fcpu/4 and SIOC bit 0 either chosen as "1" or unlisted. The rows
        // differ only in marks and that choice.
        C_TextSettings s = Sio({kRateFcpu4, row.controlListed ? Choice(items::kControlBit0, L"1")
                                                              : Unlisted(items::kControlBit0)});
        for (const int item : row.marked)
            s.marked.insert({0, item});
        C_TextSettings t = Timers();
        const S_SIOValues v = C_SIOCodeGen::Compute(C_SettingsReader(s), &t, S_SIOValues());
        EXPECT_EQ(v.modeMarked, row.modeMarked) << row.why;
        EXPECT_EQ(v.hasControl, row.hasControl) << row.why;
        EXPECT_EQ(v.controlMarked, row.controlMarked) << row.why;
    }
}

// Value-parameterized suite: one instance per golden configuration listed below.
class SIOGolden : public testing::TestWithParam<S_SingleUnitGolden> {};

TEST_P(SIOGolden, MatchesItsGoldenFile)
{
    // An empty string means the generated text matched the golden file; otherwise the first
    // difference is reported as the failure message.
    const std::string problem = MatchSingleUnitGolden<C_SIOCodeGen>("sio", GetParam());
    EXPECT_TRUE(problem.empty()) << problem;
}

// Both "master" entries load master.ini. The second also applies without_bit3.ini and compares
// with without_bit3.golden, so GoldenTestName gives the two instances distinct names.
INSTANTIATE_TEST_SUITE_P(Configurations, SIOGolden,
                         testing::Values(S_SingleUnitGolden{"master"}, S_SingleUnitGolden{"master", "without_bit3.ini", "without_bit3"},
                                         S_SingleUnitGolden{"fcpu_control_marked"}, S_SingleUnitGolden{"no_timer"},
                                         S_SingleUnitGolden{"disabled"}),
                         [](const testing::TestParamInfo<S_SingleUnitGolden>& info) { return GoldenTestName(info.param); });

// The generator keeps what it read: a later build whose bit-3 text left the
// list still writes the bit read before.
TEST(SIOGenerator, KeepsBitThreeAcrossBuilds)
{
    C_SIOCodeGen generator;
    C_SingleUnitHarness harness(generator, "sio");
    harness.Load("master.ini");
    // master.ini yields SIOM 0x2A, with bit 3 (0x08) set.
    EXPECT_NE(harness.Preview(kCodeTypeC).find(L"SIOM = 0x2A;"), std::wstring::npos);

    // The text "Middle first" is treated here as outside bit 3's list, so this build cannot read
    // bit 3 and the generator's own kept value supplies it.
    harness.fixture.settings.Set(items::kModeBit3.textItem, L"Middle first");
    EXPECT_NE(harness.Preview(kCodeTypeC).find(L"SIOM = 0x2A;"), std::wstring::npos);

    // A fresh generator has nothing to keep: bit 3 reads 0.
    C_SIOCodeGen fresh;
    C_SingleUnitHarness other(fresh, "sio");
    other.Load("master.ini");
    other.fixture.settings.Set(items::kModeBit3.textItem, L"Middle first");
    // With nothing kept, bit 3 reads 0: 0x2A without 0x08 gives 0x22.
    EXPECT_NE(other.Preview(kCodeTypeC).find(L"SIOM = 0x22;"), std::wstring::npos);
}

// Without the SIO settings object the frame is still written around an empty
// body; the preview and the interrupt code are empty.
TEST(SIOGenerator, WithoutSettingsWritesTheFrameOnly)
{
    C_SIOCodeGen generator;
    C_SingleUnitHarness harness(generator, "sio");
    // No settings are loaded, so the provider has no SIO settings object even though SIO is the
    // active peripheral.
    harness.provider.activePeripheral = kSIOId;
    // The expected C and assembly frames surround an empty body.
    EXPECT_STREQ(generator.BuildFunctionCode(kCodeTypeC, 0), L"void SIO_Init(void)/{$$/}//");
    EXPECT_STREQ(generator.BuildFunctionCode(kCodeTypeAsm, 0), L"SIO_Init:$$\\ret//");
    EXPECT_STREQ(generator.GetPreviewCode(), L"");
    EXPECT_STREQ(generator.BuildInterruptCode(kCodeTypeC), L"");
}

// Any nonzero interrupt value writes the interrupt enable block; only 1 adds
// the interrupt routine.
TEST(SIOGenerator, InterruptRoutineOnlyForOne)
{
    struct Row {
        const wchar_t* interrupt;
        bool block;
        bool routine;
    };
    // Rows hold the interrupt value text, whether the FSIOIEN enable line is expected, and whether
    // C and assembly interrupt routines are expected.
    const Row rows[] = {{L"0", false, false}, {L"1", true, true}, {L"2", true, false}, {L"-1", true, false}};
    for (const Row& row : rows) {
        // A new generator and harness for each row, so no value is kept from a previous row.
        C_SIOCodeGen generator;
        C_SingleUnitHarness harness(generator, "sio");
        harness.Load("master.ini");
        // Labels any failure in this iteration with the interrupt value under test.
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.interrupt)));
        harness.fixture.settings.Set(items::kInterrupt, row.interrupt);
        // GenerateCode fills the stored function text and the interrupt text read next.
        generator.GenerateCode(0);
        EXPECT_EQ(generator.StoredText(kStoredCodeC).find(L"FSIOIEN = 1;") != std::wstring::npos, row.block);
        EXPECT_EQ(!generator.InterruptText(kInterruptC).empty(), row.routine);
        EXPECT_EQ(!generator.InterruptText(kInterruptAsm).empty(), row.routine);
    }
}

TEST(SIOGenerator, DeclarationAndMainCall)
{
    C_SIOCodeGen generator;
    C_SingleUnitHarness harness(generator, "sio");
    // The provider's codeType selects the language in which the generator answers. For assembly
    // there is no declaration and the main call is a CALL.
    harness.provider.codeType = kCodeTypeC;
    EXPECT_STREQ(generator.GetDeclareCode(), L"void SIO_Init(void);/");
    EXPECT_STREQ(generator.GetMainCallCode(), L"\\SIO_Init();");
    harness.provider.codeType = kCodeTypeAsm;
    EXPECT_STREQ(generator.GetDeclareCode(), L"");
    EXPECT_STREQ(generator.GetMainCallCode(), L"\\CALL SIO_Init");
}

} // namespace
} // namespace tk8::emitra::test
