/*
 * Describes the UART generator to the shared base: its template table, its sections and the
 * standard rule for every slot, with no code of its own.
 */
#include "C_UARTCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"UART Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"URRXCodeGen", L"UCLKSCodeGen", L"InterruptFunCodeGen"});
        // Rows continue from the UART Code rows 0..9, so TX Code takes rows 10..21 and RX Code
        // takes rows 22..33.
        t.Section(L"TX Code")
            .Pairs({L"InterruptCodeGen", L"ConSetCodeGen", L"ConClrCodeGen", L"URTXCodeGen", L"BufLenCodeGen",
                    L"InterruptFunCodeGen"});
        t.Section(L"RX Code")
            .Pairs({L"InterruptCodeGen", L"ConSetCodeGen", L"ConClrCodeGen", L"URRXCheckCodeGen", L"BufLenCodeGen",
                    L"InterruptFunCodeGen"});
    });
    return table;
}

// The unit flag is read under the key CodeGen, in a section built from UART_{} rather than from
// the template sections.
constexpr S_GeneratorDescription kDescription{
    .id = kUARTId,
    .mainSection = L"UART Code",
    .storedSection = L"UART Code",
    .unitFlagSection = L"UART_{}",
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

C_UARTCodeGen::C_UARTCodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
