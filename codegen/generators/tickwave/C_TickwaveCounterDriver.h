#pragma once
#include <string>
#include <vector>

#include "C_SettingsReader.h"

namespace tk8::emitra {

class C_UnitRun;

// What a timer/counter's settings give: the three mode-byte encodings (the
// template picks one), the clock-select bits, the count, reload and duty
// values with their comments, the block conditions, and the messages of the
// illegal values in the order they were found. The count, reload and duty
// fields are computed only with a clock source; the duty only in duty mode
// with the high pulse block asked for.
struct S_CounterValues {
    int source = 0;   // E_ClockSource
    int rateList = 0; // item of the rate list the clock comes from (the Fhosc one without a source)
    std::wstring sourceText;
    std::wstring clockComment;
    unsigned modeValue1 = 0; // "__TC#MValue1"
    unsigned modeValue2 = 0; // "__TC#MValue2"
    unsigned modeValue = 0;  // "__TC#MValue"
    bool cks1 = false;       // also the X8 bit
    bool cks2 = false;
    unsigned count = 0;
    std::wstring intervalComment;
    unsigned reload = 0;
    bool periodBlock = false;
    int periodIndex = 0;
    bool highBlock = false;
    bool dutyMode = false;
    unsigned duty = 0;
    std::wstring highComment;
    bool buzzerBlock = false;
    bool interrupt = false;
    bool greenMode = false;
    bool pwmOutput = false;
    bool enable = false;
    std::vector<std::wstring> messages;
};

// Driver of the timer/counters TC0..TC3 (units 4..7): one routine over the
// four rows of items. Compute derives the values; an illegal value is
// limited, and once a check of the run has failed every later reload check
// of the same run fails too (so the period overflow and a failed count
// surface as the reload message). Another unit's failure, or the other
// language's, never touches this run. Emit fills the unit's templates.
class C_TickwaveCounterDriver {
public:
    C_TickwaveCounterDriver() = delete;

    // `unit` is 4..7.
    static S_CounterValues Compute(const C_SettingsReader& read, int unit);
    static void Emit(C_UnitRun& run, const S_CounterValues& values);
    // Compute and Emit for the run's unit, handing the messages to the run.
    static void Run(C_UnitRun& run);
};

} // namespace tk8::emitra
