#include "CmMessage.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "CmText.h"

// Every module links its own copy of the framework. The executable exports
// this one object (it is built with its symbols exported, modules are not), so
// a message raised inside any module of the process reaches the sink that the
// executable installed.
extern "C" {
struct OrlithCmMessageHub {
    orlith::common::CmMessageSink sink;
    void* context;
};
__attribute__((visibility("default"))) OrlithCmMessageHub orlith_cm_message_hub = {nullptr, nullptr};
}

namespace orlith::common {
namespace {

OrlithCmMessageHub& Hub()
{
    static OrlithCmMessageHub* hub = [] {
        void* found = dlsym(RTLD_DEFAULT, "orlith_cm_message_hub");
        return found != nullptr ? static_cast<OrlithCmMessageHub*>(found) : &orlith_cm_message_hub;
    }();
    return *hub;
}

} // namespace

int CmMessageBox(const wchar_t* text, const wchar_t* caption, unsigned icon)
{
    const OrlithCmMessageHub& hub = Hub();
    if (hub.sink != nullptr) {
        hub.sink(hub.context, text != nullptr ? text : L"", caption != nullptr ? caption : L"", icon);
        return 1;
    }
    // A path in the text is printed with the bytes it names.
    const std::string line = CmPathToBytes(caption != nullptr ? caption : L"") + ": " +
                             CmPathToBytes(text != nullptr ? text : L"") + "\n";
    std::fputs(line.c_str(), stderr);
    return 1;
}

CmMessageSink CmSetMessageSink(CmMessageSink sink, void* context, void** previousContext)
{
    OrlithCmMessageHub& hub = Hub();
    CmMessageSink previous = hub.sink;
    if (previousContext != nullptr)
        *previousContext = hub.context;
    hub.sink = sink;
    hub.context = context;
    return previous;
}

} // namespace orlith::common
