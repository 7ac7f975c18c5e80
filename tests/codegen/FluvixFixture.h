#pragma once
#include <string>
#include <vector>

#include "C_FluvixCodeGen.h"
#include "C_TestProvider.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {

// A flash configuration read from data/fluvix/<name> (see ReadSettingsFixture;
// the flash peripheral's own section is [Peripheral 8]).
void LoadFluvixFixture(const std::string& name, S_SettingsFixture& fixture);

// A flash generator wired to a test provider that hands out `settings` as
// peripheral 8, with the templates of data/fluvix/CodeGen.ini. No peripheral
// is active until the test says so; the code type is C.
class C_FluvixHarness {
public:
    explicit C_FluvixHarness(C_TextSettings& settings);

    // Sets every unit's CodeGen flag to 0, then the listed units' to 1 (as SetUnitCodeGen takes them).
    void EnableUnits(const std::vector<int>& units);
    // The preview of one unit in one code type.
    std::wstring Preview(int unit, int codeType);
    // BuildFunctionCode as text (null as "(null)").
    std::wstring Function(int codeType, int flag);

    C_TextSettings& settings;
    C_TestProvider provider;
    C_FluvixCodeGen generator;
};

} // namespace tk8::emitra::test
