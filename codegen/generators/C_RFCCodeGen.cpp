#include "C_RFCCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"RFC Code", L"FunCodeGenC"},
    {1, L"RFC Code", L"FunCodeGenASM"},
    {2, L"RFC Code", L"MainCodeGenC"},
    {3, L"RFC Code", L"MainCodeGenASM"},
    {4, L"RFC Code", L"RFCMCodeGenC"},
    {5, L"RFC Code", L"RFCMCodeGenASM"},
    {6, L"RFC Code", L"RFCEnCodeGenC"},
    {7, L"RFC Code", L"RFCEnCodeGenASM"},
    {8, L"RFC Code", L"InterruptFunCodeGenC"},
    {9, L"RFC Code", L"InterruptFunCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"RFC Code", L"Code_C"},
    {1, L"RFC Code", L"Code_A"},
    {2, L"RFC Code", L"CodeGen"},
};

// Section of the generator's function head and main call.
constexpr const wchar_t* kMainSection = L"RFC Code";

constexpr int kUnitCount = 1;

} // namespace

C_RFCCodeGen::C_RFCCodeGen() : C_Emitra(kRFCId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_RFCCodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, false);
}

const wchar_t* C_RFCCodeGen::GetMainCallCode()
{
    return StandardMainCallCode(kMainSection);
}

int C_RFCCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_RFCCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_RFCCodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{-1, L"RFC Code"}});
}

} // namespace tk8::emitra
