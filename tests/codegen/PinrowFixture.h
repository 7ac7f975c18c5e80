#pragma once
#include <string>
#include <vector>

#include "C_PinrowCodeGen.h"
#include "C_TestProvider.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {

// A port configuration read from data/pinrow/<name> (see ReadSettingsFixture;
// the ports' own section is [Peripheral 2]).
void LoadPinrowFixture(const std::string& name, S_SettingsFixture& fixture);

// A port generator wired to a test provider, with the port templates of
// data/pinrow/CodeGen.ini. No page is shown until the test says so.
class C_PinrowHarness {
public:
    explicit C_PinrowHarness(C_TextSettings& settings);

    // Enables exactly the given ports.
    void EnableUnits(const std::vector<int>& units);
    // Shows the port page on one port (-1: another peripheral's page).
    void ShowPort(int port);
    // The stored function code of one language after the last GenerateCode.
    std::wstring Function(int codeType) const;

    C_TextSettings& settings;
    C_TestProvider provider;
    C_PinrowCodeGen generator;
};

// Empty when `actual` equals data/pinrow/<name>, else a description of the
// first difference. With KORVANE_UPDATE_GOLDEN set the file is written instead.
std::string ComparePinrowGolden(const std::wstring& actual, const std::string& name);

} // namespace tk8::emitra::test
