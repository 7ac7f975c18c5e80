#pragma once
#include <string>

#include "C_UARTValues.h"
#include "C_UnitRun.h"

namespace tk8::emitra {

// Fills the UART's templates from computed values, one unit per call, block
// by block into the unit's run (which supplies the language, the "@" marks
// and the templates: "TX Code" and "RX Code" through the run, the clock's
// "UART Code" through `templates`). Computes nothing but the text forms of
// the values it is given.
class C_UARTUnitEmitter {
public:
    C_UARTUnitEmitter() = delete;

    // Unit 0: the baud-rate registers, with the clock-select block at 24 MHz; marked as a whole by the baud rate.
    static void Clock(C_UnitRun& run, const S_UARTValues& values, const C_UnitRun::TemplateLookup& templates);
    // Unit 1: interrupt enable (when on), buffer length (when chosen), control bits, enable.
    static void Transmitter(C_UnitRun& run, const S_UARTValues& values);
    // Unit 2: interrupt enable (when on), buffer length (when chosen), check bits, enable.
    static void Receiver(C_UnitRun& run, const S_UARTValues& values);
};

} // namespace tk8::emitra
