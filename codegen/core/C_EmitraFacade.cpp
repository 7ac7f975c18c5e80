#include "C_EmitraFacade.h"

#include <cerrno>

#include "CmFile.h"
#include "GeneratorFactory.h"

namespace tk8::emitra {

using orlith::common::I_EmitraCodeGen;
using orlith::common::C_CmIniDocument;
using orlith::common::I_PeripheralSettings;

namespace {

bool NamesFile(const wchar_t* path)
{
    return path != nullptr && path[0] != L'\0';
}

} // namespace

C_EmitraFacade::C_EmitraFacade()
{
    for (std::size_t id = 0; id < m_owned.size(); ++id) {
        m_owned[id] = CreateGenerator(static_cast<int>(id));
        m_generators[id] = m_owned[id].get();
        m_codeGens[id] = m_owned[id].get();
    }
}

void C_EmitraFacade::RefreshProvider()
{
    m_provider = Socket();
    for (C_Emitra* generator : m_generators)
        generator->SetSettingsProvider(m_provider);
}

int C_EmitraFacade::AttachSettingsProvider()
{
    RefreshProvider();
    return 1;
}

int C_EmitraFacade::ValidateAll()
{
    int result = 1;
    for (C_Emitra* generator : m_generators)
        result |= generator->Validate();
    return result;
}

// The base file sets every template; each override file the provider names
// replaces the rows it holds, the second winning over the first. Each file is
// read once for all fourteen generators.
int C_EmitraFacade::LoadTemplates(const wchar_t* path)
{
    const wchar_t* first = m_provider != nullptr ? m_provider->GetTemplateFile1() : nullptr;
    const wchar_t* second = m_provider != nullptr ? m_provider->GetTemplateFile2() : nullptr;
    C_CmIniDocument base;
    if (path != nullptr)
        base.Load(path);
    for (C_Emitra* generator : m_generators)
        generator->LoadTemplates(base, false);
    for (const wchar_t* overrideFile : {first, second}) {
        C_CmIniDocument file;
        if (!NamesFile(overrideFile) || !file.Load(overrideFile))
            continue;
        for (C_Emitra* generator : m_generators)
            generator->LoadTemplates(file, true);
    }
    return 1;
}

int C_EmitraFacade::LoadStoredCode(const wchar_t* path)
{
    C_CmIniDocument file;
    if (path != nullptr && file.Load(path)) {
        for (C_Emitra* generator : m_generators)
            generator->LoadStoredCode(file);
    }
    return 1;
}

void C_EmitraFacade::RegenerateStored(const wchar_t* path)
{
    C_CmIniDocument file;
    if (path == nullptr || !file.Load(path))
        return;
    for (C_Emitra* generator : m_generators) {
        if (generator->HasStoredCode(file))
            generator->GenerateCode(1);
    }
}

// All generators' rows go into one document that is saved once; a failed
// save keeps every modified flag, so the project still shows unsaved work. A
// generator with a value that cannot be written as one line (a line break in
// generated text) keeps its flag too, and the save reports the failure.
int C_EmitraFacade::SaveStoredCode(const wchar_t* path)
{
    // The answer is only 1 or 0; on a failed read or write errno carries the
    // system's reason to the host, which names it to the user.
    C_CmIniDocument file;
    if (path == nullptr)
        return 0;
    if (!file.LoadForUpdate(path)) {
        std::string unused;
        const int error = orlith::common::CmReadFile(std::wstring(path), unused);
        errno = error != 0 ? error : EIO;
        return 0;
    }
    std::array<bool, kGeneratorCount> written{};
    for (std::size_t id = 0; id < m_generators.size(); ++id)
        written[id] = m_generators[id]->WriteStoredCode(file);
    if (const int error = file.SaveReporting(path, orlith::common::CmFlush::kYes); error != 0) {
        errno = error;
        return 0;
    }
    int result = 1;
    for (std::size_t id = 0; id < m_generators.size(); ++id) {
        if (written[id])
            m_generators[id]->StoredCodeSaved();
        else
            result = 0;
    }
    return result;
}

I_EmitraCodeGen* C_EmitraFacade::GetGenerator(int id)
{
    return Generator(id);
}

C_Emitra* C_EmitraFacade::Generator(int id) const
{
    return id >= 0 && id < kGeneratorCount ? m_generators[static_cast<std::size_t>(id)] : nullptr;
}

const wchar_t* C_EmitraFacade::GetActivePeripheralCode()
{
    RefreshProvider();
    if (m_provider == nullptr)
        return L"";
    C_Emitra* generator = Generator(m_provider->GetActivePeripheral());
    const wchar_t* code = generator != nullptr ? generator->GetPreviewCode() : nullptr;
    return code != nullptr ? code : L"";
}

int C_EmitraFacade::RegenerateAll()
{
    for (C_Emitra* generator : m_generators)
        generator->GenerateCode(0);
    return 1;
}

int C_EmitraFacade::ResetAll()
{
    int result = 1;
    for (C_Emitra* generator : m_generators)
        result |= generator->ResetCode();
    return result;
}

const wchar_t* C_EmitraFacade::BuildMainFile()
{
    RefreshProvider();
    C_MainFileBuilder::S_Options options{kCodeTypeC, -1, false};
    if (m_provider != nullptr) {
        options.codeType = m_provider->GetCodeType();
        options.activeId = m_provider->GetActivePeripheral();
        I_PeripheralSettings* chip = m_provider->GetPeripheralSettings(kCommonId);
        options.shared = chip != nullptr && chip->GetInt(orlith::common::kChipItemSharedInterrupt) != 0;
    }
    return m_builder.Build(m_codeGens, options).c_str();
}

int C_EmitraFacade::IsAnyModified()
{
    int result = 0;
    for (C_Emitra* generator : m_generators)
        result |= generator->IsModified();
    return result;
}

} // namespace tk8::emitra
