#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 6: the MSP; one unit. Its own building rules (GetPreviewCode, BuildFunctionCode,
// BuildInterruptCode) keep the base behaviour until they are written.
class C_MSPCodeGen : public C_Emitra {
public:
    C_MSPCodeGen();
};

} // namespace tk8::emitra
