#include "C_LCDCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"LCD Code", L"FunCodeGenC"},
    {1, L"LCD Code", L"FunCodeGenASM"},
    {2, L"LCD Code", L"MainCodeGenC"},
    {3, L"LCD Code", L"MainCodeGenASM"},
    {4, L"LCD Code", L"ControlEnCodeGenC"},
    {5, L"LCD Code", L"ControlEnCodeGenASM"},
    {6, L"LCD Code", L"LCDMCodeGenC"},
    {7, L"LCD Code", L"LCDMCodeGenASM"},
    {8, L"LCD Code", L"VLCDCodeGenC"},
    {9, L"LCD Code", L"VLCDCodeGenASM"},
    {10, L"LCD Code", L"ChargePumpConEnCodeGenC"},
    {11, L"LCD Code", L"ChargePumpConEnCodeGenASM"},
    {12, L"LCD Code", L"InterruptFunCodeGenC"},
    {13, L"LCD Code", L"InterruptFunCodeGenASM"},
    {14, L"LCD Code", L"ComSelCodeGenC"},
    {15, L"LCD Code", L"ComSelCodeGenASM"},
    {16, L"LCD Code", L"BankEnCodeGenC"},
    {17, L"LCD Code", L"BankEnCodeGenASM"},
    {18, L"LCD Code", L"RCLKCodeGenC"},
    {19, L"LCD Code", L"RCLKCodeGenASM"},
    {20, L"LCD Code", L"P3SegCodeGenC"},
    {21, L"LCD Code", L"P3SegCodeGenASM"},
    {22, L"LCD Code", L"BiasCodeGenC"},
    {23, L"LCD Code", L"BiasCodeGenASM"},
    {24, L"LCD Code", L"LCDM1CodeGenC"},
    {25, L"LCD Code", L"LCDM1CodeGenASM"},
    {26, L"LCD Code", L"RateCodeGenC"},
    {27, L"LCD Code", L"RateCodeGenASM"},
    {28, L"LCD Code", L"LCDREFCodeGenC"},
    {29, L"LCD Code", L"LCDREFCodeGenASM"},
    {30, L"LCD Code", L"DriverTypeCodeGenC"},
    {31, L"LCD Code", L"DriverTypeCodeGenASM"},
    {32, L"LCD Code", L"LCDM2CodeGenC"},
    {33, L"LCD Code", L"LCDM2CodeGenASM"},
    {34, L"LCD Code", L"VPPINTLCodeGenC"},
    {35, L"LCD Code", L"VPPINTLCodeGenASM"},
    {36, L"LCD Code", L"ClassName"},
    {37, L"LCD Code", L"LCDResisterSelCodeGenC"},
    {38, L"LCD Code", L"LCDResisterSelCodeGenASM"},
    {39, L"LCD Code", L"BandGapSelCodeGenC"},
    {40, L"LCD Code", L"BandGapSelCodeGenASM"},
    {41, L"LCD Code", L"P2SegCodeGenC"},
    {42, L"LCD Code", L"P2SegCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"LCD Code", L"Code_C"},
    {1, L"LCD Code", L"Code_A"},
    {2, L"LCD Code", L"CodeGen"},
};

// Section of the generator's function head and main call.
constexpr const wchar_t* kMainSection = L"LCD Code";

constexpr int kUnitCount = 1;

} // namespace

C_LCDCodeGen::C_LCDCodeGen() : C_Emitra(kLCDId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_LCDCodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, false);
}

const wchar_t* C_LCDCodeGen::GetMainCallCode()
{
    return StandardMainCallCode(kMainSection);
}

int C_LCDCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_LCDCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_LCDCodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{-1, L"LCD Code"}});
}

} // namespace tk8::emitra
