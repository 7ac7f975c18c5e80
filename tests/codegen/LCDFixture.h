#pragma once
#include <string>

#include "C_LCDCodeGen.h"
#include "C_TestProvider.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {

// An LCD generator wired to a test provider, with the LCD templates of
// data/lcd/CodeGen.ini and, when given, an override file from data/lcd
// whose [LCD Code] section picks the layout ("ClassName") and replaces the
// templates that chip writes differently. A configuration file is its own
// override file: its [Test] and [Peripheral 13] sections are not templates.
class C_LCDHarness {
public:
    explicit C_LCDHarness(C_TextSettings& settings, const std::string& overrideFile = std::string());

    C_TestProvider provider;
    C_LCDCodeGen generator;
};

// An LCD configuration read from data/lcd/<name> (see ReadSettingsFixture;
// the LCD's own section is [Peripheral 13]).
void LoadLCDFixture(const std::string& name, S_SettingsFixture& fixture);

} // namespace tk8::emitra::test
