#pragma once
#include "CmGuid.h"
#include "I_CmClass.h"
#include "I_PeripheralSettings.h"
#include "I_ProjectManager.h"

namespace orlith::common {

// The chip-profile component: chip data and every setting of the open project.
// Paths are copied. Returned texts and settings objects are owned by the
// component and stay valid until CloseProfile or its last Release.
class I_SorvelFacade : public I_CmClass {
public:
    static constexpr const CmGuid& kIid = kIidSorvelFacade;

    virtual int SetChipFile(const wchar_t* path) = 0;
    virtual int SetProjectFile(const wchar_t* path) = 0;
    // 0: a new project from the chip defaults; 1: the project file is read.
    virtual int StartProject(int opened) = 0;
    virtual int FinishNewProject() = 0;
    // Borrowed; RefreshActivePreview is called on it when a setting changes.
    virtual int SetProjectManager(I_ProjectManager* manager) = 0;
    // Null when the chip lacks the peripheral.
    virtual I_PeripheralSettings* GetPeripheralSettings(int id) = 0;
    virtual int SetActivePeripheral(int id) = 0;
    virtual int GetActivePeripheral() = 0;
    virtual int Reserved11() = 0;
    virtual int SetCodeType(int codeType) = 0;
    virtual int SetInterruptControl(int on) = 0;
    virtual int SetWatchdogControl(int on) = 0;
    virtual int GetCodeType() = 0;
    virtual int GetInterruptControl() = 0;
    virtual int GetWatchdogControl() = 0;
    virtual int CloseProfile() = 0;
    virtual int SetGenerateMain(int on) = 0;
    virtual int HasGlobalControl() = 0;
    virtual const wchar_t* GetTemplateFile2() = 0;
    virtual int GetGenerateMain() = 0;
    virtual const wchar_t* GetTemplateFile1() = 0;

protected:
    // Not deletable through the interface; not virtual, so no slot is added.
    ~I_SorvelFacade() = default;
};

} // namespace orlith::common
