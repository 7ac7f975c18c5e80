// korvane: the headless front end of TK8Korvane (see README.md).
#include <csignal>

#include "C_Korvane.h"
#include "C_MessagePrinter.h"
#include "CmModuleInstance.h"
#include "ProjectFiles.h"

int main(int argc, char** argv)
{
    // Past a file size limit a write is to fail with EFBIG and be reported,
    // not to kill the process half way through a save.
    std::signal(SIGXFSZ, SIG_IGN);
    orlith::common::CmSetModuleInstance(orlith::common::CmThisModule());
    tk8::cli::C_MessagePrinter messages;
    tk8::cli::C_Korvane korvane(tk8::app::ExecutableDirectory());
    return korvane.Run(argc, argv);
}
