// Bad chip files, project files and working-copy folders: one clear message,
// nothing lost, no crash.
#include "SorvelHarness.h"

namespace sorvel_test {
namespace {

using BadInputTest = SorvelTest;

// One chip file case: readable rows must start with no message, unreadable ones must fail with
// exactly one error entry naming the path as given.
struct ChipRow {
    const char* why;
    std::string chipPath; // as given to SetChipFile
    bool readable;
};

// Every row checks the same empty chip afterwards, and CloseProfile at the end of each pass keeps
// one row's state out of the next.
TEST_F(BadInputTest, ChipFilesThatCannotBeReadOpenAnEmptyChip)
{
    // The empty file is readable, so StartProject returns 1 and nothing is reported, yet it still
    // yields a chip with no peripherals, just like the unreadable rows.
    const ChipRow rows[] = {
        {"missing file", DataPath("TK8P9999.ini"), false},
        {"a folder", std::string(KORVANE_TEST_DATA), false},
        {"no path at all", "", false},
        {"empty file", DataPath("empty_chip.ini"), true},
    };
    for (const ChipRow& row : rows) {
        SCOPED_TRACE(row.why);
        // Each row counts its own messages; without clearing, the second failing row would see two
        // entries.
        recorder.Clear();
        Sorvel().SetProjectFile(projectPath.c_str());
        Sorvel().SetChipFile(Wide(row.chipPath).c_str());
        EXPECT_EQ(Sorvel().StartProject(0), row.readable ? 1 : 0);
        if (row.readable) {
            EXPECT_TRUE(recorder.Entries().empty());
        } else {
            ASSERT_EQ(recorder.Entries().size(), 1u);
            EXPECT_EQ(recorder.Entries()[0].text, L"Failed to read chip file - " + Wide(row.chipPath));
            EXPECT_EQ(recorder.Entries()[0].caption, L"error");
            EXPECT_EQ(recorder.Entries()[0].icon, kCmIconError);
        }
        // No peripherals, but the chip-wide object answers, so the program
        // builds an empty page list instead of tripping over a null.
        I_PeripheralSettings* chip = Sorvel().GetPeripheralSettings(0);
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->GetListCount(14), 0);
        EXPECT_EQ(chip->GetText(17), nullptr);
        // Item 23 mirrors a project option rather than chip data, so it still answers 1 with no
        // chip.
        EXPECT_EQ(chip->GetInt(23), 1);
        EXPECT_EQ(Sorvel().GetPeripheralSettings(3), nullptr);
        EXPECT_EQ(Sorvel().GetTemplateFile1(), nullptr);
        EXPECT_EQ(Sorvel().HasGlobalControl(), 0);
        // With a started project, even an empty one, finishing succeeds; compare 0 before any
        // project below.
        EXPECT_EQ(Sorvel().FinishNewProject(), 1);
        // ChipName falls back to the file name's stem, e.g. "TK8P9999" for the missing
        // TK8P9999.ini.
        const std::wstring stem = Wide(fs::path(row.chipPath).stem().string());
        EXPECT_EQ(Written(L"COMMON", L"ChipName"), stem);
        Sorvel().CloseProfile();
    }
}

TEST_F(BadInputTest, ProjectFileThatCannotBeReadIsReportedOnce)
{
    Sorvel().SetProjectFile(projectPath.c_str()); // never created
    Sorvel().SetChipFile(Wide(DataPath(kChip)).c_str());
    // The chip still loads, so the failure costs only the project's own values.
    EXPECT_EQ(Sorvel().StartProject(1), 0);
    ASSERT_EQ(recorder.Entries().size(), 1u);
    EXPECT_EQ(recorder.Entries()[0].text, L"Failed to read project file - " + projectPath);
    // The chip's defaults are there to work with.
    EXPECT_EQ(Settings(3).GetInt(5), 16);
    EXPECT_EQ(Sorvel().GetCodeType(), 100);
}

TEST_F(BadInputTest, UnwritableWorkingCopyKeepsEditsAndReportsOnce)
{
    const fs::path missingFolder = folder / "not-there";
    projectPath = Wide((missingFolder / "Blink.kvp").string());
    workingCopy = projectPath + L".bk";
    // The working copy's folder does not exist, so every write of it fails from here on.
    StartNew(); // SetInterruptControl already fails to write

    Settings(3).SetText(5, L"32", 1);
    EXPECT_EQ(Settings(3).Commit(), 1);
    Sorvel().SetCodeType(500);
    Settings(3).SetText(7, L"KHZ", 0);
    // Several writes failed (the option set in StartNew, the commit, the code type, the direct
    // set), yet only one message is shown.
    ASSERT_EQ(recorder.Entries().size(), 1u);
    EXPECT_EQ(recorder.Entries()[0].text, L"Failed to write working copy - " + workingCopy);
    EXPECT_EQ(recorder.Entries()[0].caption, L"error");
    // Failed writes do not roll back the in-memory values.
    EXPECT_EQ(Text(Settings(3).GetText(5)), L"32");
    EXPECT_EQ(Sorvel().GetCodeType(), 500);
    // The writer does not create missing folders.
    EXPECT_FALSE(fs::exists(missingFolder));

    // Once the folder is there, the next write brings every earlier edit along.
    fs::create_directories(missingFolder);
    Settings(3).SetText(13, L"1", 1);
    Settings(3).Commit();
    // The successful write adds no message and clears nothing already shown.
    EXPECT_EQ(recorder.Entries().size(), 1u);
    EXPECT_EQ(Written(L"Peripheral 3", L"13"), L"1");
    EXPECT_EQ(Written(L"Peripheral 3", L"5"), L"32");
    EXPECT_EQ(Written(L"Peripheral 3", L"7"), L"KHZ");
    EXPECT_EQ(Written(L"COMMON", L"CodeType"), L"500");
    EXPECT_EQ(Written(L"COMMON", L"InterruptControl"), L"1");
}

TEST_F(BadInputTest, CallsBeforeAnyProjectAreHarmless)
{
    // Nothing was started, so each call answers its empty value instead of crashing.
    EXPECT_EQ(Sorvel().GetPeripheralSettings(0), nullptr);
    EXPECT_EQ(Sorvel().GetTemplateFile1(), nullptr);
    EXPECT_EQ(Sorvel().GetTemplateFile2(), nullptr);
    EXPECT_EQ(Sorvel().FinishNewProject(), 0);
    EXPECT_EQ(Sorvel().GetActivePeripheral(), -1);
    EXPECT_EQ(Sorvel().CloseProfile(), 1);
    EXPECT_EQ(Sorvel().SetChipFile(nullptr), 0);
    EXPECT_EQ(Sorvel().Reserved11(), 0);
    EXPECT_TRUE(recorder.Entries().empty());
    // No call here writes a working copy.
    EXPECT_FALSE(fs::exists(CmToUtf8(workingCopy)));
}

} // namespace
} // namespace sorvel_test
