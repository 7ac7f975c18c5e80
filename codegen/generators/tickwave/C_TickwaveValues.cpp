/*
 * Computes and checks the register values of the timers and timer/counters. Raw values carry a
 * rounding half, and the Check and Initial functions turn them into bytes or 16-bit words by
 * truncation, with a flag marking illegal input. Non-finite input is always illegal and too large
 * a value is limited to the top, while the handling of negative values differs per function and
 * partly depends on the source. IllegalMessage builds the failure text from the unit's name and
 * the register letter.
 */
#include "C_TickwaveValues.h"

#include <cmath>

#include "TickwaveItems.h"

namespace tk8::emitra {
namespace {

// Each limit is a half below the next step: x at or above 255.5 would round to 256, so it is
// limited to 0xFF, and 65535.5 does the same for 16 bits.
constexpr double kLimit8 = 255.5;
constexpr double kLimit16 = 65535.5;
constexpr double kDutyTop = 256.5;

constexpr const wchar_t* kUnitNames[tk8::items::tickwave::kUnitCount] = {
    L"T0", L"T1", L"T2", L"T3", L"TC0", L"TC1", L"TC2", L"TC3",
};

// -1 counts as clear as well as 0, so PlainValue treats both as an output flag that is off.
bool IsClear(int flag)
{
    return flag == 0 || flag == -1;
}

// 256 minus the counts of `time` at `clock`, with the rounding half.
double CountsBefore256(const S_CounterInputs& in)
{
    return 256.0 - in.clock * in.interval + 0.5;
}

// Half a buzzer period before 256, with the rounding half.
double BuzzerValue(const S_CounterInputs& in)
{
    // With a clock of 1000000 and a buzzer frequency of 2000, this is 256 - 250 + 0.5 = 6.5.
    return 256.0 - (in.clock * 0.5) / in.buzzerHz + 0.5;
}

// Plain timer: neither output flag on (0 or -1); any other flag value gives 0.
double PlainValue(const S_CounterInputs& in)
{
    return IsClear(in.buzzerFlag) && IsClear(in.pwmFlag) ? CountsBefore256(in) : 0.0;
}

// Checked conversion of an in-range value: v is finite and within [0, limit).
unsigned Rounded(double v)
{
    return static_cast<unsigned>(v);
}

} // namespace

unsigned C_TickwaveValues::TruncatedByte(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Truncates toward zero and then wraps into 0..255, so 300.7 gives 44 and -3.2 gives 253.
    double low = std::fmod(std::trunc(v), 256.0);
    if (low < 0.0)
        low += 256.0;
    return static_cast<unsigned>(low);
}

S_CheckedValue C_TickwaveValues::Initial8(double x)
{
    if (!std::isfinite(x) || x < 0.0)
        return {0, true};
    // An x in [-0.5, 0) is still illegal, even though it would round to 0.
    if (x >= kLimit8)
        return {0xFF, false};
    return {Rounded(x + 0.5), false};
}

S_CheckedValue C_TickwaveValues::Initial16(double x)
{
    if (!std::isfinite(x) || x < 0.0)
        return {0, true};
    if (x >= kLimit16)
        return {0xFFFF, false};
    return {Rounded(x + 0.5), false};
}

double C_TickwaveValues::CountValue(const S_CounterInputs& in)
{
    if (IsSet(in.buzzerFlag))
        return BuzzerValue(in);
    // PWM without duty mode gives no count, while in duty mode the count is the plain one.
    if (IsSet(in.pwmFlag))
        return in.dutyFlag != 0 ? CountsBefore256(in) : 0.0;
    return PlainValue(in);
}

double C_TickwaveValues::ReloadValue(const S_CounterInputs& in)
{
    if (IsSet(in.buzzerFlag))
        return BuzzerValue(in);
    if (IsSet(in.pwmFlag))
        return in.dutyFlag == 0 ? in.clock * in.highTime + 0.5 : CountsBefore256(in);
    return PlainValue(in);
}

bool C_TickwaveValues::PeriodOverflows(double v, int periodIndex)
{
    static constexpr double kPeriodSize[] = {256.0, 64.0, 32.0, 16.0};
    // Indexes 0..3 give periods of 256, 64, 32 and 16 counts, and any other index counts as an
    // overflow. A value equal to the period still fits.
    if (periodIndex < 0 || periodIndex > 3)
        return true;
    return v > kPeriodSize[periodIndex];
}

S_CheckedValue C_TickwaveValues::CheckCount(double v, int source)
{
    // With source 0, a negative value is not illegal and wraps through TruncatedByte.
    if (!std::isfinite(v) || (v < 0.0 && source != 0))
        return {0, true};
    if (v >= kLimit8)
        return {0xFF, false};
    return {TruncatedByte(v), false};
}

S_CheckedValue C_TickwaveValues::CheckReload(double rounded, double v, int source, bool failedBefore)
{
    // failedBefore forces the failure. The checks look at v, while the returned byte comes from
    // rounded.
    if (!std::isfinite(v) || !std::isfinite(rounded) || (v < 0.0 && source != 0) || failedBefore)
        return {0, true};
    if (v >= kLimit8)
        return {0xFF, false};
    return {TruncatedByte(rounded), false};
}

S_CheckedValue C_TickwaveValues::CheckDuty(double v, int source)
{
    if (!std::isfinite(v))
        return {0, true};
    // Values from 255.5 to 256.5 are limited to 0xFF. Above that, with a source, the wrapped byte
    // is returned but flagged.
    if (v >= kLimit8 && v <= kDutyTop)
        return {0xFF, false};
    if (v > kDutyTop && source != 0)
        return {TruncatedByte(v), true};
    return {TruncatedByte(v), false};
}

double C_TickwaveValues::DutyValue(unsigned start, const S_CounterInputs& in)
{
    const double a = static_cast<double>(start);
    // The start value plus the high time's share of the remaining 256 - start counts, so start 156
    // with highTime/interval 0.5 gives 206.5.
    return (256.0 - a) * in.highTime / in.interval + a + 0.5;
}

std::wstring_view C_TickwaveValues::UnitName(int unit)
{
    return kUnitNames[unit];
}

std::wstring C_TickwaveValues::IllegalMessage(int unit, wchar_t registerLetter)
{
    // Unit 1 with 'C' gives "Illegal T1C initial time, please check parameters!".
    std::wstring message = L"Illegal ";
    message.append(UnitName(unit));
    message.push_back(registerLetter);
    message.append(L" initial time, please check parameters!");
    return message;
}

} // namespace tk8::emitra
