// The desktop program as a user drives it: start, New Project through its
// dialog, the option buttons, the preview's buttons, Save, Close, Open and
// the command line, with the real components of the runtime tree.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "C_AboutDialog.h"
#include "C_CmMessageRecorder.h"
#include "C_CodeColorizer.h"
#include "C_CodeView.h"
#include "C_ImageList.h"
#include "C_LockKeyIndicators.h"
#include "C_KorvaneApplication.h"
#include "C_MainFrame.h"
#include "C_NewProjectDialog.h"
#include "C_PaneLayout.h"
#include "C_PreviewPane.h"
#include "C_ProjectManager.h"
#include "I_SorvelFacade.h"
#include "C_ProjectToolBar.h"
#include "C_RecentFiles.h"
#include "C_WorkspacePane.h"
#include "CodeNotation.h"
#include "QtPagePluginLog.h"

// The Qt page plug-ins report here (found by name).
extern "C" {
// Has C linkage and default visibility so that page plug-ins loaded at run time can resolve it by
// its plain name. The plug-in test resets it to empty before any plug-in loads. It then reads its
// calls text, which grows by one "Name:Call;" entry per reported call, as in "Trivela:Up;".
__attribute__((visibility("default"))) KorvaneQtPageLog korvane_qt_page_log = {{}};
}

using tk8::gui::C_ImageList;
using tk8::gui::C_MainFrame;

namespace {

// This is the program folder that most tests start the application on. It is also the location the
// New Project dialog offers when no location is stored.
const QString kBin = QStringLiteral(KORVANE_BIN_DIR);

// Runs action while a modal dialog opened by it is handled by answer.
void WithModal(const std::function<void()>& action, const std::function<void(QWidget*)>& answer)
{
    // A zero-delay timer fires only once control is back in an event loop. The modal dialog's own
    // loop is such a place, so the answer runs while the dialog is open. The timer has to be armed
    // before action() runs, because action() does not return until the dialog closes. If no modal
    // widget is open when the timer fires, QVERIFY records the failure and returns from the lambda
    // only.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        answer(modal);
    });
    // Blocks inside the dialog's nested loop until answer closes the dialog.
    action();
}

// Copies only the message texts, in the recorder's order, so a whole run of messages can be
// compared to a vector. An empty result means nothing was recorded.
std::vector<std::wstring> Texts(const orlith::common::C_CmMessageRecorder& recorder)
{
    std::vector<std::wstring> texts;
    for (const auto& entry : recorder.Entries())
        texts.push_back(entry.text);
    return texts;
}

// The menu bar's menu titles, and a menu's entries as command ids (0 for a
// separator), as the user sees them.
QStringList MenuTitles(const QMenuBar* bar)
{
    // Reads the menu bar's own actions, so the titles keep their '&' mnemonic markers.
    QStringList titles;
    for (const QAction* action : bar->actions())
        titles << action->text();
    return titles;
}

// Returns the entries of one menu as ids, where a separator gives 0.
QList<int> MenuEntries(const QMenu* menu)
{
    QList<int> ids;
    for (const QAction* action : menu->actions()) {
        // Hidden actions are skipped, so the list matches what the user sees and not every action
        // the menu owns. QVariant::toInt gives 0 when data holds no number, which would look like
        // a separator.
        if (action->isVisible())
            ids << (action->isSeparator() ? 0 : action->data().toInt());
    }
    return ids;
}

} // namespace

