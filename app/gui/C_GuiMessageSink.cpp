/*
 * Routes the common layer's process-wide messages into modal boxes. The constructor installs the
 * static Show with this object as its context and keeps the sink and context it replaces, which
 * the destructor puts back.
 */
#include "C_GuiMessageSink.h"

#include <QMessageBox>

namespace tk8::gui {

namespace {
QMessageBox::Icon ToIcon(unsigned icon)
{
    switch (icon) {
    case orlith::common::kCmIconError:
        return QMessageBox::Critical;
    case orlith::common::kCmIconWarning:
        return QMessageBox::Warning;
    case orlith::common::kCmIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

C_GuiMessageSink::C_GuiMessageSink()
{
    m_previous = orlith::common::CmSetMessageSink(&C_GuiMessageSink::Show, this, &m_previousContext);
}

C_GuiMessageSink::~C_GuiMessageSink()
{
    orlith::common::CmSetMessageSink(m_previous, m_previousContext);
}

void C_GuiMessageSink::Show(void* context, const wchar_t* text, const wchar_t* caption, unsigned icon)
{
    // The context is the object passed at installation. A null text or caption shows as empty, and
    // an icon code outside the three known ones gets no icon.
    auto* self = static_cast<C_GuiMessageSink*>(context);
    QMessageBox box(ToIcon(icon), QString::fromWCharArray(caption != nullptr ? caption : L""),
                    QString::fromWCharArray(text != nullptr ? text : L""), QMessageBox::Ok, self->m_parent);
    box.exec();
}

} // namespace tk8::gui
