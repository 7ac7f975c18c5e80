/*
 * Puts one project's chip profile behind the component interface. SetChipFile and SetProjectFile
 * only record paths. StartProject loads the chip and, for an opened project, its options and
 * committed values, then builds one C_PeripheralSettings per peripheral of the chip. While the
 * project runs, every option setter and every commit that a settings object reports through
 * I_SettingsHost is queued into the working copy and flushed at once. DropProject, run by
 * StartProject and CloseProfile, clears m_started, after which option setters change only memory.
 * FinishNewProject, and a path change while started, write the whole state into the working copy
 * again.
 */
#include "C_SorvelFacade.h"

#include "C_CmIniDocument.h"
#include "C_ItemText.h"
#include "CmMessage.h"
#include "CmVocabulary.h"

namespace tk8::sorvel {
namespace {

// Section and key names shared by ReadProject, QueueFullState and WriteOption, so an option is
// read back under the same key it was written with.
constexpr const wchar_t* kCommon = L"COMMON";
constexpr const wchar_t* kChipName = L"ChipName";
constexpr const wchar_t* kCodeType = L"CodeType";
constexpr const wchar_t* kInterruptControl = L"InterruptControl";
constexpr const wchar_t* kWatchdogControl = L"WatchdogControl";
constexpr const wchar_t* kGenerateMain = L"GenerateMain";
constexpr const wchar_t* kActivePeripheral = L"ActivePeripheral";

using orlith::common::kCodeTypeAsm;
using orlith::common::kCodeTypeC;

// Chip-wide items that show the project's options.
constexpr int kItemFirstPage = orlith::common::kChipItemFirstPage;
// Chip-wide item ids that MirroredOption and SetMirroredOption route to the three on/off options.
constexpr int kItemGenerateMain = orlith::common::kChipItemGenerateMain;
constexpr int kItemInterruptControl = orlith::common::kChipItemInterruptControl;
constexpr int kItemWatchdogControl = orlith::common::kChipItemWatchdogControl;

void ShowError(const std::wstring& text)
{
    orlith::common::CmMessageBox(text.c_str(), L"error", orlith::common::kCmIconError);
}

// An on/off option of the project file: missing or unreadable keeps the default.
int ReadSwitch(const orlith::common::C_CmIniDocument& project, const wchar_t* key, int fallback)
{
    const auto text = project.Value(kCommon, key);
    const std::optional<std::int32_t> value = text ? C_ItemText::TryParseInt(*text) : std::nullopt;
    // Any non-zero number counts as on: "5" gives 1 and "0" gives 0, while a missing key or text
    // that TryParseInt rejects gives the fallback.
    return value ? (*value != 0 ? 1 : 0) : fallback;
}

std::wstring WorkingCopyOf(const std::wstring& projectPath)
{
    // For example "C:/p/Blink.kvp" gives "C:/p/Blink.kvp.bk"; an empty project path stays empty,
    // which C_WorkingCopy takes as no file at all.
    return projectPath.empty() ? std::wstring() : projectPath + L".bk";
}

} // namespace

C_SorvelFacade::C_SorvelFacade() = default;

C_SorvelFacade::~C_SorvelFacade() = default;

int C_SorvelFacade::SetChipFile(const wchar_t* path)
{
    // A null path clears the stored path and returns 0; nothing is read until StartProject.
    m_chipPath = path != nullptr ? path : L"";
    return path != nullptr ? 1 : 0;
}

int C_SorvelFacade::SetProjectFile(const wchar_t* path)
{
    const std::wstring projectPath = path != nullptr ? path : L"";
    // Before StartProject, or when the path is unchanged, only the path is stored and the next
    // StartProject picks it up.
    if (!m_started || projectPath == m_projectPath) {
        m_projectPath = projectPath;
        return path != nullptr ? 1 : 0;
    }
    // The project moves while open ("Save As"): the new working copy starts
    // as the old one with everything held here written over it, so the copy
    // the program makes next holds the whole project.
    const std::wstring previous = WorkingCopyOf(m_projectPath);
    m_projectPath = projectPath;
    // Reset drops edits still queued under the old path, which is why QueueFullState re-queues
    // every option and committed value; when the old path was empty, previous is empty and the new
    // copy starts from an empty document.
    m_workingCopy.Reset(WorkingCopyOf(m_projectPath));
    m_workingCopy.ReplaceFrom(previous);
    QueueFullState();
    m_workingCopy.Flush();
    return path != nullptr ? 1 : 0;
}

int C_SorvelFacade::StartProject(int opened)
{
    // Any running project is set aside first, so settings objects and options from two projects
    // never mix. A chip file that fails to load is reported but does not stop the start; the call
    // then returns 0.
    DropProject();
    bool complete = true;
    if (!m_chip.Load(m_chipPath)) {
        ShowError(L"Failed to read chip file - " + m_chipPath);
        complete = false;
    }
    std::map<int, C_PeripheralSections::Items> committed;
    std::optional<int> openedActive;
    if (opened != 0) {
        if (!ReadProject(committed, openedActive)) {
            ShowError(L"Failed to read project file - " + m_projectPath);
            complete = false;
        }
        // The saved active peripheral reaches the settings object of peripheral 0 as its
        // kItemFirstPage value; m_options.activePeripheral itself stays at the -1 that DropProject
        // left.
        if (openedActive)
            committed[0][kItemFirstPage] = C_ItemText::FromInt(*openedActive);
    }
    // Sections of peripherals the chip lacks are ignored here; they stay in
    // the working copy untouched.
    for (const auto& [id, defaults] : m_chip.Peripherals()) {
        C_PeripheralSections::Items values;
        // A peripheral without a section in the project starts with no committed values, only the
        // chip's defaults.
        if (const auto found = committed.find(id); found != committed.end())
            values = std::move(found->second);
        m_settings.emplace(id, std::make_unique<C_PeripheralSettings>(id, static_cast<I_SettingsHost*>(this), defaults, std::move(values)));
    }
    // The working copy is reset after the settings objects exist, and m_started is set last: until
    // then WriteOption and WriteCommitted drop every write.
    m_workingCopy.Reset(WorkingCopyOf(m_projectPath));
    m_started = true;
    return complete ? 1 : 0;
}

bool C_SorvelFacade::ReadProject(std::map<int, C_PeripheralSections::Items>& committed,
                                 std::optional<int>& openedActive)
{
    orlith::common::C_CmIniDocument project;
    // An empty path counts as unreadable; on false no option is changed, so the defaults from
    // DropProject stay.
    if (m_projectPath.empty() || !project.Load(m_projectPath))
        return false;
    const auto codeType = project.Value(kCommon, kCodeType);
    // Only the exact assembly value selects assembly; a missing key or any other number gives C.
    m_options.codeType =
        codeType && C_ItemText::ParseInt(*codeType) == kCodeTypeAsm ? kCodeTypeAsm : kCodeTypeC;
    // Each switch defaults to on, matching Options.
    m_options.interruptControl = ReadSwitch(project, kInterruptControl, 1);
    m_options.watchdogControl = ReadSwitch(project, kWatchdogControl, 1);
    m_options.generateMain = ReadSwitch(project, kGenerateMain, 1);
    // An ActivePeripheral value that does not parse is ignored and does not fail the read.
    if (const auto active = project.Value(kCommon, kActivePeripheral)) {
        if (const auto id = C_ItemText::TryParseInt(*active))
            openedActive = *id;
    }
    committed = C_PeripheralSections::Read(project);
    return true;
}

int C_SorvelFacade::FinishNewProject()
{
    // Before StartProject there is nothing to write, so the call returns 0.
    if (!m_started)
        return 0;
    // An empty base makes the next Flush start from an empty document, so the file holds exactly
    // the state queued below; the result is that of Flush.
    m_workingCopy.ReplaceFrom(std::wstring());
    QueueFullState();
    return m_workingCopy.Flush() ? 1 : 0;
}

void C_SorvelFacade::QueueFullState()
{
    m_workingCopy.Queue(kCommon, kChipName, m_chip.Name());
    m_workingCopy.Queue(kCommon, kCodeType, C_ItemText::FromInt(m_options.codeType));
    m_workingCopy.Queue(kCommon, kInterruptControl, C_ItemText::FromInt(m_options.interruptControl));
    m_workingCopy.Queue(kCommon, kWatchdogControl, C_ItemText::FromInt(m_options.watchdogControl));
    m_workingCopy.Queue(kCommon, kGenerateMain, C_ItemText::FromInt(m_options.generateMain));
    // -1 means no page is shown, so the key is skipped: a replacing write leaves it absent, and a
    // merging one keeps any earlier value.
    if (m_options.activePeripheral != -1)
        m_workingCopy.Queue(kCommon, kActivePeripheral, C_ItemText::FromInt(m_options.activePeripheral));
    for (const auto& [id, settings] : m_settings) {
        // Item ids become keys through C_ItemText::FromInt, under the section name that
        // C_PeripheralSections derives from the peripheral id.
        const std::wstring section = C_PeripheralSections::SectionName(id);
        for (const auto& [item, value] : settings->Committed())
            m_workingCopy.Queue(section, C_ItemText::FromInt(item), value);
    }
}

int C_SorvelFacade::SetProjectManager(orlith::common::I_ProjectManager* manager)
{
    m_manager = manager;
    return 1;
}

orlith::common::I_PeripheralSettings* C_SorvelFacade::GetPeripheralSettings(int id)
{
    const auto found = m_settings.find(id);
    // Returns nullptr for an id the chip has no peripheral for, and for every id before
    // StartProject or after DropProject.
    return found != m_settings.end() ? found->second.get() : nullptr;
}

int C_SorvelFacade::SetActivePeripheral(int id)
{
    // Any id is accepted without a check against the chip, and the preview is refreshed on every
    // call, even when the id is unchanged.
    m_options.activePeripheral = id;
    WriteOption(kActivePeripheral, id);
    RefreshPreview();
    return 1;
}

int C_SorvelFacade::GetActivePeripheral()
{
    return m_options.activePeripheral;
}

int C_SorvelFacade::Reserved11()
{
    return 0;
}

int C_SorvelFacade::SetCodeType(int codeType)
{
    // Values other than the two code types are refused with 0 and change nothing.
    if (codeType != kCodeTypeC && codeType != kCodeTypeAsm)
        return 0;
    const bool changed = codeType != m_options.codeType;
    m_options.codeType = codeType;
    // The option is written even when unchanged, but the preview is rebuilt only on a real change.
    WriteOption(kCodeType, codeType);
    if (changed)
        RefreshPreview();
    return 1;
}

int C_SorvelFacade::SetInterruptControl(int on)
{
    // Any non-zero value is stored as 1 (7 gives 1). The three switches write the working copy but
    // do not refresh the preview.
    m_options.interruptControl = on != 0 ? 1 : 0;
    WriteOption(kInterruptControl, m_options.interruptControl);
    return 1;
}

int C_SorvelFacade::SetWatchdogControl(int on)
{
    m_options.watchdogControl = on != 0 ? 1 : 0;
    WriteOption(kWatchdogControl, m_options.watchdogControl);
    return 1;
}

int C_SorvelFacade::SetGenerateMain(int on)
{
    m_options.generateMain = on != 0 ? 1 : 0;
    WriteOption(kGenerateMain, m_options.generateMain);
    return 1;
}

int C_SorvelFacade::GetCodeType()
{
    return m_options.codeType;
}

int C_SorvelFacade::GetInterruptControl()
{
    return m_options.interruptControl;
}

int C_SorvelFacade::GetWatchdogControl()
{
    return m_options.watchdogControl;
}

int C_SorvelFacade::GetGenerateMain()
{
    return m_options.generateMain;
}

int C_SorvelFacade::CloseProfile()
{
    DropProject();
    // Unlike the DropProject call in StartProject, closing also frees the detached settings
    // objects.
    m_detached.clear();
    return 1;
}

void C_SorvelFacade::DropProject()
{
    // Each settings object is detached and kept alive in m_detached. The map entries left holding
    // moved-from pointers are then cleared. Paths and the project manager survive for the next
    // StartProject.
    for (auto& [id, settings] : m_settings) {
        settings->Detach();
        m_detached.push_back(std::move(settings));
    }
    m_settings.clear();
    m_options = Options();
    m_chip = C_ChipFile();
    // An empty path stops Flush from writing until StartProject names a file again.
    m_workingCopy.Reset(std::wstring());
    m_started = false;
}

int C_SorvelFacade::HasGlobalControl()
{
    return m_chip.HasGlobalControl() ? 1 : 0;
}

const wchar_t* C_SorvelFacade::TemplateFile(int index) const
{
    const std::optional<std::wstring>& path = m_chip.TemplateFile(index);
    // Returns nullptr when the chip file has no template for that index.
    return path ? path->c_str() : nullptr;
}

const wchar_t* C_SorvelFacade::GetTemplateFile1()
{
    return TemplateFile(1);
}

const wchar_t* C_SorvelFacade::GetTemplateFile2()
{
    return TemplateFile(2);
}

void C_SorvelFacade::WriteOption(const wchar_t* key, int value)
{
    if (!m_started)
        return;
    m_workingCopy.Queue(kCommon, key, C_ItemText::FromInt(value));
    // Each option change is flushed on its own, so every change costs one write.
    m_workingCopy.Flush();
}

void C_SorvelFacade::RefreshPreview()
{
    // Without a project manager the request is dropped.
    if (m_manager != nullptr)
        m_manager->RefreshActivePreview();
}

int C_SorvelFacade::ActivePeripheral() const
{
    return m_options.activePeripheral;
}

std::optional<int> C_SorvelFacade::MirroredOption(int item) const
{
    switch (item) {
    case kItemGenerateMain:
        return m_options.generateMain;
    case kItemInterruptControl:
        return m_options.interruptControl;
    case kItemWatchdogControl:
        return m_options.watchdogControl;
    default:
        // Only these three chip-wide items mirror an option; every other item gives nothing.
        return std::nullopt;
    }
}

bool C_SorvelFacade::SetMirroredOption(int item, int value)
{
    // Routed through the public setters, so the value is normalised to 0 or 1 and written to the
    // working copy like a direct change.
    switch (item) {
    case kItemGenerateMain:
        SetGenerateMain(value);
        return true;
    case kItemInterruptControl:
        SetInterruptControl(value);
        return true;
    case kItemWatchdogControl:
        SetWatchdogControl(value);
        return true;
    default:
        return false;
    }
}

void C_SorvelFacade::WriteCommitted(int peripheral, const C_PeripheralSections::Items& items)
{
    if (!m_started)
        return;
    const std::wstring section = C_PeripheralSections::SectionName(peripheral);
    for (const auto& [item, value] : items)
        m_workingCopy.Queue(section, C_ItemText::FromInt(item), value);
    // All items of one commit go out in a single Flush.
    m_workingCopy.Flush();
}

} // namespace tk8::sorvel
