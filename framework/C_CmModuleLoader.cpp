/*
 * Turns a module name into a loadable path, opens it with dlopen, asks its CreateComponentInstance
 * export for an object of a given interface, and reports every failure through CmMessageBox with
 * the caption "CreateInstance". The steps run in order: ResolveModulePath, then OpenLibrary, then
 * CreateInstance on the handle OpenLibrary returned. CreateInstance closes the library itself when
 * it fails, so on E_FAIL the caller's handle is no longer open.
 */
#include "C_CmModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cwchar>

#include "C_CmModuleInfo.h"
#include "CmExport.h"
#include "CmMessage.h"
#include "CmFile.h"
#include "CmText.h"

namespace orlith::common {
namespace {

bool FileExists(const std::wstring& path)
{
    return access(CmPathToBytes(path).c_str(), F_OK) == 0;
}

// The directory of the process's executable, ending in "/", or empty.
std::wstring ProgramDirectory()
{
    return std::wstring(CmFolderOf(CmPathFromBytes(CmExecutablePath())));
}

} // namespace

std::wstring C_CmModuleLoader::ResolveModulePath(const wchar_t* moduleName)
{
    const std::wstring name = moduleName != nullptr ? moduleName : L"";
    if (!name.empty() && FileExists(name))
        return name.find(L'/') == std::wstring::npos ? L"./" + name : name;
    C_CmModuleInfo info;
    std::wstring directory;
    // Either failure leaves the directory empty, so the result is just the file part. For example,
    // "lib/x.so" that does not exist, with the module folder "/opt/a/", gives "/opt/a/x.so".
    if (info.ReadModulePath() != S_OK || info.GetModuleDirectory(directory) != S_OK)
        directory.clear();
    return directory + std::wstring(CmFileNameOf(name));
}

void* C_CmModuleLoader::OpenLibrary(const wchar_t* path)
{
    const std::wstring given = path != nullptr ? path : L"";
    void* library = nullptr;
    if (!given.empty()) {
        // The library search of the platform this program came from looks in
        // the program's own folder first; dlopen does not, so do it here.
        if (given.find(L'/') == std::wstring::npos) {
            // Only a bare file name is tried beside the program; a name containing "/" goes
            // straight to dlopen below.
            const std::wstring besideProgram = ProgramDirectory() + given;
            if (FileExists(besideProgram))
                library = dlopen(CmPathToBytes(besideProgram).c_str(), RTLD_NOW | RTLD_LOCAL);
        }
        if (library == nullptr)
            library = dlopen(CmPathToBytes(given).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (library == nullptr)
        Report(L"Failed to load module - %ls", given.c_str());
    return library;
}

CmResult C_CmModuleLoader::CreateInstance(void* library, const wchar_t* path, const CmGuid& iid, void** object)
{
    auto factory = reinterpret_cast<CmCreateComponentInstanceFn>(dlsym(library, "CreateComponentInstance"));
    if (factory == nullptr) {
        Report(L"Failed to Get API - CreateComponentInstance", nullptr);
    } else if (factory(&iid, object) != 0) {
        return S_OK;
    } else {
        Report(L"Failed to create instance in module - %ls", path != nullptr ? path : L"");
    }
    // Both failure branches reach this point, so the handle is closed exactly once here.
    CloseLibrary(library);
    return E_FAIL;
}

void C_CmModuleLoader::CloseLibrary(void* library)
{
    if (library != nullptr)
        dlclose(library);
}

void C_CmModuleLoader::Report(const wchar_t* format, const wchar_t* argument)
{
    wchar_t text[260];
    if (argument == nullptr) {
        // Without an argument the format is copied as plain text, and any "%" in it is left
        // uninterpreted.
        std::wcsncpy(text, format, 259);
        text[259] = L'\0';
    } else if (std::swprintf(text, 260, format, argument) < 0) {
        // Too long for the buffer: keep what fits, as the fixed buffer would.
        std::wstring full = std::wstring(format).substr(0, std::wstring(format).find(L'%')) + argument;
        // The fallback is the text before the first "%" followed by the argument, cut to 259
        // characters. For example, "Failed to load module - " (24 characters) plus a 300-character
        // path keeps the first 235 characters of the path.
        full.resize(std::min<std::size_t>(full.size(), 259));
        std::wcsncpy(text, full.c_str(), 260);
        text[259] = L'\0';
    }
    CmMessageBox(text, L"CreateInstance", kCmIconError);
}

} // namespace orlith::common
