#pragma once
#include <string>
#include <vector>

#include "C_TestProvider.h"
#include "C_TestSettings.h"
#include "support/C_TextSettings.h"
#include "C_TickwaveCodeGen.h"

namespace tk8::emitra::test {

// The timer tests read their settings as the generic text settings do.
using C_TickwaveSettings = C_TextSettings;
using S_TickwaveFixture = S_SettingsFixture;

// A timer configuration read from data/tickwave/<name> (see ReadSettingsFixture;
// the timer's own section is [Peripheral 3]).
void LoadTickwaveFixture(const std::string& name, S_TickwaveFixture& fixture);

// A timer generator wired to a test provider, with the timer templates of
// data/tickwave/CodeGen.ini (and, when given, an override file of variants).
class C_TickwaveHarness {
public:
    explicit C_TickwaveHarness(C_TickwaveSettings& settings, const std::string& overrideFile = std::string());

    // Enables exactly the given units.
    void EnableUnits(const std::vector<int>& units);
    // The preview of one unit in one language.
    std::wstring Preview(int unit, int codeType);

    C_TestProvider provider;
    C_TickwaveCodeGen generator;
};

// Empty when `actual` equals data/tickwave/<name>, else a description of the first difference.
// With KORVANE_UPDATE_GOLDEN set the file is written instead.
std::string CompareTickwaveGolden(const std::wstring& actual, const std::string& name);

} // namespace tk8::emitra::test
