/*
 * Registers the comparator generator's template table and description, with standard slot rules
 * throughout, so the base class builds its main call, function, declaration and interrupt code.
 */
#include "C_NormalComparatorCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    // The eleven pairs fill rows 0 to 21, and the ClassName key takes row 22.
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"NormalComparator Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"InterruptCodeGen", L"CmpEnCodeGen", L"CMP0MCodeGen",
                    L"CMP0M1CodeGen", L"OutputEnableCodeGen", L"CM0MCodeGen", L"CM0M1CodeGen", L"FCM0GCodeGen",
                    L"OutputInternalLogicEnableCodeGen"})
            .Keys({L"ClassName"});
    });
    return table;
}

// The main, stored and unit-flag sections all name the one section the templates live in, with
// CodeGen as the unit's flag key.
constexpr S_GeneratorDescription kDescription{
    .id = kNormalComparatorId,
    .mainSection = L"NormalComparator Code",
    .storedSection = L"NormalComparator Code",
    .unitFlagSection = L"NormalComparator Code",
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

C_NormalComparatorCodeGen::C_NormalComparatorCodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
