// What the timer drivers compute from the settings, before any template is
// filled: one row per case, each with the worked value it must give. Clock
// throughout: a 16 MHz oscillator with Fcpu = Fhosc/4 = 4 MHz.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "C_ClockRules.h"
#include "C_TickwaveCounterDriver.h"
#include "C_TickwaveTimerDriver.h"
#include "TickwaveFixture.h"
#include "TickwaveItems.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::tickwave;
namespace t0 = items::t0;
namespace t1 = items::t1;

using Setting = std::pair<int, const wchar_t*>;
using Messages = std::vector<std::wstring>;

// The drivers record this exact text when a computed register value does not fit. The tests
// compare whole message lists, so the wording must match character for character.
std::wstring Illegal(const wchar_t* registerName)
{
    return std::wstring(L"Illegal ") + registerName + L" initial time, please check parameters!";
}

// The oscillator, then the row's own settings over the base ones (a later setting wins).
C_TickwaveSettings Settings(std::initializer_list<Setting> base, const std::vector<Setting>& row)
{
    // The oscillator is set first, so a base or row setting can replace it, as the unknown-unit
    // and zero-divider rows do.
    C_TickwaveSettings s;
    s.Set(items::kOscillatorValue, L"16");
    s.Set(items::kOscillatorUnit, L"MHZ");
    s.Set(items::kFcpuSelection, L"Fhosc/4");
    for (const Setting& setting : base)
        s.Set(setting.first, setting.second);
    // Row settings go in after the base ones, so a row that names an item again replaces the base
    // value.
    for (const Setting& setting : row)
        s.Set(setting.first, setting.second);
    return s;
}

// T0 on Fcpu/8 = 500 kHz (rate entry 101 -> bits 0x50), 0.2 ms.
const std::initializer_list<Setting> kT0Base = {
    {t0::kRate.indexList, L"Fcpu/256|Fcpu/128|Fcpu/64|Fcpu/32|Fcpu/16|Fcpu/8|Fcpu/4|Fcpu/2"},
    {t0::kRate.valueItem, L"000|001|010|011|100|101|110|111"},
    {t0::kRate.textItem, L"Fcpu/8"},
    {t0::kIntervalUnit, L"ms"},
    {t0::kIntervalValue, L"0.2"},
};

TEST(TickwaveCompute, T0)
{
    // `why` is streamed into every failed expectation, so a failing case names itself.
    struct Row {
        const char* why;
        std::vector<Setting> settings;
        unsigned initial;
        std::wstring intervalComment;
        Messages messages;
    };
    // With 500 kHz, initial is 256 minus the counts. A value that does not fit gives 0x00 and one
    // T0C message. In the GHZ row the clock is 0, so zero counts leave 256, which is limited to
    // 0xFF. With divider 0, 256 minus an infinite count is reported illegal.
    const Row rows[] = {
        {"0.2 ms at 500 kHz = 100 counts: 256 - 100 = 0x9C", {}, 0x9C, L"0.200000ms", {}},
        {"1 ms = 500 counts do not fit", {{t0::kIntervalValue, L"1"}}, 0x00, L"1.000000ms", {Illegal(L"T0C")}},
        {"real-time clock: cleared, yet still checked", {{t0::kRealTimeClock, L"-2"}, {t0::kIntervalValue, L"1"}},
         0x00, L"1.000000ms", {Illegal(L"T0C")}},
        {"real-time clock with a legal interval: cleared, no message", {{t0::kRealTimeClock, L"1"}}, 0x00,
         L"0.200000ms", {}},
        {"unknown frequency unit: clock 0, x = 256 limited", {{items::kOscillatorUnit, L"GHZ"}}, 0xFF,
         L"0.200000ms", {}},
        {"divider 0: infinite clock, never converted", {{items::kFcpuSelection, L"Fhosc/0"}}, 0x00, L"0.200000ms",
         {Illegal(L"T0C")}},
    };
    for (const Row& row : rows) {
        C_TickwaveSettings s = Settings(kT0Base, row.settings);
        // ComputeT0 works from a reader over the settings and fills no template, so any message
        // here comes from the range check alone.
        const S_T0Values v = C_TickwaveTimerDriver::ComputeT0(C_SettingsReader(s));
        EXPECT_EQ(v.initial, row.initial) << row.why;
        // Every row keeps Fcpu/8, whose value entry 101 shifted left by four gives 0x50.
        EXPECT_EQ(v.rateBits, 0x50u) << row.why;
        // The comment shows the interval as entered, with six decimals and its unit, even when the
        // value is cleared or illegal.
        EXPECT_EQ(v.intervalComment, row.intervalComment) << row.why;
        EXPECT_EQ(v.messages, row.messages) << row.why;
    }
}

