// What the comparator rules compute from the settings, before any template is
// filled: one row per case, each with the worked value it must give.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "C_NormalComparatorLayout.h"
#include "C_TrivelaComparator.h"
#include "NormalComparatorItems.h"
#include "TrivelaItems.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {
namespace {

using Setting = std::pair<int, const wchar_t*>;

// Sets the base items first and the row's items after, so an item given in both takes the row's
// value. A new object per call keeps rows from sharing state.
C_TextSettings SettingsOf(const std::vector<Setting>& base, const std::vector<Setting>& row)
{
    C_TextSettings s;
    for (const Setting& setting : base)
        s.Set(setting.first, setting.second);
    for (const Setting& setting : row)
        s.Set(setting.first, setting.second);
    return s;
}

namespace trivela = tk8::items::trivela;

// A choice list of three entries whose bits are 001, 010 and 011 ("E1".."E3").
std::vector<Setting> ChoiceList(const trivela::S_ChoiceItems& choice, const wchar_t* chosen)
{
    // The chosen text picks an entry of the index list, and the value list entry at the same place
    // gives the bits: "E2" gives 010, which is 2.
    return {{choice.indexList, L"E1|E2|E3"}, {choice.valueItem, L"001|010|011"}, {choice.textItem, chosen}};
}

// Takes a by value and appends b after it. SettingsOf applies items in this order, so a later
// duplicate of an item overrides an earlier one.
std::vector<Setting> Join(std::vector<Setting> a, const std::vector<Setting>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The rows show that a nonzero reference flag, "-1" included, adds 0x08 to both mode bytes. The
// trigger bits go into the with-trigger byte, and for CMP0 the level bits go into the plain byte.
// CMP1 is filled only when trigger available is exactly 1 or the reference is on.
TEST(ComparatorCompute, MultiChannelNormalVariant)
{
    const trivela::S_NormalItems& cmp0 = trivela::kNormalItems[trivela::kCMP0];
    const trivela::S_NormalItems& cmp1 = trivela::kNormalItems[trivela::kCMP1];
    const trivela::S_NormalItems& cmp2 = trivela::kNormalItems[trivela::kCMP2];
    struct Row {
        const char* why;
        int unit;
        std::vector<Setting> settings;
        bool filled;
        unsigned withTrigger;
        unsigned plain;
    };
    const Row rows[] = {
        {"CMP0, reference (0x08) and trigger E2 (010): 0x0A; level E3 (011): 0x0B",
         trivela::kCMP0,
         Join(Join(ChoiceList(cmp0.trigger, L"E2"), ChoiceList(cmp0.referenceLevel, L"E3")), {{cmp0.reference, L"1"}}),
         true, 0x0A, 0x0B},
        {"CMP0 without reference: trigger E1 alone 0x01, level E1 alone 0x01; always filled",
         trivela::kCMP0, Join(ChoiceList(cmp0.trigger, L"E1"), ChoiceList(cmp0.referenceLevel, L"E1")), true, 0x01,
         0x01},
        {"empty trigger text: the trigger bits are 0 even though the list would give some",
         trivela::kCMP0, Join(ChoiceList(cmp0.trigger, L""), {{cmp0.reference, L"1"}}), true, 0x08, 0x08},
        {"a trigger text the list does not hold: no entry, bits 0",
         trivela::kCMP0, ChoiceList(cmp0.trigger, L"E9"), true, 0x00, 0x00},
        {"CMP1, trigger available exactly 1, trigger E3: 0x03; plain is the reference alone",
         trivela::kCMP1, Join(ChoiceList(cmp1.trigger, L"E3"), {{cmp1.triggerAvailable, L"1"}}), true, 0x03, 0x00},
        {"CMP1, trigger available 2 is not exactly 1 and no reference: not filled",
         trivela::kCMP1, Join(ChoiceList(cmp1.trigger, L"E3"), {{cmp1.triggerAvailable, L"2"}}), false, 0x03, 0x00},
        {"CMP2, reference on without trigger bits available: filled, reference 0x08 in both",
         trivela::kCMP2, Join(ChoiceList(cmp2.trigger, L"E1"), {{cmp2.reference, L"-1"}}), true, 0x09, 0x08},
    };
    // Each row builds its settings from nothing, so no item carries over from the row before.
    for (const Row& row : rows) {
        C_TextSettings s = SettingsOf({}, row.settings);
        const S_TrivelaNormalValues v = C_TrivelaComparator::ComputeNormal(C_SettingsReader(s), row.unit);
        EXPECT_EQ(v.modeFilled, row.filled) << row.why;
        EXPECT_EQ(v.modeWithTrigger, row.withTrigger) << row.why;
        EXPECT_EQ(v.modePlain, row.plain) << row.why;
    }
}

TEST(ComparatorCompute, MultiChannelNormalFlags)
{
    // CMP2 is given only its three flag items; its choice lists and reference stay unset.
    const trivela::S_NormalItems& cmp2 = trivela::kNormalItems[trivela::kCMP2];
    C_TextSettings s = SettingsOf({{cmp2.interrupt, L"3"}, {cmp2.output, L"0"}, {cmp2.enable, L"1"}}, {});
    const S_TrivelaNormalValues v = C_TrivelaComparator::ComputeNormal(C_SettingsReader(s), trivela::kCMP2);
    EXPECT_TRUE(v.interrupt); // any nonzero value sets a flag
    EXPECT_FALSE(v.output);
    EXPECT_TRUE(v.enable);
}

// Direction sets its bit only when its bits equal 1 (E1, 001), while de-bounce and voltage give
// their bits as they are. CMP0 reads no voltage items, as the last row shows by setting the CMP1
// ones.
TEST(ComparatorCompute, MultiChannelType1Variant)
{
    const trivela::S_Type1Items& cmp0 = trivela::kType1Items[trivela::kCMP0];
    const trivela::S_Type1Items& cmp1 = trivela::kType1Items[trivela::kCMP1];
    // directionSet is a flag, while debounce and voltage are the choice bits as read.
    struct Row {
        const char* why;
        int unit;
        std::vector<Setting> settings;
        bool directionSet;
        unsigned debounce;
        unsigned voltage;
    };
    const Row rows[] = {
        {"direction E1 = bits 1 sets the bit; de-bounce E3 = 0x03", trivela::kCMP0,
         Join(ChoiceList(cmp0.direction, L"E1"), ChoiceList(cmp0.debounce, L"E3")), true, 0x03, 0x00},
        {"direction bits 2 are not 1: the bit is cleared", trivela::kCMP1,
         Join(ChoiceList(cmp1.direction, L"E2"), ChoiceList(cmp1.voltage, L"E2")), false, 0x00, 0x02},
        {"direction bits 3 are not 1 either", trivela::kCMP1, ChoiceList(cmp1.direction, L"E3"), false, 0x00, 0x00},
        {"nothing chosen: every choice 0", trivela::kCMP1, {}, false, 0x00, 0x00},
        {"CMP0 has no voltage source: the CMP1 voltage items are not read", trivela::kCMP0,
         ChoiceList(cmp1.voltage, L"E3"), false, 0x00, 0x00},
    };
    // Unset choices read as bits 0, so the row with nothing chosen gives all zeros and a cleared
    // direction.
    for (const Row& row : rows) {
        C_TextSettings s = SettingsOf({}, row.settings);
        const S_TrivelaType1Values v = C_TrivelaComparator::ComputeType1(C_SettingsReader(s), row.unit);
        EXPECT_EQ(v.directionSet, row.directionSet) << row.why;
        EXPECT_EQ(v.debounce, row.debounce) << row.why;
        EXPECT_EQ(v.voltage, row.voltage) << row.why;
    }
}

namespace single = tk8::items::normal_comparator;

// Choices A..D given as their bits directly: each list has one entry "X" whose value is `bits`.
std::vector<Setting> Choice(const single::S_ChoiceItems& choice, const wchar_t* bits)
{
    // The value list has one entry, so once "X" is chosen the bits text given here becomes the
    // choice value unchanged.
    return {{choice.indexList, L"X"}, {choice.valueItem, bits}, {choice.textItem, L"X"}};
}

// Each argument is a bits text that Choice wraps so the choice reads as exactly those bits, which
// keeps the worked numbers in the rows free of list lookups.
std::vector<Setting> Choices(const wchar_t* a, const wchar_t* b, const wchar_t* c, const wchar_t* d)
{
    return Join(Join(Choice(single::kChoiceA, a), Choice(single::kChoiceB, b)),
                Join(Choice(single::kChoiceC, c), Choice(single::kChoiceD, d)));
}

// Worked from the rows: Type1 gives mode (A << 4) | C and mode1 B * 4. Type2 gives mode (A * 8 cut
// to a byte) | C and mode1 B. The default layout gives mode C | A * 8 and mode1 D | B * 4, each
// cut to its low byte. Every choice value is cut to its low byte before these.
TEST(ComparatorCompute, SingleComparatorLayouts)
{
    using enum E_ComparatorLayout;
    struct Row {
        const char* why;
        E_ComparatorLayout layout;
        std::vector<Setting> choices;
        unsigned mode;
        unsigned mode1;
    };
    const Row rows[] = {
        {"Type1, A 3, C 5: (3 << 4) | 5 = 0x35; B 5: 5 * 4 = 0x14", kType1, Choices(L"11", L"101", L"101", L"0"),
         0x35, 0x14},
        {"Type2, the same: (3 * 8) | 5 = 0x1D; B alone 0x05", kType2, Choices(L"11", L"101", L"101", L"0"), 0x1D,
         0x05},
        {"default, the same with D 1: 5 | 3 * 8 = 0x1D; 1 | 5 * 4 = 0x15", kDefault,
         Choices(L"11", L"101", L"101", L"1"), 0x1D, 0x15},
        {"Type1 keeps 8 bits: A 0x1F gives 0x1F0 | 0x0F -> 0xFF; B 0x7F * 4 = 0x1FC -> 0xFC", kType1,
         Choices(L"11111", L"1111111", L"1111", L"0"), 0xFF, 0xFC},
        {"Type2 cuts A * 8 to 8 bits before C: 0x3F * 8 = 0x1F8 -> 0xF8 | 0x07 = 0xFF; B 0xC3 as is", kType2,
         Choices(L"111111", L"11000011", L"111", L"0"), 0xFF, 0xC3},
        {"default keeps 8 bits: 0x01 | 0x21 * 8 = 0x109 -> 0x09; 0x02 | 0x41 * 4 = 0x106 -> 0x06", kDefault,
         Choices(L"100001", L"1000001", L"1", L"10"), 0x09, 0x06},
        {"a choice value wider than a byte is cut to its low byte first: A 0x103 -> 0x03", kType1,
         Choices(L"100000011", L"0", L"0", L"0"), 0x30, 0x00},
    };
    for (const Row& row : rows) {
        C_TextSettings s = SettingsOf({}, row.choices);
        const S_NormalComparatorValues v = C_NormalComparatorLayout::Compute(C_SettingsReader(s), row.layout);
        EXPECT_EQ(v.mode, row.mode) << row.why;
        EXPECT_EQ(v.mode1, row.mode1) << row.why;
    }
}

TEST(ComparatorCompute, SingleComparatorFlagsByLayout)
{
    // Items 17 and 19 belong to the layouts that have those bits; the direction to Type1 and Type2.
    const std::vector<Setting> all = Join(Choices(L"0", L"0", L"0", L"10"),
                                          {{single::kInterrupt, L"1"},
                                           {single::kEnable, L"1"},
                                           {single::kOutput, L"1"},
                                           {single::kOutputInternalLogic, L"1"}});
    // The expected output, internal logic and direction for each layout; interrupt and enable are
    // expected true under every layout.
    struct Row {
        E_ComparatorLayout layout;
        bool output;
        bool internalLogic;
        unsigned direction;
    };
    const Row rows[] = {
        {E_ComparatorLayout::kType1, true, false, 2},
        {E_ComparatorLayout::kType2, true, true, 2},
        {E_ComparatorLayout::kDefault, false, false, 0},
    };
    for (const Row& row : rows) {
        // Every layout gets the same settings, so the differences in output come from the layout
        // alone: with D bits "10", Type1 and Type2 report direction 2 and the default layout
        // reports 0.
        C_TextSettings s = SettingsOf(all, {});
        const S_NormalComparatorValues v = C_NormalComparatorLayout::Compute(C_SettingsReader(s), row.layout);
        EXPECT_TRUE(v.interrupt);
        EXPECT_TRUE(v.enable);
        EXPECT_EQ(v.output, row.output) << static_cast<int>(row.layout);
        EXPECT_EQ(v.internalLogic, row.internalLogic) << static_cast<int>(row.layout);
        EXPECT_EQ(v.direction, row.direction) << static_cast<int>(row.layout);
    }
}

// LayoutOf matches the whole name exactly, so case and trailing blanks count. Any other name, the
// empty one included, gives the default layout.
TEST(ComparatorCompute, LayoutNamesAreComparedWithCase)
{
    const std::pair<const wchar_t*, E_ComparatorLayout> rows[] = {
        {L"CodeGenType1", E_ComparatorLayout::kType1},
        {L"CodeGenType2", E_ComparatorLayout::kType2},
        {L"codegentype1", E_ComparatorLayout::kDefault},
        {L"CODEGENTYPE2", E_ComparatorLayout::kDefault},
        {L"CodeGenType1 ", E_ComparatorLayout::kDefault},
        {L"", E_ComparatorLayout::kDefault},
    };
    for (const auto& [name, layout] : rows)
        EXPECT_EQ(C_NormalComparatorLayout::LayoutOf(name), layout);
}

} // namespace
} // namespace tk8::emitra::test
