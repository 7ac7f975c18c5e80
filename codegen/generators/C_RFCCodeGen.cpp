#include "C_RFCCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"RFC Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"RFCMCodeGen", L"RFCEnCodeGen", L"InterruptFunCodeGen"});
    });
    return table;
}

constexpr S_GeneratorDescription kDescription{
    .id = kRFCId,
    .mainSection = L"RFC Code",
    .storedSection = L"RFC Code",
    .unitFlagSection = L"RFC Code",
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

C_RFCCodeGen::C_RFCCodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
