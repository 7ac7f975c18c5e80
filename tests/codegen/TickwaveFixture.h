#pragma once
#include <string>
#include <vector>

#include "C_TestProvider.h"
#include "C_TestSettings.h"
#include "C_TickwaveCodeGen.h"

namespace tk8::emitra::test {

// Timer settings held as text, item by item, and read the way the chip-profile
// component reads them: GetInt and GetReal take the leading number (0 when
// there is none), a list is "|"-separated, GetChoiceIndex finds a text item's
// text among a list's entries (-1 when absent) and GetChoiceValue reads entry
// i of a value item in the given radix (0 when out of range).
class C_TickwaveSettings : public C_TestSettings {
public:
    int GetInt(int item) override;
    double GetReal(int item) override;
    int GetChoiceValue(int valueItem, int index, int radix) override;
    int GetChoiceIndex(int list, int textItem) override;

    void Set(int item, std::wstring value) { texts[item] = std::move(value); }
};

// A timer configuration read from data/tickwave/<name>: section [Test] with
// units= (enabled units, "|"-separated), active= (the active peripheral),
// page= (the unit page shown), marked= ("unit:item" pairs, "|"-separated),
// code= (100 or 500); section [Peripheral 3] with the settings items.
struct S_TickwaveFixture {
    C_TickwaveSettings settings;
    std::vector<int> units;
    int active = -1;
    int codeType = 100;
};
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

// Generated text laid out for a golden file: a line break after every "/"
// and "\" of the notation, so a diff shows what moved.
std::wstring FoldNotation(const std::wstring& text);
// Empty when `actual` equals data/tickwave/<name>, else a description of the first difference.
// With KORVANE_UPDATE_GOLDEN set the file is written instead.
std::string CompareTickwaveGolden(const std::wstring& actual, const std::string& name);

} // namespace tk8::emitra::test
