/*
 * Swaps a recording sink in for the object's lifetime and restores whatever sink was installed
 * before, so recorders stack.
 */
#include "C_CmMessageRecorder.h"

namespace orlith::common {

C_CmMessageRecorder::C_CmMessageRecorder()
{
    m_previous = CmSetMessageSink(&C_CmMessageRecorder::Record, this, &m_previousContext);
}

C_CmMessageRecorder::~C_CmMessageRecorder()
{
    CmSetMessageSink(m_previous, m_previousContext);
}

void C_CmMessageRecorder::Record(void* context, const wchar_t* text, const wchar_t* caption, unsigned icon)
{
    static_cast<C_CmMessageRecorder*>(context)->m_entries.push_back({text, caption, icon});
}

} // namespace orlith::common
