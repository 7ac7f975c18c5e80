// The project manager's flows end to end: the real chip profile and code
// generator of the runtime tree, the starter data, temporary project folders.
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <string>

#include "C_CmMessageRecorder.h"
#include "C_NewProjectSetup.h"
#include "C_ProjectManager.h"
#include "CmText.h"
#include "GoldenFile.h"
#include "ProjectFiles.h"
#include "TempFolder.h"

namespace tk8::app {
namespace {

using orlith::common::C_CmMessageRecorder;
using orlith::common::CmFromUtf8;
using orlith::common::CmToUtf8;

// The runtime tree as a wide string. It is the program folder that makes the manager load the real
// chip profile and code generator, and the base of the chip file path expected when a project is
// opened.
const std::wstring kBinDir = CmFromUtf8(KORVANE_BIN_DIR);

// The path overload reads files the test names itself.
std::string ReadBytes(const std::filesystem::path& path)
{
    return ReadFileBytes(path);
}

// The wide overload goes through UTF-8, so paths the manager returns, such as DeriveProjectFile
// results, can be read directly.
std::string ReadBytes(const std::wstring& path)
{
    return ReadFileBytes(std::filesystem::path(CmToUtf8(path)));
}

// Empty when the file's bytes match the golden file (or rewrote it in update mode).
std::string MatchesGolden(const std::filesystem::path& file, const char* name)
{
    // The golden file is looked up by bare name under the test data's golden folder, so two tests
    // can share new_TK8P2711.c.
    return CompareWithGoldenFile(ReadFileBytes(file), std::filesystem::path(KORVANE_TEST_DATA) / "golden" / name);
}

// A view that remembers what it was asked to show.
class RecordingView final : public I_ProjectView {
public:
    // Only the last value of each call is kept, so each check sees the most recent thing shown.
    void CreateProjectWindow(const std::wstring& path) override { windowPath = path; }
    void CloseProjectWindow() override { ++windowCloses; }
    void ShowCode(const S_CodeViewText& code) override { this->code = code; }
    void ShowFragment(const S_CodeViewText& fragment) override { this->fragment = fragment; }
    void CreatePeripheralPages(const std::vector<orlith::common::I_PeripheralstModule*>&,
                               orlith::common::I_SorvelFacade*) override {}
    void FillPeripheralToolbar(const std::vector<orlith::common::I_PeripheralstModule*>&) override {}
    void ShowPeripheralTab(int id) override { shownTab = id; }
    void ShowCodeType(int codeType) override { this->codeType = codeType; }
    void ShowGlobalControl(bool shown, int interrupt, int watchdog) override
    {
        globalShown = shown;
        interruptFlag = interrupt;
        watchdogFlag = watchdog;
    }
    void ClearProjectWindows() override { ++clears; }
    void RememberProjectLocation(const std::wstring& location) override { this->location = location; }
    void FocusCodeView() override {}

    std::wstring windowPath, location;
    S_CodeViewText code, fragment;
    // -1 means never asked. For example, a reopen without pages leaves shownTab at -1, while a new
    // project sets it to 1 and both flags to 1.
    int windowCloses = 0, shownTab = -1, codeType = 0, interruptFlag = -1, watchdogFlag = -1, clears = 0;
    bool globalShown = false;
};

// Each test gets its own temporary folder and view, so files and recorded calls never carry over
// between tests.
class ProjectManagerTest : public ::testing::Test {
protected:
    // Open tests pass false, so no peripheral page is shown on open and the active peripheral
    // stays -1.
    S_ProjectManagerOptions Options(bool showPageOnOpen = true) const
    {
        S_ProjectManagerOptions options;
        options.programDirectory = kBinDir;
        options.showPageOnOpen = showPageOnOpen;
        return options;
    }

    // A new project "Demo" made as the New Project dialog and the New flow do.
    std::wstring MakeProject(C_ProjectManager& manager, bool generateMain = true)
    {
        // The folder must exist before NewProject runs. The returned file lies in a Demo subfolder
        // of temp, as the tests' folder paths assume.
        const S_NewProjectRequest request{L"TK8P2711", L"Demo", temp.Path(), generateMain};
        EXPECT_TRUE(C_NewProjectSetup::CreateProjectFolder(request));
        EXPECT_EQ(manager.NewProject(request), 1);
        return C_NewProjectSetup::ProjectFile(request);
    }

