/*
 * Tests C_CmComponent, which loads a shared module, calls its CreateComponentInstance factory and
 * keeps both the object and the module handle. It also tests the CmMessageBox seam that reports
 * load failures. Test modules count their objects in korvane_test_counters, which this executable
 * exports. A C_CmMessageRecorder in each fixture captures every message raised while it is alive.
 * The module instance is cleared before and after each test, because Create searches differently
 * when a handle is set.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "C_CmComponent.h"
#include "C_CmMessageRecorder.h"
#include "CmModuleInstance.h"
#include "CmText.h"
#include "modules/I_TestThing.h"

using namespace orlith::common;

extern "C" {
// C linkage and default visibility keep the symbol findable by name, which is how the modules
// reach it through dlsym.
__attribute__((visibility("default"))) KorvaneTestCounters korvane_test_counters = {0, 0};
}

namespace {

std::wstring ModulePath(const char* name)
{
    return CmFromUtf8(std::string(KORVANE_TEST_MODULE_DIR) + "/" + name);
}

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset here because the counters are process-wide and earlier tests leave counts behind.
        korvane_test_counters = {0, 0};
        CmSetModuleInstance(nullptr);
    }
    void TearDown() override { CmSetModuleInstance(nullptr); }

    // Load failures are all reported once, with caption "CreateInstance" and the error icon. Only
    // the text differs between cases.
    void ExpectOneMessage(const std::wstring& text)
    {
        ASSERT_EQ(recorder.Entries().size(), 1u);
        EXPECT_EQ(recorder.Entries()[0].text, text);
        EXPECT_EQ(recorder.Entries()[0].caption, L"CreateInstance");
        EXPECT_EQ(recorder.Entries()[0].icon, kCmIconError);
    }

    // Constructed afresh for each test, so its entries hold only that test's messages.
    C_CmMessageRecorder recorder;
};

TEST_F(LoaderTest, LoadsCreatesAndUnloadsInReverseOrder)
{
    {
        C_CmComponent<I_TestThing> holder;
        ASSERT_EQ(holder.Load(ModulePath("GoodModule.so").c_str()), S_OK);
        ASSERT_NE(holder.Object(), nullptr);
        EXPECT_NE(holder.Module(), nullptr);
        EXPECT_EQ(korvane_test_counters.constructed, 1);

        // A second Load on a holder with an object does nothing.
        EXPECT_EQ(holder.Load(ModulePath("GoodModule.so").c_str()), S_OK);
        EXPECT_EQ(korvane_test_counters.constructed, 1);
        EXPECT_EQ(korvane_test_counters.destroyed, 0);
    }
    // The holder's destructor released the object before unloading its code.
    EXPECT_EQ(korvane_test_counters.destroyed, 1);
    EXPECT_TRUE(recorder.Entries().empty());
}

TEST_F(LoaderTest, ReferenceCountingAcrossTheModuleBoundary)
{
    C_CmComponent<I_TestThing> holder;
    ASSERT_EQ(holder.Load(ModulePath("GoodModule.so").c_str()), S_OK);
    I_TestThing* thing = holder.Object();

    void* answer = reinterpret_cast<void*>(0x1);
    EXPECT_TRUE(thing->QueryService(&I_TestThing::kIid, &answer));
    EXPECT_EQ(answer, thing);
    EXPECT_FALSE(thing->QueryService(&kIidEmitraFacade, &answer));
    EXPECT_EQ(answer, nullptr);

    // QueryService lent the pointer without a reference: one AddRef and two
    // Releases (ours, then the holder's) delete it on the second.
    thing->AddRef();
    thing->Release();
    EXPECT_EQ(korvane_test_counters.destroyed, 0);
    holder.Destroy();
    EXPECT_EQ(korvane_test_counters.destroyed, 1);
    EXPECT_EQ(holder.Object(), nullptr);
    EXPECT_EQ(holder.Module(), nullptr);
}

TEST_F(LoaderTest, MessagesFromInsideAModuleReachTheProcessSink)
{
    C_CmComponent<I_TestThing> holder;
    ASSERT_EQ(holder.Load(ModulePath("GoodModule.so").c_str()), S_OK);
    holder->Say(L"hello from the module");
    ASSERT_EQ(recorder.Entries().size(), 1u);
    EXPECT_EQ(recorder.Entries()[0].text, L"hello from the module");
    // The caption and the warning icon come from C_TestThing::Say inside the module. The message
    // still reaches this process's recorder.
    EXPECT_EQ(recorder.Entries()[0].caption, L"GoodModule");
    EXPECT_EQ(recorder.Entries()[0].icon, kCmIconWarning);
}

struct FailureCase {
    const char* module;
    // When true, the module's full path is appended to messagePrefix to form the expected text.
    const wchar_t* messagePrefix; // completed by the path where it ends in "- "
    bool namesPath;
};

class LoaderFailureTest : public LoaderTest, public ::testing::WithParamInterface<FailureCase> {
};

TEST_P(LoaderFailureTest, ReportsOnceAndLeavesTheHolderEmpty)
{
    const FailureCase& c = GetParam();
    const std::wstring path = ModulePath(c.module);
    C_CmComponent<I_TestThing> holder;
    // In every failure the holder ends with neither object nor module, and no object was
    // constructed.
    EXPECT_EQ(holder.Load(path.c_str()), E_FAIL);
    EXPECT_EQ(holder.Object(), nullptr);
    EXPECT_EQ(holder.Module(), nullptr);
    ExpectOneMessage(std::wstring(c.messagePrefix) + (c.namesPath ? path : L""));
    EXPECT_EQ(korvane_test_counters.constructed, 0);
}

// The cases are, in order: no file, a file that is not a library, a library without the factory
// symbol, and a factory that returns failure.
INSTANTIATE_TEST_SUITE_P(Modules, LoaderFailureTest,
    ::testing::Values(
        FailureCase{"Missing.so", L"Failed to load module - ", true},
        FailureCase{"NotALibrary.so", L"Failed to load module - ", true},
        FailureCase{"NoFactoryModule.so", L"Failed to Get API - CreateComponentInstance", false},
        FailureCase{"RefusingModule.so", L"Failed to create instance in module - ", true}));

TEST_F(LoaderTest, FactoryThatSucceedsWithoutAnObjectLeavesItToTheCaller)
{
    C_CmComponent<I_TestThing> holder;
    // The factory reports success but gives no object, so Load returns S_OK, keeps the module
    // loaded and raises no message.
    EXPECT_EQ(holder.Load(ModulePath("NullObjectModule.so").c_str()), S_OK);
    EXPECT_EQ(holder.Object(), nullptr);
    EXPECT_NE(holder.Module(), nullptr);
    EXPECT_TRUE(recorder.Entries().empty());
}

TEST_F(LoaderTest, LongPathsAreCutInTheMessage)
{
    const std::wstring path = L"/" + std::wstring(400, L'x') + L".so";
    C_CmComponent<I_TestThing> holder;
    EXPECT_EQ(holder.Load(path.c_str()), E_FAIL);
    ASSERT_EQ(recorder.Entries().size(), 1u);
    // The prefix is 24 characters and the path 404, so the 428-character message is cut to its
    // first 259 characters.
    const std::wstring expected = (L"Failed to load module - " + path).substr(0, 259);
    EXPECT_EQ(recorder.Entries()[0].text, expected);
}

TEST_F(LoaderTest, CreateLoadsANameThatExistsInTheCurrentDirectory)
{
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(KORVANE_TEST_MODULE_DIR), 0);
    C_CmComponent<I_TestThing> holder;
    const CmResult result = holder.Create(L"GoodModule.so");
    // The old directory is restored before the result is checked, so a failing expectation cannot
    // leave later tests in the wrong directory.
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(result, S_OK);
    EXPECT_NE(holder.Object(), nullptr);
}

TEST_F(LoaderTest, CreateWithoutModuleHandleFallsBackToTheLibrarySearch)
{
    // Not in the current directory and no module handle yet: the bare name is
    // resolved by the system's library search, which finds the C library
    // (which, of course, has no component factory).
    C_CmComponent<I_TestThing> holder;
    EXPECT_EQ(holder.Create(L"libc.so.6"), E_FAIL);
    ExpectOneMessage(L"Failed to Get API - CreateComponentInstance");
}

TEST_F(LoaderTest, CreateWithModuleHandleLooksBesideTheRunningModule)
{
    // With the module handle set, Create drops the given directories and looks for the file name
    // beside the running executable.
    CmSetModuleInstance(CmThisModule());
    C_CmComponent<I_TestThing> holder;
    EXPECT_EQ(holder.Create(L"no/such/dir/GoodModule.so"), E_FAIL);
    // The test executable lives in <build>/tests; the name's file part is looked for there.
    ASSERT_EQ(recorder.Entries().size(), 1u);
    const std::wstring text = recorder.Entries()[0].text;
    EXPECT_EQ(text.rfind(L"Failed to load module - /", 0), 0u) << CmToUtf8(text);
    EXPECT_NE(text.find(L"/tests/GoodModule.so"), std::wstring::npos) << CmToUtf8(text);
}

TEST(MessageSeam, WithoutASinkPrintsCaptionAndTextToStandardError)
{
    ::testing::internal::CaptureStderr();
    CmMessageBox(L"Failed to read chip file - /x/y.ini", L"error", kCmIconError);
    // Without a recorder the message goes to standard error as "caption: text" followed by a line
    // break.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "error: Failed to read chip file - /x/y.ini\n");
}

TEST(MessageSeam, RecordersNestAndRestore)
{
    C_CmMessageRecorder outer;
    {
        C_CmMessageRecorder inner;
        // Only the innermost recorder receives a message. When it is destroyed the outer one
        // receives messages again, so "one" never reaches outer.
        CmMessageBox(L"one", L"c", kCmIconNone);
        EXPECT_EQ(inner.Entries().size(), 1u);
    }
    CmMessageBox(L"two", L"c", kCmIconNone);
    ASSERT_EQ(outer.Entries().size(), 1u);
    EXPECT_EQ(outer.Entries()[0].text, L"two");
}

} // namespace
