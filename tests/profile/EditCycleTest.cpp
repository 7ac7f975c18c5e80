// A setting change end to end: user edit -> mark -> preview refresh -> commit
// -> working copy; reset through update mode 0; page type and active page.
#include "SorvelHarness.h"

namespace sorvel_test {
namespace {

using EditCycleTest = SorvelTest;

TEST_F(EditCycleTest, UserEditMarksRefreshesAndCommitWritesTheWorkingCopy)
{
    StartNew();
    I_PeripheralSettings& timers = Settings(3);
    timers.SetPageType(1); // peripheral 3 is not the active one: no refresh
    EXPECT_EQ(manager.refreshes, 0);

    EXPECT_EQ(timers.SetInt(13, 1, 1), 1);
    EXPECT_EQ(manager.refreshes, 1);
    EXPECT_EQ(timers.IsMarked(1, 13), 1);
    EXPECT_EQ(timers.IsMarked(0, 13), 0);
    EXPECT_EQ(timers.GetInt(13), 1);
    // Pending only: the working copy does not have it yet.
    EXPECT_EQ(Written(L"Peripheral 3", L"13"), L"<missing>");

    const wchar_t* before = timers.GetText(13);
    EXPECT_EQ(timers.Commit(), 1);
    EXPECT_EQ(Written(L"Peripheral 3", L"13"), L"1");
    // The value did not change, so the text handed out earlier still holds.
    EXPECT_EQ(timers.GetText(13), before);
    EXPECT_EQ(Text(before), L"1");
    // Committing does not clear the mark; the next user edit moves it.
    EXPECT_EQ(timers.IsMarked(1, 13), 1);
    timers.SetText(17, L"Fcpu/64", 1);
    EXPECT_EQ(timers.IsMarked(1, 13), 0);
    EXPECT_EQ(timers.IsMarked(1, 17), 1);
    EXPECT_EQ(manager.refreshes, 2);

    // Other peripherals' values are not written by this commit.
    EXPECT_EQ(Written(L"Peripheral 3", L"17"), L"<missing>");
    EXPECT_FALSE(fs::exists(CmToUtf8(projectPath))); // the project file is never written
    EXPECT_TRUE(recorder.Entries().empty());
}

TEST_F(EditCycleTest, UpdateModeZeroDropsPendingValuesAndTheMark)
{
    Open("opened.kvp");
    I_PeripheralSettings& timers = Settings(3);
    EXPECT_EQ(timers.GetUpdateMode(), 1);
    timers.SetText(19, L"9.5", 1);
    timers.SetText(40, L"extra", 1);
    ASSERT_EQ(timers.IsMarked(0, 40), 1);

    timers.SetUpdateMode(0);
    EXPECT_EQ(timers.GetUpdateMode(), 0);
    EXPECT_EQ(Text(timers.GetText(19)), L"2.5"); // committed again
    EXPECT_EQ(timers.GetText(40), nullptr);
    EXPECT_EQ(timers.IsMarked(0, 40), 0);

    // A page reloading under mode 0: edits are held but neither marked nor
    // refreshed.
    const int refreshes = manager.refreshes;
    timers.SetText(19, L"3.0", 1);
    EXPECT_EQ(manager.refreshes, refreshes);
    EXPECT_EQ(timers.IsMarked(0, 19), 0);
    EXPECT_EQ(Text(timers.GetText(19)), L"3.0");
    timers.SetUpdateMode(1);
    EXPECT_EQ(timers.GetUpdateMode(), 1);

    // Only this peripheral's pending values go.
    Settings(1).SetText(2, L"1", 1);
    timers.SetUpdateMode(0);
    EXPECT_EQ(Text(Settings(1).GetText(2)), L"1");
    EXPECT_EQ(Written(L"Peripheral 3", L"19"), L"2.5");
}

TEST_F(EditCycleTest, PageNormalisingAValueCommitsItWithoutMarkOrRefresh)
{
    StartNew();
    I_PeripheralSettings& timers = Settings(3);
    timers.SetText(7, L"KHZ", 0);
    EXPECT_EQ(manager.refreshes, 0);
    EXPECT_EQ(timers.IsMarked(0, 7), 0);
    EXPECT_EQ(Written(L"Peripheral 3", L"7"), L"KHZ");
    timers.SetUpdateMode(0); // a reset keeps it: it is committed
    EXPECT_EQ(Text(timers.GetText(7)), L"KHZ");
}

TEST_F(EditCycleTest, PageTypeAndActivePeripheral)
{
    StartNew();
    I_PeripheralSettings& timers = Settings(3);
    EXPECT_EQ(Sorvel().GetActivePeripheral(), -1);
    EXPECT_EQ(timers.GetPageType(), 0);
    EXPECT_EQ(timers.IsUnitShown(0), 0); // not active yet

    EXPECT_EQ(Sorvel().SetActivePeripheral(3), 1);
    EXPECT_EQ(manager.refreshes, 1);
    EXPECT_EQ(Sorvel().GetActivePeripheral(), 3);
    EXPECT_EQ(Written(L"COMMON", L"ActivePeripheral"), L"3");

    timers.SetPageType(4); // TC0 on the active peripheral
    EXPECT_EQ(manager.refreshes, 2);
    EXPECT_EQ(timers.GetPageType(), 4);
    EXPECT_EQ(timers.IsUnitShown(4), 1);
    EXPECT_EQ(timers.IsUnitShown(0), 0);
    Settings(1).SetPageType(0); // not active: no refresh
    EXPECT_EQ(manager.refreshes, 2);
    EXPECT_EQ(Settings(1).IsUnitShown(0), 0);

    timers.SetInt(13, 1, 1);
    EXPECT_EQ(timers.IsMarked(4, 13), 1); // the page type is the mark's unit
}

TEST_F(EditCycleTest, ChipWideItemsMirrorTheOptions)
{
    StartNew();
    Sorvel().SetGenerateMain(0);
    I_PeripheralSettings& chip = Settings(0);
    EXPECT_EQ(chip.GetInt(23), 0); // the chip says 1; the option wins
    EXPECT_EQ(chip.GetInt(25), 1);
    EXPECT_EQ(chip.GetInt(26), 1);
    EXPECT_EQ(chip.GetInt(22), 1);  // new project: the chip's first page
    EXPECT_EQ(chip.GetInt(27), 0);
    EXPECT_EQ(Text(chip.GetText(17)), L"TK8P2711");
    EXPECT_EQ(chip.GetListCount(14), 5);
    EXPECT_EQ(Text(chip.GetListItem(14, 3)), L"Trivela");

    Sorvel().SetInterruptControl(0);
    EXPECT_EQ(Text(chip.GetText(25)), L"0");
    // Writing a mirrored item sets the option itself.
    chip.SetInt(26, 0, 0);
    EXPECT_EQ(Sorvel().GetWatchdogControl(), 0);
    EXPECT_EQ(Written(L"COMMON", L"WatchdogControl"), L"0");
}

TEST_F(EditCycleTest, OptionsAreStoredAtOnceAndOnlyACodeTypeChangeRefreshes)
{
    StartNew();
    EXPECT_EQ(Sorvel().SetCodeType(100), 1);
    EXPECT_EQ(manager.refreshes, 0);
    EXPECT_EQ(Sorvel().SetCodeType(500), 1);
    EXPECT_EQ(manager.refreshes, 1);
    EXPECT_EQ(Sorvel().GetCodeType(), 500);
    EXPECT_EQ(Written(L"COMMON", L"CodeType"), L"500");
    EXPECT_EQ(Sorvel().SetCodeType(7), 0); // not a code type: refused
    EXPECT_EQ(Sorvel().GetCodeType(), 500);

    Sorvel().SetInterruptControl(0);
    Sorvel().SetWatchdogControl(5);
    Sorvel().SetGenerateMain(0);
    EXPECT_EQ(Sorvel().GetInterruptControl(), 0);
    EXPECT_EQ(Sorvel().GetWatchdogControl(), 1);
    EXPECT_EQ(Sorvel().GetGenerateMain(), 0);
    EXPECT_EQ(Written(L"COMMON", L"InterruptControl"), L"0");
    EXPECT_EQ(Written(L"COMMON", L"WatchdogControl"), L"1");
    EXPECT_EQ(Written(L"COMMON", L"GenerateMain"), L"0");
    EXPECT_EQ(manager.refreshes, 1);
}

TEST_F(EditCycleTest, SettingsObjectsIgnoreCallersReleases)
{
    StartNew();
    I_PeripheralSettings* timers = Sorvel().GetPeripheralSettings(3);
    timers->AddRef();
    timers->Release();
    timers->Release(); // one too many: still the component's object
    EXPECT_EQ(Text(timers->GetText(5)), L"16");
    EXPECT_EQ(Sorvel().GetPeripheralSettings(3), timers);
    void* answer = &answer;
    EXPECT_FALSE(timers->QueryService(&kIidSorvelFacade, &answer));
    EXPECT_EQ(answer, nullptr);
    EXPECT_EQ(timers->Reserved14(), 0);
    EXPECT_EQ(timers->Reserved15(), 0);
}

} // namespace
} // namespace sorvel_test

namespace sorvel_test {
namespace {

TEST_F(EditCycleTest, CommittedTextReadsBackTheSameAfterReopening)
{
    struct Row {
        int item;
        const wchar_t* set;
        const wchar_t* readBack;
    };
    const Row rows[] = {
        {50, L"  padded ", L"  padded "},     // the INI layer would trim bare blanks
        {51, L"'quoted'", L"'quoted'"},       // ... and strip bare outer quotes
        {52, L"\"", L"\""},                   // a lone quote is no pair
        {53, L"two\r\nlines", L"two  lines"}, // a value is one line, in memory too
        {54, L"", L""},
        {55, L"Fcpu/8, slow|a b", L"Fcpu/8, slow|a b"},
    };
    StartNew();
    for (const Row& row : rows)
        Settings(3).SetText(row.item, row.set, 1);
    Settings(3).Commit();
    EXPECT_EQ(Text(Settings(3).GetText(53)), L"two  lines");

    Sorvel().CloseProfile();
    fs::copy_file(CmToUtf8(workingCopy), CmToUtf8(projectPath));
    Sorvel().StartProject(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        EXPECT_EQ(Text(Settings(3).GetText(row.item)), row.readBack);
    }
}

} // namespace
} // namespace sorvel_test
