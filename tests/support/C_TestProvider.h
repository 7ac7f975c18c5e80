/*
 * This is a settings-provider test double that stands in for the facade. Tests fill its public
 * fields to control what the getters return. It gives out only the settings pointers registered in
 * `settings`. Its setters for code type and active peripheral store values that the matching
 * getters return. Every other call returns a fixed answer and keeps nothing.
 */
#pragma once
#include <map>
#include <string>

#include "C_TestSettings.h"
#include "I_SorvelFacade.h"

namespace tk8::inline test {

// A settings provider double: answers the chip-profile identifier, hands out
// the settings objects the test registers (null for any other id) and the
// code type, active peripheral and template files the test sets. Lives on
// the test's stack: AddRef and Release count nothing.
class C_TestProvider : public orlith::common::I_SorvelFacade {
public:
    // These are raw pointers the test registers. The provider never deletes them, so each object
    // must outlive every call that can return it.
    std::map<int, orlith::common::I_PeripheralSettings*> settings;
    int codeType = 100;
    int activePeripheral = 0;
    std::wstring templateFile1;
    std::wstring templateFile2;
    // When this is true, both template getters return null. Otherwise they return the stored
    // string's buffer, which is never null, even when the string is empty.
    bool nullTemplateFiles = false;

    bool QueryService(const orlith::common::CmGuid* iid, void** out) override
    {
        // *out is cleared before the identifier check, so every failure except a null `out` leaves
        // a null pointer behind.
        if (out == nullptr)
            return false;
        *out = nullptr;
        if (iid == nullptr || !orlith::common::CmIsEqualGuid(*iid, kIid))
            return false;
        *out = static_cast<I_SorvelFacade*>(this);
        return true;
    }
    // AddRef and Release do nothing, so the object's lifetime is its scope in the test.
    void AddRef() override {}
    void Release() override {}
    int SetChipFile(const wchar_t*) override { return 1; }
    int SetProjectFile(const wchar_t*) override { return 1; }
    int StartProject(int) override { return 1; }
    int FinishNewProject() override { return 1; }
    int SetProjectManager(orlith::common::I_ProjectManager*) override { return 1; }
    orlith::common::I_PeripheralSettings* GetPeripheralSettings(int id) override
    {
        // An id that was never registered returns null, just as a peripheral the chip lacks would.
        const auto it = settings.find(id);
        return it == settings.end() ? nullptr : it->second;
    }
    int SetActivePeripheral(int id) override
    {
        activePeripheral = id;
        return 1;
    }
    int GetActivePeripheral() override { return activePeripheral; }
    int Reserved11() override { return 0; }
    int SetCodeType(int type) override
    {
        codeType = type;
        return 1;
    }
    int SetInterruptControl(int) override { return 1; }
    int SetWatchdogControl(int) override { return 1; }
    int GetCodeType() override { return codeType; }
    // Interrupt and watchdog control always read 0, no matter what the matching setters were
    // given.
    int GetInterruptControl() override { return 0; }
    int GetWatchdogControl() override { return 0; }
    int CloseProfile() override { return 1; }
    int SetGenerateMain(int) override { return 1; }
    int HasGlobalControl() override { return 0; }
    const wchar_t* GetTemplateFile2() override { return nullTemplateFiles ? nullptr : templateFile2.c_str(); }
    int GetGenerateMain() override { return 0; }
    // The returned pointer stays valid only until templateFile1 is assigned again or the provider
    // goes away.
    const wchar_t* GetTemplateFile1() override { return nullTemplateFiles ? nullptr : templateFile1.c_str(); }
};

} // namespace tk8::inline test
