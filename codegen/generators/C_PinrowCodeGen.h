#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 2: the I/O ports P0..P5 (units 0..5); 6 units. Its own building rules (GenerateCode,
// GetMainCallCode, GetFunctionCode, GetInterruptCode, GetInterruptVectorCode, GetPreviewCode,
// BuildFunctionCode, BuildInterruptCode) keep the base behaviour until they are written.
class C_PinrowCodeGen : public C_Emitra {
public:
    C_PinrowCodeGen();
};

} // namespace tk8::emitra
