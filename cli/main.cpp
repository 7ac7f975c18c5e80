// korvane: the headless front end of TK8Korvane (see README.md).
#include <cstdio>

#include "C_Korvane.h"
#include "C_MessagePrinter.h"
#include "CmModuleInstance.h"
#include "ProjectFiles.h"

int main(int argc, char** argv)
{
    orlith::common::CmSetModuleInstance(orlith::common::CmThisModule());
    tk8::cli::C_MessagePrinter messages;
    tk8::cli::C_Korvane korvane(tk8::app::ExecutableDirectory());
    const int status = korvane.Run(argc, argv);
    std::fflush(stdout);
    return status;
}
