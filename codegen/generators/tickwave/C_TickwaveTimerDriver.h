#pragma once

namespace tk8::emitra {

class C_UnitRun;

// Drivers of the basic timers T0..T3 (units 0..3): each reads its timer's
// settings from the run, computes the register values, and emits its blocks
// in order into the run's output. An illegal initial value is emitted limited
// and left pending in the run.
class C_TickwaveTimerDriver {
public:
    C_TickwaveTimerDriver() = delete;

    static void RunT0(C_UnitRun& run);
    static void RunT1(C_UnitRun& run);
    // T2 or T3, chosen by the run's unit (2 or 3).
    static void RunT2T3(C_UnitRun& run);
};

} // namespace tk8::emitra
