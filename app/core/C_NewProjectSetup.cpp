/*
 * Holds the New Project dialog's decisions as static functions over paths: a default name probed
 * against the disk, the folder and file paths derived from a request, and the creation of both
 * with cleanup on failure. Every refusal goes through Warn, so all messages share one caption and
 * the warning icon.
 */
#include "C_NewProjectSetup.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "CmMessage.h"
#include "CmText.h"
#include "ProjectFiles.h"

namespace tk8::app {
namespace {

using orlith::common::CmMessageBox;
using orlith::common::CmPathToBytes;

void Warn(const wchar_t* text)
{
    CmMessageBox(text, C_NewProjectSetup::kCaption, orlith::common::kCmIconWarning);
}

// A name that would not name one folder inside the location.
bool IsUnusableName(const std::wstring& name)
{
    return name == L"." || name == L".." || name.find(L'/') != std::wstring::npos ||
           name.find(L'\0') != std::wstring::npos;
}

} // namespace

std::wstring C_NewProjectSetup::DefaultProjectName(const std::wstring& location)
{
    for (int n = 1;; ++n) {
        std::wstring name = L"Project(" + std::to_wstring(n) + L")";
        // Probes from 1 upward: if Project(1) and Project(2) exist under location, the result is
        // Project(3).
        if (!PathExists(JoinPath(location, name)))
            return name;
    }
}

bool C_NewProjectSetup::CanAccept(const std::wstring& name, const std::wstring& location)
{
    return !name.empty() && !location.empty();
}

std::wstring C_NewProjectSetup::ProjectFolder(const S_NewProjectRequest& request)
{
    return JoinPath(request.location, request.name);
}

std::wstring C_NewProjectSetup::ProjectFile(const S_NewProjectRequest& request)
{
    return JoinPath(ProjectFolder(request), request.name + L".kvp");
}

bool C_NewProjectSetup::CreateProjectFolder(const S_NewProjectRequest& request)
{
    const std::wstring folder = ProjectFolder(request);
    if (PathExists(folder)) {
        Warn(L"The project folder is exist!");
        return false;
    }
    std::error_code error;
    const std::filesystem::path folderPath(CmPathToBytes(folder));
    // Short-circuit order matters: a name like "..", "a/b" or one holding a zero character is
    // refused before create_directory runs, so no folder is ever made for it.
    if (IsUnusableName(request.name) || !std::filesystem::create_directory(folderPath, error) || error) {
        Warn(L"Failed to create project path!");
        return false;
    }
    if (!WriteFileReplacing(ProjectFile(request), "")) {
        // Only a folder made by this call can be removed here, because an existing folder was
        // refused above.
        std::filesystem::remove(folderPath, error);
        Warn(L"The project name or path is invalid!");
        return false;
    }
    return true;
}

} // namespace tk8::app
