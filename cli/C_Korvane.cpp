/*
 * Runs one korvane command per process and turns its outcome into an exit status. Run parses argv
 * against kOptions, answers help, looks the command up in kCommands, refuses options that row does
 * not take, fixes m_configsDirectory and calls the row's member function. Commands on an existing
 * project share one path: OpenStaged locks the file, checks the chip and template files, stages a
 * copy and opens it in a headless project manager; ResolveTarget and ShowUnitPage pick a
 * peripheral unit; SaveAndPublish saves the staged copy and publishes its files. m_projectPath and
 * m_stage are set by OpenStaged and read by SaveAndPublish and its failure report.
 */
#include "C_Korvane.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "C_ChipCatalogue.h"
#include "C_CmIniDocument.h"
#include "C_CmMessageRecorder.h"
#include "CmFile.h"
#include "C_NewProjectSetup.h"
#include "C_ProjectStage.h"
#include "CmMessage.h"
#include "CmPeripheralRegistry.h"
#include "CmProfile.h"
#include "CmText.h"
#include "ProjectFiles.h"

namespace tk8::cli {

using app::C_ProjectManager;
using orlith::common::CmFromUtf8;
using orlith::common::CmToUtf8;
using orlith::common::kCodeTypeAsm;
using orlith::common::kCodeTypeC;
using orlith::common::kLastPeripheralId;

namespace {

// How long a command waits for another one on the same project to finish.
constexpr std::chrono::milliseconds kLockWait{5000};
// The sections every chip file has: the chip's name and templates, and the
// chip-wide settings object.
constexpr const wchar_t* kRequiredChipSections[] = {L"Chip", L"Peripheral 0"};
// Read from the configs folder by CheckChipAndTemplates, which checks only that it is a regular
// file that loads.
constexpr const wchar_t* kTemplateFile = L"CodeGen.ini";

// Every option korvane knows. --configs and --help go with every command;
// each command lists the others it takes in the command table below.
constexpr S_OptionSpec kOptions[] = {
    {L"--configs", true}, {L"--help", false},  {L"--chip", true}, {L"--location", true},
    {L"--no-main", false}, {L"--unit", true}, {L"--lang", true}, {L"--raw", false},
};
// CheckOptions accepts these for every command without the command listing them.
constexpr const wchar_t* kCommonOptions[] = {L"--configs", L"--help"};
// Per-command lists, referenced by the rows of kCommands; set, add and remove share kUnitOptions.
// A name here that is missing from kOptions is already refused by Parse as unknown.
constexpr const wchar_t* kNewOptions[] = {L"--chip", L"--location", L"--no-main"};
constexpr const wchar_t* kUnitOptions[] = {L"--unit"};
constexpr const wchar_t* kPreviewOptions[] = {L"--unit", L"--lang", L"--raw"};

// GeneralHelp writes this, then each command's summary in table order, then kHelpTail.
const char kHelpHead[] = "usage: korvane COMMAND [ARGUMENTS] [--configs DIR]\n"
                         "\n"
                         "commands:\n";
// The peripheral range in this text is literal, not derived from kLastPeripheralId.
const char kHelpTail[] = "\n"
                         "PERIPHERAL is a peripheral id (0 to 13) or a module name of the chip's list.\n"
                         "--configs DIR uses DIR in place of <program directory>/Configs.\n"
                         "\"--\" ends the options: what follows is taken as arguments.\n"
                         "Exit status: 0 done, 1 the project or chip could not be used, 2 usage error.\n";

// Strips trailing '/' only and keeps a lone root: "out//" becomes "out", "/" stays "/".
std::wstring WithoutTrailingSlash(std::wstring path)
{
    while (path.size() > 1 && path.back() == L'/')
        path.pop_back();
    return path;
}

} // namespace

// FindCommand matches rows by exact name and GeneralHelp prints them in this order; "help" has no
// row because Run answers it before the lookup. An empty brace list means the command takes only
// --configs and --help.
const C_Korvane::S_Command C_Korvane::kCommands[] = {
    {L"chips", &C_Korvane::Chips, {},
     "  chips                                  list the catalogue: series, then their chips\n",
     "usage: korvane chips [--configs DIR]\n"
     "List the chip catalogue: each series, then its chips indented by two blanks.\n"},
    {L"new", &C_Korvane::New, kNewOptions,
     "  new NAME --chip CHIP [--location DIR] [--no-main]\n"
     "                                         create a project, save it, print its file's path\n",
     "usage: korvane new NAME --chip CHIP [--location DIR] [--no-main] [--configs DIR]\n"
     "Create <DIR>/NAME/NAME.kvp for CHIP as File > New Project does (DIR defaults to the\n"
     "current folder), save it once and print the project file's path.\n"
     "--no-main leaves the main function out.\n"},
    {L"set", &C_Korvane::Set, kUnitOptions,
     "  set PROJECT.kvp PERIPHERAL [--unit N] ITEM=VALUE...\n"
     "                                         set items of one peripheral, commit and save\n",
     "usage: korvane set PROJECT.kvp PERIPHERAL [--unit N] ITEM=VALUE... [--configs DIR]\n"
     "Set items of one peripheral as the user does on unit page N (default 0),\n"
     "commit them and save the project.\n"},
    {L"add", &C_Korvane::Add, kUnitOptions,
     "  add PROJECT.kvp PERIPHERAL [--unit N]  add the unit's code to the main file and save\n"
     "  add PROJECT.kvp all                    the same for every unit of every peripheral\n",
     "usage: korvane add PROJECT.kvp PERIPHERAL [--unit N] [--configs DIR]\n"
     "       korvane add PROJECT.kvp all [--configs DIR]\n"
     "\"Add Code To Display View\" for unit N (default 0) of the peripheral, or for every\n"
     "unit of every peripheral the chip has, then save the project.\n"},
    {L"remove", &C_Korvane::Remove, kUnitOptions,
     "  remove PROJECT.kvp PERIPHERAL [--unit N]\n"
     "                                         take the unit's code out of the main file and save\n",
     "usage: korvane remove PROJECT.kvp PERIPHERAL [--unit N] [--configs DIR]\n"
     "Take unit N's code (default 0) out of the main file, then save the project.\n"},
    {L"generate", &C_Korvane::Generate, {},
     "  generate PROJECT.kvp                   open and save: writes .kvp, .cg, .c and .asm\n",
     "usage: korvane generate PROJECT.kvp [--configs DIR]\n"
     "Open the project as File > Open does and save it: writes the project file,\n"
     "its stored code and the .c and .asm files.\n"},
    {L"preview", &C_Korvane::Preview, kPreviewOptions,
     "  preview PROJECT.kvp PERIPHERAL [--unit N] [--lang c|asm] [--raw]\n"
     "                                         print the unit's code fragment\n",
     "usage: korvane preview PROJECT.kvp PERIPHERAL [--unit N] [--lang c|asm] [--raw] [--configs DIR]\n"
     "Print the converted code fragment of unit N (default 0) of the peripheral in the\n"
     "project's language or the one given. The project is not changed.\n"
     "--raw prints the fragment before conversion: with its \"@\" and \"$\" marks and notation.\n"},
};

C_Korvane::C_Korvane(std::wstring programDirectory) : m_programDirectory(std::move(programDirectory)) {}

// Shows the text in an error message box and returns kUsage, so a caller can end with return
// Usage(...).
int C_Korvane::Usage(const std::wstring& text)
{
    orlith::common::CmMessageBox(text.c_str(), L"korvane", orlith::common::kCmIconError);
    return kUsage;
}

// As Usage, with the kFailed status.
int C_Korvane::Fail(const std::wstring& text)
{
    orlith::common::CmMessageBox(text.c_str(), L"error", orlith::common::kCmIconError);
    return kFailed;
}

// errno is cleared first so that a failure reports this write's reason. The flush runs even after
// a short write, and clearerr resets the stream's error indicator before the failure is shown.
bool C_Korvane::Print(const std::string& text)
{
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) == 0 && written)
        return true;
    const int error = errno;
    std::clearerr(stdout);
    Fail(L"Failed to write standard output: " + CmFromUtf8(orlith::common::CmErrorText(error)));
    return false;
}

