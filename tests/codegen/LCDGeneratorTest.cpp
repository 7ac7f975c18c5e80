// The LCD generator's own behaviour around its layouts: the function frame
// and its "$" marks, the preview, the missing settings object, the missing
// template, the interrupt code it never has, and the layout choice.
#include <gtest/gtest.h>

#include <string>

#include "LCDFixture.h"
#include "LCDItems.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::lcd;

// The default layout with the driver on: LCDM = 0x0A, VLCD = 0x00.
C_TextSettings DriverOn()
{
    C_TextSettings s;
    s.Set(items::kEnable, L"1");
    // ILRC is second in its list, so it takes value 1, as bias 1/2 does; so LCDM = 0x08|0x02 =
    // 0x0A.
    s.Set(items::kClock.list, L"Fcpu/128|ILRC");
    s.Set(items::kClock.value, L"0|1");
    s.Set(items::kClock.text, L"ILRC");
    s.Set(items::kBias.list, L"1/3 bias|1/2 bias");
    s.Set(items::kBias.value, L"0|1");
    s.Set(items::kBias.text, L"1/2 bias");
    return s;
}

// In the generator's notation "\" and "/" stand for line breaks, and "``" comes before a line's
// comment text.
const std::wstring kBodyC = L"\\LCDM = 0x0A;  ``clock, P3 segments, bias\\VLCD = 0x00;  ``duty, LCD voltage"
                            L"\\FLCDENB = 1;  ``LCD driver on";
// Assembly loads each byte into A with MOV, stores it with B0MOV, and sets the driver flag with
// B0BSET.
const std::wstring kBodyAsm = L"\\MOV A, #0x0A\\B0MOV LCDM, A  ``clock, P3 segments, bias"
                              L"\\MOV A, #0x00\\B0MOV VLCD, A  ``duty, LCD voltage\\B0BSET FLCDENB  ``LCD driver on";

TEST(LCDGenerator, FunctionFrameAndActiveMarks)
{
    C_TextSettings settings = DriverOn();
    C_LCDHarness harness(settings);
    struct Row {
        int codeType;
        int active;
        std::wstring function;
    };
    // The "$" marks wrap the body only when the LCD page is active; another id or -1 gives the
    // bare frame.
    const Row rows[] = {
        {100, kLCDId, L"void LCD_Init(void)/{$" + kBodyC + L"$/}//"},
        {100, kTickwaveId, L"void LCD_Init(void)/{" + kBodyC + L"/}//"},
        {500, kLCDId, L"LCD_Init:$" + kBodyAsm + L"$\\ret//"},
        {500, -1, L"LCD_Init:" + kBodyAsm + L"\\ret//"},
        // Any code type but C is assembly.
        {300, kLCDId, L"LCD_Init:$" + kBodyAsm + L"$\\ret//"},
    };
    for (const Row& row : rows) {
        // All rows share one harness, so only the active id changes between them; the code type
        // and id are printed to name a failing row.
        harness.provider.activePeripheral = row.active;
        EXPECT_EQ(harness.generator.BuildFunctionCode(row.codeType, 0), row.function)
            << row.codeType << " active " << row.active;
    }
}

TEST(LCDGenerator, PreviewIsTheBodyInTheProvidersLanguage)
{
    C_TextSettings settings = DriverOn();
    // Marking the enable item puts "@" before and after the enable block. That reads as one "@"
    // after the VLCD line and one at the end.
    settings.marked.insert({items::kUnit, items::kEnable});
    C_LCDHarness harness(settings);
    // The preview is the bare body in the codeType's language, with no frame and no "$" marks even
    // though the page is active.
    harness.provider.activePeripheral = kLCDId;
    harness.provider.codeType = 100;
    EXPECT_EQ(std::wstring(harness.generator.GetPreviewCode()),
              L"\\LCDM = 0x0A;  ``clock, P3 segments, bias\\VLCD = 0x00;  ``duty, LCD voltage@\\FLCDENB = 1;  "
              L"``LCD driver on@");
    harness.provider.codeType = 500;
    EXPECT_EQ(std::wstring(harness.generator.GetPreviewCode()),
              L"\\MOV A, #0x0A\\B0MOV LCDM, A  ``clock, P3 segments, bias\\MOV A, #0x00\\B0MOV VLCD, A  ``duty, "
              L"LCD voltage@\\B0BSET FLCDENB  ``LCD driver on@");
}

