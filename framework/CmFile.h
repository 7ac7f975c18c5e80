#pragma once
#include <string>
#include <string_view>

// The one file layer: every module replaces and reads files through these
// calls. Paths are bytes (std::string), exactly as the system takes them; the
// wide overloads convert losslessly (CmPathToBytes), so a wide path names the
// file it came from. Every int result is 0 on success or the errno of the
// step that failed; nothing throws.
namespace orlith::common {

enum class CmFlush {
    kNo,  // scratch copies: a crash may lose them, nobody else reads them
    kYes, // user files: the data reaches the disk before the rename publishes it
};

// Names the process's scratch folder (korvane's private stage): files written
// inside it are never flushed, whatever flush the writer asked for, because
// the writers inside the loaded modules cannot know that their file is a
// scratch copy. A folder is matched by prefix of the written path as given
// (make it absolute or relative as the writers will name it); an empty one
// ends it. Process-wide; not for threads that write at the same time.
void CmSetScratchFolder(const std::string& folder);

// Writes bytes to a new temporary file in the folder of target (of a symbolic
// link's final target when target is a link), named
// ".<name>.korvane-<pid>-<n>.tmp", with target's permissions (a new file:
// 0666 & ~umask). temp receives its path. Fails without writing when target
// exists and is not a writable regular file (EISDIR for a folder, ENODEV for
// any other kind, EACCES when read-only). On failure nothing is left behind
// and temp is empty.
int CmWriteTempBeside(const std::string& target, std::string_view bytes, CmFlush flush, std::string& temp);

// Renames temp over target; when target is a symbolic link, over the link's
// final target, so the link stays a link. On failure temp is removed and
// target is as it was.
int CmRenameOver(const std::string& temp, const std::string& target);

// Both in one: the way every writer replaces (or creates) a file. With kYes
// the folder is flushed too after the rename. On failure target is as it
// was and no temporary file is left.
int CmReplaceFile(const std::string& target, std::string_view bytes, CmFlush flush);
int CmReplaceFile(const std::wstring& target, std::string_view bytes, CmFlush flush);

// fsync of a folder (after renames into it); an empty folder means ".".
int CmSyncFolder(const std::string& folder);

// Reads a whole regular file into bytes (emptied first, and left empty on
// failure). Anything else is refused before a byte is read and without
// blocking: EISDIR for a folder, ENODEV for a FIFO, device or socket.
int CmReadFile(const std::string& path, std::string& bytes);
int CmReadFile(const std::wstring& path, std::string& bytes);

// 0 when path names a regular file (following links), else the errno
// CmReadFile would give (ENOENT, EISDIR, ENODEV, ...). For readers that open
// files their own way.
int CmCheckRegularFile(const std::string& path);

// The system's text of an errno, e.g. "No space left on device".
std::string CmErrorText(int error);

// The one path splitter. CmFolderOf: everything up to and including the last
// "/" (empty when there is none); CmFileNameOf: the rest. The views point into
// path.
std::string_view CmFolderOf(std::string_view path);
std::string_view CmFileNameOf(std::string_view path);
std::wstring_view CmFolderOf(std::wstring_view path);
std::wstring_view CmFileNameOf(std::wstring_view path);

// The running executable's path (from /proc/self/exe); empty when it cannot
// be read. Its folder is CmFolderOf of it.
std::string CmExecutablePath();

} // namespace orlith::common