// T1 with both rate lists; 1 MHz oscillator so Fhosc/1 counts microseconds.
const std::initializer_list<Setting> kT1Base = {
    {items::kOscillatorValue, L"1"},
    {t1::kFcpuRate.indexList, L"Fcpu/1|Fcpu/2|Fcpu/4|Fcpu/8"},
    {t1::kFcpuRate.valueItem, L"00|01|10|11"},
    {t1::kFcpuRate.textItem, L"Fcpu/2"},
    {t1::kFhoscRate.indexList, L"Fhosc/1|Fhosc/2|Fhosc/4|Fhosc/8"},
    {t1::kFhoscRate.valueItem, L"00|01|10|11"},
    {t1::kFhoscRate.textItem, L"Fhosc/1"},
    {t1::kSource, L"Fhosc"},
    {t1::kIntervalUnit, L"us"},
    {t1::kIntervalValue, L"60875.7"},
};

TEST(TickwaveCompute, T1)
{
    struct Row {
        const char* why;
        std::vector<Setting> settings;
        int source;
        int rateList;
        unsigned rateBits;
        unsigned initial;
        unsigned lowByte;
        Messages messages;
    };
    // At 1 MHz on Fhosc/1 one count is 1 us: 65536 - 60875.7 = 4660.3, and 4660 = 0x1234 with low
    // byte 0x34. On Fcpu, 1 MHz / 4 / 2 = 125 kHz, so 8000 us is 1000 counts: 65536 - 1000 =
    // 0xFC18, low byte 0x18. In the third row, -10.3 + 0.5 = -9.8 truncates to -9, whose low byte
    // is 0xF7.
    const Row rows[] = {
        {"65536 - 60875.7 = 0x1234 + 0.3", {}, kSourceFhosc, t1::kFhoscRate.textItem, 0x00, 0x1234, 0x34, {}},
        {"Fcpu/2 of 0.25 MHz: 125 kHz, rate entry 01", {{t1::kSource, L"Fcpu"}, {t1::kIntervalValue, L"8000"}},
         kSourceFcpu, t1::kFcpuRate.textItem, 0x10, 65536 - 1000, 0x18, {}},
        {"x = -10.3: limited to 0, the low byte taken before the limit", {{t1::kIntervalValue, L"65546.3"}},
         kSourceFhosc, t1::kFhoscRate.textItem, 0x00, 0x0000, 0xF7, {Illegal(L"T1C")}},
        {"lower-case fcpu: no source, rate from the Fhosc lists, nothing checked", {{t1::kSource, L"fcpu"}},
         kSourceNone, t1::kFhoscRate.textItem, 0x00, 0x0000, 0x00, {}},
    };
    for (const Row& row : rows) {
        C_TickwaveSettings s = Settings(kT1Base, row.settings);
        const S_T1Values v = C_TickwaveTimerDriver::ComputeT1(C_SettingsReader(s));
        // rateList tells which list the rate was read from. With no source it is still the Fhosc
        // list, yet no value is computed.
        EXPECT_EQ(v.source, row.source) << row.why;
        EXPECT_EQ(v.rateList, row.rateList) << row.why;
        EXPECT_EQ(v.rateBits, row.rateBits) << row.why;
        EXPECT_EQ(v.initial, row.initial) << row.why;
        EXPECT_EQ(v.initialLowByte, row.lowByte) << row.why;
        EXPECT_EQ(v.messages, row.messages) << row.why;
    }
}