// Exact, case-sensitive lookup; nullptr for an unknown name.
const C_Korvane::S_Command* C_Korvane::FindCommand(const std::wstring& name)
{
    for (const S_Command& command : kCommands) {
        if (name == command.name)
            return &command;
    }
    return nullptr;
}

std::string C_Korvane::GeneralHelp()
{
    std::string text = kHelpHead;
    for (const S_Command& command : kCommands)
        text += command.summary;
    return text + kHelpTail;
}

// Only options actually given are checked. For "chips --unit 1 --raw" both are refused, and the
// message is "chips takes no --unit or --raw".
int C_Korvane::CheckOptions(const S_Command& command) const
{
    // Refused options are named in the order of the option table.
    std::wstring refused;
    for (const S_OptionSpec& option : kOptions) {
        auto named = [&option](const wchar_t* name) { return std::wstring_view(option.name) == name; };
        if (!m_args.Has(option.name) || std::any_of(std::begin(kCommonOptions), std::end(kCommonOptions), named) ||
            std::any_of(command.options.begin(), command.options.end(), named))
            continue;
        refused += (refused.empty() ? L"" : L" or ") + std::wstring(option.name);
    }
    if (!refused.empty())
        return Usage(std::wstring(command.name) + L" takes no " + refused);
    return kDone;
}

