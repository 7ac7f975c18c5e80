#pragma once
#include <string>
#include <vector>

#include "C_TestProvider.h"
#include "C_UARTCodeGen.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {

// A UART configuration read from data/uart/<name> (see ReadSettingsFixture;
// the UART's own section is [Peripheral 7]).
void LoadUARTFixture(const std::string& name, S_SettingsFixture& fixture);

// A UART generator wired to a test provider, with the templates of
// data/uart/CodeGen.ini (and, when given, an override file from that folder).
// No page is shown until the test says so.
class C_UARTHarness {
public:
    explicit C_UARTHarness(C_TextSettings& settings, const std::string& overrideFile = std::string());

    // Enables exactly the given units.
    void EnableUnits(const std::vector<int>& units);
    // The function code GenerateCode stored for one language.
    std::wstring Function(int codeType) const;

    C_TestProvider provider;
    C_UARTCodeGen generator;
};

// Empty when `actual` equals data/uart/<name>, else a description of the first difference.
// With KORVANE_UPDATE_GOLDEN set the file is written instead.
std::string CompareUARTGolden(const std::wstring& actual, const std::string& name);

} // namespace tk8::emitra::test
