/*
 * Sends the message sink's calls to standard error. The constructor registers Print with this
 * object as its context, the destructor clears the sink, and Print drops any line it has already
 * printed.
 */
#include "C_MessagePrinter.h"

#include <cstdio>

#include "CmMessage.h"
#include "CmText.h"

namespace tk8::cli {

C_MessagePrinter::C_MessagePrinter()
{
    orlith::common::CmSetMessageSink(&C_MessagePrinter::Print, this);
}

C_MessagePrinter::~C_MessagePrinter()
{
    orlith::common::CmSetMessageSink(nullptr, nullptr);
}

void C_MessagePrinter::Print(void* context, const wchar_t* text, const wchar_t* caption, unsigned)
{
    auto* self = static_cast<C_MessagePrinter*>(context);
    std::string line = orlith::common::CmPathToBytes(caption) + ": " + orlith::common::CmPathToBytes(text) + "\n";
    // insert reports false for a line already in the set, so a repeated caption and text pair is
    // printed only once.
    if (!self->m_printed.insert(line).second)
        return;
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

} // namespace tk8::cli
