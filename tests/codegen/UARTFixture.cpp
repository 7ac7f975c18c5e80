/*
 * Points the shared fixture reader, generator wiring and golden comparison at the uart data folder
 * and the UART peripheral id, so UART tests name only a file.
 */
#include "UARTFixture.h"

#include "CmText.h"
#include "CodeGenTypes.h"
#include "UARTItems.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
void LoadUARTFixture(const std::string& name, S_SettingsFixture& fixture)
{
    ReadSettingsFixture(ReadDataFile("uart/" + name), kUARTId, fixture);
}

C_UARTHarness::C_UARTHarness(C_TextSettings& settings, const std::string& overrideFile)
{
    provider.settings[kUARTId] = &settings;
    WireGenerator(generator, provider, "uart", overrideFile);
}

void C_UARTHarness::EnableUnits(const std::vector<int>& units)
{
    EnableOnlyUnits(generator, units);
}

std::wstring C_UARTHarness::Function(int codeType) const
{
    // Any code type other than kCodeTypeC selects the stored assembly text.
    return generator.StoredText(codeType == kCodeTypeC ? kStoredCodeC : kStoredCodeAsm);
}

std::string CompareUARTGolden(const std::wstring& actual, const std::string& name)
{
    return CompareWithPlainGolden(actual, "uart/" + name);
}

} // namespace tk8::emitra::test
