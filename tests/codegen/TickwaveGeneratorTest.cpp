// Behaviour of the timer generator: which blocks each driver emits, the
// values it puts in them, marks, the interrupt handler list and the pending
// message. Templates: data/tickwave/CodeGen.ini (and the override files named
// where used). Clock used throughout unless a test says otherwise: a 16 MHz
// oscillator with Fcpu = Fhosc/4 = 4 MHz.
#include <gtest/gtest.h>

#include <string>

#include "C_CmMessageRecorder.h"
#include "TickwaveFixture.h"
#include "TickwaveItems.h"

namespace tk8::emitra::test {
namespace {

using orlith::common::C_CmMessageRecorder;

namespace items = tk8::items::tickwave;
namespace t0 = items::t0;
namespace t1 = items::t1;

// The items of timer/counter 0..3 (TC0..TC3).
const items::S_CounterItems& Tc(int index)
{
    return items::kCounterItems[index];
}

// The text between `before` and the next `after`, searched from the start.
std::wstring Between(const std::wstring& text, const std::wstring& before, const std::wstring& after)
{
    const auto from = text.find(before);
    if (from == std::wstring::npos)
        return L"(missing " + before + L")";
    const auto start = from + before.size();
    return text.substr(start, text.find(after, start) - start);
}

bool Has(const std::wstring& text, const std::wstring& what)
{
    return text.find(what) != std::wstring::npos;
}

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

class TickwaveGenerator : public testing::Test {
protected:
    TickwaveGenerator()
    {
        s.Set(items::kOscillatorValue, L"16");
        s.Set(items::kOscillatorUnit, L"MHZ");
        s.Set(items::kFcpuSelection, L"Fhosc/4");
    }

    // T0 at 4 MHz / 8 = 500 kHz (rate bits 101 -> 0x50); 0.2 ms = 100 counts: T0C = 0x9C.
    void SetT0()
    {
        s.Set(t0::kRate.indexList, L"Fcpu/256|Fcpu/128|Fcpu/64|Fcpu/32|Fcpu/16|Fcpu/8|Fcpu/4|Fcpu/2");
        s.Set(t0::kRate.valueItem, L"000|001|010|011|100|101|110|111");
        s.Set(t0::kRate.textItem, L"Fcpu/8");
        s.Set(t0::kIntervalUnit, L"ms");
        s.Set(t0::kIntervalValue, L"0.2");
        s.Set(t0::kInterrupt, L"1");
        s.Set(t0::kEnable, L"1");
    }

    // T1's rate lists for both sources; the test picks the source and the rate.
    void SetT1Lists()
    {
        s.Set(t1::kFcpuRate.indexList, L"Fcpu/1|Fcpu/2|Fcpu/4|Fcpu/8");
        s.Set(t1::kFcpuRate.valueItem, L"00|01|10|11");
        s.Set(t1::kFhoscRate.indexList, L"Fhosc/1|Fhosc/2|Fhosc/4|Fhosc/8");
        s.Set(t1::kFhoscRate.valueItem, L"00|01|10|11");
    }

    // A timer/counter on Fcpu/4 = 1 MHz (bits 10 -> 0x20) with a 100 us
    // interval: 100 counts, count value 256 - 100 + 0.5 -> 0x9C.
    void SetCounter(int index)
    {
        s.Set(Tc(index).source, L"Fcpu");
        s.Set(Tc(index).fcpuRate.indexList, L"Fcpu/1|Fcpu/2|Fcpu/4|Fcpu/8");
        s.Set(Tc(index).fcpuRate.valueItem, L"00|01|10|11");
        s.Set(Tc(index).fcpuRate.textItem, L"Fcpu/4");
        s.Set(Tc(index).fhoscRate.indexList, L"Fhosc/1|Fhosc/2|Fhosc/4");
        s.Set(Tc(index).fhoscRate.valueItem, L"00|01|10");
        s.Set(Tc(index).fhoscRate.textItem, L"Fhosc/4");
        s.Set(Tc(index).intervalUnit, L"us");
        s.Set(Tc(index).intervalValue, L"100");
    }

    std::wstring Generate(int codeType)
    {
        harness.generator.GenerateCode(0);
        return harness.generator.StoredText(codeType == 100 ? 0 : 1);
    }

