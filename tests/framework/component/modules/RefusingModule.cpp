// A module whose factory refuses every identifier.
#include "CmExport.h"

CM_EXPORT int CreateComponentInstance(const orlith::common::CmGuid*, void**)
{
    return 0;
}
