#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 9: the comparator; one unit. Its own building rules (GetPreviewCode, BuildFunctionCode,
// BuildInterruptCode) keep the base behaviour until they are written.
class C_NormalComparatorCodeGen : public C_Emitra {
public:
    C_NormalComparatorCodeGen();
};

} // namespace tk8::emitra
