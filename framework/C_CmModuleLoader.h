#pragma once
#include <string>

#include "CmGuid.h"
#include "CmResult.h"

namespace orlith::common {

// The non-template work of C_CmComponent: finding, opening and closing a
// component module and calling its factory, with the fixed messages (caption
// "CreateInstance", error icon). Library handles are those of dlopen.
class C_CmModuleLoader {
public:
    // The path Create loads a module name from: the name itself when such a
    // file exists, else the running module's directory followed by the
    // name's file part, else the bare file part.
    static std::wstring ResolveModulePath(const wchar_t* moduleName);

    // Opens the library at path; a bare file name is looked for beside the
    // program first and then by the system's library search. On failure
    // shows "Failed to load module - <path>" and returns null.
    static void* OpenLibrary(const wchar_t* path);

    // Calls the module's CreateComponentInstance with iid. On success stores
    // the object in *object and returns S_OK. When the export is missing or the
    // factory refuses, shows the message, closes the library and returns
    // E_FAIL.
    static CmResult CreateInstance(void* library, const wchar_t* path, const CmGuid& iid, void** object);

    static void CloseLibrary(void* library);

    // Shows a loader message formatted into 260 characters (cut at 259).
    static void Report(const wchar_t* format, const wchar_t* argument);
};

} // namespace orlith::common
