// The module's one entry point: the factory of the generator facade.
#include <new>

#include "C_EmitraFacade.h"
#include "CmExport.h"
#include "CmMessage.h"
#include "CmModuleInstance.h"

using orlith::common::CmGuid;

CM_EXPORT int CreateComponentInstance(const CmGuid* iid, void** out)
{
    using namespace orlith::common;
    // The module instance is recorded before the arguments are checked, so even a rejected call
    // sets it.
    CmSetModuleInstance(CmThisModule());
    // A null argument or any other interface id gives 0 and leaves *out unchanged.
    if (iid == nullptr || out == nullptr || !CmIsEqualGuid(*iid, kIidEmitraFacade))
        return 0;
    try {
        *out = static_cast<I_EmitraFacade*>(new tk8::emitra::C_EmitraFacade());
        return 1;
    } catch (const std::bad_alloc&) {
        // Only allocation failure is caught and reported; any other exception passes to the
        // caller.
        CmMessageBox(L"Can not create Emitra instance.\nOut of Memory!", L"CreateComponentInstance", kCmIconError);
        return 0;
    }
}
