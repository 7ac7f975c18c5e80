#include "C_Emitra.h"

#include <vector>

#include "C_Notation.h"

namespace tk8::emitra {

namespace {


// Templates are read as through a fixed buffer of 4096 characters, so a value
// longer than 4095 characters is cut; a missing key answers with this default.
constexpr std::uint32_t kTemplateBufferSize = 4096;
constexpr const wchar_t* kNotExist = L"NotExist";

const std::wstring& Lookup(const std::map<int, std::wstring>& map, int id, const std::wstring& empty)
{
    const auto it = map.find(id);
    return it == map.end() ? empty : it->second;
}

} // namespace

const std::wstring C_Emitra::kEmpty;

C_Emitra::C_Emitra(int id, std::span<const S_CodeRow> templateRows, std::span<const S_CodeRow> storedRows,
                   int unitCount)
    : m_id(id), m_templateRows(templateRows), m_storedRows(storedRows), m_unitCount(unitCount)
{
}

// ---- Slots: base behaviour ----

int C_Emitra::GenerateCode(int)
{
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
    return nullptr;
}

int C_Emitra::SetUnitCodeGen(int, int)
{
    m_modified = 1;
    return 1;
}

const wchar_t* C_Emitra::GetFunctionCode()
{
    return nullptr;
}

const wchar_t* C_Emitra::GetDeclareCode()
{
    return nullptr;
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
    return nullptr;
}

const wchar_t* C_Emitra::GetInterruptVectorCode()
{
    return nullptr;
}

int C_Emitra::ResetCode()
{
    m_modified = 1;
    m_stored.clear();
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
        if (value.size() >= kTemplateBufferSize)
            value.resize(kTemplateBufferSize - 1);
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
    for (const S_CodeRow& row : m_storedRows) {
        std::wstring value = file.Value(row.section, row.key).value_or(std::wstring());
        if (!value.empty())
            m_stored[row.id] = std::move(value);
    }
}

bool C_Emitra::HasStoredCode(const C_CmIniDocument& file) const
{
    if (m_storedRows.empty())
        return false;
    const S_CodeRow& first = m_storedRows.front();
    return !file.Value(first.section, first.key).value_or(std::wstring()).empty();
}

bool C_Emitra::WriteStoredCode(C_CmIniDocument& file) const
{
    bool written = true;
    for (const S_CodeRow& row : m_storedRows) {
        const std::wstring& value = StoredText(row.id);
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
    if (path != nullptr || !overrideOnly)
        LoadTemplates(file, overrideOnly);
}

void C_Emitra::LoadStoredCode(const wchar_t* path)
{
    C_CmIniDocument file;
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
    if (path == nullptr || !file.LoadForUpdate(path))
        return false;
    const bool written = WriteStoredCode(file);
    if (!file.Save(path))
        return false;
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
    if (value != text) {
        value.assign(text);
        m_modified = 1;
    }
}

void C_Emitra::SetInterrupt(int entry, std::wstring_view text)
{
    m_interrupt[entry].assign(text);
}

bool C_Emitra::IsUnitEnabled(int storedId) const
{
    return StoredText(storedId) == L"1";
}

// ---- Settings ----

C_Emitra::I_PeripheralSettings* C_Emitra::SettingsOf(int peripheralId) const
{
    return m_provider != nullptr ? m_provider->GetPeripheralSettings(peripheralId) : nullptr;
}

int C_Emitra::CodeType() const
{
    return m_provider != nullptr ? m_provider->GetCodeType() : kCodeTypeC;
}

bool C_Emitra::IsActivePeripheral() const
{
    return m_provider != nullptr && m_provider->GetActivePeripheral() == m_id;
}

int C_Emitra::IntOf(I_PeripheralSettings* settings, int item)
{
    return settings != nullptr ? settings->GetInt(item) : 0;
}

std::wstring C_Emitra::TextOf(I_PeripheralSettings* settings, int item)
{
    const wchar_t* text = settings != nullptr ? settings->GetText(item) : nullptr;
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
        if (C_Notation::EqualsNoCase(row.key, key) && C_Notation::EqualsNoCase(row.section, section))
            return TemplateText(row.id);
    }
    return kEmpty;
}

const std::wstring& C_Emitra::PairTemplate(int codeType, std::wstring_view section, std::wstring_view name) const
{
    std::wstring key(name);
    key.append(codeType == kCodeTypeC ? L"C" : L"ASM");
    return TemplateOf(section, key);
}

std::wstring C_Emitra::Fragment(int codeType, std::wstring_view section, std::wstring_view name,
                                std::initializer_list<S_Replacement> replacements, bool marked) const
{
    std::wstring text = PairTemplate(codeType, section, name);
    for (const S_Replacement& r : replacements)
        C_Notation::ReplaceAll(text, r.placeholder, r.value);
    std::wstring out;
    C_Notation::AppendMarked(out, text, marked);
    return out;
}

// ---- Standard implementations ----

int C_Emitra::StandardGenerateCode(int flag, bool withInterrupt)
{
    // Both texts may live in one buffer of the generator: copy the first
    // before building the second.
    const wchar_t* built = BuildFunctionCode(kCodeTypeC, flag);
    const bool builtC = built != nullptr;
    const std::wstring c = builtC ? built : L"";
    const wchar_t* asmCode = BuildFunctionCode(kCodeTypeAsm, flag);
    // A generator that builds no function text at all (null, the base
    // behaviour) keeps the code it stored: regenerating an opened project must
    // not wipe code it cannot build again.
    if (builtC || asmCode != nullptr) {
        SetStored(kStoredCodeC, c);
        SetStored(kStoredCodeAsm, asmCode != nullptr ? asmCode : L"");
    }
    if (withInterrupt) {
        const wchar_t* ic = BuildInterruptCode(kCodeTypeC);
        SetInterrupt(kInterruptC, ic != nullptr ? ic : L"");
        const wchar_t* ia = BuildInterruptCode(kCodeTypeAsm);
        SetInterrupt(kInterruptAsm, ia != nullptr ? ia : L"");
    }
    return 1;
}

const wchar_t* C_Emitra::StandardMainCallCode(std::wstring_view section)
{
    return PairTemplate(CodeType(), section, L"MainCodeGen").c_str();
}

int C_Emitra::StandardSetUnitCodeGen(int unit, int flag)
{
    const wchar_t* value = flag != 0 ? L"1" : L"0";
    if (m_unitCount <= 1) {
        m_stored[kStoredFirstUnit] = value;
    } else if (unit >= 0 && unit < m_unitCount) {
        m_stored[kStoredFirstUnit + unit] = value;
    }
    m_modified = 1;
    return 1;
}

const wchar_t* C_Emitra::StandardFunctionCode()
{
    return StoredText(CodeType() == kCodeTypeC ? kStoredCodeC : kStoredCodeAsm).c_str();
}

const wchar_t* C_Emitra::StandardInterruptCode()
{
    return InterruptText(CodeType() == kCodeTypeC ? kInterruptC : kInterruptAsm).c_str();
}

const wchar_t* C_Emitra::StandardInterruptVectorCode()
{
    return InterruptText(kInterruptC).c_str();
}

const wchar_t* C_Emitra::StandardDeclareCode(std::initializer_list<S_DeclaredUnit> units)
{
    m_declare.clear();
    if (CodeType() == kCodeTypeC) {
        for (const S_DeclaredUnit& unit : units) {
            if (unit.storedId < 0 || IsUnitEnabled(unit.storedId))
                m_declare += C_Notation::Declaration(TemplateOf(unit.section, L"FunCodeGenC"));
        }
    }
    return m_declare.c_str();
}

} // namespace tk8::emitra