// Plugins are not loaded and no page is shown on open; the manager does not report write failures,
// because ReportSaveFailure reports them from LastWriteFailure.
app::S_ProjectManagerOptions C_Korvane::Options() const
{
    app::S_ProjectManagerOptions options;
    options.programDirectory = m_programDirectory;
    options.configsDirectory = m_configsDirectory;
    options.loadPlugins = false;
    options.showPageOnOpen = false;
    options.reportWriteFailures = false;
    return options;
}

// The order matters: a parse error wins over everything, help is answered before option checks and
// before the configs folder is known, and m_configsDirectory is set only after the checks, just
// before the command runs, since every command reads it.
int C_Korvane::Run(int argc, char** argv)
{
    if (!m_args.Parse(argc, argv, kOptions))
        return Usage(m_args.Error());
    if (m_args.Command().empty()) {
        if (m_args.Has(L"--help"))
            return Print(GeneralHelp()) ? kDone : kFailed;
        // With no command and no --help the help goes to standard error and the status is a usage
        // error.
        std::fputs(GeneralHelp().c_str(), stderr);
        return kUsage;
    }
    if (m_args.Command() == L"help")
        return Print(GeneralHelp()) ? kDone : kFailed;
    const S_Command* command = FindCommand(m_args.Command());
    if (command == nullptr)
        return Usage(L"unknown command " + m_args.Command());
    // A command's --help is answered before CheckOptions, so options the command refuses do not
    // stop it.
    if (m_args.Has(L"--help"))
        return Print(command->help) ? kDone : kFailed;
    if (int status = CheckOptions(*command); status != kDone)
        return status;
    // Without --configs, the Configs folder beside the program is used.
    m_configsDirectory = m_args.Value(L"--configs").value_or(app::JoinPath(m_programDirectory, L"Configs"));
    return (this->*command->run)();
}

// Reports a missing configs folder with kFailed rather than as a usage error.
int C_Korvane::CheckConfigs() const
{
    if (!app::IsDirectory(m_configsDirectory))
        return Fail(L"Configs folder not found - " + m_configsDirectory);
    return kDone;
}

