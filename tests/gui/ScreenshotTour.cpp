// Photographs the desktop program's main states for a person to look at:
// the empty window, the New Project dialog, a new project, a page with the
// preview's highlight and the code view with the active peripheral's part
// highlighted. Usage: korvane_screenshots OUTPUT_FOLDER (run it under a
// display, e.g. xvfb-run; see the README).
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "C_KorvaneApplication.h"
#include "C_MainFrame.h"
#include "C_NewProjectDialog.h"
#include "C_ProjectManager.h"
#include "I_PeripheralSettings.h"
#include "I_SorvelFacade.h"

namespace {

const QString kBin = QStringLiteral(KORVANE_BIN_DIR);
const QString kPageProgram = QStringLiteral(KORVANE_QT_PAGE_PROGRAM);
constexpr int kTimers = 3;
constexpr int kT0Interval = 19;
constexpr int kT0Interrupt = 13;

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool Save(QWidget& window, const QString& file)
{
    Settle();
    const bool saved = window.grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvane_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    tk8::gui::C_KorvaneApplication::Configure();
    QSettings().clear();
    // A message box (Broken.so of the page program is reported) is printed
    // and closed, so the tour runs unattended.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("message: %s\n", qPrintable(box->text()));
            box->accept();
        }
    });
    closer.start(50);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QTemporaryDir work;
    bool ok = true;
    {
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({}, false);
        app.Frame().resize(1280, 800);
        ok &= Save(app.Frame(), out.filePath(QStringLiteral("1-empty.png")));

        tk8::gui::C_NewProjectDialog::StoreProjectPath(work.path());
        tk8::gui::C_NewProjectDialog dialog(kBin, kBin + QStringLiteral("/Configs"), &app.Frame());
        dialog.show();
        ok &= Save(dialog, out.filePath(QStringLiteral("2-new-project-dialog.png")));
        dialog.hide();
        QDir(work.path()).mkpath(QStringLiteral("Blink"));
        app.Manager().NewProject({L"TK8P2711", L"Blink", work.path().toStdWString(), true});
        app.Frame().UpdateCommandStates();
        ok &= Save(app.Frame(), out.filePath(QStringLiteral("3-new-project.png")));
        app.Manager().SaveProject();
    }
    {
        // The pages come from small Qt page plug-ins; the timer page is
        // shown, T0 set to 0.5 ms with its interrupt, and its code added.
        tk8::gui::C_KorvaneApplication app(kPageProgram, kBin + QStringLiteral("/Configs"));
        app.Start({}, false);
        app.Frame().resize(1280, 800);
        QDir(work.path()).mkpath(QStringLiteral("Timers"));
        app.Manager().NewProject({L"TK8P2711", L"Timers", work.path().toStdWString(), true});
        app.Manager().ShowPeripheralPage(kTimers);
        orlith::common::I_PeripheralSettings* timers = app.Manager().Profile()->GetPeripheralSettings(kTimers);
        timers->SetText(kT0Interval, L"0.5", 1);
        app.Manager().AddActiveCode();
        timers->SetInt(kT0Interrupt, 1, 1);
        app.Manager().RefreshActivePreview();
        app.Frame().UpdateCommandStates();
        ok &= Save(app.Frame(), out.filePath(QStringLiteral("4-page-and-preview.png")));
        app.Manager().AddActiveCode();
        ok &= Save(app.Frame(), out.filePath(QStringLiteral("5-code-view.png")));
        app.Manager().SaveProject();
    }
    return ok ? 0 : 1;
}
