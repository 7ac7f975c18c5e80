// Where the INI layer meets the file system: a file it cannot write back
// faithfully is refused, and what is no regular file is never waited on.
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "C_CmIniDocument.h"
#include "CmProfile.h"
#include "IniTestSupport.h"

namespace orlith::common::test {
namespace {

// A UTF-16 file that lost one byte: re-encoding it would shift every later
// unit, so it reads as far as whole units go and is never rewritten.
TEST(IniFileLayer, Utf16WithAnOddByteCountReadsButIsNeverRewritten)
{
    TempFolder folder;
    const std::wstring file = folder.File("cut.ini");
    const std::string bytes = Utf16LeWithBom(L"[Wide]\r\nKey=ab\r\n") + "\x41";
    WriteBytes(file, bytes);

    C_CmIniDocument doc;
    ASSERT_TRUE(doc.LoadForUpdate(file));
    EXPECT_EQ(doc.Value(L"Wide", L"Key"), L"ab");
    doc.SetValue(L"Wide", L"Key", L"cd");
    EXPECT_FALSE(doc.Save(file));
    EXPECT_EQ(doc.SaveReporting(file, CmFlush::kNo), EILSEQ);
    EXPECT_FALSE(CmWriteProfileString(L"Wide", L"Other", L"1", file.c_str()));
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_EQ(CmReadProfileString(file, L"Wide", L"Key"), L"ab");

    // New content from elsewhere is complete text again and may be saved.
    doc.SetText(L"[Wide]\r\nKey=ef\r\n");
    EXPECT_TRUE(doc.Save(file));
    EXPECT_EQ(ReadBytes(file), Utf16LeWithBom(L"[Wide]\r\nKey=ef\r\n"));
}

TEST(IniFileLayer, SaveReportsTheSystemsReason)
{
    TempFolder folder;
    C_CmIniDocument doc;
    doc.SetText(L"[S]\nk=v\n");
    EXPECT_EQ(doc.SaveReporting(folder.File("missing/x.ini"), CmFlush::kYes), ENOENT);
    std::filesystem::create_directory(folder.Path() / "dir.ini");
    EXPECT_EQ(doc.SaveReporting(folder.File("dir.ini"), CmFlush::kYes), EISDIR);
    ASSERT_EQ(doc.SaveReporting(folder.File("scratch.ini"), CmFlush::kNo), 0);
    EXPECT_EQ(ReadBytes(folder.File("scratch.ini")), "[S]\nk=v\n");
}

// A FIFO where a chip file belongs used to hang every read; now it is no file.
TEST(IniFileLayer, FifoIsRefusedWithoutBlocking)
{
    TempFolder folder;
    const std::wstring fifo = folder.File("chip.ini");
    ASSERT_EQ(::mkfifo(CmToUtf8(fifo).c_str(), 0600), 0);
    ::alarm(10);
    C_CmIniDocument doc;
    EXPECT_FALSE(doc.Load(fifo));
    EXPECT_FALSE(doc.LoadForUpdate(fifo));
    EXPECT_EQ(CmReadProfileString(fifo, L"S", L"k", L"dflt"), L"dflt");
    EXPECT_FALSE(CmWriteProfileString(L"S", L"k", L"v", fifo.c_str()));
    ::alarm(0);
}

// A folder named in bytes that are not UTF-8: the wide path given to the INI
// layer must reach that folder and no other.
TEST(IniFileLayer, PathInInvalidUtf8NamesItsOwnFile)
{
    TempFolder folder;
    const std::string project = (folder.Path() / "proj\xE9").string();
    const std::string decoy = (folder.Path() / "proj\xC3\xA9").string();
    std::filesystem::create_directory(project);
    std::filesystem::create_directory(decoy);
    const std::wstring file = CmPathFromBytes(project + "/blinky.kvp");

    ASSERT_TRUE(CmWriteProfileString(L"COMMON", L"ChipName", L"TK8P2711", file.c_str()));
    EXPECT_EQ(ReadBytes(std::filesystem::path(project + "/blinky.kvp")), "[COMMON]\nChipName=TK8P2711\n");
    EXPECT_TRUE(std::filesystem::is_empty(decoy));
    EXPECT_EQ(CmReadProfileString(file, L"COMMON", L"ChipName"), L"TK8P2711");
}

} // namespace
} // namespace orlith::common::test
