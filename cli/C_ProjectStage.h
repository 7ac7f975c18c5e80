#pragma once
#include <string>
#include <vector>

namespace tk8::cli {

// A private copy of a project in a fresh folder "korvane-<pid>-XXXXXX" under
// the system's temporary folder ($TMPDIR, else /tmp), so that a command works
// on the copy and the user's files change only when the whole command
// succeeded. The folder and everything in it go with the object; folders of
// that name left by a killed korvane of the same user go with the next stage. Every failure is reported ("caption:
// text" through the message sink, caption "error") naming the user's file and
// the system's reason.
class C_ProjectStage {
public:
    C_ProjectStage() = default;
    ~C_ProjectStage();
    C_ProjectStage(const C_ProjectStage&) = delete;
    C_ProjectStage& operator=(const C_ProjectStage&) = delete;

    // Copies the project file and its stored-code file (when there is one)
    // into the stage. False, reported, when the stage cannot be made or a
    // file cannot be read or copied.
    bool Prepare(const std::wstring& projectPath);

    // The staged project file, named like the original.
    const std::wstring& StagedProject() const { return m_stagedProject; }

    // Puts the staged files (given by their staged paths; missing ones, and
    // ones whose target already holds the same bytes, are skipped) over the
    // user's files beside the original project. Every file is first written
    // and flushed next to its target; only when all were written are they
    // renamed into place, in the order given, and the folders they were
    // renamed in (for a linked file, its target's) are flushed. False,
    // reported, when one cannot be written (nothing is changed then) or
    // renamed (the files before it are in place, the others as they were).
    bool Publish(const std::vector<std::wstring>& stagedFiles) const;

    // Removes the temporary files that an earlier korvane left beside the
    // project's files when it was killed: names of the file layer's own
    // pattern (".<name>.korvane-<pid>-<n>.tmp") whose process is gone. Only
    // the project's folder is searched. Call it while holding the project's lock.
    static void RemoveStaleTemporaries(const std::wstring& projectPath);

private:
    std::wstring TargetOf(const std::wstring& stagedFile) const;

    std::string m_folder;
    std::wstring m_projectPath;
    std::wstring m_stagedProject;
};

} // namespace tk8::cli
