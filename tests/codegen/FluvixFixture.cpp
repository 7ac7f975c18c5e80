/*
 * Wires a flash generator to a test provider that serves one settings object under the flash id.
 * Preview and Function return the generator's text as a wide string, with a null result given as
 * "(null)".
 */
#include "FluvixFixture.h"

#include "CmText.h"
#include "FluvixItems.h"
#include "support/Golden.h"

namespace tk8::emitra::test {

void LoadFluvixFixture(const std::string& name, S_SettingsFixture& fixture)
{
    ReadSettingsFixture(ReadDataFile("fluvix/" + name), kFluvixId, fixture);
}

C_FluvixHarness::C_FluvixHarness(C_TextSettings& s) : settings(s)
{
    provider.settings[kFluvixId] = &settings;
    WireGenerator(generator, provider, "fluvix");
}

void C_FluvixHarness::EnableUnits(const std::vector<int>& units)
{
    EnableOnlyUnits(generator, units);
}

std::wstring C_FluvixHarness::Preview(int unit, int codeType)
{
    // Preview picks the unit through the settings' page type and the language through the provider
    // before asking for the text.
    settings.pageType = unit;
    provider.codeType = codeType;
    const wchar_t* text = generator.GetPreviewCode();
    return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
}

std::wstring C_FluvixHarness::Function(int codeType, int flag)
{
    const wchar_t* text = generator.BuildFunctionCode(codeType, flag);
    return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
}

} // namespace tk8::emitra::test