// Builds the whole listing first and writes it with one Print, so a write failure is reported
// once. Empty chip names are skipped; a series with none still prints its own line.
int C_Korvane::Chips()
{
    if (!m_args.Positionals().empty())
        return Usage(L"chips takes no arguments");
    if (int status = CheckConfigs(); status != kDone)
        return status;
    const std::wstring path = app::JoinPath(m_configsDirectory, L"UIConfigure.ini");
    app::C_ChipCatalogue catalogue;
    if (!catalogue.Load(path))
        return Fail(L"Failed to read chip catalogue - " + path);
    std::string out;
    for (const std::wstring& series : catalogue.SeriesNames()) {
        out += CmToUtf8(series) + "\n";
        for (const std::wstring& chip : catalogue.Chips(series)) {
            if (!chip.empty())
                out += "  " + CmToUtf8(chip) + "\n";
        }
    }
    return Print(out) ? kDone : kFailed;
}

// Arguments are checked first (usage errors), then the configs folder, catalogue, chip file and
// templates; a project folder is created only after all of these pass, so a bad request leaves
// nothing on disk.
int C_Korvane::New()
{
    const auto& positionals = m_args.Positionals();
    if (positionals.size() != 1)
        return Usage(L"new needs exactly one project name");
    const std::optional<std::wstring> chip = m_args.Value(L"--chip");
    if (!chip || chip->empty())
        return Usage(L"new needs --chip CHIP");

    app::S_NewProjectRequest request;
    request.chip = *chip;
    request.name = positionals[0];
    request.generateMain = !m_args.Has(L"--no-main");
    if (const auto location = m_args.Value(L"--location")) {
        request.location = WithoutTrailingSlash(*location);
    } else {
        std::error_code error;
        // A failed lookup leaves error set and an empty path as the location.
        request.location = orlith::common::CmPathFromBytes(std::filesystem::current_path(error).string());
    }
    if (!app::C_NewProjectSetup::CanAccept(request.name, request.location))
        return Usage(L"the project name and location must not be empty");

    if (int status = CheckConfigs(); status != kDone)
        return status;
    app::C_ChipCatalogue catalogue;
    const std::wstring cataloguePath = app::JoinPath(m_configsDirectory, L"UIConfigure.ini");
    if (!catalogue.Load(cataloguePath))
        return Fail(L"Failed to read chip catalogue - " + cataloguePath);
    if (!catalogue.HasChip(request.chip))
        return Fail(L"Unknown chip - " + request.chip);
    if (int status = CheckChipAndTemplates(request.chip); status != kDone)
        return status;

    C_ProjectManager manager(Options(), nullptr);
    if (!manager.IsReady())
        return kFailed;
    // Once the folder exists, a failed creation or print below removes it with all its contents.
    if (!app::C_NewProjectSetup::CreateProjectFolder(request))
        return kFailed;
    const std::wstring folder = app::C_NewProjectSetup::ProjectFolder(request);
    // A project whose path was never printed is of no use to the script that
    // asked for it: it goes as a failed save does.
    const bool created = manager.NewProject(request) == 1;
    // ReportSaveFailure stays silent when no write failure was recorded.
    if (!created)
        ReportSaveFailure(manager, std::wstring(orlith::common::CmFolderOf(manager.ProjectPath())));
    if (!created || !Print(CmToUtf8(manager.ProjectPath()) + "\n")) {
        manager.CloseProject();
        std::error_code error;
        // Removal errors are ignored through the error_code overload; the status is kFailed either
        // way.
        std::filesystem::remove_all(CmToUtf8(folder), error);
        return kFailed;
    }
    return kDone;
}

// Builds both paths from m_configsDirectory: <configs>/<chip>.ini and <configs>/CodeGen.ini.
// Unlike the chip file, the template file is only required to be a regular file that loads; its
// sections are not checked.
int C_Korvane::CheckChipAndTemplates(const std::wstring& chip) const
{
    const std::wstring chipFile = app::JoinPath(m_configsDirectory, chip + L".ini");
    // A FIFO or device in their place is refused before it is opened: opening
    // one could wait for ever. A file without any section is empty or not a
    // chip file at all.
    orlith::common::C_CmIniDocument chipData;
    if (orlith::common::CmCheckRegularFile(CmToUtf8(chipFile)) != 0 || !chipData.Load(chipFile) ||
        chipData.SectionNames().empty())
        return Fail(L"Failed to read chip file - " + chipFile);
    // Chip files are edited by hand: a chip file that lost one of the
    // sections every chip has is named with the section it lacks.
    for (const wchar_t* section : kRequiredChipSections) {
        if (!chipData.HasSection(section))
            return Fail(L"The chip file has no [" + std::wstring(section) + L"] section - " + chipFile);
    }
    const std::wstring templates = app::JoinPath(m_configsDirectory, kTemplateFile);
    orlith::common::C_CmIniDocument templateData;
    if (orlith::common::CmCheckRegularFile(CmToUtf8(templates)) != 0 || !templateData.Load(templates))
        return Fail(L"Failed to read template file - " + templates);
    return kDone;
}

