/*
 * Checks the code table that a builder lambda fills. Section sets the current section, Keys adds
 * one row per key, Pairs adds a C row and an ASM row per key, With gives the value that replaces
 * "{}" in later sections and keys, and Row adds one row under its own section. Rows() hands back
 * each row's id, section and key, the last two as pointers into texts the table owns. Fill is the
 * placeholder substitution on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "C_CodeTable.h"

namespace tk8::emitra {
namespace {

// Owns copies of the row texts, so EXPECT_EQ compares characters rather than the pointers that
// S_CodeRow holds.
struct S_Row {
    int id;
    std::wstring section;
    std::wstring key;
};

std::vector<S_Row> RowsOf(const C_CodeTable& table)
{
    std::vector<S_Row> rows;
    for (const S_CodeRow& row : table.Rows())
        rows.push_back({row.id, row.section, row.key});
    return rows;
}

void ExpectRows(const C_CodeTable& table, const std::vector<S_Row>& expected)
{
    const std::vector<S_Row> rows = RowsOf(table);
    // ASSERT stops the test on a count mismatch, so the loop never indexes past the end of the
    // shorter vector.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].id, expected[i].id) << "row " << i;
        EXPECT_EQ(rows[i].section, expected[i].section) << "row " << i;
        EXPECT_EQ(rows[i].key, expected[i].key) << "row " << i;
    }
}

TEST(CodeTableTest, PairsKeysAndNumberedSectionsComeOutInOrder)
{
    // Ids count from 0 in the order rows are added. With("2") turns "U{}EnCodeGen" into
    // "U2EnCodeGen", and Pairs then makes row 3 its C row and row 4 its ASM row.
    const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"X Code").Keys({L"ClassName"}).Pairs({L"FunCodeGen"});
        t.With(L"2").Section(L"U{} Code").Pairs({L"U{}EnCodeGen", L"InterruptFunCodeGen"});
        t.With(L"").Section(L"Y{} Code").Keys({L"Odd{}"});
        t.Row(L"Z Code", L"Single");
        t.Keys({L"AfterRow"});
    });
    ExpectRows(table, {
                          {0, L"X Code", L"ClassName"},
                          {1, L"X Code", L"FunCodeGenC"},
                          {2, L"X Code", L"FunCodeGenASM"},
                          {3, L"U2 Code", L"U2EnCodeGenC"},
                          {4, L"U2 Code", L"U2EnCodeGenASM"},
                          {5, L"U2 Code", L"InterruptFunCodeGenC"},
                          {6, L"U2 Code", L"InterruptFunCodeGenASM"},
                          // Without a value "{}" stays as written.
                          {7, L"Y{} Code", L"Odd{}"},
                          {8, L"Z Code", L"Single"},
                          // Row leaves the current section as it was.
                          {9, L"Y{} Code", L"AfterRow"},
                      });
}

// The rows point into texts the table owns; they must stay valid while the
// table grows far past any small-buffer or first-block size.
TEST(CodeTableTest, RowsStayValidAsTheTableGrows)
{
    const C_CodeTable table([](C_CodeTable& t) {
        // Each pass adds one key through Pairs, so 500 passes give 1000 rows, and row 999 is the
        // ASM row of pass 499.
        for (int i = 0; i < 500; ++i)
            t.With(std::to_wstring(i)).Section(L"S{}").Pairs({L"K{}"});
    });
    ASSERT_EQ(table.Rows().size(), 1000u);
    EXPECT_STREQ(table.Rows()[0].section, L"S0");
    EXPECT_STREQ(table.Rows()[0].key, L"K0C");
    EXPECT_STREQ(table.Rows()[999].section, L"S499");
    EXPECT_STREQ(table.Rows()[999].key, L"K499ASM");
}

TEST(CodeTableTest, FillReplacesEveryPlaceholder)
{
    EXPECT_EQ(C_CodeTable::Fill(L"{}_{}_CodeGen", L"CMP1"), L"CMP1_CMP1_CodeGen");
    EXPECT_EQ(C_CodeTable::Fill(L"CodeGen", L"T0"), L"CodeGen");
    EXPECT_EQ(C_CodeTable::Fill(L"Tickwave_{}", L""), L"Tickwave_{}");
}

} // namespace
} // namespace tk8::emitra
