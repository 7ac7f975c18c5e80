#include "C_MSPCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"MSP Code", L"FunCodeGenC"},
    {1, L"MSP Code", L"FunCodeGenASM"},
    {2, L"MSP Code", L"MainCodeGenC"},
    {3, L"MSP Code", L"MainCodeGenASM"},
    {4, L"MSP Code", L"InterruptCodeGenC"},
    {5, L"MSP Code", L"InterruptCodeGenASM"},
    {6, L"MSP Code", L"MSPSTATCodeGenC"},
    {7, L"MSP Code", L"MSPSTATCodeGenASM"},
    {8, L"MSP Code", L"MSPM1CodeGenC"},
    {9, L"MSP Code", L"MSPM1CodeGenASM"},
    {10, L"MSP Code", L"MSPM2CodeGenC"},
    {11, L"MSP Code", L"MSPM2CodeGenASM"},
    {12, L"MSP Code", L"MSPEnCodeGenC"},
    {13, L"MSP Code", L"MSPEnCodeGenASM"},
    {14, L"MSP Code", L"InterruptFunCodeGenC"},
    {15, L"MSP Code", L"InterruptFunCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"MSP Code", L"Code_C"},
    {1, L"MSP Code", L"Code_A"},
    {2, L"MSP Code", L"CodeGen"},
};

// Section of the generator's function head and main call.
constexpr const wchar_t* kMainSection = L"MSP Code";

constexpr int kUnitCount = 1;

} // namespace

C_MSPCodeGen::C_MSPCodeGen() : C_Emitra(kMSPId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_MSPCodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, true);
}

const wchar_t* C_MSPCodeGen::GetMainCallCode()
{
    return StandardMainCallCode(kMainSection);
}

int C_MSPCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_MSPCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_MSPCodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{-1, L"MSP Code"}});
}

const wchar_t* C_MSPCodeGen::GetInterruptCode()
{
    return StandardInterruptCode();
}

const wchar_t* C_MSPCodeGen::GetInterruptVectorCode()
{
    return StandardInterruptVectorCode();
}

} // namespace tk8::emitra
