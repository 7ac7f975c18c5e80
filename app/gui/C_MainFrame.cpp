/*
 * Main window of the program. The constructor builds, in order, the commands (kept by id in
 * m_commands), two File/Peripherals/Help menu sets, the toolbars, the status bar and the docks;
 * each later step looks its commands up by id. User commands call into the project manager and
 * then UpdateCommandStates. The manager calls back through CreateProjectWindow, ShowCode,
 * ShowFragment, FillPeripheralToolbar, ShowCodeType, ShowGlobalControl and ClearProjectWindows.
 * UpdateCommandStates derives every enabled, visible and checked state from whether a project is
 * open, plus the global-control flags those callbacks stored.
 */
#include "C_MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QUrl>

#include "C_AboutDialog.h"
#include "C_CodeView.h"
#include "C_LockKeyIndicators.h"
#include "C_NewProjectDialog.h"
#include "C_PaneLayout.h"
#include "C_PreviewPane.h"
#include "C_ProjectManager.h"
#include "C_ProjectToolBar.h"
#include "C_RecentFiles.h"
#include "C_WorkspacePane.h"
#include "CmMessage.h"
#include "I_PeripheralstModule.h"
#include "I_SorvelFacade.h"

namespace tk8::gui {

namespace {

const QString kWindowTitle = QStringLiteral("Korvane");
const wchar_t* const kApplicationTitle = L"TK8Korvane";
constexpr int kCodeTypeC = 100;
// Where the window's layout is kept; a different version of the stored
// state is ignored.
const QString kGeometryKey = QStringLiteral("MainWindow/Geometry");
const QString kStateKey = QStringLiteral("MainWindow/State");
// Passed to both saveState and restoreState; a stored state written with another number is not
// applied.
constexpr int kWindowStateVersion = 1;

} // namespace

C_MainFrame::C_MainFrame(tk8::app::C_ProjectManager& manager, const QString& programDirectory,
                         const QString& configsDirectory, QWidget* parent)
    : QMainWindow(parent)
    , m_manager(manager)
    , m_programDirectory(programDirectory)
    , m_configsDirectory(configsDirectory)
{
    // The order matters: menus and toolbars fetch actions from m_commands, which createActions
    // fills. createDockWindows ends with UpdateCommandStates, which needs the toolbars and panes
    // to exist already.
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    createDockWindows();
}

C_MainFrame::~C_MainFrame() = default;

// Registers the action under id, replacing any earlier one with that id. With an empty tip, the
// tooltip is the text without its mnemonic, e.g. "&Copy" becomes "Copy". The id is also stored as
// the action's data.
QAction* C_MainFrame::MakeAction(int id, const QString& text, const QString& prompt, const QString& tip)
{
    auto* action = new QAction(text, this);
    action->setData(id);
    action->setStatusTip(prompt);
    action->setToolTip(tip.isEmpty() ? QString(text).remove(QLatin1Char('&')) : tip);
    m_commands[id] = action;
    return action;
}

void C_MainFrame::createActions()
{
    QAction* action = MakeAction(kNewProject, tr("&New Project"), tr("Create a new project"), tr("New Project"));
    action->setIcon(QIcon(QStringLiteral(":/icons/new-project.svg")));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(action, &QAction::triggered, this, &C_MainFrame::OnNewProject);

    action = MakeAction(kOpenProject, tr("&Open Project..."), tr("Open an existing project"), tr("Open Project"));
    action->setIcon(QIcon(QStringLiteral(":/icons/open-project.svg")));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(action, &QAction::triggered, this, &C_MainFrame::OnOpenProject);

    action = MakeAction(kCloseProject, tr("&Close Project"), tr("Close the active project"), tr("Close Project"));
    connect(action, &QAction::triggered, this, &C_MainFrame::OnCloseProject);

    action = MakeAction(kSaveProject, tr("&Save Project"), tr("Save the active project"), tr("Save Project"));
    action->setIcon(QIcon(QStringLiteral(":/icons/save-project.svg")));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(action, &QAction::triggered, this, &C_MainFrame::OnSaveProject);

    // Saving under another name is not offered: a project is its folder.
    action = MakeAction(kSaveProjectAs, tr("Save Project &As..."), tr("Save the active project with a new name"),
                        tr("Save Project As"));
    // Stays disabled; UpdateCommandStates sets it disabled again on every refresh.
    action->setEnabled(false);

    action = MakeAction(kExit, tr("E&xit"), tr("Quit the application; prompts to save documents"), tr("Exit"));
    connect(action, &QAction::triggered, this, &QWidget::close);

    action = MakeAction(kContents, tr("&Contents"), tr("Open the user manual"), tr("Contents"));
    action->setShortcut(QKeySequence(Qt::Key_F1));
    connect(action, &QAction::triggered, this, &C_MainFrame::OnContents);

    action = MakeAction(kAbout, tr("&About Korvane..."),
                        tr("Display program information, version number and copyright"), tr("About"));
    connect(action, &QAction::triggered, this, &C_MainFrame::OnAbout);

    action = MakeAction(kAssembly, tr("Assembly"), tr("Generate assembly code"), tr("Assembly"));
    connect(action, &QAction::triggered, this, [this] {
        m_manager.SelectCodeType(500);
        UpdateCommandStates();
    });
    action = MakeAction(kCCode, tr("C Code"), tr("Generate C code"), tr("C Code"));
    connect(action, &QAction::triggered, this, [this] {
        m_manager.SelectCodeType(kCodeTypeC);
        UpdateCommandStates();
    });
    action = MakeAction(kResetAll, tr("Reset All"), tr("Take every peripheral's code out of the main file"),
                        tr("Reset All"));
    connect(action, &QAction::triggered, this, [this] {
        m_manager.ResetAllCode();
        UpdateCommandStates();
    });
    action = MakeAction(kInterruptControl, tr("Interrupt Control"), tr("Generate the global interrupt enable"),
                        tr("Interrupt Control"));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this] {
        m_manager.ToggleInterruptControl();
        UpdateCommandStates();
    });
    action = MakeAction(kWatchdogControl, tr("Watch Dog Timer Control"), tr("Generate the watchdog timer clearing"),
                        tr("Watch Dog Timer Control"));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this] {
        m_manager.ToggleWatchdogControl();
        UpdateCommandStates();
    });
    // The starting icons show assembly as off and C, interrupt and watchdog as on. ShowCodeType
    // and ShowGlobalControl replace them once a project reports its settings.
    createKeyboardCommands();
    SetImage(kAssembly, C_ImageList::kAssemblyOff);
    SetImage(kCCode, C_ImageList::kCCodeOn);
    SetImage(kResetAll, C_ImageList::kResetAll);
    SetImage(kInterruptControl, C_ImageList::kInterruptOn);
    SetImage(kWatchdogControl, C_ImageList::kWatchdogOn);
}

