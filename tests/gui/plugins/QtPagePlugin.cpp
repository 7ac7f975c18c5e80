// A page plug-in with a real Qt page: a title and one spin box. Its
// DllPreTranslateMessage consumes the Up key aimed at its own page and
// reports every event it consumed, so a test can tell that the plug-in saw a
// key before the program did. KORVANE_PLUGIN_NAME and KORVANE_PLUGIN_ID make
// one plug-in of each built module.
#include <dlfcn.h>

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <new>

#include "C_CmClass.h"
#include "CmExport.h"
#include "I_PeripheralstModule.h"
#include "QtPagePluginLog.h"

namespace {

using orlith::common::I_PeripheralSettings;

// The one page of this module; the forwarding hook needs it without an object.
QPointer<QWidget> g_page;

KorvaneQtPageLog* Log()
{
    return static_cast<KorvaneQtPageLog*>(dlsym(RTLD_DEFAULT, "korvane_qt_page_log"));
}

void Record(const char* what)
{
    KorvaneQtPageLog* log = Log();
    if (log == nullptr)
        return;
    const std::size_t used = std::strlen(log->calls);
    std::snprintf(log->calls + used, sizeof log->calls - used, "%s:%s;", KORVANE_PLUGIN_NAME, what);
}

class C_QtPageModule final : public orlith::common::C_CmClass<orlith::common::I_PeripheralstModule> {
public:
    int CreatePage(QWidget* parent, I_PeripheralSettings*) override
    {
        auto* page = new QWidget(parent);
        page->setObjectName(QStringLiteral(KORVANE_PLUGIN_NAME));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(QStringLiteral(KORVANE_PLUGIN_NAME " settings")));
        auto* value = new QSpinBox;
        value->setObjectName(QStringLiteral("value"));
        layout->addWidget(value);
        layout->addStretch();
        g_page = page;
        return 0;
    }
    int AttachSettings(I_PeripheralSettings* settings) override { return settings != nullptr ? 0 : 1; }
    int ResetActiveUnit() override
    {
        Record("ResetActiveUnit");
        return 0;
    }
    int ClosePage() override
    {
        delete g_page.data();
        return 0;
    }
    QWidget* GetPageWindow() override { return g_page.data(); }
    int GetPeripheralId() override { return KORVANE_PLUGIN_ID; }
    const wchar_t* GetModuleName() override { return L"" KORVANE_PLUGIN_NAME; }

protected:
    ~C_QtPageModule() override { delete g_page.data(); }
};

bool IsOnPage(QObject* object)
{
    for (QObject* o = object; o != nullptr; o = o->parent()) {
        if (o == g_page.data())
            return true;
    }
    return false;
}

} // namespace

CM_EXPORT int CreateComponentInstance(const orlith::common::CmGuid* iid, void** out)
{
    if (iid == nullptr || !orlith::common::CmIsEqualGuid(*iid, orlith::common::I_PeripheralstModule::kIid))
        return 0;
    *out = static_cast<orlith::common::I_PeripheralstModule*>(new (std::nothrow) C_QtPageModule());
    return 1;
}

CM_EXPORT int DllPreTranslateMessage(void* object, void* event)
{
    auto* e = static_cast<QEvent*>(event);
    if (g_page.isNull() || e->type() != QEvent::KeyPress || !IsOnPage(static_cast<QObject*>(object)))
        return 0;
    if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Up)
        return 0;
    Record("Up");
    return 1;
}
