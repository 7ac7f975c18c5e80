#pragma once
#include "CmGuid.h"
#include "I_CmClass.h"
#include "I_CmSocketContainer.h"
#include "I_EmitraCodeGen.h"

namespace orlith::common {

// The code generator facade. Its socket (second base) takes the chip-profile
// component, borrowed: the host keeps it alive while plugged. Returned texts
// are owned by the facade or its generators (see each operation).
class I_EmitraFacade : public I_CmClass, public I_CmSocketContainer {
public:
    static constexpr const CmGuid& kIid = kIidEmitraFacade;

    virtual int AttachSettingsProvider() = 0;
    virtual int ValidateAll() = 0;
    virtual int LoadTemplates(const wchar_t* path) = 0;
    virtual int LoadStoredCode(const wchar_t* path) = 0;
    virtual void RegenerateStored(const wchar_t* path) = 0;
    virtual int SaveStoredCode(const wchar_t* path) = 0;
    // The generator of id 0..13 (owned by the facade), null outside that range.
    virtual I_EmitraCodeGen* GetGenerator(int id) = 0;
    virtual const wchar_t* GetActivePeripheralCode() = 0;
    virtual int RegenerateAll() = 0;
    virtual int ResetAll() = 0;
    // Valid until the next BuildMainFile or the facade's destruction.
    virtual const wchar_t* BuildMainFile() = 0;
    virtual int IsAnyModified() = 0;

protected:
    // Not deletable through the interface; not virtual, so no slot is added.
    ~I_EmitraFacade() = default;
};

} // namespace orlith::common
