#pragma once
#include <string>
#include <vector>

#include "C_Emitra.h"
#include "C_TestProvider.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {

// Loads data/<folder>/CodeGen.ini into the generator, then the override file when one is named.
void LoadTemplates(C_Emitra& generator, const std::string& folder, const std::string& overrideFile);

// A comparator generator wired to a test provider, with the templates of
// data/<folder>/CodeGen.ini and, when given, an override file of the same
// folder. The settings object is registered under the generator's id and
// must outlive the harness.
template <class T_Generator>
class C_ComparatorHarness {
public:
    C_ComparatorHarness(C_TextSettings& settings, const std::string& folder,
                        const std::string& overrideFile = std::string())
    {
        provider.settings[generator.Id()] = &settings;
        provider.activePeripheral = -1;
        generator.SetSettingsProvider(&provider);
        LoadTemplates(generator, folder, overrideFile);
    }

    // Enables exactly the given units (numbers the generator does not have included).
    void EnableUnits(const std::vector<int>& units)
    {
        for (int unit = 0; unit < generator.UnitCount(); ++unit)
            generator.SetUnitCodeGen(unit, 0);
        for (const int unit : units)
            generator.SetUnitCodeGen(unit, 1);
    }

    // The preview in one language, "(null)" for a null text.
    std::wstring Preview(int codeType)
    {
        provider.codeType = codeType;
        const wchar_t* text = generator.GetPreviewCode();
        return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
    }

    C_TestProvider provider;
    T_Generator generator;
};

// A configuration read from data/<folder>/<name> for the peripheral `id`.
void LoadComparatorFixture(const std::string& folder, const std::string& name, int id, S_SettingsFixture& fixture);

// Everything a generator gives for a configuration, laid out for a golden
// file: GenerateCode(0), then the C and assembly function code and the C and
// assembly interrupt code it stored, then for C and for assembly the
// declaration, the main call and the preview; each folded and ended by a
// "----" line.
std::wstring GoldenText(C_Emitra& generator, C_TestProvider& provider);

} // namespace tk8::emitra::test
