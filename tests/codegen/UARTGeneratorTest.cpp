// The UART generator's behaviour around its blocks: which unit is rebuilt
// while the UART page is shown, the interrupt frames, the preview and its
// marks, the buffer-length forms, and a provider without UART settings.
// Settings start from data/uart/all_units.ini (16 MHz 9600: URBRC = 0xCA).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UARTFixture.h"
#include "UARTItems.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::uart;

// True when `part` occurs anywhere in `text`. The checks look for single blocks, not whole
// functions.
bool Has(const std::wstring& text, const std::wstring& part)
{
    return text.find(part) != std::wstring::npos;
}

class UARTGenerator : public testing::Test {
protected:
    // The harness is built from m_fixture.settings before that fixture is loaded. This works
    // because the provider keeps only a pointer to those settings. m_fixture is declared before
    // harness, so it is constructed first.
    UARTGenerator() : harness(m_fixture.settings)
    {
        LoadUARTFixture("all_units.ini", m_fixture);
        // Every test starts with the clock, transmitter and receiver all enabled, so a build
        // yields a complete function.
        harness.EnableUnits({items::kClockUnit, items::kTxUnit, items::kRxUnit});
    }

    C_TextSettings& settings() { return m_fixture.settings; }

    // The UART page shown on one unit.
    void ShowPage(int unit)
    {
        // Makes the UART the active peripheral with a single page unit shown. The first test shows
        // that GenerateCode then rebuilds only that unit.
        harness.provider.activePeripheral = kUARTId;
        settings().pageType = unit;
        settings().shownUnits = {unit};
    }
    // Changes the clock, the transmitter's and the receiver's enable.
    void ChangeEveryUnit()
    {
        // Each change alters a different unit's output, so a test can tell which units were
        // rebuilt. The clock moves URBRC from 0xCA to 0xC9, and the two enables turn FUTXEN and
        // FURXEN from 1 to 0.
        settings().Set(items::kClockText, L"8MHZ");
        settings().Set(items::kTx.control.textItem, L"Disable");
        settings().Set(items::kRx.control.textItem, L"Disable");
    }

    S_SettingsFixture m_fixture;
    C_UARTHarness harness;
};

// The first GenerateCode stores a build of every unit. The second runs after every unit's settings
// changed and rebuilds only the transmitter shown on the page.
TEST_F(UARTGenerator, PageShownRebuildsOnlyItsUnit)
{
    ShowPage(items::kTxUnit);
    harness.generator.GenerateCode(0);
    ChangeEveryUnit();
    harness.generator.GenerateCode(0);

    // Clock and receiver come from the last build, in each language; the transmitter is new.
    const std::wstring c = harness.Function(kCodeTypeC);
    EXPECT_TRUE(Has(c, L"URBRC = 0xCA;")) << c;
    // The transmitter block sits between $ marks because it is the shown unit, and its enable now
    // reads 0.
    EXPECT_TRUE(Has(c, L"$\\FUTXIRQ = 0;\\FUTXIEN = 1;\\FUTXM = 1;\\URTX = 0x60;\\FUTXEN = 0;$")) << c;
    EXPECT_TRUE(Has(c, L"FURXEN = 1;")) << c;
    const std::wstring assembly = harness.Function(kCodeTypeAsm);
    // The assembly function shows the same split: the old baud byte 0xCA and receiver enable, and
    // the new transmitter clear.
    EXPECT_TRUE(Has(assembly, L"MOV A, #0xCA")) << assembly;
    EXPECT_TRUE(Has(assembly, L"B0BCLR FUTXEN")) << assembly;
    EXPECT_TRUE(Has(assembly, L"B0BSET FURXEN")) << assembly;
}

