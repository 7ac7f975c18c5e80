// Main-file assembly with every generator contributing function, call,
// declaration and interrupt code of realistic size, in both languages; and
// template loading from a template file of realistic size.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "C_EmitraFacade.h"
#include "C_MainFileBuilder.h"
#include "C_TestProvider.h"
#include "C_TestSettings.h"
#include "CmProfile.h"
#include "CmText.h"
#include "support/C_FakeCodeGen.h"

namespace {

using tk8::emitra::C_EmitraFacade;
using tk8::emitra::C_MainFileBuilder;
using tk8::emitra::test::C_FakeCodeGen;
using tk8::test::C_TestProvider;
using tk8::test::C_TestSettings;

// Register lines written into each peripheral's function body.
constexpr int kLinesPerFunction = 60; // a few registers per unit, several units
// Repetitions of the flag block in each interrupt routine.
constexpr int kLinesPerInterrupt = 12;

// Gives each fake peripheral a distinct identifier, so the generated names never collide.
std::wstring Name(int id)
{
    return L"Per" + std::to_wstring(id);
}

// Builds one peripheral's init function with `lines` register lines, in the assembly or the
// non-assembly notation, so text size grows linearly with `lines`.
std::wstring FunctionCode(int id, bool assembly, int lines = kLinesPerFunction)
{
    const std::wstring name = Name(id);
    std::wstring code = assembly ? name + L"_Init:$" : L"void " + name + L"_Init(void)/{$";
    for (int line = 0; line < lines; ++line) {
        const std::wstring reg = name + L"R" + std::to_wstring(line);
        code += assembly ? L"\\MOV A, #0x5A\\B0MOV " + reg + L", A" : L"\\" + reg + L" = 0x5A;   ``clock 4.000000 MHz";
    }
    code += assembly ? L"$\\ret//" : L"$/}//";
    return code;
}

std::wstring InterruptCode(int id, bool assembly)
{
    const std::wstring name = Name(id);
    wchar_t vector[32];
    // The vector number is 8 + id, so id 1 gives "[0x09]" and id 13 gives "[0x15]"; 32 characters
    // is ample for this.
    std::swprintf(vector, 32, L"[0x%02X]", 8 + id);
    std::wstring code = assembly ? name + L"_ISR:" : L"__interrupt " + std::wstring(vector) + L" " + name + L"_ISR(void)/{";
    for (int line = 0; line < kLinesPerInterrupt; ++line)
        code += assembly ? L"\\B0BTS0 F" + name + L"IRQ\\jmp __LNum\\NOP/__LNum:" : L"\\if (F" + name + L"IRQ)\\{\\F" + name + L"IRQ = 0;\\}";
    code += assembly ? L"\\reti//" : L"/}//";
    return code;
}

// Holds fourteen fake generators and an array of pointers to them in the form Build takes. Slot 0
// carries the main-file skeleton and the global pieces, and slots 1 to 13 carry per-peripheral
// code. A copy's pointers would still point into the original's fakes, so the object is used only
// where it is built.
class FakeProject {
public:
    explicit FakeProject(bool assembly, int linesPerFunction = kLinesPerFunction)
    {
        fakes[0].function = assembly ? L"CHIP TK8P2711//.CODE/ORG 0\\jmp reset/ORG 8\\jmp isr//reset:__MainBody/loop:"
                                       L"\\jmp loop//isr:__InterruptISR\\reti//__PeripheralFunctionListENDP"
                                     : L"#include <TK8P2711.h>//__DeclareFunctionList/void main(void)/{__MainBody"
                                       L"\\while (1)\\{\\}/}///__PeripheralFunctionList";
        fakes[0].watchDog = assembly ? L"\\MOV A, #(0x5A)\\B0MOV WDTR, A" : L"\\WDTR = 0x5A;";
        // Assembly leaves fgie empty and relies on fgieAsm, which is set for both languages.
        fakes[0].fgie = assembly ? L"" : L"\\FGIE = 1;";
        fakes[0].fgieAsm = L"\\B0BSET FGIE";
        fakes[0].interrupt = assembly ? L"\\PUSH" : L"``interrupt routines/";
        for (int id = 1; id < 14; ++id) {
            C_FakeCodeGen& g = fakes[static_cast<std::size_t>(id)];
            g.function = FunctionCode(id, assembly, linesPerFunction);
            g.mainCall = assembly ? L"\\CALL " + Name(id) + L"_Init" : L"\\" + Name(id) + L"_Init();";
            g.declaration = assembly ? L"" : L"void " + Name(id) + L"_Init(void);/";
            g.interrupt = InterruptCode(id, assembly);
            // The vector text always uses the non-assembly form, whatever the language.
            g.interruptVector = InterruptCode(id, false);
        }
        for (std::size_t id = 0; id < fakes.size(); ++id)
            generators[id] = &fakes[id];
    }

