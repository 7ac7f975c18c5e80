#include "C_PendingMessage.h"

#include <utility>

#include "CmMessage.h"
#include "C_UnitRun.h"

namespace tk8::emitra {

void C_PendingMessage::Keep(const C_UnitRun& run)
{
    if (!run.HasFailed())
        return;
    m_pending = true;
    m_text = run.Message();
}

void C_PendingMessage::Show(const wchar_t* caption)
{
    if (!m_pending)
        return;
    // Cleared before the box opens, so the message cannot show twice.
    const std::wstring text = std::exchange(m_text, std::wstring());
    m_pending = false;
    orlith::common::CmMessageBox(text.c_str(), caption, orlith::common::kCmIconNone);
}

} // namespace tk8::emitra
