// Register values of the timer generator, case by case. Each row says where
// its expected value comes from.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "C_ClockRules.h"
#include "C_TickwaveValues.h"
#include "TickwaveFixture.h"

namespace tk8::emitra::test {
namespace {

// Infinity and NaN stand for a clock of 0/0 or a divider of 0; every check below must flag them as
// illegal instead of converting them.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using V = C_TickwaveValues;

// One case of a range check: why is printed when the row fails, input is the raw counter value,
// and value and illegal are the expected result.
struct S_CheckRow {
    const char* why;
    double input;
    unsigned value;
    bool illegal;
};

// Initial8 adds 0.5 and truncates, limits anything above 0xFF to 0xFF without an error, and gives
// 0 with the illegal flag for negative, NaN or infinite input, e.g. 100.5 + 0.5 = 101.
TEST(TickwaveValues, EightBitInitialValueRoundsAndLimits)
{
    const S_CheckRow rows[] = {
        {"clock 0: x = 256, limited", 256.0, 0xFF, false},
        {"255.49 + 0.5 = 255.99 truncates to 255", 255.49, 0xFF, false},
        {"255.6 is past the 255.5 limit", 255.6, 0xFF, false},
        {"156 counts left: 256 - 500 kHz * 0.2 ms", 156.0, 0x9C, false},
        {"100.4 rounds down", 100.4, 100, false},
        {"100.5 rounds up", 100.5, 101, false},
        {"0 is the last legal value", 0.0, 0x00, false},
        {"-0.1: the interval is longer than 256 counts", -0.1, 0x00, true},
        {"NaN (clock 0/0) is never converted", kNaN, 0x00, true},
        {"-inf (divider 0) is never converted", -kInf, 0x00, true},
        {"+inf is never converted", kInf, 0x00, true},
        {"far below the int range", -1e300, 0x00, true},
    };
    // Both fields are checked for each row, so a row that gets the right byte with the wrong flag
    // still fails, and its why string names it.
    for (const S_CheckRow& row : rows) {
        const S_CheckedValue v = V::Initial8(row.input);
        EXPECT_EQ(v.value, row.value) << row.why;
        EXPECT_EQ(v.illegal, row.illegal) << row.why;
    }
}

// The same rule with a 0xFFFF limit: 25536 + 0.5 truncates to 25536 = 0x63C0, while 65535.6 is
// limited rather than flagged.
TEST(TickwaveValues, SixteenBitInitialValueRoundsAndLimits)
{
    const S_CheckRow rows[] = {
        {"0x1234 + 0.3 rounds to 0x1234", 0x1234 + 0.3, 0x1234, false},
        {"25536 = 65536 - 4 MHz * 10 ms", 25536.0, 0x63C0, false},
        {"65535.4 rounds to 0xFFFF", 65535.4, 0xFFFF, false},
        {"65535.6 is past the limit", 65535.6, 0xFFFF, false},
        {"65536: clock 0", 65536.0, 0xFFFF, false},
        {"-0.5: illegal", -0.5, 0x0000, true},
        {"NaN", kNaN, 0x0000, true},
        {"-inf", -kInf, 0x0000, true},
    };
    for (const S_CheckRow& row : rows) {
        const S_CheckedValue v = V::Initial16(row.input);
        EXPECT_EQ(v.value, row.value) << row.why;
        EXPECT_EQ(v.illegal, row.illegal) << row.why;
    }
}

// TruncatedByte truncates toward zero and keeps the low byte in two's complement, even past the
// int range; infinity and NaN give 0. Example: -9.8 becomes -9, whose low byte is 0xF7.
TEST(TickwaveValues, TruncatedByteIsTheTwosComplementLowByte)
{
    const struct {
        const char* why;
        double v;
        unsigned byte;
    } rows[] = {
        {"0x1234.8 keeps 0x34", 0x1234 + 0.8, 0x34},
        {"-9.8 truncates to -9 = 0xF7", -9.8, 0xF7},
        {"-0.7 truncates to 0", -0.7, 0x00},
        {"256.5 wraps to 0", 256.5, 0x00},
        {"2^32 + 0x34, past the int range", 4294967296.0 + 0x34, 0x34},
        {"-(2^32) - 1, past the int range", -4294967297.0, 0xFF},
        {"1e300 is a multiple of 256", 1e300, 0x00},
        {"inf", kInf, 0x00},
        {"NaN", kNaN, 0x00},
    };
    for (const auto& row : rows)
        EXPECT_EQ(V::TruncatedByte(row.v), row.byte) << row.why;
}

// A set buzzer flag wins over PWM; PWM without the duty flag gives no count and reloads with the
// high-pulse counts; otherwise both come from the interval, e.g. 256 - 1e6 * 0.0001 + 0.5 = 156.5.
TEST(TickwaveValues, CounterValuesFollowTheModeOfTheOutputs)
{
    // clock 1 MHz; T = 100 us gives 100 counts; Th = 25 us; Fb = 2 kHz.
    const auto in = [](int buzzer, int pwm, int duty) {
        // The fields follow the order of the comment above, then the buzzer, PWM and duty flags.
        return S_CounterInputs{1000000.0, 0.0001, 0.000025, 2000.0, buzzer, pwm, duty};
    };
    const struct {
        const char* why;
        S_CounterInputs in;
        double count;
        double reload;
    } rows[] = {
        {"buzzer: 256 - 1e6 * 0.5 / 2000 + 0.5", in(1, 0, 0), 6.5, 6.5},
        {"buzzer -2 is set and wins over PWM", in(-2, 1, 1), 6.5, 6.5},
        {"PWM, duty flag 0: no count; reload = 25 counts of high pulse", in(0, 1, 0), 0.0, 25.5},
        {"PWM with duty register: both from the interval", in(0, 1, 1), 156.5, 156.5},
        {"PWM -2 is set", in(-1, -2, 0), 0.0, 25.5},
        {"plain timer (flags 0 / -1)", in(-1, 0, 0), 156.5, 156.5},
        {"an output flag of 2 is neither set nor clear", in(2, 0, 0), 0.0, 0.0},
    };
    for (const auto& row : rows) {
        EXPECT_DOUBLE_EQ(V::CountValue(row.in), row.count) << row.why;
        EXPECT_DOUBLE_EQ(V::ReloadValue(row.in), row.reload) << row.why;
    }
}

// 6.5 truncates to 6 and 256.5 is limited to 0xFF, while a negative or NaN count is illegal and
// reported as 0.
TEST(TickwaveValues, RangeChecksOfTheTimerCounters)
{
    // Count check.
    EXPECT_EQ(V::CheckCount(6.5, kSourceFhosc).value, 0x06u); // the buzzer example
    EXPECT_EQ(V::CheckCount(256.5, kSourceFcpu).value, 0xFFu); // T = 0 in a plain timer
    EXPECT_TRUE(V::CheckCount(-0.5, kSourceFcpu).illegal);
    EXPECT_TRUE(V::CheckCount(kNaN, kSourceFcpu).illegal);
    EXPECT_EQ(V::CheckCount(kNaN, kSourceFcpu).value, 0u);

    // Reload check: an earlier failure of the same run fails it whatever the value.
    EXPECT_EQ(V::CheckReload(128.5, 128.5, kSourceFcpu, false).value, 0x80u);
    // With the earlier-failure argument true, a value that passes on its own still comes back as 0
    // and illegal.
    const S_CheckedValue afterFailure = V::CheckReload(128.5, 128.5, kSourceFcpu, true);
    EXPECT_EQ(afterFailure.value, 0u);
    EXPECT_TRUE(afterFailure.illegal);
    // Inside the duty value the byte comes from x + 0.5 and the check from x.
    EXPECT_EQ(V::CheckReload(127.6 + 0.5, 127.6, kSourceFcpu, false).value, 128u);
    EXPECT_EQ(V::CheckReload(255.4 + 0.5, 255.4, kSourceFcpu, false).value, 255u);
    EXPECT_TRUE(V::CheckReload(-0.2 + 0.5, -0.2, kSourceFcpu, false).illegal);

    // Period overflow: 70 counts of high pulse do not fit the 64-count period.
    EXPECT_TRUE(V::PeriodOverflows(70.5, 1));
    EXPECT_FALSE(V::PeriodOverflows(64.0, 1));
    EXPECT_FALSE(V::PeriodOverflows(200.5, 0));
    EXPECT_TRUE(V::PeriodOverflows(16.5, 3));
    EXPECT_TRUE(V::PeriodOverflows(1.0, 4));
    EXPECT_TRUE(V::PeriodOverflows(1.0, -1));

    // Duty check.
    EXPECT_EQ(V::CheckDuty(256.5, kSourceFcpu).value, 0xFFu); // Th = T
    EXPECT_EQ(V::CheckDuty(255.5, kSourceFcpu).value, 0xFFu);
    EXPECT_EQ(V::CheckDuty(160.5, kSourceFcpu).value, 0xA0u);
    // Past 256.5 the duty is illegal but keeps its truncated low byte, 300 - 256 = 44; -3.2
    // truncates to -3 and stays legal as 0xFD.
    const S_CheckedValue over = V::CheckDuty(300.7, kSourceFcpu);
    EXPECT_TRUE(over.illegal);
    EXPECT_EQ(over.value, 300u - 256u); // the truncated low byte, not 0
    EXPECT_FALSE(V::CheckDuty(-3.2, kSourceFcpu).illegal);
    EXPECT_EQ(V::CheckDuty(-3.2, kSourceFcpu).value, 0xFDu);
    EXPECT_TRUE(V::CheckDuty(kInf, kSourceFcpu).illegal);
    EXPECT_EQ(V::CheckDuty(kInf, kSourceFcpu).value, 0u);
}

// The high pulse starts at a and covers the share Th/T of the remaining 256 - a counts: 0.000128 /
// 0.000512 = 0.25, and 128 * 0.25 = 32 is added to 0x80 and 0.5.
TEST(TickwaveValues, DutyValuePlacesTheHighPulseBetweenStartAndTop)
{
    // a = 0x80, Th/T = 0.25: 0x80 + 128 * 0.25 + 0.5 = 160.5 -> 0xA0.
    const S_CounterInputs quarter{250000.0, 0.000512, 0.000128, 0.0, 0, 1, 1};
    EXPECT_DOUBLE_EQ(V::DutyValue(0x80, quarter), 160.5);
    // Th = T: the pulse ends at 256 -> 256.5, limited to 0xFF by the duty check.
    const S_CounterInputs full{250000.0, 0.000512, 0.000512, 0.0, 0, 1, 1};
    EXPECT_DOUBLE_EQ(V::DutyValue(0x80, full), 256.5);
}

// IsSet accepts 1 and -2 but not 0, -1 or 2; RateBits shifts the low four bits into the upper
// nibble, so 0b101 becomes 0x50.
TEST(TickwaveValues, FlagTestsAndRateBits)
{
    EXPECT_TRUE(V::IsSet(1));
    EXPECT_TRUE(V::IsSet(-2));
    EXPECT_FALSE(V::IsSet(0));
    EXPECT_FALSE(V::IsSet(-1));
    EXPECT_FALSE(V::IsSet(2));
    EXPECT_EQ(V::RateBits(0b101), 0x50u);
    EXPECT_EQ(V::RateBits(0x1F), 0xF0u); // only the low four bits reach the rate field
}

} // namespace
} // namespace tk8::emitra::test
