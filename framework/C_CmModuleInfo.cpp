/*
 * Finds the file path of the module holding this code and derives its folder. ReadModulePath must
 * run first: GetModuleDirectory fails while no module was found, and a failed read clears both
 * handle and path. When CmGetModuleInstance gives null, the executable's own path is used.
 */
#include "C_CmModuleInfo.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "CmFile.h"
#include "CmText.h"

namespace orlith::common {
namespace {

bool ReadExecutablePath(std::string& path)
{
    path = CmExecutablePath();
    return !path.empty();
}

// The file of the module containing address; the executable's own entry
// carries the name it was started by, so it is read from /proc instead.
bool ReadPathOf(CmModuleHandle address, std::string& path)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr)
        return false;
    Dl_info self{};
    void* mainProgram = dlopen(nullptr, RTLD_NOW);
    const void* mainBase = nullptr;
    if (mainProgram != nullptr) {
        void* entry = dlsym(mainProgram, "main");
        if (entry != nullptr && dladdr(entry, &self) != 0)
            mainBase = self.dli_fbase;
        dlclose(mainProgram);
    }
    // The main program is recognized by an empty file name, by sharing the load base of main, or
    // by a name equal to program_invocation_name; its path then comes from CmExecutablePath.
    if (info.dli_fname[0] == '\0' || (mainBase != nullptr && info.dli_fbase == mainBase) ||
        std::strcmp(info.dli_fname, program_invocation_name) == 0)
        return ReadExecutablePath(path);
    char resolved[PATH_MAX];
    // realpath resolves relative parts and symbolic links, and fails when the file does not exist.
    if (realpath(info.dli_fname, resolved) == nullptr)
        return false;
    path = resolved;
    return true;
}

} // namespace

CmResult C_CmModuleInfo::ReadModulePath()
{
    m_module = CmGetModuleInstance();
    std::string path;
    const bool ok = m_module != nullptr ? ReadPathOf(m_module, path) : ReadExecutablePath(path);
    if (!ok) {
        m_module = nullptr;
        m_path.clear();
        return E_FAIL;
    }
    m_path = CmPathFromBytes(path);
    return S_OK;
}

CmResult C_CmModuleInfo::GetModuleDirectory(std::wstring& directory) const
{
    if (m_module == nullptr)
        return E_FAIL;
    directory = CmFolderOf(m_path);
    return S_OK;
}

} // namespace orlith::common
