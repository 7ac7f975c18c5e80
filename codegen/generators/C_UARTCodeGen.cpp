#include "C_UARTCodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"UART Code", L"FunCodeGenC"},
    {1, L"UART Code", L"FunCodeGenASM"},
    {2, L"UART Code", L"MainCodeGenC"},
    {3, L"UART Code", L"MainCodeGenASM"},
    {4, L"UART Code", L"URRXCodeGenC"},
    {5, L"UART Code", L"URRXCodeGenASM"},
    {6, L"UART Code", L"UCLKSCodeGenC"},
    {7, L"UART Code", L"UCLKSCodeGenASM"},
    {8, L"UART Code", L"InterruptFunCodeGenC"},
    {9, L"UART Code", L"InterruptFunCodeGenASM"},
    {10, L"TX Code",   L"InterruptCodeGenC"},
    {11, L"TX Code",   L"InterruptCodeGenASM"},
    {12, L"TX Code",   L"ConSetCodeGenC"},
    {13, L"TX Code",   L"ConSetCodeGenASM"},
    {14, L"TX Code",   L"ConClrCodeGenC"},
    {15, L"TX Code",   L"ConClrCodeGenASM"},
    {16, L"TX Code",   L"URTXCodeGenC"},
    {17, L"TX Code",   L"URTXCodeGenASM"},
    {18, L"TX Code",   L"BufLenCodeGenC"},
    {19, L"TX Code",   L"BufLenCodeGenASM"},
    {20, L"TX Code",   L"InterruptFunCodeGenC"},
    {21, L"TX Code",   L"InterruptFunCodeGenASM"},
    {22, L"RX Code",   L"InterruptCodeGenC"},
    {23, L"RX Code",   L"InterruptCodeGenASM"},
    {24, L"RX Code",   L"ConSetCodeGenC"},
    {25, L"RX Code",   L"ConSetCodeGenASM"},
    {26, L"RX Code",   L"ConClrCodeGenC"},
    {27, L"RX Code",   L"ConClrCodeGenASM"},
    {28, L"RX Code",   L"URRXCheckCodeGenC"},
    {29, L"RX Code",   L"URRXCheckCodeGenASM"},
    {30, L"RX Code",   L"BufLenCodeGenC"},
    {31, L"RX Code",   L"BufLenCodeGenASM"},
    {32, L"RX Code",   L"InterruptFunCodeGenC"},
    {33, L"RX Code",   L"InterruptFunCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"UART Code",  L"Code_C"},
    {1, L"UART Code",  L"Code_A"},
    {2, L"UART_Clock", L"CodeGen"},
    {3, L"UART_TX",    L"CodeGen"},
    {4, L"UART_RX",    L"CodeGen"},
};

// Section of the generator's function head and main call.
constexpr const wchar_t* kMainSection = L"UART Code";

constexpr int kUnitCount = 3;

} // namespace

C_UARTCodeGen::C_UARTCodeGen() : C_Emitra(kUARTId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_UARTCodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, true);
}

const wchar_t* C_UARTCodeGen::GetMainCallCode()
{
    return StandardMainCallCode(kMainSection);
}

int C_UARTCodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_UARTCodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_UARTCodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{-1, L"UART Code"}});
}

const wchar_t* C_UARTCodeGen::GetInterruptCode()
{
    return StandardInterruptCode();
}

const wchar_t* C_UARTCodeGen::GetInterruptVectorCode()
{
    return StandardInterruptVectorCode();
}

} // namespace tk8::emitra
