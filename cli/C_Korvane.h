#pragma once
#include <optional>
#include <string>
#include <vector>

#include <memory>

#include "C_CommandLine.h"
#include "C_ProjectStage.h"
#include "C_ProjectManager.h"

namespace tk8::cli {

// The korvane commands over the headless project manager. Each command
// returns the process's exit status: 0 done, 1 the project or chip could not
// be used (a message said why), 2 a usage error. Commands on an existing
// project work on a staged copy and change the user's files only on success.
class C_Korvane {
public:
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;
    static constexpr int kUsage = 2;

    explicit C_Korvane(std::wstring programDirectory);

    int Run(int argc, char** argv);

private:
    int Chips();
    int New();
    int Set();
    int AddOrRemove(bool add);
    int Generate();
    int Preview();

    // Common steps of the project commands; each reports its failure.
    int CheckConfigs() const;
    int OpenStaged(std::unique_ptr<app::C_ProjectManager>& manager);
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
    // The units of the peripheral's Units key in the chip file, or nothing without one.
    std::optional<std::vector<int>> ListedUnits(const app::C_ProjectManager& manager, int id) const;
    // The listed units, or unit 0 alone.
    std::vector<int> UnitsOf(const app::C_ProjectManager& manager, int id) const;

    app::S_ProjectManagerOptions Options() const;
    static int Usage(const std::wstring& text);
    static int Fail(const std::wstring& text);
    bool PrintHelp() const;

    std::wstring m_programDirectory;
    std::wstring m_configsDirectory;
    C_CommandLine m_args;
    std::unique_ptr<C_ProjectStage> m_stage;
    std::wstring m_projectPath;
};

} // namespace tk8::cli