    TempFolder temp;
    RecordingView view;
};

TEST_F(ProjectManagerTest, LoadsTheComponentsAndAnswersTheChipProfileIdentifier)
{
    C_ProjectManager manager(Options(), &view);
    ASSERT_TRUE(manager.IsReady());
    // out starts non-null, at its own address, so the failing query is seen to set it to null
    // rather than leave it alone.
    void* out = &out;
    EXPECT_TRUE(manager.QueryService(&orlith::common::kIidSorvelFacade, &out));
    // The pointer is compared through the I_ProjectManager cast, because that base's address is
    // what the query hands out.
    EXPECT_EQ(out, static_cast<orlith::common::I_ProjectManager*>(&manager));
    EXPECT_FALSE(manager.QueryService(&orlith::common::kIidEmitraFacade, &out));
    EXPECT_EQ(out, nullptr);
}

TEST_F(ProjectManagerTest, MissingChipProfileLoadsNothingAndRefusesProjects)
{
    C_CmMessageRecorder messages;
    S_ProjectManagerOptions options = Options();
    // An empty folder holds no Sorvel.so. The one message names the path built from this folder,
    // and the manager stays not ready.
    options.programDirectory = temp.Path();
    C_ProjectManager manager(options, &view);
    EXPECT_FALSE(manager.IsReady());
    EXPECT_EQ(manager.Generator(), nullptr);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Failed to load module - " + temp.Path() + L"/Sorvel.so");
    // A manager that is not ready returns 0 from OpenProject.
    EXPECT_EQ(manager.OpenProject(temp.File("x.kvp")), 0);
}

TEST_F(ProjectManagerTest, NewProjectWritesTheFiveFilesOnce)
{
    C_ProjectManager manager(Options(), &view);
    const std::wstring project = MakeProject(manager);
    const std::filesystem::path folder = temp.Native() / "Demo";
    // The working copy .kvp.bk, stored code .cg and both sources all exist after New.
    for (const char* name : {"Demo.kvp", "Demo.kvp.bk", "Demo.cg", "Demo.c", "Demo.asm"})
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / name)) << name;
    EXPECT_EQ(view.windowPath, project);
    // The location remembered is the parent folder the project was made in, not the Demo folder.
    EXPECT_EQ(view.location, temp.Path());
    EXPECT_EQ(view.shownTab, 1);
    EXPECT_EQ(view.codeType, 100);
    EXPECT_TRUE(view.globalShown);
    EXPECT_EQ(view.interruptFlag, 1);
    EXPECT_EQ(view.watchdogFlag, 1);
    EXPECT_FALSE(manager.HasUnsavedChanges());
    // The project file is the working copy, naming the chip.
    EXPECT_EQ(ReadBytes(folder / "Demo.kvp"), ReadBytes(folder / "Demo.kvp.bk"));
    EXPECT_NE(ReadBytes(folder / "Demo.kvp").find("ChipName=TK8P2711"), std::string::npos);
    EXPECT_EQ(MatchesGolden(folder / "Demo.c", "new_TK8P2711.c"), "");
    EXPECT_EQ(MatchesGolden(folder / "Demo.asm", "new_TK8P2711.asm"), "");
}

TEST_F(ProjectManagerTest, SavingACProjectWritesTheViewTextAndAFreshAssemblyBuild)
{
    C_ProjectManager manager(Options(), &view);
    const std::wstring project = MakeProject(manager);
    ASSERT_EQ(manager.AddActiveCode(), 1);
    // The text is taken before the save, since the saved .c must equal it exactly.
    const std::string cText = CmToUtf8(manager.CodeViewText());
    ASSERT_EQ(manager.SaveProject(), 1);
    EXPECT_EQ(manager.Profile()->GetCodeType(), 100);
    EXPECT_EQ(ReadBytes(DeriveProjectFile(project, L".c")), cText);
    // The unit now takes part in the stored code.
    EXPECT_NE(ReadBytes(DeriveProjectFile(project, L".cg")).find("[Operation Mode Code]"), std::string::npos);

    // The assembly file is what the code view shows for assembly.
    manager.SelectCodeType(500);
    // The .asm written by the save, made while C was selected, equals what the view now shows for
    // assembly. So the save rebuilt the assembly too, not only the active type.
    EXPECT_EQ(ReadBytes(DeriveProjectFile(project, L".asm")), CmToUtf8(manager.CodeViewText()));
    EXPECT_NE(ReadBytes(DeriveProjectFile(project, L".asm")), cText);
}

