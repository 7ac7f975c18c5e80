#pragma once
#include "C_Emitra.h"

namespace tk8::emitra {

// Generator 4: the ADC (unit 0) and the DA (unit 1); 2 units. Its own building rules (GetMainCallCode,
// GetPreviewCode, BuildFunctionCode, BuildInterruptCode) keep the base behaviour until they are
// written.
class C_ADC_DACodeGen : public C_Emitra {
public:
    C_ADC_DACodeGen();
};

} // namespace tk8::emitra
