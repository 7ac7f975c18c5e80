#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 7: the UART: clock (unit 0), transmit (unit 1), receive (unit 2); 3 units. Its own
// building rules (GetPreviewCode, BuildFunctionCode, BuildInterruptCode) keep the base behaviour until
// they are written.
class C_UARTCodeGen : public C_Emitra {
public:
    C_UARTCodeGen();
};

} // namespace tk8::emitra
