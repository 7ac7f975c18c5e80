// Behaviour of the comparator generators around the blocks: the function
// frame, the unit text cache of the multi-channel comparator, the variant and
// layout choice, marks, interrupt code and unit numbers the generators do not
// have. Templates: data/trivela/CodeGen.ini and data/normalcomparator/CodeGen.ini
// (and the override files named where used).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "C_NormalComparatorCodeGen.h"
#include "C_TrivelaCodeGen.h"
#include "ComparatorFixture.h"
#include "NormalComparatorItems.h"
#include "TrivelaItems.h"

namespace tk8::emitra::test {
namespace {

namespace trivela = tk8::items::trivela;
namespace single = tk8::items::normal_comparator;

// Substring test used by the checks that look for one line inside a generated text.
bool Has(const std::wstring& text, const std::wstring& what)
{
    return text.find(what) != std::wstring::npos;
}

// Used only to print generated text in gtest failure messages, which take narrow strings.
std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

class TrivelaGenerator : public testing::Test {
protected:
    // CMP0 and CMP1 in the normal variant, both enabled with their reference on.
    TrivelaGenerator()
    {
        // Each unit gets a trigger list where "Rising" maps to value 001 and "Falling" to 010;
        // later tests choose among them through the trigger's text item.
        for (const int unit : {trivela::kCMP0, trivela::kCMP1}) {
            const trivela::S_NormalItems& items = trivela::kNormalItems[unit];
            s.Set(items.enable, L"1");
            s.Set(items.reference, L"1");
            s.Set(items.trigger.indexList, L"Rising|Falling");
            s.Set(items.trigger.valueItem, L"001|010");
        }
    }

    // Calls BuildFunctionCode directly, without GenerateCode, with the same "(null)" substitution
    // as the harness preview.
    std::wstring Function(int codeType, int flag)
    {
        const wchar_t* text = h.generator.BuildFunctionCode(codeType, flag);
        return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
    }

