// The port generator as the facade and the host drive it: which ports are
// rebuilt while the port page is shown, the preview, the interrupt code.
#include <gtest/gtest.h>

#include <string>

#include "PinrowFixture.h"
#include "PinrowItems.h"

namespace tk8::emitra::test {
namespace {

namespace pinrow = tk8::items::pinrow;

// Item rows of the first two ports; the tests change their mode items and look for the resulting
// values in the generated text.
constexpr const pinrow::S_PortItems& kP0 = pinrow::kPorts[0];
constexpr const pinrow::S_PortItems& kP1 = pinrow::kPorts[1];

// P0 and P1, each with its mode register: "P0M = 0x01", "P1M = 0x02".
C_TextSettings TwoPorts()
{
    C_TextSettings s;
    s.Set(pinrow::kPortList, L"P0|P1");
    s.Set(kP0.registerList, L"P0M");
    s.Set(kP1.registerList, L"P1M");
    s.Set(kP0.mode, L"1");
    s.Set(kP1.mode, L"2");
    return s;
}

// Substring search, so a check passes wherever the part sits in the generated text, whatever the
// line notation around it.
bool Holds(const std::wstring& text, const wchar_t* part)
{
    return text.find(part) != std::wstring::npos;
}

TEST(PinrowGenerator, WhileThePortPageIsShownOnlyItsPortIsRebuilt)
{
    C_TextSettings s = TwoPorts();
    C_PinrowHarness harness(s);
    harness.EnableUnits({0, 1});
    harness.generator.GenerateCode(0); // no port page: both built
    ASSERT_TRUE(Holds(harness.Function(kCodeTypeC), L"P0M = 0x01;"));

    // With the page on P1, both modes change below, but only P1's new value 0x04 may appear; P0
    // must keep the 0x01 built before.
    harness.ShowPort(1);
    s.Set(kP0.mode, L"3");
    s.Set(kP1.mode, L"4");
    harness.generator.GenerateCode(0);
    // The cached P0 text and the rebuilt P1 text must agree in both the C and the assembly
    // function.
    for (const int codeType : {kCodeTypeC, kCodeTypeAsm}) {
        const std::wstring function = harness.Function(codeType);
        EXPECT_TRUE(Holds(function, L"0x01")) << "P0 from the cache";
        EXPECT_FALSE(Holds(function, L"0x03"));
        EXPECT_TRUE(Holds(function, L"0x04")) << "P1 rebuilt";
    }
    // The block of the shown port comes out framed in '$' marks; the later test expects no '$'
    // once no port page is shown.
    EXPECT_TRUE(Holds(harness.Function(kCodeTypeC), L"$\\P1M = 0x04;\\`` P1 done$"));

    // The page moves to P0: now P0 is rebuilt, P1 keeps what it had.
    harness.ShowPort(0);
    // P1 is changed to 5 while the page is on P0, so its cached 0x04 must stay.
    s.Set(kP1.mode, L"5");
    harness.generator.GenerateCode(0);
    EXPECT_TRUE(Holds(harness.Function(kCodeTypeC), L"$\\P0M = 0x03;\\`` P0 done$"));
    EXPECT_TRUE(Holds(harness.Function(kCodeTypeC), L"P1M = 0x04;"));
}

TEST(PinrowGenerator, AFlagOrAnotherPeripheralsPageRebuildsEveryPort)
{
    C_TextSettings s = TwoPorts();
    C_PinrowHarness harness(s);
    harness.EnableUnits({0, 1});
    harness.ShowPort(1);
    harness.generator.GenerateCode(1); // as when a project is opened
    EXPECT_TRUE(Holds(harness.Function(kCodeTypeC), L"P0M = 0x01;"));

    // With flag 1 a change to P0 shows up although the page is still on P1; mode 6 appears in
    // assembly as the immediate #0x06.
    s.Set(kP0.mode, L"6");
    harness.generator.GenerateCode(1);
    EXPECT_TRUE(Holds(harness.Function(kCodeTypeAsm), L"MOV A, #0x06"));

    s.Set(kP0.mode, L"7");
    // Switching to another peripheral's page rebuilds every port even with flag 0, and no block
    // carries the '$' marks.
    harness.ShowPort(-1);
    harness.generator.GenerateCode(0);
    EXPECT_TRUE(Holds(harness.Function(kCodeTypeC), L"P0M = 0x07;"));
    EXPECT_FALSE(Holds(harness.Function(kCodeTypeC), L"$"));
}

TEST(PinrowGenerator, ResetEmptiesThePortCache)
{
    C_TextSettings s = TwoPorts();
    C_PinrowHarness harness(s);
    harness.EnableUnits({0, 1});
    harness.generator.GenerateCode(0);
    // After the reset the first unit's stored text is checked as the sign that the cache is empty.
    harness.generator.ResetCode();
    EXPECT_EQ(harness.generator.StoredText(kStoredFirstUnit), L"");

    // Enabled again with the page on P1: P0 has no code kept, so it writes nothing.
    harness.EnableUnits({0, 1});
    harness.ShowPort(1);
    harness.generator.GenerateCode(0);
    // P0 is enabled but neither cached nor rebuilt, so the body holds only P1's block, with its
    // mode 0x02 from TwoPorts.
    EXPECT_EQ(harness.Function(kCodeTypeC), L"void Port_Init(void)/{$\\P1M = 0x02;\\`` P1 done$/}//");
}

TEST(PinrowGenerator, PreviewIsThePagePortAloneInTheProvidersLanguage)
{
    C_TextSettings s = TwoPorts();
    // Marks P1's mode item in unit 1; the expected previews wrap the mode line in '@'.
    s.marked.insert({1, kP1.mode});
    C_PinrowHarness harness(s);
    harness.ShowPort(1);
    // The preview does not depend on the port being enabled.
    harness.provider.codeType = kCodeTypeC;
    EXPECT_EQ(std::wstring(harness.generator.GetPreviewCode()), L"@\\P1M = 0x02;@\\`` P1 done");
    EXPECT_EQ(s.GetUpdateMode(), 1) << "the port's settings are read in live update mode";
    harness.provider.codeType = kCodeTypeAsm;
    EXPECT_EQ(std::wstring(harness.generator.GetPreviewCode()), L"@\\MOV A, #0x02\\B0MOV P1M, A@\\`` P1 done");

    // A page of -1, or one past the last port index, lies outside the ports and gives an empty
    // preview.
    for (const int page : {-1, pinrow::kPortCount}) {
        s.pageType = page;
        EXPECT_EQ(std::wstring(harness.generator.GetPreviewCode()), L"") << page;
    }
}

TEST(PinrowGenerator, WithoutPortSettingsEverythingIsEmpty)
{
    C_TextSettings s = TwoPorts();
    C_PinrowHarness harness(s);
    harness.EnableUnits({0, 1});
    // With the port settings removed from the provider the generator has nothing to read, so
    // function, interrupt and preview texts are all empty.
    harness.provider.settings.clear();
    harness.generator.GenerateCode(0);
    EXPECT_EQ(harness.Function(kCodeTypeC), L"");
    EXPECT_EQ(harness.Function(kCodeTypeAsm), L"");
    EXPECT_EQ(harness.generator.InterruptText(kInterruptC), L"");
    EXPECT_EQ(std::wstring(harness.generator.GetPreviewCode()), L"");
}

TEST(PinrowGenerator, InterruptCodeNeedsP0AndTheInterruptsThatAreOn)
{
    C_TextSettings s = TwoPorts();
    // Interrupts 0 and 2 are on and 1 is off; the expected code tests and clears FP00IRQ and
    // FP02IRQ only.
    s.Set(pinrow::kExternalInterrupts[0].enable, L"1");
    s.Set(pinrow::kExternalInterrupts[1].enable, L"0");
    s.Set(pinrow::kExternalInterrupts[2].enable, L"1");
    C_PinrowHarness harness(s);
    harness.EnableUnits({1});
    harness.generator.GenerateCode(0);
    EXPECT_EQ(harness.generator.InterruptText(kInterruptC), L"") << "P0 not enabled";

    // EnableUnits enables exactly the listed ports, so P1 is off now; P0 alone is enough for the
    // interrupt code.
    harness.EnableUnits({0});
    harness.generator.GenerateCode(0);
    EXPECT_EQ(harness.generator.InterruptText(kInterruptC),
              L"\\if (FP00IRQ)\\{\\  FP00IRQ = 0;\\}\\if (FP02IRQ)\\{\\  FP02IRQ = 0;\\}");
    // GetInterruptCode follows the provider's language, here assembly, while InterruptText takes
    // its language as an argument.
    harness.provider.codeType = kCodeTypeAsm;
    EXPECT_EQ(std::wstring(harness.generator.GetInterruptCode()),
              L"\\B0BTS1 FP00IRQ\\jmp __LNum\\B0BCLR FP00IRQ/__LNum:\\B0BTS1 FP02IRQ\\jmp __LNum\\B0BCLR FP02IRQ/__LNum:");
    // The vector text is the C interrupt code whatever the language.
    EXPECT_EQ(std::wstring(harness.generator.GetInterruptVectorCode()), harness.generator.InterruptText(kInterruptC));
}

TEST(PinrowGenerator, CallAndDeclarationComeFromTheIOPortSection)
{
    C_TextSettings s = TwoPorts();
    C_PinrowHarness harness(s);
    // No port is enabled and nothing has been generated, yet call and declaration are returned; in
    // assembly the declaration is empty.
    EXPECT_EQ(std::wstring(harness.generator.GetMainCallCode()), L"\\Port_Init();");
    EXPECT_EQ(std::wstring(harness.generator.GetDeclareCode()), L"void Port_Init(void);/");
    harness.provider.codeType = kCodeTypeAsm;
    EXPECT_EQ(std::wstring(harness.generator.GetMainCallCode()), L"\\CALL Port_Init");
    EXPECT_EQ(std::wstring(harness.generator.GetDeclareCode()), L"");
}

} // namespace
} // namespace tk8::emitra::test
