#include "UARTFixture.h"

#include "CmText.h"
#include "CodeGenTypes.h"
#include "UARTItems.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

std::wstring DataPath(const std::string& name)
{
    return orlith::common::CmFromUtf8(std::string(KORVANE_TEST_DATA) + "/uart/" + name);
}

} // namespace

void LoadUARTFixture(const std::string& name, S_SettingsFixture& fixture)
{
    ReadSettingsFixture(ReadDataFile("uart/" + name), kUARTId, fixture);
}

C_UARTHarness::C_UARTHarness(C_TextSettings& settings, const std::string& overrideFile)
{
    provider.settings[kUARTId] = &settings;
    provider.activePeripheral = -1;
    generator.SetSettingsProvider(&provider);
    const std::wstring base = DataPath("CodeGen.ini");
    generator.LoadTemplateFile(base.c_str(), false);
    if (!overrideFile.empty()) {
        const std::wstring variants = DataPath(overrideFile);
        generator.LoadTemplateFile(variants.c_str(), true);
    }
}

void C_UARTHarness::EnableUnits(const std::vector<int>& units)
{
    for (int unit = 0; unit < tk8::items::uart::kUnitCount; ++unit)
        generator.SetUnitCodeGen(unit, 0);
    for (const int unit : units)
        generator.SetUnitCodeGen(unit, 1);
}

std::wstring C_UARTHarness::Function(int codeType) const
{
    return generator.StoredText(codeType == kCodeTypeC ? kStoredCodeC : kStoredCodeAsm);
}

std::string CompareUARTGolden(const std::wstring& actual, const std::string& name)
{
    return CompareWithPlainGolden(actual, "uart/" + name);
}

} // namespace tk8::emitra::test
