#include "C_IRCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"IR Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"IROUTPinConEnCodeGen", L"IRCarSigOutConEnCodeGen",
                    L"IntrvalTimeCodeGen", L"AutoLoadTimeCodeGen", L"IRDutyCodeGen", L"InterruptFunCodeGen"});
    });
    return table;
}

constexpr S_GeneratorDescription kDescription{
    .id = kIRId,
    .mainSection = L"IR Code",
    .storedSection = L"IR Code",
    .unitFlagSection = L"IR Code",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kNone,
    .templates = Templates,
};

} // namespace

C_IRCodeGen::C_IRCodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
