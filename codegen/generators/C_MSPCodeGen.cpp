/*
 * Builds the MSP setup code for one unit and its interrupt routine. Compute reads each option,
 * packs the option bits into the MSPSTAT, MSPM1 and MSPM2 bytes through the kStatBits, kMode1Bits
 * and kMode2Bits tables, and works out each block's mark. Emit then fills and appends the
 * templates in register order. Body links the two for the preview and the function frame, and each
 * public builder keeps its text in a member, so the returned pointer stays valid.
 */
#include "C_MSPCodeGen.h"

#include <string_view>

#include "C_Notation.h"
#include "MSPItems.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"MSP Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"InterruptCodeGen", L"MSPSTATCodeGen", L"MSPM1CodeGen",
                    L"MSPM2CodeGen", L"MSPEnCodeGen", L"InterruptFunCodeGen"});
    });
    return table;
}

constexpr const wchar_t* kSection = L"MSP Code";

constexpr S_GeneratorDescription kDescription{
    .id = kMSPId,
    .mainSection = kSection,
    .storedSection = kSection,
    .unitFlagSection = kSection,
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

namespace items = tk8::items::msp;

// Register bits, each set when its option's value is 1.
struct S_OptionBit {
    // A member pointer, so one Combine serves all three tables.
    unsigned S_MSPValues::*option;
    unsigned bit;
};
constexpr S_OptionBit kStatBits[] = {{&S_MSPValues::statusBit6, 0x40}, {&S_MSPValues::statusBit5, 0x20}};
constexpr S_OptionBit kMode1Bits[] = {
    {&S_MSPValues::mode1Bit4, 0x10}, {&S_MSPValues::mode1Bit3, 0x08}, {&S_MSPValues::mode1Bit0, 0x01}};
constexpr S_OptionBit kMode2Bits[] = {{&S_MSPValues::mode2Bit7, 0x80}, {&S_MSPValues::mode2Bit3, 0x08}};

// Only an option value of exactly 1 sets its bit; for MSPM1 with bit 4 at 1, bit 3 at 0 and bit 0
// at 1, the byte is 0x10 | 0x01 = 0x11.
template <std::size_t N>
unsigned Combine(const S_MSPValues& v, const S_OptionBit (&bits)[N])
{
    unsigned value = 0;
    for (const S_OptionBit& b : bits) {
        if (v.*b.option == 1)
            value |= b.bit;
    }
    return value;
}

// A register block is written once whichever of its options changed; it
// takes the marks of the first option changed last, else those of its last
// option, so it is marked exactly when one of its options is.
template <std::size_t N>
bool BlockMarked(orlith::common::I_PeripheralSettings& s, const int (&items)[N])
{
    // Returns on the first marked item, so the order of the mark list does not change the result.
    for (const int item : items) {
        if (s.IsMarked(0, item) != 0)
            return true;
    }
    return false;
}

// Each choice option is checked for its mark through its textItem member.
constexpr int kStatMarkItems[] = {items::kStatusBit6.textItem, items::kStatusBit5.textItem};
constexpr int kMode1MarkItems[] = {items::kMode1Bit4.textItem, items::kMode1Bit3.textItem,
                                   items::kMode1Bit0.textItem};
constexpr int kMode2MarkItems[] = {items::kMode2Bit7.textItem, items::kMode2Bit3.textItem};

// A template with its value placeholder by "0x%02X".
std::wstring Filled(std::wstring text, std::wstring_view placeholder, unsigned value)
{
    // All occurrences of the placeholder take the same Hex2 text of the value.
    C_Notation::ReplaceAll(text, placeholder, C_Notation::Hex2(value));
    return text;
}

} // namespace

C_MSPCodeGen::C_MSPCodeGen() : C_Emitra(kDescription)
{
}

S_MSPValues C_MSPCodeGen::Compute(const C_SettingsReader& msp)
{
    S_MSPValues v;
    // The interrupt item is read as a plain integer, and the rest as choices.
    v.interrupt = msp.Int(items::kInterrupt);
    v.statusBit6 = msp.Choice(items::kStatusBit6);
    v.statusBit5 = msp.Choice(items::kStatusBit5);
    v.enable = msp.Choice(items::kEnable);
    v.mode1Bit4 = msp.Choice(items::kMode1Bit4);
    v.mode1Bit3 = msp.Choice(items::kMode1Bit3);
    v.mode1Bit0 = msp.Choice(items::kMode1Bit0);
    v.mode2Bit7 = msp.Choice(items::kMode2Bit7);
    v.mode2Bit3 = msp.Choice(items::kMode2Bit3);

    // Combining runs after every option is read, since each table points into the same
    // S_MSPValues.
    v.stat = Combine(v, kStatBits);
    v.m1 = Combine(v, kMode1Bits);
    v.m2 = Combine(v, kMode2Bits);

    I_PeripheralSettings& s = msp.Settings();
    // The interrupt and enable blocks take only their own item's mark, while each register block
    // takes the mark of any of its options.
    v.interruptMarked = s.IsMarked(0, items::kInterrupt) != 0;
    v.statMarked = BlockMarked(s, kStatMarkItems);
    v.m1Marked = BlockMarked(s, kMode1MarkItems);
    v.m2Marked = BlockMarked(s, kMode2MarkItems);
    v.enableMarked = s.IsMarked(0, items::kEnable.textItem) != 0;
    return v;
}

const wchar_t* C_MSPCodeGen::GetPreviewCode()
{
    m_preview = Body(CodeType());
    return m_preview.c_str();
}

const wchar_t* C_MSPCodeGen::BuildFunctionCode(int codeType, int)
{
    m_function = SingleUnitFunction(codeType, Body(codeType));
    return m_function.c_str();
}

const wchar_t* C_MSPCodeGen::BuildInterruptCode(int codeType)
{
    // Cleared first, so missing settings or an interrupt item other than 1 leave the routine empty
    // instead of holding the previous build's text.
    m_interrupt.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings != nullptr && settings->GetInt(items::kInterrupt) == 1)
        m_interrupt = PairTemplate(codeType, kSection, L"InterruptFunCodeGen");
    return m_interrupt.c_str();
}

std::wstring C_MSPCodeGen::Body(int codeType) const
{
    I_PeripheralSettings* settings = Settings();
    return settings != nullptr ? Emit(Compute(C_SettingsReader(*settings)), codeType) : std::wstring();
}

std::wstring C_MSPCodeGen::Emit(const S_MSPValues& v, int codeType) const
{
    const auto pair = [this, codeType](const wchar_t* name) { return PairTemplate(codeType, kSection, name); };
    std::wstring body;
    if (v.interrupt != 0)
        C_Notation::AppendMarked(body, pair(L"InterruptCodeGen"), v.interruptMarked);
    // The three register blocks are written on every build, even when a byte is 0x00; only the
    // interrupt enable and the MSP enable depend on their options.
    C_Notation::AppendMarked(body, Filled(pair(L"MSPSTATCodeGen"), L"__MSPSTATValue", v.stat), v.statMarked);
    C_Notation::AppendMarked(body, Filled(pair(L"MSPM1CodeGen"), L"__MSPM1Value", v.m1), v.m1Marked);
    C_Notation::AppendMarked(body, Filled(pair(L"MSPM2CodeGen"), L"__MSPM2Value", v.m2), v.m2Marked);
    if (v.enable != 0)
        C_Notation::AppendMarked(body, pair(L"MSPEnCodeGen"), v.enableMarked);
    return body;
}

} // namespace tk8::emitra