    C_TickwaveSettings s;
    C_TickwaveHarness harness{s};
    C_CmMessageRecorder messages;
};

TEST_F(TickwaveGenerator, WithNoUnitEnabledTheFunctionIsItsFrame)
{
    harness.EnableUnits({});
    EXPECT_EQ(harness.generator.BuildFunctionCode(100, 0), std::wstring(L"void Timer_Init(void)/{/}//"));
    EXPECT_EQ(harness.generator.BuildFunctionCode(500, 0), std::wstring(L"Timer_Init:\\ret//"));
    harness.provider.activePeripheral = kTickwaveId;
    EXPECT_EQ(harness.generator.BuildFunctionCode(100, 0), std::wstring(L"void Timer_Init(void)/{$$/}//"));
    EXPECT_EQ(harness.generator.BuildFunctionCode(500, 0), std::wstring(L"Timer_Init:$$\\ret//"));
}

TEST_F(TickwaveGenerator, UnitsAppearInUnitOrderAndOnlyWhenTheirFlagIsExactlyOne)
{
    SetT0();
    SetCounter(0);
    harness.EnableUnits({items::kTC0, items::kT0});
    const std::wstring c = Generate(100);
    EXPECT_LT(c.find(L"T0M ="), c.find(L"TC0M ="));
    // A stored "0" or anything but "1" leaves the unit out.
    harness.generator.SetUnitCodeGen(items::kTC0, 0);
    EXPECT_FALSE(Has(Generate(100), L"TC0M ="));
    EXPECT_TRUE(harness.generator.IsModified());
    // An out-of-range unit changes nothing but the modified flag.
    EXPECT_EQ(harness.generator.SetUnitCodeGen(items::kUnitCount, 1), 1);
    EXPECT_FALSE(Has(Generate(100), L"TC0M ="));
}

TEST_F(TickwaveGenerator, WithoutTheTimerSettingsNothingIsBuiltAndTheStoredCodeStays)
{
    SetT0();
    harness.EnableUnits({items::kT0, items::kTC0});
    harness.generator.GenerateCode(0);
    const std::wstring stored = harness.generator.GetFunctionCode();
    ASSERT_TRUE(Has(stored, L"T0C = 0x9C;")) << Narrow(stored);
    harness.provider.settings.erase(kTickwaveId);
    // Null is "nothing built"; an empty text would replace the stored code.
    EXPECT_EQ(harness.generator.BuildFunctionCode(100, 0), nullptr);
    harness.generator.GenerateCode(0);
    EXPECT_EQ(harness.generator.GetFunctionCode(), stored);
    EXPECT_EQ(harness.generator.BuildInterruptCode(100), std::wstring());
    EXPECT_EQ(harness.generator.GetPreviewCode(), std::wstring());
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(TickwaveGenerator, PreviewShowsOnlyThePageUnitInTheProvidersLanguage)
{
    SetT0();
    SetCounter(0);
    harness.EnableUnits({});
    EXPECT_EQ(harness.Preview(items::kT0, 100),
              L"\\T0M = 0x50;  ``Fcpu: 4.000000MHZ``CLK source: Fcpu\\T0C = 0x9C;  ``0.200000ms"
              L"\\FT0IRQ = 0;\\FT0IEN = 1;\\FT0ENB = 1;");
    EXPECT_EQ(harness.Preview(items::kT0, 500),
              L"\\MOV A, #0x50\\B0MOV T0M, A  ``Fcpu: 4.000000MHZ``CLK source: Fcpu"
              L"\\MOV A, #0x9C\\B0MOV T0C, A  ``0.200000ms\\B0BCLR FT0IRQ\\B0BSET FT0IEN\\B0BSET FT0ENB");
    EXPECT_TRUE(Has(harness.Preview(items::kTC0, 100), L"\\TC0C = 0x9C;"));
    EXPECT_EQ(harness.Preview(items::kUnitCount, 100), L"");
    EXPECT_EQ(harness.Preview(-1, 100), L"");
}

TEST_F(TickwaveGenerator, RealTimeClockModeReplacesTheModeBlockAndClearsT0C)
{
    SetT0();
    s.Set(t0::kRealTimeClock, L"-2");
    s.Set(t0::kIntervalValue, L"1"); // 500 counts: still checked, and still illegal
    EXPECT_EQ(harness.Preview(items::kT0, 100),
              L"\\FT0RTC = 1;\\T0C = 0x00;  ``1.000000ms\\FT0IRQ = 0;\\FT0IEN = 1;\\FT0ENB = 1;");
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Illegal T0C initial time, please check parameters!");
}

TEST_F(TickwaveGenerator, AnUnknownFrequencyUnitStopsTheClockWithoutAnError)
{
    SetT0();
    s.Set(items::kOscillatorUnit, L"GHZ");
    EXPECT_EQ(Between(harness.Preview(items::kT0, 100), L"T0C = ", L";"), L"0xFF"); // x = 256 - 0
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(TickwaveGenerator, TheMessageIsShownOnceAtTheEndWithTheLastText)
{
    SetT0();
    s.Set(t0::kIntervalValue, L"1"); // T0: 500 counts do not fit
    s.Set(items::kT2Items.source, L"Fcpu");
    s.Set(items::kT2Items.fcpuRate.indexList, L"Fcpu/1");
    s.Set(items::kT2Items.fcpuRate.textItem, L"Fcpu/1");
    s.Set(items::kT2Items.fcpuRate.valueItem, L"0");
    s.Set(items::kT2Items.intervalUnit, L"s");
    s.Set(items::kT2Items.intervalValue, L"1"); // T2: 4 million counts do not fit either
    harness.EnableUnits({items::kT0, items::kT2});
    harness.generator.GenerateCode(0);
    ASSERT_EQ(messages.Entries().size(), 1u); // C and assembly built, one box
    EXPECT_EQ(messages.Entries()[0].text, L"Illegal T2C initial time, please check parameters!");
    EXPECT_EQ(messages.Entries()[0].caption, L"TK8Korvane");
    EXPECT_EQ(messages.Entries()[0].icon, orlith::common::kCmIconNone);
    // Shown means cleared: a legal generation shows nothing.
    messages.Clear();
    s.Set(t0::kIntervalValue, L"0.2");
    s.Set(items::kT2Items.intervalValue, L"0");
    harness.generator.GenerateCode(0);
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(TickwaveGenerator, IllegalT3ValueHasItsOwnMessage)
{
    s.Set(items::kT3Items.source, L"Fhosc");
    s.Set(items::kT3Items.fhoscRate.indexList, L"Fhosc/1");
    s.Set(items::kT3Items.fhoscRate.textItem, L"Fhosc/1");
    s.Set(items::kT3Items.fhoscRate.valueItem, L"0");
    s.Set(items::kT3Items.intervalUnit, L"ms");
    s.Set(items::kT3Items.intervalValue, L"5"); // 80000 counts at 16 MHz
    const std::wstring c = harness.Preview(items::kT3, 100);
    EXPECT_TRUE(Has(c, L"\\T3CH = 0x00;\\T3CL = 0x00;  ``5.000000ms")) << Narrow(c);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Illegal T3C initial time, please check parameters!");
}

TEST_F(TickwaveGenerator, InterruptHandlersNeedAnEnableOfExactlyOne)
{
    SetT0();
    s.Set(t0::kInterrupt, L"-2"); // set: the enable block is there
    s.Set(t1::kInterrupt, L"2");  // nonzero: T1's enable block is there
    s.Set(items::kT2Items.interrupt, L"1");
    harness.EnableUnits({items::kT0, items::kT1, items::kT2});
    s.Set(Tc(0).interrupt, L"1"); // TC0 is not enabled: no handler
    harness.generator.GenerateCode(0);
    const std::wstring c = harness.generator.StoredText(0);
    EXPECT_TRUE(Has(c, L"\\FT0IRQ = 0;\\FT0IEN = 1;"));
    EXPECT_TRUE(Has(c, L"\\FT1IRQ = 0;\\FT1IEN = 1;"));
    EXPECT_EQ(harness.generator.InterruptText(0), L"/__interrupt [0x0D] T2_ISR(void)/{\\FT2IRQ = 0;/}/");
    EXPECT_EQ(harness.generator.InterruptText(1), L"/T2_ISR:\\B0BCLR FT2IRQ\\RETI/");
    harness.provider.codeType = 500;
    EXPECT_EQ(harness.generator.GetInterruptCode(), std::wstring(L"/T2_ISR:\\B0BCLR FT2IRQ\\RETI/"));
    EXPECT_EQ(harness.generator.GetInterruptVectorCode(), harness.generator.InterruptText(0));
}

TEST_F(TickwaveGenerator, SetAndNonzeroFlagTestsDifferBetweenT2AndT3)
{
    // T2 uses the set test (1, -2), T3 any nonzero value.
    s.Set(items::kT2Items.interrupt, L"2");
    s.Set(items::kT2Items.captureEnable, L"2");
    s.Set(items::kT2Items.enable, L"2");
    s.Set(items::kT3Items.interrupt, L"2");
    s.Set(items::kT3Items.captureEnable, L"2");
    s.Set(items::kT3Items.enable, L"2");
    EXPECT_EQ(harness.Preview(items::kT2, 100), L"\\FCPT2MD = 1;\\CPT2M = 0x00;");
    EXPECT_EQ(harness.Preview(items::kT3, 100),
              L"\\FT3IRQ = 0;\\FT3IEN = 1;\\FCPT3EN = 1;\\FCPT3MD = 1;\\CPT3M = 0x00;\\FT3ENB = 1;");
}

TEST_F(TickwaveGenerator, MarkedSettingsWrapTheirBlockAndEmptyBlocksKeepTheirMarks)
{
    SetT0();
    s.marked = {{items::kT0, t0::kIntervalValue}};
    EXPECT_TRUE(Has(harness.Preview(items::kT0, 100), L"@\\T0C = 0x9C;  ``0.200000ms@"));
    // T1 with a source in lower case is neither Fcpu nor Fhosc: no mode block,
    // and the count block is empty but keeps its marks.
    SetT1Lists();
    s.Set(t1::kSource, L"fcpu");
    s.Set(t1::kEnable, L"1");
    s.marked = {{items::kT1, t1::kIntervalValue}};
    EXPECT_EQ(harness.Preview(items::kT1, 100), L"@@\\FT1ENB = 1;");
    // A mark of another unit marks nothing here.
    s.marked = {{items::kT0, t1::kIntervalValue}};
    EXPECT_EQ(harness.Preview(items::kT1, 100), L"\\FT1ENB = 1;");
}

TEST_F(TickwaveGenerator, T1CountSplitsIntoHighAndLowBytes)
{
    // 1 MHz clock (1 MHz oscillator on Fhosc/1); 60875.7 us leave
    // x = 65536 - 60875.7 = 4660.3 = 0x1234 + 0.3 -> 0x1234.
    SetT1Lists();
    s.Set(items::kOscillatorValue, L"1");
    s.Set(t1::kSource, L"Fhosc");
    s.Set(t1::kFhoscRate.textItem, L"Fhosc/1");
    s.Set(t1::kIntervalUnit, L"us");
    s.Set(t1::kIntervalValue, L"60875.7");
    EXPECT_EQ(harness.Preview(items::kT1, 100),
              L"\\T1M = 0x00;  ``Fhosc: 1.000000MHZ``CLK source: Fhosc"
              L"\\T1CH = 0x12;\\T1CL = 0x34;  ``60875.700000us");
    EXPECT_EQ(harness.Preview(items::kT1, 500),
              L"\\MOV A, #0x00\\B0MOV T1M, A\\MOV A, #0x12\\B0MOV T1CH, A\\MOV A, #0x34\\B0MOV T1CL, A"
              L"  ``60875.700000us");

    // An 8-bit T1C takes the low byte; the rate goes to "__T1CombClockvalue1".
    C_TickwaveHarness variant(s, "variants.ini");
    s.Set(t1::kFhoscRate.textItem, L"Fhosc/2"); // 500 kHz, rate bits 01 -> 0x10; x = 65536 - 30437.85 = 35098.15 -> 0x891A
    EXPECT_EQ(variant.Preview(items::kT1, 100),
              L"\\T1M = 0x10;  ``Fhosc: 1.000000MHZ``CLK source: Fhosc\\T1C = 0x1A;  ``60875.700000us");
}

TEST_F(TickwaveGenerator, EightBitT1CTakesTheLowByteBeforeTheLimit)
{
    SetT1Lists();
    s.Set(items::kOscillatorValue, L"1");
    s.Set(t1::kSource, L"Fhosc");
    s.Set(t1::kFhoscRate.textItem, L"Fhosc/1");
    s.Set(t1::kIntervalUnit, L"us");
    C_TickwaveHarness variant(s, "variants.ini");
    // x = -10.3: x + 0.5 = -9.8 truncates to -9, low byte 0xF7; still illegal.
    s.Set(t1::kIntervalValue, L"65546.3");
    EXPECT_EQ(Between(variant.Preview(items::kT1, 100), L"T1C = ", L";"), L"0xF7");
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Illegal T1C initial time, please check parameters!");
    // x = 0.7 rounds to 1; x = 65535.7 (0.3 us) rounds to 65536, low byte 0x00.
    s.Set(t1::kIntervalValue, L"65535.3");
    EXPECT_EQ(Between(variant.Preview(items::kT1, 100), L"T1C = ", L";"), L"0x01");
    s.Set(t1::kIntervalValue, L"0.3");
    EXPECT_EQ(Between(variant.Preview(items::kT1, 100), L"T1C = ", L";"), L"0x00");
}

TEST_F(TickwaveGenerator, CaptureBlocksNeedTheCaptureFunctionsOfTheChip)
{
    SetT1Lists();
    s.Set(t1::kSource, L"other");
    s.Set(t1::kEnable, L"1");
    s.Set(t1::kCaptureTimer, L"1");
    s.Set(t1::kCaptureControl.flag, L"1");
    s.Set(t1::kModeControl.flag, L"1");
    s.Set(t1::kEventCounter, L"1");
    EXPECT_EQ(harness.Preview(items::kT1, 100), L"\\FT1ENB = 1;"); // item 38 is 0
    s.Set(t1::kCapturePresent, L"1");
    EXPECT_EQ(harness.Preview(items::kT1, 100),
              L"\\FCPTEN = 1;\\CPTM = 0x00;\\CPTMD = 0x00;\\FEVTEN = 1;\\FT1ENB = 1;");
    // The capture blocks follow the set test of the T1 enable, T1's own block any nonzero value.
    s.Set(t1::kEnable, L"2");
    EXPECT_EQ(harness.Preview(items::kT1, 500), L"\\B0BSET FT1ENB");
}

TEST_F(TickwaveGenerator, CaptureModeOfT2)
{
    s.Set(items::kT2Items.captureMode, L"CPT2 overflow mode");
    EXPECT_EQ(harness.Preview(items::kT2, 100), L"\\FCPT2MD = 0;\\CPT2M = 0x00;");
    EXPECT_EQ(harness.Preview(items::kT2, 500), L"\\B0BCLR FCPT2MD\\MOV A, #0x00\\B0MOV CPT2M, A");
    s.Set(items::kT2Items.captureMode, L"CPT3 overflow mode"); // T3's text is not T2's
    EXPECT_EQ(harness.Preview(items::kT2, 500), L"\\B0BSET FCPT2MD\\MOV A, #0x00\\B0MOV CPT2M, A");
}

TEST_F(TickwaveGenerator, ClockSelectBitsOfFhoscOverOne)
{
    // TC0 and TC2 on Fhosc/1: CKS1 = 1 on both, CKS2 = 1 only on TC0.
    for (const int index : {0, 2}) {
        SetCounter(index);
        s.Set(Tc(index).source, L"Fhosc");
        s.Set(Tc(index).fhoscRate.textItem, L"Fhosc/1");
    }
    const std::wstring tc0 = harness.Preview(items::kTC0, 100);
    EXPECT_TRUE(Has(tc0, L"\\FTC0CKS1 = 1;\\FTC0CKS2 = 1;  ``CLK source: Fhosc")) << Narrow(tc0);
    EXPECT_TRUE(Has(harness.Preview(items::kTC0, 500), L"\\B0BSET FTC0CKS1\\B0BSET FTC0CKS2  ``CLK source: Fhosc"));
    EXPECT_TRUE(Has(harness.Preview(items::kTC2, 100), L"\\FTC2CKS1 = 1;\\FTC2CKS2 = 0;"));
    // TC2's assembly form loses its own placeholders.
    EXPECT_TRUE(Has(harness.Preview(items::kTC2, 500), L"\\B0BSET FTC2CKS1\\B0BCLR FTC2CKS2\\MOV A"));
}

TEST_F(TickwaveGenerator, ClockSelectWithoutFhoscDropsTheCks2Line)
{
    SetCounter(0);
    SetCounter(2);
    const std::wstring c = harness.Preview(items::kTC0, 100);
    // The clock comment moves to the clock-select line: the mode line is cut before it.
    EXPECT_TRUE(Has(c, L"\\TC0M = 0x20;  ``Fcpu: 4.000000MHZ\\FTC0CKS1 = 0;  ``CLK source: Fcpu\\TC0C")) << Narrow(c);
    EXPECT_TRUE(Has(harness.Preview(items::kTC0, 500), L"A  ``Fcpu: 4.000000MHZ\\B0BCLR FTC0CKS1  ``CLK source: Fcpu\\MOV A"));
    EXPECT_TRUE(Has(harness.Preview(items::kTC2, 500), L"\\B0BCLR FTC2CKS1\\MOV A"));
    // X8 variant.
    C_TickwaveHarness variant(s, "variants.ini");
    s.Set(Tc(0).source, L"Fhosc");
    EXPECT_TRUE(Has(variant.Preview(items::kTC0, 100), L"\\FTC0X8 = 1;"));
    EXPECT_TRUE(Has(variant.Preview(items::kTC0, 500), L"\\B0BSET FTC0X8"));
}

TEST_F(TickwaveGenerator, EachUnitFillsTheFirstModeEncodingItsTemplateHolds)
{
    SetCounter(0);
    SetCounter(1);
    C_TickwaveHarness modes(s, "modes.ini");
    // TC0 in C looks for the second encoding first; everywhere else the first comes first.
    EXPECT_TRUE(Has(modes.Preview(items::kTC0, 100), L"\\TC0M = __TC0MValue1 0x20;"));
    EXPECT_TRUE(Has(modes.Preview(items::kTC1, 100), L"\\TC1M = 0x20 __TC1MValue2;"));
    EXPECT_TRUE(Has(modes.Preview(items::kTC1, 500), L"\\MOV A, #0x00 __TC1MValue\\B0MOV"));
}

TEST_F(TickwaveGenerator, ModeByteEncodings)
{
    // Rate bits 0x20 on Fcpu/4 and on Fhosc/4; the TC0 C template takes the
    // second encoding, TC0 assembly the first, TC1 C the plain one, TC1
    // assembly the second, and modes.ini gives TC0 assembly the plain one.
    SetCounter(0);
    SetCounter(1);
    C_TickwaveHarness modes(s, "modes.ini");
    struct Row {
        const char* why;
        const wchar_t* source;
        const wchar_t* aload;
        const wchar_t* buzzer;
        const wchar_t* pwm;
        const wchar_t* tc0C;   // second encoding of TC0
        const wchar_t* tc0Asm; // first encoding
        const wchar_t* tc0Plain;
        const wchar_t* tc1C;   // plain encoding of TC1..TC3
        const wchar_t* tc1Asm; // second encoding of TC1..TC3
    };
    const Row rows[] = {
        {"Fcpu, nothing else", L"Fcpu", L"0", L"0", L"0", L"0x20", L"0x20", L"0x20", L"0x20", L"0x00"},
        {"Fhosc", L"Fhosc", L"0", L"0", L"0", L"0x28", L"0x20", L"0x24", L"0x24", L"0x28"},
        {"no source", L"T0 pin", L"0", L"0", L"0", L"0x00", L"0x08", L"0x08", L"0x08", L"0x00"},
        {"auto-reload and buzzer", L"Fcpu", L"1", L"1", L"0", L"0x20", L"0x26", L"0x20", L"0x20", L"0x06"},
        {"PWM 1 adds bit 0 (not to TC1's plain)", L"Fcpu", L"0", L"0", L"1", L"0x21", L"0x21", L"0x21",
         L"0x20", L"0x01"},
        {"PWM -2 sets PWM mode but not bit 0", L"Fhosc", L"-2", L"0", L"-2", L"0x28", L"0x24", L"0x24", L"0x24",
         L"0x2C"},
    };
    for (const Row& row : rows) {
        for (const int index : {0, 1}) {
            s.Set(Tc(index).source, row.source);
            s.Set(Tc(index).autoReload, row.aload);
            s.Set(Tc(index).buzzer, row.buzzer);
            s.Set(Tc(index).pwm, row.pwm);
        }
        EXPECT_EQ(Between(harness.Preview(items::kTC0, 100), L"TC0M = ", L";"), row.tc0C) << row.why;
        EXPECT_EQ(Between(harness.Preview(items::kTC0, 500), L"MOV A, #", L"\\"), row.tc0Asm) << row.why;
        EXPECT_EQ(Between(modes.Preview(items::kTC0, 500), L"MOV A, #", L"\\"), row.tc0Plain) << row.why;
        EXPECT_EQ(Between(harness.Preview(items::kTC1, 100), L"TC1M = ", L";"), row.tc1C) << row.why;
        EXPECT_EQ(Between(harness.Preview(items::kTC1, 500), L"MOV A, #", L"\\"), row.tc1Asm) << row.why;
    }
}

TEST_F(TickwaveGenerator, WithoutClockSourceOnlyTheSourceFreeBlocksAppear)
{
    SetCounter(0);
    s.Set(Tc(0).source, L"TC0 pin");
    for (const int id : {Tc(0).autoReload, Tc(0).buzzer, Tc(0).highFlag, Tc(0).interrupt, Tc(0).greenMode, Tc(0).periodFlag, Tc(0).buzzerFlag, Tc(0).enable})
        s.Set(id, L"1");
    s.Set(Tc(0).pwm, L"1");
    s.marked = {{items::kTC0, Tc(0).fhoscRate.textItem}}; // the mode block answers to the Fhosc list without a source
    EXPECT_EQ(harness.Preview(items::kTC0, 100),
              L"@\\TC0M = 0x01;  ``\\FTC0CKS1 = 0;  ``CLK source: TC0 pin@"
              L"\\FTC0IRQ = 0;\\FTC0IEN = 1;\\FTC0GN = 1;\\FTC0CKS = 1;\\FPWM0OUT = 1;\\FTC0ENB = 1;");
    EXPECT_EQ(harness.Preview(items::kTC0, 500),
              L"@\\MOV A, #0x0F\\B0MOV TC0M, A  ``\\B0BCLR FTC0CKS1  ``CLK source: TC0 pin@"
              L"\\B0BCLR FTC0IRQ\\B0BSET FTC0IEN\\B0BSET FTC0GN\\B0BSET FTC0CKS\\B0BSET FPWM0OUT\\B0BSET FTC0ENB");
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(TickwaveGenerator, PlainTimerWithoutIntervalShowsInvalidHz)
{
    SetCounter(0);
    s.Set(Tc(0).intervalValue, L"0");
    EXPECT_TRUE(Has(harness.Preview(items::kTC0, 100), L"\\TC0C = 0xFF;  ``0.000000us(Invalid HZ)\\TC0R = 0xFF;"));
    s.Set(Tc(0).intervalValue, L"100");
    EXPECT_TRUE(Has(harness.Preview(items::kTC0, 100), L"\\TC0C = 0x9C;  ``100.000000us(10000.000000HZ)\\TC0R = 0x9C;"));
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(TickwaveGenerator, PwmHighPulseLongerThanThePeriodFailsTheReload)
{
    // 1 MHz, duty register off: reload = 70 counts of high pulse (70 us), period index 1 = 64 counts.
    SetCounter(0);
    s.Set(Tc(0).pwm, L"1");
    s.Set(Tc(0).highUnit, L"us");
    s.Set(Tc(0).highValue, L"70");
    s.Set(Tc(0).periodIndex, L"1");
    EXPECT_TRUE(Has(harness.Preview(items::kTC0, 100), L"\\TC0C = 0x00;  ``100.000000us(10000.000000HZ)\\TC0R = 0x00;"));
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Illegal TC0R initial time, please check parameters!");
    // 60 counts fit: R = 60.5 -> 0x3C.
    messages.Clear();
    s.Set(Tc(0).highValue, L"60");
    EXPECT_TRUE(Has(harness.Preview(items::kTC0, 100), L"\\TC0R = 0x3C;"));
    // An index outside 0..3 never fits.
    s.Set(Tc(0).periodIndex, L"7");
    EXPECT_TRUE(Has(harness.Preview(items::kTC0, 100), L"\\TC0R = 0x00;"));
    EXPECT_EQ(messages.Entries().size(), 1u);
}

TEST_F(TickwaveGenerator, PeriodBits)
{
    SetCounter(0);
    s.Set(Tc(0).periodFlag, L"1");
    const struct {
        const wchar_t* index;
        const wchar_t* c;
        const wchar_t* assembly;
    } rows[] = {
        {L"0", L"\\FALOAD0 = 0;\\FTC0OUT = 0;", L"\\B0BCLR FALOAD0\\B0BCLR FTC0OUT"},
        {L"1", L"\\FALOAD0 = 0;\\FTC0OUT = 1;", L"\\B0BCLR FALOAD0\\B0BSET FTC0OUT"},
        {L"2", L"\\FALOAD0 = 1;\\FTC0OUT = 0;", L"\\B0BSET FALOAD0\\B0BCLR FTC0OUT"},
        {L"3", L"\\FALOAD0 = 1;\\FTC0OUT = 1;", L"\\B0BSET FALOAD0\\B0BSET FTC0OUT"},
        {L"9", L"\\FALOAD0 = 1;\\FTC0OUT = 1;", L"\\B0BSET FALOAD0\\B0BSET FTC0OUT"},
    };
    for (const auto& row : rows) {
        s.Set(Tc(0).periodIndex, row.index);
        EXPECT_TRUE(Has(harness.Preview(items::kTC0, 100), row.c)) << Narrow(row.index);
        EXPECT_TRUE(Has(harness.Preview(items::kTC0, 500), row.assembly)) << Narrow(row.index);
    }
}

TEST_F(TickwaveGenerator, DutyValues)
{
    // 1 MHz, T = 128 us: the counter starts at 256 - 128 = 0x80.
    SetCounter(0);
    s.Set(Tc(0).pwm, L"1");
    s.Set(Tc(0).dutyMode, L"1");
    s.Set(Tc(0).intervalValue, L"128");
    s.Set(Tc(0).highFlag, L"1");
    s.Set(Tc(0).highUnit, L"us");
    const struct {
        const char* why;
        const wchar_t* flag;
        const wchar_t* high;
        const wchar_t* duty;
        const wchar_t* comment;
        bool illegal;
    } rows[] = {
        {"Th/T = 0.25: 0x80 + 32 + 0.5", L"1", L"32", L"0xA0", L"32.000000us", false},
        {"Th = T: 256.5 limited", L"1", L"128", L"0xFF", L"128.000000us", false},
        {"Th > T: 0x80 + 128 * 1.5 + 0.5 = 320.5, low byte kept", L"1", L"192", L"0x40", L"192.000000us", true},
        {"flag -1: Th counts as 0, the comment shows it as read", L"-1", L"64", L"0x80", L"64.000000us", false},
    };
    for (const auto& row : rows) {
        messages.Clear();
        s.Set(Tc(0).highFlag, row.flag);
        s.Set(Tc(0).highValue, row.high);
        const std::wstring c = harness.Preview(items::kTC0, 100);
        EXPECT_EQ(Between(c, L"TC0D = ", L";"), row.duty) << row.why;
        EXPECT_EQ(Between(c, L"high pulse ", L"\\"), row.comment) << row.why;
        EXPECT_EQ(messages.Entries().size(), row.illegal ? 1u : 0u) << row.why;
        if (row.illegal && !messages.Entries().empty()) {
            EXPECT_EQ(messages.Entries()[0].text, L"Illegal TC0D initial time, please check parameters!");
        }
    }
    // Not in duty mode: the block is there but empty.
    s.Set(Tc(0).dutyMode, L"0");
    s.marked = {{items::kTC0, Tc(0).highValue}};
    EXPECT_TRUE(Has(harness.Preview(items::kTC0, 100), L"@@"));
    EXPECT_FALSE(Has(harness.Preview(items::kTC0, 100), L"TC0D"));
}

TEST_F(TickwaveGenerator, BuzzerValuesAndTheirComment)
{
    // Fhosc/4 of a 4 MHz oscillator = 1 MHz; 2 kHz buzzer: 256 - 250 + 0.5 -> 0x06.
    SetCounter(0);
    s.Set(items::kOscillatorValue, L"4");
    s.Set(Tc(0).source, L"Fhosc");
    s.Set(Tc(0).buzzer, L"1");
    s.Set(Tc(0).buzzerUnit, L"kHz");
    s.Set(Tc(0).buzzerValue, L"2");
    s.Set(Tc(0).buzzerFlag, L"1");
    s.marked = {{items::kTC0, Tc(0).buzzerValue}};
    const std::wstring c = harness.Preview(items::kTC0, 100);
    EXPECT_TRUE(Has(c, L"\\TC0C = 0x06;  ``0.500000ms(2.000000kHz)\\TC0R = 0x06;@@")) << Narrow(c);
    // A buzzer frequency of 0: the half period is infinite, the count illegal,
    // and the reload check then fails too: its message is the last.
    s.Set(Tc(0).buzzerValue, L"0");
    const std::wstring bad = harness.Preview(items::kTC0, 100);
    EXPECT_TRUE(Has(bad, L"\\TC0C = 0x00;  ``infms(0.000000kHz)\\TC0R = 0x00;")) << Narrow(bad);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Illegal TC0R initial time, please check parameters!");
}

TEST_F(TickwaveGenerator, AnIllegalTimerLeavesALaterCountersReloadAloneInBothLanguages)
{
    SetT0();
    s.Set(t0::kIntervalValue, L"1"); // T0 illegal: 500 counts
    SetCounter(0);   // TC0 legal: count and reload 0x9C
    harness.EnableUnits({items::kT0, items::kTC0});
    harness.generator.GenerateCode(0);
    const std::wstring c = harness.generator.StoredText(0);
    const std::wstring assembly = harness.generator.StoredText(1);
    EXPECT_TRUE(Has(c, L"\\T0C = 0x00;")) << Narrow(c);
    EXPECT_TRUE(Has(c, L"\\TC0R = 0x9C;")) << Narrow(c);
    EXPECT_TRUE(Has(assembly, L"\\MOV A, #0x9C\\B0MOV TC0R, A")) << Narrow(assembly);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Illegal T0C initial time, please check parameters!");
}

TEST_F(TickwaveGenerator, AnIllegalCounterInCLeavesAnEarlierCountersAssemblyReloadAlone)
{
    // TC1's count fails (1 s at 1 MHz); in its own run the reload check then fails too.
    // The assembly pass runs TC0 after TC1's C run: TC0's reload must not see that error.
    SetCounter(0);
    SetCounter(1);
    s.Set(Tc(1).intervalUnit, L"s");
    s.Set(Tc(1).intervalValue, L"1");
    harness.EnableUnits({items::kTC0, items::kTC1});
    harness.generator.GenerateCode(0);
    const std::wstring c = harness.generator.StoredText(0);
    const std::wstring assembly = harness.generator.StoredText(1);
    EXPECT_TRUE(Has(c, L"\\TC0R = 0x9C;")) << Narrow(c);
    EXPECT_TRUE(Has(assembly, L"\\MOV A, #0x9C\\B0MOV TC0R, A")) << Narrow(assembly);
    EXPECT_TRUE(Has(c, L"\\TC1C = 0x00;") && Has(c, L"\\TC1R = 0x00;")) << Narrow(c);
    EXPECT_TRUE(Has(assembly, L"\\MOV A, #0x00\\B0MOV TC1R, A")) << Narrow(assembly);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Illegal TC1R initial time, please check parameters!");
}

TEST_F(TickwaveGenerator, NonFiniteClockGivesIllegalValuesAndPrintfTexts)
{
    // A divider of 0: the clock is infinite; T0C = 256 - inf is illegal.
    SetT0();
    s.Set(items::kFcpuSelection, L"Fhosc/0");
    const std::wstring c = harness.Preview(items::kT0, 100);
    EXPECT_TRUE(Has(c, L"``Fcpu: infMHZ``CLK source: Fcpu\\T0C = 0x00;")) << Narrow(c);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Illegal T0C initial time, please check parameters!");
    // Infinite clock times a zero interval is NaN: illegal too, never converted.
    messages.Clear();
    s.Set(t0::kIntervalValue, L"0");
    EXPECT_EQ(Between(harness.Preview(items::kT0, 100), L"T0C = ", L";"), L"0x00");
    EXPECT_EQ(messages.Entries().size(), 1u);
    // The same on a duty register: every value illegal, no crash.
    messages.Clear();
    SetCounter(0);
    s.Set(Tc(0).pwm, L"1");
    s.Set(Tc(0).dutyMode, L"1");
    s.Set(Tc(0).highFlag, L"1");
    s.Set(Tc(0).highValue, L"5");
    s.Set(Tc(0).highUnit, L"us");
    s.Set(Tc(0).intervalValue, L"0");
    const std::wstring tc = harness.Preview(items::kTC0, 100);
    EXPECT_TRUE(Has(tc, L"\\TC0C = 0x00;")) << Narrow(tc);
    EXPECT_TRUE(Has(tc, L"\\TC0R = 0x00;"));
    EXPECT_TRUE(Has(tc, L"\\TC0D = 0x00;"));
    EXPECT_EQ(messages.Entries().size(), 1u);
}

TEST_F(TickwaveGenerator, StandardSlots)
{
    SetT0();
    harness.EnableUnits({items::kT0});
    harness.generator.GenerateCode(0);
    harness.provider.codeType = 100;
    EXPECT_EQ(harness.generator.GetDeclareCode(), std::wstring(L"void Timer_Init(void);/"));
    EXPECT_EQ(harness.generator.GetMainCallCode(), std::wstring(L"\\Timer_Init();"));
    EXPECT_EQ(harness.generator.GetFunctionCode(), harness.generator.StoredText(0));
    harness.provider.codeType = 500;
    EXPECT_EQ(harness.generator.GetDeclareCode(), std::wstring());
    EXPECT_EQ(harness.generator.GetMainCallCode(), std::wstring(L"\\CALL Timer_Init"));
    EXPECT_EQ(harness.generator.GetFunctionCode(), harness.generator.StoredText(1));
    EXPECT_TRUE(Has(harness.generator.StoredText(1), L"Timer_Init:\\MOV A, #0x50"));
}

} // namespace
} // namespace tk8::emitra::test
