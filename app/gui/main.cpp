// TK8Korvane: the desktop program (see app/README.md).
#include <QApplication>
#include <csignal>

#include "C_KorvaneApplication.h"
#include "ProjectFiles.h"

int main(int argc, char** argv)
{
    // Past a file size limit a write is to fail and be reported, not to kill
    // the program half way through a save.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    tk8::gui::C_KorvaneApplication::Configure();
    const QString programDirectory = QString::fromStdWString(tk8::app::ExecutableDirectory());
    tk8::gui::C_KorvaneApplication korvane(programDirectory);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    korvane.Start(arguments);
    return QApplication::exec();
}
