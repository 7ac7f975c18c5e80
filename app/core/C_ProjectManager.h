#pragma once
#include <string>

#include "C_CmComponent.h"
#include "C_CmValueClass.h"
#include "C_PluginHost.h"
#include "I_EmitraFacade.h"
#include "I_ProjectManager.h"
#include "I_ProjectView.h"
#include "I_SorvelFacade.h"
#include "S_NewProjectRequest.h"

namespace tk8::app {

// How a project manager is set up. Empty directories take their defaults.
struct S_ProjectManagerOptions {
    // Where Sorvel.so, Emitra.so and Plugins/ are; default: the directory of
    // the running executable.
    std::wstring programDirectory;
    // Catalogue, templates and chip files; default: <programDirectory>/Configs.
    std::wstring configsDirectory;
    // Load the page plug-ins of <programDirectory>/Plugins (the desktop
    // program does; korvane does not).
    bool loadPlugins = false;
    // Show the first page (item 22 of the chip) when a project is opened,
    // which makes that peripheral the active one. korvane's generate does not:
    // no peripheral is active until ShowPeripheralPage is called. A new
    // project always shows the page of peripheral 1, as the New flow does.
    bool showPageOnOpen = true;
    // Show "Failed to write file - <path>" when a save fails (the desktop
    // program does). korvane saves a staged copy and names the user's file
    // itself, from LastWriteFailure.
    bool reportWriteFailures = true;
};

// The write that made the last save fail: the file (as the project manager
// named it) and the system's error number (0 when the step did not tell).
struct S_WriteFailure {
    std::wstring path;
    int error = 0;
};

// Where the project manager is in a project's life.
enum class E_ProjectState {
    // No project: nothing to save, generate or show; New and Open start one.
    NoProject,
    // A project is open: every command works on it.
    Open,
    // The Close flow is running: callbacks from the components and the view
    // (a preview refresh, a page change) find nothing to act on.
    Closing,
};

// The headless heart of the program: owns the chip-profile component, the
// code generator facade and the plug-ins, runs a project's New, Open, Save
// and Close flows, keeps the project's files in step and implements the
// project-wide commands. It answers QueryService for the chip-profile
// identifier (I_ProjectManager), under which the chip profile calls back.
//
// Every command is guarded by the state: a command that needs a project does
// nothing without one (or while closing) and returns its failure value, so a
// command reaching it at the wrong time never writes or shows anything.
//
// Ownership: the components are released in the destructor, chip profile
// first, then the facade, then the plug-ins. The view is borrowed and must
// outlive the project manager. The project manager itself is owned by value
// (the application holds it as a member; korvane a unique_ptr): its destructor
// is public, Release never deletes it, and the chip profile only borrows it.
class C_ProjectManager final : public orlith::common::C_CmValueClass<orlith::common::I_ProjectManager> {
public:
    // Loads Sorvel.so, then (only if that worked) Emitra.so, then (only if
    // both worked and options ask for it) the plug-ins. A failed load has
    // shown its message; the project manager then refuses projects.
    // Starts with no project.
    C_ProjectManager(const S_ProjectManagerOptions& options, I_ProjectView* view);
    ~C_ProjectManager() override;

    // I_ProjectManager: the preview of the active peripheral rebuilt and
    // shown. With no project or while closing: nothing. Returns 1.
    int RefreshActivePreview() override;

    // Both components loaded: projects can be made and opened.
    bool IsReady() const;
    E_ProjectState State() const { return m_state; }
    bool HasProject() const { return m_state == E_ProjectState::Open; }

