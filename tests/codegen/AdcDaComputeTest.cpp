// What each converter routine computes from its settings, as tables: one row
// per case, each with the derivation of its expected values. The blocks these
// values fill are proven by the golden configurations (AdcDaGoldenTest).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "ADC_DAItems.h"
#include "C_AdcStandardRoutine.h"
#include "C_AdcType12Routine.h"
#include "C_AdcType34Routine.h"
#include "C_AdcType5Routine.h"
#include "C_DaRoutine.h"
#include "TickwaveItems.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::adc_da;
namespace standard = tk8::items::adc_da::standard;
namespace type12 = tk8::items::adc_da::type12;
namespace type34 = tk8::items::adc_da::type34;
namespace type5 = tk8::items::adc_da::type5;
namespace timer = tk8::items::tickwave;

using Items = std::initializer_list<std::pair<int, const wchar_t*>>;

void Fill(C_TextSettings& settings, Items values)
{
    for (const auto& [item, text] : values)
        settings.Set(item, text);
}

// A choice of three entries whose bits are 0, 1 and the given value, with the third chosen.
void Choose(C_TextSettings& settings, const items::S_ChoiceItems& choice, const wchar_t* bits)
{
    settings.Set(choice.indexList, L"A|B|C");
    settings.Set(choice.valueItem, std::wstring(L"0|1|") + bits);
    settings.Set(choice.textItem, L"C");
}

// ---- Default routine ----

struct S_StandardRow {
    const char* name;
    Items settings;
    Items timerSettings; // empty: no timer settings object
    S_AdcStandardValues expected;
};

const Items kStandardBase = {
    {items::kChannel.indexList, L"AIN0|AIN1|AIN2|AIN3"}, {items::kChannel.valueItem, L"00|01|10|11"},
    {items::kChannel.textItem, L"AIN3"}, // channel 3
    {items::kChannelAlternate.indexList, L"AIN0|VDD/4"}, {items::kChannelAlternate.valueItem, L"0|1111"},
    {items::kChannelAlternate.textItem, L"VDD/4"}, // channel 15
    {standard::kClockList, L"Fcpu/16|Fcpu/8|Fcpu/4|Fcpu/2"}, {standard::kClockBitsList, L"00|01|10|11"},
    {standard::kResolution.indexList, L"8-bit|12-bit|wide"}, {standard::kResolution.valueItem, L"0|1|11"},
};

const Items kTimer16MHz = {{timer::kOscillatorValue, L"16"}, {timer::kOscillatorUnit, L"MHZ"},
                           {timer::kFcpuSelection, L"Fhosc/4"}};