// Callers check their positional count first, so Positionals()[0] exists. The steps run in a fixed
// order: file exists, configs folder, lock, stale temporaries, chip check, staging, manager, open.
// The manager opens the staged copy, never the user's file, and m_stage stays set for
// SaveAndPublish.
int C_Korvane::OpenStaged(std::unique_ptr<C_ProjectManager>& manager, bool writing)
{
    m_projectPath = m_args.Positionals()[0];
    if (!app::IsRegularFile(m_projectPath))
        return Fail(L"Failed to open project file - " + m_projectPath);
    if (int status = CheckConfigs(); status != kDone)
        return status;
    // Locked before the project is read: a command that waited must see the
    // edit of the one before it.
    const C_ProjectLock::E_Mode mode = writing ? C_ProjectLock::E_Mode::kExclusive : C_ProjectLock::E_Mode::kShared;
    // A nonzero result is an errno value: EWOULDBLOCK is reported as the project being in use by
    // another korvane command, any other with its system text.
    if (const int error = m_lock.Acquire(CmToUtf8(m_projectPath), mode, kLockWait); error != 0) {
        if (error == EWOULDBLOCK)
            return Fail(L"The project is in use by another korvane command - " + m_projectPath);
        return Fail(L"Failed to open project file - " + m_projectPath + L": " +
                    CmFromUtf8(orlith::common::CmErrorText(error)));
    }
    // Done only under the exclusive lock, when no other korvane command on this project holds it.
    if (writing)
        C_ProjectStage::RemoveStaleTemporaries(m_projectPath);

    // The chip must be there before anything is opened; a project that names
    // none, or names a path rather than a chip, is refused by the Open flow itself.
    std::wstring chip = orlith::common::CmReadProfileString(m_projectPath, L"COMMON", L"ChipName");
    if (chip.empty())
        chip = orlith::common::CmReadProfileString(m_projectPath, L"COMMON", L"ChipBody");
    if (app::IsPlainFileName(chip)) {
        if (int status = CheckChipAndTemplates(chip); status != kDone)
            return status;
    }

    m_stage = std::make_unique<C_ProjectStage>();
    if (!m_stage->Prepare(m_projectPath))
        return kFailed;
    manager = std::make_unique<C_ProjectManager>(Options(), nullptr);
    if (!manager->IsReady())
        return kFailed;
    // A failed open is reported against the user's folder, since the staged file carries the
    // user's file name.
    if (manager->OpenProject(m_stage->StagedProject()) != 1) {
        ReportSaveFailure(*manager, std::wstring(orlith::common::CmFolderOf(m_projectPath)));
        return kFailed;
    }
    return kDone;
}

// Text that reads as a whole decimal is an id and is range-checked, so "-1" is a usage error;
// anything else must be a module name. Either way a chip without that peripheral's settings fails
// with kFailed, as a fault of the chip rather than of the command line.
int C_Korvane::ResolvePeripheral(C_ProjectManager& manager, const std::wstring& text, int& id) const
{
    if (const std::optional<int> number = C_CommandLine::ToInt(text)) {
        if (*number < 0 || *number > kLastPeripheralId)
            return Usage(L"peripheral id out of range (0 to 13) - " + text);
        id = *number;
    } else {
        // A module name stands for the peripheral id its plug-in serves; whether
        // the chip has that peripheral is checked below, whatever its page list says.
        const std::optional<int> known = orlith::common::CmPeripheralIdOfModule(text);
        if (!known)
            return Usage(L"unknown peripheral - " + text);
        id = *known;
    }
    if (manager.Profile()->GetPeripheralSettings(id) == nullptr)
        return Fail(L"The chip has no peripheral " + std::to_wstring(id) + L" - " + manager.ChipFile());
    return kDone;
}

