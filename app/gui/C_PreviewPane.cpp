/*
 * Builds the Code Preview pane from a read-only plain-text editor and two tool buttons, placed by
 * hand in resizeEvent rather than by a layout. ShowFragment converts the fragment's text, loads
 * it, and colours the selection range, keeping the range in m_highlight. Clear resets it to {-1,
 * -1}, the value that means nothing is highlighted. One event filter, installed on the pane, the
 * editor, the editor's viewport and both buttons, swallows every key press and release. The
 * buttons start disabled until EnableButtons(true), and their clicks are re-emitted as the pane's
 * own signals.
 */
#include "C_PreviewPane.h"

#include <algorithm>

#include <QEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "C_CodeView.h"

namespace tk8::gui {

C_PreviewPane::C_PreviewPane(QWidget* parent)
    : QWidget(parent)
    , m_editor(new QTextEdit(this))
    , m_addCode(new QToolButton(this))
    , m_reset(new QToolButton(this))
{
    setObjectName(QStringLiteral("previewPane"));
    m_editor->setObjectName(QStringLiteral("previewText"));
    // Read-only with undo off means the document only ever changes through setPlainText and the
    // highlight merge below.
    m_editor->setReadOnly(true);
    m_editor->setAcceptRichText(false);
    m_editor->setUndoRedoEnabled(false);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    const QSize iconSize(40, 40);
    m_addCode->setObjectName(QStringLiteral("addCodeButton"));
    m_addCode->setToolTip(tr("Add Code To Display View"));
    m_addCode->setIcon(QIcon(QStringLiteral(":/icons/add-code.svg")));
    m_addCode->setIconSize(iconSize);
    m_addCode->setAutoRaise(true);
    m_reset->setObjectName(QStringLiteral("resetPeripheralButton"));
    m_reset->setToolTip(tr("Reset Active Peripheral Setting"));
    m_reset->setIcon(QIcon(QStringLiteral(":/icons/reset-peripheral.svg")));
    m_reset->setIconSize(iconSize);
    m_reset->setAutoRaise(true);
    connect(m_addCode, &QToolButton::clicked, this, &C_PreviewPane::AddCodeClicked);
    connect(m_reset, &QToolButton::clicked, this, &C_PreviewPane::ResetClicked);
    // Disabled until the owner enables them, so a click cannot arrive before anything has been
    // shown.
    EnableButtons(false);

    // Keys reach neither the pane nor any of its controls.
    installEventFilter(this);
    // The viewport is a separate child of the editor, so it gets its own filter next to the
    // editor's.
    for (QWidget* child : {static_cast<QWidget*>(m_editor), m_editor->viewport(),
                           static_cast<QWidget*>(m_addCode), static_cast<QWidget*>(m_reset)})
        child->installEventFilter(this);
}

void C_PreviewPane::ShowFragment(const tk8::app::S_CodeViewText& fragment)
{
    QString text = QString::fromStdWString(tk8::app::ToRichText(fragment.text));
    // Replacing '\r' one for one keeps the length unchanged, so the selection offsets still match
    // the text.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_editor->setPlainText(text);
    // Reset before the early return, so a fragment without a selection leaves no stale highlight.
    m_highlight = {-1, -1};
    if (!fragment.hasSelection)
        return;
    const int length = static_cast<int>(text.size());
    // Start and end may come in either order and may lie outside the text. With start 12, end 5
    // and a text of length 8, the result is from 5 and to 8.
    const int from = std::clamp(static_cast<int>(std::min(fragment.selectionStart, fragment.selectionEnd)), 0, length);
    const int to = std::clamp(static_cast<int>(std::max(fragment.selectionStart, fragment.selectionEnd)), 0, length);
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setBackground(C_CodeView::HighlightColor());
    // Merging only sets the background; the fixed font and the other character properties stay.
    cursor.mergeCharFormat(format);
    m_highlight = {from, to};
}

void C_PreviewPane::Clear()
{
    m_editor->clear();
    m_highlight = {-1, -1};
}

void C_PreviewPane::EnableButtons(bool enabled)
{
    m_addCode->setEnabled(enabled);
    m_reset->setEnabled(enabled);
}

bool C_PreviewPane::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the event for every watched object. All other event types go on as
    // usual.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return true;
    return QWidget::eventFilter(watched, event);
}

void C_PreviewPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Below the strip width the editor gets width 0 rather than a negative width. At width 300 the
    // text takes 0–237 and the buttons sit at x 238, one at y 0 and one at y 52.
    const int textWidth = std::max(0, width() - kButtonStripWidth);
    m_editor->setGeometry(0, 0, textWidth, height());
    m_addCode->setGeometry(textWidth, 0, kButtonStripWidth, kButtonHeight);
    m_reset->setGeometry(textWidth, kButtonHeight, kButtonStripWidth, kButtonHeight);
}

} // namespace tk8::gui
