// End to end: the real Emitra.so loaded through the component holder.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "C_CmComponent.h"
#include "C_CmMessageRecorder.h"
#include "CmExport.h"
#include "CodeGenTypes.h"
#include "I_EmitraFacade.h"
#include "C_TestProvider.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

using orlith::common::C_CmComponent;
using orlith::common::C_CmMessageRecorder;
using orlith::common::I_EmitraFacade;

// The shared object built into KORVANE_BIN_DIR, loaded as a whole by the tests below rather than
// linked in.
const std::wstring kModulePath = std::filesystem::path(std::string(KORVANE_BIN_DIR) + "/Emitra.so").wstring();

std::wstring Data(const std::string& name)
{
    return std::filesystem::path(std::string(KORVANE_TEST_DATA) + "/" + name).wstring();
}

TEST(EmitraModuleTest, TheModuleBuildsTheSameMainFileAsTheLibrary)
{
    C_CmMessageRecorder messages;
    C_TestSettings chip;
    // Chip-wide object under id 0: items 23, 25 and 26 on and 27 off, plus two text items.
    chip.ints = {{23, 1}, {25, 1}, {26, 1}, {27, 0}};
    chip.texts = {{17, L"TK8P2711"}, {18, L"TK8P2711"}};
    C_TestProvider provider;
    provider.settings[0] = &chip;
    provider.activePeripheral = kSIOId;

    C_CmComponent<I_EmitraFacade> emitra;
    ASSERT_EQ(emitra.Load(kModulePath.c_str()), orlith::common::S_OK);
    ASSERT_NE(emitra.Object(), nullptr);
    I_EmitraFacade* facade = emitra.Object();

    // The provider is plugged through the facade's socket base before it is attached and before
    // templates and stored code are loaded.
    orlith::common::I_CmSocketContainer* socket = facade;
    socket->Plug(&provider);
    EXPECT_TRUE(socket->IsFilled());
    EXPECT_EQ(facade->AttachSettingsProvider(), 1);
    EXPECT_EQ(facade->LoadTemplates(Data("templates/CodeGen.ini").c_str()), 1);
    EXPECT_EQ(facade->LoadStoredCode(Data("stored/project.cg").c_str()), 1);
    EXPECT_EQ(CompareWithGolden(facade->BuildMainFile(), "main_c.txt"), "");
    // Code type 500 switches the same build to the assembly golden file.
    provider.codeType = 500;
    EXPECT_EQ(CompareWithGolden(facade->BuildMainFile(), "main_asm.txt"), "");

    // The host's add-code path through the generator slots.
    ASSERT_NE(facade->GetGenerator(kTrivelaId), nullptr);
    // Id 14 has no generator slot.
    EXPECT_EQ(facade->GetGenerator(14), nullptr);
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("korvane-emitra-module-" + std::to_string(::getpid()) + ".cg");
    EXPECT_EQ(facade->SaveStoredCode(saved.wstring().c_str()), 1);
    std::filesystem::remove(saved);
    // Saving leaves nothing modified, so the unit switch on the next lines is what sets the flag
    // again.
    EXPECT_EQ(facade->IsAnyModified(), 0);
    EXPECT_EQ(facade->GetGenerator(kTrivelaId)->SetUnitCodeGen(1, 1), 1);
    EXPECT_EQ(facade->IsAnyModified(), 1);

    socket->Unplug(&provider);
    EXPECT_FALSE(socket->IsFilled());
    // No message was recorded during the whole load, build and unplug sequence.
    EXPECT_TRUE(messages.Entries().empty());
}

TEST(EmitraModuleTest, TheFactoryAnswersOnlyTheFacadeIdentifier)
{
    // Opened directly, without the component holder, to call the exported factory by hand.
    void* library = dlopen(std::filesystem::path(kModulePath).string().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto factory = reinterpret_cast<CmCreateComponentInstanceFn>(dlsym(library, "CreateComponentInstance"));
    ASSERT_NE(factory, nullptr);

    // A sentinel that shows the refused calls below leave the output untouched.
    void* out = reinterpret_cast<void*>(0x1234);
    EXPECT_EQ(factory(&orlith::common::kIidSorvelFacade, &out), 0);
    EXPECT_EQ(out, reinterpret_cast<void*>(0x1234));
    EXPECT_EQ(factory(nullptr, &out), 0);
    EXPECT_EQ(factory(&orlith::common::kIidEmitraFacade, nullptr), 0);

    EXPECT_EQ(factory(&orlith::common::kIidEmitraFacade, &out), 1);
    auto* facade = static_cast<I_EmitraFacade*>(out);
    void* asked = nullptr;
    EXPECT_TRUE(facade->QueryService(&orlith::common::kIidEmitraFacade, &asked));
    EXPECT_EQ(asked, out);
    // The object is released before the library that holds its code is closed.
    facade->Release();
    dlclose(library);
}

} // namespace
} // namespace tk8::emitra::test
