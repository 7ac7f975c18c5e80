/*
 * Implements the Type1 and Type2 ADC routines, which share one settings layout. Compute reads the
 * converter settings, and the timer's oscillator value and unit for the clock-rate byte, into
 * S_AdcType12Values. Choice values are shifted into their register fields there, and the type2
 * flag decides which blocks are allowed. Emit then writes the blocks in a fixed order through
 * C_ConverterBlock, each tied to the setting item it comes from, and writes nothing without timer
 * settings.
 */
#include "C_AdcType12Routine.h"

#include "ADC_DAItems.h"
#include "C_ADC_DAValues.h"
#include "C_ConverterBlock.h"
#include "C_Notation.h"
#include "C_UnitRun.h"
#include "TickwaveItems.h"

namespace tk8::emitra {
namespace {

namespace items = tk8::items::adc_da;
namespace type12 = tk8::items::adc_da::type12;
namespace timer = tk8::items::tickwave;

constexpr unsigned kByteMask = 0xFFu;
constexpr unsigned kAveVoltageScale = 8; // the AVE voltage field starts at bit 3
constexpr unsigned kGainScale = 2;       // the gain field starts at bit 1
constexpr unsigned kChopLowFrequencyOn = 0x30u;
// List index 1 counts as selected for the charge pump status list, for Type2's AVE voltage list
// and for the reference list.
constexpr int kSelectedIndex = 1;

unsigned ChoiceOf(const C_SettingsReader& read, const items::S_ChoiceItems& choice)
{
    return read.Choice(choice.indexList, choice.valueItem, choice.textItem);
}

// FRVS0 in assembly: a bit instruction for 0 and 1, nothing for other values.
std::wstring_view Reference0Instruction(unsigned value)
{
    // Value 0 gives B0BCLR and 1 gives B0BSET; 2 or more leaves the assembly placeholder empty,
    // while C writes the value in decimal.
    return value <= 1 ? C_ADC_DAValues::BitInstruction(value == 1) : std::wstring_view();
}

} // namespace

S_AdcType12Values C_AdcType12Routine::Compute(const C_SettingsReader& read, const C_SettingsReader* timer, bool type2)
{
    S_AdcType12Values v;
    v.type2 = type2;
    v.hasTimer = timer != nullptr;
    if (timer != nullptr) {
        // The unit is matched exactly, so "KHZ" gives multiplier 0, the rate becomes 256 and its
        // low byte is 0x00.
        const double multiplier = C_ADC_DAValues::FrequencyMultiplier(timer->Text(timer::kOscillatorUnit));
        v.clockRate = C_ADC_DAValues::ClockRateByte(multiplier, timer->Real(timer::kOscillatorValue),
                                                    read.Text(type12::kClockRate));
    }
    v.chargePumpClock = ChoiceOf(read, type12::kChargePumpClock);
    // A choice of 2 becomes 0x10 in the field that starts at bit 3; choices of 32 or more lose
    // their high bits to the byte mask.
    v.aveVoltage = (ChoiceOf(read, type12::kAveVoltage) * kAveVoltageScale) & kByteMask;
    v.gain = (ChoiceOf(read, type12::kGain) * kGainScale) & kByteMask;
    v.chopLowFrequency = read.Int(type12::kChopLowFrequency) != 0 ? kChopLowFrequencyOn : 0u;
    v.amplifierClock = ChoiceOf(read, type12::kAmplifierClock);
    v.channel = ChoiceOf(read, type12::kAmplifierChannel);
    v.reference0 = ChoiceOf(read, type12::kReference0);

    auto& settings = read.Settings();
    v.bandGap = read.Int(type12::kBandGap) != 0;
    v.chargePumpOn = read.Int(type12::kChargePumpOn) != 0;
    v.chargePumpAuto = read.Int(type12::kChargePumpAuto) != 0;
    // The status block is Type2 only and needs auto mode on and the status list at index 1.
    v.chargePumpStatus =
        type2 && v.chargePumpAuto &&
        settings.GetChoiceIndex(type12::kChargePumpStatusList, type12::kChargePumpStatusText) == kSelectedIndex;
    v.chargePumpRegulator = read.Int(type12::kChargePumpRegulator) != 0;
    v.analogCommonMode = read.Int(type12::kAnalogCommonMode) != 0;
    v.avddRegulator = read.Int(type12::kAvddRegulator) != 0;
    v.aveRegulator = read.Int(type12::kAveRegulator) != 0;
    // Type1 selects the AVE voltage whenever the AVE regulator is on; Type2 also needs the voltage
    // list at index 1.
    v.aveSelect = v.aveRegulator &&
                  (!type2 || settings.GetChoiceIndex(type12::kAveVoltage.indexList, type12::kAveVoltage.textItem) ==
                                 kSelectedIndex);
    // The chopper block never appears for Type2, whatever its setting.
    v.chopper = !type2 && read.Int(type12::kChopper) != 0;
    v.amplifier = read.Int(type12::kAmplifier) != 0;
    v.reference1 = read.Int(type12::kReference1) != 0;
    v.referenceSelect =
        v.reference1 && settings.GetChoiceIndex(type12::kReferenceList, type12::kReferenceText) == kSelectedIndex;
    v.writeReference0 = read.Int(type12::kWriteReference0) != 0;
    v.enable = read.Int(items::kEnable) != 0;
    return v;
}

void C_AdcType12Routine::Emit(C_UnitRun& run, const S_AdcType12Values& v)
{
    // Without timer settings not even the enable block is written.
    if (!v.hasTimer)
        return;
    using B = C_ConverterBlock;
    // Type2 clears the flags before any other block is written.
    if (v.type2)
        B::Emit(run, type12::kClearFlags, L"CLRFWRS0CodeGen");
    if (v.bandGap)
        B::Emit(run, type12::kBandGap, L"BandGapEnCodeGen");
    // CPCKS, the gain, the chop low frequency, AMPCKS, AMPCHS, FRVS0 and ADCKS are written
    // whatever their settings; every other block depends on a flag.
    B::Emit(run, type12::kChargePumpClock.textItem, L"CPCKSCodeGen",
            {{L"__CPRClockSelValue", C_Notation::Hex2(v.chargePumpClock)}});
    if (v.chargePumpOn)
        B::Emit(run, type12::kChargePumpOn, L"CPONEnCodeGen");
    if (v.chargePumpAuto)
        B::Emit(run, type12::kChargePumpAuto, L"CPAUTOEnCodeGen");
    if (v.chargePumpStatus)
        B::Emit(run, type12::kChargePumpStatusText, L"CPSTSCodeGen");
    if (v.chargePumpRegulator)
        B::Emit(run, type12::kChargePumpRegulator, L"CPREnCodeGen");
    if (v.analogCommonMode)
        B::Emit(run, type12::kAnalogCommonMode, L"ACMEnCodeGen");
    if (v.avddRegulator)
        B::Emit(run, type12::kAvddRegulator, L"AVDDREnCodeGen");
    // Type2 writes its AVE selection block with no value, while Type1 writes the CPM block with
    // the shifted voltage.
    if (v.aveSelect) {
        if (v.type2)
            B::Emit(run, type12::kAveVoltage.textItem, L"AVESELCodeGen");
        else
            B::Emit(run, type12::kAveVoltage.textItem, L"CPMCodeGen",
                    {{L"__AVEVolSelValue", C_Notation::Hex2(v.aveVoltage)}});
    }
    if (v.aveRegulator)
        B::Emit(run, type12::kAveRegulator, L"AVEEnCodeGen");
    B::Emit(run, type12::kGain.textItem, L"PGIAGainSelCodeGen", {{L"__PGIAGainSelValue", C_Notation::Hex2(v.gain)}});
    B::Emit(run, type12::kChopLowFrequency, L"ChopLowFreqSetCodeGen",
            {{L"__ChopLowFreqSetValue", C_Notation::Hex2(v.chopLowFrequency)}});
    if (v.chopper)
        B::Emit(run, type12::kChopper, L"CHPEnCodeGen");
    B::Emit(run, type12::kAmplifierClock.textItem, L"AMPCKSCodeGen",
            {{L"__PGIAClockSelValue", C_Notation::Hex2(v.amplifierClock)}});
    B::Emit(run, type12::kAmplifierChannel.textItem, L"AMPCHSCodeGen",
            {{L"__ChannelSelValue", C_Notation::Hex2(v.channel)}});
    if (v.amplifier)
        B::Emit(run, type12::kAmplifier, L"AMPEnCodeGen");
    // C gets FRVS0 as a decimal number, and assembly gets a bit instruction from
    // Reference0Instruction.
    if (run.IsC())
        B::Emit(run, type12::kReference0.textItem, L"FRVS0CodeGen",
                {{L"__FRVS0Value", C_Notation::Dec1(static_cast<int>(v.reference0))}});
    else
        B::Emit(run, type12::kReference0.textItem, L"FRVS0CodeGen",
                {{L"__B0BValue", Reference0Instruction(v.reference0)}});
    if (v.reference1)
        B::Emit(run, type12::kReference1, L"FRVS1CodeGen");
    if (v.referenceSelect)
        B::Emit(run, type12::kReferenceText, L"FRVSCodeGen");
    B::Emit(run, type12::kClockRate, L"ADCKSCodeGen", {{L"__ADCClockRateValue", C_Notation::Hex2(v.clockRate)}});
    if (v.writeReference0)
        B::Emit(run, type12::kWriteReference0, L"FWRS0CodeGen");
    // The enable block comes last, after all the other settings of the converter.
    if (v.enable)
        B::Emit(run, items::kEnable, L"ADCEnCodeGen");
}

} // namespace tk8::emitra
