#pragma once

namespace tk8::emitra {

class C_UnitRun;

// Driver of the timer/counters TC0..TC3 (units 4..7): one routine over four
// rows of setting ids. Reads the unit's settings from the run, computes the
// mode byte, clock-select bits and the count, reload and duty values, and
// emits its blocks in order. Illegal values are emitted limited and left
// pending in the run; a reload check fails while any error is pending.
class C_TickwaveCounterDriver {
public:
    C_TickwaveCounterDriver() = delete;

    static void Run(C_UnitRun& run);
};

} // namespace tk8::emitra
