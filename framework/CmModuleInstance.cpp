#include "CmModuleInstance.h"

namespace orlith::common {
namespace {

// Hidden, so each module's copy is its own and its address lies inside that module.
CmModuleHandle g_moduleInstance = nullptr;
const char g_moduleAnchor = 0;

} // namespace

void CmSetModuleInstance(CmModuleHandle handle)
{
    g_moduleInstance = handle;
}

CmModuleHandle CmGetModuleInstance()
{
    return g_moduleInstance;
}

CmModuleHandle CmThisModule()
{
    return &g_moduleAnchor;
}

} // namespace orlith::common
