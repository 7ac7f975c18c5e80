/*
 * A test double for the generator interface. Its public string fields come back as pointers into
 * themselves, or as null when nullTexts is set, while preview, build, reset and validate calls
 * answer fixed values. GenerateCode only counts its calls in generateCalls and reports 1, so tests
 * can check how often the main-file assembly drives each generator.
 */
#pragma once
#include <string>

#include "I_EmitraCodeGen.h"

namespace tk8::emitra::test {

// A generator that answers with the texts the test sets, for driving the
// main-file assembly without templates. Unset texts are empty; a text can
// also be made to answer null.
class C_FakeCodeGen : public orlith::common::I_EmitraCodeGen {
public:
    std::wstring function;
    std::wstring declaration;
    std::wstring mainCall;
    std::wstring interrupt;
    std::wstring interruptVector;
    std::wstring watchDog;
    std::wstring fgie;
    std::wstring fgieAsm;
    bool nullTexts = false;
    int generateCalls = 0;

    int GenerateCode(int) override
    {
        ++generateCalls;
        return 1;
    }
    int Unused1(int) override { return 0; }
    const wchar_t* GetPreviewCode() override { return nullptr; }
    const wchar_t* GetMainCallCode() override { return Text(mainCall); }
    int SetUnitCodeGen(int, int) override { return 1; }
    const wchar_t* GetFunctionCode() override { return Text(function); }
    const wchar_t* GetDeclareCode() override { return Text(declaration); }
    int IsModified() override { return 0; }
    const wchar_t* BuildFunctionCode(int, int) override { return nullptr; }
    const wchar_t* BuildInterruptCode(int) override { return L""; }
    // The watchdog and FGIE texts are returned by value and ignore nullTexts.
    std::wstring GetWatchDogCode() override { return watchDog; }
    std::wstring GetFGIECode() override { return fgie; }
    std::wstring GetFGIEAsmCode() override { return fgieAsm; }
    const wchar_t* GetInterruptCode() override { return Text(interrupt); }
    const wchar_t* GetInterruptVectorCode() override { return Text(interruptVector); }
    int ResetCode() override { return 1; }
    int Unused17(int) override { return 0; }
    int Validate() override { return 1; }

private:
    // The pointer is valid only while the field is neither changed nor destroyed, since it points
    // into the string's own buffer.
    const wchar_t* Text(const std::wstring& text) const { return nullTexts ? nullptr : text.c_str(); }
};

} // namespace tk8::emitra::test
