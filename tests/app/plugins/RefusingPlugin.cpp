// A plug-in whose factory refuses every identifier.
#include "CmExport.h"

CM_EXPORT int CreateComponentInstance(const orlith::common::CmGuid*, void**)
{
    return 0;
}

CM_EXPORT int DllPreTranslateMessage(void*, void*)
{
    return 0;
}