// Each private slot is one test. Qt Test runs initTestCase once, then init before every slot. A
// slot ending in _data supplies the rows for the slot of the same name.
class DesktopFlowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Switches QStandardPaths to its test locations before the application configures itself,
        // so that writable paths resolved through it avoid the user's own.
        QStandardPaths::setTestModeEnabled(true);
        tk8::gui::C_KorvaneApplication::Configure();
    }
    void init()
    {
        // Clears the stored settings before every test, such as the window state under
        // "MainWindow/State". Without it, one test's layout or stored values would carry into the
        // next.
        QSettings().clear();
        // m_location is created once for the whole object and is shared by every test. Folders
        // made in it stay until the end. That is why each test uses its own project name (Ask,
        // Pages, Again, Menus, Keys, Panes, Layout, Labels).
        QVERIFY(m_location.isValid());
    }

    // Each row gives a DPI, a screen size and the expected workspace ratio. The rows show a factor
    // of dpi/100, so 96 gives 0.96 and 120 gives 1.2. The factor is multiplied by 0.5 inside the
    // aspect band and by 0.4 outside it.
    void WorkspaceRatioFollowsDpiAndScreenShape_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("ratio");
        // 4:3 lies between 16/13 and 16/11: 0.96 * 0.5.
        QTest::newRow("1024x768 at 96 dpi") << 96 << 1024 << 768 << 0.48;
        // 16:9 does not: 0.96 * 0.4.
        QTest::newRow("1920x1080 at 96 dpi") << 96 << 1920 << 1080 << 0.384;
        // 5:4 = 1.25 is just inside; 16:10 = 1.6 outside.
        QTest::newRow("1280x1024 at 120 dpi") << 120 << 1280 << 1024 << 0.6;
        // 1280/800 = 1.6 lies above 16/11 ≈ 1.45, so 0.96 * 0.4 = 0.384, the same as 16:9.
        QTest::newRow("1280x800 at 96 dpi") << 96 << 1280 << 800 << 0.384;
    }
    void WorkspaceRatioFollowsDpiAndScreenShape()
    {
        QFETCH(int, dpi);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, ratio);
        // QCOMPARE on doubles compares fuzzily, so a product such as 0.96 * 0.4 computed in
        // floating point still matches the literal 0.384.
        QCOMPARE(tk8::gui::C_PaneLayout::WorkspaceRatio(dpi, width, height), ratio);
    }
    void PaneExtentsAreTruncated()
    {
        // 1000 * 0.384 = 384; 999 * 0.48 = 479.52 -> 479; 18 % of 555 = 99.9 -> 99.
        QCOMPARE(tk8::gui::C_PaneLayout::WorkspaceWidth(1000, 96, 1920, 1080), 384);
        QCOMPARE(tk8::gui::C_PaneLayout::WorkspaceWidth(999, 96, 1024, 768), 479);
        // The preview extent takes only the available extent, with no DPI or screen size: 555 *
        // 0.18 = 99.9, cut to 99.
        QCOMPARE(tk8::gui::C_PaneLayout::PreviewExtent(555), 99);
    }

    void PeripheralImagesFollowTheIconMap()
    {
        // The rows map peripheral ids to image indexes, following the comment above. Id 9 and id
        // 10 share image 8, and an id not in the map, such as 42, falls back to 0.
        C_ImageList images;
        // id -> image: operation mode 2, I/O ports 4, timers 3, flash 13,
        // both comparators 8, LCD 10; an unknown id gets 0.
        const std::pair<int, int> rows[] = {{1, 2}, {2, 4}, {3, 3}, {8, 13}, {9, 8}, {10, 8}, {13, 10}, {42, 0}};
        for (const auto& [id, image] : rows)
            QCOMPARE(images.PeripheralImage(id), image);
        // Every index below kCount must produce a non-null 24x24 pixmap. The failing index is
        // printed with the failure.
        for (int i = 0; i < C_ImageList::kCount; ++i)
            QVERIFY2(!images.Icon(i).pixmap(24, 24).isNull(), qPrintable(QString::number(i)));
    }

    void PlainStartOpensNothing()
    {
        // A fresh application on the program folder. Start receives no command-line files.
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        QVERIFY(!app.Manager().HasProject());
        QCOMPARE(frame.windowTitle(), QStringLiteral("Korvane"));
        // Menu 128: no Save, no Save As, "About Korvane".
        QVERIFY(!frame.Command(C_MainFrame::kSaveProject)->isVisible());
        QVERIFY(!frame.Command(C_MainFrame::kSaveProjectAs)->isVisible());
        QCOMPARE(frame.Command(C_MainFrame::kAbout)->text(), QStringLiteral("&About Korvane..."));
        // The toolbar's Save button is checked separately from the menu command.
        QVERIFY(!frame.ToolBarSave()->isEnabled());
        // All four project toolbars start hidden. They appear only once a project is open.
        for (QToolBar* bar : {static_cast<QToolBar*>(frame.CodeTypeToolBar()), static_cast<QToolBar*>(frame.PeripheralsToolBar()),
                              static_cast<QToolBar*>(frame.ResetToolBar()), static_cast<QToolBar*>(frame.GlobalControlToolBar())})
            QVERIFY(bar->isHidden());
        // Without a project the preview's Add Code button cannot be pressed.
        QVERIFY(!frame.Preview()->AddCodeButton()->isEnabled());
        // Both docks start in the left dock area.
        QCOMPARE(frame.dockWidgetArea(frame.WorkspaceDock()), Qt::LeftDockWidgetArea);
        QCOMPARE(frame.dockWidgetArea(frame.PreviewDock()), Qt::LeftDockWidgetArea);
        // The Peripherals menu has nothing, not even its placeholder.
        frame.FillPeripheralsMenu();
        QVERIFY(frame.PeripheralsMenu()->actions().isEmpty());
    }

    void NewProjectThroughTheDialogThenOptionsSaveAndClose()
    {
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        orlith::common::C_CmMessageRecorder messages;

        // Triggers New Project and fills in its modal dialog from inside the dialog's own event
        // loop.
        WithModal([&] { frame.Command(C_MainFrame::kNewProject)->trigger(); },
                  [&](QWidget* modal) {
                      auto* dialog = qobject_cast<tk8::gui::C_NewProjectDialog*>(modal);
                      QVERIFY(dialog != nullptr);
                      // Settings were cleared in init, so nothing is stored and the dialog offers
                      // the program folder.
                      QCOMPARE(dialog->LocationEdit()->text(), kBin);
                      QVERIFY(dialog->MainCheck()->isChecked());
                      QVERIFY(dialog->SeriesCombo()->count() > 0);
                      // Points the new project at the temporary folder so no files are written
                      // next to the program.
                      dialog->LocationEdit()->setText(m_location.path());
                      dialog->NameEdit()->setText(QStringLiteral("Blink"));
                      // findText returns -1 when the chip is not offered, which the next check
                      // rejects before it can be used as an index.
                      const int chip = dialog->ChipCombo()->findText(QStringLiteral("TK8P2711"));
                      QVERIFY(chip >= 0);
                      dialog->ChipCombo()->setCurrentIndex(chip);
                      // Clicking OK goes through the dialog's own accept handling, as a user
                      // would.
                      QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
                  });
        QVERIFY(Texts(messages).empty());
        QVERIFY(app.Manager().HasProject());
        // The project is made as Name/Name.kvp under the chosen location: here
        // <temp>/Blink/Blink.kvp.
        const QString project = m_location.filePath(QStringLiteral("Blink/Blink.kvp"));
        QVERIFY(QFileInfo::exists(project));
        QCOMPARE(frame.windowTitle(), QStringLiteral("Blink.kvp - Korvane"));
        // The accepted location is stored for the next New Project dialog.
        QCOMPARE(tk8::gui::C_NewProjectDialog::StoredProjectPath(), m_location.path());
        // The newest recent file sits at index 0. QList::value returns an empty string on an empty
        // list instead of failing outright.
        QCOMPARE(tk8::gui::C_RecentFiles::Entries().value(0), project);

        // Menu 130, the project toolbars, a fresh project has nothing to save.
        QVERIFY(frame.Command(C_MainFrame::kSaveProject)->isVisible());
        // A freshly made project counts as unchanged, so Save is visible but disabled. Save As is
        // disabled too.
        QVERIFY(!frame.Command(C_MainFrame::kSaveProject)->isEnabled());
        QVERIFY(!frame.Command(C_MainFrame::kSaveProjectAs)->isEnabled());
        // The About entry's text depends on whether a project is open. Compare it with the
        // no-project text checked earlier.
        QCOMPARE(frame.Command(C_MainFrame::kAbout)->text(), QStringLiteral("&About TK8Korvane..."));
        QVERIFY(!frame.CodeTypeToolBar()->isHidden());
        QVERIFY(!frame.ResetToolBar()->isHidden());
        QVERIFY(frame.Preview()->AddCodeButton()->isEnabled());
        QVERIFY(frame.CodeView()->Text().contains(QStringLiteral("void main(void)")));
        // The C code and Assembly buttons form a pair, and each has an on and an off image. C code
        // is chosen after New.
        QCOMPARE(frame.ImageOf(C_MainFrame::kCCode), C_ImageList::kCCodeOn);
        QCOMPARE(frame.ImageOf(C_MainFrame::kAssembly), C_ImageList::kAssemblyOff);

        // Assembly: both images swap, the code view shows assembly.
        frame.Command(C_MainFrame::kAssembly)->trigger();
        QCOMPARE(frame.ImageOf(C_MainFrame::kCCode), C_ImageList::kCCodeOff);
        QCOMPARE(frame.ImageOf(C_MainFrame::kAssembly), C_ImageList::kAssemblyOn);
        QVERIFY(!frame.CodeView()->Text().contains(QStringLiteral("void main(void)")));
        // Switches back to C code so that the rest of the flow runs with the default code type.
        frame.Command(C_MainFrame::kCCode)->trigger();

        // The chip offers the global options: toggling one marks the project
        // modified, flips its image and check, and Save becomes possible.
        QAction* interrupt = frame.Command(C_MainFrame::kInterruptControl);
        QVERIFY(!frame.GlobalControlToolBar()->isHidden());
        QVERIFY(interrupt->isEnabled());
        QVERIFY(interrupt->isChecked());
        QCOMPARE(frame.ImageOf(C_MainFrame::kInterruptControl), C_ImageList::kInterruptOn);
        // The option is a checkable action, so triggering it toggles the check. That also swaps
        // the image to its off form and marks the project modified.
        interrupt->trigger();
        QVERIFY(!interrupt->isChecked());
        QCOMPARE(frame.ImageOf(C_MainFrame::kInterruptControl), C_ImageList::kInterruptOff);
        QVERIFY(frame.Command(C_MainFrame::kSaveProject)->isEnabled());
        QVERIFY(frame.ToolBarSave()->isEnabled());
        frame.Command(C_MainFrame::kWatchdogControl)->trigger();
        QCOMPARE(frame.ImageOf(C_MainFrame::kWatchdogControl), C_ImageList::kWatchdogOff);

        // Saving clears the modified state and writes the C source next to the project file.
        frame.Command(C_MainFrame::kSaveProject)->trigger();
        QVERIFY(!frame.Command(C_MainFrame::kSaveProject)->isEnabled());
        QVERIFY(QFileInfo::exists(m_location.filePath(QStringLiteral("Blink/Blink.c"))));

        // The preview's buttons reach the project manager; Reset All too.
        QTest::mouseClick(frame.Preview()->AddCodeButton(), Qt::LeftButton);
        QTest::mouseClick(frame.Preview()->ResetButton(), Qt::LeftButton);
        frame.Command(C_MainFrame::kResetAll)->trigger();
        // Neither preview button nor Reset All reports a message.
        QVERIFY(Texts(messages).empty());
        // Saves again after the resets, so the Close below finds nothing unsaved. Otherwise Close
        // would ask a modal question that nothing here answers.
        frame.Command(C_MainFrame::kSaveProject)->trigger();

        // Close: back to menu 128 and the empty frame.
        frame.Command(C_MainFrame::kCloseProject)->trigger();
        QVERIFY(!app.Manager().HasProject());
        QCOMPARE(frame.windowTitle(), QStringLiteral("Korvane"));
        QVERIFY(!frame.Command(C_MainFrame::kSaveProject)->isVisible());
        QVERIFY(frame.CodeTypeToolBar()->isHidden());
        QVERIFY(!frame.Preview()->AddCodeButton()->isEnabled());
        QVERIFY(frame.Preview()->Editor()->toPlainText().isEmpty());

        // Open it again from the command line of a second start.
        tk8::gui::C_KorvaneApplication second(kBin);
        second.Start({project}, false);
        QVERIFY(second.Manager().HasProject());
        QCOMPARE(second.Frame().windowTitle(), QStringLiteral("Blink.kvp - Korvane"));
        // The saved options came back.
        QCOMPARE(second.Frame().ImageOf(C_MainFrame::kInterruptControl), C_ImageList::kInterruptOff);
    }

    void ClosingWithChangesAsksAndCancelKeepsTheProject()
    {
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        // The project is made through the manager directly, without the dialog. Its folder is
        // created first; the dialog, as shown below, refuses a name whose folder already exists.
        tk8::app::S_NewProjectRequest request{L"TK8P2711", L"Ask", m_location.path().toStdWString(), true};
        QDir(m_location.path()).mkpath(QStringLiteral("Ask"));
        app.Manager().NewProject(request);
        // Toggling an option leaves unsaved changes, so Close has to ask.
        frame.Command(C_MainFrame::kInterruptControl)->trigger();
        WithModal([&] { frame.Command(C_MainFrame::kCloseProject)->trigger(); },
                  [](QWidget* modal) {
                      auto* box = qobject_cast<QMessageBox*>(modal);
                      QVERIFY(box != nullptr);
                      QCOMPARE(box->text(), QStringLiteral("Save changes to Ask.kvp?"));
                      // Cancel aborts the close and keeps the project open with its changes.
                      box->button(QMessageBox::Cancel)->click();
                  });
        QVERIFY(app.Manager().HasProject());
        // The same question answered No closes the project without saving.
        WithModal([&] { frame.Command(C_MainFrame::kCloseProject)->trigger(); },
                  [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click(); });
        QVERIFY(!app.Manager().HasProject());
    }

    void NewProjectDialogProposesNamesAndRefusesAnExistingFolder()
    {
        QDir location(m_location.path());
        // Project(1) and Project(2) already exist in the stored location, so the dialog skips both
        // and proposes Project(3).
        location.mkpath(QStringLiteral("Project(1)"));
        location.mkpath(QStringLiteral("Project(2)"));
        tk8::gui::C_NewProjectDialog::StoreProjectPath(m_location.path());
        tk8::gui::C_NewProjectDialog dialog(kBin, kBin + QStringLiteral("/Configs"));
        QCOMPARE(dialog.NameEdit()->text(), QStringLiteral("Project(3)"));
        QVERIFY(dialog.OkButton()->isEnabled());
        // An empty name disables OK, and typing a single character enables it again.
        dialog.NameEdit()->clear();
        QVERIFY(!dialog.OkButton()->isEnabled());
        QTest::keyClick(dialog.NameEdit(), Qt::Key_A);
        QVERIFY(dialog.OkButton()->isEnabled());

        orlith::common::C_CmMessageRecorder messages;
        dialog.NameEdit()->setText(QStringLiteral("Project(2)"));
        // accept() with the name of an existing folder shows the message below and leaves the
        // dialog rejected instead of accepted.
        dialog.accept();
        QCOMPARE(Texts(messages), std::vector<std::wstring>{L"The project folder is exist!"});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(messages.Entries()[0].caption, std::wstring(L"TK8Korvane"));

        // An empty stored location counts as none: the program's folder.
        tk8::gui::C_NewProjectDialog::StoreProjectPath(QString());
        tk8::gui::C_NewProjectDialog fresh(kBin, kBin + QStringLiteral("/Configs"));
        QCOMPARE(fresh.LocationEdit()->text(), kBin);
    }

    void AboutReadsTheVersionFile()
    {
        // The temporary folder has no TK8Korvane.ini yet, so the version text uses its built-in
        // 1.0.
        QCOMPARE(tk8::gui::C_AboutDialog::VersionText(m_location.path()), QStringLiteral("TK8Korvane 1.0"));
        QFile ini(m_location.filePath(QStringLiteral("TK8Korvane.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Writes a [General] section with a Version key, using CRLF line ends. The next call then
        // reports that version instead.
        ini.write("[General]\r\nVersion=2.5.1\r\n");
        ini.close();
        QCOMPARE(tk8::gui::C_AboutDialog::VersionText(m_location.path()), QStringLiteral("TK8Korvane 2.5.1"));
    }

    void CodeViewColoursAndHighlights()
    {
        tk8::gui::C_CodeView view;
        // "$" frames the active peripheral's code.
        view.ShowCode(tk8::app::PrepareCodeView(L"void main(void)/{/$\\MOV A,#1$/}//`` note/"));
        const QString text = view.Text();
        auto colourAt = [&](int position) {
            QTextCursor cursor(view.document());
            // A cursor's charFormat describes the character before its position. Stepping one past
            // the start of a word therefore reads the word's first character.
            cursor.setPosition(position + 1);
            // Masking drops the alpha byte so only the 24-bit RGB value is compared.
            return cursor.charFormat().foreground().color().rgb() & 0xFFFFFFu;
        };
        QCOMPARE(colourAt(int(text.indexOf(QStringLiteral("void")))), 0x0000C8u);
        QCOMPARE(colourAt(int(text.indexOf(QStringLiteral("MOV")))), 0x0000C8u);
        QCOMPARE(colourAt(int(text.indexOf(QStringLiteral("// note")))), 0x008000u);
        // "main" stays black, while "void" and "MOV" share one colour and the comment text has
        // another.
        QCOMPARE(colourAt(int(text.indexOf(QStringLiteral("main")))), 0x000000u);
        // The highlight is a half-open character range [from, to) into the shown text. Without a
        // mark it is (-1, -1), as checked below.
        const auto [from, to] = view.Highlight();
        QVERIFY(from >= 0);
        QVERIFY(text.mid(from, to - from).contains(QStringLiteral("MOV A,#1")));
        QTextCursor cursor(view.document());
        cursor.setPosition(int(text.indexOf(QStringLiteral("MOV"))) + 1);
        // The highlighted range is marked by its background, not its text colour.
        QCOMPARE(cursor.charFormat().background().color(), tk8::gui::C_CodeView::HighlightColor());
        QVERIFY(view.isReadOnly());

        // No mark: no highlight.
        view.ShowCode(tk8::app::PrepareCodeView(L"void main(void)/"));
        QCOMPARE(view.Highlight(), std::make_pair(-1, -1));
    }

    void PreviewHighlightsTheLastChangeAndSwallowsKeys()
    {
        tk8::gui::C_PreviewPane pane;
        // Shown at a fixed size so the buttons' geometry is laid out and can be compared.
        pane.resize(400, 150);
        pane.show();
        pane.ShowFragment(tk8::app::PrepareFragment(L"\\T0M = 0x50;@\\T0C = 0x06;@\\FT0IEN = 1;"));
        const QString text = pane.Editor()->toPlainText();
        const auto [from, to] = pane.Highlight();
        QVERIFY(from >= 0);
        // Only part of the fragment is highlighted: it takes in the T0C statement and leaves out
        // the first, T0M one.
        QVERIFY(text.mid(from, to - from).contains(QStringLiteral("T0C = 0x06;")));
        QVERIFY(!text.mid(from, to - from).contains(QStringLiteral("T0M")));
        // Buttons sit in the 62-pixel strip on the right, one below the other.
        QCOMPARE(pane.AddCodeButton()->geometry(), QRect(400 - 62, 0, 62, 52));
        QCOMPARE(pane.ResetButton()->geometry(), QRect(400 - 62, 52, 62, 52));

        QTextCursor start(pane.Editor()->document());
        pane.Editor()->setTextCursor(start);
        // In an ordinary editor Ctrl+End would move the cursor to the end. The position staying at
        // 0 shows the editor ignores the key.
        QTest::keyClick(pane.Editor(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(pane.Editor()->textCursor().position(), 0);
    }

    void FloatingPreviewIsReportedOnResize()
    {
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        orlith::common::C_CmMessageRecorder messages;
        frame.PreviewDock()->setFloating(true);
        // Laying out the panes with the preview floating reports exactly one message.
        frame.LayoutPanes();
        QCOMPARE(Texts(messages), std::vector<std::wstring>{L"The DialogBar is not docked."});
        messages.Clear();
        frame.PreviewDock()->setFloating(false);
        // Docked again but on the right, the preview is alone in its dock area, which gives a
        // different message. It carries the same caption as the dialog's message.
        frame.addDockWidget(Qt::RightDockWidgetArea, frame.PreviewDock());
        frame.LayoutPanes();
        QCOMPARE(Texts(messages), std::vector<std::wstring>{L"DialogBar is docked alone in container."});
        QCOMPARE(messages.Entries()[0].caption, std::wstring(L"TK8Korvane"));
    }

    void OpeningAMissingFileKeepsRunning()
    {
        tk8::gui::C_KorvaneApplication app(kBin);
        orlith::common::C_CmMessageRecorder messages;
        // A command-line file that does not exist produces exactly one message. The program keeps
        // running with no project and the plain title.
        app.Start({m_location.filePath(QStringLiteral("nothing.kvp"))}, false);
        QVERIFY(!app.Manager().HasProject());
        QCOMPARE(messages.Entries().size(), std::size_t(1));
        QCOMPARE(app.Frame().windowTitle(), QStringLiteral("Korvane"));
    }

    void PluginPagesAreTabsInTheChipsOrderAndSeeKeysFirst()
    {
        // A second program folder whose Plugins folder holds the page plug-ins, including the file
        // Broken.so.
        const QString program = QStringLiteral(KORVANE_QT_PAGE_PROGRAM);
        // Resets the shared log before any plug-in loads, so only this test's calls are compared.
        korvane_qt_page_log = {{}};
        // The file that is not a library is reported, modally, and skipped.
        QString reported;
        std::unique_ptr<tk8::gui::C_KorvaneApplication> app;
        // Constructing the application loads the plug-ins and shows the failure dialog, so
        // construction itself runs inside WithModal. The unique_ptr lets the object outlive the
        // lambda that builds it.
        WithModal([&] { app = std::make_unique<tk8::gui::C_KorvaneApplication>(program, kBin + QStringLiteral("/Configs")); },
                  [&](QWidget* modal) {
                      auto* box = qobject_cast<QMessageBox*>(modal);
                      QVERIFY(box != nullptr);
                      reported = box->text();
                      box->button(QMessageBox::Ok)->click();
                  });
        QCOMPARE(reported, QStringLiteral("Failed to load module - ") + program + QStringLiteral("/Plugins/Broken.so"));
        // Four plug-ins remain loaded after the broken file is skipped.
        QCOMPARE(app->Manager().Plugins().Count(), std::size_t(4));
        app->Start({}, false);
        C_MainFrame& frame = app->Frame();

        QDir(m_location.path()).mkpath(QStringLiteral("Pages"));
        app->Manager().NewProject({L"TK8P2711", L"Pages", m_location.path().toStdWString(), true});
        QVERIFY(app->Manager().HasProject());

        // Tabs, toolbar and menu follow the chip's list: Spare is not on it.
        tk8::gui::C_WorkspacePane* workspace = frame.Workspace();
        // Only three of the four loaded plug-ins appear, in the order of the chip's list.
        const QStringList expected{QStringLiteral("OperationMode"), QStringLiteral("Tickwave"), QStringLiteral("Trivela")};
        QStringList tabs;
        for (int i = 0; i < workspace->Tabs()->count(); ++i)
            tabs << workspace->Tabs()->tabText(i);
        QCOMPARE(tabs, expected);
        // After New the page of peripheral 1 is the only one visible.
        QCOMPARE(workspace->VisibleTabs(), std::vector<int>{0});
        QStringList buttons;
        QList<int> commands;
        for (QAction* action : frame.PeripheralsToolBar()->actions()) {
            buttons << action->text();
            commands << action->data().toInt();
        }
        QCOMPARE(buttons, expected);
        // Each toolbar action carries its command id in data(). The ids are compared exactly as
        // stored.
        QCOMPARE(commands, (QList<int>{6001, 6003, 6010}));
        frame.FillPeripheralsMenu();
        QStringList entries;
        for (QAction* action : frame.PeripheralsMenu()->actions())
            entries << action->text();
        QCOMPARE(entries, expected);

        // The Trivela button shows its page, and only its page.
        frame.PeripheralsToolBar()->actions()[2]->trigger();
        QCOMPARE(workspace->VisibleTabs(), std::vector<int>{2});
        QCOMPARE(app->Manager().Profile()->GetActivePeripheral(), 10);

        // A key on the page reaches the plug-in first, which keeps it from
        // the spin box; other keys pass.
        auto* value = workspace->Tabs()->widget(2)->findChild<QSpinBox*>(QStringLiteral("value"));
        QVERIFY(value != nullptr);
        value->setValue(5);
        // The plug-in sees the key first and consumes Up, so the value stays at 5 and the log
        // records the call.
        QTest::keyClick(value, Qt::Key_Up);
        QCOMPARE(value->value(), 5);
        QCOMPARE(QString::fromLatin1(korvane_qt_page_log.calls), QStringLiteral("Trivela:Up;"));
        // Down passes through to the spin box, which steps from 5 to 4. The log check further down
        // shows Down was not recorded.
        QTest::keyClick(value, Qt::Key_Down);
        QCOMPARE(value->value(), 4);

        // Reset Active Peripheral Setting reaches the page's plug-in.
        QTest::mouseClick(frame.Preview()->ResetButton(), Qt::LeftButton);
        QCOMPARE(QString::fromLatin1(korvane_qt_page_log.calls), QStringLiteral("Trivela:Up;Trivela:ResetActiveUnit;"));

        // Close removes the tabs; the plug-ins' pages go with their plug-ins.
        app->Manager().SaveProject();
        frame.Command(C_MainFrame::kCloseProject)->trigger();
        // Closing removes every tab and hides the peripherals toolbar.
        QCOMPARE(workspace->Tabs()->count(), 0);
        QVERIFY(frame.PeripheralsToolBar()->isHidden());
    }

    void MissingComponentIsShownAndTheProgramRunsOn()
    {
        // A program folder without Sorvel.so: its message, modally, then
        // the window without projects (Emitra.so is not even tried).
        QString reported;
        std::unique_ptr<tk8::gui::C_KorvaneApplication> app;
        // The temporary folder serves as the program folder and holds no Sorvel.so, so loading
        // fails during construction.
        WithModal([&] { app = std::make_unique<tk8::gui::C_KorvaneApplication>(m_location.path(), kBin + QStringLiteral("/Configs")); },
                  [&](QWidget* modal) {
                      auto* box = qobject_cast<QMessageBox*>(modal);
                      QVERIFY(box != nullptr);
                      reported = box->text();
                      box->button(QMessageBox::Ok)->click();
                  });
        QCOMPARE(reported, QStringLiteral("Failed to load module - ") + m_location.path() + QStringLiteral("/Sorvel.so"));
        // The manager is not ready, yet Start still shows the window, with New Project enabled and
        // a hint in the workspace.
        QVERIFY(!app->Manager().IsReady());
        app->Start({}, false);
        QVERIFY(app->Frame().isVisible());
        QVERIFY(app->Frame().Command(C_MainFrame::kNewProject)->isEnabled());
        QVERIFY(app->Frame().Workspace()->Hint().startsWith(QStringLiteral("No project is open.")));
    }

    void RecentFilesKeepTheLastFiveAndReopen()
    {
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        QDir(m_location.path()).mkpath(QStringLiteral("Again"));
        app.Manager().NewProject({L"TK8P2711", L"Again", m_location.path().toStdWString(), true});
        const QString project = QString::fromStdWString(app.Manager().ProjectPath());
        // Five older entries are added, then the project. With room for kMaxEntries, the project
        // comes first and the oldest entry, old1, drops out.
        for (int i = 1; i <= 5; ++i)
            tk8::gui::C_RecentFiles::Add(m_location.filePath(QStringLiteral("old%1.kvp").arg(i)));
        tk8::gui::C_RecentFiles::Add(project);
        const QStringList entries = tk8::gui::C_RecentFiles::Entries();
        QCOMPARE(entries.size(), tk8::gui::C_RecentFiles::kMaxEntries);
        QCOMPARE(entries.first(), project);
        QVERIFY(!entries.contains(m_location.filePath(QStringLiteral("old1.kvp"))));

        frame.Command(C_MainFrame::kCloseProject)->trigger();
        QVERIFY(!app.Manager().HasProject());
        // The File menu lists them as it opens; the first reopens the project.
        emit frame.FileMenu()->aboutToShow();
        QAction* first = nullptr;
        for (QAction* action : frame.FileMenu()->actions()) {
            // Each recent entry's text is "&" plus its position, a space and the full path. "&1 "
            // marks the newest.
            if (action->text() == QStringLiteral("&1 ") + project)
                first = action;
        }
        QVERIFY(first != nullptr);
        // The fixed recent-file command is hidden once real entries are listed.
        QVERIFY(!frame.Command(C_MainFrame::kRecentFile)->isVisible());
        first->trigger();
        QVERIFY(app.Manager().HasProject());
        QCOMPARE(QString::fromStdWString(app.Manager().ProjectPath()), project);
    }

    void MenuSetsSwapWithTheProject()
    {
        using F = C_MainFrame;
        // In these lists 0 stands for a separator, as MenuEntries returns them.
        const QList<int> noProjectFile = {F::kNewProject, F::kOpenProject, F::kCloseProject, 0,
                                          F::kRecentFile, 0, F::kExit};
        const QList<int> projectFile = {F::kNewProject, F::kOpenProject, F::kSaveProject, F::kSaveProjectAs,
                                        F::kCloseProject, 0, F::kRecentFile, 0, F::kExit};
        const QStringList titles = {QStringLiteral("&File"), QStringLiteral("&Peripherals"), QStringLiteral("&Help")};
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        QVERIFY(!frame.ShowsProjectMenus());
        QCOMPARE(MenuTitles(frame.menuBar()), titles);
        QCOMPARE(MenuEntries(frame.FileMenu()), noProjectFile);
        // Before any fill, the no-project Peripherals menu holds one placeholder entry. The fill
        // in PlainStartOpensNothing leaves it empty.
        QCOMPARE(MenuEntries(frame.PeripheralsMenu()), QList<int>{F::kDynamicCommand});
        QCOMPARE(MenuEntries(frame.HelpMenu()), (QList<int>{F::kContents, F::kAbout}));
        QCOMPARE(frame.HelpMenu()->actions().value(1)->text(), QStringLiteral("&About Korvane..."));
        // Kept to compare by identity. The project set uses a different File menu object, and
        // closing brings back this same one.
        QMenu* noProjectMenu = frame.FileMenu();

        QDir(m_location.path()).mkpath(QStringLiteral("Menus"));
        app.Manager().NewProject({L"TK8P2711", L"Menus", m_location.path().toStdWString(), true});
        QVERIFY(frame.ShowsProjectMenus());
        QCOMPARE(MenuTitles(frame.menuBar()), titles);
        QVERIFY(frame.FileMenu() != noProjectMenu);
        QCOMPARE(MenuEntries(frame.FileMenu()), projectFile);
        QCOMPARE(frame.HelpMenu()->actions().value(1)->text(), QStringLiteral("&About TK8Korvane..."));
        // Save only with changes; Save As never, not even then.
        QAction* save = frame.Command(F::kSaveProject);
        QAction* saveAs = frame.Command(F::kSaveProjectAs);
        QVERIFY(!save->isEnabled());
        frame.Command(F::kInterruptControl)->trigger();
        QVERIFY(save->isEnabled());
        // Save As stays disabled even while Save is enabled.
        QVERIFY(!saveAs->isEnabled());
        save->trigger();
        QVERIFY(!save->isEnabled());
        // The menu's own refresh does not enable Save As either.
        emit frame.FileMenu()->aboutToShow();
        QVERIFY(!saveAs->isEnabled());

        frame.Command(F::kCloseProject)->trigger();
        QVERIFY(!frame.ShowsProjectMenus());
        QCOMPARE(frame.FileMenu(), noProjectMenu);
        QCOMPARE(MenuTitles(frame.menuBar()), titles);
        QCOMPARE(MenuEntries(frame.FileMenu()), noProjectFile);
        QCOMPARE(frame.HelpMenu()->actions().value(1)->text(), QStringLiteral("&About Korvane..."));
    }

    void AcceleratorsRunTheirCommands()
    {
        using F = C_MainFrame;
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        // Shortcuts reach the active window only; a closed dialog leaves
        // none active on the offscreen platform.
        const auto activate = [&frame] {
            frame.activateWindow();
            return QTest::qWaitForWindowActive(&frame);
        };
        QVERIFY(activate());

        // Ctrl+N: the New Project dialog; its OK makes the project.
        QDir(m_location.path()).mkpath(QStringLiteral("Keys"));
        WithModal([&] { QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier); },
                  [&](QWidget* modal) {
                      auto* dialog = qobject_cast<tk8::gui::C_NewProjectDialog*>(modal);
                      QVERIFY(dialog != nullptr);
                      // Rejecting the dialog makes no project.
                      dialog->reject();
                  });
        QVERIFY(!app.Manager().HasProject());
        QVERIFY(activate());
        // Ctrl+S does nothing without a project.
        QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!app.Manager().HasProject());

        app.Manager().NewProject({L"TK8P2711", L"Keys", m_location.path().toStdWString(), true});
        QVERIFY(app.Manager().HasProject());
        frame.Command(F::kInterruptControl)->trigger();
        QVERIFY(app.Manager().HasUnsavedChanges());
        // With unsaved changes, Ctrl+S saves them.
        QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!app.Manager().HasUnsavedChanges());
        // Ctrl+P has no command behind it.
        QVERIFY(!frame.Command(F::kPrint)->isEnabled());
        // The print command keeps its shortcut while disabled, so the key is bound but does
        // nothing.
        QCOMPARE(frame.Command(F::kPrint)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

        // Ctrl+O: the open dialog, closing the project first.
        WithModal([&] { QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier); },
                  [](QWidget* modal) {
                      auto* dialog = qobject_cast<QDialog*>(modal);
                      QVERIFY(dialog != nullptr);
                      dialog->reject();
                  });
        QVERIFY(!app.Manager().HasProject());
    }

    void F6StepsThroughThePanes()
    {
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QDir(m_location.path()).mkpath(QStringLiteral("Panes"));
        app.Manager().NewProject({L"TK8P2711", L"Panes", m_location.path().toStdWString(), true});
        // With a project and the preview open, the panes in F6 order are the code view, the
        // workspace and the preview.
        const QList<QWidget*> panes = frame.Panes();
        QCOMPARE(panes, (QList<QWidget*>{frame.CodeView(), frame.WorkspaceDock(), frame.PreviewDock()}));
        // Returns the pane that is or contains the focus widget, or nullptr when focus is outside
        // every pane.
        const auto focusedPane = [&]() -> QWidget* {
            QWidget* focus = QApplication::focusWidget();
            for (QWidget* pane : panes) {
                if (pane == focus || pane->isAncestorOf(focus))
                    return pane;
            }
            return nullptr;
        };
        frame.CodeView()->setFocus();
        QCOMPARE(focusedPane(), frame.CodeView());
        const QWidget* forward[] = {frame.WorkspaceDock(), frame.PreviewDock(), frame.CodeView()};
        for (const QWidget* expected : forward) {
            // The key goes to whichever widget holds focus, as a real key press would. After the
            // preview the order wraps to the code view.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
            QCOMPARE(focusedPane(), expected);
        }
        // Shift+F6 steps backwards, from the code view to the preview.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(focusedPane(), frame.PreviewDock());

        // A closed Code Preview is skipped; without a project the code view is.
        frame.PreviewDock()->close();
        frame.Command(C_MainFrame::kCloseProject)->trigger();
        QCOMPARE(frame.Panes(), QList<QWidget*>{frame.WorkspaceDock()});
        frame.FocusNextPane(1);
        QCOMPARE(focusedPane(), frame.WorkspaceDock());
    }

    void WorkspaceWidthIsFixedByTheLayoutRule()
    {
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        QDockWidget* workspace = frame.WorkspaceDock();
        const QSize screen = frame.screen()->size();
        // For each frame width, the workspace width equals the layout rule's result for that
        // width, the frame's DPI and the screen.
        for (int width : {900, 1200}) {
            frame.resize(width, 700);
            QCoreApplication::processEvents();
            const int expected =
                tk8::gui::C_PaneLayout::WorkspaceWidth(frame.width(), frame.logicalDpiX(), screen.width(), screen.height());
            QCOMPARE(workspace->width(), expected);
            // Dragging the divider asks for another width; the pane keeps its own.
            frame.resizeDocks({workspace}, {expected / 2}, Qt::Horizontal);
            QCoreApplication::processEvents();
            QCOMPARE(workspace->width(), expected);
        }
        // Docked at the top it takes half the height instead, any width (the
        // preview, left alone, is reported).
        orlith::common::C_CmMessageRecorder messages;
        frame.addDockWidget(Qt::TopDockWidgetArea, workspace);
        frame.LayoutPanes();
        // In the top area the height is fixed to half the frame's height, while the width limits
        // are fully open.
        QCOMPARE(workspace->minimumHeight(), frame.height() / 2);
        QCOMPARE(workspace->maximumHeight(), frame.height() / 2);
        QCOMPARE(workspace->minimumWidth(), 0);
        QCOMPARE(workspace->maximumWidth(), QWIDGETSIZE_MAX);
    }

    void WindowLayoutComesBackNextRun()
    {
        {
            tk8::gui::C_KorvaneApplication app(kBin);
            app.Start({}, false);
            C_MainFrame& frame = app.Frame();
            // Moves the standard toolbar to the bottom and closes the preview. Both changes should
            // survive into the next run.
            frame.addToolBar(Qt::BottomToolBarArea, frame.StandardToolBar());
            frame.PreviewDock()->close();
            // Closed with a project: the project closes first, its toolbars
            // are not stored as shown.
            QDir(m_location.path()).mkpath(QStringLiteral("Layout"));
            app.Manager().NewProject({L"TK8P2711", L"Layout", m_location.path().toStdWString(), true});
            QVERIFY(!frame.CodeTypeToolBar()->isHidden());
            // close() succeeds with a project open and closes the project first. The project
            // toolbars are therefore stored hidden.
            QVERIFY(frame.close());
            QVERIFY(!app.Manager().HasProject());
        }
        QVERIFY(QSettings().contains(QStringLiteral("MainWindow/State")));
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        QCOMPARE(frame.toolBarArea(frame.StandardToolBar()), Qt::BottomToolBarArea);
        QVERIFY(frame.PreviewDock()->isHidden());
        QVERIFY(!frame.WorkspaceDock()->isHidden());
        QVERIFY(frame.CodeTypeToolBar()->isHidden());
        QVERIFY(frame.ResetToolBar()->isHidden());

        // A stored state that is not ours is ignored.
        QSettings().setValue(QStringLiteral("MainWindow/State"), QByteArray("junk"));
        tk8::gui::C_KorvaneApplication third(kBin);
        third.Start({}, false);
        QCOMPARE(third.Frame().toolBarArea(third.Frame().StandardToolBar()), Qt::TopToolBarArea);
        QVERIFY(!third.Frame().PreviewDock()->isHidden());
    }

    void LockIndicatorsFlipWithTheirKeys()
    {
        using L = tk8::gui::C_LockKeyIndicators;
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        // The indicators start with their labels disabled, meaning off.
        L& locks = *frame.LockKeys();
        QCOMPARE(locks.Label(L::kCapsLock)->text(), QStringLiteral("CAP"));
        QCOMPARE(locks.Label(L::kScrollLock)->text(), QStringLiteral("SCRL"));
        QVERIFY(!locks.Label(L::kCapsLock)->isEnabled());
        QWindow* window = frame.windowHandle();
        QVERIFY(window != nullptr);
        // Offscreen there are no lock bits: each press flips its own lock,
        // once, however far the key event propagates.
        QTest::keyClick(window, Qt::Key_CapsLock);
        QVERIFY(locks.IsOn(L::kCapsLock));
        QVERIFY(locks.Label(L::kCapsLock)->isEnabled());
        QTest::keyClick(window, Qt::Key_ScrollLock);
        QTest::keyClick(window, Qt::Key_A);
        QVERIFY(locks.IsOn(L::kCapsLock));
        QVERIFY(locks.IsOn(L::kScrollLock));
        QVERIFY(!locks.IsOn(L::kNumLock));
        // A second Caps Lock press turns it off and disables its label again.
        QTest::keyClick(window, Qt::Key_CapsLock);
        QVERIFY(!locks.IsOn(L::kCapsLock));
        QVERIFY(!locks.Label(L::kCapsLock)->isEnabled());
    }

    void LockIndicatorsReadTheX11Bits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::addColumn<uint>("bits");
        QTest::addColumn<bool>("caps");
        QTest::addColumn<bool>("num");
        // Going by the rows, bit 0x02 is Caps Lock, and 0x12 sets both, which leaves 0x10 for Num
        // Lock. Bits 0x05 touch neither.
        const int press = QEvent::KeyPress;
        const int release = QEvent::KeyRelease;
        QTest::newRow("letter, caps bit") << press << int(Qt::Key_A) << 0x02u << true << false;
        QTest::newRow("letter, both bits") << press << int(Qt::Key_A) << 0x12u << true << true;
        QTest::newRow("letter, other bits only") << press << int(Qt::Key_A) << 0x05u << false << false;
        // The bits are the state before the event.
        QTest::newRow("caps lock down from off") << press << int(Qt::Key_CapsLock) << 0x00u << true << false;
        // The bits are the state before the key, so a Caps Lock press inverts them: 0x00 gives on,
        // 0x02 gives off.
        QTest::newRow("caps lock down from on") << press << int(Qt::Key_CapsLock) << 0x02u << false << false;
        // A release does not flip anything. With the caps bit set, Caps Lock reads as on.
        QTest::newRow("caps lock up after on") << release << int(Qt::Key_CapsLock) << 0x02u << true << false;
        // A Num Lock press with only the caps bit set keeps Caps Lock on and flips Num Lock from
        // off to on.
        QTest::newRow("num lock down from off") << press << int(Qt::Key_NumLock) << 0x02u << true << true;
    }
    void LockIndicatorsReadTheX11Bits()
    {
        QFETCH(int, type);
        QFETCH(int, key);
        QFETCH(uint, bits);
        QFETCH(bool, caps);
        QFETCH(bool, num);
        using L = tk8::gui::C_LockKeyIndicators;
        QStatusBar bar;
        L locks(&bar);
        // Switches the indicators to reading lock states from the event's native modifier bits.
        locks.SetNativeLockBits(true);
        // Scroll Lock has no bit: it keeps flipping by its key.
        const QKeyEvent event(QEvent::Type(type), key, Qt::NoModifier, 0, 0, bits);
        locks.Observe(event);
        QCOMPARE(locks.IsOn(L::kCapsLock), caps);
        QCOMPARE(locks.IsOn(L::kNumLock), num);
        // Scroll Lock starts off whatever the bits hold, and only its own key turns it on.
        QVERIFY(!locks.IsOn(L::kScrollLock));
        locks.Observe(QKeyEvent(QEvent::KeyPress, Qt::Key_ScrollLock, Qt::NoModifier, 0, 0, bits));
        QVERIFY(locks.IsOn(L::kScrollLock));
    }

    void ToolbarImagesHaveHotAndDisabledForms()
    {
        C_ImageList images;
        for (int i = 0; i < C_ImageList::kCount; ++i) {
            const QIcon icon = images.Icon(i);
            // Each form is converted to one pixel format so pixels and alpha can be compared
            // directly.
            const QImage normal = icon.pixmap(24, 24, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage hot = icon.pixmap(24, 24, QIcon::Active).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage disabled =
                icon.pixmap(24, 24, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
            const QString row = QString::number(i);
            QCOMPARE(hot.size(), normal.size());
            // The hot and disabled forms must each differ from the normal form.
            QVERIFY2(hot != normal, qPrintable(row));
            QVERIFY2(disabled != normal, qPrintable(row));
            // Disabled is grey and fainter where the image is drawn.
            bool drawn = false;
            for (int y = 0; y < disabled.height(); ++y) {
                for (int x = 0; x < disabled.width(); ++x) {
                    const QRgb pixel = disabled.pixel(x, y);
                    // Every pixel of the disabled form is grey, with equal red, green and blue.
                    // Its alpha never exceeds the normal form's at the same point.
                    QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel), qPrintable(row));
                    QVERIFY2(qAlpha(pixel) <= qAlpha(normal.pixel(x, y)), qPrintable(row));
                    // Requires at least one drawn pixel, so the grey and alpha checks are not met
                    // just by an empty image.
                    drawn = drawn || qAlpha(normal.pixel(x, y)) != 0;
                }
            }
            QVERIFY2(drawn, qPrintable(row));
        }
    }

    void ProjectButtonsShowTheirNames()
    {
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        C_MainFrame& frame = app.Frame();
        QDir(m_location.path()).mkpath(QStringLiteral("Labels"));
        app.Manager().NewProject({L"TK8P2711", L"Labels", m_location.path().toStdWString(), true});
        const std::pair<QToolBar*, int> buttons[] = {
            {frame.CodeTypeToolBar(), C_MainFrame::kAssembly},
            {frame.CodeTypeToolBar(), C_MainFrame::kCCode},
            {frame.ResetToolBar(), C_MainFrame::kResetAll},
            {frame.GlobalControlToolBar(), C_MainFrame::kInterruptControl},
        };
        // The bar and its button both use text under the icon, and the button's text is the
        // action's text.
        for (const auto& [bar, command] : buttons) {
            QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(frame.Command(command)));
            QVERIFY(button != nullptr);
            QCOMPARE(button->text(), frame.Command(command)->text());
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        }
        QCOMPARE(frame.PeripheralsToolBar()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }

private:
    // One temporary folder for the whole run, removed when the test object is destroyed.
    QTemporaryDir m_location;
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DesktopFlowTest)
#include "DesktopFlowTest.moc"
