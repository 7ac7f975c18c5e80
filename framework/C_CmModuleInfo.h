#pragma once
#include <string>

#include "CmModuleInstance.h"
#include "CmResult.h"

namespace orlith::common {

// Where the module that runs the framework code lives on disk.
class C_CmModuleInfo {
public:
    C_CmModuleInfo() = default;
    virtual ~C_CmModuleInfo() = default;

    // Takes the module handle (CmGetModuleInstance) and reads the absolute path
    // of that module, or of the process's executable when the handle is null.
    // On failure the module becomes null and the result is E_FAIL.
    CmResult ReadModulePath();

    // Writes the path's prefix up to and including its last "/" (empty when
    // there is none) into directory. E_FAIL when the module is null: before the
    // module handle is set, callers fall back to the library search.
    CmResult GetModuleDirectory(std::wstring& directory) const;

    const std::wstring& Path() const { return m_path; }
    CmModuleHandle Module() const { return m_module; }

private:
    std::wstring m_path;
    CmModuleHandle m_module = nullptr;
};

} // namespace orlith::common
