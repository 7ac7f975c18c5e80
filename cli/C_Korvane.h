#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "C_CommandLine.h"
#include "C_ProjectLock.h"
#include "C_ProjectManager.h"
#include "C_ProjectStage.h"

namespace tk8::cli {

// The korvane commands over the headless project manager. Each command
// returns the process's exit status: 0 done, 1 the project or chip could not
// be used (a message said why), 2 a usage error. Commands on an existing
// project hold a lock on the project file for the whole command, work on a
// staged copy and change the user's files only on success.
class C_Korvane {
public:
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;
    static constexpr int kUsage = 2;

    explicit C_Korvane(std::wstring programDirectory);

    int Run(int argc, char** argv);

    // Writes text to standard output and flushes it. False, after "Failed to
    // write standard output: <reason>", when it could not be written.
    static bool Print(const std::string& text);

private:
    // One row of the command table: dispatch, options and help in one place.
    struct S_Command {
        const wchar_t* name;
        int (C_Korvane::*run)();
        // The options it takes besides --configs and --help.
        std::span<const wchar_t* const> options;
        // Its lines of the general help, and its own --help text.
        const char* summary;
        const char* help;
    };
    static const S_Command kCommands[];

    static const S_Command* FindCommand(const std::wstring& name);
    static std::string GeneralHelp();
    // kDone when every option given is one the command takes; else a usage error.
    int CheckOptions(const S_Command& command) const;

    int Chips();
    int New();
    int Set();
    int Add();
    int Remove();
    int AddOrRemove(bool add);
    int Generate();
    int Preview();

    // Common steps of the project commands; each reports its failure.
    int CheckConfigs() const;
    // The chip file and the template file can be read and hold what they
    // must; else "Failed to read chip file - <path>" or "Failed to read
    // template file - <path>". Checked before anything is generated, so that
    // a broken setup never writes empty sources over the user's code.
    int CheckChipAndTemplates(const std::wstring& chip) const;
    // Locks the project, stages it and opens the staged copy. `writing`: the
    // command saves (exclusive lock, stale temporaries removed) or only reads.
    int OpenStaged(std::unique_ptr<app::C_ProjectManager>& manager, bool writing);
    int ResolvePeripheral(app::C_ProjectManager& manager, const std::wstring& text, int& id) const;
    int ReadUnit(int& unit) const;
    // kDone when the chip lists the unit for the peripheral (its section's
    // Units, or unit 0 alone without them); else reports it and fails.
    int CheckUnit(const app::C_ProjectManager& manager, int id, int unit) const;
    // The peripheral named on the command line (id out), and that the chip has the unit.
    int ResolveTarget(app::C_ProjectManager& manager, const std::wstring& peripheral, int unit, int& id) const;
    // Makes unit page `unit` of the peripheral the one on show, as a user
    // picking the page and then the unit's tab would end up.
    static void ShowUnitPage(app::C_ProjectManager& manager, int id, int unit);
    int SaveAndPublish(app::C_ProjectManager& manager);
    // Reports the project manager's failed save, naming the user's file the
    // failed file stands for (the staged files are named like the user's).
    void ReportSaveFailure(const app::C_ProjectManager& manager, const std::wstring& userFolder) const;
    // The units of the peripheral's Units key in the chip file that its
    // generator has, or nothing without one (or without any such unit).
    std::optional<std::vector<int>> ListedUnits(const app::C_ProjectManager& manager, int id) const;
    // The listed units, or unit 0 alone.
    std::vector<int> UnitsOf(const app::C_ProjectManager& manager, int id) const;

    app::S_ProjectManagerOptions Options() const;
    static int Usage(const std::wstring& text);
    static int Fail(const std::wstring& text);

    std::wstring m_programDirectory;
    std::wstring m_configsDirectory;
    C_CommandLine m_args;
    C_ProjectLock m_lock;
    std::unique_ptr<C_ProjectStage> m_stage;
    std::wstring m_projectPath;
};

} // namespace tk8::cli
