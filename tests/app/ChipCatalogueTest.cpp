// The chip catalogue and the New Project dialog's logic, on fixture files and
// temporary folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "C_ChipCatalogue.h"
#include "C_CmMessageRecorder.h"
#include "C_NewProjectSetup.h"
#include "CmText.h"
#include "TempFolder.h"

namespace tk8::app {
namespace {

using orlith::common::C_CmMessageRecorder;
using Chips = std::vector<std::wstring>;

std::wstring Fixture(const char* name)
{
    // Fixture files lie under the KORVANE_TEST_DATA folder set at build time; the UTF-8 path
    // becomes the wide string the loaders take.
    return orlith::common::CmFromUtf8(std::string(KORVANE_TEST_DATA) + "/" + name);
}

TEST(ChipCatalogue, SplitTable)
{
    // SplitChipList splits on every comma and trims nothing: n commas give n + 1 entries, so empty
    // text gives one empty entry.
    const struct {
        const wchar_t* list;
        Chips chips;
    } cases[] = {
        {L"A,B", {L"A", L"B"}},
        {L"A,B,", {L"A", L"B", L""}},   // a trailing comma gives an empty last entry
        {L"", {L""}},
        {L",A", {L"", L"A"}},
        {L"A,,B", {L"A", L"", L"B"}},
        {L" A ,B", {L" A ", L"B"}},     // kept exactly as stored
    };
    for (const auto& c : cases)
        EXPECT_EQ(C_ChipCatalogue::SplitChipList(c.list), c.chips) << c.list;
}

TEST(ChipCatalogue, ReadsSeriesAndChips)
{
    C_ChipCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(Fixture("catalogue_two_series.ini")));
    EXPECT_EQ(catalogue.SeriesNames(), (Chips{L"TK8P27 series", L"TK8P30 series"}));
    EXPECT_EQ(catalogue.Chips(L"TK8P27 series"), (Chips{L"TK8P2711", L"TK8P2712"}));
    // A chip list ending in a comma keeps its empty last entry, and an unknown series gives one
    // empty name, the same as splitting empty text.
    EXPECT_EQ(catalogue.Chips(L"TK8P30 series"), (Chips{L"TK8P3001", L"TK8P3002", L""}));
    EXPECT_EQ(catalogue.Chips(L"unknown"), (Chips{L""}));
    // HasChip compares exactly, so case matters, and the empty entries of the lists never count as
    // a chip.
    EXPECT_TRUE(catalogue.HasChip(L"TK8P3002"));
    EXPECT_FALSE(catalogue.HasChip(L"tk8p3002"));
    EXPECT_FALSE(catalogue.HasChip(L""));
}

TEST(ChipCatalogue, LaterSeriesOfTheSameNameWinsButBothAreListed)
{
    C_ChipCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(Fixture("catalogue_duplicate_series.ini")));
    // Series names are listed in file order with the repeat included, while the chips of a
    // repeated name come only from its later series.
    EXPECT_EQ(catalogue.SeriesNames(), (Chips{L"Same", L"Other", L"Same"}));
    EXPECT_EQ(catalogue.Chips(L"Same"), (Chips{L"C1", L"C2"}));
    EXPECT_FALSE(catalogue.HasChip(L"A1"));
}

TEST(ChipCatalogue, CountBeyondTheSeriesGivesEmptyNames)
{
    // The count in the file names more series than exist.
    C_ChipCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(Fixture("catalogue_count_too_high.ini")));
    // The reader trims values; the missing second series reads as empty text.
    EXPECT_EQ(catalogue.SeriesNames(), (Chips{L"Spaced series", L""}));
}

TEST(ChipCatalogue, MissingFileIsEmpty)
{
    C_ChipCatalogue catalogue;
    // Load reports a missing file with false and leaves no series.
    EXPECT_FALSE(catalogue.Load(Fixture("no_such_catalogue.ini")));
    EXPECT_TRUE(catalogue.SeriesNames().empty());
}

