// The project manager's states: what each command does with no project, while
// a project is open and while one is being closed. Real chip profile and code
// generator of the runtime tree, temporary project folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "C_CmMessageRecorder.h"
#include "C_NewProjectSetup.h"
#include "C_ProjectManager.h"
#include "CmText.h"
#include "ProjectFiles.h"
#include "TempFolder.h"

namespace tk8::app {
namespace {

using orlith::common::C_CmMessageRecorder;
using orlith::common::CmFromUtf8;
using orlith::common::CmToUtf8;
namespace fs = std::filesystem;

const std::wstring kBinDir = CmFromUtf8(KORVANE_BIN_DIR);

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ReadBytes(const std::wstring& path)
{
    return ReadBytes(fs::path(CmToUtf8(path)));
}

// Every file under a folder with its bytes: what a command must leave alone.
std::map<fs::path, std::string> Snapshot(const fs::path& folder)
{
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path()] = ReadBytes(entry.path());
    }
    return files;
}

// Makes a folder the current one for the test's life, so a write to a
// relative (empty) path lands where the test looks.
class CurrentFolder {
public:
    explicit CurrentFolder(const fs::path& folder) : m_previous(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(m_previous); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    fs::path m_previous;
};

// Counts every call the project manager makes on its view; a callback run
// from inside the Close flow's cleanup stands for a window reacting to it.
class CountingView final : public I_ProjectView {
public:
    void CreateProjectWindow(const std::wstring&) override { ++calls; }
    void CloseProjectWindow() override
    {
        ++calls;
        ++windowCloses;
    }
    void ShowCode(const S_CodeViewText&) override { ++calls; }
    void ShowFragment(const S_CodeViewText&) override { ++calls; }
    void CreatePeripheralPages(const std::vector<orlith::common::I_PeripheralstModule*>&,
                               orlith::common::I_SorvelFacade*) override { ++calls; }
    void FillPeripheralToolbar(const std::vector<orlith::common::I_PeripheralstModule*>&) override { ++calls; }
    void ShowPeripheralTab(int) override { ++calls; }
    void ShowCodeType(int) override { ++calls; }
    void ShowGlobalControl(bool, int, int) override { ++calls; }
    void ClearProjectWindows() override
    {
        ++calls;
        ++clears;
        if (duringClear)
            duringClear();
    }
    void RememberProjectLocation(const std::wstring&) override { ++calls; }
    void FocusCodeView() override { ++calls; }

    int calls = 0, windowCloses = 0, clears = 0;
    std::function<void()> duringClear;
};

class ProjectManagerStateTest : public ::testing::Test {
protected:
    ProjectManagerStateTest() { options.programDirectory = kBinDir; }

    // A new project made as the New Project dialog and the New flow do.
    std::wstring MakeProject(C_ProjectManager& manager, const wchar_t* name)
    {
        const S_NewProjectRequest request{L"TK8P2711", name, temp.Path(), true};
        EXPECT_TRUE(C_NewProjectSetup::CreateProjectFolder(request));
        EXPECT_EQ(manager.NewProject(request), 1);
        return C_NewProjectSetup::ProjectFile(request);
    }

    // A project file written by hand, without stored code: what it generates
    // depends only on itself.
    std::wstring WriteBareProject(const char* name)
    {
        const std::wstring project = temp.File(name);
        std::ofstream(CmToUtf8(project)) << "[COMMON]\nChipName=TK8P2711\nCodeType=100\n";
        return project;
    }

