#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 11: the infrared output; one unit. Its own building rules (GetPreviewCode,
// BuildFunctionCode) keep the base behaviour until they are written.
class C_IRCodeGen : public C_Emitra {
public:
    C_IRCodeGen();
};

} // namespace tk8::emitra
