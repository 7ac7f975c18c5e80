#include "C_TrivelaCodeGen.h"

#include <string_view>

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"Trivela Code").Pairs({L"FunCodeGen", L"MainCodeGen"});
        for (const wchar_t* cmp : {L"0", L"1", L"2"}) {
            t.With(cmp)
                .Section(L"CMP{} Code")
                .Pairs({L"CMP{}EnCodeGen", L"CMP{}InterruptCodeGen", L"CMP{}OutputEnCodeGen", L"CMP{}MCodeGen",
                        L"InterruptFunCodeGen"})
                .Keys({L"ClassName"})
                .Pairs({L"CMP{}SFCodeGen", L"CMP{}GCodeGen", L"CMDB{}CodeGen"});
            // CMP1 and CMP2 end with a CM<n>M pair; CMP0 does not.
            if (cmp != std::wstring_view(L"0"))
                t.Pairs({L"CM{}MCodeGen"});
        }
        t.With(L"");
    });
    return table;
}

constexpr S_GeneratorDescription kDescription{
    .id = kTrivelaId,
    .mainSection = L"Trivela Code",
    .storedSection = L"Trivela Code",
    .unitFlagSection = L"Trivela Code",
    .unitFlagKey = L"{}_CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

} // namespace

C_TrivelaCodeGen::C_TrivelaCodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
