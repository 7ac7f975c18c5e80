// The desktop program on the offscreen platform: start-up to the main window
// shown with a project open, and a setting change until the preview has
// repainted. Resident memory after start-up is reported as a counter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextEdit>
#include <fstream>
#include <string>

#include "C_CmMessageRecorder.h"
#include "C_KorvaneApplication.h"
#include "C_MainFrame.h"
#include "C_PreviewPane.h"
#include "C_ProjectManager.h"
#include "I_PeripheralSettings.h"
#include "I_SorvelFacade.h"

namespace {

const QString kBin = QStringLiteral(KORVANE_BIN_DIR);
constexpr int kTimers = 3;          // the timers' peripheral id
constexpr int kT0Interval = 19;     // T0's interval item (ms)

// The resident set of this process in MB, from /proc/self/status.
double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

// A sample project made once per run, with T0 set up and in the main file.
QString SampleProject(QTemporaryDir& folder)
{
    tk8::gui::C_KorvaneApplication app(kBin);
    QDir(folder.path()).mkpath(QStringLiteral("Sample"));
    app.Manager().NewProject({L"TK8P2711", L"Sample", folder.path().toStdWString(), true});
    app.Manager().ShowPeripheralPage(kTimers);
    app.Manager().Profile()->GetPeripheralSettings(kTimers)->SetText(kT0Interval, L"0.5", 1);
    app.Manager().AddActiveCode();
    app.Manager().SaveProject();
    return folder.filePath(QStringLiteral("Sample/Sample.kvp"));
}

void BM_StartWithProject(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString project = SampleProject(folder);
    double resident = 0.0;
    for (auto _ : state) {
        tk8::gui::C_KorvaneApplication app(kBin);
        app.Start({project}, false);
        QApplication::processEvents();
        app.Frame().repaint();
        benchmark::DoNotOptimize(app.Manager().HasProject());
        resident = ResidentMegabytes();
        state.PauseTiming();
        app.Manager().CloseProject();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = resident;
}
BENCHMARK(BM_StartWithProject)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SettingChangeToPreviewRepainted(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString project = SampleProject(folder);
    tk8::gui::C_KorvaneApplication app(kBin);
    app.Start({project}, false);
    app.Frame().resize(1280, 800);
    QApplication::processEvents();
    app.Manager().ShowPeripheralPage(kTimers);
    orlith::common::I_PeripheralSettings* timers = app.Manager().Profile()->GetPeripheralSettings(kTimers);
    QWidget* preview = app.Frame().Preview()->Editor()->viewport();
    // A message here would be a modal box: record instead, and fail the run.
    orlith::common::C_CmMessageRecorder messages;
    bool toggle = false;
    for (auto _ : state) {
        toggle = !toggle;
        // The chip profile answers a user's change by asking for the preview.
        timers->SetText(kT0Interval, toggle ? L"0.25" : L"0.5", 1);
        preview->repaint();
    }
    if (!messages.Entries().empty())
        state.SkipWithError("the setting change raised a message");
    app.Manager().CloseProject();
}
BENCHMARK(BM_SettingChangeToPreviewRepainted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tk8::gui::C_KorvaneApplication::Configure();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
