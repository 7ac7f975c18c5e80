#include "TickwaveFixture.h"

#include "CmText.h"
#include "TickwaveItems.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

std::string DataPath(const std::string& name)
{
    return std::string(KORVANE_TEST_DATA) + "/tickwave/" + name;
}

} // namespace

void LoadTickwaveFixture(const std::string& name, S_TickwaveFixture& fixture)
{
    ReadSettingsFixture(ReadDataFile("tickwave/" + name), kTickwaveId, fixture);
}

C_TickwaveHarness::C_TickwaveHarness(C_TickwaveSettings& settings, const std::string& overrideFile)
{
    provider.settings[kTickwaveId] = &settings;
    provider.activePeripheral = -1;
    generator.SetSettingsProvider(&provider);
    const std::wstring base = orlith::common::CmFromUtf8(DataPath("CodeGen.ini"));
    generator.LoadTemplateFile(base.c_str(), false);
    if (!overrideFile.empty()) {
        const std::wstring variants = orlith::common::CmFromUtf8(DataPath(overrideFile));
        generator.LoadTemplateFile(variants.c_str(), true);
    }
}

void C_TickwaveHarness::EnableUnits(const std::vector<int>& units)
{
    for (int unit = 0; unit < tk8::items::tickwave::kUnitCount; ++unit)
        generator.SetUnitCodeGen(unit, 0);
    for (const int unit : units)
        generator.SetUnitCodeGen(unit, 1);
}

std::wstring C_TickwaveHarness::Preview(int unit, int codeType)
{
    auto* settings = static_cast<C_TestSettings*>(provider.settings[kTickwaveId]);
    settings->pageType = unit;
    provider.codeType = codeType;
    const wchar_t* text = generator.GetPreviewCode();
    return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
}

std::string CompareTickwaveGolden(const std::wstring& actual, const std::string& name)
{
    return CompareWithPlainGolden(actual, "tickwave/" + name);
}

} // namespace tk8::emitra::test
