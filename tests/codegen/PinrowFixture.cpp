/*
 * Builds the port tests' fixtures: a harness whose test provider hands the generator the caller's
 * settings under the port id, a page switch that sets both the provider's active peripheral and
 * the settings' shown port, and golden comparison under the pinrow data folder.
 */
#include "PinrowFixture.h"

#include "CmText.h"
#include "PinrowItems.h"
#include "support/Golden.h"

namespace tk8::emitra::test {

void LoadPinrowFixture(const std::string& name, S_SettingsFixture& fixture)
{
    ReadSettingsFixture(ReadDataFile("pinrow/" + name), kPinrowId, fixture);
}

C_PinrowHarness::C_PinrowHarness(C_TextSettings& portSettings) : settings(portSettings)
{
    provider.settings[kPinrowId] = &settings;
    WireGenerator(generator, provider, "pinrow");
}

void C_PinrowHarness::EnableUnits(const std::vector<int>& units)
{
    EnableOnlyUnits(generator, units);
}

void C_PinrowHarness::ShowPort(int port)
{
    settings.shownUnits.clear();
    if (port < 0) {
        provider.activePeripheral = kTickwaveId;
        return;
    }
    provider.activePeripheral = kPinrowId;
    settings.pageType = port;
    settings.shownUnits.insert(port);
}

std::wstring C_PinrowHarness::Function(int codeType) const
{
    // Any code type other than C reads the stored assembly text.
    return generator.StoredText(codeType == kCodeTypeC ? kStoredCodeC : kStoredCodeAsm);
}

std::string ComparePinrowGolden(const std::wstring& actual, const std::string& name)
{
    return CompareWithPlainGolden(actual, "pinrow/" + name);
}

} // namespace tk8::emitra::test