// Each row builds a fresh fixture and harness, so no stored build carries over from one row to the
// next.
TEST_F(UARTGenerator, EveryUnitRebuiltWithTheFlagOrWithoutThePage)
{
    struct Row {
        const char* why;
        int activePeripheral;
        int flag;
    };
    const std::vector<Row> rows = {
        {"flag 1 (regenerating stored code) rebuilds every unit", kUARTId, 1},
        {"another peripheral's page: every unit is rebuilt", kTickwaveId, 0},
        {"no page at all (korvane generate)", -1, 0},
    };
    for (const Row& row : rows) {
        S_SettingsFixture fixture;
        LoadUARTFixture("all_units.ini", fixture);
        C_UARTHarness harness(fixture.settings);
        harness.EnableUnits({items::kClockUnit, items::kTxUnit, items::kRxUnit});
        harness.provider.activePeripheral = kUARTId;
        fixture.settings.shownUnits = {items::kTxUnit};
        // The first build is made with the transmitter page shown, giving the second call a stored
        // build it could reuse.
        harness.generator.GenerateCode(0);

        fixture.settings.Set(items::kClockText, L"8MHZ");
        fixture.settings.Set(items::kRx.control.textItem, L"Disable");
        harness.provider.activePeripheral = row.activePeripheral;
        // At 8 MHz URBRC becomes 0xC9, and the receiver now reads 0. Both units off the page are
        // rebuilt in every row.
        harness.generator.GenerateCode(row.flag);
        const std::wstring c = harness.Function(kCodeTypeC);
        EXPECT_TRUE(Has(c, L"URBRC = 0xC9;")) << row.why << "\n" << c;
        EXPECT_TRUE(Has(c, L"FURXEN = 0;")) << row.why << "\n" << c;
    }
}

TEST_F(UARTGenerator, ResetForgetsTheLastBuild)
{
    ShowPage(items::kTxUnit);
    harness.generator.GenerateCode(0);
    // Units are enabled again after ResetCode, so the second build has all three units whatever
    // the reset did to them.
    harness.generator.ResetCode();
    harness.EnableUnits({items::kClockUnit, items::kTxUnit, items::kRxUnit});
    ChangeEveryUnit();
    harness.generator.GenerateCode(0);

    // Nothing is left to take, so the units off the page are built from the settings as they are now.
    const std::wstring c = harness.Function(kCodeTypeC);
    EXPECT_TRUE(Has(c, L"URBRC = 0xC9;")) << c;
    EXPECT_TRUE(Has(c, L"FURXEN = 0;")) << c;
}

TEST_F(UARTGenerator, PreviewIsBuiltAfreshAndLeavesTheFunctionsUnitsAlone)
{
    ShowPage(items::kTxUnit);
    harness.generator.GenerateCode(0);
    ChangeEveryUnit();
    // The preview follows pageType, here switched to the clock, and reads the changed settings at
    // once: 8 MHz gives 0xC9.
    settings().pageType = items::kClockUnit;
    EXPECT_EQ(std::wstring(harness.generator.GetPreviewCode()), L"\\URBRC = 0xC9;  ``8MHZ 9600");

    settings().pageType = items::kTxUnit;
    // With the page back on the transmitter, the clock block still shows 0xCA from the first
    // build. So the preview did not replace the stored units.
    harness.generator.GenerateCode(0);
    EXPECT_TRUE(Has(harness.Function(kCodeTypeC), L"URBRC = 0xCA;"));
}

// Pages kUnitCount and -1 lie outside the units and preview as empty text. Each row also picks the
// language through provider.codeType.
TEST_F(UARTGenerator, PreviewOfEachPage)
{
    struct Row {
        int page;
        int codeType;
        const wchar_t* expected;
    };
    const std::vector<Row> rows = {
        {items::kClockUnit, kCodeTypeC, L"\\URBRC = 0xCA;  ``16MHZ 9600"},
        {items::kTxUnit, kCodeTypeC, L"\\FUTXIRQ = 0;\\FUTXIEN = 1;\\FUTXM = 1;\\URTX = 0x60;\\FUTXEN = 1;"},
        {items::kRxUnit, kCodeTypeAsm,
         L"\\B0BCLR FURXIRQ\\B0BSET FURXIEN\\B0BCLR FURXM\\MOV A, #0x40\\B0MOV URRX, A\\B0BSET FURXEN"},
        {items::kUnitCount, kCodeTypeC, L""},
        {-1, kCodeTypeC, L""},
    };
    for (const Row& row : rows) {
        settings().pageType = row.page;
        harness.provider.codeType = row.codeType;
        EXPECT_EQ(std::wstring(harness.generator.GetPreviewCode()), row.expected) << "page " << row.page;
    }
}

