/*
 * Registers the LCD generator's template table and description with the base class, which builds
 * the code by the slot rules the description names.
 */
#include "C_LCDCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    // The eighteen pairs take rows 0 to 35, the single ClassName key takes row 36, and the last
    // three pairs take rows 37 to 42, so inserting a row shifts every id after it.
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"LCD Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"ControlEnCodeGen", L"LCDMCodeGen", L"VLCDCodeGen",
                    L"ChargePumpConEnCodeGen", L"InterruptFunCodeGen", L"ComSelCodeGen", L"BankEnCodeGen",
                    L"RCLKCodeGen", L"P3SegCodeGen", L"BiasCodeGen", L"LCDM1CodeGen", L"RateCodeGen",
                    L"LCDREFCodeGen", L"DriverTypeCodeGen", L"LCDM2CodeGen", L"VPPINTLCodeGen"})
            .Keys({L"ClassName"})
            .Pairs({L"LCDResisterSelCodeGen", L"BandGapSelCodeGen", L"P2SegCodeGen"});
    });
    return table;
}

constexpr S_GeneratorDescription kDescription{
    .id = kLCDId,
    .mainSection = L"LCD Code",
    .storedSection = L"LCD Code",
    .unitFlagSection = L"LCD Code",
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

C_LCDCodeGen::C_LCDCodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
