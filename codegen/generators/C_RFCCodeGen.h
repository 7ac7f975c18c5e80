#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 12: the RFC; one unit. Its own building rules (GetPreviewCode, BuildFunctionCode) keep the
// base behaviour until they are written.
class C_RFCCodeGen : public C_Emitra {
public:
    C_RFCCodeGen();
};

} // namespace tk8::emitra
