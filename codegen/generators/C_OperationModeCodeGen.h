#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 1: the function that switches the chip into the chosen operation mode; one unit. Its own
// building rules (GetMainCallCode, GetPreviewCode, BuildFunctionCode) keep the base behaviour until
// they are written.
class C_OperationModeCodeGen : public C_Emitra {
public:
    C_OperationModeCodeGen();
};

} // namespace tk8::emitra
