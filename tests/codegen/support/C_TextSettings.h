#pragma once
#include <map>
#include <string>
#include <vector>

#include "C_Emitra.h"
#include "C_TestProvider.h"
#include "C_TestSettings.h"

namespace tk8::emitra::test {

// Peripheral settings held as text, item by item, and read the way the
// chip-profile component reads them: GetInt and GetReal take the leading
// number (0 when there is none), a list is "|"-separated, GetChoiceIndex finds
// a text item's text among a list's entries (-1 when absent), GetChoiceValue
// reads entry i of a value item in the given radix (0 when out of range), and
// GetListCount/GetListItem count and read a list's entries.
class C_TextSettings : public C_TestSettings {
public:
    int GetInt(int item) override;
    double GetReal(int item) override;
    int GetChoiceValue(int valueItem, int index, int radix) override;
    int GetChoiceIndex(int list, int textItem) override;
    int GetListCount(int list) override;
    const wchar_t* GetListItem(int list, int index) override;

    void Set(int item, std::wstring value) { texts[item] = std::move(value); }

private:
    std::wstring m_listItem;
};

// A generator configuration as a test data file: section [Test] with units=
// (enabled units, "|"-separated), active= (the active peripheral), page= (the
// unit page shown), marked= ("unit:item" pairs, "|"-separated), shown= (units
// whose page is shown, "|"-separated), code= (100 or 500); section
// [Peripheral <id>] with the settings items of the generator under test, and
// any other [Peripheral N] a generator reads besides its own (the timers'
// oscillator, for example). [Test] keys apply to the generator's own settings.
struct S_SettingsFixture {
    C_TextSettings settings;
    std::map<int, C_TextSettings> others;
    std::vector<int> units;
    int active = -1;
    int codeType = 100;
};

// Reads the text of such a file into fixture; peripheralId names the section
// that fills fixture.settings.
void ReadSettingsFixture(const std::wstring& text, int peripheralId, S_SettingsFixture& fixture);

// Plugs provider (no peripheral active) into generator and loads the
// templates of data/<folder>/CodeGen.ini, then, when given, the override file
// data/<folder>/<overrideFile>. Both are borrowed by the caller's harness.
void WireGenerator(C_Emitra& generator, C_TestProvider& provider, const std::string& folder,
                   const std::string& overrideFile = std::string());

// Takes exactly the listed units of the generator into the main file.
void EnableOnlyUnits(C_Emitra& generator, const std::vector<int>& units);

// "|"-separated entries of a list text.
std::vector<std::wstring> SplitList(const std::wstring& text, wchar_t separator = L'|');

// Generated text laid out for a golden file: a line break after every "/"
// and "\" of the notation, so a diff shows what moved.
std::wstring FoldNotation(const std::wstring& text);

} // namespace tk8::emitra::test
