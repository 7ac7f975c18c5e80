/*
 * Turns the Type5 converter settings into values and writes the blocks in one fixed sequence.
 * Compute and Emit both walk the two amplifiers by index, reading items from type5::kAmplifiers
 * and template names from kAmplifierBlocks. Flag blocks are written through EmitFlag only when
 * their flag is set. Value blocks (charge pump clock, amplifier gains and clocks, channel,
 * resolution, low battery) are written every time. The low-battery block is the only one whose
 * fill depends on the language.
 */
#include "C_AdcType5Routine.h"

#include <string_view>

#include "ADC_DAItems.h"
#include "C_ADC_DAValues.h"
#include "C_ConverterBlock.h"
#include "C_Notation.h"
#include "C_UnitRun.h"

namespace tk8::emitra {
namespace {

namespace items = tk8::items::adc_da;
namespace type5 = tk8::items::adc_da::type5;

constexpr unsigned kByteMask = 0xFFu;
constexpr unsigned kTimesTwo = 2;   // fields that start at bit 1
constexpr unsigned kHighNibble = 4; // fields that start at bit 4
// The low-battery text is compared with this exactly; any other text counts as not half the
// battery.
constexpr std::wstring_view kHalfBattery = L"1/2 VBAT";

// Template names and placeholders of one amplifier's blocks.
struct S_AmplifierBlocks {
    // Only the enable field is a bare template name; each of the other blocks is a template name
    // followed by its placeholder.
    const wchar_t* enable;
    const wchar_t* gain1;
    const wchar_t* gain1Value;
    const wchar_t* gain2;
    const wchar_t* gain2Value;
    const wchar_t* clock;
    const wchar_t* clockValue;
};

// Row i holds amplifier i's names and must follow the same order as type5::kAmplifiers.
constexpr S_AmplifierBlocks kAmplifierBlocks[] = {
    {L"FPGIA1ENBCodeGen", L"PGIA1Gain1SelCodeGen", L"__PGIA1Gain1SelValue", L"PGIA1Gain2SelCodeGen",
     L"__PGIA1Gain2SelValue", L"PGIA1CKSCodeGen", L"__PGIA1CKSValue"},
    {L"FPGIA2ENBCodeGen", L"PGIA2Gain1SelCodeGen", L"__PGIA2Gain1SelValue", L"PGIA2Gain2SelCodeGen",
     L"__PGIA2Gain2SelValue", L"PGIA2CKSCodeGen", L"__PGIA2CKSValue"},
};
// Keeps both tables the same length, so index i names the same amplifier in each.
static_assert(std::size(kAmplifierBlocks) == std::size(type5::kAmplifiers));

unsigned ChoiceOf(const C_SettingsReader& read, const items::S_ChoiceItems& choice)
{
    return read.Choice(choice.indexList, choice.valueItem, choice.textItem);
}

bool Flag(const C_SettingsReader& read, int item)
{
    return read.Int(item) != 0;
}

// Writes nothing when the flag is off, so the item's block is missing from the output.
void EmitFlag(C_UnitRun& run, bool on, int item, std::wstring_view name)
{
    if (on)
        C_ConverterBlock::Emit(run, item, name);
}

} // namespace

S_AdcType5Values C_AdcType5Routine::Compute(const C_SettingsReader& read)
{
    S_AdcType5Values v;
    v.regulator1 = Flag(read, type5::kRegulator1);
    v.regulator2 = Flag(read, type5::kRegulator2);
    // The charge pump clock choice is written as it stands, without shifting.
    v.chargePumpClock = ChoiceOf(read, type5::kChargePumpClock);
    for (std::size_t i = 0; i < v.amplifiers.size(); ++i) {
        const type5::S_AmplifierItems& amp = type5::kAmplifiers[i];
        v.amplifiers[i].enable = Flag(read, amp.enable);
        // Gain1 is doubled, so choice 3 becomes 6. Gain2 goes into the high nibble, so choice 3
        // becomes 48.
        v.amplifiers[i].gain1 = (ChoiceOf(read, amp.gain1) * kTimesTwo) & kByteMask;
        v.amplifiers[i].gain2 = (ChoiceOf(read, amp.gain2) << kHighNibble) & kByteMask;
        // The clock choice, like the charge pump clock, is written without shifting.
        v.amplifiers[i].clock = ChoiceOf(read, amp.clock);
    }
    v.op1Enable = Flag(read, type5::kOp1Enable);
    v.op1UnityGain = Flag(read, type5::kOp1UnityGain);
    v.op2Enable = Flag(read, type5::kOp2Enable);
    v.op2UnityGain = Flag(read, type5::kOp2UnityGain);
    v.interrupt = Flag(read, items::kInterrupt);
    v.gainChannel = Flag(read, type5::kGainChannel);
    v.channel = ChoiceOf(read, items::kChannelAlternate);
    // A resolution choice of 1 becomes 16.
    v.resolution = (ChoiceOf(read, type5::kResolution) << kHighNibble) & kByteMask;
    v.halfBattery = read.Text(type5::kLowBattery) == kHalfBattery;
    v.enable = Flag(read, items::kEnable);
    return v;
}

void C_AdcType5Routine::Emit(C_UnitRun& run, const S_AdcType5Values& v)
{
    using B = C_ConverterBlock;
    using N = C_Notation;
    EmitFlag(run, v.regulator1, type5::kRegulator1, L"FAREGEN1CodeGen");
    EmitFlag(run, v.regulator2, type5::kRegulator2, L"FAREGEN2CodeGen");
    // The charge pump clock block is written even when both regulators are off.
    B::Emit(run, type5::kChargePumpClock.textItem, L"CPCKSCodeGen", {{L"__CPCKSValue", N::Hex2(v.chargePumpClock)}});
    for (std::size_t i = 0; i < v.amplifiers.size(); ++i) {
        const type5::S_AmplifierItems& amp = type5::kAmplifiers[i];
        const S_AmplifierBlocks& blocks = kAmplifierBlocks[i];
        const S_Type5Amplifier& values = v.amplifiers[i];
        EmitFlag(run, values.enable, amp.enable, blocks.enable);
        B::Emit(run, amp.gain1.textItem, blocks.gain1, {{blocks.gain1Value, N::Hex2(values.gain1)}});
        B::Emit(run, amp.gain2.textItem, blocks.gain2, {{blocks.gain2Value, N::Hex2(values.gain2)}});
        B::Emit(run, amp.clock.textItem, blocks.clock, {{blocks.clockValue, N::Hex2(values.clock)}});
    }
    EmitFlag(run, v.op1Enable, type5::kOp1Enable, L"FOP1ENBCodeGen");
    EmitFlag(run, v.op1UnityGain, type5::kOp1UnityGain, L"FOP1UGBCodeGen");
    EmitFlag(run, v.op2Enable, type5::kOp2Enable, L"FOP2ENBCodeGen");
    EmitFlag(run, v.op2UnityGain, type5::kOp2UnityGain, L"FOP2UGBCodeGen");
    EmitFlag(run, v.interrupt, items::kInterrupt, L"InterruptEnableCodeGen");
    EmitFlag(run, v.gainChannel, type5::kGainChannel, L"FGCHSCodeGen");
    B::Emit(run, items::kChannelAlternate.textItem, L"InputchannelCodeGen",
            {{L"__InputChannelValue", N::Hex2(v.channel)}});
    // The resolution block is written unconditionally. The low-battery block after it is also
    // always written, and only its bit changes.
    B::Emit(run, type5::kResolution.textItem, L"ADRCodeGen", {{L"__ADRValue", N::Hex2(v.resolution)}});
    // The low-battery divider bit is 0 for half the battery voltage.
    if (run.IsC())
        B::Emit(run, type5::kLowBattery, L"FLVBATCodeGen", {{L"__FLVBATValue", C_ADC_DAValues::BitText(!v.halfBattery)}});
    else
        B::Emit(run, type5::kLowBattery, L"FLVBATCodeGen",
                {{L"__B0BValue", C_ADC_DAValues::BitInstruction(!v.halfBattery)}});
    // The converter enable comes last, after every register block.
    EmitFlag(run, v.enable, items::kEnable, L"ADCEnCodeGen");
}

} // namespace tk8::emitra
