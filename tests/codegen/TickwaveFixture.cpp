/*
 * Ties the timer tests to the shared test support. Fixtures are read from the tickwave data folder
 * under the timer's peripheral id. The harness registers its settings with its own provider before
 * wiring the generator to it. Preview switches the settings' page and the provider's language
 * before asking for the preview.
 */
#include "TickwaveFixture.h"

#include "CmText.h"
#include "TickwaveItems.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
void LoadTickwaveFixture(const std::string& name, S_TickwaveFixture& fixture)
{
    ReadSettingsFixture(ReadDataFile("tickwave/" + name), kTickwaveId, fixture);
}

C_TickwaveHarness::C_TickwaveHarness(C_TickwaveSettings& settings, const std::string& overrideFile)
{
    provider.settings[kTickwaveId] = &settings;
    WireGenerator(generator, provider, "tickwave", overrideFile);
}

void C_TickwaveHarness::EnableUnits(const std::vector<int>& units)
{
    EnableOnlyUnits(generator, units);
}

std::wstring C_TickwaveHarness::Preview(int unit, int codeType)
{
    auto* settings = static_cast<C_TestSettings*>(provider.settings[kTickwaveId]);
    settings->pageType = unit;
    provider.codeType = codeType;
    const wchar_t* text = generator.GetPreviewCode();
    // A null preview becomes "(null)", so comparisons report it as text.
    return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
}

std::string CompareTickwaveGolden(const std::wstring& actual, const std::string& name)
{
    return CompareWithPlainGolden(actual, "tickwave/" + name);
}

} // namespace tk8::emitra::test
