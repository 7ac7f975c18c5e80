#pragma once
#include "C_FluvixValues.h"
#include "C_UnitRun.h"

namespace tk8::emitra {

// The body of one flash unit's function: Compute reads the values of both
// units (C_FluvixValues::Compute), Emit fills the unit's blocks from them,
// each between "@" marks when its setting was changed last. A unit whose
// enable item is clear has an empty body.
class C_FluvixUnitDriver {
public:
    C_FluvixUnitDriver() = delete;

    // Reads the settings and emits the run's unit (Erase or Program) into the run.
    static void Run(C_UnitRun& run);

    // Erase: the erase address block, then the erase control block.
    static void EmitErase(C_UnitRun& run, const S_FluvixValues& values);
    // Program: the flash work address block, the RAM address block (with the
    // RAM-count block inside it, marked by the word count), then the program
    // control block.
    static void EmitProgram(C_UnitRun& run, const S_FluvixValues& values);
};

} // namespace tk8::emitra
