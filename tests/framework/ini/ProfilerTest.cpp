// C_CmProfiler: one file per object, every operation reporting S_OK or E_FAIL.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "C_CmProfiler.h"
#include "IniTestSupport.h"

namespace orlith::common::test {
namespace {

// An empty value fails like a missing key or file, and each failure still clears the buffer to an
// empty string.
TEST(Profiler, ReadStringFailsOnEmptyValueAndMissingData)
{
    TempFolder folder;
    const std::wstring file = folder.File("p.ini");
    WriteBytes(file, "[S]\nempty=\nfull=text\n");
    C_CmProfiler profiler(file);
    wchar_t buffer[16] = L"junk";

    EXPECT_EQ(profiler.ReadString(L"S", L"empty", buffer, 16), E_FAIL);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(profiler.ReadString(L"S", L"missing", buffer, 16), E_FAIL);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(profiler.ReadString(L"S", L"full", buffer, 16), S_OK);
    EXPECT_STREQ(buffer, L"text");
    EXPECT_EQ(C_CmProfiler(folder.File("none.ini")).ReadString(L"S", L"full", buffer, 16), E_FAIL);
    EXPECT_STREQ(buffer, L"");
}

TEST(Profiler, ReadIntNeedsAReadableFile)
{
    TempFolder folder;
    const std::wstring file = folder.File("p.ini");
    std::int32_t value = 1234;

    // A missing file, or a folder in its place, fails and leaves value unchanged.
    EXPECT_EQ(C_CmProfiler(file).ReadInt(L"S", L"k", &value), E_FAIL);
    EXPECT_EQ(value, 1234) << "a failed read must leave the out value alone";
    std::filesystem::create_directory(folder.Path() / "dir.ini");
    EXPECT_EQ(C_CmProfiler(folder.File("dir.ini")).ReadInt(L"S", L"k", &value), E_FAIL);
    EXPECT_EQ(value, 1234);

    WriteBytes(file, "[S]\nk=-7\n");
    C_CmProfiler profiler(file);
    EXPECT_EQ(profiler.ReadInt(L"S", L"k", &value), S_OK);
    EXPECT_EQ(value, -7);
    // In a readable file a missing key succeeds with 0, unlike the missing-file case above.
    EXPECT_EQ(profiler.ReadInt(L"S", L"missing", &value), S_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(profiler.ReadInt(L"S", L"k", nullptr), E_FAIL);

    if (::geteuid() != 0) { // permissions do not bind the superuser
        ::chmod(CmToUtf8(file).c_str(), 0000);
        value = 1234;
        EXPECT_EQ(profiler.ReadInt(L"S", L"k", &value), E_FAIL);
        EXPECT_EQ(value, 1234);
    }
}

TEST(Profiler, WriteIntStoresDecimalText)
{
    TempFolder folder;
    const std::wstring file = folder.File("p.ini");
    C_CmProfiler profiler(file);
    EXPECT_EQ(profiler.WriteInt(L"S", L"neg", -5), S_OK);
    EXPECT_EQ(profiler.WriteInt(L"S", L"min", INT_MIN), S_OK);
    EXPECT_EQ(profiler.WriteInt(L"S", L"zero", 0), S_OK);
    // The first write creates the file; INT_MIN keeps its full decimal text and reads back
    // exactly.
    EXPECT_EQ(ReadBytes(file), "[S]\nneg=-5\nmin=-2147483648\nzero=0\n");

    std::int32_t value = 0;
    EXPECT_EQ(profiler.ReadInt(L"S", L"min", &value), S_OK);
    EXPECT_EQ(value, INT_MIN);
    EXPECT_EQ(C_CmProfiler(folder.File("missing/p.ini")).WriteInt(L"S", L"k", 1), E_FAIL);
}

TEST(Profiler, GetFileNameReturnsThePathAsGiven)
{
    C_CmProfiler relative(L"relative/dir/../x.ini");
    const wchar_t* path = nullptr;
    EXPECT_EQ(relative.GetFileName(&path), S_OK);
    // The path is neither made absolute nor tidied: "dir/.." stays in.
    EXPECT_STREQ(path, L"relative/dir/../x.ini");
    EXPECT_EQ(relative.GetFileName(nullptr), E_FAIL);

    // A null path is reported as an empty name, and writes through it fail.
    C_CmProfiler none(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(none.GetFileName(&path), S_OK);
    EXPECT_STREQ(path, L"");
    EXPECT_EQ(none.WriteString(L"S", L"k", L"v"), E_FAIL);
}

TEST(Profiler, SectionsStructsAndDeletesThroughTheInterface)
{
    TempFolder folder;
    C_CmProfiler concrete(folder.File("p.ini"));
    I_CmProfiler& profiler = concrete;

    // The literal's own terminator adds the second zero that ends the list.
    EXPECT_EQ(profiler.WriteSection(L"Sec", L"a=1\0b=2\0"), S_OK);
    wchar_t buffer[32];
    EXPECT_EQ(profiler.ReadSection(L"Sec", buffer, 32), S_OK);
    // Nine characters are compared so the embedded zeros and the closing double zero are all
    // checked.
    EXPECT_EQ(std::wstring_view(buffer, 9), std::wstring_view(L"a=1\0b=2\0\0", 9));
    EXPECT_EQ(profiler.ReadSection(L"None", buffer, 32), E_FAIL);

    const unsigned char data[] = {1, 2, 250};
    unsigned char back[3] = {};
    EXPECT_EQ(profiler.WriteStruct(L"Sec", L"raw", data, 3), S_OK);
    EXPECT_EQ(profiler.ReadStruct(L"Sec", L"raw", back, 3), S_OK);
    EXPECT_EQ(std::memcmp(back, data, 3), 0);
    // A buffer of 2 for the 3 stored bytes is refused.
    EXPECT_EQ(profiler.ReadStruct(L"Sec", L"raw", back, 2), E_FAIL);

    EXPECT_EQ(profiler.WriteString(L"Sec", L"a", nullptr), S_OK);
    EXPECT_EQ(profiler.WriteString(L"Sec", nullptr, nullptr), S_OK);
    // Deleting the only key and then its section leaves an empty file rather than removing it.
    EXPECT_EQ(ReadBytes(folder.File("p.ini")), "");
}

TEST(Profiler, HeapObjectLivesUntilTheLastRelease)
{
    TempFolder folder;
    auto* profiler = new C_CmProfiler(folder.File("p.ini"));
    // A new object starts with one reference, held by the creator.
    EXPECT_EQ(profiler->RefCount(), 1);

    void* out = nullptr;
    EXPECT_TRUE(profiler->QueryService(&kIidCmProfiler, &out));
    EXPECT_EQ(out, static_cast<I_CmProfiler*>(profiler));
    // An unsupported id fails and sets out to null.
    EXPECT_FALSE(profiler->QueryService(&kIidEmitraFacade, &out));
    EXPECT_EQ(out, nullptr);

    profiler->AddRef();
    EXPECT_EQ(profiler->RefCount(), 2);
    profiler->Release();
    EXPECT_EQ(profiler->WriteString(L"S", L"k", L"v"), S_OK); // still alive
    // The first Release balanced AddRef; this one drops the creator's reference, the last one.
    profiler->Release(); // deletes; the leak checker reports it otherwise
}

} // namespace
} // namespace orlith::common::test
