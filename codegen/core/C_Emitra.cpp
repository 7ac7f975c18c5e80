/*
 * Implements the generator slots for a peripheral given by an S_GeneratorDescription. Each slot
 * either runs a standard implementation, when the description marks that part as used, or answers
 * a fixed default. Templates, stored code and interrupt code live in maps keyed by row id and are
 * filled from INI documents. Template rows come from the description's table, and stored rows from
 * StoredRule. GenerateCode builds C and assembly function text through BuildFunctionCode into the
 * stored map, which the Get slots then return by code type. m_modified records changes to stored
 * code.
 */
#include "C_Emitra.h"

#include <vector>

#include "C_Notation.h"

namespace tk8::emitra {

namespace {

// Templates are read as through a fixed buffer of 4096 characters, so a value
// longer than 4095 characters is cut; a missing key answers with this default.
constexpr std::uint32_t kTemplateBufferSize = 4096;
// A missing key reads as this text, so LoadTemplates can tell it from an empty value; a value
// spelled "NotExist" in any case counts as missing too.
constexpr const wchar_t* kNotExist = L"NotExist";

// Keys of the stored-code file.
constexpr std::wstring_view kKeyCodeC = L"Code_C";
constexpr std::wstring_view kKeyCodeAsm = L"Code_A";

// Stored ids 0 and 1 hold the function code, then one CodeGen flag per unit
// named after the unit.
void StoredRule(C_CodeTable& table, const S_GeneratorDescription& description)
{
    // Rows are added in this order, so Code_C is id 0 and Code_A id 1, and the unit flags follow
    // in unit order.
    table.Row(description.storedSection, kKeyCodeC).Row(description.storedSection, kKeyCodeAsm);
    for (const wchar_t* unit : description.Peripheral().units)
        table.Row(C_CodeTable::Fill(description.unitFlagSection, unit), C_CodeTable::Fill(description.unitFlagKey, unit));
}

// Returns a reference, so the fallback must outlive the call; callers pass the static kEmpty.
const std::wstring& Lookup(const std::map<int, std::wstring>& map, int id, const std::wstring& empty)
{
    const auto it = map.find(id);
    return it == map.end() ? empty : it->second;
}

} // namespace

const std::wstring C_Emitra::kEmpty;

C_Emitra::C_Emitra(const S_GeneratorDescription& description)
    : m_description(description), m_templateRows(description.templates().Rows())
{
    // The stored table is filled once here from the description's sections and units.
    StoredRule(m_storedTable, description);
}

// ---- Slots ----

int C_Emitra::GenerateCode(int flag)
{
    // Without the generateCode part, the slot succeeds without building anything.
    if (Uses(m_description.generateCode))
        return StandardGenerateCode(flag, Uses(m_description.interruptCode));
    return 1;
}

int C_Emitra::Unused1(int)
{
    return 0;
}

const wchar_t* C_Emitra::GetPreviewCode()
{
    return nullptr;
}

const wchar_t* C_Emitra::GetMainCallCode()
{
    return Uses(m_description.mainCall) ? StandardMainCallCode(m_description.mainSection) : nullptr;
}

int C_Emitra::SetUnitCodeGen(int unit, int flag)
{
    if (Uses(m_description.unitFlags))
        return StandardSetUnitCodeGen(unit, flag);
    // Without unit flags nothing is stored, yet the generator is still marked modified.
    m_modified = 1;
    return 1;
}

const wchar_t* C_Emitra::GetFunctionCode()
{
    return Uses(m_description.functionCode) ? StandardFunctionCode() : nullptr;
}

const wchar_t* C_Emitra::GetDeclareCode()
{
    return Uses(m_description.declaration) ? StandardDeclareCode() : nullptr;
}

int C_Emitra::IsModified()
{
    return m_modified;
}

const wchar_t* C_Emitra::BuildFunctionCode(int, int)
{
    return nullptr;
}

const wchar_t* C_Emitra::BuildInterruptCode(int)
{
    return L"";
}

std::wstring C_Emitra::GetWatchDogCode()
{
    return std::wstring();
}

std::wstring C_Emitra::GetFGIECode()
{
    return std::wstring();
}

std::wstring C_Emitra::GetFGIEAsmCode()
{
    return std::wstring();
}

const wchar_t* C_Emitra::GetInterruptCode()
{
    return Uses(m_description.interruptCode) ? StandardInterruptCode() : nullptr;
}

const wchar_t* C_Emitra::GetInterruptVectorCode()
{
    return Uses(m_description.interruptCode) ? StandardInterruptVectorCode() : nullptr;
}

int C_Emitra::ResetCode()
{
    m_modified = 1;
    m_stored.clear();
    // Stored and interrupt code are dropped, but loaded templates stay.
    m_interrupt.clear();
    return 1;
}

int C_Emitra::Unused17(int)
{
    return 0;
}

int C_Emitra::Validate()
{
    return 1;
}

// ---- Files ----

void C_Emitra::LoadTemplates(const C_CmIniDocument& file, bool overrideOnly)
{
    for (const S_CodeRow& row : m_templateRows) {
        std::wstring value = file.Value(row.section, row.key).value_or(kNotExist);
        // Example: a 5000-character template keeps its first 4095 characters, as a 4096-character
        // buffer holds 4095 plus the terminator.
        if (value.size() >= kTemplateBufferSize)
            value.resize(kTemplateBufferSize - 1);
        // With overrideOnly, a missing key keeps the template already loaded; otherwise it empties
        // it, so a full load replaces every row.
        if (!C_Notation::EqualsNoCase(value, kNotExist))
            m_templates[row.id] = std::move(value);
        else if (!overrideOnly)
            m_templates[row.id].clear();
    }
}

// Stored code is read whole: it is generated text, and a function of a
// few ports easily passes 4095 characters; a cut copy would show broken code.
void C_Emitra::LoadStoredCode(const C_CmIniDocument& file)
{
    for (const S_CodeRow& row : StoredRows()) {
        std::wstring value = file.Value(row.section, row.key).value_or(std::wstring());
        // Empty values are skipped, so an empty key leaves any earlier value in the map.
        if (!value.empty())
            m_stored[row.id] = std::move(value);
    }
}

bool C_Emitra::HasStoredCode(const C_CmIniDocument& file) const
{
    if (StoredRows().empty())
        return false;
    const S_CodeRow& first = StoredRows().front();
    // Only the first stored row, the C function code, decides whether the file holds stored code.
    return !file.Value(first.section, first.key).value_or(std::wstring()).empty();
}

bool C_Emitra::WriteStoredCode(C_CmIniDocument& file) const
{
    bool written = true;
    for (const S_CodeRow& row : StoredRows()) {
        const std::wstring& value = StoredText(row.id);
        // A row that cannot be written is skipped and makes the result false; the other rows are
        // still written and the file is still saved.
        if (!C_CmIniDocument::CanWriteKey(row.section, row.key, value)) {
            written = false;
            continue;
        }
        file.SetValue(row.section, row.key, value.c_str());
    }
    return written;
}

void C_Emitra::LoadTemplateFile(const wchar_t* path, bool overrideOnly)
{
    C_CmIniDocument file;
    if (path != nullptr)
        file.Load(path);
    // A null path with overrideOnly does nothing. A null path without it loads from an empty
    // document, which empties every template.
    if (path != nullptr || !overrideOnly)
        LoadTemplates(file, overrideOnly);
}

void C_Emitra::LoadStoredCode(const wchar_t* path)
{
    C_CmIniDocument file;
    // A file that fails to load leaves the stored map as it was.
    if (path != nullptr && file.Load(path))
        LoadStoredCode(file);
}

bool C_Emitra::HasStoredCode(const wchar_t* path) const
{
    C_CmIniDocument file;
    return path != nullptr && file.Load(path) && HasStoredCode(file);
}

bool C_Emitra::SaveStoredCode(const wchar_t* path)
{
    C_CmIniDocument file;
    // False without a path or when the file cannot be loaded for update; nothing is saved then.
    if (path == nullptr || !file.LoadForUpdate(path))
        return false;
    const bool written = WriteStoredCode(file);
    if (!file.Save(path))
        return false;
    // StoredCodeSaved runs only when every row was written and the file was saved.
    if (written)
        StoredCodeSaved();
    return written;
}

// ---- Maps ----

const std::wstring& C_Emitra::TemplateText(int id) const
{
    return Lookup(m_templates, id, kEmpty);
}

const std::wstring& C_Emitra::StoredText(int id) const
{
    return Lookup(m_stored, id, kEmpty);
}

const std::wstring& C_Emitra::InterruptText(int entry) const
{
    return Lookup(m_interrupt, entry, kEmpty);
}

void C_Emitra::SetStored(int id, std::wstring_view text)
{
    std::wstring& value = m_stored[id];
    // Writing the same text again does not mark the generator modified.
    if (value != text) {
        value.assign(text);
        m_modified = 1;
    }
}

void C_Emitra::SetInterrupt(int entry, std::wstring_view text)
{
    // Interrupt texts never set m_modified.
    m_interrupt[entry].assign(text);
}

bool C_Emitra::IsUnitEnabled(int storedId) const
{
    // A unit is enabled only when its flag text is exactly "1"; a missing flag or any other text
    // means disabled.
    return StoredText(storedId) == L"1";
}

// ---- Settings ----

C_Emitra::I_PeripheralSettings* C_Emitra::SettingsOf(int peripheralId) const
{
    return m_provider != nullptr ? m_provider->GetPeripheralSettings(peripheralId) : nullptr;
}

int C_Emitra::CodeType() const
{
    // Without a provider the code type is C.
    return m_provider != nullptr ? m_provider->GetCodeType() : kCodeTypeC;
}

bool C_Emitra::IsActivePeripheral() const
{
    // Without a provider no peripheral counts as active.
    return m_provider != nullptr && m_provider->GetActivePeripheral() == Id();
}

int C_Emitra::IntOf(I_PeripheralSettings* settings, int item)
{
    return settings != nullptr ? settings->GetInt(item) : 0;
}

std::wstring C_Emitra::TextOf(I_PeripheralSettings* settings, int item)
{
    const wchar_t* text = settings != nullptr ? settings->GetText(item) : nullptr;
    // A null settings object and a null text both give the empty text.
    return text != nullptr ? std::wstring(text) : std::wstring();
}

bool C_Emitra::IsMarked(I_PeripheralSettings* settings, int unit, int item)
{
    return settings != nullptr && settings->IsMarked(unit, item) != 0;
}

// ---- Templates ----

const std::wstring& C_Emitra::TemplateOf(std::wstring_view section, std::wstring_view key) const
{
    for (const S_CodeRow& row : m_templateRows) {
        // Key and section are compared without case, and the first matching row wins.
        if (C_Notation::EqualsNoCase(row.key, key) && C_Notation::EqualsNoCase(row.section, section))
            return TemplateText(row.id);
    }
    return kEmpty;
}

const std::wstring& C_Emitra::PairTemplate(int codeType, std::wstring_view section, std::wstring_view name) const
{
    std::wstring key(name);
    // Any code type other than C takes the ASM key.
    key.append(codeType == kCodeTypeC ? L"C" : L"ASM");
    return TemplateOf(section, key);
}

std::wstring C_Emitra::SingleUnitFunction(int codeType, std::wstring_view body) const
{
    std::wstring framed;
    // AppendActive is told whether this peripheral is the provider's active one, and the result
    // goes into the main section's FunCodeGen template for the code type.
    C_Notation::AppendActive(framed, body, IsActivePeripheral());
    return C_Notation::FunctionFrame(codeType, PairTemplate(codeType, m_description.mainSection, L"FunCodeGen"),
                                     framed);
}

// ---- Standard implementations ----

int C_Emitra::StandardGenerateCode(int flag, bool withInterrupt)
{
    // A peripheral generator without its settings object (no chip, or a chip
    // without the peripheral) builds nothing: what it stored stays, since an
    // empty text would be taken for new code and wipe the stored function.
    // The Common frame is built from templates alone.
    if (m_description.id != kCommonId && Settings() == nullptr)
        return 1;
    // Both texts may live in one buffer of the generator: copy the first
    // before building the second.
    const wchar_t* built = BuildFunctionCode(kCodeTypeC, flag);
    // builtC is taken before the second call, which may reuse the buffer that built points into.
    const bool builtC = built != nullptr;
    const std::wstring c = builtC ? built : L"";
    const wchar_t* asmCode = BuildFunctionCode(kCodeTypeAsm, flag);
    // A generator that builds no function text at all (null, the base
    // behaviour) keeps the code it stored: regenerating an opened project must
    // not wipe code it cannot build again.
    if (builtC || asmCode != nullptr) {
        SetStored(kStoredCodeC, c);
        // When only one text was built, the other is stored as empty.
        SetStored(kStoredCodeAsm, asmCode != nullptr ? asmCode : L"");
    }
    if (withInterrupt) {
        const wchar_t* ic = BuildInterruptCode(kCodeTypeC);
        // Unlike the function code, interrupt texts are always replaced, with empty text when null
        // is returned.
        SetInterrupt(kInterruptC, ic != nullptr ? ic : L"");
        const wchar_t* ia = BuildInterruptCode(kCodeTypeAsm);
        SetInterrupt(kInterruptAsm, ia != nullptr ? ia : L"");
    }
    return 1;
}

const wchar_t* C_Emitra::StandardMainCallCode(std::wstring_view section)
{
    // The pointer is into the template map's text, or into kEmpty when there is none.
    return PairTemplate(CodeType(), section, L"MainCodeGen").c_str();
}

int C_Emitra::StandardSetUnitCodeGen(int unit, int flag)
{
    const wchar_t* value = flag != 0 ? L"1" : L"0";
    const int unitCount = UnitCount();
    // A generator with one unit or none always writes the first flag, whatever unit says. An
    // out-of-range unit on a multi-unit generator changes no flag but still marks the generator
    // modified.
    if (unitCount <= 1) {
        m_stored[kStoredFirstUnit] = value;
    } else if (unit >= 0 && unit < unitCount) {
        m_stored[kStoredFirstUnit + unit] = value;
    }
    m_modified = 1;
    return 1;
}

const wchar_t* C_Emitra::StandardFunctionCode()
{
    // The pointer is into m_stored, or into kEmpty when the code type's row is missing.
    return StoredText(CodeType() == kCodeTypeC ? kStoredCodeC : kStoredCodeAsm).c_str();
}

const wchar_t* C_Emitra::StandardInterruptCode()
{
    return InterruptText(CodeType() == kCodeTypeC ? kInterruptC : kInterruptAsm).c_str();
}

const wchar_t* C_Emitra::StandardInterruptVectorCode()
{
    // The vector code always comes from the C interrupt text, whatever the code type.
    return InterruptText(kInterruptC).c_str();
}

const wchar_t* C_Emitra::StandardDeclareCode()
{
    // m_declare owns the returned text, so each call overwrites the last one; code types other
    // than C get an empty declaration.
    m_declare.clear();
    if (CodeType() != kCodeTypeC)
        return m_declare.c_str();
    const std::span<const wchar_t* const> unitSections = m_description.declaredUnitSections;
    // Without per-unit sections, the main section's C function template gives one declaration.
    // Otherwise each enabled unit adds its own section's declaration, in unit order.
    if (unitSections.empty()) {
        m_declare = C_Notation::Declaration(TemplateOf(m_description.mainSection, L"FunCodeGenC"));
        return m_declare.c_str();
    }
    for (std::size_t unit = 0; unit < unitSections.size(); ++unit) {
        // Unit i's flag is stored at kStoredFirstUnit + i, as StandardSetUnitCodeGen writes it.
        if (IsUnitEnabled(kStoredFirstUnit + static_cast<int>(unit)))
            m_declare += C_Notation::Declaration(TemplateOf(unitSections[unit], L"FunCodeGenC"));
    }
    return m_declare.c_str();
}

} // namespace tk8::emitra
