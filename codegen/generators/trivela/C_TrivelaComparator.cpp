#include "C_TrivelaComparator.h"

#include "C_Notation.h"
#include "C_UnitRun.h"
#include "TrivelaItems.h"

namespace tk8::emitra {
namespace {

namespace items = tk8::items::trivela;

// The internal reference enable sets this bit of the mode register.
constexpr unsigned kReferenceBit = 0x08u;
// Direction bits that set the output trigger direction bit.
constexpr unsigned kDirectionSetBits = 1u;

// Placeholders of the mode register, by unit: the one ending in "1" takes the
// trigger bits, the plain one does not. The plain name is a prefix of the
// other, so the longer one is looked for first.
struct S_ModePlaceholders {
    const wchar_t* withTrigger;
    const wchar_t* plain;
};
constexpr S_ModePlaceholders kModePlaceholders[items::kUnitCount] = {
    {L"__CMP0MultiValue1", L"__CMP0MultiValue"},
    {L"__CMP1MultiValue1", L"__CMP1MultiValue"},
    {L"__CMP2MultiValue1", L"__CMP2MultiValue"},
};

// Block templates, by unit.
struct S_UnitTemplates {
    const wchar_t* interrupt;
    const wchar_t* mode;
    const wchar_t* output;
    const wchar_t* enable;
    const wchar_t* specialMode;
    const wchar_t* direction;
    const wchar_t* directionC; // the C placeholder of the direction bit
    const wchar_t* debounce;
    const wchar_t* voltage; // none on CMP0
};
constexpr S_UnitTemplates kTemplates[items::kUnitCount] = {
    {L"CMP0InterruptCodeGen", L"CMP0MCodeGen", L"CMP0OutputEnCodeGen", L"CMP0EnCodeGen", L"CMP0SFCodeGen",
     L"CMP0GCodeGen", L"__FCM0GValue", L"CMDB0CodeGen", nullptr},
    {L"CMP1InterruptCodeGen", L"CMP1MCodeGen", L"CMP1OutputEnCodeGen", L"CMP1EnCodeGen", L"CMP1SFCodeGen",
     L"CMP1GCodeGen", L"__FCM1GValue", L"CMDB1CodeGen", L"CM1MCodeGen"},
    {L"CMP2InterruptCodeGen", L"CMP2MCodeGen", L"CMP2OutputEnCodeGen", L"CMP2EnCodeGen", L"CMP2SFCodeGen",
     L"CMP2GCodeGen", L"__FCM2GValue", L"CMDB2CodeGen", L"CM2MCodeGen"},
};

// The assembly placeholder of the direction bit has one leading underscore.
constexpr const wchar_t* kDirectionAsm = L"_B0BValue";
constexpr const wchar_t* kDebouncePlaceholder = L"__DeBounceTimeValue";
constexpr const wchar_t* kVoltagePlaceholder = L"__VoltageSourceValue";

bool IsSet(const C_SettingsReader& read, int item)
{
    return read.Int(item) != 0;
}

unsigned ChoiceBits(const C_SettingsReader& read, const items::S_ChoiceItems& choice)
{
    return read.Choice(choice.indexList, choice.valueItem, choice.textItem);
}

} // namespace

S_TrivelaNormalValues C_TrivelaComparator::ComputeNormal(const C_SettingsReader& read, int unit)
{
    const items::S_NormalItems& item = items::kNormalItems[unit];
    S_TrivelaNormalValues values;
    values.interrupt = IsSet(read, item.interrupt);
    values.output = IsSet(read, item.output);
    values.enable = IsSet(read, item.enable);
    const bool reference = IsSet(read, item.reference);
    // An empty trigger text means no trigger was chosen: its bits are 0, never
    // bits left over from an earlier pass.
    const unsigned trigger = read.Text(item.trigger.textItem).empty() ? 0u : ChoiceBits(read, item.trigger);
    const unsigned referenceBits = reference ? kReferenceBit : 0u;
    values.modeWithTrigger = referenceBits | trigger;
    if (item.referenceLevel.Exists()) {
        // CMP0: the mode block is always there and holds the reference level.
        values.modeFilled = true;
        values.modePlain = referenceBits | ChoiceBits(read, item.referenceLevel);
    } else {
        values.modeFilled = read.Int(item.triggerAvailable) == 1 || reference;
        values.modePlain = referenceBits;
    }
    return values;
}

S_TrivelaType1Values C_TrivelaComparator::ComputeType1(const C_SettingsReader& read, int unit)
{
    const items::S_Type1Items& item = items::kType1Items[unit];
    S_TrivelaType1Values values;
    values.enable = IsSet(read, item.enable);
    values.output = IsSet(read, item.output);
    values.specialMode = IsSet(read, item.specialMode);
    values.directionSet = ChoiceBits(read, item.direction) == kDirectionSetBits;
    values.debounce = ChoiceBits(read, item.debounce);
    if (item.voltage.Exists())
        values.voltage = ChoiceBits(read, item.voltage);
    return values;
}

void C_TrivelaComparator::EmitNormal(C_UnitRun& run, const S_TrivelaNormalValues& values)
{
    const int unit = run.Unit();
    const items::S_NormalItems& item = items::kNormalItems[unit];
    const S_UnitTemplates& names = kTemplates[unit];

    if (values.interrupt)
        run.Emit(item.interrupt, run.Template(names.interrupt));

    std::wstring mode;
    if (values.modeFilled) {
        mode = run.Template(names.mode);
        const S_ModePlaceholders& placeholder = kModePlaceholders[unit];
        // Only one placeholder is filled: the one ending in "1" when the template has it.
        if (mode.find(placeholder.withTrigger) != std::wstring::npos)
            C_Notation::ReplaceAll(mode, placeholder.withTrigger, C_Notation::Hex2(values.modeWithTrigger));
        else
            C_Notation::ReplaceAll(mode, placeholder.plain, C_Notation::Hex2(values.modePlain));
    }
    if (item.referenceLevel.Exists())
        run.Emit({item.reference, item.referenceLevel.textItem}, mode);
    else
        run.Emit(item.reference, mode); // marked even when the chip leaves the block empty

    if (values.output)
        run.Emit(item.output, run.Template(names.output));
    if (values.enable)
        run.Emit(item.enable, run.Template(names.enable));
}

void C_TrivelaComparator::EmitType1(C_UnitRun& run, const S_TrivelaType1Values& values)
{
    const int unit = run.Unit();
    const items::S_Type1Items& item = items::kType1Items[unit];
    const S_UnitTemplates& names = kTemplates[unit];

    if (values.enable)
        run.Emit(item.enable, run.Template(names.enable));
    if (values.output)
        run.Emit(item.output, run.Template(names.output));
    if (values.specialMode)
        run.Emit(item.specialMode, run.Template(names.specialMode));

    std::wstring direction = run.Template(names.direction);
    if (run.IsC())
        C_Notation::ReplaceAll(direction, names.directionC, C_Notation::Dec1(values.directionSet ? 1 : 0));
    else
        C_Notation::ReplaceAll(direction, kDirectionAsm, values.directionSet ? L"B0BSET" : L"B0BCLR");
    run.Emit(item.direction.textItem, direction);

    std::wstring debounce = run.Template(names.debounce);
    C_Notation::ReplaceAll(debounce, kDebouncePlaceholder, C_Notation::Hex2(values.debounce));
    run.Emit(item.debounce.textItem, debounce);

    if (names.voltage != nullptr) {
        std::wstring voltage = run.Template(names.voltage);
        C_Notation::ReplaceAll(voltage, kVoltagePlaceholder, C_Notation::Hex2(values.voltage));
        run.Emit(item.voltage.textItem, voltage);
    }
}

void C_TrivelaComparator::Run(C_UnitRun& run, const std::wstring& className)
{
    if (className == kType1ClassName)
        EmitType1(run, ComputeType1(run.Read(), run.Unit()));
    else
        EmitNormal(run, ComputeNormal(run.Read(), run.Unit()));
}

} // namespace tk8::emitra
