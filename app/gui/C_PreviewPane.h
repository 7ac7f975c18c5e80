#pragma once
#include <QSize>
#include <QWidget>

#include "CodeNotation.h"

class QTextEdit;
class QToolButton;

namespace tk8::gui {

// The Code Preview pane: the active peripheral's code fragment, read-only,
// with the values of the last change highlighted, and the two buttons "Add
// Code To Display View" and "Reset Active Peripheral Setting" in a strip on
// the right. Keys aimed at the pane or its controls are discarded, so the
// preview can be neither typed into nor navigated with keys.
class C_PreviewPane : public QWidget {
    Q_OBJECT
public:
    // The strip on the right and the two buttons in it, in pixels.
    static constexpr int kButtonStripWidth = 62;
    static constexpr int kButtonHeight = 52;

    explicit C_PreviewPane(QWidget* parent = nullptr);

    // Shows the fragment and highlights its selection.
    void ShowFragment(const tk8::app::S_CodeViewText& fragment);
    // Empties the text.
    void Clear();
    // Enables or disables the two buttons.
    void EnableButtons(bool enabled);

    QSize sizeHint() const override { return {360, 150}; }
    QSize minimumSizeHint() const override { return {kButtonStripWidth + 60, 2 * kButtonHeight}; }

    // For tests and the benchmark.
    QTextEdit* Editor() const { return m_editor; }
    QToolButton* AddCodeButton() const { return m_addCode; }
    QToolButton* ResetButton() const { return m_reset; }
    std::pair<int, int> Highlight() const { return m_highlight; }

signals:
    void AddCodeClicked();
    void ResetClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextEdit* m_editor;
    QToolButton* m_addCode;
    QToolButton* m_reset;
    std::pair<int, int> m_highlight{-1, -1};
};

} // namespace tk8::gui
