#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "C_GuiMessageSink.h"
#include "C_ProjectManager.h"
#include "C_ProjectViewRelay.h"

namespace tk8::gui {

class C_MainFrame;
class C_MessageForwarder;

// The program: its message boxes, the project manager (which loads the
// components and the page plug-ins), the main window and the forwarding of
// events to the plug-ins, made in that order. Needs a QApplication; the
// settings store is the application's (organisation "Veltrane",
// application "TK8Korvane", set by Configure). Destroying it closes an open
// project without asking, then the window, then the components.
class C_KorvaneApplication {
public:
    // programDirectory: where Sorvel.so, Emitra.so, Plugins/, Manual/ and
    // TK8Korvane.ini are; configsDirectory: empty for <programDirectory>/Configs.
    explicit C_KorvaneApplication(const QString& programDirectory, const QString& configsDirectory = QString());
    ~C_KorvaneApplication();
    C_KorvaneApplication(const C_KorvaneApplication&) = delete;
    C_KorvaneApplication& operator=(const C_KorvaneApplication&) = delete;

    // The application identity every instance uses (settings store, title).
    static void Configure();

    // Brings back the window layout of the last run, then takes the command
    // line's arguments after the program name: a project path opens it; nothing opens nothing. Then the window is shown maximized
    // (or at its normal size when maximize is false).
    void Start(const QStringList& arguments, bool maximize = true);

    C_MainFrame& Frame() { return *m_frame; }
    tk8::app::C_ProjectManager& Manager() { return m_manager; }

private:
    C_GuiMessageSink m_messages;
    C_ProjectViewRelay m_relay;
    tk8::app::C_ProjectManager m_manager;
    std::unique_ptr<C_MainFrame> m_frame;
    std::unique_ptr<C_MessageForwarder> m_forwarder;
};

} // namespace tk8::gui
