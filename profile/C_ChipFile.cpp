/*
 * Reads one chip INI file into a name, a global-control flag, two template paths and the default
 * items of each peripheral. Load always starts from Clear, so a failed read leaves the empty chip:
 * section 0 only, named after the file's base name.
 */
#include "C_ChipFile.h"

#include <filesystem>
#include <system_error>

#include "C_CmIniDocument.h"
#include "C_ItemText.h"
#include "CmText.h"

namespace tk8::sorvel {
namespace {

constexpr const wchar_t* kChipSection = L"Chip";

// A template file named in the chip file, against the chip file's folder.
// Files made on Windows may separate folders with backslashes.
std::wstring ResolveBeside(const std::filesystem::path& chipFile, std::wstring name)
{
    // Backslashes become slashes first, so a name such as sub\a.tmpl is split into folders even
    // where only '/' separates them.
    for (wchar_t& c : name) {
        if (c == L'\\')
            c = L'/';
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(chipFile, error).parent_path();
    // If the absolute path cannot be formed, the chip file's own parent folder is used instead,
    // and that folder may be relative.
    if (error)
        folder = chipFile.parent_path();
    return orlith::common::CmPathFromBytes((folder / orlith::common::CmPathToBytes(name)).native());
}

} // namespace

C_ChipFile::C_ChipFile()
{
    Clear();
}

void C_ChipFile::Clear()
{
    m_name.clear();
    m_globalControl = false;
    m_templateFiles[0].reset();
    m_templateFiles[1].reset();
    m_peripherals.clear();
    // Indexing creates an empty section 0, so Peripherals() always holds id 0 even for an empty
    // chip.
    m_peripherals[0];
}

bool C_ChipFile::Load(const std::wstring& path)
{
    Clear();
    const std::filesystem::path file(orlith::common::CmPathToBytes(path));
    // The base name is set before the file is read, so it remains the name when reading fails or
    // Name is missing or empty.
    m_name = orlith::common::CmPathFromBytes(file.stem().native());
    orlith::common::C_CmIniDocument document;
    if (path.empty() || !document.Load(path))
        return false;

    if (const auto name = document.Value(kChipSection, L"Name"); name && !name->empty())
        m_name = *name;
    if (const auto global = document.Value(kChipSection, L"GlobalControl"))
        m_globalControl = C_ItemText::ParseInt(*global) != 0;
    const wchar_t* const templateKeys[2] = {L"TemplateFile1", L"TemplateFile2"};
    for (int i = 0; i < 2; ++i) {
        if (const auto name = document.Value(kChipSection, templateKeys[i]); name && !name->empty())
            m_templateFiles[i] = ResolveBeside(file, *name);
    }
    m_peripherals = C_PeripheralSections::Read(document);
    // Read replaces the whole map, so section 0 is added again when the file itself has none.
    m_peripherals[0];
    return true;
}

const std::optional<std::wstring>& C_ChipFile::TemplateFile(int index) const
{
    // The static empty value gives index 0, 3 or any other out-of-range index a reference that
    // outlives the call.
    static const std::optional<std::wstring> none;
    if (index < 1 || index > 2)
        return none;
    return m_templateFiles[index - 1];
}

} // namespace tk8::sorvel
