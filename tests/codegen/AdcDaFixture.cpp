/*
 * Builds the converter test harness: it reads a settings fixture, registers its converter settings
 * (and timer settings when present) with the test provider, and loads the shared CodeGen.ini and
 * then the fixture file itself as templates. Preview and GenerateAll change the provider's shown
 * unit or language before reading generator texts, and GenerateAll puts the fixture's language
 * back at the end.
 */
#include "AdcDaFixture.h"

#include "ADC_DAItems.h"
#include "CmText.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

std::string DataPath(const std::string& name)
{
    return std::string(KORVANE_TEST_DATA) + "/adcda/" + name;
}

std::wstring Text(const wchar_t* text)
{
    return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
}

} // namespace

C_AdcDaHarness::C_AdcDaHarness(const std::string& fixtureName)
{
    ReadSettingsFixture(ReadDataFile("adcda/" + fixtureName), kADC_DAId, fixture);
    provider.settings[kADC_DAId] = &fixture.settings;
    // The timer settings are registered only when the fixture file has them, so a configuration
    // without them leaves the provider with no timer entry.
    if (const auto timer = fixture.others.find(kTickwaveId); timer != fixture.others.end())
        provider.settings[kTickwaveId] = &timer->second;
    provider.activePeripheral = fixture.active;
    provider.codeType = fixture.codeType;
    generator.SetSettingsProvider(&provider);
    const std::wstring base = orlith::common::CmFromUtf8(DataPath("CodeGen.ini"));
    generator.LoadTemplateFile(base.c_str(), false);
    const std::wstring own = orlith::common::CmFromUtf8(DataPath(fixtureName));
    generator.LoadTemplateFile(own.c_str(), true);
    EnableUnits();
}

void C_AdcDaHarness::EnableUnits()
{
    // Every unit is switched off first, so calling this again also undoes any unit a test switched
    // on.
    for (int unit = 0; unit < tk8::items::adc_da::kUnitCount; ++unit)
        generator.SetUnitCodeGen(unit, 0);
    for (const int unit : fixture.units)
        generator.SetUnitCodeGen(unit, 1);
}

std::wstring C_AdcDaHarness::Preview(int unit, int codeType)
{
    // The preview takes its unit from the settings' pageType, so setting this field picks the unit
    // to preview.
    fixture.settings.pageType = unit;
    provider.codeType = codeType;
    return Text(generator.GetPreviewCode());
}

std::wstring C_AdcDaHarness::GenerateAll(int flag)
{
    generator.GenerateCode(flag);
    const std::wstring separator = L"----\n";
    std::wstring out = FoldNotation(generator.StoredText(0)) + separator + FoldNotation(generator.StoredText(1)) +
                       separator + FoldNotation(generator.InterruptText(0)) + separator +
                       FoldNotation(generator.InterruptText(1)) + separator;
    // Main calls are read in C and then in assembly, but declarations only in C.
    provider.codeType = kCodeTypeC;
    out += FoldNotation(Text(generator.GetMainCallCode())) + separator;
    out += FoldNotation(Text(generator.GetDeclareCode())) + separator;
    provider.codeType = kCodeTypeAsm;
    out += FoldNotation(Text(generator.GetMainCallCode()));
    provider.codeType = fixture.codeType;
    return out;
}

std::string CompareAdcDaGolden(const std::wstring& actual, const std::string& name)
{
    return CompareWithPlainGolden(actual, "adcda/" + name);
}

} // namespace tk8::emitra::test
