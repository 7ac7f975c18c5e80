#pragma once
#include <QToolBar>

namespace tk8::gui {

// The program's toolbars: 28 by 28 buttons with 24 by 24 images. While the
// left mouse button is held down on the toolbar, mouse moves aimed at it are
// discarded, so a press does not turn into a drag of the toolbar.
class C_ProjectToolBar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int kImageSize = 24;
    static constexpr int kButtonSize = 28;

    C_ProjectToolBar(const QString& title, const QString& objectName, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    bool m_leftButtonDown = false;
};

} // namespace tk8::gui
