#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 8: flash self-programming: erase (unit 0) and program (unit 1); 2 units. Its own building
// rules (GetMainCallCode, GetPreviewCode, BuildFunctionCode) keep the base behaviour until they are
// written.
class C_FluvixCodeGen : public C_Emitra {
public:
    C_FluvixCodeGen();
};

} // namespace tk8::emitra
