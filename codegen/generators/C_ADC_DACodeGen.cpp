/*
 * Describes the ADC/DA generator as data: a template table read from the chip files' sections, and
 * a description that picks the base class's standard rule for code generation, unit flags,
 * function code, declarations and interrupt code, with its own rule for the main call. The
 * constructor only hands the description to C_Emitra, which implements the slots from it.
 */
#include "C_ADC_DACodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    // A function-local static, so the table is built on the first call and shared afterwards. Ids
    // follow insertion order: ClassName is row 0, FunCodeGen gives rows 1 (C) and 2 (ASM).
    // Inserting a name anywhere shifts every later id.
    static const C_CodeTable table([](C_CodeTable& t) {
        // The chip files spell the section two ways; both are kept as they are read.
        t.Section(L"ADC setting Code")
            .Keys({L"ClassName"})
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"ADCEnCodeGen", L"InputchannelCodeGen", L"ADRCodeGen",
                    L"InterruptEnableCodeGen", L"ANChanEnableCodeGen", L"InterVREFHCodeGen", L"VREFHEnCodeGen",
                    L"VREFHDisCodeGen", L"InterruptFunCodeGen"});
        // The DA rows come between the two runs of ADC rows, so the ADC keys added after them get
        // higher ids. Moving a block renumbers the rows.
        t.Section(L"DA setting Code").Pairs({L"FunCodeGen", L"MainCodeGen", L"DAEnCodeGen", L"OutValueCodeGen"});
        t.Section(L"ADC setting Code").Pairs({L"InterruptFunCodeGen"});
        t.Section(L"ADC Setting Code")
            .Pairs({L"CLRFWRS0CodeGen", L"CLRVREGCodeGen", L"CLRAMPM2CodeGen", L"CLRADCM1CodeGen", L"BandGapEnCodeGen",
                    L"CPREnCodeGen", L"CPCKSCodeGen", L"CPONEnCodeGen", L"CPAUTOEnCodeGen", L"CPSTSCodeGen",
                    L"ACMEnCodeGen", L"AVDDREnCodeGen", L"AVEEnCodeGen", L"CPMCodeGen", L"AMPEnCodeGen",
                    L"AMPMCodeGen", L"PGIAGainSelCodeGen", L"ChopLowFreqSetCodeGen", L"CHPEnCodeGen",
                    L"AMPCKSCodeGen", L"AMPCHSCodeGen", L"ADCMCodeGen", L"FRVS0CodeGen", L"FRVS1CodeGen",
                    L"FRVSCodeGen", L"ADCKSCodeGen", L"FWRS0CodeGen", L"ACMSelCodeGen", L"AVESELCodeGen",
                    L"DTEnCodeGen", L"DTSelCodeGen", L"GXEnCodeGen", L"GREnCodeGen", L"UGBHCodeGen",
                    L"ADCM1CodeGen", L"ADCM2CodeGen", L"OffSetSelCodeGen", L"OSRSelCodeGen",
                    L"AVDDRVoltageSelCodeGen", L"ADCM3CodeGen", L"ADCClockInverseEnCodeGen",
                    L"ADCChopperEnCodeGen", L"INRENBCodeGen"});
        t.Section(L"ADC setting Code")
            .Pairs({L"FAREGEN1CodeGen", L"FAREGEN2CodeGen", L"FPGIA1ENBCodeGen", L"PGIA1Gain1SelCodeGen",
                    L"PGIA1Gain2SelCodeGen", L"PGIA1CKSCodeGen", L"FPGIA2ENBCodeGen", L"PGIA2Gain1SelCodeGen",
                    L"PGIA2Gain2SelCodeGen", L"PGIA2CKSCodeGen", L"FOP1ENBCodeGen", L"FOP1UGBCodeGen",
                    L"FOP2ENBCodeGen", L"FOP2UGBCodeGen", L"FADENBCodeGen", L"FGCHSCodeGen", L"FLVBATCodeGen"});
    });
    return table;
}

// Declared per enabled unit, in unit order.
constexpr const wchar_t* kDeclaredUnitSections[] = {L"ADC setting Code", L"DA setting Code"};

constexpr S_GeneratorDescription kDescription{
    .id = kADC_DAId,
    .storedSection = L"ADCDA",
    .unitFlagSection = L"ADCDA_{}",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kOwn,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .declaredUnitSections = kDeclaredUnitSections,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

} // namespace

// Everything this generator does comes from kDescription through the C_Emitra base.
C_ADC_DACodeGen::C_ADC_DACodeGen() : C_Emitra(kDescription)
{
}

} // namespace tk8::emitra
