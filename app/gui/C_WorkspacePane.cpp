/*
 * Runs a tab widget of peripheral pages with a hint label shown in its place while there are no
 * tabs. CreatePeripheralPages adds one tab per plug-in, records peripheral id → tab index in
 * m_tabMap, and sorts each page into m_pluginPages or m_ownPages by who owns it. ShowPeripheralTab
 * hides every tab and reveals the mapped one. ClearPeripheralPages, which the destructor also
 * calls, removes the tabs, unparents the plug-in windows, deletes the pane's own placeholders and
 * resets the map and counter. ShowTabsOrHint must follow each change in tab count so that only one
 * of the two widgets is visible.
 */
#include "C_WorkspacePane.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include "I_PeripheralstModule.h"
#include "I_SorvelFacade.h"

namespace tk8::gui {

C_WorkspacePane::C_WorkspacePane(QWidget* parent)
    : QWidget(parent)
    , m_tabs(new QTabWidget(this))
    , m_hint(new QLabel(this))
{
    m_hint->setObjectName(QStringLiteral("workspaceHint"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    m_hint->setForegroundRole(QPalette::PlaceholderText);
    m_hint->setMargin(16);
    setObjectName(QStringLiteral("workspacePane"));
    m_tabs->setObjectName(QStringLiteral("workspaceTabs"));
    m_tabs->setTabPosition(QTabWidget::North);
    m_tabs->setTabsClosable(false);
    m_tabs->setDocumentMode(false);
    // Starts with no tabs, so the hint shows.
    ShowTabsOrHint();
}

void C_WorkspacePane::SetHint(const QString& hint)
{
    m_hint->setText(hint);
}

QString C_WorkspacePane::Hint() const
{
    return m_hint->text();
}

void C_WorkspacePane::ShowTabsOrHint()
{
    const bool pages = m_tabs->count() > 0;
    m_tabs->setVisible(pages);
    m_hint->setVisible(!pages);
}

C_WorkspacePane::~C_WorkspacePane()
{
    ClearPeripheralPages();
}

void C_WorkspacePane::CreatePeripheralPages(const std::vector<orlith::common::I_PeripheralstModule*>& order,
                                            orlith::common::I_SorvelFacade* profile)
{
    for (orlith::common::I_PeripheralstModule* plugin : order) {
        const int id = plugin->GetPeripheralId();
        // A null profile gives every plug-in null settings rather than skipping it.
        plugin->CreatePage(m_tabs, profile != nullptr ? profile->GetPeripheralSettings(id) : nullptr);
        const QString label = QString::fromWCharArray(plugin->GetModuleName());
        QWidget* page = plugin->GetPageWindow();
        if (page != nullptr) {
            m_pluginPages.push_back(page);
        } else {
            // The placeholder has no parent until addTab reparents it, and it is recorded as the
            // pane's own so that clearing deletes it.
            auto* empty = new QLabel(tr("%1 has no page.").arg(label));
            empty->setAlignment(Qt::AlignCenter);
            m_ownPages.push_back(empty);
            page = empty;
        }
        // m_tabCount matches the index addTab assigns only while every tab was added here and the
        // counter is reset together with the tabs, as ClearPeripheralPages does.
        m_tabMap[id] = m_tabCount++;
        m_tabs->addTab(page, label);
    }
    // This hides every tab, including those from an earlier call, so nothing shows until
    // ShowPeripheralTab.
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabVisible(i, false);
    // The tab widget becomes visible once any tab exists, even though all its tabs are hidden.
    ShowTabsOrHint();
}

void C_WorkspacePane::ShowPeripheralTab(int peripheralId)
{
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabVisible(i, false);
    // operator[] inserts 0 for an unknown id, so the range check passes whenever a tab exists, and
    // TabOf then reports 0 for that id.
    const int index = m_tabMap[peripheralId];
    if (index < 0 || index >= m_tabs->count())
        return;
    m_tabs->setTabVisible(index, true);
    m_tabs->setCurrentIndex(index);
}

void C_WorkspacePane::ClearPeripheralPages()
{
    // removeTab detaches the page without deleting it, which leaves the two ownership lists below
    // to decide each page's fate.
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    // A plug-in's window is its own: it leaves the pane without a parent, so
    // the plug-in's ClosePage (or the pane's end) cannot delete it twice.
    for (const QPointer<QWidget>& page : m_pluginPages) {
        // QPointer turns null when a plug-in has already deleted its window, so such entries are
        // skipped.
        if (page.isNull())
            continue;
        page->hide();
        page->setParent(nullptr);
    }
    m_pluginPages.clear();
    // Deleted only after removeTab, so the tab widget holds no dangling page.
    for (QWidget* page : m_ownPages)
        delete page;
    m_ownPages.clear();
    m_tabCount = 0;
    m_tabMap.clear();
    ShowTabsOrHint();
}

std::vector<int> C_WorkspacePane::VisibleTabs() const
{
    std::vector<int> visible;
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->isTabVisible(i))
            visible.push_back(i);
    }
    return visible;
}

int C_WorkspacePane::TabOf(int peripheralId) const
{
    const auto it = m_tabMap.find(peripheralId);
    // find does not insert, unlike ShowPeripheralTab, so querying an unknown id leaves the map
    // unchanged.
    return it == m_tabMap.end() ? -1 : it->second;
}

void C_WorkspacePane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The one-pixel inset leaves room for the border drawn in paintEvent.
    m_tabs->setGeometry(rect().adjusted(1, 1, -1, -1));
    m_hint->setGeometry(rect());
}

void C_WorkspacePane::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_tabs->isHidden())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // In a 200×100 pane the tabs are at (1,1) sized 198×98; adjusted gives (0,0) sized 199×99, and
    // a one-pixel outline drawn there spans pixels 0 to 199 by 0 to 99, which is the inset margin.
    painter.drawRect(m_tabs->geometry().adjusted(-1, -1, 0, 0));
}

} // namespace tk8::gui
