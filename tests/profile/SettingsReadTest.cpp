// Reads through the three layers (chip default, committed from the project,
// pending user edit) and how malformed text reads.
#include <cmath>
#include <optional>

#include "SorvelHarness.h"

namespace sorvel_test {
namespace {

// Each test in this suite starts from opened.kvp with two uncommitted edits on peripheral 3. Item
// 19 gets 7.75 on top of its committed value, and item 40 gets a value that no other layer has.
// The table rows below expect these layers in that order. The base SetUp must run first, because
// it loads the module and makes the project folder that Open copies into.
class SettingsReadTest : public SorvelTest {
protected:
    // opened.kvp commits 13, 17 and 19 of peripheral 3; two user edits stay
    // pending on top.
    void SetUp() override
    {
        SorvelTest::SetUp();
        Open("opened.kvp");
        I_PeripheralSettings& timers = Settings(3);
        timers.SetText(19, L"7.75", 1);
        timers.SetText(40, L"new", 1);
    }
};

// One expectation for GetText, GetInt and GetReal of a single item of peripheral 3. `why` names
// the case in the failure trace.
struct ReadRow {
    int item;
    const wchar_t* text; // null: the item exists in no layer
    int integer;
    double real;
    const char* why;
};

// Worked numbers for these rows: 3000000000 minus 2^32 (4294967296) gives -1294967296. "1e3" gives
// GetInt 1, because the integer read ends at "e", and GetReal 1000. "3.5e" gives 3.5, because a
// bare "e" is left unread.
const ReadRow kReadRows[] = {
    {5, L"16", 16, 16.0, "chip default only"},
    {13, L"1", 1, 1.0, "committed over the default 0; the file's second 13 is never seen"},
    {17, L"Fcpu/32", 0, 0.0, "committed text; no number in it"},
    {19, L"7.75", 7, 7.75, "pending over committed 2.5 over default 1.25"},
    {40, L"new", 0, 0.0, "pending only"},
    {20, L"  -42xyz", -42, -42.0, "leading blanks and a sign; reading stops at x"},
    {21, L"abc", 0, 0.0, "text where a number is expected"},
    {22, L"", 0, 0.0, "empty value exists"},
    {23, L"1e3", 1, 1000.0, "the integer stops at e, the real takes the exponent"},
    {30, L"3000000000", -1294967296, 3e9, "integer reduced modulo 2^32"},
    {31, L"3.5e", 3, 3.5, "an exponent without digits is not part of the number"},
    {34, L"+7", 7, 7.0, "plus sign"},
    {99, nullptr, 0, 0.0, "missing in every layer"},
    {-1, nullptr, 0, 0.0, "negative item"},
};

TEST_F(SettingsReadTest, TextIntAndRealThroughTheLayers)
{
    I_PeripheralSettings& timers = Settings(3);
    for (const ReadRow& row : kReadRows) {
        SCOPED_TRACE(row.why);
        // A null pointer is checked directly. Passing it through Text() would turn it into
        // "<null>", and that string could be confused with real item text.
        if (row.text == nullptr)
            EXPECT_EQ(timers.GetText(row.item), nullptr);
        else
            EXPECT_EQ(Text(timers.GetText(row.item)), row.text);
        EXPECT_EQ(timers.GetInt(row.item), row.integer);
        // EXPECT_DOUBLE_EQ allows a few units of rounding, so 7.75 and 3e9 compare as exact
        // values.
        EXPECT_DOUBLE_EQ(timers.GetReal(row.item), row.real);
    }
    // Reading malformed or missing items must not record any message.
    EXPECT_TRUE(recorder.Entries().empty());
}

// A list item's text splits at each bar into entries. `count` is the expected entry count, and
// `entry` is the expected text at `index`.
struct ListRow {
    int list;
    int count;
    int index;
    const wchar_t* entry; // null: out of range
    const char* why;
};

const ListRow kListRows[] = {
    {14, 4, 3, L"3", "last entry"},
    {14, 4, 4, nullptr, "one past the end"},
    {14, 4, -1, nullptr, "negative index"},
    {25, 3, 0, L"Fcpu/8, slow", "commas and blanks stay inside an entry"},
    {25, 3, 1, L"with / slash", "slashes stay"},
    {25, 3, 2, L" spaced", "an entry is not trimmed"},
    {35, 2, 1, L"", "a trailing bar makes an empty last entry"},
    {22, 0, 0, nullptr, "empty item: no entries"},
    {99, 0, 0, nullptr, "missing item: no entries"},
    {5, 1, 0, L"16", "a plain value is a list of one"},
};

TEST_F(SettingsReadTest, ListEntries)
{
    I_PeripheralSettings& timers = Settings(3);
    for (const ListRow& row : kListRows) {
        SCOPED_TRACE(row.why);
        // The count is checked on every row, including rows that probe an index outside the list.
        EXPECT_EQ(timers.GetListCount(row.list), row.count);
        if (row.entry == nullptr)
            EXPECT_EQ(timers.GetListItem(row.list, row.index), nullptr);
        else
            EXPECT_EQ(Text(timers.GetListItem(row.list, row.index)), row.entry);
    }
}

// GetChoiceValue takes entry `index` of valueItem's list and reads it as a number in `radix`.
// Anything it cannot read gives 0.
struct ChoiceValueRow {
    int valueItem;
    int index;
    int radix;
    int value;
    const char* why;
};

// Worked numbers for these rows: "010" in radix 2 is 2, "011" is 3, and "0x1F" in radix 16 is 31.
// "zz" in radix 36 is 35*36+35 = 1295. "0b" in radix 2 stops after the 0.
const ChoiceValueRow kChoiceValueRows[] = {
    {15, 2, 2, 2, "bit string 010"},
    {15, 3, 2, 3, "bit string 011"},
    {24, 0, 16, 31, "0x1F in radix 16"},
    {24, 1, 2, 0, "0b: the b stops the reading after 0"},
    {24, 2, 16, 18, "12 in radix 16"},
    {24, 3, 10, 0, "zz is no number in radix 10"},
    {24, 3, 36, 1295, "zz in radix 36"},
    {24, 4, 8, 7, "7 in radix 8"},
    {24, 4, 1, 0, "radix 1 does not exist"},
    {24, 5, 10, 0, "past the end"},
    {24, -1, 10, 0, "GetChoiceIndex's -1 passed on"},
    {33, 3, 2, 0, "value item shorter than its list (16 has 4 entries)"},
    {99, 0, 10, 0, "missing value item"},
};

TEST_F(SettingsReadTest, ChoiceValues)
{
    I_PeripheralSettings& timers = Settings(3);
    for (const ChoiceValueRow& row : kChoiceValueRows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(timers.GetChoiceValue(row.valueItem, row.index, row.radix), row.value);
    }
}

// GetChoiceIndex(list, chosen) returns the position of the chosen item's text among the list
// item's entries, or -1 when there is no match.
TEST_F(SettingsReadTest, ChoiceIndexComparesTheChosenTextExactly)
{
    I_PeripheralSettings& timers = Settings(3);
    EXPECT_EQ(timers.GetChoiceIndex(16, 17), 2);  // committed Fcpu/32
    EXPECT_EQ(timers.GetChoiceIndex(16, 36), -1); // fcpu/8: letter case counts
    EXPECT_EQ(timers.GetChoiceIndex(16, 7), -1);  // MHZ is no entry
    EXPECT_EQ(timers.GetChoiceIndex(16, 99), -1); // no chosen text
    EXPECT_EQ(timers.GetChoiceIndex(99, 17), -1); // no list
    // The index follows the pending choice; a list shorter than the value item
    // simply has fewer choices.
    timers.SetText(17, L"Fcpu/64", 1);
    // After the pending edit, Fcpu/64 is entry 3 of list 16, so the pending layer wins over the
    // committed Fcpu/32.
    EXPECT_EQ(timers.GetChoiceIndex(16, 17), 3);
    // Entry 3 of item 15 is the bit string 011, and in radix 2 that reads as 3.
    EXPECT_EQ(timers.GetChoiceValue(15, timers.GetChoiceIndex(16, 17), 2), 3);
    timers.SetText(41, L"b", 1);
    EXPECT_EQ(timers.GetChoiceIndex(32, 41), 1);
    // In radix 16 the "b" of "0b" is a digit, so the entry reads as 0x0b = 11. In radix 2 the same
    // entry reads as 0.
    EXPECT_EQ(timers.GetChoiceValue(24, timers.GetChoiceIndex(32, 41), 16), 11); // entry 1 "0b"
}

TEST_F(SettingsReadTest, UnitsIsChipDataNotAnItem)
{
    // Units=0|1|4|5 sits in the chip's timer section; no item shows it.
    I_PeripheralSettings& timers = Settings(3);
    // Items 0 through 100 cover every item the tables above use, including the missing 99.
    for (int item = 0; item <= 100; ++item) {
        const wchar_t* text = timers.GetText(item);
        EXPECT_TRUE(text == nullptr || std::wstring(text) != L"0|1|4|5") << "item " << item;
    }
}

TEST_F(SettingsReadTest, PeripheralsAreTheChipsSections)
{
    EXPECT_NE(Sorvel().GetPeripheralSettings(0), nullptr);
    EXPECT_NE(Sorvel().GetPeripheralSettings(1), nullptr);
    EXPECT_NE(Sorvel().GetPeripheralSettings(3), nullptr);
    // The section name is matched without regard to letter case, so [peripheral 10] still counts.
    EXPECT_NE(Sorvel().GetPeripheralSettings(10), nullptr); // [peripheral 10]: any letter case
    EXPECT_EQ(Sorvel().GetPeripheralSettings(2), nullptr);
    EXPECT_EQ(Sorvel().GetPeripheralSettings(7), nullptr);  // only the project has it
    EXPECT_EQ(Sorvel().GetPeripheralSettings(-1), nullptr);
    // Each peripheral id gets its own settings object.
    EXPECT_NE(Sorvel().GetPeripheralSettings(0), Sorvel().GetPeripheralSettings(3));
}

} // namespace
} // namespace sorvel_test
