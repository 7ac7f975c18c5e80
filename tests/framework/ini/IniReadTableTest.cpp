// The reading rules as one table: a fixture named after its case, one call,
// and exactly what lands in the caller's buffer and what the call returns.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "CmProfile.h"
#include "IniTestSupport.h"

using namespace std::literals;

namespace orlith::common::test {
namespace {

// Chooses the API a case calls. The switch in Reads gives size, expected and result a different
// meaning for each value.
enum class Call {
    String,   // CmGetProfileString(section, key): result is the length of expected
    Keys,     // CmGetProfileString(section, null key)
    Sections, // CmGetProfileString(null section)
    Section,  // CmGetProfileSection
    Int,      // CmGetProfileInt with default 99
    Struct,   // CmGetProfileStruct: size is the data size, expected the bytes, result 1 or 0
};

// The default passed for string lookups. Cases that expect it back name a lookup that missed.
constexpr const wchar_t* kDef = L"dflt";
// A buffer size, in characters, large enough for every short value in the table.
constexpr std::uint32_t kBig = 64;

// One table row. The name is also the gtest case name, and the fixture names a generated or
// committed file.
struct ReadCase {
    const char* name;
    const char* fixture;
    Call call;
    const wchar_t* section;
    const wchar_t* key;
    // The buffer size in characters, or the byte count of the structure for Struct.
    std::uint32_t size;
    // String: the characters copied (the terminating zero is checked apart).
    // Keys, Sections, Section: every character written, zeros included.
    std::wstring_view expected;
    // The returned count for listing calls, the expected value for Int, and 1 or 0 for Struct. It
    // defaults to 0 so string rows can leave it out.
    std::int64_t result = 0;
    // The default passed to CmGetProfileString. Rows override it, including with nullptr.
    const wchar_t* def = kDef;
};

// The value is static, so the wstring_view that Cases stores into it stays valid for the whole
// test run. A local string would leave that view dangling.
const std::wstring& LongValue()
{
    static const std::wstring value(100000, L'x');
    return value;
}

// Fixtures that are big or binary are made here rather than committed.
std::map<std::string, std::string> GeneratedFixtures()
{
    std::map<std::string, std::string> files;
    // A 100000-character value followed by another key: the value must come back whole, and the
    // key after it must still be found.
    files["long_line.ini"] = "[Long]\nvalue=" + std::string(100000, 'x') + "\nafter=found\n";
    // 64 KiB of generated bytes in front of a section that must still be found.
    files["binary_garbage.ini"] = PseudoRandomBytes(64 * 1024, 7) + "\n[Tail]\nkey=found\n";
    // The s suffix keeps the embedded NUL; a plain literal would end the std::string after "a".
    files["nul_byte.ini"] = "[Nul]\nk=a\0b\nafter=1\n"s;
    // Includes U+1D11E, which lies outside the Basic plane, so the read must carry it whole
    // through UTF-16.
    files["utf16le_bom.ini"] = Utf16LeWithBom(L"[Wide]\r\nKey=Gr\u00F6\u00DFe \U0001D11E\r\nname=x\r\n");
    return files;
}

// Builds the table at instantiation time. For listings, result counts every character written
// except the final zero. For example, "Buf\0Second\0\0" is 12 characters, so size 13 returns 11.
// Size 12 is an exact fit and returns size-2 = 10. Size 8 cuts the list to "Buf\0Se\0\0" and
// returns 6. Int results are unsigned modulo 2^32, so "minus" (-1) reads as 4294967295. A 7-byte
// struct needs 2*7+2 = 16 hex digits.
std::vector<ReadCase> Cases()
{
    // A view into the static value, so it can sit in a row without copying 100000 characters.
    const std::wstring_view longValue = LongValue();
    return {
        // Names: case, blanks, trimmed arguments.
        {"exact_name", "case_and_blanks.ini", Call::String, L"Chip Info", L"Name", kBig, L"TK8A12"},
        {"names_ignore_case", "case_and_blanks.ini", Call::String, L"chip INFO", L"NAME", kBig, L"TK8A12"},
        {"arguments_trimmed", "case_and_blanks.ini", Call::String, L"  Chip Info ", L" Name  ", kBig, L"TK8A12"},
        {"tab_space_vt_trimmed", "case_and_blanks.ini", Call::String, L"Chip Info", L"Package", kBig, L"QFP44"},
        {"vt_around_equals", "case_and_blanks.ini", Call::String, L"Chip Info", L"clock", kBig, L"8MHz"},
        {"non_ascii_names_ignore_case", "case_and_blanks.ini", Call::String, L"GR\u00D6\u00DFE", L"\u00E4nderung",
         kBig, L"ja"},
        // Quotes: one outer pair of the same quote goes, everything else stays.
        {"double_quotes_stripped", "quotes.ini", Call::String, L"Q", L"Double", kBig, L"quoted value"},
        {"single_quotes_stripped", "quotes.ini", Call::String, L"Q", L"Single", kBig, L"single"},
        {"blanks_inside_quotes_kept", "quotes.ini", Call::String, L"Q", L"Padded", kBig, L"  keep inner blanks  "},
        {"mismatched_quotes_kept", "quotes.ini", Call::String, L"Q", L"Mismatch", kBig, L"\"abc'"},
        {"lone_quote_kept", "quotes.ini", Call::String, L"Q", L"OneQuote", kBig, L"\""},
        {"inner_quotes_kept", "quotes.ini", Call::String, L"Q", L"Inner", kBig, L"a\"b\"c"},
        {"empty_quotes_give_empty", "quotes.ini", Call::String, L"Q", L"Empty", kBig, L""},
        {"only_one_pair_stripped", "quotes.ini", Call::String, L"Q", L"Twice", kBig, L"\"x\""},
        {"key_names_keep_quotes", "quotes.ini", Call::String, L"Q", L"\"Name\"", kBig, L"named"},
        {"unquoted_name_misses_quoted_key", "quotes.ini", Call::String, L"Q", L"Name", kBig, kDef},
        // Comments: whole lines only, never found, never listed; '#' is text.
        {"comment_never_found", "comments.ini", Call::String, L"C", L"Hidden", kBig, kDef},
        {"comment_text_as_key_never_found", "comments.ini", Call::String, L"C", L";Hidden", kBig, kDef},
        {"no_inline_comments", "comments.ini", Call::String, L"C", L"Key", kBig, L"value ; not a comment"},
        {"hash_is_ordinary_text", "comments.ini", Call::String, L"C", L"#Hash", kBig, L"3"},
        {"key_listing_skips_comments_and_bare_text", "comments.ini", Call::Keys, L"C", nullptr, kBig,
         L"Key\0#Hash\0\0"sv, 10},
        {"section_read_keeps_bare_text", "comments.ini", Call::Section, L"C", nullptr, kBig,
         L"Key=value ; not a comment\0#Hash=3\0Plain text line\0\0"sv, 50},
        {"empty_section_reads_empty", "comments.ini", Call::Section, L"D", nullptr, kBig, L"\0\0"sv, 0},
        // Duplicates: lookups see the first, listings show all.
        {"first_duplicate_key_wins", "duplicates.ini", Call::String, L"Dup", L"k", kBig, L"first"},
        {"first_duplicate_section_wins", "duplicates.ini", Call::String, L"Dup", L"y", kBig, kDef},
        {"listing_shows_duplicate_sections", "duplicates.ini", Call::Sections, nullptr, nullptr, kBig,
         L"Dup\0Other\0dup\0\0"sv, 14},
        {"listing_shows_duplicate_keys", "duplicates.ini", Call::Keys, L"DUP", nullptr, kBig, L"k\0K\0\0"sv, 4},
        // Headers.
        {"keys_before_first_header_unreadable", "headers.ini", Call::String, L"", L"orphan", kBig, kDef},
        {"header_without_closing_bracket", "headers.ini", Call::String, L"NoClose", L"a", kBig, L"1"},
        {"header_trimmed_trailing_text_ignored", "headers.ini", Call::String, L"Spaced", L"b", kBig, L"2"},
        {"empty_section_name", "headers.ini", Call::String, L"", L"c", kBig, L"3"},
        {"key_on_header_line_is_no_key", "headers.ini", Call::String, L"S", L"k", kBig, kDef},
        {"section_listing_with_empty_name", "headers.ini", Call::Sections, nullptr, nullptr, kBig,
         L"NoClose\0Spaced\0\0S\0Last\0\0"sv, 23},
        // Line breaks.
        {"crlf_value_without_cr", "crlf.ini", Call::String, L"E", L"a", kBig, L"1"},
        {"lf_only", "lf_only.ini", Call::String, L"E", L"b", kBig, L"2"},
        {"cr_only_first", "cr_only.ini", Call::String, L"E", L"a", kBig, L"1"},
        {"cr_only_last", "cr_only.ini", Call::String, L"E", L"b", kBig, L"2"},
        {"mixed_breaks", "mixed_breaks_no_final_break.ini", Call::String, L"E", L"b", kBig, L"2"},
        {"no_final_break", "mixed_breaks_no_final_break.ini", Call::String, L"E", L"c", kBig, L"3"},
        // Encodings.
        {"utf8_bom_not_part_of_first_name", "utf8_bom.ini", Call::Sections, nullptr, nullptr, kBig, L"Bom\0\0"sv, 4},
        {"utf8_bom_value", "utf8_bom.ini", Call::String, L"Bom", L"Key", kBig, L"Gr\u00F6\u00DFe"},
        {"utf16le_bom_value", "utf16le_bom.ini", Call::String, L"wide", L"KEY", kBig, L"Gr\u00F6\u00DFe \U0001D11E"},
        {"utf16le_bom_sections", "utf16le_bom.ini", Call::Sections, nullptr, nullptr, kBig, L"Wide\0\0"sv, 5},
        {"invalid_utf8_read_as_latin1", "latin1.ini", Call::String, L"L", L"Key", kBig, L"caf\u00E9"},
        // Buffer sizes and defaults.
        {"size_0_leaves_buffer_alone", "buffers.ini", Call::String, L"Buf", L"Key", 0, L""},
        {"size_1_copies_nothing", "buffers.ini", Call::String, L"Buf", L"Key", 1, L""},
        {"exact_size", "buffers.ini", Call::String, L"Buf", L"Key", 7, L"abcdef"},
        {"short_size_cuts", "buffers.ini", Call::String, L"Buf", L"Key", 4, L"abc"},
        {"default_trailing_spaces_removed", "buffers.ini", Call::String, L"Buf", L"Missing", kBig, L"xyz", 0,
         L"xyz  "},
        {"default_cut_to_buffer", "buffers.ini", Call::String, L"Buf", L"Missing", 4, L"def", 0, L"defaultvalue"},
        {"null_default_is_empty", "buffers.ini", Call::String, L"Buf", L"Missing", kBig, L"", 0, nullptr},
        {"missing_section_gives_default", "buffers.ini", Call::String, L"Nope", L"Key", kBig, kDef},
        {"missing_file_gives_default", "missing.ini", Call::String, L"Buf", L"Key", kBig, kDef},
        {"missing_file_lists_nothing", "missing.ini", Call::Sections, nullptr, nullptr, kBig, L"\0\0"sv, 0},
        {"listing_fits", "buffers.ini", Call::Sections, nullptr, nullptr, 13, L"Buf\0Second\0\0"sv, 11},
        // An exact fit (names, zeros and the final zero fill the buffer) counts
        // as not fitting: same characters, but the result is size-2.
        {"listing_exact_fit_is_overflow", "buffers.ini", Call::Sections, nullptr, nullptr, 12,
         L"Buf\0Second\0\0"sv, 10},
        {"listing_overflow_cuts_last_name", "buffers.ini", Call::Sections, nullptr, nullptr, 8, L"Buf\0Se\0\0"sv, 6},
        {"listing_size_2", "buffers.ini", Call::Sections, nullptr, nullptr, 2, L"\0\0"sv, 0},
        {"listing_size_1", "buffers.ini", Call::Sections, nullptr, nullptr, 1, L"\0"sv, 0},
        {"key_listing", "buffers.ini", Call::Keys, L"second", nullptr, kBig, L"one\0three\0\0"sv, 10},
        {"section_read_fits", "buffers.ini", Call::Section, L"Second", nullptr, kBig, L"one=1\0three=3\0\0"sv, 14},
        {"section_read_overflow", "buffers.ini", Call::Section, L"Second", nullptr, 10, L"one=1\0th\0\0"sv, 8},
        {"section_read_missing_section", "buffers.ini", Call::Section, L"Nope", nullptr, kBig, L"\0\0"sv, 0},
        // Integers: signed decimal modulo 2^32, default only when missing.
        {"int_minus_one", "integers.ini", Call::Int, L"Int", L"minus", 0, L"", 4294967295},
        {"int_plus_one", "integers.ini", Call::Int, L"Int", L"plus", 0, L"", 1},
        {"int_wraps_modulo_2_32", "integers.ini", Call::Int, L"Int", L"wrap", 0, L"", 1},
        {"int_stops_at_letter", "integers.ini", Call::Int, L"Int", L"trailing", 0, L"", 42},
        {"int_letter_first_is_0", "integers.ini", Call::Int, L"Int", L"letters", 0, L"", 0},
        {"int_empty_value_is_0", "integers.ini", Call::Int, L"Int", L"empty", 0, L"", 0},
        {"int_quotes_stripped", "integers.ini", Call::Int, L"Int", L"quoted", 0, L"", 17},
        {"int_blanks_trimmed", "integers.ini", Call::Int, L"Int", L"padded", 0, L"", 12},
        {"int_below_int32_wraps", "integers.ini", Call::Int, L"Int", L"below", 0, L"", 2147483647},
        {"int_decimal_only", "integers.ini", Call::Int, L"Int", L"hex", 0, L"", 0},
        {"int_missing_key_default", "integers.ini", Call::Int, L"Int", L"nokey", 0, L"", 99},
        {"int_missing_section_default", "integers.ini", Call::Int, L"NoInt", L"minus", 0, L"", 99},
        {"int_missing_file_default", "missing.ini", Call::Int, L"Int", L"minus", 0, L"", 99},
        // Structs: 2*size+2 hex digits, the last pair the byte sum modulo 256.
        {"struct_read", "struct.ini", Call::Struct, L"Struct", L"abacus", 7, L"abacus\0"sv, 1},
        {"struct_lower_case_hex", "struct.ini", Call::Struct, L"Struct", L"lower", 7, L"abacus\0"sv, 1},
        {"struct_wrong_length", "struct.ini", Call::Struct, L"Struct", L"short", 7, L"", 0},
        {"struct_wrong_size_asked", "struct.ini", Call::Struct, L"Struct", L"abacus", 6, L"", 0},
        {"struct_wrong_checksum", "struct.ini", Call::Struct, L"Struct", L"badsum", 7, L"", 0},
        {"struct_not_hex", "struct.ini", Call::Struct, L"Struct", L"nothex", 7, L"", 0},
        {"struct_missing_key", "struct.ini", Call::Struct, L"Struct", L"none", 7, L"", 0},
        // Hostile input.
        {"long_line_whole", "long_line.ini", Call::String, L"Long", L"value", 100001, longValue},
        {"long_line_cut", "long_line.ini", Call::String, L"Long", L"value", 11, L"xxxxxxxxxx"},
        {"key_after_long_line", "long_line.ini", Call::String, L"Long", L"after", kBig, L"found"},
        {"key_after_binary_garbage", "binary_garbage.ini", Call::String, L"Tail", L"key", kBig, L"found"},
        {"nul_byte_kept_in_value", "nul_byte.ini", Call::String, L"Nul", L"k", kBig, L"a\0b"sv},
        {"nul_byte_does_not_end_file", "nul_byte.ini", Call::String, L"Nul", L"after", kBig, L"1"},
    };
}

// Failures name the case instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

// The generated fixtures are written once for the whole suite into one shared folder. Every other
// fixture name resolves to a committed file through FixturePath.
class IniReadTable : public testing::TestWithParam<ReadCase> {
protected:
    static void SetUpTestSuite()
    {
        // This runs before any case, so Fixture can rely on s_folder already holding the generated
        // files.
        s_folder = std::make_unique<TempFolder>();
        for (const auto& [name, bytes] : GeneratedFixtures())
            WriteBytes(s_folder->File(name), bytes);
    }
    // Resetting the pointer deletes the folder and every generated file in it.
    static void TearDownTestSuite() { s_folder.reset(); }

