// The converter generator as the facade and the host drive it: the function
// of each unit with the body cache while the converter page is shown, the
// preview, the interrupt routine, the variant dispatch by "ClassName", and
// missing settings objects. The configurations are in data/adcda.
#include <gtest/gtest.h>

#include <string>

#include "AdcDaFixture.h"
#include "ADC_DAItems.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::adc_da;

constexpr int kFlagNone = 0;
constexpr int kFlagRebuild = 1;

std::wstring CodeC(const C_AdcDaHarness& h)
{
    return h.generator.StoredText(0);
}

std::wstring CodeAsm(const C_AdcDaHarness& h)
{
    return h.generator.StoredText(1);
}

TEST(AdcDaGenerator, BeforeAnyBuildTheCacheIsEmpty)
{
    C_AdcDaHarness h("standard_vdd.ini");
    h.provider.activePeripheral = kADC_DAId;
    h.generator.GenerateCode(kFlagNone);
    // The converter page is shown but neither unit: both frames around an empty cached body.
    EXPECT_EQ(CodeC(h), L"void ADC_Init(void)/{/}//void DA_Init(void)/{/}//");
    EXPECT_EQ(CodeAsm(h), L"ADC_Init:\\ret//DA_Init:\\ret//");
}

TEST(AdcDaGenerator, TheShownUnitIsRebuiltAndTheOtherTakenFromTheCache)
{
    C_AdcDaHarness h("standard_vdd.ini");
    h.generator.GenerateCode(kFlagRebuild);
    const std::wstring adcC = h.generator.CachedBody(items::kADC, kCodeTypeC);
    const std::wstring adcAsm = h.generator.CachedBody(items::kADC, kCodeTypeAsm);
    ASSERT_NE(adcC.find(L"ADM = 0x0A;"), std::wstring::npos);
    ASSERT_NE(adcAsm.find(L"MOV A, #0x0A"), std::wstring::npos);

    // Both units change; the DA page is shown and the call has flag 0.
    h.fixture.settings.Set(items::kChannel.textItem, L"AIN1");
    h.fixture.settings.Set(items::da::kOutValue, L"42");
    h.fixture.settings.marked.clear();
    h.provider.activePeripheral = kADC_DAId;
    h.fixture.settings.shownUnits = {items::kDA};
    h.generator.GenerateCode(kFlagNone);
    EXPECT_EQ(h.generator.CachedBody(items::kADC, kCodeTypeC), adcC);
    EXPECT_EQ(h.generator.CachedBody(items::kADC, kCodeTypeAsm), adcAsm);
    EXPECT_EQ(CodeC(h), L"void ADC_Init(void)/{" + adcC + L"/}//void DA_Init(void)/{$\\DAM = 0x42;  ``0x42\\FDAENB = 1;$/}//");
    EXPECT_EQ(CodeAsm(h), L"ADC_Init:" + adcAsm + L"\\ret//DA_Init:$\\MOV A, #0x42\\B0MOV DAM, A  ``0x42\\B0BSET FDAENB$\\ret//");
    // The cache holds the body without the "$" marks.
    EXPECT_EQ(h.generator.CachedBody(items::kDA, kCodeTypeC), L"\\DAM = 0x42;  ``0x42\\FDAENB = 1;");

    // Flag 1 rebuilds the unit that is not shown too.
    h.generator.GenerateCode(kFlagRebuild);
    EXPECT_NE(CodeC(h).find(L"ADM = 0x09;"), std::wstring::npos);

    // Another page shown: every unit is rebuilt whatever the flag.
    h.fixture.settings.Set(items::kChannel.textItem, L"AIN0");
    h.provider.activePeripheral = kTickwaveId;
    h.generator.GenerateCode(kFlagNone);
    EXPECT_NE(CodeC(h).find(L"ADM = 0x08;"), std::wstring::npos);
    EXPECT_EQ(h.generator.CachedBody(items::kADC, kCodeTypeC).find(L"$"), std::wstring::npos);
}

TEST(AdcDaGenerator, ResetForgetsTheCachedBodies)
{
    C_AdcDaHarness h("standard_vdd.ini");
    h.generator.GenerateCode(kFlagRebuild);
    ASSERT_FALSE(h.generator.CachedBody(items::kDA, kCodeTypeAsm).empty());
    h.generator.ResetCode();
    for (const int unit : {items::kADC, items::kDA}) {
        EXPECT_EQ(h.generator.CachedBody(unit, kCodeTypeC), L"") << unit;
        EXPECT_EQ(h.generator.CachedBody(unit, kCodeTypeAsm), L"") << unit;
    }
    EXPECT_EQ(h.generator.IsModified(), 1);
}

TEST(AdcDaGenerator, PreviewIsTheBodyOfThePageUnitWithoutFrameOrCache)
{
    C_AdcDaHarness h("standard_vdd.ini");
    h.fixture.settings.marked.clear();
    h.generator.GenerateCode(kFlagRebuild);
    const std::wstring cachedDa = h.generator.CachedBody(items::kDA, kCodeTypeC);

    h.fixture.settings.Set(items::da::kOutValue, L"5");
    EXPECT_EQ(h.Preview(items::kDA, kCodeTypeC), L"\\DAM = 0x05;  ``0x05\\FDAENB = 1;");
    EXPECT_EQ(h.Preview(items::kDA, kCodeTypeAsm), L"\\MOV A, #0x05\\B0MOV DAM, A  ``0x05\\B0BSET FDAENB");
    EXPECT_EQ(h.generator.CachedBody(items::kDA, kCodeTypeC), cachedDa); // the preview leaves the cache alone
    EXPECT_EQ(h.Preview(items::kADC, kCodeTypeC).rfind(L"\\ADM = 0x0A;", 0), 0u);
    EXPECT_EQ(h.Preview(2, kCodeTypeC), L"");
    EXPECT_EQ(h.Preview(-1, kCodeTypeC), L"");
}