    std::array<C_FakeCodeGen, 14> fakes;
    std::array<orlith::common::I_EmitraCodeGen*, 14> generators{};
};

void BM_BuildMainFile(benchmark::State& state)
{
    // Code type 500 selects the assembly notation for the fakes; the same number is passed on to
    // Build.
    const bool assembly = state.range(0) == 500;
    const bool shared = state.range(1) != 0;
    FakeProject project(assembly);
    C_MainFileBuilder builder;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::wstring& main = builder.Build(project.generators, {static_cast<int>(state.range(0)), 5, shared});
        size = main.size();
        // DoNotOptimize keeps the build from being optimized away. The size kept is that of the
        // last iteration.
        benchmark::DoNotOptimize(main.data());
    }
    state.counters["chars"] = static_cast<double>(size);
    // The byte rate uses sizeof(wchar_t), which is platform dependent (4 on Linux, for instance),
    // so rates compare only on one platform.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size * sizeof(wchar_t)));
}
// Covers both code types, each with the shared flag off and on.
BENCHMARK(BM_BuildMainFile)->ArgNames({"type", "shared"})->Args({100, 0})->Args({100, 1})->Args({500, 0})->Args({500, 1});

// The same in assembly (the language with the most replacements: "reset:",
// labels, the vector table) with functions from 60 to 7680 lines each: the
// time per character must stay flat, that is linear in the size of the text.
// Past a few hundred thousand characters the strings leave the caches and the
// rate drops; a profile there shows only copying and allocation, no rescans.
void BM_BuildMainFileScaling(benchmark::State& state)
{
    // Only the function length varies; the interrupts and the skeleton keep a fixed size.
    FakeProject project(true, static_cast<int>(state.range(0)));
    C_MainFileBuilder builder;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::wstring& main = builder.Build(project.generators, {500, 5, false});
        size = main.size();
        benchmark::DoNotOptimize(main.data());
    }
    state.counters["chars"] = static_cast<double>(size);
    // N is the character count, not the line count, so the oN fit tests time against the text
    // length.
    state.SetComplexityN(static_cast<int64_t>(size));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size * sizeof(wchar_t)));
}
// Range expands between 60 and 7680 with a multiplier of 4.
BENCHMARK(BM_BuildMainFileScaling)->ArgName("lines")->RangeMultiplier(4)->Range(60, 60 * 128)->Complexity(benchmark::oN);

std::filesystem::path Scratch(const char* name)
{
    // The process id in the name keeps runs that happen at the same time from sharing a scratch
    // file.
    return std::filesystem::temp_directory_path() / ("korvane-bench-" + std::to_string(::getpid()) + "-" + name);
}

// A template file holding a value of typical length for every row of every generator.
void WriteTemplateFile(const std::filesystem::path& path, C_EmitraFacade& facade)
{
    // A section header is written whenever the section changes from the previous row, so rows of
    // one section must be adjacent or the header repeats.
    std::string text;
    std::wstring section;
    for (int id = 0; id < tk8::emitra::kGeneratorCount; ++id) {
        for (const tk8::emitra::S_CodeRow& row : facade.Generator(id)->TemplateRows()) {
            if (section != row.section) {
                section = row.section;
                text += "\n[" + orlith::common::CmToUtf8(section) + "]\n";
            }
            text += orlith::common::CmToUtf8(row.key) + "=\\__RegisterValue = __Value;  ``set by the page\\B0BSET __Bit\n";
        }
    }
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before anything loads it; binary mode keeps the newlines as written.
    std::ofstream(path, std::ios::binary) << text;
}