    static std::wstring Fixture(const std::string& name)
    {
        // A generated file of the same name is used first. Any other name falls back to
        // FixturePath, even one that exists in neither place, such as missing.ini.
        if (Exists(s_folder->File(name)))
            return s_folder->File(name);
        return CmFromUtf8(FixturePath(name).string());
    }

    // An inline static member, so there is one folder per test suite and it needs no out-of-class
    // definition.
    static inline std::unique_ptr<TempFolder> s_folder;
};

TEST_P(IniReadTable, Reads)
{
    const ReadCase& c = GetParam();
    const std::wstring file = Fixture(c.fixture);
    // Every cell starts as '#', so a cell still holding '#' was never written.
    constexpr wchar_t kUntouched = L'#';
    // Eight cells past the stated size let the checks catch a write beyond the buffer the call was
    // told about.
    std::vector<wchar_t> buffer(c.size + 8, kUntouched);

    switch (c.call) {
    case Call::String: {
        // n is the number of characters copied, without the terminating zero.
        const std::uint32_t n = CmGetProfileString(c.section, c.key, c.def, buffer.data(), c.size, file.c_str());
        ASSERT_EQ(n, c.expected.size());
        EXPECT_EQ(std::wstring_view(buffer.data(), n), c.expected);
        // With size 0 nothing may be written, so buffer[0] stays '#'. Otherwise the zero sits at
        // n. For example, short_size_cuts uses size 4: n is 3 ("abc"), buffer[3] is 0, and
        // buffer[4] is still '#'.
        EXPECT_EQ(buffer[n], c.size == 0 ? kUntouched : L'\0');
        EXPECT_EQ(buffer[n + 1], kUntouched) << "wrote past the terminating zero";
        break;
    }
    case Call::Keys:
    case Call::Sections:
    case Call::Section: {
        // Key and section listings go through CmGetProfileString with a null key or a null
        // section. A whole section's lines go through CmGetProfileSection.
        const std::uint32_t n =
            c.call == Call::Section
                ? CmGetProfileSection(c.section, buffer.data(), c.size, file.c_str())
                : CmGetProfileString(c.section, c.key, c.def, buffer.data(), c.size, file.c_str());
        EXPECT_EQ(n, c.result);
        // The expected text is compared at its full length, embedded zeros and the final double
        // zero included. The next cell must then be untouched.
        EXPECT_EQ(std::wstring_view(buffer.data(), c.expected.size()), c.expected);
        EXPECT_EQ(buffer[c.expected.size()], kUntouched) << "wrote past the list";
        break;
    }
    case Call::Int:
        // The default is fixed at 99, so only the *_default rows expect 99. Results are held as
        // int64 so that 4294967295 fits.
        EXPECT_EQ(CmGetProfileInt(c.section, c.key, 99, file.c_str()), c.result);
        break;
    case Call::Struct: {
        // 0xEE marks bytes the call did not write.
        std::vector<unsigned char> data(c.size, 0xEE);
        const bool ok = CmGetProfileStruct(c.section, c.key, data.data(), c.size, file.c_str());
        // On failure only the return value is checked, not what the buffer holds.
        EXPECT_EQ(ok, c.result == 1);
        if (ok) {
            // Each byte is widened to wchar_t so it can be compared with the expected text. For
            // example, "abacus\0" gives 7 bytes.
            const std::wstring got(data.begin(), data.end());
            EXPECT_EQ(got, c.expected);
        }
        break;
    }
    }
}

// The case name becomes the test name, so each name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IniReadTable, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace orlith::common::test
