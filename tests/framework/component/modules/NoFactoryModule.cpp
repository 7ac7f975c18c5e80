// A module without the factory export.
#include "CmExport.h"

CM_EXPORT int DllPreTranslateMessage(void*, void*)
{
    return 0;
}