void C_MainFrame::createKeyboardCommands()
{
    // Keyboard-only commands: on the window, in no menu. The edit keys go to
    // the widget with the focus; an editor that knows a key itself takes it
    // first, so these only catch the second key of each pair.
    struct S_EditKeys {
        int id;
        const char* text;
        const char* slot;
        QKeySequence first;
        QKeySequence second;
    };
    static const S_EditKeys kEditKeys[] = {
        {kCopy, QT_TR_NOOP("&Copy"), "copy", QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {kCut, QT_TR_NOOP("Cu&t"), "cut", QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {kPaste, QT_TR_NOOP("&Paste"), "paste", QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        {kUndo, QT_TR_NOOP("&Undo"), "undo", QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)},
    };
    // Adding the actions to the window makes their shortcuts work even though no menu shows them.
    // The slot name is captured so that the trigger can call the method of that name on whichever
    // widget has the focus.
    for (const S_EditKeys& keys : kEditKeys) {
        QAction* action = MakeAction(keys.id, tr(keys.text), QString(), QString());
        action->setShortcuts({keys.first, keys.second});
        const char* slot = keys.slot;
        connect(action, &QAction::triggered, this, [this, slot] { RunOnFocusWidget(slot); });
        addAction(action);
    }

    // Printing has no handler, so Ctrl+P is there but never enabled.
    QAction* action = MakeAction(kPrint, tr("&Print..."), QString(), QString());
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    action->setEnabled(false);
    addAction(action);

    action = MakeAction(kNextPane, tr("Next Pane"), QString(), QString());
    action->setShortcut(QKeySequence(Qt::Key_F6));
    connect(action, &QAction::triggered, this, [this] { FocusNextPane(1); });
    addAction(action);
    action = MakeAction(kPreviousPane, tr("Previous Pane"), QString(), QString());
    action->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    connect(action, &QAction::triggered, this, [this] { FocusNextPane(-1); });
    addAction(action);
}

// Acts only on a focus widget inside this window, and only when its meta-object has a method with
// exactly this name and no arguments. For "copy" it looks up "copy()"; a widget without it ignores
// the key.
void C_MainFrame::RunOnFocusWidget(const char* slot)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !isAncestorOf(focus))
        return;
    const QByteArray signature = QByteArray(slot) + "()";
    if (focus->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(focus, slot);
}

// The F6 cycle order: the code view, only while a project is open; then the Workspace dock; then
// the Code Preview dock, unless it is hidden. The Workspace is always in the list, so the list is
// never empty.
QList<QWidget*> C_MainFrame::Panes() const
{
    QList<QWidget*> panes;
    if (m_manager.HasProject())
        panes << m_codeView;
    panes << m_workspaceDock;
    if (!m_previewDock->isHidden())
        panes << m_previewDock;
    return panes;
}

// When the focus is outside every pane, F6 starts at the first pane and Shift+F6 at the last.
// Otherwise the index wraps: with 3 panes, (2+1+3)%3 gives 0 and (0-1+3)%3 gives 2. When a pane
// and a child both contain the focus, the later pane in the list wins.
void C_MainFrame::FocusNextPane(int step)
{
    const QList<QWidget*> panes = Panes();
    QWidget* focus = QApplication::focusWidget();
    int current = -1;
    for (int i = 0; i < panes.size(); ++i) {
        if (focus != nullptr && (panes[i] == focus || panes[i]->isAncestorOf(focus)))
            current = i;
    }
    const int count = int(panes.size());
    const int next = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    QWidget* pane = panes[next];
    if ((pane->focusPolicy() & Qt::TabFocus) != 0) {
        pane->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The pane's first widget that takes the focus from the keyboard; the
    // pane itself when none does (an empty Workspace).
    for (QWidget* child : pane->findChildren<QWidget*>()) {
        if (child->isVisibleTo(pane) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) != 0) {
            child->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    pane->setFocus(Qt::OtherFocusReason);
}

// The Recent File action is a disabled placeholder that appears in both File menus.
// UpdateRecentFiles shows it only when the list is empty.
void C_MainFrame::createMenus()
{
    QAction* recent = MakeAction(kRecentFile, tr("Recent File"), tr("Open this project"), QString());
    recent->setEnabled(false);
    BuildMenuSet(m_menus[kNoProjectMenus], false);
    BuildMenuSet(m_menus[kProjectMenus], true);
    ShowMenuSet(false);
}

// Each call makes new QMenus owned by the window, so the two sets hold separate menus that share
// the same command actions. Only the second separator's position is recorded; recent entries are
// inserted in front of it, below the placeholder.
void C_MainFrame::BuildMenuSet(S_MenuSet& set, bool project)
{
    // The File menu's commands in order; 0 is a separator, and the recent
    // files go in before the second one.
    static constexpr int kNoProjectFile[] = {kNewProject, kOpenProject, kCloseProject, 0, kRecentFile, 0, kExit};
    static constexpr int kProjectFile[] = {kNewProject,   kOpenProject, kSaveProject, kSaveProjectAs,
                                           kCloseProject, 0,            kRecentFile,  0,
                                           kExit};
    set.file = new QMenu(tr("&File"), this);
    int separators = 0;
    const auto addItems = [&](const auto& items) {
        for (int id : items) {
            if (id != 0) {
                set.file->addAction(m_commands[id]);
                continue;
            }
            QAction* separator = set.file->addSeparator();
            if (++separators == 2)
                set.recentSeparator = separator;
        }
    };
    if (project)
        addItems(kProjectFile);
    else
        addItems(kNoProjectFile);
    // The recent list and the command states are refreshed each time the File menu opens, so
    // changes made elsewhere (another window, a failed open) show up.
    connect(set.file, &QMenu::aboutToShow, this, [this] {
        UpdateRecentFiles();
        UpdateCommandStates();
    });

    set.peripherals = new QMenu(tr("&Peripherals"), this);
    set.peripherals->setObjectName(QStringLiteral("peripheralsMenu"));
    // The placeholder is replaced by one entry per page plug-in when the
    // menu opens.
    QAction* placeholder = set.peripherals->addAction(tr("{Dynamic Command}"));
    placeholder->setData(int(kDynamicCommand));
    connect(set.peripherals, &QMenu::aboutToShow, this, &C_MainFrame::FillPeripheralsMenu);

    set.help = new QMenu(tr("&Help"), this);
    set.help->addAction(m_commands[kContents]);
    set.help->addAction(m_commands[kAbout]);
}

// Does nothing when the wanted set is already shown, so UpdateCommandStates can call it on every
// refresh without rebuilding the menu bar.
void C_MainFrame::ShowMenuSet(bool project)
{
    const int wanted = project ? kProjectMenus : kNoProjectMenus;
    if (wanted == m_activeMenus)
        return;
    m_activeMenus = wanted;
    // The menus belong to the window, so clearing the bar only takes them off.
    menuBar()->clear();
    const S_MenuSet& set = ActiveMenus();
    for (QMenu* menu : {set.file, set.peripherals, set.help})
        menuBar()->addMenu(menu);
    // The About entry names the program differently in the two sets.
    m_commands[kAbout]->setText(project ? tr("&About TK8Korvane...") : tr("&About Korvane..."));
    UpdateRecentFiles();
}

void C_MainFrame::createToolBars()
{
    m_standardBar = new C_ProjectToolBar(tr("Standard"), QStringLiteral("standardToolBar"), this);
    m_standardBar->addAction(m_commands[kNewProject]);
    m_standardBar->addAction(m_commands[kOpenProject]);
    // Save stays on the toolbar without a project (greyed), while the menu
    // shows it only with one: the toolbar has its own twin of the command.
    m_toolBarSave = m_standardBar->addAction(m_commands[kSaveProject]->icon(), m_commands[kSaveProject]->text());
    m_toolBarSave->setStatusTip(m_commands[kSaveProject]->statusTip());
    m_toolBarSave->setToolTip(m_commands[kSaveProject]->toolTip());
    m_toolBarSave->setEnabled(false);
    connect(m_toolBarSave, &QAction::triggered, this, &C_MainFrame::OnSaveProject);
    addToolBar(Qt::TopToolBarArea, m_standardBar);

    // The project toolbars, in one row after the standard one; hidden until
    // a project is open.
    m_codeTypeBar = new C_ProjectToolBar(tr("CodeType"), QStringLiteral("codeTypeToolBar"), this);
    m_codeTypeBar->addAction(m_commands[kAssembly]);
    m_codeTypeBar->addAction(m_commands[kCCode]);
    m_peripheralsBar = new C_ProjectToolBar(tr("Peripherals"), QStringLiteral("peripheralsToolBar"), this);
    m_resetBar = new C_ProjectToolBar(tr("ResetAll"), QStringLiteral("resetToolBar"), this);
    m_resetBar->addAction(m_commands[kResetAll]);
    m_globalBar = new C_ProjectToolBar(tr("Global Control"), QStringLiteral("globalControlToolBar"), this);
    m_globalBar->addAction(m_commands[kInterruptControl]);
    m_globalBar->addAction(m_commands[kWatchdogControl]);
    // Text under each icon makes these buttons taller than the standard bar's. They are hidden
    // here and shown by ShowProjectToolBars, apart from Global Control, whose visibility
    // ShowGlobalControl sets.
    for (C_ProjectToolBar* bar : {m_codeTypeBar, m_peripheralsBar, m_resetBar, m_globalBar}) {
        // Each project button carries its name under its image.
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        addToolBar(Qt::TopToolBarArea, bar);
        bar->hide();
    }
}

void C_MainFrame::createStatusBar()
{
    // The lock-key indicators, after the message pane.
    m_lockKeys = new C_LockKeyIndicators(statusBar(), this);
    statusBar()->showMessage(tr("Ready"));
}

// The central widget stacks an empty dark page and the code view. CreateProjectWindow and
// CloseProjectWindow switch between the two. The Workspace dock cannot be closed, only moved or
// floated. The preview dock is split under it.
void C_MainFrame::createDockWindows()
{
    m_emptyPage = new QWidget;
    m_emptyPage->setObjectName(QStringLiteral("noProject"));
    m_emptyPage->setBackgroundRole(QPalette::Dark);
    m_emptyPage->setAutoFillBackground(true);
    m_codeView = new C_CodeView;
    m_central = new QStackedWidget;
    m_central->addWidget(m_emptyPage);
    m_central->addWidget(m_codeView);
    setCentralWidget(m_central);

    m_workspace = new C_WorkspacePane;
    m_workspaceDock = new QDockWidget(tr("Workspace"), this);
    m_workspaceDock->setObjectName(QStringLiteral("workspaceDock"));
    m_workspaceDock->setFeatures(QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetMovable);
    m_workspaceDock->setWidget(m_workspace);
    addDockWidget(Qt::LeftDockWidgetArea, m_workspaceDock);

    m_preview = new C_PreviewPane;
    m_previewDock = new QDockWidget(tr("Code Preview"), this);
    m_previewDock->setObjectName(QStringLiteral("previewDock"));
    m_previewDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable |
                               QDockWidget::DockWidgetMovable);
    m_previewDock->setWidget(m_preview);
    splitDockWidget(m_workspaceDock, m_previewDock, Qt::Vertical);
    // The preview's buttons act on the peripheral that is currently active in the manager, then
    // refresh the command states.
    connect(m_preview, &C_PreviewPane::AddCodeClicked, this, [this] {
        m_manager.AddActiveCode();
        UpdateCommandStates();
    });
    connect(m_preview, &C_PreviewPane::ResetClicked, this, [this] {
        m_manager.ResetActivePeripheral();
        UpdateCommandStates();
    });

    setWindowTitle(kWindowTitle);
    setWindowIcon(QIcon(QStringLiteral(":/icons/korvane.svg")));
    UpdateCommandStates();
    setFocus();
}

QAction* C_MainFrame::Command(int id) const
{
    const auto it = m_commands.find(id);
    return it == m_commands.end() ? nullptr : it->second;
}

int C_MainFrame::ImageOf(int command) const
{
    const auto it = m_commandImages.find(command);
    return it == m_commandImages.end() ? -1 : it->second;
}

void C_MainFrame::SetImage(int command, int image)
{
    m_commandImages[command] = image;
    m_commands[command]->setIcon(m_images.Icon(image));
}

// Called after nearly every change. The hint, the menu set, Save, Save As, Close, the code-type,
// reset and peripheral buttons all follow whether a project is open. The global commands also need
// the chip to have global control. Their checked state comes from the flags stored by
// ShowGlobalControl.
void C_MainFrame::UpdateCommandStates()
{
    const bool open = m_manager.HasProject();
    m_workspace->SetHint(open ? tr("This chip has no peripheral pages installed (Plugins/ beside the program).\n\n"
                                   "The code view and the Code Preview still follow the project's settings.")
                              : tr("No project is open.\n\nFile > New Project (Ctrl+N) creates one;\n"
                                   "File > Open Project (Ctrl+O) opens a .kvp file."));
    ShowMenuSet(open);
    // Save and Save As are in the project's File menu only; the shortcut
    // must not save without a project either.
    m_commands[kSaveProject]->setVisible(open);
    // Hidden and disabled without a project, so Ctrl+S does nothing then. With a project, it is
    // enabled only while the manager reports unsaved changes.
    m_commands[kSaveProject]->setEnabled(open && m_manager.HasUnsavedChanges());
    m_commands[kSaveProjectAs]->setVisible(open);
    m_commands[kSaveProjectAs]->setEnabled(false);
    m_commands[kCloseProject]->setEnabled(open);
    for (int id : {kAssembly, kCCode, kResetAll})
        m_commands[id]->setEnabled(open);
    for (QAction* action : m_peripheralsBar->actions())
        action->setEnabled(open);
    const bool global = open && m_hasGlobalControl;
    m_commands[kInterruptControl]->setEnabled(global);
    m_commands[kWatchdogControl]->setEnabled(global);
    m_commands[kInterruptControl]->setChecked(m_hasGlobalControl && m_interruptFlag != 0);
    m_commands[kWatchdogControl]->setChecked(m_hasGlobalControl && m_watchdogFlag != 0);
    // The standard toolbar always offers Save, greyed without changes.
    m_toolBarSave->setEnabled(m_commands[kSaveProject]->isEnabled());
}

// Deletes the entries made on the previous call before building new ones. Entry i is numbered from
// 1, e.g. "&1 /p/blink.kvp", and carries kRecentFile + i as its data. The path is captured by
// value for its handler.
void C_MainFrame::UpdateRecentFiles()
{
    S_MenuSet& set = ActiveMenus();
    for (QAction* action : set.recentActions) {
        set.file->removeAction(action);
        delete action;
    }
    set.recentActions.clear();
    const QStringList entries = C_RecentFiles::Entries();
    m_commands[kRecentFile]->setVisible(entries.isEmpty());
    for (int i = 0; i < entries.size(); ++i) {
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(entries[i]), this);
        action->setData(kRecentFile + i);
        action->setStatusTip(tr("Open this project"));
        const QString path = entries[i];
        connect(action, &QAction::triggered, this, [this, path] { OpenDocument(path); });
        set.file->insertAction(set.recentSeparator, action);
        set.recentActions.append(action);
    }
}

// The clear also removes the placeholder, so without a project the menu opens empty. Each
// plug-in's command is kFirstPeripheralCommand plus its peripheral id, the same numbers the
// toolbar uses.
void C_MainFrame::FillPeripheralsMenu()
{
    QMenu* menu = ActiveMenus().peripherals;
    menu->clear();
    if (!m_manager.HasProject())
        return;
    for (orlith::common::I_PeripheralstModule* plugin : m_manager.Plugins().Order()) {
        const int command = kFirstPeripheralCommand + plugin->GetPeripheralId();
        QAction* action = menu->addAction(QString::fromWCharArray(plugin->GetModuleName()));
        action->setData(command);
        connect(action, &QAction::triggered, this, [this, command] { OnPeripheralCommand(command); });
    }
}

// Returns true when no project is open or once it is closed. Cancel, or Yes followed by a save
// that does not return 1, leaves the project open and returns false. No closes without saving.
bool C_MainFrame::CloseDocument()
{
    if (!m_manager.HasProject())
        return true;
    if (m_manager.HasUnsavedChanges()) {
        const QString name = QFileInfo(m_documentPath).fileName();
        const auto answer = QMessageBox::question(this, QStringLiteral("TK8Korvane"),
                                                  tr("Save changes to %1?").arg(name),
                                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Yes && m_manager.SaveProject() != 1)
            return false;
    }
    m_manager.CloseProject();
    CloseProjectWindow();
    UpdateCommandStates();
    return true;
}

bool C_MainFrame::OpenDocument(const QString& path)
{
    // The current project is closed first; if the user cancels, nothing is opened.
    if (!CloseDocument())
        return false;
    const QFileInfo file(path);
    // A missing or unreadable file is dropped from the recent list before the warning, so the menu
    // stops offering it.
    if (!file.isFile() || !file.isReadable()) {
        C_RecentFiles::Remove(path);
        const std::wstring text = (tr("Cannot open the project file %1.").arg(path)).toStdWString();
        orlith::common::CmMessageBox(text.c_str(), kApplicationTitle, orlith::common::kCmIconWarning);
        return false;
    }
    const QString absolute = file.absoluteFilePath();
    // The code view is shown and titled before the manager opens the file. If the manager ends up
    // with no project, the window goes back to the empty page and false is returned.
    CreateProjectWindow(absolute.toStdWString());
    m_manager.OpenProject(absolute.toStdWString());
    if (!m_manager.HasProject()) {
        CloseProjectWindow();
        UpdateCommandStates();
        return false;
    }
    C_RecentFiles::Add(absolute);
    UpdateCommandStates();
    return true;
}

void C_MainFrame::OnNewProject()
{
    if (!CloseDocument())
        return;
    C_NewProjectDialog dialog(m_programDirectory, m_configsDirectory, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only a project that the manager actually created goes into the recent list, under the path
    // the manager reports.
    m_manager.NewProject(dialog.Request());
    if (m_manager.HasProject())
        C_RecentFiles::Add(QString::fromStdWString(m_manager.ProjectPath()));
    UpdateCommandStates();
}

void C_MainFrame::OnOpenProject()
{
    if (!CloseDocument())
        return;
    // The dialog starts in the location stored by RememberProjectLocation. An empty path means the
    // user cancelled.
    QString location = C_NewProjectDialog::StoredProjectPath();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Project"), location,
                                                      tr("TK8Korvane Files (*.kvp)"));
    if (!path.isEmpty())
        OpenDocument(path);
}

void C_MainFrame::OnCloseProject()
{
    CloseDocument();
}

void C_MainFrame::OnSaveProject()
{
    m_manager.SaveProject();
    UpdateCommandStates();
}

void C_MainFrame::OnPeripheralCommand(int command)
{
    // Commands outside kFirstPeripheralCommand..kLastPeripheralCommand are ignored. Inside it,
    // subtracting the base gives back the peripheral id.
    if (command < kFirstPeripheralCommand || command > kLastPeripheralCommand)
        return;
    m_manager.ShowPeripheralPage(command - kFirstPeripheralCommand);
    UpdateCommandStates();
}

void C_MainFrame::OnContents()
{
    // A browser that does not start is not reported.
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_programDirectory + QStringLiteral("/Manual/index.html")));
}

