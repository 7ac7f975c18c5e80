#pragma once
#include "CmMessage.h"

class QWidget;

namespace tk8::gui {

// Shows every message of the process (the program's own and the loaded
// modules') as a modal message box with an OK button, while it lives; the
// previous sink comes back when it goes. Not copyable.
class C_GuiMessageSink {
public:
    C_GuiMessageSink();
    ~C_GuiMessageSink();
    C_GuiMessageSink(const C_GuiMessageSink&) = delete;
    C_GuiMessageSink& operator=(const C_GuiMessageSink&) = delete;

    // The boxes are centred on this window (null: on the screen). Borrowed.
    void SetParent(QWidget* parent) { m_parent = parent; }

private:
    static void Show(void* context, const wchar_t* text, const wchar_t* caption, unsigned icon);

    QWidget* m_parent = nullptr;
    orlith::common::CmMessageSink m_previous = nullptr;
    void* m_previousContext = nullptr;
};

} // namespace tk8::gui