TEST_F(UARTGenerator, MarksGoWithTheSettingChangedLast)
{
    struct Row {
        int unit;
        int item;
        const wchar_t* expected; // the unit's preview in C
    };
    // A mark on kClockText yields no @, while one on kBaudRate wraps the URBRC block. The
    // receiver's bits A and B both mark its URRX block, just as the transmitter's do.
    const std::vector<Row> rows = {
        {items::kClockUnit, items::kBaudRate, L"@\\URBRC = 0xCA;  ``16MHZ 9600@"},
        {items::kClockUnit, items::kClockText, L"\\URBRC = 0xCA;  ``16MHZ 9600"},
        {items::kTxUnit, items::kTx.interrupt, L"@\\FUTXIRQ = 0;\\FUTXIEN = 1;@\\FUTXM = 1;\\URTX = 0x60;\\FUTXEN = 1;"},
        {items::kTxUnit, items::kTx.length.textItem, L"\\FUTXIRQ = 0;\\FUTXIEN = 1;@\\FUTXM = 1;@\\URTX = 0x60;\\FUTXEN = 1;"},
        // Bits A, B and C share the control block: any of them marks it.
        {items::kTxUnit, items::kTx.bitA.textItem, L"\\FUTXIRQ = 0;\\FUTXIEN = 1;\\FUTXM = 1;@\\URTX = 0x60;@\\FUTXEN = 1;"},
        {items::kTxUnit, items::kTx.bitB.textItem, L"\\FUTXIRQ = 0;\\FUTXIEN = 1;\\FUTXM = 1;@\\URTX = 0x60;@\\FUTXEN = 1;"},
        {items::kTxUnit, items::kTxBitC.textItem, L"\\FUTXIRQ = 0;\\FUTXIEN = 1;\\FUTXM = 1;@\\URTX = 0x60;@\\FUTXEN = 1;"},
        {items::kTxUnit, items::kTx.control.textItem, L"\\FUTXIRQ = 0;\\FUTXIEN = 1;\\FUTXM = 1;\\URTX = 0x60;@\\FUTXEN = 1;@"},
        // A mark of another unit's item number leaves this unit unmarked.
        {items::kRxUnit, items::kTx.bitA.textItem, L"\\FURXIRQ = 0;\\FURXIEN = 1;\\FURXM = 0;\\URRX = 0x40;\\FURXEN = 1;"},
        {items::kRxUnit, items::kRx.bitA.textItem, L"\\FURXIRQ = 0;\\FURXIEN = 1;\\FURXM = 0;@\\URRX = 0x40;@\\FURXEN = 1;"},
        {items::kRxUnit, items::kRx.bitB.textItem, L"\\FURXIRQ = 0;\\FURXIEN = 1;\\FURXM = 0;@\\URRX = 0x40;@\\FURXEN = 1;"},
        {items::kRxUnit, items::kRx.length.textItem, L"\\FURXIRQ = 0;\\FURXIEN = 1;@\\FURXM = 0;@\\URRX = 0x40;\\FURXEN = 1;"},
        {items::kRxUnit, items::kRx.interrupt, L"@\\FURXIRQ = 0;\\FURXIEN = 1;@\\FURXM = 0;\\URRX = 0x40;\\FURXEN = 1;"},
    };
    for (const Row& row : rows) {
        // Assigning replaces the whole set, so only this row's pair is marked.
        settings().marked = {{row.unit, row.item}};
        settings().pageType = row.unit;
        EXPECT_EQ(std::wstring(harness.generator.GetPreviewCode()), row.expected)
            << "unit " << row.unit << " item " << row.item;
    }
}

