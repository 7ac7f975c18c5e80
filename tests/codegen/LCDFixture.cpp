#include "LCDFixture.h"

#include "CmText.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

std::wstring DataPath(const std::string& name)
{
    return orlith::common::CmFromUtf8(std::string(KORVANE_TEST_DATA) + "/lcd/" + name);
}

} // namespace

C_LCDHarness::C_LCDHarness(C_TextSettings& settings, const std::string& overrideFile)
{
    provider.settings[kLCDId] = &settings;
    provider.activePeripheral = -1;
    generator.SetSettingsProvider(&provider);
    generator.LoadTemplateFile(DataPath("CodeGen.ini").c_str(), false);
    if (!overrideFile.empty())
        generator.LoadTemplateFile(DataPath(overrideFile).c_str(), true);
}

void LoadLCDFixture(const std::string& name, S_SettingsFixture& fixture)
{
    ReadSettingsFixture(ReadDataFile("lcd/" + name), kLCDId, fixture);
}

} // namespace tk8::emitra::test
