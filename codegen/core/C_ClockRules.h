#pragma once
#include <string>
#include <string_view>

#include "I_PeripheralSettings.h"

namespace tk8::emitra {

// Clock sources of a timer, as its driver derives them from the clock source text.
enum E_ClockSource : int {
    kSourceNone = 0,  // any other text (an external pin, a lower-case "fcpu", nothing)
    kSourceFcpu = 1,  // "Fcpu"
    kSourceFhosc = 2, // "Fhosc"
};

// The clock rules of the chip: unit tables, the timer clock derived from the
// oscillator items of the timer settings object, times, and the clock
// comment. Every peripheral clocked from the oscillator (the timers, the SIO)
// computes with them. Every function is pure apart from reading the settings
// object it is given (borrowed; null reads as missing settings). Bad input is
// not refused: a divider of 0 or a text without a number gives an infinite or
// NaN clock, and callers treat a non-finite register value as illegal.
class C_ClockRules {
public:
    C_ClockRules() = delete;

    // Hz per unit for "MHZ", "KHZ", "HZ", looked up after upper-casing; 0 for any other text.
    static double FrequencyMultiplier(std::wstring_view unit);
    // Seconds per unit for "ms", "us", "s", looked up exactly; 0 for any other text.
    static double TimeMultiplier(std::wstring_view unit);
    // The decimal number in `text` after its first `skip` characters, read as
    // wcstod does (leading blanks skipped, stops at the first character that
    // cannot continue a number); 0 when there is none.
    static double NumberAfter(std::wstring_view text, std::size_t skip);
    // kSourceFcpu for exactly "Fcpu", kSourceFhosc for exactly "Fhosc", else kSourceNone.
    static int SourceCode(std::wstring_view sourceText);

    // The timer clock in Hz: the oscillator (value and unit items) divided by
    // the Fcpu divider of the Fcpu selection item (Fcpu only) and by the rate of
    // the text item `rateList` ("Fcpu/N" or "Fhosc/N"). 0 without settings or
    // clock source.
    static double ClockHz(orlith::common::I_PeripheralSettings* settings, int source, int rateList);
    // Interval time in seconds: time-unit multiplier times value.
    static double Seconds(std::wstring_view unit, double value);

    // "Fcpu: <f><unit>``CLK source: Fcpu" (the oscillator over the divider) or
    // "Fhosc: <f><unit>``CLK source: Fhosc"; the empty text for kSourceNone.
    static std::wstring ClockComment(orlith::common::I_PeripheralSettings* settings, int source);
};

} // namespace tk8::emitra