    // Must stay declared before h: members are built in declaration order, and h's constructor
    // registers a pointer to this object with the provider.
    C_TextSettings s;
    C_ComparatorHarness<C_TrivelaCodeGen> h{s, "trivela"};
};

TEST_F(TrivelaGenerator, WithoutUnitsTheFunctionIsItsFrame)
{
    h.EnableUnits({});
    // With every unit off, only the C and assembly frames of Comparator_Init remain.
    EXPECT_EQ(Function(kCodeTypeC, 0), L"void Comparator_Init(void)/{/}//");
    EXPECT_EQ(Function(kCodeTypeAsm, 0), L"Comparator_Init:\\ret//");
}

TEST_F(TrivelaGenerator, WithoutSettingsEverythingIsEmpty)
{
    // Removes the registration the harness made, so the generator finds no settings object for its
    // id.
    h.provider.settings.clear();
    h.EnableUnits({0, 1});
    h.generator.GenerateCode(0);
    EXPECT_EQ(h.generator.StoredText(0), L"");
    EXPECT_EQ(h.generator.StoredText(1), L"");
    EXPECT_EQ(h.generator.InterruptText(0), L"");
    EXPECT_EQ(h.Preview(kCodeTypeC), L"");
}

TEST_F(TrivelaGenerator, TheComparatorPageRebuildsOnlyTheShownUnit)
{
    h.EnableUnits({0, 1});
    h.generator.GenerateCode(1); // as when a project is opened: every unit built and cached
    const std::wstring before = h.generator.StoredText(0);
    ASSERT_TRUE(Has(before, L"\\FCM1EN = 1;")) << Narrow(before);

    // CMP1 is switched off while CMP0's page is shown: CMP0 is rebuilt, CMP1 keeps its last text.
    s.Set(trivela::kNormalItems[trivela::kCMP1].enable, L"0");
    // Pointing the active peripheral at this generator is what makes the shown-unit list count;
    // the "$" pair in the expected text wraps the block of the unit that is shown.
    h.provider.activePeripheral = kTrivelaId;
    s.shownUnits = {trivela::kCMP0};
    h.generator.GenerateCode(0);
    EXPECT_EQ(h.generator.StoredText(0),
              L"void Comparator_Init(void)/{$\\CMP0M = 0x08;\\FCM0EN = 1;$\\CMP1M = 0x08;\\FCM1EN = 1;/}//");

    // On CMP1's own page its change shows.
    s.shownUnits = {trivela::kCMP1};
    h.generator.GenerateCode(0);
    // CMP1's block now lacks its FCM1EN line and carries the "$" pair, while CMP0 loses its marks
    // but keeps its text.
    EXPECT_EQ(h.generator.StoredText(0),
              L"void Comparator_Init(void)/{\\CMP0M = 0x08;\\FCM0EN = 1;$\\CMP1M = 0x08;$/}//");
}

TEST_F(TrivelaGenerator, CachedTextIsRebuiltOffThePageOrWhenAsked)
{
    h.EnableUnits({1});
    h.generator.GenerateCode(1);
    s.Set(trivela::kNormalItems[trivela::kCMP1].enable, L"0");
    h.provider.activePeripheral = kTrivelaId;

    struct Row {
        const char* why;
        int active;
        int flag;
        bool enableBlock;
    };
    // The rows run in order and share state: the second row's rebuild is what the third row's
    // cached read sees.
    const Row rows[] = {
        {"on the page, flag 0, unit not shown: cached", kTrivelaId, 0, true},
        {"flag 1 rebuilds", kTrivelaId, 1, false},
        {"and the cache now holds the new text", kTrivelaId, 0, false},
    };
    for (const Row& row : rows) {
        h.provider.activePeripheral = row.active;
        EXPECT_EQ(Has(Function(kCodeTypeC, row.flag), L"FCM1EN"), row.enableBlock) << row.why;
    }
    s.Set(trivela::kNormalItems[trivela::kCMP1].enable, L"1");
    // Enable is back to 1 but the cache holds the disabled text, so finding FCM1EN proves a
    // rebuild when another peripheral is active.
    h.provider.activePeripheral = kTrivelaId + 1;
    EXPECT_TRUE(Has(Function(kCodeTypeC, 0), L"FCM1EN")) << "another page shown: rebuilt";
}

TEST_F(TrivelaGenerator, EachLanguageHasItsOwnCache)
{
    h.EnableUnits({0});
    h.generator.GenerateCode(1);
    h.provider.activePeripheral = kTrivelaId;
    // Asking for assembly first and then C, both on the generator's own page with flag 0, shows
    // that neither answer overwrote the other's cached text.
    EXPECT_EQ(Function(kCodeTypeAsm, 0), L"Comparator_Init:\\MOV A, #0x08\\B0MOV CMP0M, A\\B0BSET FCM0EN\\ret//");
    EXPECT_EQ(Function(kCodeTypeC, 0), L"void Comparator_Init(void)/{\\CMP0M = 0x08;\\FCM0EN = 1;/}//");
}

TEST_F(TrivelaGenerator, ResetEmptiesTheCache)
{
    h.EnableUnits({0, 1});
    h.generator.GenerateCode(1);
    h.generator.ResetCode();
    // Units are enabled again after the reset, so the empty body can only come from the emptied
    // cache.
    h.EnableUnits({0, 1});
    h.provider.activePeripheral = kTrivelaId;
    EXPECT_EQ(Function(kCodeTypeC, 0), L"void Comparator_Init(void)/{/}//");
}

TEST_F(TrivelaGenerator, PreviewLeavesTheCacheAlone)
{
    h.EnableUnits({0});
    h.generator.GenerateCode(1);
    s.Set(trivela::kNormalItems[trivela::kCMP0].enable, L"0");
    s.pageType = trivela::kCMP0;
    s.shownUnits = {trivela::kCMP0};
    h.provider.activePeripheral = kTrivelaId;
    // CMP0 is disabled here, so the preview has no FCM0EN line.
    EXPECT_EQ(h.Preview(kCodeTypeC), L"\\CMP0M = 0x08;") << "no \"$\" in the preview";
    s.shownUnits.clear();
    // With no unit shown, the cached text from GenerateCode(1) is returned, and it still has the
    // enable line the preview left out.
    EXPECT_TRUE(Has(Function(kCodeTypeC, 0), L"FCM0EN"));
}

TEST_F(TrivelaGenerator, AnEmptyTriggerTextNeverReusesEarlierTriggerBits)
{
    const trivela::S_NormalItems& cmp1 = trivela::kNormalItems[trivela::kCMP1];
    s.Set(cmp1.triggerAvailable, L"1");
    s.Set(cmp1.trigger.textItem, L"Falling");
    s.pageType = trivela::kCMP1;
    // "Falling" is second in the index list, so its value 010 adds 0x02 to 0x08, giving 0x0A.
    EXPECT_EQ(h.Preview(kCodeTypeC), L"\\CMP1M = 0x0A;\\FCM1EN = 1;");
    s.Set(cmp1.trigger.textItem, L"");
    EXPECT_EQ(h.Preview(kCodeTypeC), L"\\CMP1M = 0x08;\\FCM1EN = 1;");
    // A generator of another project (another settings object) starts from 0 as well.
    C_TextSettings other;
    other.Set(cmp1.triggerAvailable, L"1");
    other.pageType = trivela::kCMP1;
    h.provider.settings[kTrivelaId] = &other;
    // This object has neither reference nor enable set, so the mode register is 0x00 and no FCM1EN
    // line follows.
    EXPECT_EQ(h.Preview(kCodeTypeC), L"\\CMP1M = 0x00;");
}

TEST_F(TrivelaGenerator, ClassNameIsType1ExactlyOrTheNormalVariant)
{
    s.Set(trivela::kType1Items[trivela::kCMP0].specialMode, L"1");
    std::wstring normal[2];
    for (const int unit : {trivela::kCMP0, trivela::kCMP1}) {
        s.pageType = unit;
        normal[unit] = h.Preview(kCodeTypeC);
    }
    // Both extra harnesses register the same settings object under their own generator id, so the
    // specialMode set above reaches them too.
    C_ComparatorHarness<C_TrivelaCodeGen> lower(s, "trivela", "classname_case.ini");
    C_ComparatorHarness<C_TrivelaCodeGen> type1(s, "trivela", "variant_type1.ini");
    for (const int unit : {trivela::kCMP0, trivela::kCMP1}) {
        s.pageType = unit;
        EXPECT_EQ(lower.Preview(kCodeTypeC), normal[unit]) << "CMP" << unit;
        EXPECT_NE(type1.Preview(kCodeTypeC), normal[unit]) << "CMP" << unit;
    }
    s.pageType = trivela::kCMP0;
    // Under the type1 variant, CMP0's preview writes FCM0EN, FCM0SF, FCM0G and CMDB0 and has no
    // CMP0M line.
    EXPECT_EQ(type1.Preview(kCodeTypeC), L"\\FCM0EN = 1;\\FCM0SF = 1;\\FCM0G = 0;\\CMDB0 = 0x00;");
}

TEST_F(TrivelaGenerator, TheAssemblyDirectionPlaceholderHasOneLeadingUnderscore)
{
    C_ComparatorHarness<C_TrivelaCodeGen> doubled(s, "trivela", "double_underscore.ini");
    s.pageType = trivela::kCMP0;
    // For this override the expected text keeps a literal "_" in front of B0BCLR.
    EXPECT_EQ(doubled.Preview(kCodeTypeAsm), L"\\B0BSET FCM0EN\\_B0BCLR FCM0G\\MOV A, #0x00\\B0MOV CMDB0, A");
}

TEST_F(TrivelaGenerator, ModeTemplateWithBothPlaceholdersFillsOnlyTheOneEndingIn1)
{
    C_ComparatorHarness<C_TrivelaCodeGen> both(s, "trivela", "both.ini");
    s.Set(trivela::kNormalItems[trivela::kCMP0].trigger.textItem, L"Rising");
    s.pageType = trivela::kCMP0;
    // "Rising" maps to 001, so CMP0M is 0x08 plus 0x01, giving 0x09; the second placeholder passes
    // through as literal text.
    EXPECT_EQ(both.Preview(kCodeTypeC), L"\\CMP0M = 0x09;  `` __CMP0MultiValue\\FCM0EN = 1;");
}

TEST_F(TrivelaGenerator, ModeBlockMarks)
{
    const trivela::S_NormalItems& cmp0 = trivela::kNormalItems[trivela::kCMP0];
    const trivela::S_NormalItems& cmp1 = trivela::kNormalItems[trivela::kCMP1];
    s.Set(cmp1.reference, L"0"); // CMP1: no reference, no trigger bits: an empty mode block
    struct Row {
        int unit;
        int markedItem;
        std::wstring preview;
    };
    // Marking the reference or its level wraps the mode block in "@", marking the trigger text
    // marks nothing, and CMP1's empty mode block shows as a bare "@@".
    const Row rows[] = {
        {trivela::kCMP0, cmp0.reference, L"@\\CMP0M = 0x08;@\\FCM0EN = 1;"},
        {trivela::kCMP0, cmp0.referenceLevel.textItem, L"@\\CMP0M = 0x08;@\\FCM0EN = 1;"},
        {trivela::kCMP0, cmp0.trigger.textItem, L"\\CMP0M = 0x08;\\FCM0EN = 1;"},
        {trivela::kCMP1, cmp1.reference, L"@@\\FCM1EN = 1;"},
        {trivela::kCMP1, cmp1.enable, L"@\\FCM1EN = 1;@"},
    };
    for (const Row& row : rows) {
        // The mark list is replaced, not added to, so each row sees exactly one marked item.
        s.marked = {{row.unit, row.markedItem}};
        s.pageType = row.unit;
        EXPECT_EQ(h.Preview(kCodeTypeC), row.preview) << "unit " << row.unit << " item " << row.markedItem;
    }
}

TEST_F(TrivelaGenerator, InterruptCodeOfEnabledUnitsWhoseInterruptIsExactly1)
{
    struct Row {
        const char* why;
        std::vector<int> units;
        const wchar_t* interrupt0;
        const wchar_t* interrupt1;
        const wchar_t* interrupt2;
        std::wstring code;
    };
    const std::wstring isr0 = L"/__interrupt [0x1A] CMP0_ISR(void)/{\\FCM0IRQ = 0;/}/";
    const std::wstring isr2 = L"/__interrupt [0x1C] CMP2_ISR(void)/{\\FCM2IRQ = 0;/}/";
    // Units come out in number order whatever the order of the enable list, and each unit's
    // routine has its own vector: 0x1A, 0x1B or 0x1C.
    const Row rows[] = {
        {"CMP0 and CMP2 in unit order", {2, 0}, L"1", L"0", L"1", isr0 + isr2},
        {"2 sets the interrupt block but asks for no routine", {0, 1, 2}, L"2", L"0", L"1", isr2},
        {"a disabled unit has none", {1}, L"1", L"1", L"0", L"/__interrupt [0x1B] CMP1_ISR(void)/{\\FCM1IRQ = 0;/}/"},
        {"none enabled", {}, L"1", L"1", L"1", L""},
    };
    for (const Row& row : rows) {
        s.Set(trivela::InterruptItem(0), row.interrupt0);
        s.Set(trivela::InterruptItem(1), row.interrupt1);
        s.Set(trivela::InterruptItem(2), row.interrupt2);
        // EnableUnits first turns every unit off, so enable flags do not leak from one row into
        // the next.
        h.EnableUnits(row.units);
        EXPECT_EQ(std::wstring(h.generator.BuildInterruptCode(kCodeTypeC)), row.code) << row.why;
    }
}

TEST_F(TrivelaGenerator, UnitsItDoesNotHaveChangeNothing)
{
    h.EnableUnits({1});
    for (const int unit : {3, -1, 100}) {
        // Out-of-range numbers still report 1; IsModified is already 1 from EnableUnits above.
        EXPECT_EQ(h.generator.SetUnitCodeGen(unit, 1), 1);
        EXPECT_EQ(h.generator.IsModified(), 1);
    }
    // The stored flags of units 0 to 2 still read 0, 1 and 0, as EnableUnits({1}) left them.
    EXPECT_EQ(h.generator.StoredText(kStoredFirstUnit + 0), L"0");
    EXPECT_EQ(h.generator.StoredText(kStoredFirstUnit + 1), L"1");
    EXPECT_EQ(h.generator.StoredText(kStoredFirstUnit + 2), L"0");
    EXPECT_EQ(h.generator.StoredText(kStoredFirstUnit + 3), L"") << "unit 3 has no flag (stored id 5)";
    // Page numbers the generator lacks give an empty preview rather than another unit's code.
    for (const int page : {3, -1}) {
        s.pageType = page;
        EXPECT_EQ(h.Preview(kCodeTypeC), L"") << "page " << page;
    }
}

// Holds only the settings; each test builds its own harness so it can choose the template
// override.
class NormalComparatorGenerator : public testing::Test {
protected:
    C_TextSettings s;
};

TEST_F(NormalComparatorGenerator, WithoutSettingsTheFrameStays)
{
    C_ComparatorHarness<C_NormalComparatorCodeGen> h(s, "normalcomparator");
    h.provider.settings.clear();
    h.provider.activePeripheral = kNormalComparatorId;
    // With its own page active and no settings, the function keeps an empty "$$" pair between its
    // frame lines.
    EXPECT_EQ(std::wstring(h.generator.BuildFunctionCode(kCodeTypeC, 0)), L"void Comparator_Init(void)/{$$/}//");
    EXPECT_EQ(std::wstring(h.generator.BuildFunctionCode(kCodeTypeAsm, 0)), L"Comparator_Init:$$\\ret//");
    // Generating without the settings object stores nothing over the stored code.
    h.generator.GenerateCode(0);
    EXPECT_EQ(h.generator.StoredText(0), L"");
    EXPECT_EQ(h.generator.InterruptText(0), L"");
    EXPECT_EQ(h.Preview(kCodeTypeC), L"");
}

TEST_F(NormalComparatorGenerator, AnyUnitNumberSetsTheOneFlag)
{
    C_ComparatorHarness<C_NormalComparatorCodeGen> h(s, "normalcomparator");
    // The single comparator has one flag at kStoredFirstUnit, written for any unit number, even 5
    // or -3.
    EXPECT_EQ(h.generator.SetUnitCodeGen(5, 1), 1);
    EXPECT_EQ(h.generator.StoredText(kStoredFirstUnit), L"1");
    h.generator.SetUnitCodeGen(-3, 0);
    EXPECT_EQ(h.generator.StoredText(kStoredFirstUnit), L"0");
}

TEST_F(NormalComparatorGenerator, MarksByLayout)
{
    struct Row {
        const char* templateFile;
        int markedItem;
        std::wstring preview;
    };
    // Which line a choice marks depends on the layout. In layout_type1, choice A marks CM0M and D
    // marks FCM0G. In the default layout, C marks CMP0M and both B and D mark CMP0M1, and
    // codegentype1.ini gives the default layout's result.
    const Row rows[] = {
        {"layout_type1.ini", single::kChoiceA.textItem,
         L"@\\CM0M = 0x00;@\\FCM0G = 0;\\CM0M1 = 0x00;"},
        {"layout_type1.ini", single::kChoiceD.textItem,
         L"\\CM0M = 0x00;@\\FCM0G = 0;@\\CM0M1 = 0x00;"},
        {"layout_type2.ini", single::kChoiceB.textItem,
         L"\\CM0M = 0x00;\\FCM0G = 0;@\\CM0M1 = 0x00;@"},
        {"", single::kChoiceC.textItem, L"@\\CMP0M = 0x00;@\\CMP0M1 = 0x00;"},
        {"", single::kChoiceB.textItem, L"\\CMP0M = 0x00;@\\CMP0M1 = 0x00;@"},
        {"", single::kChoiceD.textItem, L"\\CMP0M = 0x00;@\\CMP0M1 = 0x00;@"},
        {"codegentype1.ini", single::kChoiceA.textItem, L"@\\CMP0M = 0x00;@\\CMP0M1 = 0x00;"},
    };
    for (const Row& row : rows) {
        // A fresh harness is built per row, since the override file is fixed at construction; the
        // settings object is shared and only its mark list changes.
        C_ComparatorHarness<C_NormalComparatorCodeGen> h(s, "normalcomparator", row.templateFile);
        s.marked = {{single::kUnit, row.markedItem}};
        EXPECT_EQ(h.Preview(kCodeTypeC), row.preview) << row.templateFile << " item " << row.markedItem;
    }
}

TEST_F(NormalComparatorGenerator, AssemblyDirectionBitByChoiceD)
{
    const single::S_ChoiceItems& d = single::kChoiceD;
    s.Set(d.indexList, L"D0|D1|D2");
    s.Set(d.valueItem, L"0|1|10");
    struct Row {
        const wchar_t* chosen;
        const wchar_t* asmLine;
        const wchar_t* cLine;
    };
    const Row rows[] = {
        {L"D0", L"\\B0BCLR FCM0G", L"\\FCM0G = 0;"},
        {L"D1", L"\\B0BSET FCM0G", L"\\FCM0G = 1;"},
        {L"D2", L"\\ FCM0G", L"\\FCM0G = 2;"},
    };
    // Both layouts must give the same direction lines.
    for (const char* file : {"layout_type1.ini", "layout_type2.ini"}) {
        C_ComparatorHarness<C_NormalComparatorCodeGen> h(s, "normalcomparator", file);
        for (const Row& row : rows) {
            s.Set(d.textItem, row.chosen);
            EXPECT_TRUE(Has(h.Preview(kCodeTypeAsm), row.asmLine)) << file << " " << Narrow(row.chosen);
            EXPECT_TRUE(Has(h.Preview(kCodeTypeC), row.cLine)) << file << " " << Narrow(row.chosen);
        }
    }
}

} // namespace
} // namespace tk8::emitra::test