TEST(LCDGenerator, WithoutSettingsTheFrameStaysAroundAnEmptyBody)
{
    C_TextSettings settings = DriverOn();
    C_LCDHarness harness(settings);
    // Clearing the provider's settings map removes the LCD settings while the page stays active,
    // so the "$" marks remain around an empty body.
    harness.provider.settings.clear();
    harness.provider.activePeripheral = kLCDId;
    EXPECT_EQ(harness.generator.BuildFunctionCode(100, 0), std::wstring(L"void LCD_Init(void)/{$$/}//"));
    EXPECT_EQ(harness.generator.BuildFunctionCode(500, 0), std::wstring(L"LCD_Init:$$\\ret//"));
    EXPECT_EQ(harness.generator.GetPreviewCode(), std::wstring());

    // Without a provider at all: no settings, not the active page.
    harness.generator.SetSettingsProvider(nullptr);
    // With no provider the active-page check fails as well, so the "$" marks go too.
    EXPECT_EQ(harness.generator.BuildFunctionCode(100, 0), std::wstring(L"void LCD_Init(void)/{/}//"));
    EXPECT_EQ(harness.generator.GetPreviewCode(), std::wstring());
}

TEST(LCDGenerator, MissingTemplateLeavesOnlyItsMarks)
{
    C_TextSettings settings = DriverOn();
    // Marking the clock text marks the whole mode block: "@" appears before and after the LCDM
    // line.
    settings.marked.insert({items::kUnit, items::kClock.text});
    C_LCDHarness harness(settings, "missing_vlcd.ini");
    harness.provider.activePeripheral = -1;
    EXPECT_EQ(std::wstring(harness.generator.BuildFunctionCode(100, 0)),
              L"void LCD_Init(void)/{@\\LCDM = 0x0A;  ``clock, P3 segments, bias@\\FLCDENB = 1;  ``LCD driver on/}//");

    // The mark items of the voltage block, with its template gone: only "@@" is left.
    settings.marked = {{items::kUnit, items::kVoltage.text}};
    // The new marks reach the generator because the harness holds the settings by pointer; the
    // voltage block has no text, so its two marks meet.
    EXPECT_EQ(std::wstring(harness.generator.BuildFunctionCode(100, 0)),
              L"void LCD_Init(void)/{\\LCDM = 0x0A;  ``clock, P3 segments, bias@@\\FLCDENB = 1;  ``LCD driver on/}//");
}

TEST(LCDGenerator, GenerateCodeStoresBothLanguagesAndNoInterruptCode)
{
    C_TextSettings settings = DriverOn();
    C_LCDHarness harness(settings);
    harness.provider.activePeripheral = -1;
    // One call stores the function in both languages, whatever the provider's codeType, and
    // returns 1 here.
    EXPECT_EQ(harness.generator.GenerateCode(0), 1);
    EXPECT_EQ(harness.generator.StoredText(kStoredCodeC), L"void LCD_Init(void)/{" + kBodyC + L"/}//");
    EXPECT_EQ(harness.generator.StoredText(kStoredCodeAsm), L"LCD_Init:" + kBodyAsm + L"\\ret//");
    // The templates hold an interrupt frame, yet the LCD never contributes one.
    EXPECT_EQ(harness.generator.InterruptText(kInterruptC), L"");
    EXPECT_EQ(harness.generator.InterruptText(kInterruptAsm), L"");
    // Both interrupt getters return a null pointer rather than empty text.
    EXPECT_EQ(harness.generator.GetInterruptCode(), nullptr);
    EXPECT_EQ(harness.generator.GetInterruptVectorCode(), nullptr);

    // Declaration and main call follow the provider's codeType: C at 100 gets a prototype and a
    // call, while assembly at 500 gets no declaration and a CALL.
    harness.provider.codeType = 100;
    EXPECT_EQ(harness.generator.GetDeclareCode(), std::wstring(L"void LCD_Init(void);/"));
    EXPECT_EQ(harness.generator.GetMainCallCode(), std::wstring(L"\\LCD_Init();"));
    harness.provider.codeType = 500;
    EXPECT_EQ(harness.generator.GetDeclareCode(), std::wstring());
    EXPECT_EQ(harness.generator.GetMainCallCode(), std::wstring(L"\\CALL LCD_Init"));
}

TEST(LCDGenerator, ClassNameDiffersOnlyInLetterCaseSelectsTheDefaultLayout)
{
    C_TextSettings settings = DriverOn();
    // class_name_lower_case.ini names the layout in other letter case; the match is
    // case-sensitive, so the default layout is used.
    C_LCDHarness lowerCase(settings, "class_name_lower_case.ini");
    lowerCase.provider.activePeripheral = -1;
    C_LCDHarness none(settings);
    none.provider.activePeripheral = -1;
    const std::wstring expected = none.generator.BuildFunctionCode(100, 0);
    EXPECT_EQ(lowerCase.generator.BuildFunctionCode(100, 0), expected);
    // The exact name selects the third layout, whose blocks differ.
    C_LCDHarness exact(settings, "type3.ini");
    exact.provider.activePeripheral = -1;
    EXPECT_EQ(exact.generator.BuildFunctionCode(100, 0),
              std::wstring(L"void LCD_Init(void)/{\\FRCLK = 1;  ``LCD clock source\\FP3SEG = 0;\\FLCDBIAS = 1;"
                           L"\\FLCDENB = 1;  ``LCD driver on/}//"));
}

} // namespace
} // namespace tk8::emitra::test
