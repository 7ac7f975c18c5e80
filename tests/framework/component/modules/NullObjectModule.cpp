// A module whose factory reports success without an object, as one whose
// allocator ran out of memory without raising does.
#include "CmExport.h"

CM_EXPORT int CreateComponentInstance(const orlith::common::CmGuid*, void** out)
{
    *out = nullptr;
    return 1;
}
