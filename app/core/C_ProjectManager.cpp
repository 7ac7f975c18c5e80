/*
 * Drives a project's life over two loaded components, the chip profile and the code-generator
 * facade, plus the plug-in host, and shows every result through a borrowed view. m_state gates
 * each command. New and Open set it to Open before their setup calls, so the guarded helpers they
 * use will run. The Close flow holds it at Closing, so component callbacks find nothing to act on.
 * Files move through a working copy: Open copies the project file to it, and Save copies it back,
 * then writes the stored code and both source files, recording the first failure in
 * m_writeFailure.
 */
#include "C_ProjectManager.h"

#include <cerrno>

#include "CmFile.h"
#include "CmMessage.h"
#include "CmVocabulary.h"
#include "CmProfile.h"
#include "CmText.h"
#include "ProjectFiles.h"

namespace tk8::app {

using orlith::common::CmFlush;
using orlith::common::CmMessageBox;
using orlith::common::CmReplaceFile;
using orlith::common::I_PeripheralSettings;
using orlith::common::I_PeripheralstModule;

namespace {

using orlith::common::kCodeTypeAsm;
using orlith::common::kCodeTypeC;
// Chip-wide item: the peripheral whose page is shown first after opening.
constexpr int kFirstPageItem = orlith::common::kChipItemFirstPage;
constexpr int kFirstPeripheral = 1;

// The bytes of a source file: UTF-8, up to the first zero character.
std::string SourceBytes(const std::wstring& text)
{
    return orlith::common::CmToUtf8(std::wstring_view(text.c_str()));
}

// Copies from over to; 0 or the errno of the failed read or write.
int CopyOver(const std::wstring& from, const std::wstring& to)
{
    std::string bytes;
    // The whole source is read before the destination is touched, so a failed read leaves the
    // destination unchanged.
    if (const int error = orlith::common::CmReadFile(from, bytes); error != 0)
        return error;
    return CmReplaceFile(to, bytes, CmFlush::kYes);
}

} // namespace

C_ProjectManager::C_ProjectManager(const S_ProjectManagerOptions& options, I_ProjectView* view)
    : m_view(view), m_showPageOnOpen(options.showPageOnOpen), m_reportWriteFailures(options.reportWriteFailures)
{
    // One shared do-nothing view serves every instance built without a view, so m_view is never
    // null afterwards.
    static C_NullProjectView noView;
    if (m_view == nullptr)
        m_view = &noView;
    m_programDirectory = options.programDirectory.empty() ? ExecutableDirectory() : options.programDirectory;
    m_configsDirectory =
        options.configsDirectory.empty() ? JoinPath(m_programDirectory, L"Configs") : options.configsDirectory;

    const std::wstring profilePath = JoinPath(m_programDirectory, L"Sorvel.so");
    // An early return leaves the later components unloaded, which IsReady then reports as false.
    if (m_profile.Load(profilePath.c_str()) != orlith::common::S_OK || m_profile.Object() == nullptr)
        return;
    m_templatePath = JoinPath(m_configsDirectory, L"CodeGen.ini");
    const std::wstring generatorPath = JoinPath(m_programDirectory, L"Emitra.so");
    if (m_generator.Load(generatorPath.c_str()) != orlith::common::S_OK || m_generator.Object() == nullptr)
        return;
    if (options.loadPlugins)
        m_plugins.LoadPlugins(JoinPath(m_programDirectory, L"Plugins"));
}

C_ProjectManager::~C_ProjectManager()
{
    // The facade only borrows the chip profile: empty its socket before the
    // profile goes, then release in the fixed order.
    if (m_generator.Object() != nullptr)
        m_generator->UnplugAll();
    m_profile.Destroy();
    m_generator.Destroy();
    m_plugins.Unload();
}

bool C_ProjectManager::IsReady() const
{
    return m_profile.Object() != nullptr && m_generator.Object() != nullptr;
}

int C_ProjectManager::RefreshActivePreview()
{
    // The chip profile calls back whenever its active peripheral changes,
    // also while the project is being closed: there is nothing to show then.
    if (!HasProject())
        return 1;
    const wchar_t* code = m_generator->GetActivePeripheralCode();
    m_view->ShowFragment(PrepareFragment(code != nullptr ? code : L""));
    return 1;
}

void C_ProjectManager::Connect()
{
    // Peripheral 0 is the chip-wide settings, and the order must exist before ShowPeripheralPages
    // walks it. Callers must already have set the chip file and started the profile.
    // m_storedCodePath is valid only after this call.
    m_plugins.BuildPluginOrder(m_profile->GetPeripheralSettings(0));
    m_generator->Plug(m_profile.Object());
    m_generator->AttachSettingsProvider();
    m_generator->LoadTemplates(m_templatePath.c_str());
    m_storedCodePath = DeriveProjectFile(m_projectPath, L".cg");
    if (IsRegularFile(m_storedCodePath))
        m_generator->LoadStoredCode(m_storedCodePath.c_str());
}

void C_ProjectManager::ShowPeripheralPages()
{
    const auto& order = m_plugins.Order();
    m_view->CreatePeripheralPages(order, m_profile.Object());
    m_view->FillPeripheralToolbar(order);
    // Pages and toolbar exist before each plug-in gets its own peripheral's settings.
    for (I_PeripheralstModule* plugin : order)
        plugin->AttachSettings(m_profile->GetPeripheralSettings(plugin->GetPeripheralId()));
}

int C_ProjectManager::NewProject(const S_NewProjectRequest& request)
{
    // A New arriving during the Close flow, for instance from a callback, is ignored.
    if (!IsReady() || m_state == E_ProjectState::Closing)
        return 0;
    if (m_state == E_ProjectState::Open) {
        CloseProject();
        m_view->CloseProjectWindow();
    }
    // Open is set before the setup calls, because SelectCodeType, ShowPeripheralPage and
    // RefreshCode return early without a project.
    m_state = E_ProjectState::Open;
    m_modified = 0;
    m_chipFile = JoinPath(m_configsDirectory, request.chip + L".ini");
    // This is the same location/name/name.kvp layout the New Project dialog created.
    m_projectPath = JoinPath(JoinPath(request.location, request.name), request.name + L".kvp");
    m_view->CreateProjectWindow(m_projectPath);

    m_profile->SetProjectFile(m_projectPath.c_str());
    m_profile->SetChipFile(m_chipFile.c_str());
    m_profile->StartProject(0);
    m_profile->SetInterruptControl(1);
    m_profile->SetWatchdogControl(1);
    Connect();
    ShowPeripheralPages();
    // The profile gets this object only after the pages exist.
    m_profile->SetProjectManager(this);
    m_profile->SetGenerateMain(request.generateMain ? 1 : 0);
    SelectCodeType(kCodeTypeC);

    // The mirrors match the 1 given to the profile above, so the view starts in step with it.
    m_interruptFlag = 1;
    m_watchdogFlag = 1;
    m_view->ShowGlobalControl(m_profile->HasGlobalControl() != 0, m_interruptFlag, m_watchdogFlag);
    ShowPeripheralPage(kFirstPeripheral);
    RefreshCode();
    if (!request.location.empty())
        m_view->RememberProjectLocation(request.location);

    m_profile->FinishNewProject();
    // The focus moves to the code view even when saving failed; the project stays open and the
    // result is only reported.
    const int saved = SaveProject();
    m_view->FocusCodeView();
    return saved;
}

int C_ProjectManager::OpenProject(const std::wstring& projectPath)
{
    if (!IsReady() || m_state == E_ProjectState::Closing)
        return 0;
    // Telling a started chip profile about another project file moves the
    // open project there ("Save As"): the open project goes first.
    if (m_state == E_ProjectState::Open)
        CloseProject();
    m_projectPath = projectPath;
    m_profile->SetProjectFile(m_projectPath.c_str());

    std::wstring chip = orlith::common::CmReadProfileString(m_projectPath, L"COMMON", L"ChipName");
    // ChipBody is read only when ChipName is missing or empty.
    if (chip.empty())
        chip = orlith::common::CmReadProfileString(m_projectPath, L"COMMON", L"ChipBody");
    // The chip is a file of the Configs folder; a name that leads out of it
    // names no chip of ours.
    if (!IsPlainFileName(chip)) {
        // The file's window is open; closing it runs the Close flow.
        RunCloseFlow();
        m_view->CloseProjectWindow();
        CmMessageBox(L"Invalied TK8Korvane Project", L"error", orlith::common::kCmIconNone);
        return 0;
    }

    m_state = E_ProjectState::Open;
    m_modified = 0;
    // For chip "X" the chip file is <configs>/X.ini.
    m_chipFile = JoinPath(m_configsDirectory, chip + L".ini");
    m_profile->SetChipFile(m_chipFile.c_str());
    m_profile->StartProject(1);
    Connect();
    // m_storedCodePath was set by Connect just above.
    if (IsRegularFile(m_storedCodePath))
        m_generator->RegenerateStored(m_storedCodePath.c_str());
    ShowPeripheralPages();
    m_profile->SetProjectManager(this);
    if (m_showPageOnOpen) {
        I_PeripheralSettings* chipWide = m_profile->GetPeripheralSettings(0);
        // Without chip-wide settings, the page of peripheral 1 is shown.
        ShowPeripheralPage(chipWide != nullptr ? chipWide->GetInt(kFirstPageItem) : kFirstPeripheral);
    }
    // Any code type other than C is treated as assembly.
    SelectCodeType(m_profile->GetCodeType() == kCodeTypeC ? kCodeTypeC : kCodeTypeAsm);

    m_interruptFlag = m_profile->GetInterruptControl();
    m_watchdogFlag = m_profile->GetWatchdogControl();
    m_view->ShowGlobalControl(m_profile->HasGlobalControl() != 0, m_interruptFlag, m_watchdogFlag);

    // Cleared so that a failure left from an earlier save is not reported for this open.
    m_writeFailure = S_WriteFailure();
    // Opening refreshes the working copy from the project file. If that fails, the project stays
    // open but no save is attempted.
    if (const int error = CopyOver(m_projectPath, WorkingCopyPath(m_projectPath)); error != 0) {
        WriteFailed(WorkingCopyPath(m_projectPath), error);
        return 0;
    }
    // The save then copies the working copy straight back and writes the generated files.
    return SaveProject();
}

int C_ProjectManager::SaveProject()
{
    // Without a project the paths below are stale or empty: an empty one
    // would put the sources into the current folder.
    if (!HasProject())
        return 0;
    // Every file counts: a project file or stored code that silently stayed
    // old would drop the user's latest edit at the next open.
    m_writeFailure = S_WriteFailure();
    // A failed copy stops the save before the stored code or the sources are touched.
    if (const int error = CopyOver(WorkingCopyPath(m_projectPath), m_projectPath); error != 0) {
        WriteFailed(m_projectPath, error);
        return 0;
    }
    // The facade answers 0 or 1; the system's reason is what errno was left at.
    errno = 0;
    // If SaveStoredCode fails without setting errno, the recorded error is 0.
    if (m_generator->SaveStoredCode(m_storedCodePath.c_str()) != 1) {
        WriteFailed(m_storedCodePath, errno);
        return 0;
    }
    if (!WriteCodeFiles())
        return 0;
    // Only a fully successful save clears the toggle flag; the generators' own modified state is
    // not reset here.
    m_modified = 0;
    return 1;
}

bool C_ProjectManager::WriteFailed(const std::wstring& path, int error)
{
    // This overwrites any earlier record, so LastWriteFailure names only the latest failure.
    m_writeFailure = S_WriteFailure{path, error};
    if (m_reportWriteFailures)
        CmMessageBox((L"Failed to write file - " + path).c_str(), L"error", orlith::common::kCmIconError);
    // Always false, so callers can return its result directly.
    return false;
}

std::wstring C_ProjectManager::FirstCodeFile() const
{
    // Without both components the code type falls back to C, giving .c first and .asm second.
    const int codeType = IsReady() ? m_profile->GetCodeType() : kCodeTypeC;
    return DeriveProjectFile(m_projectPath, codeType == kCodeTypeC ? L".c" : L".asm");
}

std::wstring C_ProjectManager::SecondCodeFile() const
{
    const int codeType = IsReady() ? m_profile->GetCodeType() : kCodeTypeC;
    return DeriveProjectFile(m_projectPath, codeType == kCodeTypeC ? L".asm" : L".c");
}

int C_ProjectManager::OtherCodeType(int codeType)
{
    return codeType == kCodeTypeC ? kCodeTypeAsm : kCodeTypeC;
}

bool C_ProjectManager::WriteCodeFiles()
{
    if (!HasProject())
        return false;
    const int codeType = m_profile->GetCodeType();
    const std::wstring first = FirstCodeFile();
    const std::wstring second = SecondCodeFile();
    // The first file holds exactly the text the code view shows, not a fresh build.
    if (const int error = CmReplaceFile(first, SourceBytes(m_codeViewText), CmFlush::kYes); error != 0)
        return WriteFailed(first, error);

    // The profile's code type is switched only for this build and is restored before the second
    // write. A failed write therefore still leaves the project's type as it was.
    m_profile->SetCodeType(OtherCodeType(codeType));
    const wchar_t* other = m_generator->BuildMainFile();
    const std::wstring otherText = ConvertForFile(other != nullptr ? other : L"");
    m_profile->SetCodeType(codeType);
    if (const int error = CmReplaceFile(second, SourceBytes(otherText), CmFlush::kYes); error != 0)
        return WriteFailed(second, error);
    return true;
}

int C_ProjectManager::CloseProject()
{
    if (HasProject())
        RunCloseFlow();
    return 1;
}

void C_ProjectManager::RunCloseFlow()
{
    // Closing is set first. Clearing windows or closing the profile and pages may call back, and
    // every guarded command then returns early.
    m_state = E_ProjectState::Closing;
    m_view->ClearProjectWindows();
    if (IsReady()) {
        m_profile->CloseProfile();
        for (I_PeripheralstModule* plugin : m_plugins.Order())
            plugin->ClosePage();
        m_generator->ResetAll();
        m_generator->ValidateAll();
    }
    // m_projectPath and the other paths are kept, but they are no longer used once the state
    // leaves Open.
    m_codeViewText.clear();
    m_state = E_ProjectState::NoProject;
}

void C_ProjectManager::RefreshCode()
{
    if (!HasProject())
        return;
    const wchar_t* text = m_generator->BuildMainFile();
    S_CodeViewText view = PrepareCodeView(text != nullptr ? text : L"");
    // Stored as the view prepared it, since WriteCodeFiles writes this text as the first source
    // file.
    m_codeViewText = view.text;
    m_view->ShowCode(view);
}

void C_ProjectManager::ShowPeripheralPage(int peripheralId)
{
    if (!HasProject())
        return;
    m_view->ShowPeripheralTab(peripheralId);
    m_profile->SetActivePeripheral(peripheralId);
    RefreshCode();
}

void C_ProjectManager::SelectCodeType(int codeType)
{
    if (!HasProject())
        return;
    m_view->ShowCodeType(codeType);
    m_profile->SetCodeType(codeType);
    RefreshCode();
}

void C_ProjectManager::ToggleInterruptControl()
{
    if (!HasProject())
        return;
    // Flips between 0 and 1; any nonzero value counts as set and becomes 0.
    m_interruptFlag = m_interruptFlag != 0 ? 0 : 1;
    // The view is updated before the profile, and the code is rebuilt so the option shows at once.
    m_view->ShowGlobalControl(m_profile->HasGlobalControl() != 0, m_interruptFlag, m_watchdogFlag);
    m_profile->SetInterruptControl(m_interruptFlag);
    m_modified = 1;
    RefreshCode();
}

void C_ProjectManager::ToggleWatchdogControl()
{
    if (!HasProject())
        return;
    m_watchdogFlag = m_watchdogFlag != 0 ? 0 : 1;
    m_view->ShowGlobalControl(m_profile->HasGlobalControl() != 0, m_interruptFlag, m_watchdogFlag);
    m_profile->SetWatchdogControl(m_watchdogFlag);
    m_modified = 1;
    RefreshCode();
}

void C_ProjectManager::ResetAllCode()
{
    if (!HasProject())
        return;
    m_generator->ResetAll();
    RefreshCode();
}

int C_ProjectManager::ChangeActiveUnit(int flag)
{
    if (!HasProject())
        return 0;
    const int id = m_profile->GetActivePeripheral();
    // With no active peripheral, or one the chip lacks, settings or generator is null and the
    // command returns 0 without changing anything.
    I_PeripheralSettings* settings = m_profile->GetPeripheralSettings(id);
    orlith::common::I_EmitraCodeGen* generator = m_generator->GetGenerator(id);
    if (settings == nullptr || generator == nullptr)
        return 0;
    // A flag of 1 adds the unit on show to the main file and 0 removes it; the unit is chosen by
    // the settings' current page type.
    generator->SetUnitCodeGen(settings->GetPageType(), flag);
    generator->GenerateCode(0);
    settings->Commit();
    // The chip-wide settings (peripheral 0) are committed as well after the unit changes.
    if (I_PeripheralSettings* chipWide = m_profile->GetPeripheralSettings(0))
        chipWide->Commit();
    RefreshCode();
    return 1;
}

int C_ProjectManager::AddActiveCode()
{
    return ChangeActiveUnit(1);
}

int C_ProjectManager::RemoveActiveCode()
{
    return ChangeActiveUnit(0);
}

int C_ProjectManager::ResetActivePeripheral()
{
    if (!HasProject())
        return 0;
    I_PeripheralstModule* plugin = m_plugins.FindInOrder(m_profile->GetActivePeripheral());
    if (plugin == nullptr)
        return 0;
    plugin->ResetActiveUnit();
    // Only the active peripheral's preview is refreshed, not the whole code view.
    RefreshActivePreview();
    return 1;
}

bool C_ProjectManager::HasUnsavedChanges() const
{
    if (!HasProject())
        return false;
    return m_generator->IsAnyModified() != 0 || m_modified != 0;
}

} // namespace tk8::app
