// Writes change only what they touch: each case is the file before, one
// write, and the exact file after.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CmProfile.h"
#include "GoldenFile.h"
#include "IniTestSupport.h"

using namespace std::literals;

namespace orlith::common::test {
namespace {

// Chooses which of the two write calls a table row makes.
enum class Op {
    String,  // CmWriteProfileString(section, key, value)
    Section, // CmWriteProfileSection(section, value as a double-zero list)
};

struct WriteCase {
    const char* name;
    const char* before; // null: no file
    Op op;
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* value;
    // Compared byte for byte, so line endings, spacing and comment lines must match exactly.
    const char* after; // null: still no file
    bool ok = true;
};

// Section and key names match without regard to case: "CHIP" replaces under "[Chip]" and keeps the
// file's own "Name" spelling. A null value deletes a key, a null key and value delete a section,
// and new lines reuse the file's CRLF or CR breaks. In section rows the embedded zeros plus the
// literal's own terminator make the double-zero list; L"\0" is an empty list.
const WriteCase kWriteCases[] = {
    {"new_file", nullptr, Op::String, L"S", L"k", L"v", "[S]\nk=v\n"},
    {"new_key_after_last_key", "[S]\na=1\nb=2\n\n; tail comment\n[T]\n", Op::String, L"S", L"c", L"3",
     "[S]\na=1\nb=2\nc=3\n\n; tail comment\n[T]\n"},
    {"new_key_in_empty_section", "[S]\n; only a comment\n[T]\nx=1\n", Op::String, L"S", L"k", L"v",
     "[S]\nk=v\n; only a comment\n[T]\nx=1\n"},
    {"new_section_after_missing_final_break", "[A]\nk=v", Op::String, L"B", L"x", L"1", "[A]\nk=v\n[B]\nx=1\n"},
    {"new_key_after_missing_final_break", "[A]\nk=v", Op::String, L"a", L"x", L"1", "[A]\nk=v\nx=1\n"},
    {"crlf_file_gets_crlf", "[A]\r\nk=v\r\n", Op::String, L"B", L"x", L"1", "[A]\r\nk=v\r\n[B]\r\nx=1\r\n"},
    {"cr_file_gets_cr", "[A]\rk=v\r", Op::String, L"A", L"x", L"1", "[A]\rk=v\rx=1\r"},
    {"names_trimmed_on_write", "", Op::String, L"  S ", L" k\t", L"v", "[S]\nk=v\n"},
    {"value_written_as_given", "", Op::String, L"S", L"k", L" \"q\" ", "[S]\nk= \"q\" \n"},
    {"replace_keeps_spelling_and_layout", "[Chip]\r\n  Name = old value\r\n# x=1\r\nNEXT=1", Op::String, L"CHIP",
     L"name", L"new", "[Chip]\r\n  Name = new\r\n# x=1\r\nNEXT=1"},
    {"replace_first_duplicate_only", "[S]\nk=1\nk=2\n", Op::String, L"S", L"K", L"9", "[S]\nk=9\nk=2\n"},
    {"replace_leaves_other_sections", "[A]\nk=1\n[B]\nk=1\n", Op::String, L"B", L"k", L"2", "[A]\nk=1\n[B]\nk=2\n"},
    {"delete_key", "[S]\n; keep\na=1\nb=2\n", Op::String, L"s", L"A", nullptr, "[S]\n; keep\nb=2\n"},
    {"delete_last_key_keeps_header", "[S]\na=1\n[T]\n", Op::String, L"S", L"a", nullptr, "[S]\n[T]\n"},
    {"delete_missing_key_changes_nothing", "[S]\r\na=1", Op::String, L"S", L"b", nullptr, "[S]\r\na=1"},
    {"delete_section_keeps_comments", "[A]\nx=1\n[S]\n; note\na=1\n\nbare\n[T]\n", Op::String, L"S", nullptr,
     nullptr, "[A]\nx=1\n; note\n\n[T]\n"},
    {"delete_from_missing_file_creates_nothing", nullptr, Op::String, L"S", L"k", nullptr, nullptr},
    {"delete_section_from_missing_file", nullptr, Op::String, L"S", nullptr, nullptr, nullptr},
    // Text that would not read back as written is refused and the file kept.
    {"value_with_line_break_refused", "[S]\nk=1\n", Op::String, L"S", L"k", L"2\n[Evil]", "[S]\nk=1\n", false},
    {"key_with_equals_refused", "[S]\n", Op::String, L"S", L"a=b", L"1", "[S]\n", false},
    {"key_starting_with_semicolon_refused", "[S]\n", Op::String, L"S", L";k", L"1", "[S]\n", false},
    {"section_with_bracket_refused", "", Op::String, L"a]b", L"k", L"1", "", false},
    {"null_section_refused", "", Op::String, nullptr, L"k", L"1", "", false},
    // Section writes: key lines replaced where they were, comments stay.
    {"section_replaced", "[S]\n; c1\na=1\n; c2\nb=2\n[T]\nx=1\n", Op::Section, L"s", nullptr,
     L"p=1\0q=2\0\0", "[S]\n; c1\np=1\nq=2\n; c2\n[T]\nx=1\n"},
    {"section_created_at_end", "[T]\nx=1", Op::Section, L"S", nullptr, L"p=1\0\0", "[T]\nx=1\n[S]\np=1\n"},
    {"section_emptied", "[S]\na=1\n", Op::Section, L"S", nullptr, L"\0", "[S]\n"},
    {"section_null_text_deletes", "[S]\na=1\n[T]\n", Op::Section, L"S", nullptr, nullptr, "[T]\n"},
    {"section_line_with_header_refused", "[S]\na=1\n", Op::Section, L"S", nullptr, L"[X]\0\0", "[S]\na=1\n",
     false},
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

// Carries no state; each kWriteCases row becomes one instance of the test below.
class IniWriteTable : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTable, Writes)
{
    const WriteCase& c = GetParam();
    // A fresh folder per row, so no row sees another's file.
    TempFolder folder;
    const std::wstring file = folder.File("case.ini");
    if (c.before != nullptr)
        WriteBytes(file, c.before);