TEST_F(ProjectManagerTest, TogglesMarkTheProjectModifiedCodeTypeDoesNot)
{
    C_ProjectManager manager(Options(), &view);
    MakeProject(manager);
    manager.SelectCodeType(500);
    // Switching code type changes the view only, with no unsaved change.
    EXPECT_FALSE(manager.HasUnsavedChanges());
    EXPECT_EQ(view.codeType, 500);
    manager.ToggleInterruptControl();
    EXPECT_TRUE(manager.HasUnsavedChanges());
    // Interrupt control starts at 1 after New, so one toggle gives 0 in the manager, the chip
    // profile and the view, and drops B0BSET FGIE from the code.
    EXPECT_EQ(manager.InterruptFlag(), 0);
    EXPECT_EQ(manager.Profile()->GetInterruptControl(), 0);
    EXPECT_EQ(view.interruptFlag, 0);
    EXPECT_EQ(manager.CodeViewText().find(L"B0BSET FGIE"), std::wstring::npos);
    ASSERT_EQ(manager.SaveProject(), 1);
    EXPECT_FALSE(manager.HasUnsavedChanges());
    manager.ToggleWatchdogControl();
    EXPECT_TRUE(manager.HasUnsavedChanges());
    EXPECT_EQ(manager.CodeViewText().find(L"WDTR"), std::wstring::npos);
}

TEST_F(ProjectManagerTest, OpeningRestoresTheSavedProject)
{
    std::wstring project;
    std::string savedC;
    {
        C_ProjectManager manager(Options(), &view);
        project = MakeProject(manager);
        manager.AddActiveCode();
        manager.SelectCodeType(500);
        manager.ToggleWatchdogControl();
        ASSERT_EQ(manager.SaveProject(), 1);
        savedC = ReadBytes(DeriveProjectFile(project, L".c"));
    }
    RecordingView reopened;
    // The reopen shows the saved state: code type 500 and watchdog 0.
    C_ProjectManager manager(Options(false), &reopened);
    ASSERT_EQ(manager.OpenProject(project), 1);
    EXPECT_EQ(reopened.codeType, 500);
    EXPECT_EQ(reopened.watchdogFlag, 0);
    EXPECT_EQ(reopened.shownTab, -1); // no pages asked for
    EXPECT_EQ(manager.Profile()->GetActivePeripheral(), -1);
    EXPECT_EQ(ReadBytes(DeriveProjectFile(project, L".c")), savedC);
    // Opening leaves the working copy identical to the project file.
    EXPECT_EQ(ReadBytes(project), ReadBytes(WorkingCopyPath(project)));
}

TEST_F(ProjectManagerTest, ChipBodyStandsInForAnEmptyChipName)
{
    const std::wstring project = temp.File("Body.kvp");
    // ChipName is present but empty, so ChipBody names the chip.
    std::ofstream(CmToUtf8(project)) << "[COMMON]\nChipName=\nChipBody=TK8P2711\nCodeType=500\n";
    C_ProjectManager manager(Options(false), &view);
    ASSERT_EQ(manager.OpenProject(project), 1);
    // The chip file is <program folder>/Configs/<chip>.ini.
    EXPECT_EQ(manager.ChipFile(), kBinDir + L"/Configs/TK8P2711.ini");
    // With CodeType 500, opening writes the assembly beside the project file.
    EXPECT_TRUE(std::filesystem::exists(temp.Native() / "Body.asm"));
}

TEST_F(ProjectManagerTest, AProjectWithoutAChipIsRefusedAndNothingIsWritten)
{
    const std::wstring project = temp.File("Empty.kvp");
    // No ChipName and no ChipBody.
    std::ofstream(CmToUtf8(project)) << "[COMMON]\nCodeType=100\n";
    C_CmMessageRecorder messages;
    C_ProjectManager manager(Options(), &view);
    EXPECT_EQ(manager.OpenProject(project), 0);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Invalied TK8Korvane Project");
    EXPECT_EQ(messages.Entries()[0].caption, L"error");
    // The failed open closes the project window once.
    EXPECT_EQ(view.windowCloses, 1);
    // The project file is the only entry left in the folder, so nothing was generated.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Native()), {}), 1);
}

// The chip is a file of the Configs folder: a project cannot point the chip
// profile at another file, not even at a real chip file by a detour.
TEST_F(ProjectManagerTest, AChipNameThatIsAPathIsRefused)
{
    // A detour through the parent, an absolute path, a backslash and a bare parent: each shape is
    // refused.
    for (const char* chip : {"../Configs/TK8P2711", "/etc/TK8P2711", "sub\\TK8P2711", ".."}) {
        const std::wstring project = temp.File("Path.kvp");
        std::ofstream(CmToUtf8(project)) << "[COMMON]\nChipName=" << chip << "\n";
        C_CmMessageRecorder messages;
        // A fresh manager and recorder per shape keep each case's single message apart.
        C_ProjectManager manager(Options(false), &view);
        EXPECT_EQ(manager.OpenProject(project), 0) << chip;
        ASSERT_EQ(messages.Entries().size(), 1u) << chip;
        EXPECT_EQ(messages.Entries()[0].text, L"Invalied TK8Korvane Project") << chip;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Native()), {}), 1) << chip;
    }
}

