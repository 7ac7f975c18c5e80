#include "C_PinrowCodeGen.h"

#include <string_view>

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"IO Port Code").Pairs({L"FunCodeGen", L"MainCodeGen"});
        for (const wchar_t* port : {L"0", L"1", L"2", L"3", L"4", L"5"}) {
            const bool first = port == std::wstring_view(L"0");
            t.With(port).Section(L"P{} Code");
            if (first)
                t.Pairs({L"TriggerCodeGen", L"LowIOcodeGen"});
            else
                t.Pairs({L"LowIOcodeGen", L"InterruptFunCodeGen"});
            for (const wchar_t* reg : {L"P{}M Code", L"P{}UR Code", L"P{}DR Code", L"P{}OC Code", L"P{}W Code", L"P{}CON Code"})
                t.Section(reg).Pairs({L"CodeGen"});
            // Port 0 alone has pins with an interrupt of their own.
            if (first) {
                for (const wchar_t* pin : {L"P{}0 Code", L"P{}1 Code", L"P{}2 Code"})
                    t.Section(pin).Pairs({L"CodeGen", L"InterruptFunCodeGen"});
            }
        }
        t.With(L"");
    });
    return table;
}

constexpr S_GeneratorDescription kDescription{
    .id = kPinrowId,
    .mainSection = L"IO Port Code",
    .storedSection = L"IO_Port",
    .unitFlagSection = L"IO_Port_{}",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kOwn,
    .mainCall = E_SlotRule::kOwn,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kOwn,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kOwn,
    .templates = Templates,
};

} // namespace

C_PinrowCodeGen::C_PinrowCodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