TEST(AdcStandardRoutine, ComputesItsValues)
{
    const S_StandardRow rows[] = {
        // Reference 0: channel 3 from the first list, OR 0x08 = 0x0B; VREFH code 0.
        // Rate Fcpu/4 ("10"), resolution value "11" = 3: the worked example
        // 0x60 / 0x60 / 0x40 / 0x70. Comment 16 / 4 / 4 MHZ.
        {"vdd",
         {{standard::kClockText, L"Fcpu/4"}, {standard::kResolution.textItem, L"wide"}, {standard::kReference, L"0"},
          {standard::kVrefhText, L"4.0V"}, {items::kEnable, L"1"}, {standard::kInputChannel, L"1"}},
         kTimer16MHz,
         {.enable = true, .inputChannel = true, .reference = 0, .channel = 0x03, .channelWithVdd = 0x0B,
          .channelName = L"AIN3", .clockResolution = {.plain = 0x60, .split = 0x60, .clockOnly = 0x40, .packed = 0x70},
          .hasClockComment = true, .clockComment = L"1.000000MHZ", .resolutionText = L"wide", .vrefhCode = 0,
          .vrefhText = L"4.0V"}},
        // Reference set (-2 counts as set): the alternate channel 15, no extra bit; "4.0V" is code 2.
        // Rate Fcpu/2 ("11"), 12-bit (1): plain 0x20 | 0x50 = 0x70. Comment 16 / 4 / 2.
        {"internal",
         {{standard::kClockText, L"Fcpu/2"}, {standard::kResolution.textItem, L"12-bit"}, {standard::kReference, L"-2"},
          {standard::kVrefhText, L"4.0V"}, {items::kInterrupt, L"2"}},
         kTimer16MHz,
         {.interrupt = true, .reference = -2, .channel = 0x0F, .channelWithVdd = 0x0F, .channelName = L"VDD/4",
          .clockResolution = {.plain = 0x70, .split = 0x70, .clockOnly = 0x50, .packed = 0x70},
          .hasClockComment = true, .clockComment = L"2.000000MHZ", .resolutionText = L"12-bit", .vrefhCode = 2,
          .vrefhText = L"4.0V"}},
        // Reference 1 is set too, but 2 is not: it reads the first list. A
        // resolution text not in its list reads no value (c = 0); a rate text
        // not in its list gives no clock bits. The "/" of a comment text is a
        // grave accent; Fcpu divider "Fhosc/" is 0, so the clock is infinite.
        {"odd texts",
         {{standard::kClockText, L"Fcpu/3"}, {standard::kResolution.textItem, L"10/12"}, {standard::kReference, L"2"}},
         {{timer::kOscillatorValue, L"16"}, {timer::kOscillatorUnit, L"M/HZ"}, {timer::kFcpuSelection, L"Fhosc/"}},
         {.reference = 2, .channel = 0x03, .channelWithVdd = 0x03, .channelName = L"AIN3", .clockResolution = {},
          .hasClockComment = true, .clockComment = L"infM`HZ", .resolutionText = L"10`12", .vrefhCode = 0,
          .vrefhText = L""}},
        // No timer settings: no clock comment, so no ADR block.
        {"no timer",
         {{standard::kClockText, L"Fcpu/4"}, {standard::kResolution.textItem, L"8-bit"}, {standard::kReference, L"-1"}},
         {},
         {.reference = -1, .channel = 0x03, .channelWithVdd = 0x03, .channelName = L"AIN3",
          .clockResolution = {.plain = 0x40, .split = 0x40, .clockOnly = 0x40, .packed = 0x40},
          .hasClockComment = false, .clockComment = L"", .resolutionText = L"8-bit", .vrefhCode = 0, .vrefhText = L""}},
    };
    for (const S_StandardRow& row : rows) {
        C_TextSettings settings;
        Fill(settings, kStandardBase);
        Fill(settings, row.settings);
        C_TextSettings timerSettings;
        Fill(timerSettings, row.timerSettings);
        const C_SettingsReader timerReader(timerSettings);
        const S_AdcStandardValues v = C_AdcStandardRoutine::Compute(
            C_SettingsReader(settings), row.timerSettings.size() != 0 ? &timerReader : nullptr);
        const S_AdcStandardValues& e = row.expected;
        SCOPED_TRACE(row.name);
        EXPECT_EQ(v.enable, e.enable);
        EXPECT_EQ(v.interrupt, e.interrupt);
        EXPECT_EQ(v.inputChannel, e.inputChannel);
        EXPECT_EQ(v.reference, e.reference);
        EXPECT_EQ(v.channel, e.channel);
        EXPECT_EQ(v.channelWithVdd, e.channelWithVdd);
        EXPECT_EQ(v.channelName, e.channelName);
        EXPECT_EQ(v.clockResolution.plain, e.clockResolution.plain);
        EXPECT_EQ(v.clockResolution.split, e.clockResolution.split);
        EXPECT_EQ(v.clockResolution.clockOnly, e.clockResolution.clockOnly);
        EXPECT_EQ(v.clockResolution.packed, e.clockResolution.packed);
        EXPECT_EQ(v.hasClockComment, e.hasClockComment);
        EXPECT_EQ(v.clockComment, e.clockComment);
        EXPECT_EQ(v.resolutionText, e.resolutionText);
        EXPECT_EQ(v.vrefhCode, e.vrefhCode);
        EXPECT_EQ(v.vrefhText, e.vrefhText);
    }
}

// ---- Type1 and Type2 ----

