/*
 * Drives C_MainFileBuilder through a fixture of fourteen fake generators, with slot 0 holding the
 * frame that the peripherals' pieces are set into. Each test sets fake texts and calls Build with
 * a code type (100 for C, 500 for assembly), a shared-interrupt flag and an active slot. It then
 * checks the whole result, a golden file or one piece of it. The cases cover which slots
 * contribute, the assembly vector table read from C interrupt declarations, label numbering, the
 * common interrupt entry, active-peripheral marks and null texts.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "C_MainFileBuilder.h"
#include "support/C_FakeCodeGen.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

using orlith::common::I_EmitraCodeGen;

// Fourteen fake generators: a Common frame in both languages and peripherals
// whose texts each test sets.
class MainFileBuilderTest : public testing::Test {
protected:
    // Every slot points at its fake before any test runs, so a test that sets only a few fakes
    // still hands the builder fourteen non-null generators. The Common watchdog and FGIE texts set
    // here show up in every main body of the bare-frame test.
    MainFileBuilderTest()
    {
        for (std::size_t id = 0; id < fakes.size(); ++id)
            generators[id] = &fakes[id];
        UseCFrame();
        common().watchDog = L"\\WDTR = 0x5A;";
        common().fgie = L"\\FGIE = 1;";
        common().fgieAsm = L"\\B0BSET FGIE";
    }

    C_FakeCodeGen& common() { return fakes[0]; }
    // With no peripheral code, __DeclareFunctionList, __MainBody and __PeripheralFunctionList
    // leave only the Common main-body texts, as the bare-frame test shows.
    void UseCFrame() { common().function = L"#include <x.h>//__DeclareFunctionList/void main(void)/{__MainBody/}///__PeripheralFunctionList"; }
    void UseAsmFrame()
    {
        // Without a shared interrupt, the builder puts the vector table where jmp isr stands and
        // drops the isr block with its reti. With one, both stay and __InterruptISR takes the
        // interrupt texts.
        common().function = L"ORG 0\\jmp reset/ORG 8\\jmp isr//reset:__MainBody/loop:\\jmp loop//isr:__InterruptISR\\reti//"
                            L"__PeripheralFunctionListENDP";
    }
    // Options reach the builder as code type, active slot, shared flag. The common-interrupt test
    // builds twice and keeps the result in its own string rather than in a reference.
    const std::wstring& Build(int codeType, bool shared, int active = -1)
    {
        return builder.Build(generators, {codeType, active, shared});
    }

    // A peripheral with function, call, declaration and interrupt code in the
    // language asked; its C interrupt text declares the vector.
    void SetPeripheral(int id, const std::wstring& name, int vector, bool assembly)
    {
        C_FakeCodeGen& g = fakes[static_cast<std::size_t>(id)];
        wchar_t address[16];
        // At least two upper-case hex digits, so vector 0x0B is written as 0x0B and the vector
        // table reads it back as address 11.
        std::swprintf(address, 16, L"0x%02X", vector);
        const std::wstring cInterrupt = L"__interrupt [" + std::wstring(address) + L"] " + name +
                                        L"_ISR(void)/{\\if (F" + name + L"IRQ)\\{\\F" + name + L"IRQ = 0;\\}/}//";
        if (assembly) {
            g.function = name + L"_Init:$\\B0BSET F" + name + L"EN$\\ret//";
            g.mainCall = L"\\CALL " + name + L"_Init";
            g.declaration = L"";
            // The builder numbers each __LNum, which the label test checks piece by piece.
            g.interrupt = name + L"_ISR:\\B0BTS0 F" + name + L"IRQ\\jmp __LNum\\B0BCLR F" + name + L"IRQ/__LNum:\\reti//";
        } else {
            g.function = L"void " + name + L"_Init(void)/{$\\F" + name + L"EN = 1;$/}//";
            g.mainCall = L"\\" + name + L"_Init();";
            g.declaration = L"void " + name + L"_Init(void);/";
            g.interrupt = cInterrupt;
        }
        // The vector text stays in C form even for assembly, because the vector table reads
        // addresses from it: 0x0B here yields JMP T0_ISR.
        g.interruptVector = cInterrupt;
    }

    // fakes owns the generators; generators only points at them and is what Build hands over.
    std::array<C_FakeCodeGen, 14> fakes;
    std::array<I_EmitraCodeGen*, 14> generators{};
    C_MainFileBuilder builder;
};

TEST_F(MainFileBuilderTest, GoldenFilesForBothLanguagesSharedAndNot)
{
    struct Case {
        const char* golden;
        int codeType;
        bool shared;
    };
    const Case cases[] = {
        {"builder_c_separate.txt", 100, false},
        {"builder_c_shared.txt", 100, true},
        {"builder_asm_separate.txt", 500, false},
        {"builder_asm_shared.txt", 500, true},
    };
    for (const Case& c : cases) {
        const bool assembly = c.codeType == 500;
        if (assembly)
            UseAsmFrame();
        else
            UseCFrame();
        // The common vector text has no bracketed address, so it adds no table entry.
        common().interrupt = assembly ? L"\\; shared entry/" : L"``shared entry/";
        common().interruptVector = L"``shared entry/";
        SetPeripheral(3, L"T0", 0x0B, assembly);
        SetPeripheral(7, L"UTX", 0x0D, assembly);
        SetPeripheral(9, L"CM0", 0x10, assembly);
        // CompareWithGolden gives an empty string on a match; slot 7 (UTX) is the active one.
        EXPECT_EQ(CompareWithGolden(Build(c.codeType, c.shared, 7), c.golden), "");
    }
}

TEST_F(MainFileBuilderTest, AssemblyVectorTableFillsTheGapsWithNop)
{
    UseAsmFrame();
    SetPeripheral(3, L"T0", 0x0B, true);
    SetPeripheral(5, L"TC0", 0x0D, true);
    const std::wstring& main = Build(500, false);
    // From address 8 up, 0x08 to 0x0A have no declaration and give NOP, 0x0B is T0, 0x0C gives NOP
    // and 0x0D is TC0.
    EXPECT_NE(main.find(L"ORG 8\\\\NOP\\NOP\\NOP\\JMP T0_ISR\\NOP\\JMP TC0_ISR//"), std::wstring::npos) << main;
    EXPECT_EQ(main.find(L"isr:"), std::wstring::npos);
    // The frame's "reti" is gone; the two peripherals' own remain.
    std::size_t retis = 0;
    for (std::size_t at = main.find(L"reti"); at != std::wstring::npos; at = main.find(L"reti", at + 1))
        ++retis;
    EXPECT_EQ(retis, 2u);
    EXPECT_EQ(main.find(L"jmp isr"), std::wstring::npos);
}

TEST_F(MainFileBuilderTest, VectorTableCases)
{
    struct Case {
        std::vector<std::wstring_view> texts;
        const wchar_t* table;
    };
    const Case cases[] = {
        {{L"__interrupt [0x0B] A(void)/{}", L"__interrupt [0x0D] B(void)"}, L"\\NOP\\NOP\\NOP\\JMP A\\NOP\\JMP B"},
        // Two declarations of one address: the first in visiting order wins.
        {{L"[0x0A] First(void)", L"[0x0A] Second(void)"}, L"\\NOP\\NOP\\JMP First"},
        // Several declarations in one text, split at ")".
        {{L"[0x08] A(void)/{}[0x09] B(void)/{}"}, L"\\JMP A\\JMP B"},
        // Below 8 or not a "0x" number: skipped, the table still ends at the highest address.
        {{L"[0x03] Reset(void)", L"[11] Decimal(void)", L"[0x09] Y(void)"}, L"\\NOP\\JMP Y"},
        {{L"[0X0A]Upper(void)"}, L"\\NOP\\NOP\\JMP Upper"},
        // The label is trimmed; a declaration without "(" has none.
        {{L"[0x08]   Spaced  (void)", L"[0x09] NoParen"}, L"\\JMP Spaced\\NOP"},
        // Brackets the wrong way round, or a number too large for a vector table: no declaration.
        {{L"] x [0x0C y(void)", L"[0x10000] Huge(void)", L"[0xFFFFFFFFFFFF] Huger(void)", L"[0x08] A(void)"},
         L"\\JMP A"},
        {{L"no declarations here", L""}, L""},
        {{}, L""},
    };
    // VectorTable takes the texts in visiting order and writes one JMP or NOP entry for each
    // address from 8 up to the highest valid one.
    for (const Case& c : cases)
        EXPECT_EQ(C_MainFileBuilder::VectorTable(c.texts), c.table);
}

TEST_F(MainFileBuilderTest, LabelNumbersAndSeparatorsPerLanguage)
{
    struct Case {
        int codeType;
        bool shared;
        const wchar_t* isr;
    };
    // One piece with two "__LNum": both L1; the next piece L2; the next generator goes on with L3.
    const Case cases[] = {
        {500, false, L"aL1 bL1:cL2dL3:e"},   // each generator's code ends without a label after it
        {500, true, L"aL1 bL1:cL2:dL3:e:"},  // shared: the next generator's text follows a label
        {100, false, L"aL1 bL1cL2dL3e"},     // C drops the separators
        {100, true, L"aL1 bL1cL2dL3e"},
    };
    for (const Case& c : cases) {
        if (c.codeType == 500)
            UseAsmFrame();
        else
            UseCFrame();
        // Slots 4 and 6 contribute because their function texts are set. Slot 8 has no function
        // text.
        fakes[4].function = L"A";
        fakes[4].interrupt = L"a__LNum b__LNum::c__LNum:";
        fakes[6].function = L"B";
        fakes[6].interrupt = L"d__LNum:e";
        // Only separators: no piece, and nothing of the previous generator is taken off.
        fakes[8].interrupt = L"::";
        const std::wstring& main = Build(c.codeType, c.shared);
        // Interrupt code lands after the assembly main loop (behind isr: when shared), inside a
        // generated C ISR when shared, and otherwise after the C functions A and B.
        if (c.codeType == 500) {
            EXPECT_NE(main.find(std::wstring(L"loop//") + (c.shared ? L"isr:" : L"") + c.isr), std::wstring::npos)
                << testing::PrintToString(main);
        } else if (c.shared) {
            EXPECT_TRUE(main.ends_with(std::wstring(L"__interrupt ISR(void)/{") + c.isr + L"/}"))
                << testing::PrintToString(main);
        } else {
            EXPECT_TRUE(main.ends_with(std::wstring(L"/}///AB") + c.isr)) << testing::PrintToString(main);
        }
    }
}

// Slot 5 first has a function but no interrupt text, so the Common entry is left out. Once it has
// sio, the entry goes ahead of it in the shared ISR.
TEST_F(MainFileBuilderTest, CommonInterruptFrameOnlyAroundPeripheralInterrupts)
{
    common().interrupt = L"``shared entry/";
    common().interruptVector = L"[0x08] Shared(void)";
    fakes[5].function = L"S";
    std::wstring main = Build(100, true);
    EXPECT_EQ(main.find(L"shared entry"), std::wstring::npos);
    fakes[5].interrupt = L"sio";
    main = Build(100, true);
    EXPECT_TRUE(main.ends_with(L"__interrupt ISR(void)/{``shared entry/sio/}")) << testing::PrintToString(main);
}

TEST_F(MainFileBuilderTest, NoPeripheralCodeLeavesTheBareFrame)
{
    // In C the shared flag changes nothing when no slot has interrupt code.
    EXPECT_EQ(Build(100, false), L"#include <x.h>///void main(void)/{\\WDTR = 0x5A;\\FGIE = 1;/}///");
    EXPECT_EQ(Build(100, true), L"#include <x.h>///void main(void)/{\\WDTR = 0x5A;\\FGIE = 1;/}///");
    UseAsmFrame();
    // Unshared assembly swaps jmp isr for an empty table and drops the isr block. Shared assembly
    // keeps both, with isr holding only reti.
    EXPECT_EQ(Build(500, false), L"ORG 0\\jmp reset/ORG 8\\//reset:\\B0BSET FGIE\\WDTR = 0x5A;\\FGIE = 1;/loop:\\jmp loop//"
                                 L"\\//ENDP");
    EXPECT_EQ(Build(500, true), L"ORG 0\\jmp reset/ORG 8\\jmp isr//reset:\\B0BSET FGIE\\WDTR = 0x5A;\\FGIE = 1;/loop:"
                                L"\\jmp loop//isr:\\reti//ENDP");
    // Four builds give four generate calls on the Common fake.
    EXPECT_EQ(common().generateCalls, 4);
}

// A slot counts only with non-empty function text. Slot 5 adds its declaration and function
// without a call, and slot 6 adds nothing. Calls sit between the watchdog and FGIE texts.
TEST_F(MainFileBuilderTest, PeripheralsContributeOnlyWithFunctionCode)
{
    fakes[5].function = L"F5";
    fakes[5].mainCall = L"";           // function but no call
    fakes[5].declaration = L"D5;/";
    fakes[6].function = L"";           // call and declaration but no function: nothing
    fakes[6].mainCall = L"\\C6();";
    fakes[6].declaration = L"D6;/";
    fakes[6].interrupt = L"";
    fakes[7].function = L"F7";
    fakes[7].mainCall = L"\\C7();";
    fakes[7].declaration = L"D7;/";
    EXPECT_EQ(Build(100, false),
              L"#include <x.h>//D5;/D7;//void main(void)/{\\WDTR = 0x5A;\\C7();\\FGIE = 1;/}///F5F7");
    EXPECT_EQ(builder.Declarations(), L"D5;/D7;/");
}

TEST_F(MainFileBuilderTest, OnlyTheActivePeripheralKeepsItsActiveMarks)
{
    // Dollar pairs mark active text. Only the slot passed as active keeps them, so active 0 strips
    // both peripherals' marks.
    fakes[5].function = L"$five$";
    fakes[7].function = L"$seven$";
    EXPECT_TRUE(Build(100, false, 7).ends_with(L"five$seven$"));
    EXPECT_TRUE(Build(100, false, 5).ends_with(L"$five$seven"));
    EXPECT_TRUE(Build(100, false, 0).ends_with(L"fiveseven"));
}

TEST_F(MainFileBuilderTest, NullTextsReadAsEmpty)
{
    // When every fake returns null texts even the frame is empty, and an array of null generators
    // also gives an empty result.
    for (C_FakeCodeGen& fake : fakes)
        fake.nullTexts = true;
    EXPECT_EQ(Build(100, true), L"");
    EXPECT_EQ(Build(500, false), L"");
    std::array<I_EmitraCodeGen*, 14> none{};
    EXPECT_EQ(builder.Build(none, {100, 0, false}), L"");
}

} // namespace
} // namespace tk8::emitra::test