void C_MainFrame::OnAbout()
{
    C_AboutDialog dialog(m_programDirectory, this);
    dialog.exec();
}

void C_MainFrame::closeEvent(QCloseEvent* event)
{
    // A cancelled or failed close keeps the window open, and the window state is not saved.
    if (!CloseDocument()) {
        event->ignore();
        return;
    }
    // Saved after the project closed, so its toolbars are stored hidden.
    SaveWindowState();
    event->accept();
}

void C_MainFrame::SaveWindowState() const
{
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kStateKey, saveState(kWindowStateVersion));
}

// Call after construction: a stored state may show the project toolbars, so they are hidden again
// while no project is open. The standard toolbar and the Workspace are shown whatever was stored.
void C_MainFrame::RestoreWindowState()
{
    const QSettings settings;
    restoreGeometry(settings.value(kGeometryKey).toByteArray());
    restoreState(settings.value(kStateKey).toByteArray(), kWindowStateVersion);
    if (!m_manager.HasProject()) {
        for (C_ProjectToolBar* bar : {m_codeTypeBar, m_peripheralsBar, m_resetBar, m_globalBar})
            bar->hide();
    }
    m_standardBar->show();
    m_workspaceDock->show();
}

void C_MainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // LayoutPanes uses both docks. This runs the layout only once createDockWindows has set them.
    if (m_workspaceDock != nullptr && m_previewDock != nullptr)
        LayoutPanes();
}

