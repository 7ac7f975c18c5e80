// The pieces every multi-unit generator builds with: one unit's run (its
// templates, "@" marks, its failure), the message kept for the end of a call,
// and the pass over the units (function frame, "$" marks, page preview).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CodeGenTypes.h"
#include "C_CmMessageRecorder.h"
#include "C_PendingMessage.h"
#include "C_UnitPass.h"
#include "C_UnitRun.h"
#include "C_TestSettings.h"

namespace tk8::emitra::test {
namespace {

using orlith::common::C_CmMessageRecorder;

constexpr int kUnit = 2;
constexpr int kItem = 17;

// Templates by "section|key".
class UnitRun : public testing::Test {
protected:
    C_UnitRun::TemplateLookup lookup = [this](std::wstring_view section, std::wstring_view key) -> const std::wstring& {
        const auto it = templates.find(std::wstring(section) + L"|" + std::wstring(key));
        return it != templates.end() ? it->second : empty;
    };
    std::map<std::wstring, std::wstring> templates = {
        {L"U2 Code|BlockC", L"\\X = 1;"},
        {L"U2 Code|BlockASM", L"\\B0BSET X"},
        {L"U1 Code|BlockC", L"\\other unit"},
    };
    const std::wstring empty;
    C_TestSettings settings;
};

TEST_F(UnitRun, TakesTheUnitsTemplateInTheRunsLanguage)
{
    C_UnitRun c(settings, kUnit, L"U2", kCodeTypeC, lookup);
    C_UnitRun assembly(settings, kUnit, L"U2", kCodeTypeAsm, lookup);
    EXPECT_EQ(c.Template(L"Block"), L"\\X = 1;");
    EXPECT_EQ(assembly.Template(L"Block"), L"\\B0BSET X");
    EXPECT_EQ(c.Template(L"Missing"), L"");
    EXPECT_EQ(C_UnitRun::Section(L"TC3"), L"TC3 Code");
}

TEST_F(UnitRun, MarksOnlyTheBlockOfTheItemChangedLastInItsOwnUnit)
{
    settings.marked = {{kUnit, kItem}, {kUnit + 1, kItem + 1}};
    C_UnitRun run(settings, kUnit, L"U2", kCodeTypeC, lookup);
    run.Emit(kItem, L"\\A;");
    run.Emit(kItem + 1, L"\\B;"); // marked, but for another unit
    run.Emit(kItem, L"");         // an empty block keeps its marks
    EXPECT_EQ(run.Output(), L"@\\A;@\\B;@@");
}

TEST_F(UnitRun, MarksABlockFedBySeveralItemsWhenAnyOfThemChangedLast)
{
    settings.marked = {{kUnit, kItem}, {kUnit + 1, kItem + 1}};
    C_UnitRun run(settings, kUnit, L"U2", kCodeTypeC, lookup);
    run.Emit({kItem + 1, kItem}, L"\\A;");
    run.Emit({kItem + 1, kItem + 2}, L"\\B;"); // kItem + 1 is marked in another unit only
    EXPECT_EQ(run.Output(), L"@\\A;@\\B;");
}

TEST_F(UnitRun, KeepsTheLastFailureOfItsOwnRunOnly)
{
    C_UnitRun first(settings, kUnit, L"U2", kCodeTypeC, lookup);
    EXPECT_FALSE(first.HasFailed());
    first.Fail(L"one");
    first.Fail(L"two");
    EXPECT_TRUE(first.HasFailed());
    EXPECT_EQ(first.Message(), L"two");
    const C_UnitRun next(settings, kUnit, L"U2", kCodeTypeAsm, lookup);
    EXPECT_FALSE(next.HasFailed());
}

TEST_F(UnitRun, PendingMessageShowsTheLastFailureOnceAndSurvivesCleanRuns)
{
    C_CmMessageRecorder messages;
    C_PendingMessage pending;
    C_UnitRun failed(settings, 0, L"U0", kCodeTypeC, lookup);
    failed.Fail(L"first");
    C_UnitRun later(settings, 1, L"U1", kCodeTypeC, lookup);
    later.Fail(L"second");
    const C_UnitRun clean(settings, kUnit, L"U2", kCodeTypeC, lookup);
    pending.Keep(failed);
    pending.Keep(later);
    pending.Keep(clean);
    ASSERT_TRUE(pending.IsPending());
    EXPECT_EQ(pending.Text(), L"second");
    pending.Show(L"Caption");
    pending.Show(L"Caption");
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, L"second");
    EXPECT_EQ(messages.Entries()[0].caption, L"Caption");
    EXPECT_EQ(messages.Entries()[0].icon, orlith::common::kCmIconNone);
    EXPECT_FALSE(pending.IsPending());
}

// A pass over four units; units 1 and 3 are enabled; each unit's code names the unit and language.
class UnitPass : public testing::Test {
protected:
    C_UnitPass Pass()
    {
        return C_UnitPass(
            settings, 4, [](int unit) { return unit == 1 || unit == 3; },
            [this](int unit, int codeType) {
                ran.push_back(unit);
                return L"<" + std::to_wstring(unit) + (codeType == kCodeTypeC ? L"c>" : L"a>");
            });
    }

    C_TestSettings settings;
    std::vector<int> ran;
};

TEST_F(UnitPass, WholePassMarksEveryUnitTogetherWhenThePeripheralIsShown)
{
    settings.shownUnits = {3}; // not asked in this mode
    EXPECT_EQ(Pass().Function(kCodeTypeC, L"void F(void)", E_ShownMark::kWholePass, true),
              L"void F(void)/{$<1c><3c>$/}//");
    EXPECT_EQ(Pass().Function(kCodeTypeAsm, L"F:", E_ShownMark::kWholePass, false), L"F:<1a><3a>\\ret//");
    // Any code type but C is assembly.
    EXPECT_EQ(Pass().Function(0, L"F:", E_ShownMark::kWholePass, false), L"F:<1a><3a>\\ret//");
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 1, 3, 1, 3}));
}

TEST_F(UnitPass, EachShownUnitIsMarkedOnItsOwn)
{
    settings.shownUnits = {3};
    EXPECT_EQ(Pass().Function(kCodeTypeC, L"void F(void)", E_ShownMark::kEachShownUnit, false),
              L"void F(void)/{<1c>$<3c>$/}//");
    settings.shownUnits = {1, 3};
    EXPECT_EQ(Pass().Function(kCodeTypeAsm, L"F:", E_ShownMark::kEachShownUnit, true), L"F:$<1a>$$<3a>$\\ret//");
    // A shown unit that is not enabled adds nothing, not even its marks.
    settings.shownUnits = {2};
    EXPECT_EQ(Pass().Function(kCodeTypeC, L"H", E_ShownMark::kEachShownUnit, true), L"H/{<1c><3c>/}//");
}

TEST_F(UnitPass, PreviewRunsThePageUnitAloneWhetherEnabledOrNot)
{
    const struct {
        int page;
        int codeType;
        const wchar_t* preview;
    } rows[] = {
        {2, kCodeTypeC, L"<2c>"}, // not enabled: the page still previews it
        {3, kCodeTypeAsm, L"<3a>"},
        {4, kCodeTypeC, L""},     // past the last unit
        {-1, kCodeTypeC, L""},
    };
    for (const auto& row : rows) {
        settings.pageType = row.page;
        EXPECT_EQ(Pass().Preview(row.codeType), row.preview) << row.page;
    }
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
}

} // namespace
} // namespace tk8::emitra::test
