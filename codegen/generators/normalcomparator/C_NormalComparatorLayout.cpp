/*
 * Turns the comparator's settings into register bytes and flags for one of three layouts, and
 * writes the matching template blocks. Compute reads choices A to D as bit values, together with
 * the interrupt, enable, output and internal logic flags, into an S_NormalComparatorValues. Emit
 * then hands each block to the run under the items it stands for. Type1 and Type2 share one block
 * order, and the default layout has another.
 */
#include "C_NormalComparatorLayout.h"

#include "C_Notation.h"
#include "C_UnitRun.h"
#include "NormalComparatorItems.h"

namespace tk8::emitra {
namespace {

namespace items = tk8::items::normal_comparator;

constexpr unsigned kByteMask = 0xFFu;

// Where the choices' bits sit in the mode registers.
constexpr unsigned kType1HighNibble = 4; // CM0M: A in the high nibble, C in the low one
constexpr unsigned kTimes8 = 8;          // A's field starts at bit 3 (Type2 CM0M, default CMP0M)
constexpr unsigned kTimes4 = 4;          // B's field starts at bit 2 (Type1 CM0M1, default CMP0M1)

// The direction bit's assembly instruction, by D; other values give no instruction.
constexpr unsigned kDirectionClear = 0;
constexpr unsigned kDirectionSet = 1;

bool IsSet(const C_SettingsReader& read, int item)
{
    return read.Int(item) != 0;
}

unsigned ChoiceBits(const C_SettingsReader& read, const items::S_ChoiceItems& choice)
{
    return read.Choice(choice.indexList, choice.valueItem, choice.textItem);
}

// A block filled with one register byte.
std::wstring WithByte(const C_UnitRun& run, const wchar_t* name, const wchar_t* placeholder, unsigned value)
{
    // The register byte goes in as two hex digits wherever the placeholder occurs.
    std::wstring text = run.Template(name);
    C_Notation::ReplaceAll(text, placeholder, C_Notation::Hex2(value));
    return text;
}

std::wstring DirectionBlock(const C_UnitRun& run, unsigned direction)
{
    std::wstring text = run.Template(L"FCM0GCodeGen");
    if (run.IsC()) {
        // In C the direction goes in as a decimal number; in assembly it selects an instruction,
        // and a direction other than 0 or 1 replaces the placeholder with the empty text.
        C_Notation::ReplaceAll(text, L"__FCM0GValue", C_Notation::Dec1(static_cast<int>(direction)));
        return text;
    }
    const wchar_t* instruction = L"";
    if (direction == kDirectionClear)
        instruction = L"B0BCLR";
    else if (direction == kDirectionSet)
        instruction = L"B0BSET";
    C_Notation::ReplaceAll(text, L"__B0BValue", instruction);
    return text;
}

void EmitTyped(C_UnitRun& run, const S_NormalComparatorValues& values)
{
    if (values.interrupt)
        run.Emit(items::kInterrupt, run.Template(L"InterruptCodeGen"));
    if (values.enable)
        run.Emit(items::kEnable, run.Template(L"CmpEnCodeGen"));
    if (values.output)
        run.Emit(items::kOutput, run.Template(L"OutputEnableCodeGen"));
    // The output internal logic block is written only in Type2, and only when its flag is set.
    if (values.layout == E_ComparatorLayout::kType2 && values.internalLogic)
        run.Emit(items::kOutputInternalLogic, run.Template(L"OutputInternalLogicEnableCodeGen"));
    // The CM0M byte is handed to the run under both C's and A's text items, since both choices
    // feed it.
    run.Emit({items::kChoiceC.textItem, items::kChoiceA.textItem},
             WithByte(run, L"CM0MCodeGen", L"__CM0MValue", values.mode));
    run.Emit(items::kChoiceD.textItem, DirectionBlock(run, values.direction));
    run.Emit(items::kChoiceB.textItem, WithByte(run, L"CM0M1CodeGen", L"__CM0M1Value", values.mode1));
}

void EmitDefault(C_UnitRun& run, const S_NormalComparatorValues& values)
{
    // The default layout writes both register bytes first, then the interrupt and enable blocks.
    run.Emit({items::kChoiceA.textItem, items::kChoiceC.textItem},
             WithByte(run, L"CMP0MCodeGen", L"__CMP0MValue", values.mode));
    run.Emit({items::kChoiceB.textItem, items::kChoiceD.textItem},
             WithByte(run, L"CMP0M1CodeGen", L"__CMP0M1Value", values.mode1));
    if (values.interrupt)
        run.Emit(items::kInterrupt, run.Template(L"InterruptCodeGen"));
    if (values.enable)
        run.Emit(items::kEnable, run.Template(L"CmpEnCodeGen"));
}

} // namespace

E_ComparatorLayout C_NormalComparatorLayout::LayoutOf(const std::wstring& className)
{
    if (className == L"CodeGenType1")
        return E_ComparatorLayout::kType1;
    if (className == L"CodeGenType2")
        return E_ComparatorLayout::kType2;
    return E_ComparatorLayout::kDefault;
}

S_NormalComparatorValues C_NormalComparatorLayout::Compute(const C_SettingsReader& read, E_ComparatorLayout layout)
{
    const unsigned a = ChoiceBits(read, items::kChoiceA);
    const unsigned b = ChoiceBits(read, items::kChoiceB);
    const unsigned c = ChoiceBits(read, items::kChoiceC);
    const unsigned d = ChoiceBits(read, items::kChoiceD);

    S_NormalComparatorValues values;
    values.layout = layout;
    values.interrupt = IsSet(read, items::kInterrupt);
    values.enable = IsSet(read, items::kEnable);
    switch (layout) {
    case E_ComparatorLayout::kType1:
        values.output = IsSet(read, items::kOutput);
        // Type1 puts A in the high nibble and C in the low one, so A = 2 and C = 5 give 0x25. B is
        // multiplied by 4, so B = 3 gives 0x0C.
        values.mode = ((a << kType1HighNibble) | c) & kByteMask;
        values.mode1 = (b * kTimes4) & kByteMask;
        values.direction = d;
        break;
    case E_ComparatorLayout::kType2:
        values.output = IsSet(read, items::kOutput);
        values.internalLogic = IsSet(read, items::kOutputInternalLogic);
        // Type2 puts A from bit 3 up and C below it, so A = 3 and C = 1 give 0x18 | 1 = 0x19. Only
        // A's product is masked before C is added.
        values.mode = ((a * kTimes8) & kByteMask) | c;
        values.mode1 = b;
        values.direction = d;
        break;
    case E_ComparatorLayout::kDefault:
        // Default: CMP0M is C | A*8 (C = 2, A = 1 give 0x0A) and CMP0M1 is D | B*4 (D = 1, B = 2
        // give 0x09). Output, internal logic and direction keep their initial false and 0.
        values.mode = (c | a * kTimes8) & kByteMask;
        values.mode1 = (d | b * kTimes4) & kByteMask;
        break;
    }
    return values;
}

void C_NormalComparatorLayout::Emit(C_UnitRun& run, const S_NormalComparatorValues& values)
{
    if (values.layout == E_ComparatorLayout::kDefault)
        EmitDefault(run, values);
    else
        EmitTyped(run, values);
}

} // namespace tk8::emitra