// Pins the Workspace to one extent that depends on its dock area. When left, the width comes from
// C_PaneLayout::WorkspaceWidth. When at the top or bottom, the height is half the window's. When
// right, the width is half the window's. A floating Workspace is freed in both directions.
void C_MainFrame::LayoutPanes()
{
    if (m_workspaceDock->isFloating()) {
        FixWorkspaceExtent(Qt::Horizontal, -1);
        FixWorkspaceExtent(Qt::Vertical, -1);
    }
    else {
        const QScreen* display = screen();
        // Without a screen, the window's own size stands in for the screen size.
        const QSize screenSize = display != nullptr ? display->size() : QSize(width(), height());
        switch (dockWidgetArea(m_workspaceDock)) {
        case Qt::LeftDockWidgetArea:
            FixWorkspaceExtent(Qt::Vertical, -1);
            FixWorkspaceExtent(Qt::Horizontal, C_PaneLayout::WorkspaceWidth(width(), logicalDpiX(), screenSize.width(),
                                                                            screenSize.height()));
            break;
        case Qt::TopDockWidgetArea:
        case Qt::BottomDockWidgetArea:
            FixWorkspaceExtent(Qt::Horizontal, -1);
            FixWorkspaceExtent(Qt::Vertical, height() / 2);
            break;
        case Qt::RightDockWidgetArea:
            FixWorkspaceExtent(Qt::Vertical, -1);
            FixWorkspaceExtent(Qt::Horizontal, width() / 2);
            break;
        default:
            break;
        }
    }

    const Qt::DockWidgetArea previewArea = dockWidgetArea(m_previewDock);
    // When the preview is floating or undocked, or not in the Workspace's area, a message box
    // reports it and the split is skipped.
    if (m_previewDock->isFloating() || previewArea == Qt::NoDockWidgetArea) {
        orlith::common::CmMessageBox(L"The DialogBar is not docked.", kApplicationTitle, orlith::common::kCmIconNone);
        return;
    }
    if (m_workspaceDock->isFloating() || dockWidgetArea(m_workspaceDock) != previewArea) {
        orlith::common::CmMessageBox(L"DialogBar is docked alone in container.", kApplicationTitle,
                                     orlith::common::kCmIconNone);
        return;
    }
    if (m_previewDock->isHidden())
        return;
    // The two share a column (left or right) or a row (top or bottom).
    const bool column = previewArea == Qt::LeftDockWidgetArea || previewArea == Qt::RightDockWidgetArea;
    // In a column the two heights are summed, in a row the widths. The preview gets
    // PreviewExtent(total) and the Workspace the rest, along the same direction.
    const int total = column ? m_workspaceDock->height() + m_previewDock->height()
                             : m_workspaceDock->width() + m_previewDock->width();
    const int preview = C_PaneLayout::PreviewExtent(total);
    resizeDocks({m_workspaceDock, m_previewDock}, {total - preview, preview}, column ? Qt::Vertical : Qt::Horizontal);
}

