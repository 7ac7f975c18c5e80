#pragma once
#include <string>
#include <vector>

#include "CmMessage.h"

namespace orlith::common {

// Records every message of the process while it lives (for tests and for
// tools that collect messages before printing them). Installs itself as the
// sink on construction and restores the previous sink on destruction; not
// copyable. Instances nest.
class C_CmMessageRecorder {
public:
    struct Entry {
        std::wstring text;
        std::wstring caption;
        unsigned icon;
    };

    C_CmMessageRecorder();
    ~C_CmMessageRecorder();
    C_CmMessageRecorder(const C_CmMessageRecorder&) = delete;
    C_CmMessageRecorder& operator=(const C_CmMessageRecorder&) = delete;

    const std::vector<Entry>& Entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }

private:
    static void Record(void* context, const wchar_t* text, const wchar_t* caption, unsigned icon);

    std::vector<Entry> m_entries;
    CmMessageSink m_previous = nullptr;
    void* m_previousContext = nullptr;
};

} // namespace orlith::common