TEST(TickwaveCompute, T1CaptureBlocksNeedTheEnableAndTheChipsCaptureFunctions)
{
    struct Row {
        const char* why;
        const wchar_t* enable;
        const wchar_t* present;
        bool captureBlocks;
        bool enableBlock;
    };
    // The set test accepts 1 and -2, while T1's own enable block takes any nonzero value, hence
    // the row with 2.
    const Row rows[] = {
        {"enabled on a chip with capture", L"1", L"1", true, true},
        {"-2 passes the set test", L"-2", L"1", true, true},
        {"2 is nonzero but not set: only T1's own block", L"2", L"1", false, true},
        {"a chip without capture functions", L"1", L"0", false, true},
        {"disabled", L"0", L"1", false, false},
    };
    for (const Row& row : rows) {
        // The mode control's flag is on and its choice "b" maps to value 1, so any difference
        // between the control and captureBlocks comes from the capture gate, not from the
        // control's own settings.
        C_TickwaveSettings s = Settings(kT1Base, {{t1::kEnable, row.enable},
                                                  {t1::kCapturePresent, row.present},
                                                  {t1::kModeControl.flag, L"1"},
                                                  {t1::kModeControl.choice.indexList, L"a|b"},
                                                  {t1::kModeControl.choice.valueItem, L"0|1"},
                                                  {t1::kModeControl.choice.textItem, L"b"}});
        const S_T1Values v = C_TickwaveTimerDriver::ComputeT1(C_SettingsReader(s));
        EXPECT_EQ(v.captureBlocks, row.captureBlocks) << row.why;
        EXPECT_EQ(v.enable, row.enableBlock) << row.why;
        // When the capture blocks are off, the mode control reads as off with value 0 even though
        // its flag is set.
        EXPECT_EQ(v.controls[kModeControl].on, row.captureBlocks) << row.why;
        EXPECT_EQ(v.controls[kModeControl].value, row.captureBlocks ? 1u : 0u) << row.why;
    }
}

TEST(TickwaveCompute, T2AndT3)
{
    struct Row {
        const char* why;
        int unit;
        std::vector<Setting> settings;
        bool flags; // interrupt, capture and enable, all set to the row's flag value
        bool overflowMode;
        unsigned initial;
        Messages messages;
    };
    // Both item sets have the same fields, so one row type and one loop cover T2 and T3.
    const auto t2 = items::kT2Items;
    const auto t3 = items::kT3Items;
    // Fhosc/1 of 16 MHz for 1 ms gives 16000 counts, and 65536 - 16000 = 49536 = 0xC180. In the
    // last row, 5 ms gives 80000 counts, which exceeds 65536.
    const Row rows[] = {
        {"T2: 1 ms on Fhosc/1 = 16000 counts: 65536 - 16000 = 0xC180", items::kT2,
         {{t2.source, L"Fhosc"}, {t2.fhoscRate.textItem, L"Fhosc/1"}, {t2.intervalUnit, L"ms"},
          {t2.intervalValue, L"1"}, {t2.interrupt, L"-2"}, {t2.captureEnable, L"-2"}, {t2.enable, L"-2"},
          {t2.captureMode, L"CPT2 overflow mode"}},
         true, true, 0xC180, {}},
        {"T2 takes 2 as clear; T3's overflow text is not T2's", items::kT2,
         {{t2.interrupt, L"2"}, {t2.captureEnable, L"2"}, {t2.enable, L"2"}, {t2.captureMode, L"CPT3 overflow mode"}},
         false, false, 0x0000, {}},
        {"T3 takes any nonzero value", items::kT3,
         {{t3.interrupt, L"2"}, {t3.captureEnable, L"2"}, {t3.enable, L"2"}, {t3.captureMode, L"CPT3 overflow mode"}},
         true, true, 0x0000, {}},
        {"T3: 5 ms = 80000 counts do not fit", items::kT3,
         {{t3.source, L"Fhosc"}, {t3.fhoscRate.textItem, L"Fhosc/1"}, {t3.intervalUnit, L"ms"},
          {t3.intervalValue, L"5"}},
         false, false, 0x0000, {Illegal(L"T3C")}},
    };
    for (const Row& row : rows) {
        // Without base settings, rows that set no source get initial 0 and raise no message.
        C_TickwaveSettings s = Settings({}, row.settings);
        // The unit number selects T2's or T3's flag tests, overflow text and message name.
        const S_CaptureTimerValues v = C_TickwaveTimerDriver::ComputeT2T3(C_SettingsReader(s), row.unit);
        EXPECT_EQ(v.interrupt, row.flags) << row.why;
        EXPECT_EQ(v.capture, row.flags) << row.why;
        EXPECT_EQ(v.enable, row.flags) << row.why;
        EXPECT_EQ(v.overflowMode, row.overflowMode) << row.why;
        EXPECT_EQ(v.initial, row.initial) << row.why;
        EXPECT_EQ(v.messages, row.messages) << row.why;
    }
}