// A non-negative extent sets minimum and maximum equal; 200 pins the direction at 200. A negative
// one resets them to 0..QWIDGETSIZE_MAX.
void C_MainFrame::FixWorkspaceExtent(Qt::Orientation orientation, int extent)
{
    // A negative extent frees the direction again.
    const int low = extent < 0 ? 0 : extent;
    const int high = extent < 0 ? QWIDGETSIZE_MAX : extent;
    if (orientation == Qt::Horizontal) {
        m_workspaceDock->setMinimumWidth(low);
        m_workspaceDock->setMaximumWidth(high);
    }
    else {
        m_workspaceDock->setMinimumHeight(low);
        m_workspaceDock->setMaximumHeight(high);
    }
}

void C_MainFrame::CreateProjectWindow(const std::wstring& projectPath)
{
    m_documentPath = QString::fromStdWString(projectPath);
    m_codeView->clear();
    m_central->setCurrentWidget(m_codeView);
    // For "/p/blink.kvp" the title becomes "blink.kvp - Korvane".
    setWindowTitle(QFileInfo(m_documentPath).fileName() + QStringLiteral(" - ") + kWindowTitle);
}

void C_MainFrame::CloseProjectWindow()
{
    m_documentPath.clear();
    m_codeView->clear();
    m_central->setCurrentWidget(m_emptyPage);
    setWindowTitle(kWindowTitle);
}

