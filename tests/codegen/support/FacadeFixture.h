#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "C_EmitraFacade.h"
#include "C_TestProvider.h"
#include "C_TestSettings.h"

namespace tk8::emitra::test {

// A facade with the test provider plugged and attached, the chip-wide object
// set up as a typical project (main function, watchdog clear and interrupt
// enable on, interrupts not shared) and a scratch folder of its own.
class FacadeFixture : public testing::Test {
protected:
    FacadeFixture()
    {
        chip.ints = {{23, 1}, {25, 1}, {26, 1}, {27, 0}};
        chip.texts = {{17, L"TK8P2711"}, {18, L"TK8P2711"}};
        provider.settings[0] = &chip;
        facade = new C_EmitraFacade();
        facade->Plug(&provider);
        facade->AttachSettingsProvider();
        scratch = std::filesystem::temp_directory_path() /
                  ("korvane-codegen-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
    }
    ~FacadeFixture() override
    {
        facade->Release();
        std::filesystem::remove_all(scratch);
    }

    static std::wstring Data(const std::string& name)
    {
        return std::filesystem::path(std::string(KORVANE_TEST_DATA) + "/" + name).wstring();
    }
    std::wstring Scratch(const std::string& name) const { return (scratch / name).wstring(); }

    void LoadFixtureTemplates() { facade->LoadTemplates(Data("templates/CodeGen.ini").c_str()); }

    C_TestSettings chip;
    C_TestProvider provider;
    C_EmitraFacade* facade = nullptr;
    std::filesystem::path scratch;
};

} // namespace tk8::emitra::test
