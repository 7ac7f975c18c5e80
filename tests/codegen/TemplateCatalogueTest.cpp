/*
 * Checks each generator's template and stored-code tables against a catalogue. The checks cover
 * row counts, first and last rows, unique template ids, rows at fixed irregular positions, and a
 * golden dump of every row. Each case creates a new generator through its factory. Stored tables
 * are expected to hold a C row and an assembly row in one section, then one row per unit, with ids
 * running 0 to n-1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "C_ADC_DACodeGen.h"
#include "C_CommonCodeGen.h"
#include "C_FluvixCodeGen.h"
#include "C_IRCodeGen.h"
#include "C_LCDCodeGen.h"
#include "C_MSPCodeGen.h"
#include "C_NormalComparatorCodeGen.h"
#include "C_OperationModeCodeGen.h"
#include "C_PinrowCodeGen.h"
#include "C_RFCCodeGen.h"
#include "C_SIOCodeGen.h"
#include "C_TickwaveCodeGen.h"
#include "C_TrivelaCodeGen.h"
#include "C_UARTCodeGen.h"
#include "support/Golden.h"

namespace tk8::emitra {
namespace {

// A table row identified by its section and key.
struct Row {
    const wchar_t* section;
    const wchar_t* key;
};

struct CatalogueCase {
    // make builds the generator. The other fields are its expected Id(), template row count, first
    // and last template rows, unit count, and last stored row.
    std::function<std::unique_ptr<C_Emitra>()> make;
    int id;
    std::size_t templateRows;
    Row firstTemplate;
    Row lastTemplate;
    int units;
    Row lastStored;
};

// Wraps each concrete generator type as a factory returning the common base.
template <class T>
std::unique_ptr<C_Emitra> Make()
{
    return std::make_unique<T>();
}

// Row counts and boundary rows as the template catalogue lists them.
const CatalogueCase kCases[] = {
    {Make<C_CommonCodeGen>, 0, 14, {L"Common Code", L"IncludeCodeGenC"}, {L"Common Code", L"InterruptFunCodeGenASM"}, 1,
     {L"Common Code", L"CodeGen"}},
    {Make<C_OperationModeCodeGen>, 1, 12, {L"Operation Mode Code", L"PowerDownModeMacro"},
     {L"Operation Mode Code", L"InterruptFunCodeGenASM"}, 1, {L"Operation Mode Code", L"CodeGen"}},
    {Make<C_PinrowCodeGen>, 2, 112, {L"IO Port Code", L"FunCodeGenC"}, {L"P5CON Code", L"CodeGenASM"}, 6,
     {L"IO_Port_P5", L"CodeGen"}},
    {Make<C_TickwaveCodeGen>, 3, 186, {L"Timer/PWM Code", L"FunCodeGenC"}, {L"TC3 Code", L"FTC3CKSCodeGenASM"}, 8,
     {L"Tickwave_TC3", L"CodeGen"}},
    {Make<C_ADC_DACodeGen>, 4, 153, {L"ADC setting Code", L"ClassName"}, {L"ADC setting Code", L"FLVBATCodeGenASM"}, 2,
     {L"ADCDA_DA", L"CodeGen"}},
    {Make<C_SIOCodeGen>, 5, 14, {L"SIO Code", L"FunCodeGenC"}, {L"SIO Code", L"InterruptFunCodeGenASM"}, 1,
     {L"SIO Code", L"CodeGen"}},
    {Make<C_MSPCodeGen>, 6, 16, {L"MSP Code", L"FunCodeGenC"}, {L"MSP Code", L"InterruptFunCodeGenASM"}, 1,
     {L"MSP Code", L"CodeGen"}},
    {Make<C_UARTCodeGen>, 7, 34, {L"UART Code", L"FunCodeGenC"}, {L"RX Code", L"InterruptFunCodeGenASM"}, 3,
     {L"UART_RX", L"CodeGen"}},
    {Make<C_FluvixCodeGen>, 8, 24, {L"Erase Code", L"FunCodeGenC"}, {L"Program Code", L"InterruptFunCodeGenASM"}, 2,
     {L"Fluvix_Program Code", L"CodeGen"}},
    {Make<C_NormalComparatorCodeGen>, 9, 23, {L"NormalComparator Code", L"FunCodeGenC"},
     {L"NormalComparator Code", L"ClassName"}, 1, {L"NormalComparator Code", L"CodeGen"}},
    {Make<C_TrivelaCodeGen>, 10, 59, {L"Trivela Code", L"FunCodeGenC"}, {L"CMP2 Code", L"CM2MCodeGenASM"}, 3,
     {L"Trivela Code", L"CMP2_CodeGen"}},
    {Make<C_IRCodeGen>, 11, 16, {L"IR Code", L"FunCodeGenC"}, {L"IR Code", L"InterruptFunCodeGenASM"}, 1,
     {L"IR Code", L"CodeGen"}},
    {Make<C_RFCCodeGen>, 12, 10, {L"RFC Code", L"FunCodeGenC"}, {L"RFC Code", L"InterruptFunCodeGenASM"}, 1,
     {L"RFC Code", L"CodeGen"}},
    {Make<C_LCDCodeGen>, 13, 43, {L"LCD Code", L"FunCodeGenC"}, {L"LCD Code", L"P2SegCodeGenASM"}, 1,
     {L"LCD Code", L"CodeGen"}},
};

// Compares with string equality and names the row and generator in the failure message.
void ExpectRow(const S_CodeRow& row, const Row& expected, const char* what, int id)
{
    EXPECT_STREQ(row.section, expected.section) << what << " of generator " << id;
    EXPECT_STREQ(row.key, expected.key) << what << " of generator " << id;
}

TEST(TemplateCatalogueTest, EveryGeneratorHasItsTables)
{
    for (const CatalogueCase& c : kCases) {
        const std::unique_ptr<C_Emitra> generator = c.make();
        EXPECT_EQ(generator->Id(), c.id);
        const auto rows = generator->TemplateRows();
        // ASSERT stops the test before front() and back() run on a table of the wrong size. The
        // remaining cases go unchecked until this one passes.
        ASSERT_EQ(rows.size(), c.templateRows) << "generator " << c.id;
        ExpectRow(rows.front(), c.firstTemplate, "first template row", c.id);
        ExpectRow(rows.back(), c.lastTemplate, "last template row", c.id);

        // A duplicate template id collapses in the set, so its size falls below the row count.
        std::set<int> ids;
        for (const S_CodeRow& row : rows)
            ids.insert(row.id);
        EXPECT_EQ(ids.size(), rows.size()) << "template ids of generator " << c.id << " are not unique";

        const auto stored = generator->StoredRows();
        // 2 + units rows: for example, Tickwave with 8 units has 10 stored rows, ids 0 through 9.
        ASSERT_EQ(stored.size(), static_cast<std::size_t>(2 + c.units)) << "generator " << c.id;
        for (std::size_t i = 0; i < stored.size(); ++i)
            EXPECT_EQ(stored[i].id, static_cast<int>(i));
        EXPECT_STREQ(stored[0].key, L"Code_C");
        EXPECT_STREQ(stored[1].key, L"Code_A");
        EXPECT_STREQ(stored[0].section, stored[1].section);
        ExpectRow(stored.back(), c.lastStored, "last stored row", c.id);
        EXPECT_EQ(generator->UnitCount(), c.units);
    }
}

// Rows in the middle of the tables where the catalogue departs from a plain pattern.
TEST(TemplateCatalogueTest, IrregularRowsAreWhereTheCatalogueSaysTheyAre)
{
    // Returns the row's position in TemplateRows (not row.id), or -1 when no row has that section
    // and key.
    auto find = [](const C_Emitra& generator, const wchar_t* section, const wchar_t* key) {
        int index = 0;
        for (const S_CodeRow& row : generator.TemplateRows()) {
            if (std::wstring(row.section) == section && std::wstring(row.key) == key)
                return index;
            ++index;
        }
        return -1;
    };
    const C_TickwaveCodeGen tickwave;
    // TC1 orders GreenMode and PWMPeriod before CLKSrcSel, unlike TC0.
    EXPECT_LT(find(tickwave, L"TC0 Code", L"CLKSrcSelCodeGenC"), find(tickwave, L"TC0 Code", L"GreenModeCodeGenC"));
    EXPECT_GT(find(tickwave, L"TC1 Code", L"CLKSrcSelCodeGenC"), find(tickwave, L"TC1 Code", L"GreenModeCodeGenC"));
    // In TC2 the assembly FALOAD2 row sits exactly 11 positions after the C TC2En row.
    EXPECT_EQ(find(tickwave, L"TC2 Code", L"FALOAD2CodeGenASM"), find(tickwave, L"TC2 Code", L"TC2EnCodeGenC") + 11);

    const C_ADC_DACodeGen adc;
    // Fixed positions in the ADC/DA table. Note the two spellings "ADC Setting Code" here and "ADC
    // setting Code" in kCases.
    EXPECT_EQ(find(adc, L"DA setting Code", L"OutValueCodeGenASM"), 30);
    EXPECT_EQ(find(adc, L"ADC Setting Code", L"CLRFWRS0CodeGenC"), 33);
    EXPECT_EQ(find(adc, L"ADC Setting Code", L"INRENBCodeGenASM"), 118);

    const C_FluvixCodeGen fluvix;
    EXPECT_EQ(find(fluvix, L"Program Code", L"PERAMCNTCodeGenC"), 20);
    // Both "PERAMCNTCodeGenC" and "PERAMCNTCodeGenCASM" are keys in the table, at adjacent
    // positions.
    EXPECT_EQ(find(fluvix, L"Program Code", L"PERAMCNTCodeGenCASM"), 21);

    const C_PinrowCodeGen pinrow;
    EXPECT_EQ(find(pinrow, L"P02 Code", L"InterruptFunCodeGenASM"), 31);
    EXPECT_EQ(find(pinrow, L"P3 Code", L"LowIOcodeGenC"), 64);

    const C_TrivelaCodeGen trivela;
    EXPECT_EQ(find(trivela, L"CMP0 Code", L"ClassName"), 14);
    EXPECT_EQ(find(trivela, L"CMP1 Code", L"CM1MCodeGenASM"), 39);

    const C_OperationModeCodeGen mode;
    EXPECT_EQ(find(mode, L"Operation Mode Code", L"Slow2NormalMacro"), 3);
}

// Every row of every generator's template and stored-code tables, in table
// order: a wrong section or key anywhere in a table shows as a diff line.
TEST(TemplateCatalogueTest, EveryRowMatchesTheGoldenDump)
{
    std::wstring dump;
    // One line per row: generator id, table name, row id, section in brackets, then key. For
    // example, "5 stored 0 [SIO Code] Code_C".
    auto write = [&dump](int generator, const wchar_t* table, const S_CodeRow& row) {
        dump += std::to_wstring(generator) + L" " + table + L" " + std::to_wstring(row.id) + L" [" + row.section +
                L"] " + row.key + L"\n";
    };
    for (const CatalogueCase& c : kCases) {
        const std::unique_ptr<C_Emitra> generator = c.make();
        for (const S_CodeRow& row : generator->TemplateRows())
            write(c.id, L"template", row);
        for (const S_CodeRow& row : generator->StoredRows())
            write(c.id, L"stored", row);
    }
    // CompareWithPlainGolden returns an empty string on a match, otherwise the first difference.
    EXPECT_EQ(test::CompareWithPlainGolden(dump, "golden/template_catalogue.txt"), "");
}

} // namespace
} // namespace tk8::emitra
