/*
 * Shows a main file read-only. ShowCode turns CR LF breaks into single newlines, replaces the
 * document, colours it through C_CodeColorizer and lays the highlight's background over those
 * colours, keeping the scroll position. A private strip widget is a child placed in the left
 * viewport margin, and UpdateMargin sizes the margin and moves the strip at construction and after
 * every resize. m_highlight records the range last highlighted.
 */
#include "C_CodeView.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "C_CodeColorizer.h"

namespace tk8::gui {

namespace {

using tk8::app::C_CodeColorizer;

// The band along the strip's left edge: a pen 30 pixels wide drawn along the
// border, so half of it shows.
constexpr QRgb kStripBandColor = qRgb(236, 233, 216);
constexpr int kStripBandWidth = 15;
// The text starts this far right of the strip.
constexpr int kStripGap = 2;

QColor ToColor(std::uint32_t rgb)
{
    // The alpha byte is forced to opaque so a plain 0xRRGGBB value draws as a solid colour.
    return QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u);
}

// The strip drawn in the view's left margin: window colour with a band along
// its left edge.
class C_MarginStrip final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        painter.fillRect(QRect(0, 0, kStripBandWidth, height()), QColor::fromRgb(kStripBandColor));
    }
};

} // namespace

C_CodeView::C_CodeView(QWidget* parent)
    : QTextEdit(parent)
    , m_strip(new C_MarginStrip(this))
{
    setObjectName(QStringLiteral("codeView"));
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setBold(false);
    setFont(font);
    document()->setDefaultFont(font);
    // Placed once here so the strip sits in the margin before the first resize event.
    UpdateMargin();
}

QColor C_CodeView::HighlightColor()
{
    return ToColor(C_CodeColorizer::kHighlightColor);
}

QString C_CodeView::Text() const
{
    return toPlainText();
}

void C_CodeView::ShowCode(const tk8::app::S_CodeViewText& code)
{
    // One character per line break, as the highlight positions count them.
    QString text = QString::fromStdWString(tk8::app::ToRichText(code.text));
    // QTextEdit counts each newline as one position, so after ToRichText's single CR the text's
    // positions match the selection's.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // setPlainText moves the view back to the top, so the scroll value is read first and restored
    // afterwards.
    const int scroll = verticalScrollBar()->value();
    setUpdatesEnabled(false);
    setPlainText(text);
    Colorize();
    m_highlight = {-1, -1};
    if (code.hasSelection) {
        const int length = static_cast<int>(text.size());
        // Reversed or out-of-range ends are ordered and clamped: a selection from 6 to 2 in a
        // 4-character text becomes 2 to 4.
        const int from = std::clamp(static_cast<int>(std::min(code.selectionStart, code.selectionEnd)), 0, length);
        const int to = std::clamp(static_cast<int>(std::max(code.selectionStart, code.selectionEnd)), 0, length);
        QTextCursor cursor(document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setBackground(HighlightColor());
        // Merging keeps the foreground that Colorize set and adds only the background.
        cursor.mergeCharFormat(format);
        m_highlight = {from, to};
    }
    // Keep the reader where they were when the same file is rebuilt.
    verticalScrollBar()->setValue(scroll);
    setUpdatesEnabled(true);
    viewport()->update();
}

void C_CodeView::Colorize()
{
    const QString text = toPlainText();
    const std::wstring wide = text.toStdWString();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const C_CodeColorizer::S_Range& range : C_CodeColorizer::Colorize(wide)) {
        cursor.setPosition(static_cast<int>(range.start));
        // A range reaching past the text ends at its last character.
        cursor.setPosition(static_cast<int>(std::min<long>(range.start + range.length, text.size())),
                           QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(ToColor(C_CodeColorizer::ColorOf(range.kind)));
        format.setFontWeight(QFont::Normal);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

void C_CodeView::UpdateMargin()
{
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    // Two widths of "W" in the view's font, so the strip scales with the font.
    const int stripWidth = 2 * charWidth;
    setViewportMargins(stripWidth + kStripGap, 0, 0, 0);
    const QRect inner = contentsRect();
    m_strip->setGeometry(inner.left(), inner.top(), stripWidth, inner.height());
    m_strip->update();
}

void C_CodeView::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    UpdateMargin();
}

void C_CodeView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(tr("Edit"), this);
    QAction* copy = menu.addAction(tr("&Copy\tCtrl+C"), this, &QTextEdit::copy);
    // Copy is still listed but greyed out when nothing is selected.
    copy->setEnabled(textCursor().hasSelection());
    menu.addSeparator();
    menu.addAction(tr("Select A&ll\tCtrl+A"), this, &QTextEdit::selectAll);
    menu.exec(event->globalPos());
}

} // namespace tk8::gui
