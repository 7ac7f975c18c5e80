#pragma once
#include <string>
#include <string_view>

#include "CmFile.h"

// File names of a project and the safe way to replace a user's file.
namespace tk8::app {

// The name of one of the project's companion files: every ".kvp" in the file
// name part of projectPath replaced by extension (".c", ".asm", ".cg"). When
// the file name holds no ".kvp" the extension is appended instead, so the
// project file itself is never named as an output. The folders of the path
// are never changed.
std::wstring DeriveProjectFile(const std::wstring& projectPath, std::wstring_view extension);

// The working copy: the project path with ".bk" appended.
std::wstring WorkingCopyPath(const std::wstring& projectPath);

// Replaces (or creates) path with bytes through orlith::common::CmReplaceFile:
// a temporary file in the same folder and a rename, so a failure leaves an
// existing file whole; a replaced file keeps its permissions, a symbolic link
// stays a link and its target gets the bytes. CmFlush::kNo for scratch
// copies. False when the file cannot be written (CmReplaceFile gives the
// reason).
bool WriteFileReplacing(const std::wstring& path, std::string_view bytes,
                        orlith::common::CmFlush flush = orlith::common::CmFlush::kYes);

// Copies from over to the same way. False when from is no readable regular
// file or to cannot be written.
bool CopyFileReplacing(const std::wstring& from, const std::wstring& to,
                       orlith::common::CmFlush flush = orlith::common::CmFlush::kYes);

// Whether a file or folder of that name exists.
bool PathExists(const std::wstring& path);
bool IsRegularFile(const std::wstring& path);
bool IsDirectory(const std::wstring& path);

// Whether name names a file inside whatever folder it is joined to: not empty,
// not "." or "..", and without "/", "\\" or a zero character. Names read from
// a user's file (a project's chip) must pass before they are joined to a folder.
bool IsPlainFileName(const std::wstring& name);

// Joins a folder and a name with one "/" between them.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);

// The directory of the running executable, without trailing "/"; empty when
// it cannot be read.
std::wstring ExecutableDirectory();

} // namespace tk8::app
