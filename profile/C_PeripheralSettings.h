#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "C_PeripheralSections.h"
#include "I_PeripheralSettings.h"
#include "I_SettingsHost.h"

namespace tk8::sorvel {

// One peripheral's settings: every item in three layers, the chip default,
// the committed value (from the project or the last commit) and the pending
// user edit; reads see the top layer that has the item. Owned by the facade
// (C_SorvelFacade), which deletes it at CloseProfile or its own end;
// AddRef/Release only count, so a caller's Release never deletes it. Texts
// returned stay valid until the item's value changes or the object goes.
class C_PeripheralSettings final : public orlith::common::I_PeripheralSettings {
public:
    using Items = C_PeripheralSections::Items;

    // host is borrowed and must outlive the object or be cut off by Detach.
    C_PeripheralSettings(int id, I_SettingsHost* host, Items defaults, Items committed);
    ~C_PeripheralSettings();
    C_PeripheralSettings(const C_PeripheralSettings&) = delete;
    C_PeripheralSettings& operator=(const C_PeripheralSettings&) = delete;

    int Id() const { return m_id; }
    const Items& Committed() const { return m_committed; }
    // Cuts the object off its host: it keeps answering from its own values
    // but no longer writes, marks or refreshes anything of the project.
    void Detach() { m_host = nullptr; }

    // The settings object has no identifier: no query is answered.
    bool QueryService(const orlith::common::CmGuid* iid, void** out) override;
    void AddRef() override;
    void Release() override;

    void SetUpdateMode(int mode) override;
    int GetUpdateMode() override;
    int Commit() override;
    const wchar_t* GetText(int item) override;
    int GetInt(int item) override;
    double GetReal(int item) override;
    int SetText(int item, const wchar_t* value, int userFlag) override;
    int SetInt(int item, int value, int userFlag) override;
    int GetListCount(int list) override;
    const wchar_t* GetListItem(int list, int index) override;
    int GetChoiceValue(int valueItem, int index, int radix) override;
    int Reserved14() override;
    int Reserved15() override;
    int GetChoiceIndex(int list, int textItem) override;
    int IsMarked(int unit, int item) override;
    void SetPageType(int unit) override;
    int GetPageType() override;
    int IsUnitShown(int unit) override;

private:
    struct ListView {
        std::wstring source;
        std::vector<std::wstring> entries;
    };

    // The item's value as reads see it, or nothing.
    std::optional<std::wstring> Effective(int item) const;
    // The item's entries, cached until its text changes; null when missing.
    const std::vector<std::wstring>* Entries(int item);
    void Store(int item, const std::wstring& value, bool userEdit);

    const int m_id;
    I_SettingsHost* m_host;
    const Items m_defaults;
    Items m_committed;
    Items m_pending;
    int m_updateMode = 1;
    int m_pageType = 0;
    bool m_hasMark = false;
    int m_markUnit = 0;
    int m_markItem = 0;
    std::int32_t m_refCount = 1;
    std::map<int, std::wstring> m_textViews;
    std::map<int, ListView> m_listViews;
};

} // namespace tk8::sorvel
