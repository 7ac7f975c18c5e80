#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 13: the LCD; one unit. Its own building rules (GetPreviewCode, BuildFunctionCode) keep the
// base behaviour until they are written.
class C_LCDCodeGen : public C_Emitra {
public:
    C_LCDCodeGen();
};

} // namespace tk8::emitra
