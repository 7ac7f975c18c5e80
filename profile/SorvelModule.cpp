// The module's one factory.
#include <new>

#include "C_SorvelFacade.h"
#include "CmExport.h"
#include "CmMessage.h"

CM_EXPORT int CreateComponentInstance(const orlith::common::CmGuid* iid, void** out)
{
    using namespace orlith::common;
    // Null arguments, or any interface id other than kIidSorvelFacade, return 0 and leave *out
    // untouched.
    if (iid == nullptr || out == nullptr || !CmIsEqualGuid(*iid, kIidSorvelFacade))
        return 0;
    try {
        *out = static_cast<I_SorvelFacade*>(new tk8::sorvel::C_SorvelFacade());
        return 1;
    } catch (const std::bad_alloc&) {
        CmMessageBox(L"Can not create Sorvel instance.\nOut of Memory!", L"CreateComponentInstance", kCmIconError);
        return 0;
    }
}