// The unit defaults to 0; a non-number or negative value is a usage error. The upper bound is
// checked by CheckUnit once the chip is open.
int C_Korvane::ReadUnit(int& unit) const
{
    unit = 0;
    if (const auto text = m_args.Value(L"--unit")) {
        const std::optional<int> number = C_CommandLine::ToInt(*text);
        if (!number || *number < 0)
            return Usage(L"--unit needs a unit number - " + *text);
        unit = *number;
    }
    return kDone;
}

// Example: with Units "0|2", unit 1 fails; without a usable Units list and with a three-unit
// generator, units 0 to 2 pass.
int C_Korvane::CheckUnit(const C_ProjectManager& manager, int id, int unit) const
{
    // A chip that lists its units says which exist; one that does not (the key
    // is for tools, and older chip files lack it) is only held to the units
    // the peripheral's generator has.
    const std::optional<std::vector<int>> listed = ListedUnits(manager, id);
    const bool known = listed ? std::find(listed->begin(), listed->end(), unit) != listed->end()
                              : unit < orlith::common::CmPeripheralOf(id)->UnitCount();
    if (!known)
        return Fail(L"The chip has no unit " + std::to_wstring(unit) + L" of peripheral " + std::to_wstring(id) +
                    L" - " + manager.ChipFile());
    return kDone;
}

int C_Korvane::ResolveTarget(C_ProjectManager& manager, const std::wstring& peripheral, int unit, int& id) const
{
    if (int status = ResolvePeripheral(manager, peripheral, id); status != kDone)
        return status;
    return CheckUnit(manager, id, unit);
}

void C_Korvane::ShowUnitPage(C_ProjectManager& manager, int id, int unit)
{
    // The unit first: the peripheral is not active yet, so this refreshes
    // nothing, and showing the page then previews the unit asked for, not the
    // one shown last (whose warnings would be about another unit).
    manager.Profile()->GetPeripheralSettings(id)->SetPageType(unit);
    manager.ShowPeripheralPage(id);
}

// A failed save leaves the user's files untouched, since only the staged copy was written. Publish
// receives the stored code, the project file, the working copy and both code files, in that order.
int C_Korvane::SaveAndPublish(C_ProjectManager& manager)
{
    if (manager.SaveProject() != 1) {
        ReportSaveFailure(manager, std::wstring(orlith::common::CmFolderOf(m_projectPath)));
        return kFailed;
    }
    // The state first, the sources it produces last: a run cut off between
    // the renames leaves state that a plain generate turns into the sources.
    const std::wstring& project = manager.ProjectPath();
    const std::vector<std::wstring> files = {
        app::DeriveProjectFile(project, L".cg"),
        project,
        app::WorkingCopyPath(project),
        manager.FirstCodeFile(),
        manager.SecondCodeFile(),
    };
    return m_stage->Publish(files) ? kDone : kFailed;
}

// The failed file's name is joined to the user's folder, so the message points at the file the
// user owns rather than the staged one; a zero error adds no reason.
void C_Korvane::ReportSaveFailure(const C_ProjectManager& manager, const std::wstring& userFolder) const
{
    const app::S_WriteFailure& failure = manager.LastWriteFailure();
    if (failure.path.empty())
        return; // the project manager said why itself
    std::wstring text =
        L"Failed to write file - " + userFolder + std::wstring(orlith::common::CmFileNameOf(failure.path));
    if (failure.error != 0)
        text += L": " + CmFromUtf8(orlith::common::CmErrorText(failure.error));
    Fail(text);
}

