/*
 * Turns the Type3 or Type4 converter settings into register bytes and block conditions, then
 * writes the blocks. Compute reads each choice, moves it into its register field, masks it to a
 * byte, and combines setting flags with the layout to decide which optional blocks appear. Emit
 * picks the layout's order table and passes each entry to EmitBlock, which fills one or more
 * templates through C_ConverterBlock. A block that is missing from a layout's table is never
 * written for that layout, whatever its condition holds.
 */
#include "C_AdcType34Routine.h"

#include <span>
#include <string_view>

#include "ADC_DAItems.h"
#include "C_ADC_DAValues.h"
#include "C_ConverterBlock.h"
#include "C_Notation.h"
#include "C_UnitRun.h"

namespace tk8::emitra {
namespace {

namespace items = tk8::items::adc_da;
namespace type34 = tk8::items::adc_da::type34;

// The blocks of the two layouts.
enum E_Block : int {
    // The three clear templates are written with no condition, and only Type3's order includes
    // this block.
    kClear,            // Type3: CLRVREG, CLRAMPM2, CLRADCM1
    kBandGap,
    kCommonModeSelect, // ACMSel
    kCommonMode,
    kAvddVoltage,      // Type4
    kAvddRegulator,
    kAveSelect,
    kAveRegulator,
    kAmplifier,
    kGain,
    kAmplifierClock,
    kChannel,
    kDetector,
    kDetectorSelect,
    kGx,
    kGr,
    kUnityGainHigh, // Type3
    kInputResistor, // Type4
    kReferenceOn,
    kReference,
    kMode1,
    kMode2,
    kOffset,
    kOversampling,
    kClockInverse, // Type4
    kChopper,      // Type4
    kEnable,
};

// Block order of each layout; Type3 enables the amplifier after its unity-gain block.
constexpr E_Block kType3Order[] = {
    kClear, kBandGap, kCommonModeSelect, kCommonMode, kAvddRegulator, kAveSelect, kAveRegulator, kGain,
    kAmplifierClock, kChannel, kDetector, kDetectorSelect, kGx, kGr, kUnityGainHigh, kAmplifier, kReferenceOn,
    kReference, kMode1, kMode2, kOffset, kOversampling, kEnable,
};
// Type4 enables the amplifier before the gain block, has no clear block, and adds the AVDD
// voltage, input resistor, clock inverse and chopper blocks.
constexpr E_Block kType4Order[] = {
    kBandGap, kCommonModeSelect, kCommonMode, kAvddVoltage, kAvddRegulator, kAveSelect, kAveRegulator, kAmplifier,
    kGain, kAmplifierClock, kChannel, kDetector, kDetectorSelect, kGx, kGr, kInputResistor, kReferenceOn,
    kReference, kMode1, kMode2, kOffset, kOversampling, kClockInverse, kChopper, kEnable,
};

// Every scaled or shifted choice is masked so the field stays one byte; for example, a choice of
// 130 times 2 is 260, and 260 & 0xFF gives 4.
constexpr unsigned kByteMask = 0xFFu;
constexpr unsigned kTimesTwo = 2;   // fields that start at bit 1
constexpr unsigned kTimesEight = 8; // fields that start at bit 3
constexpr unsigned kHighNibble = 4; // fields that start at bit 4
// A selection bit is set only when the list's index equals this value; index 0 or any other index
// gives false.
constexpr int kSelectedIndex = 1;
// The amplifier channel whose voltage detector has blocks of its own.
constexpr std::wstring_view kVoltageDetection = L"Voltage Detection";

// Hands the choice's three item ids to the reader, which resolves them into the chosen value.
unsigned ChoiceOf(const C_SettingsReader& read, const items::S_ChoiceItems& choice)
{
    return read.Choice(choice.indexList, choice.valueItem, choice.textItem);
}

// Compares the list's index with the text item's setting; this gives the selection bits that
// BitFill writes and that gate Type3's select blocks.
bool Selected(const C_SettingsReader& read, int list, int textItem)
{
    return read.Settings().GetChoiceIndex(list, textItem) == kSelectedIndex;
}

// Any nonzero integer counts as set.
bool Flag(const C_SettingsReader& read, int item)
{
    return read.Int(item) != 0;
}

// A Type4 selection bit: "1"/"0" in the named placeholder in C, a bit instruction in assembly.
S_Fill BitFill(const C_UnitRun& run, std::wstring_view placeholder, bool set)
{
    // In assembly, the named placeholder is not used and the bit always goes into __B0BValue.
    if (run.IsC())
        return {placeholder, C_ADC_DAValues::BitText(set)};
    return {L"__B0BValue", C_ADC_DAValues::BitInstruction(set)};
}

// Writes one block. Flag blocks write nothing when their condition is false, while the gain,
// channel, mode, offset and oversampling blocks are written every time their case is reached.
void EmitBlock(C_UnitRun& run, const S_AdcType34Values& v, E_Block block)
{
    using B = C_ConverterBlock;
    using N = C_Notation;
    switch (block) {
    case kClear:
        B::Emit(run, type34::kClearVreg, L"CLRVREGCodeGen");
        B::Emit(run, type34::kClearAmpM2, L"CLRAMPM2CodeGen");
        B::Emit(run, type34::kClearAdcM1, L"CLRADCM1CodeGen");
        break;
    case kBandGap:
        if (v.bandGap)
            B::Emit(run, type34::kBandGap, L"BandGapEnCodeGen");
        break;
    case kCommonModeSelect:
        if (v.commonModeSelect)
            B::Emit(run, type34::kCommonModeSelectText, L"ACMSelCodeGen",
                    {BitFill(run, L"__ACMSelValue", v.commonModeBit)});
        break;
    case kCommonMode:
        if (v.analogCommonMode)
            B::Emit(run, type34::kAnalogCommonMode, L"ACMEnCodeGen");
        break;
    case kAvddVoltage:
        if (v.avddVoltageSelect)
            B::Emit(run, type34::kAvddVoltageText, L"AVDDRVoltageSelCodeGen",
                    {BitFill(run, L"__AVDDRVoltageSel", v.avddVoltageBit)});
        break;
    case kAvddRegulator:
        if (v.avddRegulator)
            B::Emit(run, type34::kAvddRegulator, L"AVDDREnCodeGen");
        break;
    case kAveSelect:
        if (v.aveSelect)
            B::Emit(run, type34::kAveSelectText, L"AVESELCodeGen", {BitFill(run, L"__AVESELValue", v.aveBit)});
        break;
    case kAveRegulator:
        if (v.aveRegulator)
            B::Emit(run, type34::kAveRegulator, L"AVEEnCodeGen");
        break;
    case kAmplifier:
        if (v.amplifier)
            B::Emit(run, type34::kAmplifier, L"AMPEnCodeGen");
        break;
    case kGain:
        // A gain choice of 3 is stored as 6 and written here as a two-digit hex value.
        B::Emit(run, type34::kGain.textItem, L"PGIAGainSelCodeGen", {{L"__PGIAGainSelValue", N::Hex2(v.gain)}});
        break;
    case kAmplifierClock:
        if (v.amplifierClock)
            B::Emit(run, type34::kAmplifierClock, L"AMPCKSCodeGen");
        break;
    case kChannel:
        B::Emit(run, type34::kChannel.textItem, L"AMPCHSCodeGen", {{L"__ChannelSelValue", N::Hex2(v.channel)}});
        break;
    case kDetector:
        if (v.detector)
            B::Emit(run, type34::kDetector, L"DTEnCodeGen");
        break;
    case kDetectorSelect:
        if (v.detectorSelect)
            B::Emit(run, type34::kDetectorSelectText, L"DTSelCodeGen", {BitFill(run, L"_DTSelValue", v.detectorBit)});
        break;
    case kGx:
        if (v.gx)
            B::Emit(run, type34::kGx, L"GXEnCodeGen");
        break;
    case kGr:
        if (v.gr)
            B::Emit(run, type34::kGr, L"GREnCodeGen");
        break;
    case kUnityGainHigh:
        if (v.unityGainHigh)
            B::Emit(run, type34::kUnityGainHigh, L"UGBHCodeGen");
        break;
    case kInputResistor:
        if (v.inputResistor)
            B::Emit(run, type34::kInputResistor, L"INRENBCodeGen");
        break;
    case kReferenceOn:
        if (v.referenceOn)
            B::Emit(run, type34::kReferenceOn, L"FRVSCodeGen");
        break;
    case kReference:
        // This block uses the same condition as the reference-on block, so Type4 computes a
        // reference byte even when neither block is written.
        if (v.referenceOn)
            B::Emit(run, type34::kReference.textItem, L"ADCMCodeGen", {{L"__ADCRefVolValue", N::Hex2(v.reference)}});
        break;
    case kMode1:
        B::Emit(run, type34::kMode1.textItem, L"ADCM1CodeGen", {{L"__ADCM1Value", N::Hex2(v.mode1)}});
        break;
    // One setting item feeds both layouts: Type4 fills the ADCM3 template, while Type3 fills ADCM2
    // with the spread value.
    case kMode2:
        if (v.type4)
            B::Emit(run, type34::kMode2.textItem, L"ADCM3CodeGen", {{L"__ADCM3Value", N::Hex2(v.mode2)}});
        else
            B::Emit(run, type34::kMode2.textItem, L"ADCM2CodeGen", {{L"__ADCM2Value", N::Hex2(v.mode2)}});
        break;
    case kOffset:
        B::Emit(run, type34::kOffset.textItem, L"OffSetSelCodeGen", {{L"__OffSetSelValue", N::Hex2(v.offset)}});
        break;
    case kOversampling:
        B::Emit(run, type34::kOversampling.textItem, L"OSRSelCodeGen", {{L"__OSRSelValue", N::Hex2(v.oversampling)}});
        break;
    case kClockInverse:
        if (v.clockInverse)
            B::Emit(run, type34::kClockInverse, L"ADCClockInverseEnCodeGen");
        break;
    case kChopper:
        if (v.chopper)
            B::Emit(run, type34::kChopper, L"ADCChopperEnCodeGen");
        break;
    case kEnable:
        // The enable item is shared by all converter layouts rather than belonging to type34.
        if (v.enable)
            B::Emit(run, items::kEnable, L"ADCEnCodeGen");
        break;
    }
}

} // namespace

// Register bytes are computed for both layouts; the type4 flag picks how each choice is placed and
// which blocks may be enabled.
S_AdcType34Values C_AdcType34Routine::Compute(const C_SettingsReader& read, bool type4)
{
    S_AdcType34Values v;
    v.type4 = type4;
    v.gain = (ChoiceOf(read, type34::kGain) * kTimesTwo) & kByteMask;
    const unsigned channel = ChoiceOf(read, type34::kChannel);
    // Type4 moves the channel into the high nibble, so choice 3 becomes 0x30 and choice 17 becomes
    // 272 & 0xFF = 16. Type3 keeps the raw choice.
    v.channel = type4 ? (channel << kHighNibble) & kByteMask : channel;
    v.referenceOn = Flag(read, type34::kReferenceOn);
    const unsigned reference = ChoiceOf(read, type34::kReference);
    // Type4 multiplies the choice by 8, so 5 becomes 40. Type3 shifts the choice into the high
    // nibble only when the reference is on, and otherwise writes 0.
    if (type4)
        v.reference = (reference * kTimesEight) & kByteMask;
    else
        v.reference = v.referenceOn ? (reference << kHighNibble) & kByteMask : 0u;
    v.mode1 = (ChoiceOf(read, type34::kMode1) * kTimesTwo) & kByteMask;
    const unsigned mode2 = ChoiceOf(read, type34::kMode2);
    // Type4 keeps the raw choice, while Type3 spreads its bits to fit ADCM2.
    v.mode2 = type4 ? mode2 : C_ADC_DAValues::SpreadMode2(mode2);
    v.offset = (ChoiceOf(read, type34::kOffset) * kTimesTwo) & kByteMask;
    // An oversampling choice of 2 becomes 32.
    v.oversampling = (ChoiceOf(read, type34::kOversampling) << kHighNibble) & kByteMask;

    // All four bits are read for both layouts. Type3 uses them only to decide whether a select
    // block appears, while Type4 also writes their value.
    v.commonModeBit = Selected(read, type34::kCommonModeSelectList, type34::kCommonModeSelectText);
    v.avddVoltageBit = Selected(read, type34::kAvddVoltageList, type34::kAvddVoltageText);
    v.aveBit = Selected(read, type34::kAveSelectList, type34::kAveSelectText);
    v.detectorBit = Selected(read, type34::kDetectorSelectList, type34::kDetectorSelectText);

    v.bandGap = Flag(read, type34::kBandGap);
    v.analogCommonMode = Flag(read, type34::kAnalogCommonMode);
    v.avddRegulator = Flag(read, type34::kAvddRegulator);
    v.aveRegulator = Flag(read, type34::kAveRegulator);
    // Type3 writes a selection only when it is the second choice; Type4 writes the bit either way.
    v.commonModeSelect = v.analogCommonMode && (type4 || v.commonModeBit);
    // The AVDD voltage block exists only on Type4, and only when the AVDD regulator is enabled.
    v.avddVoltageSelect = type4 && v.avddRegulator;
    // On Type3 the AVE select block appears only when the selection bit is set; on Type4 the
    // regulator alone decides.
    v.aveSelect = v.aveRegulator && (type4 || v.aveBit);
    v.amplifier = Flag(read, type34::kAmplifier);
    v.amplifierClock = Flag(read, type34::kAmplifierClock);
    // The detector counts only when the channel's text matches kVoltageDetection exactly and the
    // detector flag is set, so on any other channel both detector blocks are skipped.
    v.detector = read.Text(type34::kChannel.textItem) == kVoltageDetection && Flag(read, type34::kDetector);
    v.detectorSelect = v.detector && (type4 || v.detectorBit);
    v.gx = Flag(read, type34::kGx);
    v.gr = Flag(read, type34::kGr);
    // These four conditions are forced false on the other layout, even when the stored flag is
    // set.
    v.unityGainHigh = !type4 && Flag(read, type34::kUnityGainHigh);
    v.inputResistor = type4 && Flag(read, type34::kInputResistor);
    v.clockInverse = type4 && Flag(read, type34::kClockInverse);
    v.chopper = type4 && Flag(read, type34::kChopper);
    v.enable = Flag(read, items::kEnable);
    return v;
}

void C_AdcType34Routine::Emit(C_UnitRun& run, const S_AdcType34Values& v)
{
    // Wrapping one branch in an explicit span gives the conditional a common type for two arrays
    // of different lengths.
    const std::span<const E_Block> order = v.type4 ? std::span<const E_Block>(kType4Order) : kType3Order;
    for (const E_Block block : order)
        EmitBlock(run, v, block);
}

} // namespace tk8::emitra
