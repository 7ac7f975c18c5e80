/*
 * Builds LCD test harnesses over caller-owned settings and reads LCD configuration fixtures from
 * the lcd data directory.
 */
#include "LCDFixture.h"

#include "CmText.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
C_LCDHarness::C_LCDHarness(C_TextSettings& settings, const std::string& overrideFile)
{
    // The provider keeps a pointer, so the settings must outlive the harness.
    provider.settings[kLCDId] = &settings;
    WireGenerator(generator, provider, "lcd", overrideFile);
}

void LoadLCDFixture(const std::string& name, S_SettingsFixture& fixture)
{
    ReadSettingsFixture(ReadDataFile("lcd/" + name), kLCDId, fixture);
}

} // namespace tk8::emitra::test
