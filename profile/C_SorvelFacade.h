#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "C_ChipFile.h"
#include "C_CmClass.h"
#include "C_PeripheralSettings.h"
#include "C_WorkingCopy.h"
#include "I_SettingsHost.h"
#include "I_SorvelFacade.h"

namespace tk8::sorvel {

// The chip-profile component: the chip data, the project's options and one
// settings object per peripheral the chip has. Reads the chip file and the
// project file; writes only the working copy (<project>.bk), at once on every
// commit and option change. Created with a count of 1 by
// CreateComponentInstance; the last Release deletes it together with its
// settings objects, which are otherwise dropped by CloseProfile.
class C_SorvelFacade : public orlith::common::C_CmClass<orlith::common::I_SorvelFacade>, private I_SettingsHost {
public:
    C_SorvelFacade();

    int SetChipFile(const wchar_t* path) override;
    int SetProjectFile(const wchar_t* path) override;
    int StartProject(int opened) override;
    int FinishNewProject() override;
    int SetProjectManager(orlith::common::I_ProjectManager* manager) override;
    orlith::common::I_PeripheralSettings* GetPeripheralSettings(int id) override;
    int SetActivePeripheral(int id) override;
    int GetActivePeripheral() override;
    int Reserved11() override;
    int SetCodeType(int codeType) override;
    int SetInterruptControl(int on) override;
    int SetWatchdogControl(int on) override;
    int GetCodeType() override;
    int GetInterruptControl() override;
    int GetWatchdogControl() override;
    int CloseProfile() override;
    int SetGenerateMain(int on) override;
    int HasGlobalControl() override;
    const wchar_t* GetTemplateFile2() override;
    int GetGenerateMain() override;
    const wchar_t* GetTemplateFile1() override;

protected:
    ~C_SorvelFacade() override;

private:
    struct Options {
        int codeType = 100;
        int interruptControl = 1;
        int watchdogControl = 1;
        int generateMain = 1;
        int activePeripheral = -1;
    };

    // I_SettingsHost
    void RefreshPreview() override;
    int ActivePeripheral() const override;
    std::optional<int> MirroredOption(int item) const override;
    bool SetMirroredOption(int item, int value) override;
    void WriteCommitted(int peripheral, const C_PeripheralSections::Items& items) override;

    // Sets every value of a running project aside (settings objects handed
    // out stay alive, detached, until CloseProfile or the end).
    void DropProject();
    // Reads the project file's options and committed values; false when it
    // cannot be read.
    bool ReadProject(std::map<int, C_PeripheralSections::Items>& committed, std::optional<int>& openedActive);
    void WriteOption(const wchar_t* key, int value);
    // Queues [COMMON] and every committed value into the working copy.
    void QueueFullState();
    const wchar_t* TemplateFile(int index) const;

    std::wstring m_chipPath;
    std::wstring m_projectPath;
    orlith::common::I_ProjectManager* m_manager = nullptr;
    bool m_started = false;
    C_ChipFile m_chip;
    Options m_options;
    std::map<int, std::unique_ptr<C_PeripheralSettings>> m_settings;
    std::vector<std::unique_ptr<C_PeripheralSettings>> m_detached;
    C_WorkingCopy m_workingCopy;
};

} // namespace tk8::sorvel
