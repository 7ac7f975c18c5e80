#include "C_SIOCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"SIO Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"SIOMCodeGen", L"SIOCCodeGen", L"SIOEnCodeGen",
                    L"InterruptCodeGen", L"InterruptFunCodeGen"});
    });
    return table;
}

constexpr S_GeneratorDescription kDescription{
    .id = kSIOId,
    .mainSection = L"SIO Code",
    .storedSection = L"SIO Code",
    .unitFlagSection = L"SIO Code",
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

C_SIOCodeGen::C_SIOCodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