TEST_F(UARTGenerator, BufferLengthBitInEachLanguage)
{
    struct Row {
        const wchar_t* lengthValues; // the values of "1 byte" and "2 bytes"
        int codeType;
        const wchar_t* block;
    };
    // Each row rewrites the value list, and the second entry is used. With 0|1, the entry 1 gives
    // FUTXM = 1 in C and B0BSET in assembly. With 1|0 it gives B0BCLR. With 0|10 the entry reads
    // as 2 in C.
    const std::vector<Row> rows = {
        {L"0|1", kCodeTypeC, L"\\FUTXM = 1;"},
        {L"0|1", kCodeTypeAsm, L"\\B0BSET FUTXM"},
        {L"1|0", kCodeTypeAsm, L"\\B0BCLR FUTXM"},
        {L"0|10", kCodeTypeC, L"\\FUTXM = 2;"},
        // Not a bit: no instruction fits, the block is left as the template has it.
        {L"0|10", kCodeTypeAsm, L"\\__FUTXMASMValue"},
    };
    settings().pageType = items::kTxUnit;
    // With interrupt 0, the preview has no leading interrupt block, so starts_with can test the
    // length block directly.
    settings().Set(items::kTx.interrupt, L"0");
    for (const Row& row : rows) {
        settings().Set(items::kTx.length.valueItem, row.lengthValues);
        harness.provider.codeType = row.codeType;
        const std::wstring preview = harness.generator.GetPreviewCode();
        EXPECT_TRUE(preview.starts_with(row.block)) << preview;
    }
}

// A frame appears only for a unit that is enabled and whose interrupt setting is exactly 1. The
// rows share one fixture, and each row sets its own units and interrupts.
TEST_F(UARTGenerator, InterruptFramesOfEnabledUnitsWithInterruptOne)
{
    struct Row {
        const char* why;
        std::vector<int> units;
        const wchar_t* txInterrupt;
        const wchar_t* rxInterrupt;
        const wchar_t* c;
        const wchar_t* assembly;
    };
    const std::vector<Row> rows = {
        {"both", {0, 1, 2}, L"1", L"1", L"/TX_ISR(C)/RX_ISR(C)", L"/TX_ISR(ASM)/RX_ISR(ASM)"},
        {"receiver only", {0, 1, 2}, L"0", L"1", L"/RX_ISR(C)", L"/RX_ISR(ASM)"},
        {"interrupt value 2 is not on", {0, 1, 2}, L"2", L"1", L"/RX_ISR(C)", L"/RX_ISR(ASM)"},
        {"transmitter not enabled", {0, 2}, L"1", L"1", L"/RX_ISR(C)", L"/RX_ISR(ASM)"},
        {"no unit enabled", {}, L"1", L"1", L"", L""},
    };
    for (const Row& row : rows) {
        // EnableUnits switches every unit off first, so the empty list in the last row leaves none
        // enabled.
        harness.EnableUnits(row.units);
        settings().Set(items::kTx.interrupt, row.txInterrupt);
        settings().Set(items::kRx.interrupt, row.rxInterrupt);
        harness.generator.GenerateCode(0);
        EXPECT_EQ(harness.generator.InterruptText(kInterruptC), row.c) << row.why;
        EXPECT_EQ(harness.generator.InterruptText(kInterruptAsm), row.assembly) << row.why;
    }
}

// In assembly there is no declaration, and the main call becomes a CALL instruction.
TEST_F(UARTGenerator, DeclarationAndMainCall)
{
    EXPECT_EQ(std::wstring(harness.generator.GetDeclareCode()), L"void UART_Init(void);/");
    EXPECT_EQ(std::wstring(harness.generator.GetMainCallCode()), L"\\UART_Init();");
    harness.provider.codeType = kCodeTypeAsm;
    EXPECT_EQ(std::wstring(harness.generator.GetDeclareCode()), L"");
    EXPECT_EQ(std::wstring(harness.generator.GetMainCallCode()), L"\\CALL UART_Init");
}

TEST_F(UARTGenerator, WithoutUARTSettingsEverythingIsEmpty)
{
    // Clearing provider.settings removes the UART entry the harness put there, so the generator
    // finds no settings to read.
    harness.provider.settings.clear();
    harness.generator.GenerateCode(0);
    EXPECT_EQ(harness.Function(kCodeTypeC), L"");
    EXPECT_EQ(harness.Function(kCodeTypeAsm), L"");
    EXPECT_EQ(harness.generator.InterruptText(kInterruptC), L"");
    EXPECT_EQ(std::wstring(harness.generator.GetPreviewCode()), L"");
}

} // namespace
} // namespace tk8::emitra::test
