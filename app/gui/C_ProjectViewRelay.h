#pragma once
#include "I_ProjectView.h"

namespace tk8::gui {

// The project manager's view until the main window exists, then the main
// window's stand-in: it forwards every call to the view it is attached to
// and shows nothing while none is. The project manager is made (and loads
// its components) before the main window, so it is given this relay.
// The target is borrowed; detach it before it goes.
class C_ProjectViewRelay final : public tk8::app::I_ProjectView {
public:
    void Attach(tk8::app::I_ProjectView* target) { m_target = target; }
    void Detach() { m_target = &m_nothing; }

    void CreateProjectWindow(const std::wstring& projectPath) override { m_target->CreateProjectWindow(projectPath); }
    void CloseProjectWindow() override { m_target->CloseProjectWindow(); }
    void ShowCode(const tk8::app::S_CodeViewText& code) override { m_target->ShowCode(code); }
    void ShowFragment(const tk8::app::S_CodeViewText& fragment) override { m_target->ShowFragment(fragment); }
    void CreatePeripheralPages(const std::vector<orlith::common::I_PeripheralstModule*>& order,
                               orlith::common::I_SorvelFacade* profile) override
    {
        m_target->CreatePeripheralPages(order, profile);
    }
    void FillPeripheralToolbar(const std::vector<orlith::common::I_PeripheralstModule*>& order) override
    {
        m_target->FillPeripheralToolbar(order);
    }
    void ShowPeripheralTab(int peripheralId) override { m_target->ShowPeripheralTab(peripheralId); }
    void ShowCodeType(int codeType) override { m_target->ShowCodeType(codeType); }
    void ShowGlobalControl(bool chipHasGlobalControl, int interruptFlag, int watchdogFlag) override
    {
        m_target->ShowGlobalControl(chipHasGlobalControl, interruptFlag, watchdogFlag);
    }
    void ClearProjectWindows() override { m_target->ClearProjectWindows(); }
    void RememberProjectLocation(const std::wstring& location) override
    {
        m_target->RememberProjectLocation(location);
    }
    void FocusCodeView() override { m_target->FocusCodeView(); }

private:
    tk8::app::C_NullProjectView m_nothing;
    tk8::app::I_ProjectView* m_target = &m_nothing;
};

} // namespace tk8::gui
