#pragma once
#include <string>
#include <string_view>

namespace tk8::emitra {

// A register value after its range check: the value to write, and whether the
// input was illegal (the caller then reports the register's message).
struct S_CheckedValue {
    unsigned value;
    bool illegal;
};

// What a timer/counter value is computed from: the timer clock (Hz), the
// interval time T and high pulse time Th (seconds), the buzzer frequency Fb
// (Hz) and the page flags as read (see C_TickwaveCounterDriver).
struct S_CounterInputs {
    double clock;
    double interval;
    double highTime;
    double buzzerHz;
    int buzzerFlag;
    int pwmFlag;
    int dutyFlag; // duty register mode flag
};

// Register values of the timers and their range checks. Pure functions. Each
// value v of a timer/counter already includes the rounding half; its register
// byte is v truncated toward zero, low eight bits kept. A non-finite value is
// always illegal and gives 0, so no infinity or NaN is ever converted to an
// integer, and values far outside the int range are reduced without overflow.
class C_TickwaveValues {
public:
    C_TickwaveValues() = delete;

    // The set test of a page flag: 1 or -2 (0 and -1 are clear).
    static bool IsSet(int flag) { return flag == 1 || flag == -2; }
    // The rate field of a mode register: the choice byte moved to bits 7..4.
    static unsigned RateBits(int choiceValue) { return (static_cast<unsigned>(choiceValue) << 4) & 0xFFu; }

    // Low eight bits of v truncated toward zero, as a two's-complement byte; 0 for a non-finite v.
    static unsigned TruncatedByte(double v);

    // T0C from x = 256 - clock * time: illegal below 0, 0xFF from 255.5, else x rounded.
    static S_CheckedValue Initial8(double x);
    // T1C, T2C, T3C from x = 65536 - clock * time: illegal below 0, 0xFFFF from 65535.5, else x rounded.
    static S_CheckedValue Initial16(double x);

    // The raw count value v of a timer/counter (TCnC).
    static double CountValue(const S_CounterInputs& in);
    // The raw reload value v (auto-reload register).
    static double ReloadValue(const S_CounterInputs& in);
    // True when a PWM high pulse of v counts does not fit the period of
    // `periodIndex` (0..3: 256, 64, 32, 16 counts; any other index never fits).
    static bool PeriodOverflows(double v, int periodIndex);

    // Count check: illegal when v < 0 with a clock source; 0xFF from 255.5.
    static S_CheckedValue CheckCount(double v, int source);
    // Reload check of v, whose byte is taken from `rounded` (R passes v for
    // both): illegal when v < 0 with a clock source or when an earlier check
    // of the same unit's run has failed; 0xFF from 255.5.
    static S_CheckedValue CheckReload(double rounded, double v, int source, bool failedBefore);
    // Duty check: 0xFF for 255.5..256.5; above that illegal with a clock
    // source, the value keeping its truncated byte.
    static S_CheckedValue CheckDuty(double v, int source);
    // The raw duty value v from the reload byte `start` the counter starts at:
    // the end of the high pulse Th/T of the way from `start` to 256.
    static double DutyValue(unsigned start, const S_CounterInputs& in);

    // "T0".."T3", "TC0".."TC3" for units 0..7; `unit` must be in range.
    static std::wstring_view UnitName(int unit);
    // "Illegal <unit><register> initial time, please check parameters!" with
    // register 'C' (count or initial value), 'R' (reload) or 'D' (duty).
    static std::wstring IllegalMessage(int unit, wchar_t registerLetter);
};

} // namespace tk8::emitra
