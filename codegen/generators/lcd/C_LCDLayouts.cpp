/*
 * Turns the LCD settings into an ordered list of template blocks for one of nine register layouts,
 * then writes them. LayoutOf maps the ClassName text to a layout. Compute dispatches through a
 * table indexed by that layout to one compute function, which reads its settings through small
 * helpers, derives register bytes with C_LCDValues and appends blocks built by Plain, Both, Bit
 * and its wrappers. Emit then walks the list, takes each block's template from the run, fills the
 * placeholders of the run's language and passes the text to the run with the block's mark item.
 * The order of the list is the order of the written code.
 */
#include "C_LCDLayouts.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "C_LCDValues.h"
#include "C_Notation.h"
#include "C_UnitRun.h"
#include "LCDItems.h"

namespace tk8::emitra {
namespace {

namespace items = tk8::items::lcd;
using V = C_LCDValues;

// Template pairs of section "LCD Code".
constexpr std::wstring_view kControlEn = L"ControlEnCodeGen";
// S_LCDBlock keeps pairs and placeholders as string_views, so these must stay string literals:
// their static storage is what keeps the views valid after Compute returns.
constexpr std::wstring_view kLCDM = L"LCDMCodeGen";
constexpr std::wstring_view kVLCD = L"VLCDCodeGen";
constexpr std::wstring_view kChargePumpEn = L"ChargePumpConEnCodeGen";
constexpr std::wstring_view kComSel = L"ComSelCodeGen";
constexpr std::wstring_view kBankEn = L"BankEnCodeGen";
constexpr std::wstring_view kRCLK = L"RCLKCodeGen";
constexpr std::wstring_view kP3Seg = L"P3SegCodeGen";
constexpr std::wstring_view kBiasBlock = L"BiasCodeGen";
constexpr std::wstring_view kLCDM1 = L"LCDM1CodeGen";
constexpr std::wstring_view kRateBlock = L"RateCodeGen";
constexpr std::wstring_view kLCDREF = L"LCDREFCodeGen";
constexpr std::wstring_view kDriverTypeBlock = L"DriverTypeCodeGen";
constexpr std::wstring_view kLCDM2 = L"LCDM2CodeGen";
constexpr std::wstring_view kVPPINTL = L"VPPINTLCodeGen";
constexpr std::wstring_view kResisterSel = L"LCDResisterSelCodeGen";
constexpr std::wstring_view kBandGapSel = L"BandGapSelCodeGen";
constexpr std::wstring_view kP2Seg = L"P2SegCodeGen";

// Placeholders. A single bit is a value in C and an instruction in assembly.
constexpr std::wstring_view kB0BValue = L"__B0BValue";
constexpr std::wstring_view kLCDMValue = L"__LCDMValue";
constexpr std::wstring_view kLCDMValue1 = L"__LCDMValue1";
constexpr std::wstring_view kLCDMValue2 = L"__LCDMValue2";
constexpr std::wstring_view kVLCDValue = L"__VLCDValue";
constexpr std::wstring_view kFCOMSELValue = L"__FCOMSELValue";
constexpr std::wstring_view kFRCLKValue = L"__FRCLKValue";
constexpr std::wstring_view kFP3SEGValue = L"__FP3SEGValue";
constexpr std::wstring_view kFLCDBIASValue = L"__FLCDBIASValue";
constexpr std::wstring_view kResistSelValue = L"__ResistSelValue";
constexpr std::wstring_view kFLCDRATEValue = L"__FLCDRATEValue";
constexpr std::wstring_view kFLCDTYPEValue = L"__FLCDTYPEValue";
constexpr std::wstring_view kChargeOutVolValue = L"__ChargeOutVolValue";
constexpr std::wstring_view kLCDResisterSel = L"__LCDResisterSel";
constexpr std::wstring_view kP2SEGValue = L"__P2SEGValue";

constexpr int kChoiceRadix = 2; // choice values are written as binary digits

// The class names of the named layouts, in the order they are compared.
struct S_LayoutName {
    std::wstring_view className;
    E_LCDLayout layout;
};

// Each class name appears once, so at most one entry can match, and the order only decides how
// many comparisons a name costs.
constexpr S_LayoutName kLayoutNames[] = {
    {L"CodeGenType1", E_LCDLayout::kType1}, {L"CodeGenType2", E_LCDLayout::kType2},
    {L"CodeGenType3", E_LCDLayout::kType3}, {L"CodeGenType4", E_LCDLayout::kType4},
    {L"CodeGenType5", E_LCDLayout::kType5}, {L"CodeGenType6", E_LCDLayout::kType6},
    {L"CodeGenType7", E_LCDLayout::kType7}, {L"CodeGenType8", E_LCDLayout::kType8},
};

// The clock entry that has a frame rate of its own.
constexpr int kRatedClockIndex = 1;
// The bias entry whose charge voltage Type7 reads from its own choice.
constexpr int kBiasVoltageIndex = 0;
// Type7's resistor driver: the resistor-select block instead of the charge pump.
constexpr int kResistorDriver = 0;

// ---- Settings reads ----

int ChoiceIndex(const C_SettingsReader& read, const items::S_ChoiceItems& choice)
{
    // The index of the entry chosen in the choice's list; the layouts compare it with
    // kRatedClockIndex and kBiasVoltageIndex.
    return read.Settings().GetChoiceIndex(choice.list, choice.text);
}

// The chosen entry's bit-string text; empty when nothing is chosen.
std::wstring ChoiceText(const C_SettingsReader& read, const items::S_ChoiceItems& choice)
{
    // The index selects the entry in the choice's value list, so the text is the bit string the
    // register helpers compare, such as "01". A null entry becomes the empty text, which every
    // C_LCDValues lookup handles as an unknown text.
    const wchar_t* text = read.Settings().GetListItem(choice.value, ChoiceIndex(read, choice));
    return text != nullptr ? std::wstring(text) : std::wstring();
}

// The chosen entry's register value, whole.
int ChoiceValue(const C_SettingsReader& read, const items::S_ChoiceItems& choice)
{
    // The same value list read as a number in base 2, so an entry "10" gives 2. Only Type7 and
    // Type8 call this; the other layouts compare texts.
    return read.Settings().GetChoiceValue(choice.value, ChoiceIndex(read, choice), kChoiceRadix);
}

// The first of the items that is marked, else the last.
int FirstMarked(const C_SettingsReader& read, std::initializer_list<int> candidates)
{
    // A block built from several settings takes the mark of the first of them that is marked, so
    // it gets "@" marks when any one of them was changed last. With none marked, the last
    // candidate is returned, and it was unmarked at this reading. The list must hold at least one
    // item, because end() - 1 of an empty list points before its start.
    for (const int item : candidates) {
        if (read.Settings().IsMarked(items::kUnit, item) != 0)
            return item;
    }
    return *(candidates.end() - 1);
}

bool IsOn(const C_SettingsReader& read, int item)
{
    return read.Int(item) != 0;
}

bool IsExactlyOne(const C_SettingsReader& read, int item)
{
    // IsOn counts any non-zero value, but this helper, used for Type6's charge pump and reference,
    // treats a value such as 2 as off.
    return read.Int(item) == 1;
}

// ---- Blocks ----

S_LCDBlock Plain(std::wstring_view pair, int markItem)
{
    // No placeholders, so the template is written exactly as stored.
    return {.pair = pair, .markItem = markItem, .c = {}, .assembly = {}};
}

// A block whose placeholder has one name and one value in both languages.
S_LCDBlock Both(std::wstring_view pair, int markItem, std::wstring_view placeholder, const std::wstring& value)
{
    return {.pair = pair, .markItem = markItem, .c = {{placeholder, value}}, .assembly = {{placeholder, value}}};
}

// A block that sets one bit: a value in C, an instruction in "__B0BValue" in assembly.
S_LCDBlock Bit(std::wstring_view pair, int markItem, std::wstring_view placeholder, std::wstring c,
               std::wstring assembly)
{
    // The assembly fill names only "__B0BValue", so the instruction goes there, and the C
    // placeholder name is not replaced in assembly.
    return {.pair = pair,
            .markItem = markItem,
            .c = {{placeholder, std::move(c)}},
            .assembly = {{kB0BValue, std::move(assembly)}}};
}

// A bit from a choice text ("1" set, "0" clear).
S_LCDBlock TextBit(std::wstring_view pair, int markItem, std::wstring_view placeholder, const std::wstring& text)
{
    // Only the exact text "1" sets the bit and "0" clears it. Any other text, the empty one
    // included, writes "0" in C and an empty instruction in assembly.
    return Bit(pair, markItem, placeholder, V::FlagText(text), V::FlagInstruction(text));
}

// A bit from a choice value (1 set, anything else clear).
S_LCDBlock ValueBit(std::wstring_view pair, int markItem, std::wstring_view placeholder, int value)
{
    // Only the value 1 sets the bit; 0, 2 and -1 all clear it, in both languages.
    return Bit(pair, markItem, placeholder, V::BitText(value), V::BitInstruction(value));
}

// The blocks every layout ends (or, in Type7 and Type8, starts) with when their switch is on.
void AddIfOn(S_LCDValues& v, bool on, std::wstring_view pair, int markItem)
{
    if (on)
        v.blocks.push_back(Plain(pair, markItem));
}

// ---- Layouts ----

void ComputeType1(const C_SettingsReader& read, S_LCDValues& v)
{
    const bool enable = IsOn(read, items::kEnable);
    // Example: duty "10", driver type "1", frame "011" and bias "0" give 2<<6 | 1<<5 | 3<<2 | 0 =
    // 172 in the single LCDM block.
    const unsigned mode = V::Type1ModeByte(ChoiceText(read, items::kDuty), ChoiceText(read, items::kDriverType),
                                           ChoiceText(read, items::kFrame), ChoiceText(read, items::kBias));
    // The block follows whichever of the four mode settings is marked first in this order, which
    // is not the order of the fields in the byte.
    const int mark = FirstMarked(read, {items::kDriverType.text, items::kFrame.text, items::kDuty.text,
                                        items::kBias.text});
    v.blocks.push_back(Both(kLCDM, mark, kLCDMValue1, C_Notation::Hex2(mode)));
    AddIfOn(v, enable, kControlEn, items::kEnable);
}

void ComputeType2(const C_SettingsReader& read, S_LCDValues& v)
{
    const bool enable = IsOn(read, items::kEnable);
    // Clock, P3 segment and bias are single bits at 3, 2 and 1, so "1", "0" and "1" give 8 | 2 =
    // 10.
    const unsigned mode = V::ModeByte(ChoiceText(read, items::kClock), ChoiceText(read, items::kP3Segment),
                                      ChoiceText(read, items::kBias));
    const std::wstring comSelect = ChoiceText(read, items::kComSelect);
    const int mark = FirstMarked(read, {items::kClock.text, items::kP3Segment.text, items::kBias.text});
    v.blocks.push_back(Both(kLCDM, mark, kLCDMValue, C_Notation::Hex2(mode)));
    v.blocks.push_back(TextBit(kComSel, items::kComSelect.text, kFCOMSELValue, comSelect));
    AddIfOn(v, enable, kControlEn, items::kEnable);
}

void ComputeType3(const C_SettingsReader& read, S_LCDValues& v)
{
    const bool enable = IsOn(read, items::kEnable);
    const bool bank = IsOn(read, items::kBankEnable);
    // Each field is a bit block of its own here, so each carries its own mark; in this layout the
    // control-enable block is always written last.
    v.blocks.push_back(TextBit(kRCLK, items::kClock.text, kFRCLKValue, ChoiceText(read, items::kClock)));
    v.blocks.push_back(TextBit(kP3Seg, items::kP3Segment.text, kFP3SEGValue, ChoiceText(read, items::kP3Segment)));
    v.blocks.push_back(TextBit(kBiasBlock, items::kBias.text, kFLCDBIASValue, ChoiceText(read, items::kBias)));
    AddIfOn(v, bank, kBankEn, items::kBankEnable);
    AddIfOn(v, enable, kControlEn, items::kEnable);
}

void ComputeType4(const C_SettingsReader& read, S_LCDValues& v)
{
    const bool enable = IsOn(read, items::kEnable);
    const bool bank = IsOn(read, items::kBankEnable);
    // The two-bit resistor text goes to bits 6 and 7: "10" gives 128, and an unknown text gives 0.
    const unsigned resistor = V::HighBitsOfText(ChoiceText(read, items::kResistorSelect));
    v.blocks.push_back(TextBit(kRCLK, items::kClock.text, kFRCLKValue, ChoiceText(read, items::kClock)));
    v.blocks.push_back(TextBit(kBiasBlock, items::kBias.text, kFLCDBIASValue, ChoiceText(read, items::kBias)));
    v.blocks.push_back(Both(kLCDM1, items::kResistorSelect.text, kResistSelValue, C_Notation::Hex2(resistor)));
    AddIfOn(v, bank, kBankEn, items::kBankEnable);
    AddIfOn(v, enable, kControlEn, items::kEnable);
}

// The rate block of Type5 and Type6: the rate's low byte, written only for the rated clock.
void AddRate(const C_SettingsReader& read, S_LCDValues& v)
{
    // Only the clock entry at index 1 writes a rate block; any other clock index writes none.
    if (ChoiceIndex(read, items::kClock) != kRatedClockIndex)
        return;
    // The rate is the chosen entry's value as read.Choice returns it. C writes it in decimal;
    // assembly sets the bit for 1, clears it for 0 and gets no instruction for any other rate.
    const unsigned rate = read.Choice(items::kRate.list, items::kRate.value, items::kRate.text);
    v.blocks.push_back(Bit(kRateBlock, items::kRate.text, kFLCDRATEValue, C_Notation::Dec1(static_cast<int>(rate)),
                           V::RateInstruction(rate)));
}

void ComputeType5(const C_SettingsReader& read, S_LCDValues& v)
{
    const bool enable = IsOn(read, items::kEnable);
    const bool bank = IsOn(read, items::kBankEnable);
    v.blocks.push_back(TextBit(kRCLK, items::kClock.text, kFRCLKValue, ChoiceText(read, items::kClock)));
    AddRate(read, v);
    v.blocks.push_back(TextBit(kBiasBlock, items::kBias.text, kFLCDBIASValue, ChoiceText(read, items::kBias)));
    AddIfOn(v, bank, kBankEn, items::kBankEnable);
    AddIfOn(v, enable, kControlEn, items::kEnable);
}

void ComputeType6(const C_SettingsReader& read, S_LCDValues& v)
{
    const bool enable = IsOn(read, items::kEnable);
    const bool bank = IsOn(read, items::kBankEnable);
    const bool vppInternal = IsOn(read, items::kVppInternal);
    // The charge pump and the reference ask for exactly 1.
    const bool chargePump = IsExactlyOne(read, items::kChargePump);
    const bool reference = IsExactlyOne(read, items::kReference);
    // Read before the charge-pump test but used only when the pump is on: "1111" gives 15 and an
    // unknown text gives 0.
    const unsigned voltage = V::ChargeVoltage(ChoiceText(read, items::kVoltage));

    v.blocks.push_back(TextBit(kRCLK, items::kClock.text, kFRCLKValue, ChoiceText(read, items::kClock)));
    AddRate(read, v);
    v.blocks.push_back(
        TextBit(kDriverTypeBlock, items::kDriverType.text, kFLCDTYPEValue, ChoiceText(read, items::kDriverType)));
    v.blocks.push_back(TextBit(kBiasBlock, items::kBias.text, kFLCDBIASValue, ChoiceText(read, items::kBias)));
    // The pump's enable block and its output-voltage block are written together, in that order, or
    // neither is written.
    if (chargePump) {
        v.blocks.push_back(Plain(kChargePumpEn, items::kChargePump));
        v.blocks.push_back(Both(kLCDM2, items::kVoltage.text, kChargeOutVolValue, C_Notation::Hex2(voltage)));
    }
    AddIfOn(v, reference, kLCDREF, items::kReference);
    AddIfOn(v, vppInternal, kVPPINTL, items::kVppInternal);
    AddIfOn(v, bank, kBankEn, items::kBankEnable);
    AddIfOn(v, enable, kControlEn, items::kEnable);
}

// Type7 reads every selection as a choice value.
void ComputeType7(const C_SettingsReader& read, S_LCDValues& v)
{
    const bool enable = IsOn(read, items::kEnable);
    const bool bank = IsOn(read, items::kBankEnable);
    const bool chargePump = IsOn(read, items::kChargePump);
    const bool vppInternal = IsOn(read, items::kVppInternal);
    const bool bandGap = IsOn(read, items::kBandGap);
    const bool ratedClock = ChoiceIndex(read, items::kClock) == kRatedClockIndex;
    const bool biasVoltage = ChoiceIndex(read, items::kBias) == kBiasVoltageIndex;
    const int clock = ChoiceValue(read, items::kClock);
    const int driverType = ChoiceValue(read, items::kDriverType);
    const int bias = ChoiceValue(read, items::kBias);
    const int rate = ChoiceValue(read, items::kRate);
    const int resistor = ChoiceValue(read, items::kResistor);
    // The first bias entry keeps its charge voltage in a choice of its own.
    const items::S_ChoiceItems& voltageChoice = biasVoltage ? items::kBiasVoltage : items::kVoltage;
    const int voltage = ChoiceValue(read, voltageChoice);

    // Unlike Type3 to Type6, bank enable opens the list here, while the control enable still
    // closes it.
    AddIfOn(v, bank, kBankEn, items::kBankEnable);
    v.blocks.push_back(ValueBit(kRCLK, items::kClock.text, kFRCLKValue, clock));
    if (ratedClock)
        v.blocks.push_back(ValueBit(kRateBlock, items::kRate.text, kFLCDRATEValue, rate));
    v.blocks.push_back(ValueBit(kDriverTypeBlock, items::kDriverType.text, kFLCDTYPEValue, driverType));
    v.blocks.push_back(ValueBit(kBiasBlock, items::kBias.text, kFLCDBIASValue, bias));
    // A resistor driver gets its resistor; any other driver the charge pump, when it is on.
    if (driverType == kResistorDriver) {
        // Example: resistor value 2 gives (2<<6) & 0xFF = 128, while 5 gives 320 & 255 = 64,
        // because the mask drops the higher bits.
        v.blocks.push_back(
            Both(kResisterSel, items::kResistor.text, kLCDResisterSel, C_Notation::Hex2(V::HighBitsOfValue(resistor))));
    } else if (chargePump) {
        v.blocks.push_back(Plain(kChargePumpEn, items::kChargePump));
        // The mark item is the text item of voltageChoice, so the block follows the choice the
        // voltage was read from. Only the low byte is written, so a value of 259 writes 3.
        v.blocks.push_back(
            Both(kLCDM2, voltageChoice.text, kChargeOutVolValue, C_Notation::Hex2(V::LowByte(voltage))));
    }
    AddIfOn(v, vppInternal, kVPPINTL, items::kVppInternal);
    AddIfOn(v, bandGap, kBandGapSel, items::kBandGap);
    AddIfOn(v, enable, kControlEn, items::kEnable);
}

void ComputeType8(const C_SettingsReader& read, S_LCDValues& v)
{
    const bool enable = IsOn(read, items::kEnable);
    const int clock = ChoiceValue(read, items::kClock);
    const int p2Segment = ChoiceValue(read, items::kP2Segment);
    const int mode = ChoiceValue(read, items::kMode);
    // Type8 writes the control enable first, before the clock, P2 segment and mode blocks.
    AddIfOn(v, enable, kControlEn, items::kEnable);
    v.blocks.push_back(ValueBit(kRCLK, items::kClock.text, kFRCLKValue, clock));
    v.blocks.push_back(ValueBit(kP2Seg, items::kP2Segment.text, kP2SEGValue, p2Segment));
    // The mode value moves to bits 6 and 7 and fills "__LCDMValue2", a placeholder no other layout
    // uses.
    v.blocks.push_back(Both(kLCDM, items::kMode.text, kLCDMValue2, C_Notation::Hex2(V::HighBitsOfValue(mode))));
}

void ComputeDefault(const C_SettingsReader& read, S_LCDValues& v)
{
    const bool enable = IsOn(read, items::kEnable);
    const bool chargePump = IsOn(read, items::kChargePump);
    const unsigned mode = V::ModeByte(ChoiceText(read, items::kClock), ChoiceText(read, items::kP3Segment),
                                      ChoiceText(read, items::kBias));
    // Duty goes to bits 4 and 5 and the voltage level to bits 1 to 3, so "01" and "101" give 16 |
    // 10 = 26.
    const unsigned voltage = V::VoltageByte(ChoiceText(read, items::kDuty), ChoiceText(read, items::kVoltage));
    const int modeMark = FirstMarked(read, {items::kClock.text, items::kP3Segment.text, items::kBias.text});
    // The two registers take separate marks: the mode block from clock, P3 segment or bias, and
    // the voltage block from duty or voltage.
    const int voltageMark = FirstMarked(read, {items::kDuty.text, items::kVoltage.text});
    v.blocks.push_back(Both(kLCDM, modeMark, kLCDMValue, C_Notation::Hex2(mode)));
    v.blocks.push_back(Both(kVLCD, voltageMark, kVLCDValue, C_Notation::Hex2(voltage)));
    AddIfOn(v, enable, kControlEn, items::kEnable);
    // This is the only layout whose charge-pump block comes after the control enable, and here it
    // has no voltage block with it.
    AddIfOn(v, chargePump, kChargePumpEn, items::kChargePump);
}

using ComputeFunction = void (*)(const C_SettingsReader&, S_LCDValues&);

// Indexed by E_LCDLayout.
constexpr std::array<ComputeFunction, 9> kCompute = {ComputeDefault, ComputeType1, ComputeType2,
                                                     ComputeType3,   ComputeType4, ComputeType5,
                                                     ComputeType6,   ComputeType7, ComputeType8};

} // namespace

E_LCDLayout C_LCDLayouts::LayoutOf(std::wstring_view className)
{
    for (const S_LayoutName& name : kLayoutNames) {
        if (name.className == className)
            return name.layout;
    }
    return E_LCDLayout::kDefault;
}

S_LCDValues C_LCDLayouts::Compute(E_LCDLayout layout, const C_SettingsReader& read)
{
    S_LCDValues v;
    v.layout = layout;
    // kCompute's order must match the enumerators, starting with kDefault at 0. at() throws
    // std::out_of_range for a value outside 0..8 instead of reading past the array.
    kCompute.at(static_cast<std::size_t>(layout))(read, v);
    return v;
}

void C_LCDLayouts::Emit(C_UnitRun& run, const S_LCDValues& values)
{
    for (const S_LCDBlock& block : values.blocks) {
        // A copy of the template is filled, so the stored text is never changed.
        std::wstring text = run.Template(block.pair);
        // The fills are applied in list order, each one replacing its placeholder in the copied
        // text.
        for (const S_LCDFill& fill : run.IsC() ? block.c : block.assembly)
            C_Notation::ReplaceAll(text, fill.placeholder, fill.value);
        run.Emit(block.markItem, text);
    }
}

} // namespace tk8::emitra
