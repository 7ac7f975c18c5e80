/*
 * Builds the program's main objects and takes them down again: the project manager, set up from
 * the program and configs directories, the main window that shows it, and an application-wide
 * event filter. The constructor hands the window to the relay and the message sink. Start restores
 * the layout, opens an optional project and shows the window. The destructor undoes all of this in
 * reverse.
 */
#include "C_KorvaneApplication.h"

#include <QApplication>
#include <QScreen>

#include "C_MainFrame.h"
#include "C_MessageForwarder.h"
#include "CmModuleInstance.h"
#include "ProjectFiles.h"

namespace tk8::gui {

namespace {

tk8::app::S_ProjectManagerOptions Options(const QString& programDirectory, const QString& configsDirectory)
{
    tk8::app::S_ProjectManagerOptions options;
    options.programDirectory = programDirectory.toStdWString();
    options.configsDirectory = configsDirectory.toStdWString();
    options.loadPlugins = true;
    options.showPageOnOpen = true;
    options.reportWriteFailures = true;
    return options;
}

// An empty configsDirectory falls back to the program's Configs folder, so "/opt/k" with "" gives
// "/opt/k/Configs". Options still receives configsDirectory as given.
QString ConfigsOf(const QString& programDirectory, const QString& configsDirectory)
{
    return configsDirectory.isEmpty() ? programDirectory + QStringLiteral("/Configs") : configsDirectory;
}

} // namespace

// Sets the names that a default-constructed QSettings uses, which is where C_MainFrame keeps its
// window state; it must run before any QSettings is made.
void C_KorvaneApplication::Configure()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Veltrane"));
    QCoreApplication::setApplicationName(QStringLiteral("TK8Korvane"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TK8Korvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("TK8Korvane.AppID.NoVersion"));
}

// The comma expression sets the module instance before the options are built and the manager is
// constructed. m_relay is declared before m_manager, so its address is already usable here.
C_KorvaneApplication::C_KorvaneApplication(const QString& programDirectory, const QString& configsDirectory)
    : m_manager((orlith::common::CmSetModuleInstance(orlith::common::CmThisModule()),
                 Options(programDirectory, configsDirectory)),
                &m_relay)
    , m_frame(std::make_unique<C_MainFrame>(m_manager, programDirectory,
                                            ConfigsOf(programDirectory, configsDirectory)))
    , m_forwarder(std::make_unique<C_MessageForwarder>(programDirectory + QStringLiteral("/Plugins")))
{
    m_relay.Attach(m_frame.get());
    m_messages.SetParent(m_frame.get());
    qApp->installEventFilter(m_forwarder.get());
}

C_KorvaneApplication::~C_KorvaneApplication()
{
    // The filter goes first, so no event reaches the forwarder during shutdown. The relay is
    // detached before the frame is reset, so it keeps no pointer to a destroyed window.
    qApp->removeEventFilter(m_forwarder.get());
    m_manager.CloseProject();
    m_frame->CloseProjectWindow();
    m_relay.Detach();
    m_messages.SetParent(nullptr);
    m_frame.reset();
}

void C_KorvaneApplication::Start(const QStringList& arguments, bool maximize)
{
    m_frame->RestoreWindowState();
    // Only the first argument is used, and an empty one counts as none.
    if (!arguments.isEmpty() && !arguments.first().isEmpty())
        m_frame->OpenDocument(arguments.first());
    if (maximize) {
        // Without a window manager a maximized window keeps its own size:
        // give it the screen's first.
        if (const QScreen* screen = m_frame->screen())
            m_frame->setGeometry(screen->availableGeometry());
        m_frame->showMaximized();
    }
    else
        m_frame->show();
}

} // namespace tk8::gui