void FillType12(C_TextSettings& s)
{
    Choose(s, type12::kChargePumpClock, L"10");  // 2
    Choose(s, type12::kAveVoltage, L"11");       // 3 * 8 = 0x18
    Choose(s, type12::kGain, L"1111111");        // 127 * 2 = 254 = 0xFE
    Choose(s, type12::kAmplifierClock, L"101");  // 5
    Choose(s, type12::kAmplifierChannel, L"11"); // 3
    Choose(s, type12::kReference0, L"1");        // 1
    Fill(s, {{type12::kChopLowFrequency, L"-1"}, {type12::kChargePumpAuto, L"1"}, {type12::kAveRegulator, L"1"},
             {type12::kReference1, L"1"}, {type12::kChargePumpStatusList, L"Off|On"},
             {type12::kChargePumpStatusText, L"On"}, {type12::kReferenceList, L"A|B"}, {type12::kReferenceText, L"A"},
             {type12::kChopper, L"1"}, {items::kEnable, L"1"}});
}

TEST(AdcType12Routine, ComputesItsValues)
{
    const struct {
        const char* name;
        bool type2;
        Items timerSettings;
        const wchar_t* clockRate;
        unsigned expectedRate;
        bool expectedStatus; // CPSTS: Type2, auto on and status at index 1
        bool expectedAveSelect; // Type1: AVE on; Type2: and the AVE choice at index 1 (it is at 2)
        bool expectedChopper;   // Type1 only
    } rows[] = {
        // 256 - (4 MHz / 32 kHz) * 0.5 = 193.5 -> 0xC1.
        {"type1", false, {{timer::kOscillatorValue, L"4"}, {timer::kOscillatorUnit, L"MHZ"}}, L"32K", 0xC1, false, true,
         true},
        // 256 - (12 MHz / 100 kHz) * 0.5 = 196 -> 0xC4.
        {"type2", true, {{timer::kOscillatorValue, L"12"}, {timer::kOscillatorUnit, L"MHZ"}}, L"100k", 0xC4, true, false,
         false},
        // "KHZ" is not in this generator's table: 256 -> 0x00.
        {"khz", false, {{timer::kOscillatorValue, L"4"}, {timer::kOscillatorUnit, L"KHZ"}}, L"32K", 0x00, false, true,
         true},
        // "Hz" (not "HZ") is not either; 0 / 32000 = 0 -> 256 -> 0x00.
        {"hz spelled otherwise", true, {{timer::kOscillatorValue, L"4"}, {timer::kOscillatorUnit, L"Hz"}}, L"32K", 0x00,
         true, false, false},
        // 1 MHz oscillator in Hz units: 1000000 * 1 / 1 kHz = 1000 * 0.5 = 500; 256 - 500 = -244 -> 12.
        {"hz", false, {{timer::kOscillatorValue, L"1000000"}, {timer::kOscillatorUnit, L"HZ"}}, L"1K", 0x0C, false, true,
         true},
        // No number in the rate text: f = 0, the rate is -infinity: 0x00.
        {"no rate", false, {{timer::kOscillatorValue, L"4"}, {timer::kOscillatorUnit, L"MHZ"}}, L"fast", 0x00, false,
         true, true},
    };
    for (const auto& row : rows) {
        C_TextSettings settings;
        FillType12(settings);
        settings.Set(type12::kClockRate, row.clockRate);
        C_TextSettings timerSettings;
        Fill(timerSettings, row.timerSettings);
        const C_SettingsReader timerReader(timerSettings);
        const S_AdcType12Values v = C_AdcType12Routine::Compute(C_SettingsReader(settings), &timerReader, row.type2);
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(v.hasTimer);
        EXPECT_EQ(v.clockRate, row.expectedRate);
        EXPECT_EQ(v.chargePumpClock, 0x02u);
        EXPECT_EQ(v.aveVoltage, 0x18u);
        EXPECT_EQ(v.gain, 0xFEu);
        EXPECT_EQ(v.chopLowFrequency, 0x30u); // -1 is nonzero
        EXPECT_EQ(v.amplifierClock, 0x05u);
        EXPECT_EQ(v.channel, 0x03u);
        EXPECT_EQ(v.reference0, 0x01u);
        EXPECT_EQ(v.chargePumpStatus, row.expectedStatus);
        EXPECT_EQ(v.aveSelect, row.expectedAveSelect);
        EXPECT_EQ(v.chopper, row.expectedChopper);
        EXPECT_TRUE(v.reference1);
        EXPECT_FALSE(v.referenceSelect); // the reference choice is at index 0
        EXPECT_TRUE(v.enable);
    }
}

