#pragma once
#include <string>

#include "C_ADC_DACodeGen.h"
#include "C_TestProvider.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {

// A converter configuration from data/adcda/<name> (see ReadSettingsFixture;
// the converter's own section is [Peripheral 4], the timer's oscillator comes
// from [Peripheral 3] when the file has one). The file is also read as a
// template file over data/adcda/CodeGen.ini, so a configuration names its
// layout ("ClassName") or another template form in its own [ADC setting Code].
class C_AdcDaHarness {
public:
    explicit C_AdcDaHarness(const std::string& fixtureName);
    C_AdcDaHarness(const C_AdcDaHarness&) = delete;
    C_AdcDaHarness& operator=(const C_AdcDaHarness&) = delete;

    // Enables exactly the units the configuration lists.
    void EnableUnits();
    // The preview of one unit in one language ("(null)" for a null text).
    std::wstring Preview(int unit, int codeType);
    // GenerateCode(flag), then every text it leaves, laid out for a golden file.
    std::wstring GenerateAll(int flag);

    S_SettingsFixture fixture;
    C_TestProvider provider;
    C_ADC_DACodeGen generator;
};

// Empty when `actual` equals data/adcda/<name>, else a description of the first difference.
// With KORVANE_UPDATE_GOLDEN set the file is written instead.
std::string CompareAdcDaGolden(const std::wstring& actual, const std::string& name);

} // namespace tk8::emitra::test