void C_MainFrame::ShowCode(const tk8::app::S_CodeViewText& code)
{
    m_codeView->ShowCode(code);
    UpdateCommandStates();
}

void C_MainFrame::ShowFragment(const tk8::app::S_CodeViewText& fragment)
{
    m_preview->ShowFragment(fragment);
    UpdateCommandStates();
}

void C_MainFrame::CreatePeripheralPages(const std::vector<orlith::common::I_PeripheralstModule*>& order,
                                        orlith::common::I_SorvelFacade* profile)
{
    m_workspace->CreatePeripheralPages(order, profile);
}

// Old buttons are removed and deleted before the new ones are added, so a second call does not
// duplicate them. The image comes from PeripheralImage, which gives image 0 to an id without an
// entry.
void C_MainFrame::FillPeripheralToolbar(const std::vector<orlith::common::I_PeripheralstModule*>& order)
{
    for (QAction* action : m_peripheralsBar->actions()) {
        m_peripheralsBar->removeAction(action);
        delete action;
    }
    for (orlith::common::I_PeripheralstModule* plugin : order) {
        const int id = plugin->GetPeripheralId();
        const int command = kFirstPeripheralCommand + id;
        const QString name = QString::fromWCharArray(plugin->GetModuleName());
        QAction* action = m_peripheralsBar->addAction(m_images.Icon(m_images.PeripheralImage(id)), name);
        action->setData(command);
        action->setToolTip(name);
        action->setStatusTip(tr("Show the %1 page").arg(name));
        connect(action, &QAction::triggered, this, [this, command] { OnPeripheralCommand(command); });
    }
    ShowProjectToolBars();
}

