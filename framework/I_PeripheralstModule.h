#pragma once
#include "CmGuid.h"
#include "I_CmClass.h"
#include "I_PeripheralSettings.h"

class QWidget;

namespace orlith::common {

// A peripheral plug-in: the configuration page of one peripheral. The module
// owns its page window; the host only places it. Settings objects are borrowed
// from the chip-profile component.
class I_PeripheralstModule : public I_CmClass {
public:
    static constexpr const CmGuid& kIid = kIidPeripheralstModule;

    virtual int CreatePage(QWidget* parent, I_PeripheralSettings* settings) = 0;
    // 0 done, 1 not done.
    virtual int AttachSettings(I_PeripheralSettings* settings) = 0;
    virtual int ResetActiveUnit() = 0;
    virtual int ClosePage() = 0;
    virtual QWidget* GetPageWindow() = 0;
    virtual int GetPeripheralId() = 0;
    // A constant text owned by the plug-in.
    virtual const wchar_t* GetModuleName() = 0;

protected:
    // Not deletable through the interface; not virtual, so no slot is added.
    ~I_PeripheralstModule() = default;
};

} // namespace orlith::common