TEST(AdcType12Routine, WithoutTimerSettingsItHasNoBlocks)
{
    C_TextSettings settings;
    FillType12(settings);
    EXPECT_FALSE(C_AdcType12Routine::Compute(C_SettingsReader(settings), nullptr, false).hasTimer);
}

// ---- Type3 and Type4 ----

TEST(AdcType34Routine, ComputesItsValues)
{
    C_TextSettings s;
    Choose(s, type34::kGain, L"11");          // 3
    Choose(s, type34::kChannel, L"1011");     // 11
    Choose(s, type34::kReference, L"11");     // 3
    Choose(s, type34::kMode1, L"10000001");   // 129
    Choose(s, type34::kMode2, L"111");        // 7
    Choose(s, type34::kOffset, L"101");       // 5
    Choose(s, type34::kOversampling, L"10011"); // 19
    Fill(s, {{type34::kReferenceOn, L"1"}, {type34::kAnalogCommonMode, L"1"}, {type34::kCommonModeSelectList, L"X|Y"},
             {type34::kCommonModeSelectText, L"X"}, {type34::kAvddRegulator, L"1"}, {type34::kAvddVoltageList, L"X|Y"},
             {type34::kAvddVoltageText, L"Y"}, {type34::kAveRegulator, L"1"}, {type34::kAveSelectList, L"X|Y"},
             {type34::kAveSelectText, L"Y"}, {type34::kDetector, L"1"}, {type34::kDetectorSelectList, L"X|Y"},
             {type34::kDetectorSelectText, L"X"}, {type34::kUnityGainHigh, L"1"}, {type34::kInputResistor, L"1"},
             {type34::kClockInverse, L"1"}, {type34::kChopper, L"1"}});
    s.Set(type34::kChannel.indexList, L"A|B|Voltage Detection");
    s.Set(type34::kChannel.textItem, L"Voltage Detection");

    const S_AdcType34Values t3 = C_AdcType34Routine::Compute(C_SettingsReader(s), false);
    EXPECT_EQ(t3.gain, 0x06u);         // 3 * 2
    EXPECT_EQ(t3.channel, 0x0Bu);      // as it is
    EXPECT_EQ(t3.reference, 0x30u);    // 3 << 4, FRVS on
    EXPECT_EQ(t3.mode1, 0x02u);        // 129 * 2 = 258: low byte 2
    EXPECT_EQ(t3.mode2, 0x88u);        // v = 7: ((7 & 0xFE) * 8 + 1) * 8 = 392 = 0x188: low byte 0x88
    EXPECT_EQ(t3.offset, 0x0Au);       // 5 * 2
    EXPECT_EQ(t3.oversampling, 0x30u); // 19 << 4 = 0x130: low byte 0x30
    EXPECT_FALSE(t3.commonModeSelect); // ACM choice at index 0
    EXPECT_FALSE(t3.avddVoltageSelect); // Type4 only
    EXPECT_TRUE(t3.aveSelect);          // AVE choice at index 1
    EXPECT_TRUE(t3.detector);           // "Voltage Detection" and the detector on
    EXPECT_FALSE(t3.detectorSelect);    // detector choice at index 0
    EXPECT_TRUE(t3.unityGainHigh);
    EXPECT_FALSE(t3.inputResistor);
    EXPECT_FALSE(t3.clockInverse);
    EXPECT_FALSE(t3.chopper);

    const S_AdcType34Values t4 = C_AdcType34Routine::Compute(C_SettingsReader(s), true);
    EXPECT_EQ(t4.gain, 0x06u);
    EXPECT_EQ(t4.channel, 0xB0u);   // 11 << 4
    EXPECT_EQ(t4.reference, 0x18u); // 3 * 8
    EXPECT_EQ(t4.mode2, 0x07u);     // ADCM3 as it is
    EXPECT_TRUE(t4.commonModeSelect); // written either way, as a bit
    EXPECT_FALSE(t4.commonModeBit);
    EXPECT_TRUE(t4.avddVoltageSelect);
    EXPECT_TRUE(t4.avddVoltageBit);
    EXPECT_TRUE(t4.aveBit);
    EXPECT_TRUE(t4.detectorSelect);
    EXPECT_FALSE(t4.detectorBit);
    EXPECT_FALSE(t4.unityGainHigh);
    EXPECT_TRUE(t4.inputResistor);
    EXPECT_TRUE(t4.clockInverse);
    EXPECT_TRUE(t4.chopper);

    // Another channel name: no detector blocks in either layout; Type3's
    // reference is 0 while FRVS is off.
    s.Set(type34::kChannel.textItem, L"B");
    s.Set(type34::kReferenceOn, L"0");
    for (const bool type4 : {false, true}) {
        const S_AdcType34Values v = C_AdcType34Routine::Compute(C_SettingsReader(s), type4);
        EXPECT_FALSE(v.detector) << type4;
        EXPECT_FALSE(v.detectorSelect) << type4;
    }
    EXPECT_EQ(C_AdcType34Routine::Compute(C_SettingsReader(s), false).reference, 0x00u);
    EXPECT_EQ(C_AdcType34Routine::Compute(C_SettingsReader(s), true).reference, 0x18u);
}