// Example: "0 | 2 | x | 5" for a three-unit generator gives {0, 2}; "x" is not a number and 5 is
// past the generator's units. A missing or empty key skips the loop and yields nothing, and so
// does a list with no usable entry.
std::optional<std::vector<int>> C_Korvane::ListedUnits(const C_ProjectManager& manager, int id) const
{
    const std::wstring section = L"Peripheral " + std::to_wstring(id);
    const std::wstring list = orlith::common::CmReadProfileString(manager.ChipFile(), section, L"Units");
    std::vector<int> units;
    std::size_t start = 0;
    // start may equal list.size() after a trailing bar, as in "0|", giving one empty entry before
    // the loop ends.
    while (start <= list.size() && !list.empty()) {
        const std::size_t bar = list.find(L'|', start);
        std::wstring entry = list.substr(start, bar == std::wstring::npos ? std::wstring::npos : bar - start);
        // Chip authors may write "0 | 1"; blanks around an entry mean nothing.
        entry.erase(0, entry.find_first_not_of(L" \t"));
        entry.erase(entry.find_last_not_of(L" \t") + 1);
        // A unit the peripheral's generator does not have (chip data naming
        // "5" for a three-unit peripheral) would build nothing: it is not offered.
        const int generatorUnits = orlith::common::CmPeripheralOf(id)->UnitCount();
        if (const std::optional<int> unit = C_CommandLine::ToInt(entry); unit && *unit >= 0 && *unit < generatorUnits)
            units.push_back(*unit);
        if (bar == std::wstring::npos)
            break;
        start = bar + 1;
    }
    if (units.empty())
        return std::nullopt;
    return units;
}

// Used by add all: a peripheral without a usable Units list contributes unit 0 only.
std::vector<int> C_Korvane::UnitsOf(const C_ProjectManager& manager, int id) const
{
    return ListedUnits(manager, id).value_or(std::vector<int>{0});
}

// Every ITEM=VALUE is parsed before the project is locked or opened, so a malformed edit exits
// with a usage error and touches nothing. The split is at the first "=": "3=a=b" sets item 3 to
// "a=b", and an empty value is allowed. Edits apply in command-line order, so a repeated item ends
// with its last value.
int C_Korvane::Set()
{
    const auto& positionals = m_args.Positionals();
    if (positionals.size() < 3)
        return Usage(L"set needs PROJECT.kvp PERIPHERAL ITEM=VALUE...");
    std::vector<std::pair<int, std::wstring>> edits;
    for (std::size_t i = 2; i < positionals.size(); ++i) {
        const std::size_t equals = positionals[i].find(L'=');
        if (equals == std::wstring::npos)
            return Usage(L"expected ITEM=VALUE - " + positionals[i]);
        const std::optional<int> item = C_CommandLine::ToInt(positionals[i].substr(0, equals));
        if (!item || *item < 0)
            return Usage(L"item is not a number - " + positionals[i].substr(0, equals));
        edits.emplace_back(*item, positionals[i].substr(equals + 1));
    }
    int unit = 0;
    if (int status = ReadUnit(unit); status != kDone)
        return status;

    std::unique_ptr<C_ProjectManager> manager;
    if (int status = OpenStaged(manager, true); status != kDone)
        return status;
    int id = 0;
    if (int status = ResolveTarget(*manager, positionals[1], unit, id); status != kDone)
        return status;
    orlith::common::I_PeripheralSettings* settings = manager->Profile()->GetPeripheralSettings(id);
    {
        // Showing the page and each edit rebuild the preview; the values before
        // the edits, or values that are only legal together, would warn on the
        // way. Warn about the values as finally set.
        orlith::common::C_CmMessageRecorder beforeTheFinalValues;
        ShowUnitPage(*manager, id, unit);
        for (const auto& [item, value] : edits)
            settings->SetText(item, value.c_str(), 1);
    }
    // Runs once the recorder's scope has closed, so this preview's warnings, about the values as
    // finally set, go out as usual.
    manager->RefreshActivePreview();
    // The edits are committed before the save, so they are in what SaveAndPublish writes.
    settings->Commit();
    return SaveAndPublish(*manager);
}

