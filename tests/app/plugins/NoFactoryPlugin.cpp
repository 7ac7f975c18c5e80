// A library in the plug-in folder without the component factory.
#include "CmExport.h"

CM_EXPORT int DllPreTranslateMessage(void*, void*)
{
    return 0;
}
