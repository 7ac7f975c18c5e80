// The program's New and Open sequences, Save As, and the profile's lifetime.
#include <dlfcn.h>

#include "CmExport.h"
#include "GoldenFile.h"
#include "SorvelHarness.h"

namespace sorvel_test {
namespace {

using ProjectFlowTest = SorvelTest;

TEST_F(ProjectFlowTest, NewProjectWritesACompleteWorkingCopy)
{
    // A stale working copy of an earlier project in the same place is replaced.
    std::ofstream(CmToUtf8(workingCopy)) << "[Peripheral 9]\n1=stale\n";

    StartNew();
    EXPECT_EQ(Sorvel().GetCodeType(), 100);
    EXPECT_EQ(Sorvel().GetGenerateMain(), 1);
    EXPECT_EQ(Sorvel().HasGlobalControl(), 1);
    Sorvel().SetGenerateMain(0);
    Sorvel().SetCodeType(100);
    Settings(3).SetText(7, L"KHZ", 0);     // a page normalising while its tab is built
    Settings(3).SetText(13, L"1", 1);      // a user edit not added yet: not in the file
    Sorvel().SetActivePeripheral(1);
    EXPECT_EQ(Sorvel().FinishNewProject(), 1);

    EXPECT_EQ(tk8::test::CompareWithGoldenFile(ReadBytes(workingCopy), DataPath("golden/new_project.kvp.bk")), "");
    EXPECT_FALSE(fs::exists(CmToUtf8(projectPath)));
    EXPECT_TRUE(recorder.Entries().empty());
}

TEST_F(ProjectFlowTest, OpenReadsOptionsAndCommittedValuesAndWritesOnlyTheWorkingCopy)
{
    Open("opened.kvp");
    const std::string projectBefore = ReadBytes(projectPath);
    EXPECT_EQ(Sorvel().GetCodeType(), 500);
    EXPECT_EQ(Sorvel().GetInterruptControl(), 0);
    EXPECT_EQ(Sorvel().GetWatchdogControl(), 1);
    EXPECT_EQ(Sorvel().GetGenerateMain(), 0);
    EXPECT_EQ(Sorvel().GetActivePeripheral(), -1); // until the program shows a page
    EXPECT_EQ(Settings(0).GetInt(22), 3);          // the page open when it was saved
    EXPECT_EQ(Settings(0).GetInt(25), 0);
    EXPECT_EQ(Settings(0).GetInt(23), 0);
    EXPECT_EQ(Text(Settings(3).GetText(19)), L"2.5");
    EXPECT_EQ(Sorvel().GetPeripheralSettings(7), nullptr); // chip lacks it: ignored

    Settings(3).SetText(19, L"4", 1);
    Settings(3).Commit();
    Sorvel().SetInterruptControl(1);

    EXPECT_EQ(ReadBytes(projectPath), projectBefore);
    EXPECT_EQ(Written(L"Peripheral 3", L"19"), L"4");
    EXPECT_EQ(Written(L"Peripheral 3", L"13"), L"1");
    EXPECT_EQ(Written(L"COMMON", L"InterruptControl"), L"1");
    EXPECT_EQ(Written(L"Peripheral 7", L"4"), L"9"); // what the chip lacks stays in the file
    EXPECT_EQ(Written(L"COMMON", L"ChipName"), L"TK8P2711");
    EXPECT_TRUE(recorder.Entries().empty());
}

TEST_F(ProjectFlowTest, MalformedOptionsFallBackToTheDefaults)
{
    Open("malformed_options.kvp");
    EXPECT_EQ(Sorvel().GetCodeType(), 100);       // abc
    EXPECT_EQ(Sorvel().GetInterruptControl(), 1); // yes
    EXPECT_EQ(Sorvel().GetWatchdogControl(), 1);  // empty
    EXPECT_EQ(Sorvel().GetGenerateMain(), 0);     // 0x0 reads as 0
    EXPECT_EQ(Settings(0).GetInt(22), 1);         // ActivePeripheral=none: the chip's page
    EXPECT_EQ(Settings(3).GetInt(5), 16);         // 05 is not item 5
    EXPECT_TRUE(recorder.Entries().empty());
}

TEST_F(ProjectFlowTest, SaveAsMovesTheWholeProjectToTheNewWorkingCopy)
{
    Open("opened.kvp");
    Settings(3).SetText(5, L"32", 1);
    Settings(3).Commit();
    Settings(3).SetText(7, L"KHZ", 1); // pending: not part of the copy

    const std::wstring movedProject = Wide((folder / "Moved.kvp").string());
    Sorvel().SetProjectFile(movedProject.c_str());
    const std::wstring moved = movedProject + L".bk";
    auto value = [&](const wchar_t* section, const wchar_t* key) {
        return CmReadProfileString(moved, section, key, L"<missing>");
    };
    EXPECT_EQ(value(L"COMMON", L"ChipName"), L"TK8P2711");
    EXPECT_EQ(value(L"COMMON", L"CodeType"), L"500");
    EXPECT_EQ(value(L"Peripheral 3", L"5"), L"32");
    EXPECT_EQ(value(L"Peripheral 3", L"19"), L"2.5");
    EXPECT_EQ(value(L"Peripheral 3", L"7"), L"<missing>");
    EXPECT_EQ(value(L"Peripheral 7", L"4"), L"9");

    // Later writes go to the new working copy only.
    Settings(3).Commit();
    EXPECT_EQ(value(L"Peripheral 3", L"7"), L"KHZ");
    EXPECT_EQ(Written(L"Peripheral 3", L"7"), L"<missing>");
}

TEST_F(ProjectFlowTest, TemplateFilesAreAbsoluteBesideTheChipFile)
{
    StartNew();
    EXPECT_EQ(Text(Sorvel().GetTemplateFile1()), Wide(DataPath("TK8P27xx.ini")));
    EXPECT_EQ(Text(Sorvel().GetTemplateFile2()), Wide(DataPath("override/TK8P2711_CodeGen.ini")));

    Sorvel().CloseProfile();
    EXPECT_EQ(Sorvel().GetTemplateFile1(), nullptr);
    StartNew("no_templates.ini");
    EXPECT_EQ(Sorvel().GetTemplateFile1(), nullptr); // empty value
    EXPECT_EQ(Sorvel().GetTemplateFile2(), nullptr); // no key
    EXPECT_EQ(Sorvel().HasGlobalControl(), 0);
    EXPECT_NE(Sorvel().GetPeripheralSettings(5), nullptr); // a section with Units only
}

TEST_F(ProjectFlowTest, RelativeChipPathGivesAbsoluteTemplatePaths)
{
    const fs::path before = fs::current_path();
    fs::current_path(KORVANE_TEST_DATA);
    Sorvel().SetProjectFile(projectPath.c_str());
    Sorvel().SetChipFile(L"TK8P2711.ini");
    Sorvel().StartProject(0);
    fs::current_path(before);
    EXPECT_EQ(Text(Sorvel().GetTemplateFile1()), Wide(DataPath("TK8P27xx.ini")));
}

TEST_F(ProjectFlowTest, CloseDropsTheProjectAndWritesNothing)
{
    Open("opened.kvp");
    const std::string before = ReadBytes(workingCopy);
    Settings(3).SetText(5, L"32", 1); // pending, never added
    EXPECT_EQ(Sorvel().CloseProfile(), 1);
    EXPECT_EQ(Sorvel().GetPeripheralSettings(0), nullptr);
    EXPECT_EQ(Sorvel().GetActivePeripheral(), -1);
    Sorvel().SetCodeType(100); // no project: kept in memory only
    EXPECT_EQ(ReadBytes(workingCopy), before);
    EXPECT_EQ(ReadBytes(projectPath), before);
}

TEST_F(ProjectFlowTest, ObjectsOfAReplacedProjectStayUsableButWriteNothing)
{
    Open("opened.kvp");
    I_PeripheralSettings* old = Sorvel().GetPeripheralSettings(3);
    StartNew(); // the program starts over without closing
    EXPECT_EQ(Text(Settings(3).GetText(19)), L"1.25"); // chip default again
    EXPECT_EQ(Text(old->GetText(19)), L"2.5");
    old->SetText(19, L"8", 1);
    old->Commit();
    EXPECT_EQ(manager.refreshes, 0);
    EXPECT_EQ(Written(L"Peripheral 3", L"19"), L"2.5"); // the copy the test made at open
}

TEST_F(ProjectFlowTest, FactoryAnswersOnlyTheChipProfileIdentifier)
{
    auto factory = reinterpret_cast<CmCreateComponentInstanceFn>(dlsym(holder.Module(), "CreateComponentInstance"));
    ASSERT_NE(factory, nullptr);
    void* out = &out;
    EXPECT_EQ(factory(&kIidEmitraFacade, &out), 0);
    EXPECT_EQ(out, &out);
    EXPECT_EQ(factory(nullptr, &out), 0);

    ASSERT_EQ(factory(&kIidSorvelFacade, &out), 1);
    auto* second = static_cast<I_SorvelFacade*>(out);
    void* answer = nullptr;
    EXPECT_TRUE(second->QueryService(&kIidProjectManager, &answer));
    EXPECT_EQ(answer, second);
    EXPECT_FALSE(second->QueryService(&kIidEmitraFacade, &answer));
    EXPECT_EQ(answer, nullptr);
    second->Release();
}

} // namespace
} // namespace sorvel_test