int C_Korvane::Add()
{
    return AddOrRemove(true);
}

int C_Korvane::Remove()
{
    return AddOrRemove(false);
}

// "all" means add all only for add; for remove it goes to ResolveTarget like any peripheral name.
// Each unit's page is shown before its code is added or removed, and the first unit that fails
// ends the command before any save, so the user's files stay as they were.
int C_Korvane::AddOrRemove(bool add)
{
    const auto& positionals = m_args.Positionals();
    if (positionals.size() != 2)
        return Usage(add ? L"add needs PROJECT.kvp and PERIPHERAL (or all)" : L"remove needs PROJECT.kvp and PERIPHERAL");
    const bool all = add && positionals[1] == L"all";
    if (all && m_args.Has(L"--unit"))
        return Usage(L"add all takes no --unit");
    int unit = 0;
    if (int status = ReadUnit(unit); status != kDone)
        return status;

    std::unique_ptr<C_ProjectManager> manager;
    if (int status = OpenStaged(manager, true); status != kDone)
        return status;
    std::vector<std::pair<int, int>> targets;
    if (all) {
        // Ids start at 1 because "Peripheral 0" is the chip-wide settings object; peripherals the
        // chip lacks are skipped.
        for (int id = 1; id <= kLastPeripheralId; ++id) {
            if (manager->Profile()->GetPeripheralSettings(id) == nullptr)
                continue;
            for (int each : UnitsOf(*manager, id))
                targets.emplace_back(id, each);
        }
    } else {
        int id = 0;
        if (int status = ResolveTarget(*manager, positionals[1], unit, id); status != kDone)
            return status;
        targets.emplace_back(id, unit);
    }
    for (const auto& [id, each] : targets) {
        ShowUnitPage(*manager, id, each);
        if ((add ? manager->AddActiveCode() : manager->RemoveActiveCode()) != 1)
            return Fail(L"No code generator for peripheral " + std::to_wstring(id));
    }
    return SaveAndPublish(*manager);
}

// Opens and saves with no edits, which rewrites the project file, its stored code and both code
// files through the staged copy.
int C_Korvane::Generate()
{
    if (m_args.Positionals().size() != 1)
        return Usage(L"generate needs exactly one PROJECT.kvp");
    std::unique_ptr<C_ProjectManager> manager;
    if (int status = OpenStaged(manager, true); status != kDone)
        return status;
    return SaveAndPublish(*manager);
}

// Reads only: a shared lock lets it run beside other previews, and nothing is saved or published.
// --lang changes the code type in the opened staged copy only. A null fragment prints as empty
// output, and --raw skips ConvertForFile.
int C_Korvane::Preview()
{
    const auto& positionals = m_args.Positionals();
    if (positionals.size() != 2)
        return Usage(L"preview needs PROJECT.kvp and PERIPHERAL");
    int unit = 0;
    if (int status = ReadUnit(unit); status != kDone)
        return status;
    std::optional<int> codeType;
    if (const auto lang = m_args.Value(L"--lang")) {
        if (*lang == L"c")
            codeType = kCodeTypeC;
        else if (*lang == L"asm")
            codeType = kCodeTypeAsm;
        else
            return Usage(L"--lang is c or asm - " + *lang);
    }

    std::unique_ptr<C_ProjectManager> manager;
    if (int status = OpenStaged(manager, false); status != kDone)
        return status;
    int id = 0;
    if (int status = ResolveTarget(*manager, positionals[1], unit, id); status != kDone)
        return status;
    ShowUnitPage(*manager, id, unit);
    if (codeType)
        manager->SelectCodeType(*codeType);
    const wchar_t* code = manager->Generator()->GetActivePeripheralCode();
    const std::wstring text = code != nullptr ? code : L"";
    return Print(CmToUtf8(m_args.Has(L"--raw") ? text : app::ConvertForFile(text))) ? kDone : kFailed;
}

} // namespace tk8::cli