void BM_LoadTemplates(benchmark::State& state)
{
    C_EmitraFacade* facade = new C_EmitraFacade();
    const std::filesystem::path file = Scratch("CodeGen.ini");
    WriteTemplateFile(file, *facade);
    // Each iteration loads the same file again into the same facade, so the timing includes
    // replacing templates loaded earlier.
    for (auto _ : state)
        facade->LoadTemplates(file.wstring().c_str());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    // Cleanup happens after the timed loop, so it is not measured; the facade is ended through
    // Release rather than delete.
    std::filesystem::remove(file);
    facade->Release();
}
BENCHMARK(BM_LoadTemplates)->Unit(benchmark::kMillisecond);

// The CodeGen.ini the program ships, loaded through the facade as at start-up:
// one read of the file, then every generator looks up each of its rows.
void BM_LoadShippedTemplates(benchmark::State& state)
{
    C_EmitraFacade* facade = new C_EmitraFacade();
    // The path comes from the build-time KORVANE_SOURCE_DIR macro, so this run needs the source
    // tree present.
    const std::filesystem::path file = std::filesystem::path(KORVANE_SOURCE_DIR) / "data/Configs/CodeGen.ini";
    for (auto _ : state)
        facade->LoadTemplates(file.wstring().c_str());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    facade->Release();
}
BENCHMARK(BM_LoadShippedTemplates)->Unit(benchmark::kMicrosecond);

// The real facade over stored code: every generator whose slots are in place contributes.
void BM_FacadeBuildMainFile(benchmark::State& state)
{
    C_TestSettings chip;
    chip.ints = {{23, 1}, {25, 1}, {26, 1}};
    chip.texts = {{17, L"TK8P2711"}, {18, L"TK8P2711"}};
    C_TestProvider provider;
    // The chip settings are lent as slot 0 and must outlive the facade, which they do because the
    // facade is released at the end of this function.
    provider.settings[0] = &chip;
    provider.codeType = static_cast<int>(state.range(0));
    provider.activePeripheral = 5;
    C_EmitraFacade* facade = new C_EmitraFacade();
    // The provider is plugged in before AttachSettingsProvider, matching the order in which the
    // facade is set up here.
    facade->Plug(&provider);
    facade->AttachSettingsProvider();
    const std::filesystem::path templates = Scratch("Facade.ini");
    // Templates are written from the facade's own rows, so every row finds a value on loading.
    WriteTemplateFile(templates, *facade);
    facade->LoadTemplates(templates.wstring().c_str());
    const std::filesystem::path stored = Scratch("Facade.cg");
    // Starts at 1, so generator 0 gets no stored code. Row 0 receives the non-assembly text and
    // row 1 the assembly text, both in one file, so both code types have their slots filled and at
    // least two stored rows per generator are assumed.
    for (int id = 1; id < tk8::emitra::kGeneratorCount; ++id) {
        const auto rows = facade->Generator(id)->StoredRows();
        orlith::common::CmWriteProfileString(rows[0].section, rows[0].key, FunctionCode(id, false).c_str(),
                                             stored.wstring().c_str());
        orlith::common::CmWriteProfileString(rows[1].section, rows[1].key, FunctionCode(id, true).c_str(),
                                             stored.wstring().c_str());
    }
    facade->LoadStoredCode(stored.wstring().c_str());
    std::size_t size = 0;
    for (auto _ : state) {
        const wchar_t* main = facade->BuildMainFile();
        // wcslen runs inside the timed loop, so the measurement includes one scan of the result.
        size = std::wcslen(main);
        benchmark::DoNotOptimize(main);
    }
    state.counters["chars"] = static_cast<double>(size);
    // Both scratch files are removed once the loop ends, and the facade is released last.
    std::filesystem::remove(templates);
    std::filesystem::remove(stored);
    facade->Release();
}
BENCHMARK(BM_FacadeBuildMainFile)->ArgName("type")->Arg(100)->Arg(500);

} // namespace