    TempFolder temp;
    CountingView view;
    S_ProjectManagerOptions options;
};

// A command and the value it returns when it has nothing to act on.
struct Command {
    const char* name;
    std::function<int(C_ProjectManager&)> run;
    int refused;
};

// Every command that needs a project; the void ones report 0.
const Command kProjectCommands[] = {
    {"SaveProject", [](C_ProjectManager& m) { return m.SaveProject(); }, 0},
    {"WriteCodeFiles", [](C_ProjectManager& m) { return m.WriteCodeFiles() ? 1 : 0; }, 0},
    {"AddActiveCode", [](C_ProjectManager& m) { return m.AddActiveCode(); }, 0},
    {"RemoveActiveCode", [](C_ProjectManager& m) { return m.RemoveActiveCode(); }, 0},
    {"ResetActivePeripheral", [](C_ProjectManager& m) { return m.ResetActivePeripheral(); }, 0},
    {"HasUnsavedChanges", [](C_ProjectManager& m) { return m.HasUnsavedChanges() ? 1 : 0; }, 0},
    {"RefreshActivePreview", [](C_ProjectManager& m) { return m.RefreshActivePreview(); }, 1},
    {"CloseProject", [](C_ProjectManager& m) { return m.CloseProject(); }, 1},
    {"RefreshCode", [](C_ProjectManager& m) { m.RefreshCode(); return 0; }, 0},
    {"ShowPeripheralPage", [](C_ProjectManager& m) { m.ShowPeripheralPage(1); return 0; }, 0},
    {"SelectCodeType", [](C_ProjectManager& m) { m.SelectCodeType(500); return 0; }, 0},
    {"ToggleInterruptControl", [](C_ProjectManager& m) { m.ToggleInterruptControl(); return 0; }, 0},
    {"ToggleWatchdogControl", [](C_ProjectManager& m) { m.ToggleWatchdogControl(); return 0; }, 0},
    {"ResetAllCode", [](C_ProjectManager& m) { m.ResetAllCode(); return 0; }, 0},
};

// Runs every project command on a manager that has no project and checks that
// none of them writes a file (in the current folder or the last project's),
// shows anything or marks anything modified.
void ExpectEveryCommandIsANoOp(C_ProjectManager& manager, CountingView& view, const fs::path& folder)
{
    ASSERT_EQ(manager.State(), E_ProjectState::NoProject);
    const auto before = Snapshot(folder);
    const int viewCalls = view.calls;
    const int interrupt = manager.InterruptFlag();
    C_CmMessageRecorder messages;
    for (const Command& command : kProjectCommands) {
        EXPECT_EQ(command.run(manager), command.refused) << command.name;
        EXPECT_EQ(view.calls, viewCalls) << command.name;
        EXPECT_EQ(Snapshot(folder), before) << command.name;
        EXPECT_FALSE(manager.HasUnsavedChanges()) << command.name;
        EXPECT_EQ(manager.State(), E_ProjectState::NoProject) << command.name;
    }
    EXPECT_EQ(manager.InterruptFlag(), interrupt);
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(ProjectManagerStateTest, BeforeAnyProjectEveryCommandIsANoOp)
{
    // The current folder is where an empty project path would put the sources.
    CurrentFolder current(temp.Native());
    C_ProjectManager manager(options, &view);
    ASSERT_TRUE(manager.IsReady());
    ExpectEveryCommandIsANoOp(manager, view, temp.Native());
    EXPECT_TRUE(fs::is_empty(temp.Native()));
}

TEST_F(ProjectManagerStateTest, AfterCloseEveryCommandIsANoOpAndTheProjectFilesStay)
{
    C_ProjectManager manager(options, &view);
    const std::wstring project = MakeProject(manager, L"Demo");
    manager.ToggleInterruptControl(); // unsaved when closed
    EXPECT_EQ(manager.CloseProject(), 1);
    EXPECT_EQ(view.clears, 1);
    // Closing does not save: the project keeps what the last save wrote, and
    // nothing after the close may write it either.
    fs::remove(CmToUtf8(DeriveProjectFile(project, L".c")));
    CurrentFolder current(temp.Native());
    ExpectEveryCommandIsANoOp(manager, view, temp.Native());
    EXPECT_FALSE(fs::exists(CmToUtf8(DeriveProjectFile(project, L".c"))));
    // The last paths stay known after the close.
    EXPECT_EQ(manager.ProjectPath(), project);
}

TEST_F(ProjectManagerStateTest, NewAndOpenLeaveAProjectOpenAFailedOpenLeavesNone)
{
    C_ProjectManager manager(options, &view);
    EXPECT_FALSE(manager.HasProject());
    MakeProject(manager, L"Demo");
    EXPECT_EQ(manager.State(), E_ProjectState::Open);

    C_CmMessageRecorder messages;
    const std::wstring invalid = temp.File("NoChip.kvp");
    std::ofstream(CmToUtf8(invalid)) << "[COMMON]\n";
    const auto before = Snapshot(temp.Native());
    EXPECT_EQ(manager.OpenProject(invalid), 0);
    EXPECT_EQ(manager.State(), E_ProjectState::NoProject);
    // Had the open project not been closed first, the chip profile would have
    // taken the new file for a Save As and left the old project's working
    // copy beside it.
    EXPECT_EQ(Snapshot(temp.Native()), before);
    EXPECT_EQ(manager.SaveProject(), 0);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Invalied TK8Korvane Project");

    EXPECT_EQ(manager.OpenProject(WriteBareProject("Bare.kvp")), 1);
    EXPECT_EQ(manager.State(), E_ProjectState::Open);
}

// The open project's generators, options and working copy must not leak into
// the file opened next: it generates exactly what it generates when opened
// by a fresh program.
TEST_F(ProjectManagerStateTest, OpenWhileOpenClosesTheOpenProjectFirst)
{
    const std::wstring bare = WriteBareProject("Bare.kvp");
    std::string freshC;
    {
        TempFolder elsewhere;
        const std::wstring copy = elsewhere.File("Bare.kvp");
        fs::copy_file(CmToUtf8(bare), CmToUtf8(copy));
        CountingView freshView;
        C_ProjectManager fresh(options, &freshView);
        ASSERT_EQ(fresh.OpenProject(copy), 1);
        freshC = ReadBytes(DeriveProjectFile(copy, L".c"));
    }

    C_ProjectManager manager(options, &view);
    const std::wstring demo = MakeProject(manager, L"Demo");
    ASSERT_EQ(manager.AddActiveCode(), 1);
    manager.ToggleWatchdogControl();
    manager.SelectCodeType(500);
    const auto demoFiles = Snapshot(fs::path(CmToUtf8(demo)).parent_path());

    ASSERT_EQ(manager.OpenProject(bare), 1);
    EXPECT_EQ(view.clears, 1);
    EXPECT_EQ(view.windowCloses, 0); // the new file's window is the caller's
    EXPECT_EQ(manager.ProjectPath(), bare);
    EXPECT_EQ(ReadBytes(DeriveProjectFile(bare, L".c")), freshC);
    EXPECT_EQ(manager.Profile()->GetCodeType(), 100);
    EXPECT_EQ(manager.WatchdogFlag(), 1);
    EXPECT_FALSE(manager.HasUnsavedChanges());
    // The old project was closed, not saved over or moved.
    EXPECT_EQ(Snapshot(fs::path(CmToUtf8(demo)).parent_path()), demoFiles);
}

TEST_F(ProjectManagerStateTest, NewWhileOpenClosesTheOpenProjectAndItsWindowFirst)
{
    C_ProjectManager manager(options, &view);
    MakeProject(manager, L"First");
    ASSERT_EQ(manager.AddActiveCode(), 1);
    manager.ToggleInterruptControl();

    const std::wstring second = MakeProject(manager, L"Second");
    EXPECT_EQ(view.clears, 1);
    EXPECT_EQ(view.windowCloses, 1);
    EXPECT_EQ(manager.ProjectPath(), second);
    EXPECT_FALSE(manager.HasUnsavedChanges());
    const fs::path golden = fs::path(KORVANE_TEST_DATA) / "golden";
    EXPECT_EQ(ReadBytes(DeriveProjectFile(second, L".c")), ReadBytes(golden / "new_TK8P2711.c"));
    EXPECT_EQ(ReadBytes(DeriveProjectFile(second, L".asm")), ReadBytes(golden / "new_TK8P2711.asm"));
}

// A window reacting to the Close flow's cleanup (a tab removed, a pane
// emptied) calls back while the project is half closed: nothing may act on it.
TEST_F(ProjectManagerStateTest, CallsDuringTheCloseFlowFindNothingToActOn)
{
    C_ProjectManager manager(options, &view);
    const std::wstring project = MakeProject(manager, L"Demo");
    const fs::path folder = fs::path(CmToUtf8(project)).parent_path();
    fs::remove(folder / "Demo.c");
    const std::wstring other = WriteBareProject("Other.kvp");

    int callsAtClear = 0;
    view.duringClear = [&] {
        callsAtClear = view.calls;
        EXPECT_EQ(manager.State(), E_ProjectState::Closing);
        for (const Command& command : kProjectCommands)
            EXPECT_EQ(command.run(manager), command.refused) << command.name;
        EXPECT_EQ(manager.OpenProject(other), 0);
        EXPECT_EQ(manager.NewProject({L"TK8P2711", L"Inner", temp.Path(), true}), 0);
        EXPECT_EQ(view.calls, callsAtClear);
    };
    EXPECT_EQ(manager.CloseProject(), 1);
    EXPECT_EQ(view.clears, 1);
    EXPECT_EQ(manager.State(), E_ProjectState::NoProject);
    EXPECT_FALSE(fs::exists(folder / "Demo.c"));
    EXPECT_FALSE(fs::exists(temp.Native() / "Other.c"));
    EXPECT_FALSE(fs::exists(temp.Native() / "Inner"));
}

TEST_F(ProjectManagerStateTest, WithoutComponentsNoProjectEverOpens)
{
    C_CmMessageRecorder messages; // the failed load's message
    options.programDirectory = temp.Path();
    C_ProjectManager manager(options, &view);
    ASSERT_FALSE(manager.IsReady());
    EXPECT_EQ(manager.OpenProject(WriteBareProject("Bare.kvp")), 0);
    EXPECT_EQ(manager.NewProject({L"TK8P2711", L"Demo", temp.Path(), true}), 0);
    EXPECT_EQ(manager.State(), E_ProjectState::NoProject);
    EXPECT_EQ(view.calls, 0);
}

// The application owns the project manager as a member; the chip profile only
// borrows it. A Release too many must not free it.
TEST_F(ProjectManagerStateTest, AStrayReleaseLeavesTheProjectManagerWhole)
{
    C_ProjectManager manager(options, &view);
    orlith::common::I_ProjectManager* asInterface = &manager;
    EXPECT_DEBUG_DEATH(asInterface->Release(), "owner's reference");
    asInterface->AddRef();
    asInterface->Release();
    MakeProject(manager, L"Demo");
    EXPECT_EQ(manager.State(), E_ProjectState::Open);
}

} // namespace
} // namespace tk8::app
