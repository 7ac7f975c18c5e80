/*
 * Tests the chip-wide generator that the facade hands out for kCommonId, with the fixture
 * templates loaded at the start of each test. Chip item 23 decides whether the frame holds a main
 * function, item 25 the interrupt enable and item 26 the watchdog clear. The provider's code type
 * 100 gives C text and 500 gives assembly text. The switch texts, the frames from
 * BuildFunctionCode and what GenerateCode stores are compared with texts that follow from the
 * templates. The last test removes the chip-wide settings and then the provider.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/FacadeFixture.h"

namespace tk8::emitra::test {
namespace {

using CommonCodeGenTest = FacadeFixture;

// One case: which chip item is overwritten, with which value, under which code type, and the three
// texts then expected.
struct SwitchCase {
    int codeType;
    int item;  // 25 interrupt enable, 26 watchdog clear
    int value;
    const wchar_t* watchDog;
    const wchar_t* fgie;
    const wchar_t* fgieAsm;
};

// Expected texts follow from the fixture templates BeginCallCodeGen* and AfterCallCodeGen*.
const SwitchCase kSwitchCases[] = {
    {100, 26, 1, L"\\WDTR = 0x5A;", L"\\FGIE = 1;", L""},
    {100, 26, 0, L"", L"\\FGIE = 1;", L""},
    {100, 25, 0, L"\\WDTR = 0x5A;", L"", L""},
    {500, 26, 1, L"\\MOV A, #(0x5A)\\B0MOV WDTR, A", L"\\; interrupts follow", L"\\B0BSET FGIE"},
    // The watchdog line goes together with its line break.
    {500, 26, 0, L"", L"\\; interrupts follow", L"\\B0BSET FGIE"},
    {500, 25, 0, L"\\MOV A, #(0x5A)\\B0MOV WDTR, A", L"\\; interrupts follow", L""},
};

TEST_F(CommonCodeGenTest, WatchdogAndInterruptEnableFollowTheChipSwitches)
{
    LoadFixtureTemplates();
    C_Emitra& common = *facade->Generator(kCommonId);
    for (const SwitchCase& c : kSwitchCases) {
        // All three switches go back to 1 on each pass, so only the item named by the case differs
        // from on.
        chip.ints = {{23, 1}, {25, 1}, {26, 1}};
        chip.ints[c.item] = c.value;
        provider.codeType = c.codeType;
        EXPECT_EQ(common.GetWatchDogCode(), c.watchDog) << c.codeType << " item " << c.item << "=" << c.value;
        EXPECT_EQ(common.GetFGIECode(), c.fgie) << c.codeType << " item " << c.item << "=" << c.value;
        EXPECT_EQ(common.GetFGIEAsmCode(), c.fgieAsm) << c.codeType << " item " << c.item << "=" << c.value;
    }
}

TEST_F(CommonCodeGenTest, TheAssemblyInterruptEnableIsEmptyBeforeTheFirstAsk)
{
    LoadFixtureTemplates();
    // Right after the templates are loaded, with no other switch text asked for, the assembly
    // interrupt-enable text is empty.
    EXPECT_EQ(facade->Generator(kCommonId)->GetFGIEAsmCode(), L"");
}

TEST_F(CommonCodeGenTest, FrameHoldsTheMainFunctionOnlyWhenTheProjectGeneratesOne)
{
    LoadFixtureTemplates();
    C_Emitra& common = *facade->Generator(kCommonId);
    EXPECT_STREQ(common.BuildFunctionCode(100, 0),
                 L"#include <TK8P2711.h>//__DeclareFunctionList/void main(void)/{__MainBody\\while (1)\\{\\}/}///"
                 L"__PeripheralFunctionList");
    EXPECT_STREQ(common.BuildFunctionCode(500, 0),
                 L"CHIP TK8P2711//.CODE/ORG 0x0000\\jmp reset/ORG 0x0008\\jmp isr//reset:__MainBody/main_loop:"
                 L"\\jmp main_loop//isr:\\PUSH__InterruptISR\\POP\\reti//__PeripheralFunctionListENDP");
    // Item 23 off drops the main function from the C frame, and the reset, main loop and interrupt
    // entry from the assembly frame. The declaration and peripheral placeholders stay.
    chip.ints[23] = 0;
    EXPECT_STREQ(common.BuildFunctionCode(100, 0), L"#include <TK8P2711.h>//__DeclareFunctionList///__PeripheralFunctionList");
    EXPECT_STREQ(common.BuildFunctionCode(500, 0),
                 L"CHIP TK8P2711//.CODE/ORG 0x0000\\jmp reset/ORG 0x0008\\jmp isr//__PeripheralFunctionListENDP");
}

TEST_F(CommonCodeGenTest, GenerateCodeStoresBothFramesAndBothInterruptFrames)
{
    LoadFixtureTemplates();
    C_Emitra& common = *facade->Generator(kCommonId);
    EXPECT_EQ(common.GenerateCode(0), 1);
    // rfind with position 0 can only match at the start, so these lines check that each stored
    // frame begins with its chip line.
    EXPECT_EQ(common.StoredText(kStoredCodeC).rfind(L"#include <TK8P2711.h>", 0), 0u);
    EXPECT_EQ(common.StoredText(kStoredCodeAsm).rfind(L"CHIP TK8P2711", 0), 0u);
    EXPECT_EQ(common.InterruptText(kInterruptC), L"``shared interrupt entry/");
    EXPECT_EQ(common.InterruptText(kInterruptAsm), L"\\; shared interrupt entry");
    EXPECT_EQ(common.IsModified(), 1);
    EXPECT_STREQ(common.GetDeclareCode(), L"");
    EXPECT_EQ(common.GetMainCallCode(), nullptr);
}

// Without a chip-wide object, or without a provider, every switch reads as off.
TEST_F(CommonCodeGenTest, MissingSettingsReadAsSwitchesOff)
{
    LoadFixtureTemplates();
    // With no settings the chip name comes out empty, as "<.h>" shows, and the watchdog switch
    // reads as off.
    provider.settings.clear();
    C_Emitra& common = *facade->Generator(kCommonId);
    EXPECT_STREQ(common.BuildFunctionCode(100, 0), L"#include <.h>//__DeclareFunctionList///__PeripheralFunctionList");
    EXPECT_EQ(common.GetWatchDogCode(), L"");
    // After unplugging and attaching a provider again, the interrupt enable stays off and the
    // assembly frame has no main part.
    facade->UnplugAll();
    facade->AttachSettingsProvider();
    EXPECT_EQ(common.GetFGIECode(), L"");
    EXPECT_STREQ(common.BuildFunctionCode(500, 0),
                 L"CHIP //.CODE/ORG 0x0000\\jmp reset/ORG 0x0008\\jmp isr//__PeripheralFunctionListENDP");
}

} // namespace
} // namespace tk8::emitra::test
