#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 5: the SIO; one unit. Its own building rules (GetPreviewCode, BuildFunctionCode,
// BuildInterruptCode) keep the base behaviour until they are written.
class C_SIOCodeGen : public C_Emitra {
public:
    C_SIOCodeGen();
};

} // namespace tk8::emitra