    // ok is checked separately from the bytes, because refused writes must return false and still
    // leave the old file untouched.
    const bool ok = c.op == Op::String ? CmWriteProfileString(c.section, c.key, c.value, file.c_str())
                                       : CmWriteProfileSection(c.section, c.value, file.c_str());
    EXPECT_EQ(ok, c.ok);
    // Rows such as delete_from_missing_file_creates_nothing expect that no file appears at all.
    if (c.after == nullptr) {
        EXPECT_FALSE(Exists(file));
    } else {
        EXPECT_EQ(ReadBytes(file), c.after);
    }
    // Counts every entry in the folder: one when a file is expected, none otherwise; any extra
    // name is a file the write left next to the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), c.after == nullptr ? 0 : 1)
        << "a temporary file was left behind";
}

// Parameter names must be letters, digits and underscores for gtest, which every case name here
// keeps.
INSTANTIATE_TEST_SUITE_P(Cases, IniWriteTable, testing::ValuesIn(kWriteCases),
                         [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// The fifth write uses different case for both names, so it must replace the first value under the
// existing Chip section rather than add a new section.
TEST(IniWrite, FiveWritesBuildThreeSections)
{
    TempFolder folder;
    const std::wstring file = folder.File("new.ini");
    EXPECT_TRUE(CmWriteProfileString(L"Chip", L"Name", L"TK8A12", file.c_str()));
    EXPECT_TRUE(CmWriteProfileString(L"Build", L"Language", L"C", file.c_str()));
    EXPECT_TRUE(CmWriteProfileString(L"Chip", L"Clock", L"8MHz", file.c_str()));
    EXPECT_TRUE(CmWriteProfileString(L"Project", L"Version", L"2", file.c_str()));
    EXPECT_TRUE(CmWriteProfileString(L"chip", L"NAME", L"TK8B20", file.c_str()));
    EXPECT_EQ(tk8::test::CompareWithGoldenFile(ReadBytes(file), FixturePath("five_writes.golden.ini")), "");
}

TEST(IniWrite, DeletesKeepComments)
{
    TempFolder folder;
    const std::wstring file = folder.File("deletes.ini");
    WriteBytes(file, ReadBytes(FixturePath("deletes.ini")));
    EXPECT_TRUE(CmWriteProfileString(L"Keep", L"Drop", nullptr, file.c_str()));
    EXPECT_TRUE(CmWriteProfileString(L"gone", nullptr, nullptr, file.c_str()));
    // Deleting a section that is no longer there still reports success.
    EXPECT_TRUE(CmWriteProfileString(L"Gone", nullptr, nullptr, file.c_str())); // already gone
    EXPECT_EQ(tk8::test::CompareWithGoldenFile(ReadBytes(file), FixturePath("deletes.golden.ini")), "");
}

// The stored text is each byte as two hex digits plus one checksum byte: 97+98+97+99+117+115+0 =
// 623, and 623 mod 256 = 111 = 0x6F.
TEST(IniWrite, StructRoundTrip)
{
    TempFolder folder;
    const std::wstring file = folder.File("struct.ini");
    const unsigned char data[] = {'a', 'b', 'a', 'c', 'u', 's', 0};
    ASSERT_TRUE(CmWriteProfileStruct(L"S", L"abacus", data, sizeof data, file.c_str()));
    EXPECT_EQ(ReadBytes(file), "[S]\nabacus=616261637573006F\n");

    unsigned char back[sizeof data] = {};
    ASSERT_TRUE(CmGetProfileStruct(L"S", L"abacus", back, sizeof back, file.c_str()));
    EXPECT_EQ(0, std::memcmp(back, data, sizeof data));

    // The checksum is the byte sum modulo 256.
    const unsigned char high[] = {0xFF, 0xFF, 0x03};
    // 0xFF+0xFF+0x03 = 0x201, which leaves checksum 0x01 after the modulo.
    ASSERT_TRUE(CmWriteProfileStruct(L"S", L"high", high, sizeof high, file.c_str()));
    EXPECT_EQ(CmReadProfileString(file, L"S", L"high"), L"FFFF0301");
    // Unlike CmWriteProfileString, a null key here is refused, and the earlier value must remain.
    EXPECT_FALSE(CmWriteProfileStruct(L"S", nullptr, high, sizeof high, file.c_str()))
        << "a null key must not delete the section";
    EXPECT_EQ(CmReadProfileString(file, L"S", L"high"), L"FFFF0301");
}

// The file keeps its BOM and UTF-16LE form, the non-BMP character in Key comes back as the same
// surrogate pair, and the new value is stored as a pair too.
TEST(IniWrite, Utf16RoundTripKeepsEncodingAndUntouchedBytes)
{
    TempFolder folder;
    const std::wstring file = folder.File("wide.ini");
    const std::wstring before = L"[Wide]\r\nKey=Gr\u00F6\u00DFe \U0001D11E\r\nOther=1\r\n";
    WriteBytes(file, Utf16LeWithBom(before));

    ASSERT_TRUE(CmWriteProfileString(L"Wide", L"Other", L"\u00E9t\u00E9", file.c_str()));
    ASSERT_TRUE(CmWriteProfileString(L"Wide", L"New", L"\U0001F600", file.c_str()));
    EXPECT_EQ(ReadBytes(file),
              Utf16LeWithBom(L"[Wide]\r\nKey=Gr\u00F6\u00DFe \U0001D11E\r\nOther=\u00E9t\u00E9\r\nNew=\U0001F600\r\n"));
    // Lower-case names still find the entries written as "Wide" and "New".
    EXPECT_EQ(CmReadProfileString(file, L"wide", L"new"), L"\U0001F600");
}

TEST(IniWrite, Utf8BomAndInvalidBytesSurviveAWrite)
{
    TempFolder folder;
    const std::wstring file = folder.File("bom.ini");
    WriteBytes(file, "\xEF\xBB\xBF[L]\nold=caf\xE9\n");
    ASSERT_TRUE(CmWriteProfileString(L"L", L"new", L"caf\u00E9", file.c_str()));
    // The untouched Latin-1 byte stays as it was; the new line is UTF-8.
    EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF[L]\nold=caf\xE9\nnew=caf\xC3\xA9\n");
}

// 16 KiB of seeded noise: only checks that the old bytes survive as an unchanged prefix and that
// the added key reads back.
TEST(IniWrite, GarbageFileKeepsItsBytes)
{
    TempFolder folder;
    const std::wstring file = folder.File("garbage.ini");
    const std::string garbage = PseudoRandomBytes(16 * 1024, 11);
    WriteBytes(file, garbage);
    ASSERT_TRUE(CmWriteProfileString(L"Added", L"key", L"value", file.c_str()));
    const std::string after = ReadBytes(file);
    EXPECT_EQ(after.substr(0, garbage.size()), garbage);
    EXPECT_EQ(CmReadProfileString(file, L"Added", L"key"), L"value");
}

TEST(IniWrite, KeepsPermissionsAndFollowsLinks)
{
    TempFolder folder;
    const std::wstring file = folder.File("real.ini");
    const std::wstring link = folder.File("link.ini");
    WriteBytes(file, "[S]\nk=1\n");
    ::chmod(CmToUtf8(file).c_str(), 0640);
    // The write goes through link.ini, so the target must change while the link stays a link.
    std::filesystem::create_symlink(CmToUtf8(file), CmToUtf8(link));

    ASSERT_TRUE(CmWriteProfileString(L"S", L"k", L"2", link.c_str()));
    EXPECT_TRUE(std::filesystem::is_symlink(CmToUtf8(link)));
    EXPECT_EQ(ReadBytes(file), "[S]\nk=2\n");
    struct stat st {};
    ASSERT_EQ(::stat(CmToUtf8(file).c_str(), &st), 0);
    // The 07777 mask drops the file-type bits and keeps permission and special bits, which must
    // still be 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(IniWrite, FailuresReportFalseAndKeepTheOldFile)
{
    TempFolder folder;
    // A folder that does not exist is not created.
    const std::wstring inMissing = folder.File("missing/new.ini");
    EXPECT_FALSE(CmWriteProfileString(L"S", L"k", L"v", inMissing.c_str()));
    EXPECT_FALSE(Exists(folder.File("missing")));
    // A "folder" that is a file.
    WriteBytes(folder.File("plain"), "x");
    EXPECT_FALSE(CmWriteProfileString(L"S", L"k", L"v", folder.File("plain/new.ini").c_str()));
    // A path that names a folder.
    std::filesystem::create_directory(folder.Path() / "dir.ini");
    // The path is a folder; the write fails and the folder stays.
    EXPECT_FALSE(CmWriteProfileString(L"S", L"k", L"v", folder.File("dir.ini").c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "dir.ini"));
    EXPECT_FALSE(CmWriteProfileString(L"S", L"k", L"v", L""));

    // A write that fails half-way (the file-size limit stands in for a full
    // disk) leaves the old file whole and no temporary file behind.
    const std::wstring file = folder.File("old.ini");
    // The file is larger than the 4096-byte limit set below, so any rewrite of it must run past
    // the limit.
    const std::string old = "[S]\nk=" + std::string(8192, 'o') + "\n";
    WriteBytes(file, old);
    {
        // With SIGXFSZ ignored, passing the size limit makes the write call fail instead of ending
        // the process.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 4096;
        // Only the soft limit is lowered, so setting saved back afterwards is allowed.
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool ok = CmWriteProfileString(L"S", L"k2", L"v", file.c_str());
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(ReadBytes(file), old);

    // 0444 makes the file read-only, 0000 makes its old content unreadable, and 0555 on the folder
    // forbids creating or renaming entries in it; each write must fail and the bytes must stay as
    // they were.
    if (::geteuid() != 0) { // permissions do not bind the superuser
        ::chmod(CmToUtf8(file).c_str(), 0444);
        EXPECT_FALSE(CmWriteProfileString(L"S", L"k", L"v", file.c_str()));
        ::chmod(CmToUtf8(file).c_str(), 0000);
        EXPECT_FALSE(CmWriteProfileString(L"S", L"k", L"v", file.c_str())) << "an unreadable file was replaced";
        ::chmod(CmToUtf8(file).c_str(), 0644);
        EXPECT_EQ(ReadBytes(file), old);
        ::chmod(folder.Path().c_str(), 0555);
        EXPECT_FALSE(CmWriteProfileString(L"S", L"k", L"v", file.c_str()));
        ::chmod(folder.Path().c_str(), 0755);
        EXPECT_EQ(ReadBytes(file), old);
    }
    // Only the three entries made on purpose may remain: no missing folder, no new.ini and no
    // temporary files.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"dir.ini", "old.ini", "plain"}));
}

// Random files made of the characters the parser cares about: every call must
// stay inside its buffer, and a value written must read back.
TEST(IniWrite, RandomFilesNeverBreakTheRules)
{
    // The sv suffix keeps the embedded zero inside the view's length, so NUL is one of the mapped
    // characters.
    static constexpr std::string_view kAlphabet = "[]=;\"' \t\v\r\n\0aBk\xC3\xA9\xFF\xFE"sv;
    TempFolder folder;
    const std::wstring file = folder.File("random.ini");
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // Lengths run from 0 to 96 bytes as seed % 97, and each seed gives the same bytes on every
        // run.
        std::string bytes = PseudoRandomBytes(seed % 97, seed);
        for (char& c : bytes)
            c = kAlphabet[static_cast<unsigned char>(c) % kAlphabet.size()];
        WriteBytes(file, bytes);
        // Failures carry the seed, so the file can be rebuilt with PseudoRandomBytes.
        SCOPED_TRACE("seed " + std::to_string(seed));

        for (const std::uint32_t size : {1u, 2u, 3u, 5u, 64u}) {
            // One extra slot beyond size holds '#'; if it changes, a call wrote past the length it
            // was given.
            std::vector<wchar_t> buffer(size + 1, L'#');
            // A list ends in two zeros (one when the buffer holds only one):
            // the last name's and the final one, or the two after a cut.
            auto expectList = [&](std::uint32_t n) {
                ASSERT_LT(n, size);
                EXPECT_EQ(buffer[n], L'\0');
                if (size >= 2) {
                    EXPECT_TRUE((n > 0 && buffer[n - 1] == L'\0') || buffer[n + 1] == L'\0');
                }
                EXPECT_EQ(buffer[size], L'#');
                std::fill(buffer.begin(), buffer.end(), L'#');
            };
            // Null section lists section names, null key lists the keys of "k", and
            // CmGetProfileSection lists its lines; all are zero-separated lists.
            expectList(CmGetProfileString(nullptr, nullptr, nullptr, buffer.data(), size, file.c_str()));
            expectList(CmGetProfileString(L"k", nullptr, nullptr, buffer.data(), size, file.c_str()));
            expectList(CmGetProfileSection(L"k", buffer.data(), size, file.c_str()));
            // A single value ends in one zero, not a list, so only the end and the guard slot are
            // checked.
            const std::uint32_t n = CmGetProfileString(L"k", L"k", L"d", buffer.data(), size, file.c_str());
            ASSERT_LT(n, size);
            EXPECT_EQ(buffer[n], L'\0');
            EXPECT_EQ(buffer[size], L'#');
        }
        ASSERT_TRUE(CmWriteProfileString(L"k", L"B", L"written", file.c_str()));
        // Reading with "K" and "b" shows the random file still resolves names without regard to
        // case after the write.
        EXPECT_EQ(CmReadProfileString(file, L"K", L"b"), L"written");
        ASSERT_TRUE(CmWriteProfileString(L"k", L"B", nullptr, file.c_str()));
    }
}

} // namespace
} // namespace orlith::common::test
