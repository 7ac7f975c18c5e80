#include "C_FluvixCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"Erase Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"FlashEraAddrCodeGen", L"FlashProEraConCodeGen",
                    L"InterruptFunCodeGen"});
        // The chip files name the RAM-count pair PERAMCNTCodeGenC / PERAMCNTCodeGenCASM.
        t.Section(L"Program Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"FlashProEraConCodeGen", L"FlashWorkAddrCodeGen",
                    L"FlashProgRAMAddrCodeGen"})
            .Keys({L"PERAMCNTCodeGenC", L"PERAMCNTCodeGenCASM"})
            .Pairs({L"InterruptFunCodeGen"});
    });
    return table;
}

// Declared per enabled unit, in unit order.
constexpr const wchar_t* kDeclaredUnitSections[] = {L"Erase Code", L"Program Code"};

constexpr S_GeneratorDescription kDescription{
    .id = kFluvixId,
    .storedSection = L"Fluvix Code",
    .unitFlagSection = L"Fluvix_{} Code",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kOwn,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .declaredUnitSections = kDeclaredUnitSections,
    .interruptCode = E_SlotRule::kNone,
    .templates = Templates,
};

} // namespace

C_FluvixCodeGen::C_FluvixCodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
