/*
 * Answers a peripheral page's reads and writes from three item layers and passes committed changes
 * to the host. User edits collect in m_pending until Commit copies them into m_committed and hands
 * them to the host. Writes not flagged as user edits go to the host at once. For peripheral 0,
 * items the host mirrors as options bypass the layers in both directions. Returned texts and lists
 * are held in per-item caches.
 */
#include "C_PeripheralSettings.h"

#include <algorithm>

#include "C_ItemText.h"

namespace tk8::sorvel {

C_PeripheralSettings::C_PeripheralSettings(int id, I_SettingsHost* host, Items defaults, Items committed)
    : m_id(id), m_host(host), m_defaults(std::move(defaults)), m_committed(std::move(committed))
{
}

C_PeripheralSettings::~C_PeripheralSettings() = default;

bool C_PeripheralSettings::QueryService(const orlith::common::CmGuid*, void** out)
{
    if (out != nullptr)
        *out = nullptr;
    return false;
}

void C_PeripheralSettings::AddRef()
{
    ++m_refCount;
}

void C_PeripheralSettings::Release()
{
    // The facade owns the object; the count only balances callers' AddRefs.
    if (m_refCount > 0)
        --m_refCount;
}

void C_PeripheralSettings::SetUpdateMode(int mode)
{
    m_updateMode = mode;
    // Mode 0 discards the uncommitted edits and the mark. Other modes keep both, and only mode 1
    // lets user edits set a mark.
    if (mode == 0) {
        m_pending.clear();
        m_hasMark = false;
    }
}

int C_PeripheralSettings::GetUpdateMode()
{
    return m_updateMode;
}

int C_PeripheralSettings::Commit()
{
    if (m_pending.empty())
        return 1;
    for (const auto& [item, value] : m_pending)
        m_committed[item] = value;
    Items written;
    // Swapping empties m_pending before the host is called, and the host receives exactly the
    // items just committed.
    written.swap(m_pending);
    if (m_host != nullptr)
        m_host->WriteCommitted(m_id, written);
    return 1;
}

std::optional<std::wstring> C_PeripheralSettings::Effective(int item) const
{
    // For peripheral 0, an option the host mirrors outranks every layer and is returned as decimal
    // text.
    if (m_id == 0 && m_host != nullptr) {
        if (const std::optional<int> option = m_host->MirroredOption(item))
            return C_ItemText::FromInt(*option);
    }
    // Pending beats committed, which beats default: with default "0", committed "1" and no edit,
    // the read is "1".
    for (const Items* layer : {&m_pending, &m_committed, &m_defaults}) {
        if (const auto found = layer->find(item); found != layer->end())
            return found->second;
    }
    return std::nullopt;
}

const wchar_t* C_PeripheralSettings::GetText(int item)
{
    const std::optional<std::wstring> value = Effective(item);
    if (!value)
        return nullptr;
    // Reassigned only when the value changed, so earlier pointers survive
    // commits and resets that leave the value as it was.
    std::wstring& view = m_textViews[item];
    // Map nodes do not move, so the pointer returned for an item stays valid until that item's
    // value changes.
    if (view != *value)
        view = *value;
    return view.c_str();
}

int C_PeripheralSettings::GetInt(int item)
{
    const std::optional<std::wstring> value = Effective(item);
    return value ? C_ItemText::ParseInt(*value) : 0;
}

double C_PeripheralSettings::GetReal(int item)
{
    const std::optional<std::wstring> value = Effective(item);
    return value ? C_ItemText::ParseReal(*value) : 0.0;
}

void C_PeripheralSettings::Store(int item, const std::wstring& value, bool userEdit)
{
    // A mirrored option of peripheral 0 is stored only by the host, and nothing enters the layers.
    if (m_id == 0 && m_host != nullptr && m_host->SetMirroredOption(item, C_ItemText::ParseInt(value)))
        return;
    // A non-user write also stays pending, so the next Commit sends it to the host again.
    m_pending[item] = value;
    if (!userEdit) {
        // A page normalising a value on its own: that is the project's value
        // now, not an edit waiting for "Add Code".
        m_committed[item] = value;
        if (m_host != nullptr)
            m_host->WriteCommitted(m_id, Items{{item, value}});
    }
}

int C_PeripheralSettings::SetText(int item, const wchar_t* value, int userFlag)
{
    if (item < 0)
        return 0;
    // Held exactly as the working copy can hold it, so memory and file agree.
    Store(item, C_ItemText::SingleLine(value != nullptr ? value : L""), userFlag != 0);
    // Only a user edit in update mode 1 sets the mark, and it records the current page type as the
    // unit, so IsMarked(pageType, item) then returns 1.
    if (userFlag != 0 && m_updateMode == 1) {
        m_hasMark = true;
        m_markUnit = m_pageType;
        m_markItem = item;
        if (m_host != nullptr)
            m_host->RefreshPreview();
    }
    return 1;
}

int C_PeripheralSettings::SetInt(int item, int value, int userFlag)
{
    const std::wstring text = C_ItemText::FromInt(value);
    return SetText(item, text.c_str(), userFlag);
}

const std::vector<std::wstring>* C_PeripheralSettings::Entries(int item)
{
    const std::optional<std::wstring> value = Effective(item);
    if (!value)
        return nullptr;
    // The cached vector keeps its address while the text is unchanged. A changed text is split
    // again into the same vector.
    auto [view, created] = m_listViews.try_emplace(item);
    if (created || view->second.source != *value) {
        view->second.source = *value;
        view->second.entries = C_ItemText::Split(*value);
    }
    return &view->second.entries;
}

int C_PeripheralSettings::GetListCount(int list)
{
    const std::vector<std::wstring>* entries = Entries(list);
    return entries != nullptr ? static_cast<int>(entries->size()) : 0;
}

const wchar_t* C_PeripheralSettings::GetListItem(int list, int index)
{
    const std::vector<std::wstring>* entries = Entries(list);
    // A missing list, or an index outside 0..count-1, gives null.
    if (entries == nullptr || index < 0 || static_cast<std::size_t>(index) >= entries->size())
        return nullptr;
    return (*entries)[static_cast<std::size_t>(index)].c_str();
}

int C_PeripheralSettings::GetChoiceValue(int valueItem, int index, int radix)
{
    const wchar_t* entry = GetListItem(valueItem, index);
    // A missing entry gives 0, the same as an entry that does not parse.
    return entry != nullptr ? C_ItemText::ParseRadix(entry, radix) : 0;
}

int C_PeripheralSettings::Reserved14()
{
    return 0;
}

int C_PeripheralSettings::Reserved15()
{
    return 0;
}

int C_PeripheralSettings::GetChoiceIndex(int list, int textItem)
{
    const std::optional<std::wstring> chosen = Effective(textItem);
    const std::vector<std::wstring>* entries = Entries(list);
    if (!chosen || entries == nullptr)
        return -1;
    // The match is exact and case-sensitive, so "Rising " does not match "Rising". The first equal
    // entry wins, and -1 means no match or a missing item.
    const auto found = std::find(entries->begin(), entries->end(), *chosen);
    return found != entries->end() ? static_cast<int>(found - entries->begin()) : -1;
}

int C_PeripheralSettings::IsMarked(int unit, int item)
{
    return m_hasMark && m_markUnit == unit && m_markItem == item ? 1 : 0;
}

void C_PeripheralSettings::SetPageType(int unit)
{
    m_pageType = unit;
    // Only the peripheral currently shown asks the host to redraw the preview.
    if (m_host != nullptr && m_host->ActivePeripheral() == m_id)
        m_host->RefreshPreview();
}

int C_PeripheralSettings::GetPageType()
{
    return m_pageType;
}

int C_PeripheralSettings::IsUnitShown(int unit)
{
    // A unit counts as shown only while this peripheral is the host's active one and the page type
    // equals that unit.
    return m_host != nullptr && m_host->ActivePeripheral() == m_id && m_pageType == unit ? 1 : 0;
}

} // namespace tk8::sorvel