TEST_F(ProjectManagerTest, AProjectPathWithoutKvpNeverNamesItselfAsOutput)
{
    // No .kvp extension to replace.
    const std::wstring project = temp.File("plain");
    const std::string content = "[COMMON]\nChipName=TK8P2711\n";
    std::ofstream(CmToUtf8(project)) << content;
    C_ProjectManager manager(Options(false), &view);
    ASSERT_EQ(manager.OpenProject(project), 1);
    // Output names append to the bare name; the working copy is plain.bk. The project file itself
    // is never written over, as its unchanged bytes show.
    for (const char* name : {"plain.c", "plain.asm", "plain.cg", "plain.bk"})
        EXPECT_TRUE(std::filesystem::exists(temp.Native() / name)) << name;
    EXPECT_EQ(ReadBytes(project), content);
}

TEST_F(ProjectManagerTest, AFirstSourceFileThatCannotBeWrittenWritesNoSource)
{
    C_ProjectManager manager(Options(), &view);
    const std::wstring project = MakeProject(manager);
    const std::filesystem::path folder = temp.Native() / "Demo";
    std::filesystem::remove(folder / "Demo.c");
    std::filesystem::remove(folder / "Demo.asm");
    // Both sources are removed so the .asm check shows whether the save went on past the failed
    // .c.
    std::filesystem::create_directory(folder / "Demo.c"); // in the way of the first file
    C_CmMessageRecorder messages;
    // The toggle gives the save something unsaved, which must still be unsaved after the failure.
    manager.ToggleInterruptControl();
    EXPECT_EQ(manager.SaveProject(), 0);
    EXPECT_TRUE(manager.HasUnsavedChanges());
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Failed to write file - " + DeriveProjectFile(project, L".c"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Demo.asm"));
}

// Every file of a save counts: a stored code or second source that silently
// stayed old would drop the latest edit at the next open or build.
TEST_F(ProjectManagerTest, AnyFileThatCannotBeWrittenFailsTheSave)
{
    // Each file is blocked in turn. SCOPED_TRACE tags any failure with the file's name.
    for (const char* blocked : {"Demo.cg", "Demo.asm", "Demo.kvp"}) {
        SCOPED_TRACE(blocked);
        C_ProjectManager manager(Options(), &view);
        MakeProject(manager);
        const std::filesystem::path path = temp.Native() / "Demo" / blocked;
        std::filesystem::remove(path);
        // A directory in the file's place makes the write fail with EISDIR.
        std::filesystem::create_directory(path);
        C_CmMessageRecorder messages;
        manager.ToggleInterruptControl();
        EXPECT_EQ(manager.SaveProject(), 0);
        EXPECT_TRUE(manager.HasUnsavedChanges());
        ASSERT_EQ(messages.Entries().size(), 1u);
        EXPECT_EQ(messages.Entries()[0].text, L"Failed to write file - " + CmFromUtf8(path.string()));
        // The failure keeps the exact path and errno as well as the message.
        EXPECT_EQ(manager.LastWriteFailure().path, CmFromUtf8(path.string()));
        EXPECT_EQ(manager.LastWriteFailure().error, EISDIR);
        manager.CloseProject();
        // Removing the project folder lets the next pass's MakeProject create Demo anew.
        std::filesystem::remove_all(temp.Native() / "Demo");
    }
}

TEST_F(ProjectManagerTest, CloseEmptiesTheViewAndResetActivePeripheralWithoutPluginDoesNothing)
{
    C_ProjectManager manager(Options(), &view);
    MakeProject(manager);
    // No plug-in is acted on here, so the reset reports 0.
    EXPECT_EQ(manager.ResetActivePeripheral(), 0);
    EXPECT_EQ(manager.CloseProject(), 1);
    EXPECT_EQ(view.clears, 1);
    // Closing leaves the code view text empty.
    EXPECT_TRUE(manager.CodeViewText().empty());
}

TEST_F(ProjectManagerTest, NoMainFunctionLeavesTheMainOut)
{
    C_ProjectManager manager(Options(), &view);
    // generateMain false asks for no main function.
    MakeProject(manager, false);
    // No "main" appears anywhere in the shown code.
    EXPECT_EQ(manager.CodeViewText().find(L"main"), std::wstring::npos);
}

} // namespace
} // namespace tk8::app