// A timer/counter on Fcpu/4 = 1 MHz (entry 10 -> bits 0x20), 100 us.
std::vector<Setting> CounterBase(int unit)
{
    // The items come from the unit's own table, so this one base serves TC0, TC1 and TC2. Fcpu/4
    // of 4 MHz is 1 MHz, one count per microsecond, and highUnit in us makes a row's high pulse
    // value a count too.
    const items::S_CounterItems& tc = items::CounterItems(unit);
    return {
        {tc.source, L"Fcpu"},
        {tc.fcpuRate.indexList, L"Fcpu/1|Fcpu/2|Fcpu/4|Fcpu/8"},
        {tc.fcpuRate.valueItem, L"00|01|10|11"},
        {tc.fcpuRate.textItem, L"Fcpu/4"},
        {tc.fhoscRate.indexList, L"Fhosc/1|Fhosc/2|Fhosc/4"},
        {tc.fhoscRate.valueItem, L"00|01|10"},
        {tc.fhoscRate.textItem, L"Fhosc/4"},
        {tc.intervalUnit, L"us"},
        {tc.intervalValue, L"100"},
        {tc.highUnit, L"us"},
    };
}

using CounterField = int items::S_CounterItems::*;

TEST(TickwaveCompute, CounterValuesAndTheirChecks)
{
    using S = items::S_CounterItems;
    struct Row {
        const char* why;
        std::vector<std::pair<CounterField, const wchar_t*>> settings;
        unsigned count;
        unsigned reload;
        unsigned duty;
        std::wstring intervalComment;
        Messages messages;
    };
    // The frequency follows from the period: 100 us gives 10000 Hz and 128 us gives 7812.5 Hz. In
    // duty mode, 256 - 128 = 0x80. A high pulse of 32 us adds 32 + 0.5 to reach 160.5, so 0xA0. A
    // pulse of 192 us adds 192 to reach 320.5, and 320 - 256 leaves 0x40. For the 2 kHz buzzer,
    // the half period is 250 us, so 256 - 250 + 0.5 = 6.5 gives 0x06.
    const Row rows[] = {
        {"plain: 256 - 100 + 0.5 -> 0x9C for count and reload", {}, 0x9C, 0x9C, 0,
         L"100.000000us(10000.000000HZ)", {}},
        {"plain, T = 0: 256.5 -> 0xFF", {{&S::intervalValue, L"0"}}, 0xFF, 0xFF, 0, L"0.000000us(Invalid HZ)", {}},
        {"1000 us: the count fails, so the reload of the same run fails too", {{&S::intervalValue, L"1000"}}, 0x00,
         0x00, 0, L"1000.000000us(1000.000000HZ)", {Illegal(L"TC0C"), Illegal(L"TC0R")}},
        {"PWM without duty register: count 0, reload = 60 us of high pulse + 0.5",
         {{&S::pwm, L"1"}, {&S::highValue, L"60"}}, 0x00, 0x3C, 0, L"100.000000us(10000.000000HZ)", {}},
        {"PWM period index 1 holds 64 counts: 70 do not fit, the reload fails",
         {{&S::pwm, L"1"}, {&S::highValue, L"70"}, {&S::periodIndex, L"1"}}, 0x00, 0x00, 0,
         L"100.000000us(10000.000000HZ)", {Illegal(L"TC0R")}},
        {"a period index outside 0..3 never fits", {{&S::pwm, L"1"}, {&S::highValue, L"10"}, {&S::periodIndex, L"7"}},
         0x00, 0x00, 0, L"100.000000us(10000.000000HZ)", {Illegal(L"TC0R")}},
        {"duty mode, T = 128 us starts at 0x80; Th/T = 0.25: 0x80 + 32 + 0.5 -> 0xA0",
         {{&S::pwm, L"1"}, {&S::dutyMode, L"1"}, {&S::highFlag, L"1"}, {&S::intervalValue, L"128"},
          {&S::highValue, L"32"}},
         0x80, 0x80, 0xA0, L"128.000000us(7812.500000HZ)", {}},
        {"duty mode, Th = T: 256.5 -> 0xFF",
         {{&S::pwm, L"1"}, {&S::dutyMode, L"1"}, {&S::highFlag, L"1"}, {&S::intervalValue, L"128"},
          {&S::highValue, L"128"}},
         0x80, 0x80, 0xFF, L"128.000000us(7812.500000HZ)", {}},
        {"duty mode, Th > T: 320.5 keeps its low byte 0x40 and reports the duty",
         {{&S::pwm, L"1"}, {&S::dutyMode, L"1"}, {&S::highFlag, L"1"}, {&S::intervalValue, L"128"},
          {&S::highValue, L"192"}},
         0x80, 0x80, 0x40, L"128.000000us(7812.500000HZ)", {Illegal(L"TC0D")}},
        {"duty mode without the high pulse block: no duty computed",
         {{&S::pwm, L"1"}, {&S::dutyMode, L"1"}, {&S::intervalValue, L"128"}, {&S::highValue, L"192"}}, 0x80,
         0x80, 0, L"128.000000us(7812.500000HZ)", {}},
        {"buzzer 2 kHz at 1 MHz: 256 - 250 + 0.5 -> 0x06; the comment shows the full period",
         {{&S::buzzer, L"1"}, {&S::buzzerUnit, L"kHz"}, {&S::buzzerValue, L"2"}}, 0x06, 0x06, 0,
         L"0.500000ms(2.000000kHz)", {}},
        {"no clock source: nothing is computed or checked",
         {{&S::source, L"TC0 pin"}, {&S::intervalValue, L"1000"}}, 0, 0, 0, L"", {}},
    };
    for (const Row& row : rows) {
        std::vector<Setting> settings = CounterBase(items::kTC0);
        // Member pointers are resolved against TC0's table and appended after the base, so a row
        // names fields instead of item numbers and its values replace the base ones.
        for (const auto& [field, value] : row.settings)
            settings.emplace_back(items::CounterItems(items::kTC0).*field, value);
        C_TickwaveSettings s = Settings({}, settings);
        // A message order of C before R shows the count is checked before the reload.
        const S_CounterValues v = C_TickwaveCounterDriver::Compute(C_SettingsReader(s), items::kTC0);
        EXPECT_EQ(v.count, row.count) << row.why;
        EXPECT_EQ(v.reload, row.reload) << row.why;
        EXPECT_EQ(v.duty, row.duty) << row.why;
        EXPECT_EQ(v.intervalComment, row.intervalComment) << row.why;
        EXPECT_EQ(v.messages, row.messages) << row.why;
    }
}

