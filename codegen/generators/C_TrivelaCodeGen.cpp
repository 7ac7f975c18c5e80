#include "C_TrivelaCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"Trivela Code", L"FunCodeGenC"},
    {1, L"Trivela Code", L"FunCodeGenASM"},
    {2, L"Trivela Code", L"MainCodeGenC"},
    {3, L"Trivela Code", L"MainCodeGenASM"},
    {4, L"CMP0 Code",    L"CMP0EnCodeGenC"},
    {5, L"CMP0 Code",    L"CMP0EnCodeGenASM"},
    {6, L"CMP0 Code",    L"CMP0InterruptCodeGenC"},
    {7, L"CMP0 Code",    L"CMP0InterruptCodeGenASM"},
    {8, L"CMP0 Code",    L"CMP0OutputEnCodeGenC"},
    {9, L"CMP0 Code",    L"CMP0OutputEnCodeGenASM"},
    {10, L"CMP0 Code",    L"CMP0MCodeGenC"},
    {11, L"CMP0 Code",    L"CMP0MCodeGenASM"},
    {12, L"CMP0 Code",    L"InterruptFunCodeGenC"},
    {13, L"CMP0 Code",    L"InterruptFunCodeGenASM"},
    {14, L"CMP0 Code",    L"ClassName"},
    {15, L"CMP0 Code",    L"CMP0SFCodeGenC"},
    {16, L"CMP0 Code",    L"CMP0SFCodeGenASM"},
    {17, L"CMP0 Code",    L"CMP0GCodeGenC"},
    {18, L"CMP0 Code",    L"CMP0GCodeGenASM"},
    {19, L"CMP0 Code",    L"CMDB0CodeGenC"},
    {20, L"CMP0 Code",    L"CMDB0CodeGenASM"},
    {21, L"CMP1 Code",    L"CMP1EnCodeGenC"},
    {22, L"CMP1 Code",    L"CMP1EnCodeGenASM"},
    {23, L"CMP1 Code",    L"CMP1InterruptCodeGenC"},
    {24, L"CMP1 Code",    L"CMP1InterruptCodeGenASM"},
    {25, L"CMP1 Code",    L"CMP1OutputEnCodeGenC"},
    {26, L"CMP1 Code",    L"CMP1OutputEnCodeGenASM"},
    {27, L"CMP1 Code",    L"CMP1MCodeGenC"},
    {28, L"CMP1 Code",    L"CMP1MCodeGenASM"},
    {29, L"CMP1 Code",    L"InterruptFunCodeGenC"},
    {30, L"CMP1 Code",    L"InterruptFunCodeGenASM"},
    {31, L"CMP1 Code",    L"ClassName"},
    {32, L"CMP1 Code",    L"CMP1SFCodeGenC"},
    {33, L"CMP1 Code",    L"CMP1SFCodeGenASM"},
    {34, L"CMP1 Code",    L"CMP1GCodeGenC"},
    {35, L"CMP1 Code",    L"CMP1GCodeGenASM"},
    {36, L"CMP1 Code",    L"CMDB1CodeGenC"},
    {37, L"CMP1 Code",    L"CMDB1CodeGenASM"},
    {38, L"CMP1 Code",    L"CM1MCodeGenC"},
    {39, L"CMP1 Code",    L"CM1MCodeGenASM"},
    {40, L"CMP2 Code",    L"CMP2EnCodeGenC"},
    {41, L"CMP2 Code",    L"CMP2EnCodeGenASM"},
    {42, L"CMP2 Code",    L"CMP2InterruptCodeGenC"},
    {43, L"CMP2 Code",    L"CMP2InterruptCodeGenASM"},
    {44, L"CMP2 Code",    L"CMP2OutputEnCodeGenC"},
    {45, L"CMP2 Code",    L"CMP2OutputEnCodeGenASM"},
    {46, L"CMP2 Code",    L"CMP2MCodeGenC"},
    {47, L"CMP2 Code",    L"CMP2MCodeGenASM"},
    {48, L"CMP2 Code",    L"InterruptFunCodeGenC"},
    {49, L"CMP2 Code",    L"InterruptFunCodeGenASM"},
    {50, L"CMP2 Code",    L"ClassName"},
    {51, L"CMP2 Code",    L"CMP2SFCodeGenC"},
    {52, L"CMP2 Code",    L"CMP2SFCodeGenASM"},
    {53, L"CMP2 Code",    L"CMP2GCodeGenC"},
    {54, L"CMP2 Code",    L"CMP2GCodeGenASM"},
    {55, L"CMP2 Code",    L"CMDB2CodeGenC"},
    {56, L"CMP2 Code",    L"CMDB2CodeGenASM"},
    {57, L"CMP2 Code",    L"CM2MCodeGenC"},
    {58, L"CMP2 Code",    L"CM2MCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"Trivela Code", L"Code_C"},
    {1, L"Trivela Code", L"Code_A"},
    {2, L"Trivela Code", L"CMP0_CodeGen"},
    {3, L"Trivela Code", L"CMP1_CodeGen"},
    {4, L"Trivela Code", L"CMP2_CodeGen"},
};

// Section of the generator's function head and main call.
constexpr const wchar_t* kMainSection = L"Trivela Code";

constexpr int kUnitCount = 3;

} // namespace

C_TrivelaCodeGen::C_TrivelaCodeGen() : C_Emitra(kTrivelaId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_TrivelaCodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, true);
}

const wchar_t* C_TrivelaCodeGen::GetMainCallCode()
{
    return StandardMainCallCode(kMainSection);
}

int C_TrivelaCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_TrivelaCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_TrivelaCodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{-1, L"Trivela Code"}});
}

const wchar_t* C_TrivelaCodeGen::GetInterruptCode()
{
    return StandardInterruptCode();
}

const wchar_t* C_TrivelaCodeGen::GetInterruptVectorCode()
{
    return StandardInterruptVectorCode();
}

} // namespace tk8::emitra