TEST(NewProjectSetup, DefaultNameSkipsExistingFilesAndFolders)
{
    TempFolder temp;
    // Numbering starts at 1 and skips every name already used by a folder or a plain file: with
    // Project(1) a folder and Project(2) a file, the next free name is Project(3).
    EXPECT_EQ(C_NewProjectSetup::DefaultProjectName(temp.Path()), L"Project(1)");
    std::filesystem::create_directory(temp.Native() / "Project(1)");
    std::ofstream(temp.Native() / "Project(2)") << "a file counts too";
    EXPECT_EQ(C_NewProjectSetup::DefaultProjectName(temp.Path()), L"Project(3)");
}

TEST(NewProjectSetup, OkNeedsNameAndLocation)
{
    // Both the name and the location must be non-empty; the location is not checked on disk.
    EXPECT_TRUE(C_NewProjectSetup::CanAccept(L"a", L"/tmp"));
    EXPECT_FALSE(C_NewProjectSetup::CanAccept(L"", L"/tmp"));
    EXPECT_FALSE(C_NewProjectSetup::CanAccept(L"a", L""));
}

TEST(NewProjectSetup, CreatesFolderAndEmptyProjectFile)
{
    TempFolder temp;
    C_CmMessageRecorder messages;
    const S_NewProjectRequest request{L"TK8P2711", L"Blink", temp.Path(), true};
    // The project file sits in a folder named after the project: <location>/Blink/Blink.kvp.
    EXPECT_EQ(C_NewProjectSetup::ProjectFile(request), temp.Path() + L"/Blink/Blink.kvp");
    ASSERT_TRUE(C_NewProjectSetup::CreateProjectFolder(request));
    EXPECT_TRUE(messages.Entries().empty());
    // On success the file is created empty and no message is shown.
    EXPECT_EQ(std::filesystem::file_size(temp.Native() / "Blink" / "Blink.kvp"), 0u);
}

TEST(NewProjectSetup, RefusalsShowTheirMessageAndLeaveNothing)
{
    TempFolder temp;
    std::filesystem::create_directory(temp.Native() / "Taken");
    const struct {
        S_NewProjectRequest request;
        const wchar_t* message;
    } cases[] = {
        {{L"TK8P2711", L"Taken", temp.Path(), true}, L"The project folder is exist!"},
        {{L"TK8P2711", L"x", temp.Path() + L"/missing/parent", true}, L"Failed to create project path!"},
        {{L"TK8P2711", L"a/b", temp.Path(), true}, L"Failed to create project path!"},
    };
    // Each refusal shows exactly one warning with the program caption; a missing parent folder and
    // a name holding a slash share one message.
    for (const auto& c : cases) {
        C_CmMessageRecorder messages;
        EXPECT_FALSE(C_NewProjectSetup::CreateProjectFolder(c.request));
        ASSERT_EQ(messages.Entries().size(), 1u);
        EXPECT_EQ(messages.Entries()[0].text, c.message);
        EXPECT_EQ(messages.Entries()[0].caption, L"TK8Korvane");
        EXPECT_EQ(messages.Entries()[0].icon, orlith::common::kCmIconWarning);
    }
    // Afterwards the temporary folder holds only Taken, so no refused request leaves a folder
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Native()), {}), 1);
}

TEST(NewProjectSetup, ALocationThatIsAFileIsRefused)
{
    // No folder can be made inside a regular file, whoever runs the test.
    TempFolder temp;
    const std::wstring file = temp.Path() + L"/not-a-folder";
    std::ofstream(orlith::common::CmToUtf8(file)) << "x";
    C_CmMessageRecorder messages;
    // The location is the file itself, so the project folder would have to be made inside it.
    EXPECT_FALSE(C_NewProjectSetup::CreateProjectFolder({L"TK8P2711", L"P", file, true}));
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Failed to create project path!");
}

TEST(NewProjectSetup, UnwritableLocationIsRefused)
{
    // Root ignores permission bits, so the refusal could not be provoked.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    TempFolder temp;
    // Without owner write permission nothing can be created inside the folder.
    std::filesystem::permissions(temp.Native(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    C_CmMessageRecorder messages;
    EXPECT_FALSE(C_NewProjectSetup::CreateProjectFolder({L"TK8P2711", L"P", temp.Path(), true}));
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"Failed to create project path!");
    std::filesystem::permissions(temp.Native(), std::filesystem::perms::owner_all);
}

} // namespace
} // namespace tk8::app
