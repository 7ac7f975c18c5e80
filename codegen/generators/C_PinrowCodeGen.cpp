#include "C_PinrowCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"IO Port Code", L"FunCodeGenC"},
    {1, L"IO Port Code", L"FunCodeGenASM"},
    {2, L"IO Port Code", L"MainCodeGenC"},
    {3, L"IO Port Code", L"MainCodeGenASM"},
    {4, L"P0 Code",      L"TriggerCodeGenC"},
    {5, L"P0 Code",      L"TriggerCodeGenASM"},
    {6, L"P0 Code",      L"LowIOcodeGenC"},
    {7, L"P0 Code",      L"LowIOcodeGenASM"},
    {8, L"P0M Code",     L"CodeGenC"},
    {9, L"P0M Code",     L"CodeGenASM"},
    {10, L"P0UR Code",    L"CodeGenC"},
    {11, L"P0UR Code",    L"CodeGenASM"},
    {12, L"P0DR Code",    L"CodeGenC"},
    {13, L"P0DR Code",    L"CodeGenASM"},
    {14, L"P0OC Code",    L"CodeGenC"},
    {15, L"P0OC Code",    L"CodeGenASM"},
    {16, L"P0W Code",     L"CodeGenC"},
    {17, L"P0W Code",     L"CodeGenASM"},
    {18, L"P0CON Code",   L"CodeGenC"},
    {19, L"P0CON Code",   L"CodeGenASM"},
    {20, L"P00 Code",     L"CodeGenC"},
    {21, L"P00 Code",     L"CodeGenASM"},
    {22, L"P00 Code",     L"InterruptFunCodeGenC"},
    {23, L"P00 Code",     L"InterruptFunCodeGenASM"},
    {24, L"P01 Code",     L"CodeGenC"},
    {25, L"P01 Code",     L"CodeGenASM"},
    {26, L"P01 Code",     L"InterruptFunCodeGenC"},
    {27, L"P01 Code",     L"InterruptFunCodeGenASM"},
    {28, L"P02 Code",     L"CodeGenC"},
    {29, L"P02 Code",     L"CodeGenASM"},
    {30, L"P02 Code",     L"InterruptFunCodeGenC"},
    {31, L"P02 Code",     L"InterruptFunCodeGenASM"},
    {32, L"P1 Code",      L"LowIOcodeGenC"},
    {33, L"P1 Code",      L"LowIOcodeGenASM"},
    {34, L"P1 Code",      L"InterruptFunCodeGenC"},
    {35, L"P1 Code",      L"InterruptFunCodeGenASM"},
    {36, L"P1M Code",     L"CodeGenC"},
    {37, L"P1M Code",     L"CodeGenASM"},
    {38, L"P1UR Code",    L"CodeGenC"},
    {39, L"P1UR Code",    L"CodeGenASM"},
    {40, L"P1DR Code",    L"CodeGenC"},
    {41, L"P1DR Code",    L"CodeGenASM"},
    {42, L"P1OC Code",    L"CodeGenC"},
    {43, L"P1OC Code",    L"CodeGenASM"},
    {44, L"P1W Code",     L"CodeGenC"},
    {45, L"P1W Code",     L"CodeGenASM"},
    {46, L"P1CON Code",   L"CodeGenC"},
    {47, L"P1CON Code",   L"CodeGenASM"},
    {48, L"P2 Code",      L"LowIOcodeGenC"},
    {49, L"P2 Code",      L"LowIOcodeGenASM"},
    {50, L"P2 Code",      L"InterruptFunCodeGenC"},
    {51, L"P2 Code",      L"InterruptFunCodeGenASM"},
    {52, L"P2M Code",     L"CodeGenC"},
    {53, L"P2M Code",     L"CodeGenASM"},
    {54, L"P2UR Code",    L"CodeGenC"},
    {55, L"P2UR Code",    L"CodeGenASM"},
    {56, L"P2DR Code",    L"CodeGenC"},
    {57, L"P2DR Code",    L"CodeGenASM"},
    {58, L"P2OC Code",    L"CodeGenC"},
    {59, L"P2OC Code",    L"CodeGenASM"},
    {60, L"P2W Code",     L"CodeGenC"},
    {61, L"P2W Code",     L"CodeGenASM"},
    {62, L"P2CON Code",   L"CodeGenC"},
    {63, L"P2CON Code",   L"CodeGenASM"},
    {64, L"P3 Code",      L"LowIOcodeGenC"},
    {65, L"P3 Code",      L"LowIOcodeGenASM"},
    {66, L"P3 Code",      L"InterruptFunCodeGenC"},
    {67, L"P3 Code",      L"InterruptFunCodeGenASM"},
    {68, L"P3M Code",     L"CodeGenC"},
    {69, L"P3M Code",     L"CodeGenASM"},
    {70, L"P3UR Code",    L"CodeGenC"},
    {71, L"P3UR Code",    L"CodeGenASM"},
    {72, L"P3DR Code",    L"CodeGenC"},
    {73, L"P3DR Code",    L"CodeGenASM"},
    {74, L"P3OC Code",    L"CodeGenC"},
    {75, L"P3OC Code",    L"CodeGenASM"},
    {76, L"P3W Code",     L"CodeGenC"},
    {77, L"P3W Code",     L"CodeGenASM"},
    {78, L"P3CON Code",   L"CodeGenC"},
    {79, L"P3CON Code",   L"CodeGenASM"},
    {80, L"P4 Code",      L"LowIOcodeGenC"},
    {81, L"P4 Code",      L"LowIOcodeGenASM"},
    {82, L"P4 Code",      L"InterruptFunCodeGenC"},
    {83, L"P4 Code",      L"InterruptFunCodeGenASM"},
    {84, L"P4M Code",     L"CodeGenC"},
    {85, L"P4M Code",     L"CodeGenASM"},
    {86, L"P4UR Code",    L"CodeGenC"},
    {87, L"P4UR Code",    L"CodeGenASM"},
    {88, L"P4DR Code",    L"CodeGenC"},
    {89, L"P4DR Code",    L"CodeGenASM"},
    {90, L"P4OC Code",    L"CodeGenC"},
    {91, L"P4OC Code",    L"CodeGenASM"},
    {92, L"P4W Code",     L"CodeGenC"},
    {93, L"P4W Code",     L"CodeGenASM"},
    {94, L"P4CON Code",   L"CodeGenC"},
    {95, L"P4CON Code",   L"CodeGenASM"},
    {96, L"P5 Code",      L"LowIOcodeGenC"},
    {97, L"P5 Code",      L"LowIOcodeGenASM"},
    {98, L"P5 Code",      L"InterruptFunCodeGenC"},
    {99, L"P5 Code",      L"InterruptFunCodeGenASM"},
    {100, L"P5M Code",     L"CodeGenC"},
    {101, L"P5M Code",     L"CodeGenASM"},
    {102, L"P5UR Code",    L"CodeGenC"},
    {103, L"P5UR Code",    L"CodeGenASM"},
    {104, L"P5DR Code",    L"CodeGenC"},
    {105, L"P5DR Code",    L"CodeGenASM"},
    {106, L"P5OC Code",    L"CodeGenC"},
    {107, L"P5OC Code",    L"CodeGenASM"},
    {108, L"P5W Code",     L"CodeGenC"},
    {109, L"P5W Code",     L"CodeGenASM"},
    {110, L"P5CON Code",   L"CodeGenC"},
    {111, L"P5CON Code",   L"CodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"IO_Port",    L"Code_C"},
    {1, L"IO_Port",    L"Code_A"},
    {2, L"IO_Port_P0", L"CodeGen"},
    {3, L"IO_Port_P1", L"CodeGen"},
    {4, L"IO_Port_P2", L"CodeGen"},
    {5, L"IO_Port_P3", L"CodeGen"},
    {6, L"IO_Port_P4", L"CodeGen"},
    {7, L"IO_Port_P5", L"CodeGen"},
};

constexpr int kUnitCount = 6;

} // namespace

C_PinrowCodeGen::C_PinrowCodeGen() : C_Emitra(kPinrowId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_PinrowCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_PinrowCodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{-1, L"IO Port Code"}});
}

} // namespace tk8::emitra
