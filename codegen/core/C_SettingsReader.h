#pragma once
#include <string>

#include "ChoiceItems.h"
#include "I_PeripheralSettings.h"

namespace tk8::emitra {

// Typed reads of one peripheral settings object, as generators take them.
// Borrows the object, which must outlive the reader; copying a reader is cheap
// and shares the object.
class C_SettingsReader {
public:
    using I_PeripheralSettings = orlith::common::I_PeripheralSettings;

    explicit C_SettingsReader(I_PeripheralSettings& settings) : m_settings(&settings) {}

    I_PeripheralSettings& Settings() const { return *m_settings; }
    int Int(int item) const { return m_settings->GetInt(item); }
    double Real(int item) const { return m_settings->GetReal(item); }
    // A missing text reads as empty.
    std::wstring Text(int item) const;
    // The register bits of a choice: GetChoiceValue(valueItem, GetChoiceIndex(indexList, textItem), 2), low byte.
    unsigned Choice(int indexList, int valueItem, int textItem) const;
    unsigned Choice(const tk8::items::S_ChoiceItems& choice) const
    {
        return Choice(choice.indexList, choice.valueItem, choice.textItem);
    }
    // Whether the chosen text is one of the list's entries (GetChoiceIndex is not -1).
    bool HasChoice(const tk8::items::S_ChoiceItems& choice) const;

private:
    I_PeripheralSettings* m_settings;
};

} // namespace tk8::emitra
