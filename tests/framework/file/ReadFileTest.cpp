// Reading files and naming them: only regular files are read, a FIFO never
// blocks, and paths travel as bytes.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "CmFile.h"
#include "CmText.h"
#include "FileTestSupport.h"

using namespace std::literals;

namespace orlith::common::test {
namespace {

TEST(ReadFile, ReadsEveryByteOfARegularFile)
{
    ByteFolder folder;
    const std::string bytes = "a\0b\r\n\xFF"s + std::string(200000, 'z'); // longer than one read
    Put(folder / "chip.ini", bytes);
    std::string read = "stale";
    ASSERT_EQ(CmReadFile(folder / "chip.ini", read), 0);
    EXPECT_EQ(read, bytes);
    ASSERT_EQ(::symlink("chip.ini", (folder / "link.ini").c_str()), 0);
    ASSERT_EQ(CmReadFile(folder / "link.ini", read), 0);
    EXPECT_EQ(read, bytes);
}

// A FIFO where a template belongs used to block forever; it must be refused
// at once. The alarm turns a hang into a failure.
TEST(ReadFile, RefusesWhatIsNoRegularFileWithoutBlocking)
{
    ByteFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo.ini").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((folder / "dir.ini").c_str(), 0700), 0);
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {folder / "fifo.ini", ENODEV},
        {"/dev/null", ENODEV},
        {folder / "dir.ini", EISDIR},
        {folder / "missing.ini", ENOENT},
        {"", ENOENT},
    };
    ::alarm(10);
    for (const auto& c : cases) {
        std::string read = "stale";
        EXPECT_EQ(CmReadFile(c.path, read), c.error) << c.path;
        EXPECT_EQ(read, "") << c.path;
        EXPECT_EQ(CmCheckRegularFile(c.path), c.error) << c.path;
    }
    ::alarm(0);
}

TEST(ErrorText, IsTheSystemsText)
{
    EXPECT_EQ(CmErrorText(ENOSPC), "No space left on device");
    EXPECT_EQ(CmErrorText(EFBIG), "File too large");
    EXPECT_FALSE(CmErrorText(-12345).empty());
}

TEST(PathSplitter, FolderKeepsItsSlashNameIsTheRest)
{
    const struct {
        std::string_view path, folder, name;
    } cases[] = {
        {"/home/me/blinky.kvp", "/home/me/", "blinky.kvp"},
        {"blinky.kvp", "", "blinky.kvp"},
        {"/blinky.kvp", "/", "blinky.kvp"},
        {"proj/", "proj/", ""},
        {"a//b", "a//", "b"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CmFolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(CmFileNameOf(c.path), c.name) << c.path;
        const std::wstring wide = CmPathFromBytes(c.path);
        EXPECT_EQ(CmPathToBytes(CmFolderOf(wide)), c.folder) << c.path;
        EXPECT_EQ(CmPathToBytes(CmFileNameOf(wide)), c.name) << c.path;
    }
}

TEST(ExecutablePath, NamesThisTestProgram)
{
    const std::string path = CmExecutablePath();
    ASSERT_TRUE(path.starts_with("/")) << path;
    EXPECT_EQ(CmFileNameOf(path), "framework_file_tests");
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
}

// Every byte string must come back as itself: invalid bytes included, so a
// wide path never names another file.
TEST(PathBytes, RoundTripIsLossless)
{
    const std::string cases[] = {
        "plain/blinky.kvp",
        "caf\xC3\xA9/\xE2\x82\xAC.kvp", // valid UTF-8
        "caf\xE9/x.kvp",                // Latin-1, not UTF-8
        "\xFF\xFE\x80",
        "\xC3",             // a sequence cut short
        "\xC0\xAF",         // overlong "/"
        "\xED\xB2\x80",     // an encoded surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xF0\x9F\x98\x80", // outside the BMP
    };
    for (const std::string& bytes : cases) {
        EXPECT_EQ(CmPathToBytes(CmPathFromBytes(bytes)), bytes) << ::testing::PrintToString(bytes);
        // Code that still encodes paths with CmToUtf8 gets the same bytes.
        EXPECT_EQ(CmToUtf8(CmPathFromBytes(bytes)), bytes) << ::testing::PrintToString(bytes);
    }
    EXPECT_EQ(CmPathFromBytes("caf\xC3\xA9"), L"caf\u00E9");
    EXPECT_EQ(CmPathFromBytes("caf\xE9"), L"caf\xDCE9");
    EXPECT_EQ(CmPathToBytes(L"caf\xDCE9"), "caf\xE9");
}

// Text that is no path keeps its Latin-1 reading.
TEST(PathBytes, TextConversionStillReadsLatin1)
{
    EXPECT_EQ(CmFromUtf8("caf\xE9"), L"caf\u00E9");
    EXPECT_EQ(CmToUtf8(L"caf\u00E9"), "caf\xC3\xA9");
    // Surrogates that are no byte escape still cannot be encoded.
    EXPECT_EQ(CmToUtf8(L"\xD800|\xDC7F"), "\xEF\xBF\xBD|\xEF\xBF\xBD");
}

// The case that edited another project: a folder whose name is not UTF-8.
TEST(PathBytes, ProjectFolderWithInvalidNameIsTheSameThroughTheWideForm)
{
    ByteFolder folder;
    const std::string project = folder / "bad\xE9name";
    const std::string decoy = folder / "bad\xC3\xA9name"; // where a Latin-1 reading would lead
    ASSERT_EQ(::mkdir(project.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(decoy.c_str(), 0700), 0);
    Put(project + "/blinky.kvp", "[COMMON]\n");

    const std::wstring wide = CmPathFromBytes(project + "/blinky.kvp");
    EXPECT_EQ(CmPathToBytes(wide), project + "/blinky.kvp");
    ASSERT_EQ(CmReplaceFile(wide, "[COMMON]\nChipName=TK8P2711\n", CmFlush::kNo), 0);
    std::string read;
    ASSERT_EQ(CmReadFile(wide, read), 0);
    EXPECT_EQ(read, "[COMMON]\nChipName=TK8P2711\n");
    EXPECT_EQ(Slurp(project + "/blinky.kvp"), read);
    EXPECT_TRUE(Names(decoy).empty());
}

} // namespace
} // namespace orlith::common::test
