#pragma once
#include <QMainWindow>
#include <map>

#include "C_ImageList.h"
#include "I_ProjectView.h"

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QStackedWidget;

namespace tk8::app {
class C_ProjectManager;
}

namespace tk8::gui {

class C_CodeView;
class C_LockKeyIndicators;
class C_PreviewPane;
class C_ProjectToolBar;
class C_WorkspacePane;

// The main window: menus, the standard toolbar and the four project
// toolbars, the status bar, the Workspace pane docked left with the Code
// Preview pane below it, and the code view in the middle while a project is
// open. It routes every command to the project manager and is the project
// manager's view. The project manager is borrowed and must outlive the
// window; close the project before the window goes.
class C_MainFrame : public QMainWindow, public tk8::app::I_ProjectView {
    Q_OBJECT
public:
    // Command ids: the actions carry them as data, tests find actions by them.
    enum E_Command : int {
        kNewProject = 57600,
        kOpenProject = 57601,
        kCloseProject = 57602,
        kSaveProject = 57603,
        kSaveProjectAs = 57604,
        kRecentFile = 57616,
        kAbout = 57664,
        kExit = 57665,
        kPrint = 57607,
        kCopy = 57634,
        kCut = 57635,
        kPaste = 57637,
        kSelectAll = 57642,
        kUndo = 57643,
        kNextPane = 57680,
        kPreviousPane = 57681,
        kCCode = 3000,
        kAssembly = 3001,
        kResetAll = 3002,
        kWatchdogControl = 3005,
        kInterruptControl = 32782,
        kDynamicCommand = 32776,
        kContents = 32787,
        kFirstPeripheralCommand = 6000,
        kLastPeripheralCommand = 6100,
    };

    // programDirectory: where Manual/ and TK8Korvane.ini are; configsDirectory:
    // where the chip catalogue is (the New Project dialog's).
    C_MainFrame(tk8::app::C_ProjectManager& manager, const QString& programDirectory,
                const QString& configsDirectory, QWidget* parent = nullptr);
    ~C_MainFrame() override;

    // The open-document path (command line, recent file, Open): closes the
    // open project (asking to save it when modified), then opens path.
    // False when the user kept the old project or path did not open.
    bool OpenDocument(const QString& path);
    // Closes the open project, asking to save it when it has unsaved
    // changes; false when the user cancelled. True with no project.
    bool CloseDocument();
    // Lays the panes out by the frame's size (run on every resize). The
    // Workspace's docked extent is fixed to what the rule gives, so the user
    // cannot drag it; floating, it is left free.
    void LayoutPanes();
    // The window's geometry and the places of its toolbars and panes, kept
    // in the settings store when the window closes and brought back by
    // RestoreWindowState before it is shown. A project's toolbars stay
    // hidden while no project is open, whatever was stored.
    void SaveWindowState() const;
    void RestoreWindowState();

    // I_ProjectView
    void CreateProjectWindow(const std::wstring& projectPath) override;
    void CloseProjectWindow() override;
    void ShowCode(const tk8::app::S_CodeViewText& code) override;
    void ShowFragment(const tk8::app::S_CodeViewText& fragment) override;
    void CreatePeripheralPages(const std::vector<orlith::common::I_PeripheralstModule*>& order,
                               orlith::common::I_SorvelFacade* profile) override;
    void FillPeripheralToolbar(const std::vector<orlith::common::I_PeripheralstModule*>& order) override;
    void ShowPeripheralTab(int peripheralId) override;
    void ShowCodeType(int codeType) override;
    void ShowGlobalControl(bool chipHasGlobalControl, int interruptFlag, int watchdogFlag) override;
    void ClearProjectWindows() override;
    void RememberProjectLocation(const std::wstring& location) override;
    void FocusCodeView() override;

