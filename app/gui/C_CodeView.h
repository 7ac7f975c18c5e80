#pragma once
#include <QTextEdit>

#include "CodeNotation.h"

class QWidget;

namespace tk8::gui {

// The code view: the project's whole main file, read-only, in the system's
// fixed-width font, long lines wrapped at the window's width, with keywords,
// directives, strings and comments coloured, the active peripheral's part
// highlighted, and a margin strip along the left edge. Its context menu
// offers Copy and Select All.
class C_CodeView : public QTextEdit {
    Q_OBJECT
public:
    explicit C_CodeView(QWidget* parent = nullptr);

    // Shows the text (CR LF line breaks) and highlights its selection.
    void ShowCode(const tk8::app::S_CodeViewText& code);

    // The view's text with its line breaks as the rich-text control gives
    // them (one character each) and the highlighted range, for tests.
    QString Text() const;
    // The highlighted range [start, end) in text positions, or (-1, -1).
    std::pair<int, int> Highlight() const { return m_highlight; }

    static QColor HighlightColor();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Colorize();
    void UpdateMargin();

    QWidget* m_strip;
    std::pair<int, int> m_highlight{-1, -1};
};

} // namespace tk8::gui
