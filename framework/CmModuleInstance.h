#pragma once

namespace orlith::common {

// A module is named by any address inside it (for a loaded library, the
// handle its loader returned is used instead where noted).
using CmModuleHandle = const void*;

// Each module that links the framework has its own module handle variable,
// null at start. The program sets it at the start of its initialisation; the
// code generator module at the start of every factory call. C_CmModuleInfo
// reads it.
void CmSetModuleInstance(CmModuleHandle handle);
CmModuleHandle CmGetModuleInstance();

// An address inside the module this copy of the framework is linked into.
CmModuleHandle CmThisModule();

} // namespace orlith::common
