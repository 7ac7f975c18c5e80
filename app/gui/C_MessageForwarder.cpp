#include "C_MessageForwarder.h"

#include <dlfcn.h>

#include "CmText.h"

namespace tk8::gui {

namespace {
// The plug-ins whose event handling runs before the program's, in order.
constexpr const char* kForwardedModules[] = {"Pinrow.so", "Tickwave.so", "Trivela.so", "Fluvix.so"};
} // namespace

C_MessageForwarder::C_MessageForwarder(const QString& pluginDirectory, QObject* parent)
    : QObject(parent)
    , m_pluginDirectory(pluginDirectory)
{
}

C_MessageForwarder::~C_MessageForwarder()
{
    for (void* handle : m_handles) {
        if (handle != nullptr)
            dlclose(handle);
    }
}

int C_MessageForwarder::HandlerCount() const
{
    int count = 0;
    for (PreTranslate handler : m_handlers)
        count += handler != nullptr ? 1 : 0;
    return count;
}

void C_MessageForwarder::Load()
{
    m_loaded = true;
    for (int i = 0; i < kModuleCount; ++i) {
        const QString path = m_pluginDirectory + QLatin1Char('/') + QLatin1String(kForwardedModules[i]);
        const std::string bytes = orlith::common::CmPathToBytes(path.toStdWString());
        // The plug-in host has the library open already; this only takes
        // another reference. RTLD_NOLOAD is not used so that a forwarder
        // also works for a library the host skipped.
        m_handles[i] = dlopen(bytes.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (m_handles[i] != nullptr)
            m_handlers[i] = reinterpret_cast<PreTranslate>(dlsym(m_handles[i], "DllPreTranslateMessage"));
    }
}

bool C_MessageForwarder::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_loaded)
        Load();
    for (PreTranslate handler : m_handlers) {
        if (handler != nullptr && handler(watched, event) != 0)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tk8::gui
