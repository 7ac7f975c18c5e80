// The golden comparison every test relies on: a comparison that passed
// without comparing would hide every regression behind it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "GoldenFile.h"
#include "TempFolder.h"

namespace tk8::test {
namespace {

// Sets KORVANE_UPDATE_GOLDEN for one test and puts the old value back.
class UpdateMode {
public:
    // The old value is copied before setenv, because setenv may replace the string that getenv
    // returned.
    explicit UpdateMode(const char* value)
    {
        if (const char* old = std::getenv(kName))
            m_old = old;
        ::setenv(kName, value, 1);
    }
    ~UpdateMode()
    {
        // A variable that was unset before is unset again, rather than being left set to an empty
        // value.
        if (m_old)
            ::setenv(kName, m_old->c_str(), 1);
        else
            ::unsetenv(kName);
    }
    // Copying is deleted so that restoring happens exactly once.
    UpdateMode(const UpdateMode&) = delete;
    UpdateMode& operator=(const UpdateMode&) = delete;

private:
    static constexpr const char* kName = "KORVANE_UPDATE_GOLDEN";
    std::optional<std::string> m_old;
};

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(GoldenFile, BytesMatchOnlyExactly)
{
    // An empty value means comparing, not updating.
    UpdateMode off("");
    TempFolder folder;
    const auto golden = folder.Native() / "out.c";
    Write(golden, "int a;\r\nint b;\r\n");
    EXPECT_EQ(CompareWithGoldenFile("int a;\r\nint b;\r\n", golden), "");

    const std::string lf = CompareWithGoldenFile("int a;\nint b;\n", golden);
    EXPECT_NE(lf.find(golden.string()), std::string::npos) << lf;
    // The first six characters "int a;" match, and index 6 holds '\r' against '\n'.
    EXPECT_NE(lf.find("at character 6"), std::string::npos) << lf;
    // The texts share a full prefix here, so only the length difference can fail the comparison.
    EXPECT_NE(CompareWithGoldenFile("int a;\r\nint b;\r\n\r\n", golden), ""); // one more line
    EXPECT_NE(CompareWithGoldenFile("int a;\r\n", golden), "");               // cut short
    EXPECT_NE(CompareWithGoldenFile(std::string_view(), golden), "");
}

TEST(GoldenFile, AMissingFileFailsAndIsNotCreated)
{
    // None of these values is "1", so each of them must compare and not create the file.
    for (const char* mode : {"", "0", "yes"}) {
        SCOPED_TRACE(mode);
        UpdateMode notUpdating(mode);
        TempFolder folder;
        const auto golden = folder.Native() / "missing.txt";
        EXPECT_EQ(CompareWithGoldenFile("text", golden), "missing golden file " + golden.string());
        EXPECT_EQ(CompareWithGoldenFile(std::wstring(L"text"), golden), "missing golden file " + golden.string());
        EXPECT_FALSE(std::filesystem::exists(golden));
    }
}

TEST(GoldenFile, NotationLinesBreakAfterEverySlashAndBackslash)
{
    TempFolder folder;
    const auto golden = folder.Native() / "main.txt";
    // U+00B5 is stored as the UTF-8 bytes C2 B5.
    const std::wstring code = L"void main(void)/{\\FGIE = 1;\\x = 0x\u00B5;/}//";
    {
        UpdateMode on("1");
        EXPECT_EQ(CompareWithGoldenFile(code, golden, GoldenLayout::NotationLines), "");
    }
    // A break follows each "/" and "\", and one more comes at the end. That is why the closing
    // "//" becomes "/\n/\n" followed by "\n".
    EXPECT_EQ(ReadFileBytes(golden), "void main(void)/\n{\\\nFGIE = 1;\\\nx = 0x\xC2\xB5;/\n}/\n/\n\n");

    UpdateMode off("");
    EXPECT_EQ(CompareWithGoldenFile(code, golden, GoldenLayout::NotationLines), "");
    // Line breaks in the file are layout only; every other character counts.
    Write(golden, "void main(void)/{\\FGIE = 1;\\\n\nx = 0x\xC2\xB5;/}//");
    EXPECT_EQ(CompareWithGoldenFile(code, golden, GoldenLayout::NotationLines), "");
    EXPECT_NE(CompareWithGoldenFile(code + L" ", golden, GoldenLayout::NotationLines), "");
    // As is, the same file is not the text.
    EXPECT_NE(CompareWithGoldenFile(code, golden), "");
}

TEST(GoldenFile, UpdateModeWritesWhatTheNextRunCompares)
{
    TempFolder folder;
    const auto bytesFile = folder.Native() / "out.asm";
    const auto textFile = folder.Native() / "out.txt";
    Write(bytesFile, "old");
    {
        UpdateMode on("1");
        EXPECT_EQ(CompareWithGoldenFile("new\r\n", bytesFile), "");
        // The text file did not exist before, so update mode creates it.
        EXPECT_EQ(CompareWithGoldenFile(std::wstring(L"\u0416\n"), textFile), "");
    }
    EXPECT_EQ(ReadFileBytes(bytesFile), "new\r\n");
    // U+0416 is D0 96 in UTF-8.
    EXPECT_EQ(ReadFileBytes(textFile), "\xD0\x96\n");
    UpdateMode off("");
    EXPECT_EQ(CompareWithGoldenFile("new\r\n", bytesFile), "");
    EXPECT_EQ(CompareWithGoldenFile(std::wstring(L"\u0416\n"), textFile), "");
}

TEST(GoldenFile, UpdateModeReportsAGoldenFileItCannotWrite)
{
    UpdateMode on("1");
    TempFolder folder;
    // The parent folder does not exist, so the stream cannot open and the write reports failure.
    const auto golden = folder.Native() / "no such folder" / "out.c";
    EXPECT_EQ(CompareWithGoldenFile("x", golden), "cannot write " + golden.string());
}

} // namespace
} // namespace tk8::test