// The Global Control bar is not shown here; ShowGlobalControl decides from the chip whether it
// appears.
void C_MainFrame::ShowProjectToolBars()
{
    m_codeTypeBar->show();
    m_peripheralsBar->show();
    m_resetBar->show();
    m_preview->EnableButtons(true);
    LayoutPanes();
}

void C_MainFrame::ShowPeripheralTab(int peripheralId)
{
    m_workspace->ShowPeripheralTab(peripheralId);
}

void C_MainFrame::ShowCodeType(int codeType)
{
    // Only kCodeTypeC counts as C; any other value shows assembly as selected.
    const bool c = codeType == kCodeTypeC;
    SetImage(kCCode, c ? C_ImageList::kCCodeOn : C_ImageList::kCCodeOff);
    SetImage(kAssembly, c ? C_ImageList::kAssemblyOff : C_ImageList::kAssemblyOn);
}

// The flags are stored for UpdateCommandStates, which derives the enabled and checked states from
// them. The images follow the flags whether or not the chip has global control.
void C_MainFrame::ShowGlobalControl(bool chipHasGlobalControl, int interruptFlag, int watchdogFlag)
{
    m_hasGlobalControl = chipHasGlobalControl;
    m_interruptFlag = interruptFlag;
    m_watchdogFlag = watchdogFlag;
    SetImage(kInterruptControl, interruptFlag != 0 ? C_ImageList::kInterruptOn : C_ImageList::kInterruptOff);
    SetImage(kWatchdogControl, watchdogFlag != 0 ? C_ImageList::kWatchdogOn : C_ImageList::kWatchdogOff);
    m_globalBar->setVisible(chipHasGlobalControl);
    UpdateCommandStates();
}

// All four project toolbars are hidden, including Global Control, and the preview is emptied and
// its buttons disabled. ShowProjectToolBars brings them back.
void C_MainFrame::ClearProjectWindows()
{
    m_workspace->ClearPeripheralPages();
    for (C_ProjectToolBar* bar : {m_codeTypeBar, m_peripheralsBar, m_resetBar, m_globalBar})
        bar->hide();
    m_preview->Clear();
    m_preview->EnableButtons(false);
}

void C_MainFrame::RememberProjectLocation(const std::wstring& location)
{
    // Stored where the Open Project dialog looks for its starting folder.
    C_NewProjectDialog::StoreProjectPath(QString::fromStdWString(location));
}

void C_MainFrame::FocusCodeView()
{
    m_codeView->setFocus();
}

} // namespace tk8::gui