TEST(TickwaveCompute, CounterModeBytesAndClockSelectBits)
{
    using S = items::S_CounterItems;
    struct Row {
        const char* why;
        int unit;
        std::vector<std::pair<CounterField, const wchar_t*>> settings;
        const wchar_t* fhoscRate;
        unsigned mode1, mode2, mode;
        bool cks1, cks2;
    };
    // Rate bits 0x20 on either source (entry 10 of both lists).
    const Row rows[] = {
        {"TC0 Fcpu", items::kTC0, {}, L"Fhosc/4", 0x20, 0x20, 0x20, false, false},
        {"TC0 Fhosc: +0x08 in the second encoding, +0x04 in the plain one", items::kTC0,
         {{&S::source, L"Fhosc"}}, L"Fhosc/4", 0x20, 0x28, 0x24, true, false},
        {"TC0 Fhosc/1 divides by one through CKS2", items::kTC0, {{&S::source, L"Fhosc"}}, L"Fhosc/1", 0x00, 0x08,
         0x04, true, true},
        {"TC1 Fhosc/1 has no CKS2", items::kTC1, {{&S::source, L"Fhosc"}}, L"Fhosc/1", 0x00, 0x08, 0x04, true,
         false},
        {"TC0 without source", items::kTC0, {{&S::source, L"TC0 pin"}}, L"Fhosc/4", 0x08, 0x00, 0x08, false, false},
        {"TC1 auto-reload and buzzer: +0x04 +0x02 in the first two encodings", items::kTC1,
         {{&S::autoReload, L"1"}, {&S::buzzer, L"1"}}, L"Fhosc/4", 0x26, 0x06, 0x20, false, false},
        {"TC0 auto-reload is not part of its second encoding", items::kTC0, {{&S::autoReload, L"1"}}, L"Fhosc/4",
         0x24, 0x20, 0x20, false, false},
        {"TC0 PWM 1 sets bit 0 everywhere", items::kTC0, {{&S::pwm, L"1"}}, L"Fhosc/4", 0x21, 0x21, 0x21, false,
         false},
        {"TC1 PWM 1: not in the plain encoding", items::kTC1, {{&S::pwm, L"1"}}, L"Fhosc/4", 0x21, 0x01, 0x20,
         false, false},
        {"PWM -2 is PWM mode but sets no bit", items::kTC0, {{&S::pwm, L"-2"}}, L"Fhosc/4", 0x20, 0x20, 0x20,
         false, false},
    };
    for (const Row& row : rows) {
        const items::S_CounterItems& tc = items::CounterItems(row.unit);
        std::vector<Setting> settings = CounterBase(row.unit);
        // The Fhosc list is appended again with the row's rate text after it, so that choice
        // replaces the base's Fhosc/4. Fhosc/1 is entry 00, which is why those rows carry no rate
        // bits.
        settings.emplace_back(tc.fhoscRate.indexList, L"Fhosc/1|Fhosc/2|Fhosc/4");
        settings.emplace_back(tc.fhoscRate.textItem, row.fhoscRate);
        for (const auto& [field, value] : row.settings)
            settings.emplace_back(tc.*field, value);
        C_TickwaveSettings s = Settings({}, settings);
        const S_CounterValues v = C_TickwaveCounterDriver::Compute(C_SettingsReader(s), row.unit);
        EXPECT_EQ(v.modeValue1, row.mode1) << row.why;
        EXPECT_EQ(v.modeValue2, row.mode2) << row.why;
        EXPECT_EQ(v.modeValue, row.mode) << row.why;
        // cks1 follows the Fhosc source. cks2 is set only for TC0 on Fhosc/1, as the TC1 row
        // shows.
        EXPECT_EQ(v.cks1, row.cks1) << row.why;
        EXPECT_EQ(v.cks2, row.cks2) << row.why;
    }
}

TEST(TickwaveCompute, CounterMessagesNameTheirOwnUnit)
{
    // The same illegal interval on TC2: both messages name TC2.
    std::vector<Setting> settings = CounterBase(items::kTC2);
    settings.emplace_back(items::CounterItems(items::kTC2).intervalValue, L"1000");
    C_TickwaveSettings s = Settings({}, settings);
    const S_CounterValues v = C_TickwaveCounterDriver::Compute(C_SettingsReader(s), items::kTC2);
    // With the same illegal 1000 us interval, the count and reload messages both carry the unit's
    // own name, in C-then-R order.
    EXPECT_EQ(v.messages, (Messages{Illegal(L"TC2C"), Illegal(L"TC2R")}));
}

} // namespace
} // namespace tk8::emitra::test
