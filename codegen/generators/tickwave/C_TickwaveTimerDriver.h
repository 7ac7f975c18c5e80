#pragma once
#include <array>
#include <string>
#include <vector>

#include "C_SettingsReader.h"

namespace tk8::emitra {

class C_UnitRun;

// What T0's settings give: register values, comments, block conditions, and
// the messages of the illegal values in the order they were found.
struct S_T0Values {
    bool realTimeClock = false;
    unsigned rateBits = 0;
    std::wstring clockComment;
    unsigned initial = 0; // T0C, 0 in real-time-clock mode
    std::wstring intervalComment;
    bool interrupt = false;
    bool enable = false;
    std::vector<std::wstring> messages;
};

// One capture/counter control of T1: whether its block is asked for, and its value.
struct S_T1Control {
    bool on = false;
    unsigned value = 0;
};

// Capture/counter controls of T1, in block order.
enum E_T1Control : int { kCaptureFunction, kModeControl, kInputSource, kCounterControl, kT1ControlCount };

struct S_T1Values {
    bool interrupt = false;
    int source = 0;   // E_ClockSource
    int rateList = 0; // item of the rate list the clock comes from
    unsigned rateBits = 0;
    std::wstring clockComment;
    unsigned initial = 0;         // T1C, 16 bits, limited
    unsigned initialLowByte = 0;  // low byte of the rounded value, before the limit (8-bit T1C)
    std::wstring intervalComment;
    bool captureBlocks = false;   // T1 enabled on a chip with the capture functions
    bool captureTimer = false;
    std::array<S_T1Control, kT1ControlCount> controls{};
    bool eventCounter = false;
    bool enable = false;
    std::vector<std::wstring> messages;
};

// T2 or T3.
struct S_CaptureTimerValues {
    bool interrupt = false;
    int source = 0; // E_ClockSource
    int rateList = 0;
    unsigned rateBits = 0;
    unsigned initial = 0; // 16 bits, limited
    std::wstring intervalComment;
    bool capture = false;
    bool overflowMode = false;
    unsigned captureControl = 0;
    bool enable = false;
    std::vector<std::wstring> messages;
};

// Drivers of the basic timers T0..T3 (units 0..3). Compute reads a timer's
// settings and derives every value its blocks need; Emit fills the unit's
// templates with them, block by block, into the run. Run does both and hands
// the messages to the run, so an illegal value is emitted limited and its
// message kept by the run.
class C_TickwaveTimerDriver {
public:
    C_TickwaveTimerDriver() = delete;

    static S_T0Values ComputeT0(const C_SettingsReader& read);
    static S_T1Values ComputeT1(const C_SettingsReader& read);
    // `unit` is 2 (T2) or 3 (T3).
    static S_CaptureTimerValues ComputeT2T3(const C_SettingsReader& read, int unit);

    static void EmitT0(C_UnitRun& run, const S_T0Values& values);
    static void EmitT1(C_UnitRun& run, const S_T1Values& values);
    static void EmitT2T3(C_UnitRun& run, const S_CaptureTimerValues& values);

    // Compute and Emit for the run's unit (0..3).
    static void Run(C_UnitRun& run);
};

} // namespace tk8::emitra