    // New flow from the New Project dialog's results; the dialog has already
    // made the folder and the empty project file. 1 when the project was
    // created and saved, 0 when the components are missing or saving failed
    // (the project is open all the same). An open project is closed first
    // (Close flow and its window), so nothing of it reaches the new one.
    // While closing: 0, nothing done.
    int NewProject(const S_NewProjectRequest& request);
    // Open flow. 0 (after "Invalied TK8Korvane Project", caption "error")
    // when [COMMON] names no chip or a name that is not a plain file name
    // ("../x", "a/b"), leaving no project; 0 when saving failed (the project
    // is open all the same); else 1. An open project is closed first (its
    // Close flow; the view's windows are the caller's, as the application
    // closes the old document before it makes the new one's window), so the
    // new file is never taken for a "Save As" of the old project.
    // While closing: 0, nothing done.
    int OpenProject(const std::wstring& projectPath);
    // Copies the working copy over the project file, writes the stored code
    // and both sources. 1 when every file was written, else 0 at the first
    // that failed (the project then stays modified; LastWriteFailure names it).
    // With no project or while closing: 0, and nothing is written anywhere.
    int SaveProject();
    // Close flow: the view cleared, the chip profile closed, the pages
    // closed, the generators reset; then no project. Returns 1; with no
    // project, or called again while closing, it does nothing.
    int CloseProject();
    // Writes the code view's text to the first source file (the project's
    // code type) and a fresh build in the other language to the second, each
    // through a temporary file. False, after a message naming the file, when
    // either cannot be written; when it is the first, nothing is written. With
    // no project or while closing: false, nothing written.
    bool WriteCodeFiles();
    // The write that failed the last save; an empty path when none failed.
    const S_WriteFailure& LastWriteFailure() const { return m_writeFailure; }

    // The commands below need an open project; without one (or while closing)
    // they do nothing and the ones with a result return 0.

    // The main file rebuilt and shown in the code view.
    void RefreshCode();
    // Shows that peripheral's page, makes it active and refreshes the code.
    void ShowPeripheralPage(int peripheralId);

    // Option commands. Only the two toggles mark the project modified.
    void SelectCodeType(int codeType);
    void ToggleInterruptControl();
    void ToggleWatchdogControl();
    void ResetAllCode();
    // "Add Code To Display View": the unit on show of the active peripheral
    // takes part in the main file; its settings are committed. 0 when no
    // peripheral is active or the chip lacks it.
    int AddActiveCode();
    // The same with the unit taken out of the main file.
    int RemoveActiveCode();
    // "Reset Active Peripheral Setting": the active peripheral's plug-in
    // reloads its page; nothing happens without such a plug-in.
    int ResetActivePeripheral();
    // Options toggled since the last save, or generators changed. False with
    // no project.
    bool HasUnsavedChanges() const;

    // State for views, korvane and tests. Borrowed pointers, valid while the
    // project manager lives (the facade's texts until its next build).
    const std::wstring& ProjectPath() const { return m_projectPath; }
    const std::wstring& ChipFile() const { return m_chipFile; }
    const std::wstring& StoredCodePath() const { return m_storedCodePath; }
    const std::wstring& TemplatePath() const { return m_templatePath; }
    const std::wstring& ConfigsDirectory() const { return m_configsDirectory; }
    // The code view's text as the view shows it (what the first source file holds).
    const std::wstring& CodeViewText() const { return m_codeViewText; }
    // The first and second source file of the current code type.
    std::wstring FirstCodeFile() const;
    std::wstring SecondCodeFile() const;
    int InterruptFlag() const { return m_interruptFlag; }
    int WatchdogFlag() const { return m_watchdogFlag; }
    orlith::common::I_SorvelFacade* Profile() const { return m_profile.Object(); }
    orlith::common::I_EmitraFacade* Generator() const { return m_generator.Object(); }
    const C_PluginHost& Plugins() const { return m_plugins; }

private:
    void RunCloseFlow();
    void Connect();
    void ShowPeripheralPages();
    int ChangeActiveUnit(int flag);
    static int OtherCodeType(int codeType);
    // Records (and, as set up, reports) a failed write of path; always false.
    bool WriteFailed(const std::wstring& path, int error);

    I_ProjectView* m_view;
    E_ProjectState m_state = E_ProjectState::NoProject;
    bool m_showPageOnOpen;
    bool m_reportWriteFailures;
    S_WriteFailure m_writeFailure;
    C_PluginHost m_plugins;
    orlith::common::C_CmComponent<orlith::common::I_EmitraFacade> m_generator;
    std::wstring m_storedCodePath;
    std::wstring m_templatePath;
    orlith::common::C_CmComponent<orlith::common::I_SorvelFacade> m_profile;
    std::wstring m_chipFile;
    std::wstring m_projectPath;
    std::wstring m_programDirectory;
    std::wstring m_configsDirectory;
    std::wstring m_codeViewText;
    int m_modified = 0;
    // The main window's mirrors of the project's two global options.
    int m_interruptFlag = 0;
    int m_watchdogFlag = 0;
};

} // namespace tk8::app
