#pragma once
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

class QLabel;
class QTabWidget;

namespace orlith::common {
class I_PeripheralstModule;
class I_SorvelFacade;
} // namespace orlith::common

namespace tk8::gui {

// The Workspace pane: one tab per page plug-in of the chip, in the chip's
// order, of which exactly one is visible once a page has been shown. The
// page windows belong to their plug-ins; the pane only places them (a
// plug-in without a window gets an empty page of the pane's own).
class C_WorkspacePane : public QWidget {
    Q_OBJECT
public:
    explicit C_WorkspacePane(QWidget* parent = nullptr);
    ~C_WorkspacePane() override;

    // Lets every plug-in create its page in the tab control and adds the
    // pages as tabs, all hidden. Settings are borrowed from profile.
    void CreatePeripheralPages(const std::vector<orlith::common::I_PeripheralstModule*>& order,
                               orlith::common::I_SorvelFacade* profile);
    // Hides every tab, then shows that peripheral's (tab 0, and from then on
    // the id's entry 0, when the id has no page).
    void ShowPeripheralTab(int peripheralId);
    // Removes every tab; the page windows go back to their plug-ins.
    void ClearPeripheralPages();
    // The text shown instead of the tabs while there are none.
    void SetHint(const QString& hint);
    QString Hint() const;

    QTabWidget* Tabs() const { return m_tabs; }
    QSize sizeHint() const override { return {360, 420}; }
    // The indices of the visible tabs, for tests.
    std::vector<int> VisibleTabs() const;
    // The tab of a peripheral, or -1.
    int TabOf(int peripheralId) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowTabsOrHint();

    QTabWidget* m_tabs;
    QLabel* m_hint;
    int m_tabCount = 0;
    std::map<int, int> m_tabMap;
    // Pages the pane made for plug-ins without a window; deleted on clearing.
    std::vector<QWidget*> m_ownPages;
    // Page windows of plug-ins; handed back (unparented) on clearing.
    std::vector<QPointer<QWidget>> m_pluginPages;
};

} // namespace tk8::gui
