#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "C_SettingsReader.h"
#include "I_PeripheralSettings.h"

namespace tk8::emitra {

// One run of one unit's code of a multi-unit generator, in one language: the
// settings it reads, the unit's templates (section "<unit name> Code"), the
// text it emits block by block, and the message of the run's last failure.
// Borrows the settings object and the template lookup for its own lifetime,
// which is one unit's run; the failure is the run's own, so a later run starts
// clean and the generator decides which message it keeps (C_PendingMessage).
class C_UnitRun {
public:
    using I_PeripheralSettings = orlith::common::I_PeripheralSettings;
    // The loaded template of (section, key), empty when missing. The reference
    // must stay valid while the run lasts.
    using TemplateLookup = std::function<const std::wstring&(std::wstring_view section, std::wstring_view key)>;

    C_UnitRun(I_PeripheralSettings& settings, int unit, std::wstring_view unitName, int codeType,
              const TemplateLookup& templates);
    C_UnitRun(const C_UnitRun&) = delete;
    C_UnitRun& operator=(const C_UnitRun&) = delete;

    // The template section of a unit: "<unit name> Code".
    static std::wstring Section(std::wstring_view unitName);

    const C_SettingsReader& Read() const { return m_reader; }
    int Unit() const { return m_unit; }
    std::wstring_view UnitName() const { return m_unitName; }
    int CodeType() const { return m_codeType; }
    bool IsC() const;

    // The unit's template <name>C or <name>ASM, for the run's language.
    std::wstring Template(std::wstring_view name) const;
    // The unit's template of exactly this key, for keys outside the C/ASM pair naming.
    std::wstring TemplateKey(std::wstring_view key) const;
    // Appends one block, between "@" marks when `item` of this unit is the setting changed last.
    void Emit(int item, std::wstring_view block);
    // The same for a block that several settings feed: marked when any of `items` is.
    void Emit(std::initializer_list<int> items, std::wstring_view block);
    const std::wstring& Output() const { return m_output; }

    // The run's failure: Fail keeps the message (a later one replaces it).
    void Fail(std::wstring_view message);
    bool HasFailed() const { return m_failed; }
    const std::wstring& Message() const { return m_message; }

private:
    C_SettingsReader m_reader;
    int m_unit;
    std::wstring m_unitName;
    int m_codeType;
    const TemplateLookup& m_templates;
    std::wstring m_output;
    bool m_failed = false;
    std::wstring m_message;
};

} // namespace tk8::emitra