// ---- Type5 ----

TEST(AdcType5Routine, ComputesItsValues)
{
    C_TextSettings s;
    Choose(s, type5::kChargePumpClock, L"11");
    Choose(s, type5::kAmplifiers[0].gain1, L"10000000"); // 128 * 2 = 256: low byte 0
    Choose(s, type5::kAmplifiers[0].gain2, L"111");      // 7 << 4 = 0x70
    Choose(s, type5::kAmplifiers[0].clock, L"10");
    Choose(s, type5::kAmplifiers[1].gain1, L"11");       // 3 * 2 = 6
    Choose(s, type5::kAmplifiers[1].gain2, L"10001");    // 17 << 4 = 0x110: low byte 0x10
    Choose(s, type5::kAmplifiers[1].clock, L"1");
    Choose(s, items::kChannelAlternate, L"1001");        // 9
    Choose(s, type5::kResolution, L"1");                 // 1 << 4
    Fill(s, {{type5::kAmplifiers[1].enable, L"1"}, {type5::kOp2UnityGain, L"1"}});

    const struct {
        const wchar_t* lowBattery;
        bool half;
    } batteries[] = {
        {L"1/2 VBAT", true},
        {L"1/3 VBAT", false},
        {L"1/2 VBAT ", false}, // compared exactly
        {L"", false},
    };
    for (const auto& battery : batteries) {
        s.Set(type5::kLowBattery, battery.lowBattery);
        const S_AdcType5Values v = C_AdcType5Routine::Compute(C_SettingsReader(s));
        EXPECT_EQ(v.halfBattery, battery.half) << std::wstring(battery.lowBattery).size();
        EXPECT_EQ(v.chargePumpClock, 0x03u);
        EXPECT_FALSE(v.amplifiers[0].enable);
        EXPECT_EQ(v.amplifiers[0].gain1, 0x00u);
        EXPECT_EQ(v.amplifiers[0].gain2, 0x70u);
        EXPECT_EQ(v.amplifiers[0].clock, 0x02u);
        EXPECT_TRUE(v.amplifiers[1].enable);
        EXPECT_EQ(v.amplifiers[1].gain1, 0x06u);
        EXPECT_EQ(v.amplifiers[1].gain2, 0x10u);
        EXPECT_EQ(v.amplifiers[1].clock, 0x01u);
        EXPECT_EQ(v.channel, 0x09u);
        EXPECT_EQ(v.resolution, 0x10u);
        EXPECT_FALSE(v.op1Enable);
        EXPECT_TRUE(v.op2UnityGain);
    }
}

// ---- DA ----

TEST(DaRoutine, ComputesItsValues)
{
    const struct {
        const wchar_t* value;
        const wchar_t* enable;
        unsigned expected;
        bool enabled;
    } rows[] = {
        {L"1A3", L"1", 0xA3, true}, // 0x1A3, low byte
        {L"7f", L"-2", 0x7F, true}, // any nonzero enable
        {L"zz", L"0", 0x00, false}, // no number
    };
    for (const auto& row : rows) {
        C_TextSettings s;
        Fill(s, {{items::da::kOutValue, row.value}, {items::da::kEnable, row.enable}});
        const S_DaValues v = C_DaRoutine::Compute(C_SettingsReader(s));
        EXPECT_EQ(v.outValue, row.expected) << row.expected;
        EXPECT_EQ(v.enable, row.enabled) << row.expected;
    }
}

} // namespace
} // namespace tk8::emitra::test
