#pragma once
#include <string>
#include <vector>

#include "CodeNotation.h"

namespace orlith::common {
class I_PeripheralstModule;
class I_SorvelFacade;
} // namespace orlith::common

namespace tk8::app {

// What the project manager shows, and nothing else: the main window, the code
// view, the preview pane, the page tabs and the project toolbars. The desktop
// program implements it with its windows; korvane and tests use
// C_NullProjectView. The project manager borrows the view for its whole life
// and calls it only from its own operations; a view never calls back into the
// project manager from inside one of these calls.
class I_ProjectView {
public:
    // A new project's document window, named after the project file (New).
    virtual void CreateProjectWindow(const std::wstring& projectPath) = 0;
    // Closes the project's document window without asking anything; the
    // project manager has already run its Close flow.
    virtual void CloseProjectWindow() = 0;

    // The code view's whole text (converted, no marks) and its highlight.
    virtual void ShowCode(const S_CodeViewText& code) = 0;
    // The preview pane's text and highlight.
    virtual void ShowFragment(const S_CodeViewText& fragment) = 0;

    // One page per plug-in of the order, as hidden tabs; settings are borrowed
    // from the chip profile.
    virtual void CreatePeripheralPages(const std::vector<orlith::common::I_PeripheralstModule*>& order,
                                       orlith::common::I_SorvelFacade* profile) = 0;
    // One Peripherals toolbar button per plug-in of the order, then the
    // project toolbars shown and the preview buttons enabled.
    virtual void FillPeripheralToolbar(const std::vector<orlith::common::I_PeripheralstModule*>& order) = 0;
    // Only the tab of that peripheral visible.
    virtual void ShowPeripheralTab(int peripheralId) = 0;

    // The code-type toolbar's images for 100 (C) or 500 (assembly).
    virtual void ShowCodeType(int codeType) = 0;
    // The global-control toolbar: shown when the chip offers the options, the
    // images and checks of its two buttons from the two flags.
    virtual void ShowGlobalControl(bool chipHasGlobalControl, int interruptFlag, int watchdogFlag) = 0;

    // The Close flow's cleanup: tabs removed, project toolbars hidden, the
    // preview emptied and its buttons disabled.
    virtual void ClearProjectWindows() = 0;

    // Remembers the folder last chosen for new projects ("ProjectPath").
    virtual void RememberProjectLocation(const std::wstring& location) = 0;
    // Gives the code view the keyboard focus.
    virtual void FocusCodeView() = 0;

protected:
    // The view's owner destroys it by its own type, never through this interface.
    virtual ~I_ProjectView() = default;
};

// A view that shows nothing: korvane and tests.
class C_NullProjectView final : public I_ProjectView {
public:
    void CreateProjectWindow(const std::wstring&) override {}
    void CloseProjectWindow() override {}
    void ShowCode(const S_CodeViewText&) override {}
    void ShowFragment(const S_CodeViewText&) override {}
    void CreatePeripheralPages(const std::vector<orlith::common::I_PeripheralstModule*>&,
                               orlith::common::I_SorvelFacade*) override {}
    void FillPeripheralToolbar(const std::vector<orlith::common::I_PeripheralstModule*>&) override {}
    void ShowPeripheralTab(int) override {}
    void ShowCodeType(int) override {}
    void ShowGlobalControl(bool, int, int) override {}
    void ClearProjectWindows() override {}
    void RememberProjectLocation(const std::wstring&) override {}
    void FocusCodeView() override {}
};

} // namespace tk8::app
