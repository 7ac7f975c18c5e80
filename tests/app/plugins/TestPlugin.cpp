// A page plug-in reduced to its contract: it reports every call the host
// makes and has no window. KORVANE_PLUGIN_NAME and KORVANE_PLUGIN_ID make one
// plug-in of each built module.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "C_CmClass.h"
#include "CmExport.h"
#include "I_PeripheralstModule.h"
#include "TestPluginLog.h"

namespace {

using orlith::common::I_PeripheralSettings;

KorvaneTestPluginLog* Log()
{
    // The log is looked up by name among the symbols already loaded into the process, so without
    // the test executable the plug-in still runs but records nothing.
    return static_cast<KorvaneTestPluginLog*>(dlsym(RTLD_DEFAULT, "korvane_test_plugin_log"));
}

void Record(const char* operation)
{
    KorvaneTestPluginLog* log = Log();
    if (log == nullptr)
        return;
    // Each record is appended after the text already there; snprintf truncates at the end of the
    // buffer, so once the log is full, later calls are cut off or lost.
    const std::size_t used = std::strlen(log->calls);
    std::snprintf(log->calls + used, sizeof log->calls - used, "%s:%s;", KORVANE_PLUGIN_NAME, operation);
}

class C_TestPluginModule final : public orlith::common::C_CmClass<orlith::common::I_PeripheralstModule> {
public:
    C_TestPluginModule()
    {
        // Constructions and destructions are counted in the shared log, so a test can compare the
        // instances made with the instances destroyed.
        if (KorvaneTestPluginLog* log = Log())
            ++log->constructed;
    }

    int CreatePage(QWidget*, I_PeripheralSettings* settings) override
    {
        Record(settings != nullptr ? "CreatePage" : "CreatePage(null)");
        return 0;
    }
    int AttachSettings(I_PeripheralSettings* settings) override
    {
        Record(settings != nullptr ? "AttachSettings" : "AttachSettings(null)");
        // A null settings pointer is the only input this module refuses, returning 1.
        return settings != nullptr ? 0 : 1;
    }
    int ResetActiveUnit() override
    {
        Record("ResetActiveUnit");
        return 0;
    }
    int ClosePage() override
    {
        Record("ClosePage");
        return 0;
    }
    QWidget* GetPageWindow() override { return nullptr; }
    int GetPeripheralId() override { return KORVANE_PLUGIN_ID; }
    // Adjacent literals join, so the L prefix makes the whole macro name a wide string.
    const wchar_t* GetModuleName() override { return L"" KORVANE_PLUGIN_NAME; }

protected:
    // Protected, so outside code cannot delete the instance directly.
    ~C_TestPluginModule() override
    {
        if (KorvaneTestPluginLog* log = Log())
            ++log->destroyed;
    }
};

} // namespace

CM_EXPORT int CreateComponentInstance(const orlith::common::CmGuid* iid, void** out)
{
    // Only a request for the module interface is answered; any other identifier, or none, leaves
    // out untouched and returns 0.
    if (iid == nullptr || !orlith::common::CmIsEqualGuid(*iid, orlith::common::I_PeripheralstModule::kIid))
        return 0;
    *out = static_cast<orlith::common::I_PeripheralstModule*>(new (std::nothrow) C_TestPluginModule());
    return 1;
}

// No windows of its own: nothing to pre-translate.
CM_EXPORT int DllPreTranslateMessage(void*, void*)
{
    return 0;
}
