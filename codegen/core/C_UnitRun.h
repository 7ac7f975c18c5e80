#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "I_PeripheralSettings.h"

namespace tk8::emitra {

// The error a generation has found and not shown yet. Owned by the generator;
// it outlives the runs and is cleared only once its message has been shown.
struct S_TickwavePending {
    bool pending = false;
    std::wstring message;
};

// One run of one timer's driver: the settings it reads, its unit (0..3 T0..T3,
// 4..7 TC0..TC3), the language, and the text it emits block by block. Borrows
// the settings object, the template lookup and the pending error for its own
// lifetime, which is one driver call.
class C_UnitRun {
public:
    using I_PeripheralSettings = orlith::common::I_PeripheralSettings;
    // The loaded template of (section, key), empty when missing.
    using TemplateLookup = std::function<const std::wstring&(std::wstring_view section, std::wstring_view key)>;

    static constexpr int kUnitCount = 8;

    C_UnitRun(I_PeripheralSettings& settings, int unit, int codeType, const TemplateLookup& templates,
                  S_TickwavePending& pending);
    C_UnitRun(const C_UnitRun&) = delete;
    C_UnitRun& operator=(const C_UnitRun&) = delete;

    // "T0".."T3", "TC0".."TC3"; and the template section "<name> Code". unit must be 0..7.
    static std::wstring_view UnitName(int unit);
    static std::wstring Section(int unit);

    I_PeripheralSettings& Settings() { return m_settings; }
    int Unit() const { return m_unit; }
    int CodeType() const { return m_codeType; }
    bool IsC() const;

    // Setting reads; a missing text reads as empty.
    int Int(int item) { return m_settings.GetInt(item); }
    double Real(int item) { return m_settings.GetReal(item); }
    std::wstring Text(int item);
    // The register bits of a choice: GetChoiceValue(item, GetChoiceIndex(list, textItem), 2), low byte.
    unsigned Choice(int list, int item, int textItem);

    // The unit's template <name>C or <name>ASM, for the run's language.
    std::wstring Template(std::wstring_view name) const;
    // Appends one block, between "@" marks when `settingId` of this unit is the setting changed last.
    void Emit(int settingId, std::wstring_view block);
    const std::wstring& Output() const { return m_output; }

    // The pending error: IsPending tells whether one is waiting; Fail sets it
    // with "Illegal <unit><register> initial time, please check parameters!"
    // (register 'C', 'R' or 'D'); MarkPending sets it and keeps the message.
    bool IsPending() const { return m_pending.pending; }
    void Fail(wchar_t registerLetter);
    void MarkPending() { m_pending.pending = true; }

private:
    I_PeripheralSettings& m_settings;
    int m_unit;
    int m_codeType;
    const TemplateLookup& m_templates;
    S_TickwavePending& m_pending;
    std::wstring m_output;
};

} // namespace tk8::emitra
