#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "C_CmComponent.h"
#include "I_PeripheralSettings.h"
#include "I_PeripheralstModule.h"

namespace tk8::app {

// The plug-in registry and the current chip's plug-in order, without windows.
// The host owns every loaded plug-in (its holder keeps the library and the
// first reference); the order borrows from the registry. Plug-ins stay loaded
// until Unload or the host's destruction.
class C_PluginHost {
public:
    using Holder = orlith::common::C_CmComponent<orlith::common::I_PeripheralstModule>;

    C_PluginHost() = default;
    ~C_PluginHost() { Unload(); }
    C_PluginHost(const C_PluginHost&) = delete;
    C_PluginHost& operator=(const C_PluginHost&) = delete;

    // Loads every "*.so" of folder, in the order the folder lists them, keyed
    // by GetModuleName; a later plug-in with a name already registered
    // replaces the earlier one, which is unloaded. A module that fails to load
    // has shown its message and is skipped. A missing folder loads nothing.
    void LoadPlugins(const std::wstring& folder);

    // Rebuilds the order from the chip-wide settings' list 14: the plug-ins
    // registered under exactly those names, in list order; names without a
    // plug-in are skipped. A null settings object empties the order.
    void BuildPluginOrder(orlith::common::I_PeripheralSettings* chipWide);

    const std::vector<orlith::common::I_PeripheralstModule*>& Order() const { return m_order; }
    // The first plug-in of the order with that peripheral id, or null.
    orlith::common::I_PeripheralstModule* FindInOrder(int peripheralId) const;
    // The registered plug-in of that name, or null.
    orlith::common::I_PeripheralstModule* Find(const std::wstring& moduleName) const;
    std::size_t Count() const { return m_registry.size(); }

    // Releases and unloads every plug-in and empties the order.
    void Unload();

private:
    std::map<std::wstring, std::unique_ptr<Holder>> m_registry;
    std::vector<orlith::common::I_PeripheralstModule*> m_order;
};

} // namespace tk8::app
