#include "C_ADC_DACodeGen.h"

namespace tk8::emitra {
namespace {

// Template rows: id, INI section, key. A pair is read as <name>C, then <name>ASM.
constexpr S_CodeRow kTemplateRows[] = {
    {0, L"ADC setting Code", L"ClassName"},
    {1, L"ADC setting Code", L"FunCodeGenC"},
    {2, L"ADC setting Code", L"FunCodeGenASM"},
    {3, L"ADC setting Code", L"MainCodeGenC"},
    {4, L"ADC setting Code", L"MainCodeGenASM"},
    {5, L"ADC setting Code", L"ADCEnCodeGenC"},
    {6, L"ADC setting Code", L"ADCEnCodeGenASM"},
    {7, L"ADC setting Code", L"InputchannelCodeGenC"},
    {8, L"ADC setting Code", L"InputchannelCodeGenASM"},
    {9, L"ADC setting Code", L"ADRCodeGenC"},
    {10, L"ADC setting Code", L"ADRCodeGenASM"},
    {11, L"ADC setting Code", L"InterruptEnableCodeGenC"},
    {12, L"ADC setting Code", L"InterruptEnableCodeGenASM"},
    {13, L"ADC setting Code", L"ANChanEnableCodeGenC"},
    {14, L"ADC setting Code", L"ANChanEnableCodeGenASM"},
    {15, L"ADC setting Code", L"InterVREFHCodeGenC"},
    {16, L"ADC setting Code", L"InterVREFHCodeGenASM"},
    {17, L"ADC setting Code", L"VREFHEnCodeGenC"},
    {18, L"ADC setting Code", L"VREFHEnCodeGenASM"},
    {19, L"ADC setting Code", L"VREFHDisCodeGenC"},
    {20, L"ADC setting Code", L"VREFHDisCodeGenASM"},
    {21, L"ADC setting Code", L"InterruptFunCodeGenC"},
    {22, L"ADC setting Code", L"InterruptFunCodeGenASM"},
    {23, L"DA setting Code",  L"FunCodeGenC"},
    {24, L"DA setting Code",  L"FunCodeGenASM"},
    {25, L"DA setting Code",  L"MainCodeGenC"},
    {26, L"DA setting Code",  L"MainCodeGenASM"},
    {27, L"DA setting Code",  L"DAEnCodeGenC"},
    {28, L"DA setting Code",  L"DAEnCodeGenASM"},
    {29, L"DA setting Code",  L"OutValueCodeGenC"},
    {30, L"DA setting Code",  L"OutValueCodeGenASM"},
    {31, L"ADC setting Code", L"InterruptFunCodeGenC"},
    {32, L"ADC setting Code", L"InterruptFunCodeGenASM"},
    {33, L"ADC Setting Code", L"CLRFWRS0CodeGenC"},
    {34, L"ADC Setting Code", L"CLRFWRS0CodeGenASM"},
    {35, L"ADC Setting Code", L"CLRVREGCodeGenC"},
    {36, L"ADC Setting Code", L"CLRVREGCodeGenASM"},
    {37, L"ADC Setting Code", L"CLRAMPM2CodeGenC"},
    {38, L"ADC Setting Code", L"CLRAMPM2CodeGenASM"},
    {39, L"ADC Setting Code", L"CLRADCM1CodeGenC"},
    {40, L"ADC Setting Code", L"CLRADCM1CodeGenASM"},
    {41, L"ADC Setting Code", L"BandGapEnCodeGenC"},
    {42, L"ADC Setting Code", L"BandGapEnCodeGenASM"},
    {43, L"ADC Setting Code", L"CPREnCodeGenC"},
    {44, L"ADC Setting Code", L"CPREnCodeGenASM"},
    {45, L"ADC Setting Code", L"CPCKSCodeGenC"},
    {46, L"ADC Setting Code", L"CPCKSCodeGenASM"},
    {47, L"ADC Setting Code", L"CPONEnCodeGenC"},
    {48, L"ADC Setting Code", L"CPONEnCodeGenASM"},
    {49, L"ADC Setting Code", L"CPAUTOEnCodeGenC"},
    {50, L"ADC Setting Code", L"CPAUTOEnCodeGenASM"},
    {51, L"ADC Setting Code", L"CPSTSCodeGenC"},
    {52, L"ADC Setting Code", L"CPSTSCodeGenASM"},
    {53, L"ADC Setting Code", L"ACMEnCodeGenC"},
    {54, L"ADC Setting Code", L"ACMEnCodeGenASM"},
    {55, L"ADC Setting Code", L"AVDDREnCodeGenC"},
    {56, L"ADC Setting Code", L"AVDDREnCodeGenASM"},
    {57, L"ADC Setting Code", L"AVEEnCodeGenC"},
    {58, L"ADC Setting Code", L"AVEEnCodeGenASM"},
    {59, L"ADC Setting Code", L"CPMCodeGenC"},
    {60, L"ADC Setting Code", L"CPMCodeGenASM"},
    {61, L"ADC Setting Code", L"AMPEnCodeGenC"},
    {62, L"ADC Setting Code", L"AMPEnCodeGenASM"},
    {63, L"ADC Setting Code", L"AMPMCodeGenC"},
    {64, L"ADC Setting Code", L"AMPMCodeGenASM"},
    {65, L"ADC Setting Code", L"PGIAGainSelCodeGenC"},
    {66, L"ADC Setting Code", L"PGIAGainSelCodeGenASM"},
    {67, L"ADC Setting Code", L"ChopLowFreqSetCodeGenC"},
    {68, L"ADC Setting Code", L"ChopLowFreqSetCodeGenASM"},
    {69, L"ADC Setting Code", L"CHPEnCodeGenC"},
    {70, L"ADC Setting Code", L"CHPEnCodeGenASM"},
    {71, L"ADC Setting Code", L"AMPCKSCodeGenC"},
    {72, L"ADC Setting Code", L"AMPCKSCodeGenASM"},
    {73, L"ADC Setting Code", L"AMPCHSCodeGenC"},
    {74, L"ADC Setting Code", L"AMPCHSCodeGenASM"},
    {75, L"ADC Setting Code", L"ADCMCodeGenC"},
    {76, L"ADC Setting Code", L"ADCMCodeGenASM"},
    {77, L"ADC Setting Code", L"FRVS0CodeGenC"},
    {78, L"ADC Setting Code", L"FRVS0CodeGenASM"},
    {79, L"ADC Setting Code", L"FRVS1CodeGenC"},
    {80, L"ADC Setting Code", L"FRVS1CodeGenASM"},
    {81, L"ADC Setting Code", L"FRVSCodeGenC"},
    {82, L"ADC Setting Code", L"FRVSCodeGenASM"},
    {83, L"ADC Setting Code", L"ADCKSCodeGenC"},
    {84, L"ADC Setting Code", L"ADCKSCodeGenASM"},
    {85, L"ADC Setting Code", L"FWRS0CodeGenC"},
    {86, L"ADC Setting Code", L"FWRS0CodeGenASM"},
    {87, L"ADC Setting Code", L"ACMSelCodeGenC"},
    {88, L"ADC Setting Code", L"ACMSelCodeGenASM"},
    {89, L"ADC Setting Code", L"AVESELCodeGenC"},
    {90, L"ADC Setting Code", L"AVESELCodeGenASM"},
    {91, L"ADC Setting Code", L"DTEnCodeGenC"},
    {92, L"ADC Setting Code", L"DTEnCodeGenASM"},
    {93, L"ADC Setting Code", L"DTSelCodeGenC"},
    {94, L"ADC Setting Code", L"DTSelCodeGenASM"},
    {95, L"ADC Setting Code", L"GXEnCodeGenC"},
    {96, L"ADC Setting Code", L"GXEnCodeGenASM"},
    {97, L"ADC Setting Code", L"GREnCodeGenC"},
    {98, L"ADC Setting Code", L"GREnCodeGenASM"},
    {99, L"ADC Setting Code", L"UGBHCodeGenC"},
    {100, L"ADC Setting Code", L"UGBHCodeGenASM"},
    {101, L"ADC Setting Code", L"ADCM1CodeGenC"},
    {102, L"ADC Setting Code", L"ADCM1CodeGenASM"},
    {103, L"ADC Setting Code", L"ADCM2CodeGenC"},
    {104, L"ADC Setting Code", L"ADCM2CodeGenASM"},
    {105, L"ADC Setting Code", L"OffSetSelCodeGenC"},
    {106, L"ADC Setting Code", L"OffSetSelCodeGenASM"},
    {107, L"ADC Setting Code", L"OSRSelCodeGenC"},
    {108, L"ADC Setting Code", L"OSRSelCodeGenASM"},
    {109, L"ADC Setting Code", L"AVDDRVoltageSelCodeGenC"},
    {110, L"ADC Setting Code", L"AVDDRVoltageSelCodeGenASM"},
    {111, L"ADC Setting Code", L"ADCM3CodeGenC"},
    {112, L"ADC Setting Code", L"ADCM3CodeGenASM"},
    {113, L"ADC Setting Code", L"ADCClockInverseEnCodeGenC"},
    {114, L"ADC Setting Code", L"ADCClockInverseEnCodeGenASM"},
    {115, L"ADC Setting Code", L"ADCChopperEnCodeGenC"},
    {116, L"ADC Setting Code", L"ADCChopperEnCodeGenASM"},
    {117, L"ADC Setting Code", L"INRENBCodeGenC"},
    {118, L"ADC Setting Code", L"INRENBCodeGenASM"},
    {119, L"ADC setting Code", L"FAREGEN1CodeGenC"},
    {120, L"ADC setting Code", L"FAREGEN1CodeGenASM"},
    {121, L"ADC setting Code", L"FAREGEN2CodeGenC"},
    {122, L"ADC setting Code", L"FAREGEN2CodeGenASM"},
    {123, L"ADC setting Code", L"FPGIA1ENBCodeGenC"},
    {124, L"ADC setting Code", L"FPGIA1ENBCodeGenASM"},
    {125, L"ADC setting Code", L"PGIA1Gain1SelCodeGenC"},
    {126, L"ADC setting Code", L"PGIA1Gain1SelCodeGenASM"},
    {127, L"ADC setting Code", L"PGIA1Gain2SelCodeGenC"},
    {128, L"ADC setting Code", L"PGIA1Gain2SelCodeGenASM"},
    {129, L"ADC setting Code", L"PGIA1CKSCodeGenC"},
    {130, L"ADC setting Code", L"PGIA1CKSCodeGenASM"},
    {131, L"ADC setting Code", L"FPGIA2ENBCodeGenC"},
    {132, L"ADC setting Code", L"FPGIA2ENBCodeGenASM"},
    {133, L"ADC setting Code", L"PGIA2Gain1SelCodeGenC"},
    {134, L"ADC setting Code", L"PGIA2Gain1SelCodeGenASM"},
    {135, L"ADC setting Code", L"PGIA2Gain2SelCodeGenC"},
    {136, L"ADC setting Code", L"PGIA2Gain2SelCodeGenASM"},
    {137, L"ADC setting Code", L"PGIA2CKSCodeGenC"},
    {138, L"ADC setting Code", L"PGIA2CKSCodeGenASM"},
    {139, L"ADC setting Code", L"FOP1ENBCodeGenC"},
    {140, L"ADC setting Code", L"FOP1ENBCodeGenASM"},
    {141, L"ADC setting Code", L"FOP1UGBCodeGenC"},
    {142, L"ADC setting Code", L"FOP1UGBCodeGenASM"},
    {143, L"ADC setting Code", L"FOP2ENBCodeGenC"},
    {144, L"ADC setting Code", L"FOP2ENBCodeGenASM"},
    {145, L"ADC setting Code", L"FOP2UGBCodeGenC"},
    {146, L"ADC setting Code", L"FOP2UGBCodeGenASM"},
    {147, L"ADC setting Code", L"FADENBCodeGenC"},
    {148, L"ADC setting Code", L"FADENBCodeGenASM"},
    {149, L"ADC setting Code", L"FGCHSCodeGenC"},
    {150, L"ADC setting Code", L"FGCHSCodeGenASM"},
    {151, L"ADC setting Code", L"FLVBATCodeGenC"},
    {152, L"ADC setting Code", L"FLVBATCodeGenASM"},
};

// Stored-code rows: 0 the C function code, 1 the assembly one, then one CodeGen flag per unit.
constexpr S_CodeRow kStoredRows[] = {
    {0, L"ADCDA",     L"Code_C"},
    {1, L"ADCDA",     L"Code_A"},
    {2, L"ADCDA_ADC", L"CodeGen"},
    {3, L"ADCDA_DA",  L"CodeGen"},
};

constexpr int kUnitCount = 2;

} // namespace

C_ADC_DACodeGen::C_ADC_DACodeGen() : C_Emitra(kADC_DAId, kTemplateRows, kStoredRows, kUnitCount)
{
}

int C_ADC_DACodeGen::GenerateCode(int flag)
{
    return StandardGenerateCode(flag, true);
}

int C_ADC_DACodeGen::SetUnitCodeGen(int unit, int flag)
{
    return StandardSetUnitCodeGen(unit, flag);
}

const wchar_t* C_ADC_DACodeGen::GetFunctionCode()
{
    return StandardFunctionCode();
}

const wchar_t* C_ADC_DACodeGen::GetDeclareCode()
{
    return StandardDeclareCode({{2, L"ADC setting Code"}, {3, L"DA setting Code"}});
}

const wchar_t* C_ADC_DACodeGen::GetInterruptCode()
{
    return StandardInterruptCode();
}

const wchar_t* C_ADC_DACodeGen::GetInterruptVectorCode()
{
    return StandardInterruptVectorCode();
}

} // namespace tk8::emitra
