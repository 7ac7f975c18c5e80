/*
 * Loads shared-library plug-ins from a folder into a registry keyed by module name. It then
 * derives, from the chip-wide settings, an ordered list of pointers into that registry. The order
 * holds raw pointers owned by the registry's holders, so Unload clears the order before the
 * registry.
 */
#include "C_PluginHost.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "CmText.h"

namespace tk8::app {

using orlith::common::I_PeripheralSettings;
using orlith::common::I_PeripheralstModule;

namespace {
// The chip-wide list of peripheral module names, in page order.
constexpr int kModuleListItem = 14;
} // namespace

void C_PluginHost::LoadPlugins(const std::wstring& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(orlith::common::CmPathToBytes(folder), error);
    // A folder that cannot be listed leaves the registry as it was.
    if (error)
        return;
    for (const auto& entry : entries) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".so")
            continue;
        auto holder = std::make_unique<Holder>();
        const std::wstring widePath = orlith::common::CmPathFromBytes(path.string());
        if (holder->Load(widePath.c_str()) != orlith::common::S_OK || holder->Object() == nullptr) {
            // A failed holder is released at once and never enters the registry.
            holder->Destroy();
            continue;
        }
        const wchar_t* name = (*holder)->GetModuleName();
        // Assignment destroys any earlier holder under the same key; a plug-in with no name
        // registers under the empty key.
        m_registry[name != nullptr ? name : L""] = std::move(holder);
    }
}

void C_PluginHost::BuildPluginOrder(I_PeripheralSettings* chipWide)
{
    m_order.clear();
    if (chipWide == nullptr)
        return;
    const int count = chipWide->GetListCount(kModuleListItem);
    for (int i = 0; i < count; ++i) {
        const wchar_t* entry = chipWide->GetListItem(kModuleListItem, i);
        // Values up to 0xFFFF would be string-resource numbers of the desktop
        // program; no plug-in is registered under such a name.
        if (entry != nullptr && reinterpret_cast<std::uintptr_t>(entry) <= 0xFFFF)
            continue;
        if (I_PeripheralstModule* plugin = Find(entry != nullptr ? entry : L""))
            m_order.push_back(plugin);
    }
}

I_PeripheralstModule* C_PluginHost::FindInOrder(int peripheralId) const
{
    for (I_PeripheralstModule* plugin : m_order) {
        // The first match wins when two plug-ins report the same peripheral id.
        if (plugin->GetPeripheralId() == peripheralId)
            return plugin;
    }
    return nullptr;
}

I_PeripheralstModule* C_PluginHost::Find(const std::wstring& moduleName) const
{
    const auto found = m_registry.find(moduleName);
    return found == m_registry.end() ? nullptr : found->second->Object();
}

void C_PluginHost::Unload()
{
    // Clearing the order first means no borrowed pointer outlives the holders destroyed next.
    m_order.clear();
    m_registry.clear();
}

} // namespace tk8::app
