#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 10: the multi-channel comparator CMP0..CMP2 (units 0..2); 3 units. Its own building rules
// (GetPreviewCode, BuildFunctionCode, BuildInterruptCode) keep the base behaviour until they are
// written.
class C_TrivelaCodeGen : public C_Emitra {
public:
    C_TrivelaCodeGen();
};

} // namespace tk8::emitra
