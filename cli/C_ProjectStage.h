#pragma once
#include <string>
#include <vector>

namespace tk8::cli {

// A private copy of a project in a fresh folder under the system's temporary
// folder, so that a command works on the copy and the user's files change
// only when the whole command succeeded. The folder and everything in it go
// with the object.
class C_ProjectStage {
public:
    C_ProjectStage() = default;
    ~C_ProjectStage();
    C_ProjectStage(const C_ProjectStage&) = delete;
    C_ProjectStage& operator=(const C_ProjectStage&) = delete;

    // Copies the project file and its stored-code file (when there is one)
    // into the stage. False when the stage cannot be made or the project file
    // cannot be read.
    bool Prepare(const std::wstring& projectPath);

    // The staged project file, named like the original.
    const std::wstring& StagedProject() const { return m_stagedProject; }

    // Puts the staged files (given by their staged paths, in order) over the
    // user's files beside the original project: every file is first written
    // next to its target, and only when all were written are they renamed
    // into place. False, after "Failed to write file - <target>" (caption
    // "error"), when one cannot be written; nothing is changed then.
    bool Publish(const std::vector<std::wstring>& stagedFiles) const;

private:
    std::wstring TargetOf(const std::wstring& stagedFile) const;

    std::string m_folder;
    std::wstring m_projectPath;
    std::wstring m_stagedProject;
};

} // namespace tk8::cli
