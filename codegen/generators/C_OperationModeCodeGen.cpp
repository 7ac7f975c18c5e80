#include "C_OperationModeCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"Operation Mode Code")
            .Keys({L"PowerDownModeMacro", L"SlowModeMacro", L"GreenModeMacro", L"Slow2NormalMacro"})
            .Pairs({L"OperModecodeGen", L"FunCodeGen", L"MainCodeGen", L"InterruptFunCodeGen"});
    });
    return table;
}

constexpr S_GeneratorDescription kDescription{
    .id = kOperationModeId,
    .mainSection = L"Operation Mode Code",
    .storedSection = L"Operation Mode Code",
    .unitFlagSection = L"Operation Mode Code",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kOwn,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kNone,
    .templates = Templates,
};

} // namespace

C_OperationModeCodeGen::C_OperationModeCodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