TEST(AdcDaGenerator, InterruptRoutineOnlyForAnEnabledAdcWithInterruptExactlyOne)
{
    const struct {
        const wchar_t* interrupt;
        bool adcEnabled;
        bool listed;
    } rows[] = {
        {L"1", true, true},
        {L"2", true, false},  // nonzero enables the interrupt block, but only 1 lists the handler
        {L"-2", true, false},
        {L"0", true, false},
        {L"1", false, false}, // the ADC unit is off
    };
    for (const auto& row : rows) {
        C_AdcDaHarness h("standard_vdd.ini");
        h.fixture.settings.Set(items::kInterrupt, row.interrupt);
        h.generator.SetUnitCodeGen(items::kADC, row.adcEnabled ? 1 : 0);
        const std::wstring c = h.generator.BuildInterruptCode(kCodeTypeC);
        const std::wstring a = h.generator.BuildInterruptCode(kCodeTypeAsm);
        EXPECT_EQ(c, row.listed ? L"/__interrupt [0x15] ADC_ISR(void)/{\\FADCIRQ = 0;/}/" : L"") << row.interrupt;
        EXPECT_EQ(a, row.listed ? L"/ADC_ISR:\\B0BCLR FADCIRQ\\RETI/" : L"") << row.interrupt;
    }
}

TEST(AdcDaGenerator, MainCallsAndDeclarationsFollowTheEnabledUnits)
{
    C_AdcDaHarness h("standard_vdd.ini");
    h.generator.SetUnitCodeGen(items::kADC, 0);
    h.provider.codeType = kCodeTypeC;
    EXPECT_EQ(std::wstring(h.generator.GetMainCallCode()), L"\\DA_Init();");
    EXPECT_EQ(std::wstring(h.generator.GetDeclareCode()), L"void DA_Init(void);/");
    h.provider.codeType = kCodeTypeAsm;
    EXPECT_EQ(std::wstring(h.generator.GetMainCallCode()), L"\\CALL DA_Init");
    EXPECT_EQ(std::wstring(h.generator.GetDeclareCode()), L"");
    h.generator.SetUnitCodeGen(items::kDA, 0);
    EXPECT_EQ(std::wstring(h.generator.GetMainCallCode()), L"");
}

TEST(AdcDaGenerator, OnlyCAndAssemblyAreBuilt)
{
    C_AdcDaHarness h("standard_vdd.ini");
    EXPECT_EQ(std::wstring(h.generator.BuildFunctionCode(300, kFlagRebuild)), L"");
    EXPECT_NE(std::wstring(h.generator.BuildFunctionCode(kCodeTypeAsm, kFlagRebuild)), L"");
}

TEST(AdcDaGenerator, WithoutItsSettingsObjectEveryTextIsEmpty)
{
    C_AdcDaHarness h("standard_vdd.ini");
    h.provider.settings.erase(kADC_DAId);
    h.generator.GenerateCode(kFlagRebuild);
    EXPECT_EQ(CodeC(h), L"");
    EXPECT_EQ(CodeAsm(h), L"");
    EXPECT_EQ(h.generator.InterruptText(0), L"");
    h.provider.codeType = kCodeTypeC;
    EXPECT_EQ(std::wstring(h.generator.GetPreviewCode()), L"");
}

TEST(AdcDaGenerator, LayoutsWithoutTimerSettingsWriteNoAdcBlocks)
{
    // Type1 needs the oscillator for every ADC block; the DA unit does not.
    C_AdcDaHarness h("type4.ini");
    h.fixture.settings.Set(items::kEnable, L"1");
    C_AdcDaHarness type1("type1.ini");
    type1.provider.settings.erase(kTickwaveId);
    type1.generator.SetUnitCodeGen(items::kDA, 1);
    type1.fixture.settings.Set(items::da::kOutValue, L"3");
    type1.generator.GenerateCode(kFlagRebuild);
    EXPECT_EQ(CodeC(type1), L"void ADC_Init(void)/{/}//void DA_Init(void)/{\\DAM = 0x03;  ``0x03/}//");
    // Type4 reads no oscillator: its blocks stay without the timer settings.
    h.provider.settings.erase(kTickwaveId);
    EXPECT_NE(h.Preview(items::kADC, kCodeTypeC).find(L"\\FADENB = 1;"), std::wstring::npos);
}

TEST(AdcDaGenerator, ClassNameIsComparedExactly)
{
    for (const char* fixture : {"class_blank.ini", "class_lower.ini"}) {
        C_AdcDaHarness h(fixture);
        EXPECT_EQ(h.Preview(items::kADC, kCodeTypeC), L"\\FADENB = 1;\\ADR = 0x00;  ``2.000000MHZ, ") << fixture;
    }
}

} // namespace
} // namespace tk8::emitra::test
