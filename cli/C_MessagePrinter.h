#pragma once
#include <set>
#include <string>

namespace tk8::cli {

// Prints the messages that the desktop program shows as message boxes to
// standard error as "caption: text", each distinct one once per run. Headless,
// a single edit can rebuild the preview several times (the page, the unit, the
// code type), and a warning about an illegal value would otherwise repeat for
// each rebuild. Installs itself as the process's message sink while it lives.
class C_MessagePrinter {
public:
    C_MessagePrinter();
    ~C_MessagePrinter();
    C_MessagePrinter(const C_MessagePrinter&) = delete;
    C_MessagePrinter& operator=(const C_MessagePrinter&) = delete;

private:
    static void Print(void* context, const wchar_t* text, const wchar_t* caption, unsigned icon);

    std::set<std::string> m_printed;
};

} // namespace tk8::cli
