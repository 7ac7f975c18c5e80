/*
 * Sets up a toolbar with a given object name and 24-pixel icons, and tracks the left button in
 * event() so that mouse moves are swallowed while it is held.
 */
#include "C_ProjectToolBar.h"

#include <QMouseEvent>

namespace tk8::gui {

C_ProjectToolBar::C_ProjectToolBar(const QString& title, const QString& objectName, QWidget* parent)
    : QToolBar(title, parent)
{
    setObjectName(objectName);
    setIconSize(QSize(kImageSize, kImageSize));
}

bool C_ProjectToolBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Press and release still reach QToolBar::event after the flag is set, so button clicks
        // keep working; only MouseMove is held back.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_leftButtonDown = true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_leftButtonDown = false;
        break;
    case QEvent::MouseMove:
        // Returning true marks the move as handled, so the base toolbar never sees it.
        if (m_leftButtonDown)
            return true;
        break;
    default:
        break;
    }
    return QToolBar::event(event);
}

} // namespace tk8::gui
