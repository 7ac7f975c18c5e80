#pragma once
#include <string>
#include <string_view>

namespace tk8::emitra {

class C_UnitRun;

// The message a generator has found during one call and not shown yet. Each
// failed unit run replaces it, so the last one wins; Show puts it in a plain
// message box once, at the end of the call, and clears it. Owned by the
// generator; it lives as long as the generator.
class C_PendingMessage {
public:
    // Keeps the run's message when the run failed; a clean run changes nothing.
    void Keep(const C_UnitRun& run);
    bool IsPending() const { return m_pending; }
    const std::wstring& Text() const { return m_text; }
    // Shows the pending message with this caption and no icon, then clears it; nothing when none is pending.
    void Show(const wchar_t* caption);

private:
    bool m_pending = false;
    std::wstring m_text;
};

} // namespace tk8::emitra
