#include "C_MSPCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"MSP Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"InterruptCodeGen", L"MSPSTATCodeGen", L"MSPM1CodeGen",
                    L"MSPM2CodeGen", L"MSPEnCodeGen", L"InterruptFunCodeGen"});
    });
    return table;
}

constexpr S_GeneratorDescription kDescription{
    .id = kMSPId,
    .mainSection = L"MSP Code",
    .storedSection = L"MSP Code",
    .unitFlagSection = L"MSP Code",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

} // namespace

C_MSPCodeGen::C_MSPCodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