    // For tests, the benchmark and screenshots.
    QAction* Command(int id) const;
    C_CodeView* CodeView() const { return m_codeView; }
    C_PreviewPane* Preview() const { return m_preview; }
    C_WorkspacePane* Workspace() const { return m_workspace; }
    QDockWidget* WorkspaceDock() const { return m_workspaceDock; }
    QDockWidget* PreviewDock() const { return m_previewDock; }
    C_LockKeyIndicators* LockKeys() const { return m_lockKeys; }
    C_ProjectToolBar* StandardToolBar() const { return m_standardBar; }
    C_ProjectToolBar* PeripheralsToolBar() const { return m_peripheralsBar; }
    C_ProjectToolBar* CodeTypeToolBar() const { return m_codeTypeBar; }
    C_ProjectToolBar* ResetToolBar() const { return m_resetBar; }
    C_ProjectToolBar* GlobalControlToolBar() const { return m_globalBar; }
    QAction* ToolBarSave() const { return m_toolBarSave; }
    // The menus of the set shown now: without a project the File menu has no
    // Save entries; with one it has Save and Save As after Open.
    QMenu* FileMenu() const { return ActiveMenus().file; }
    QMenu* PeripheralsMenu() const { return ActiveMenus().peripherals; }
    QMenu* HelpMenu() const { return ActiveMenus().help; }
    // True while the project set of menus is on the menu bar.
    bool ShowsProjectMenus() const { return m_activeMenus == kProjectMenus; }
    // The image index each image-switching button shows now.
    int ImageOf(int command) const;
    // Fills the Peripherals menu as when it opens.
    void FillPeripheralsMenu();
    // The panes F6 and Shift+F6 step through, in order: the code view while
    // a project is open, the Workspace, the Code Preview while it is shown.
    QList<QWidget*> Panes() const;
    // Gives the focus to the pane after (step 1) or before (step -1) the
    // one holding it; from outside every pane, F6 starts at the first.
    void FocusNextPane(int step);
    // Brings every command's enabled, checked and visible state up to date.
    void UpdateCommandStates();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One of the two menu sets; the menus are owned by the window.
    struct S_MenuSet {
        QMenu* file = nullptr;
        QMenu* peripherals = nullptr;
        QMenu* help = nullptr;
        QAction* recentSeparator = nullptr;
        QList<QAction*> recentActions;
    };
    static constexpr int kNoProjectMenus = 0;
    static constexpr int kProjectMenus = 1;

    void createActions();
    void createMenus();
    void BuildMenuSet(S_MenuSet& set, bool project);
    // Puts the set for the project state on the menu bar (no-op when shown).
    void ShowMenuSet(bool project);
    const S_MenuSet& ActiveMenus() const { return m_menus[m_activeMenus]; }
    S_MenuSet& ActiveMenus() { return m_menus[m_activeMenus]; }
    void createToolBars();
    void createStatusBar();
    void createDockWindows();

    void createKeyboardCommands();
    // Runs the edit command named slot ("copy", "cut", ...) on the widget
    // with the focus, when that widget has it.
    void RunOnFocusWidget(const char* slot);
    QAction* MakeAction(int id, const QString& text, const QString& prompt, const QString& tip);
    void SetImage(int command, int image);
    void ShowProjectToolBars();
    // Fixes the Workspace's docked width or height to extent.
    void FixWorkspaceExtent(Qt::Orientation orientation, int extent);
    void UpdateRecentFiles();

    void OnNewProject();
    void OnOpenProject();
    void OnCloseProject();
    void OnSaveProject();
    void OnPeripheralCommand(int command);
    void OnContents();
    void OnAbout();

    tk8::app::C_ProjectManager& m_manager;
    QString m_programDirectory;
    QString m_configsDirectory;
    C_ImageList m_images;
    std::map<int, QAction*> m_commands;
    std::map<int, int> m_commandImages;
    QAction* m_toolBarSave = nullptr;

    S_MenuSet m_menus[2];
    int m_activeMenus = -1;
    C_ProjectToolBar* m_standardBar = nullptr;
    C_ProjectToolBar* m_codeTypeBar = nullptr;
    C_ProjectToolBar* m_peripheralsBar = nullptr;
    C_ProjectToolBar* m_resetBar = nullptr;
    C_ProjectToolBar* m_globalBar = nullptr;
    QDockWidget* m_workspaceDock = nullptr;
    QDockWidget* m_previewDock = nullptr;
    C_WorkspacePane* m_workspace = nullptr;
    C_PreviewPane* m_preview = nullptr;
    C_LockKeyIndicators* m_lockKeys = nullptr;
    QStackedWidget* m_central = nullptr;
    QWidget* m_emptyPage = nullptr;
    C_CodeView* m_codeView = nullptr;

    QString m_documentPath;
    bool m_hasGlobalControl = false;
    // The main window's mirrors of the project's two global options.
    int m_interruptFlag = 0;
    int m_watchdogFlag = 0;
};

} // namespace tk8::gui
