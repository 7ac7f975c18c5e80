#pragma once
#include <string>

#include "S_NewProjectRequest.h"

namespace tk8::app {

// The New Project dialog's logic without its window: the proposed name, when
// OK may be pressed, and what OK does on disk. Messages go through the
// framework's message box with the application title and the warning icon.
class C_NewProjectSetup {
public:
    // The application title, the caption of the dialog's messages.
    static constexpr const wchar_t* kCaption = L"TK8Korvane";

    // "Project(n)" for the smallest n from 1 for which nothing named
    // <location>/Project(n) exists.
    static std::wstring DefaultProjectName(const std::wstring& location);

    // OK is enabled only when both name and location are non-empty.
    static bool CanAccept(const std::wstring& name, const std::wstring& location);

    // The project folder and file of a request.
    static std::wstring ProjectFolder(const S_NewProjectRequest& request);
    static std::wstring ProjectFile(const S_NewProjectRequest& request);

    // OK: creates the project folder and the empty project file. When the
    // folder already exists ("The project folder is exist!"), cannot be
    // created ("Failed to create project path!") or the file cannot be created
    // ("The project name or path is invalid!"), shows the message and returns
    // false; a folder made by this call is then removed again, so a refused
    // request leaves nothing behind.
    static bool CreateProjectFolder(const S_NewProjectRequest& request);
};

} // namespace tk8::app
