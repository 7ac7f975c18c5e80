#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CmProfile.h"
#include "support/FacadeFixture.h"

namespace tk8::emitra::test {
namespace {

using orlith::common::CmReadProfileString;
using orlith::common::CmWriteProfileString;

using StoredCodeTest = FacadeFixture;

TEST_F(StoredCodeTest, LoadFillsOnlyNonEmptyRowsAndIgnoresUnknownSections)
{
    facade->Generator(kSIOId)->SetUnitCodeGen(0, 0);
    facade->SaveStoredCode(Scratch("before.cg").c_str());
    facade->LoadStoredCode(Data("stored/project.cg").c_str());

    const C_Emitra& sio = *facade->Generator(kSIOId);
    EXPECT_EQ(sio.StoredText(kStoredCodeC), L"void SIO_Init(void)/{$\\SIOM = 0x80;$/}//");
    EXPECT_EQ(sio.StoredText(kStoredCodeAsm), L"SIO_Init:$\\MOV A, #0x80\\B0MOV SIOM, A$\\ret//");
    EXPECT_EQ(sio.StoredText(kStoredFirstUnit), L"1");
    const C_Emitra& uart = *facade->Generator(kUARTId);
    EXPECT_EQ(uart.StoredText(kStoredFirstUnit), L"");      // UART_Clock: not in the file
    EXPECT_EQ(uart.StoredText(kStoredFirstUnit + 1), L"1"); // UART_TX
    EXPECT_EQ(facade->Generator(kLCDId)->StoredText(kStoredCodeC), L"");
    // Loading a project's own stored code is not a change.
    EXPECT_EQ(facade->IsAnyModified(), 0);
}

TEST_F(StoredCodeTest, AnEmptyValueInTheFileKeepsWhatTheGeneratorHolds)
{
    facade->LoadStoredCode(Data("stored/project.cg").c_str());
    CmWriteProfileString(L"SIO Code", L"Code_C", L"", Scratch("empty.cg").c_str());
    facade->LoadStoredCode(Scratch("empty.cg").c_str());
    EXPECT_EQ(facade->Generator(kSIOId)->StoredText(kStoredCodeC), L"void SIO_Init(void)/{$\\SIOM = 0x80;$/}//");
}

TEST_F(StoredCodeTest, SaveWritesEveryRowAndClearsTheModifiedFlags)
{
    facade->LoadStoredCode(Data("stored/project.cg").c_str());
    facade->Generator(kTrivelaId)->SetUnitCodeGen(2, 1);
    EXPECT_EQ(facade->IsAnyModified(), 1);

    const std::wstring file = Scratch("saved.cg");
    EXPECT_EQ(facade->SaveStoredCode(file.c_str()), 1);
    EXPECT_EQ(facade->IsAnyModified(), 0);
    EXPECT_EQ(CmReadProfileString(file, L"Trivela Code", L"CMP2_CodeGen"), L"1");
    EXPECT_EQ(CmReadProfileString(file, L"SIO Code", L"Code_A"), L"SIO_Init:$\\MOV A, #0x80\\B0MOV SIOM, A$\\ret//");
    // Rows without a value are written empty, so the key is there.
    EXPECT_EQ(CmReadProfileString(file, L"LCD Code", L"Code_C", L"missing"), L"");
    EXPECT_EQ(CmReadProfileString(file, L"Tickwave_TC3", L"CodeGen", L"missing"), L"");

    // A second facade reads back what the first wrote.
    C_EmitraFacade* other = new C_EmitraFacade();
    other->LoadStoredCode(file.c_str());
    for (int id = 0; id < kGeneratorCount; ++id) {
        for (const S_CodeRow& row : facade->Generator(id)->StoredRows())
            EXPECT_EQ(other->Generator(id)->StoredText(row.id), facade->Generator(id)->StoredText(row.id))
                << "generator " << id << " row " << row.id;
    }
    other->Release();
}

TEST_F(StoredCodeTest, AFailedSaveIsReportedAndKeepsTheModifiedFlags)
{
    facade->Generator(kSIOId)->SetUnitCodeGen(0, 1);
    const std::wstring file = Scratch("no-such-folder/saved.cg");
    EXPECT_EQ(facade->SaveStoredCode(file.c_str()), 0);
    EXPECT_EQ(facade->IsAnyModified(), 1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file)));
}

// A stored-code file holds one line per value: generated text that carries a
// line break (here from a chip name) cannot be written, and the save must say
// so instead of keeping the file's old value and calling the project saved.
TEST_F(StoredCodeTest, AValueThatCannotBeWrittenFailsTheSaveAndKeepsItsGeneratorModified)
{
    LoadFixtureTemplates();
    facade->LoadStoredCode(Data("stored/project.cg").c_str());
    const std::wstring file = Scratch("saved.cg");
    ASSERT_EQ(facade->SaveStoredCode(file.c_str()), 1);
    chip.texts[17] = L"TK8P\n2711";
    facade->Generator(kCommonId)->GenerateCode(0);
    facade->Generator(kIRId)->SetUnitCodeGen(0, 0);

    EXPECT_EQ(facade->SaveStoredCode(file.c_str()), 0);
    EXPECT_EQ(facade->Generator(kCommonId)->IsModified(), 1);
    // The other rows are saved as usual.
    EXPECT_EQ(facade->Generator(kIRId)->IsModified(), 0);
    EXPECT_EQ(CmReadProfileString(file, L"IR Code", L"CodeGen"), L"0");
    EXPECT_EQ(CmReadProfileString(file, L"Common Code", L"Code_A").rfind(L"CHIP TK8P2711", 0), 0u);
}

// Stored code is generated text; a project whose function code is longer
// than a template buffer must reopen with the whole of it.
TEST_F(StoredCodeTest, LongStoredCodeSurvivesASaveAndLoad)
{
    std::wstring code = L"void IR_Init(void)/{";
    while (code.size() < 9000)
        code += L"\\IRM = 0x01;";
    code += L"/}//";
    CmWriteProfileString(L"IR Code", L"Code_C", code.c_str(), Scratch("long.cg").c_str());
    facade->LoadStoredCode(Scratch("long.cg").c_str());
    EXPECT_EQ(facade->Generator(kIRId)->StoredText(kStoredCodeC), code);
}

TEST_F(StoredCodeTest, RegenerateStoredRebuildsOnlyGeneratorsWithCCode)
{
    LoadFixtureTemplates();
    const std::wstring file = Data("stored/regenerate.cg");
    facade->LoadStoredCode(file.c_str());
    facade->RegenerateStored(file.c_str());
    // Common had C code in the file: rebuilt from the templates.
    EXPECT_EQ(facade->Generator(kCommonId)->StoredText(kStoredCodeC).rfind(L"#include <TK8P2711.h>", 0), 0u);
    EXPECT_EQ(facade->Generator(kCommonId)->StoredText(kStoredCodeAsm).rfind(L"CHIP TK8P2711", 0), 0u);
    // The LCD had only assembly code: left as loaded.
    EXPECT_EQ(facade->Generator(kLCDId)->StoredText(kStoredCodeAsm), L"LCD_Init:\\B0BSET FLCDEN\\ret//");
}

// A generator whose function text is still the base's (null), with the SIO's
// stored-code rows: it stands for any generator that cannot build its code.
const C_CodeTable& NoTemplates()
{
    static const C_CodeTable table([](C_CodeTable&) {});
    return table;
}

constexpr S_GeneratorDescription kNoTextDescription{
    .id = kSIOId,
    .storedSection = L"SIO Code",
    .unitFlagSection = L"SIO Code",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .templates = NoTemplates,
};

class C_NoTextCodeGen : public C_Emitra {
public:
    C_NoTextCodeGen() : C_Emitra(kNoTextDescription) {}
};

TEST_F(StoredCodeTest, RegeneratingAGeneratorThatBuildsNoTextKeepsItsStoredCode)
{
    // Reopening a project must not wipe code a generator cannot build again
    // from the main file.
    C_NoTextCodeGen generator;
    const std::wstring file = Data("stored/project.cg");
    generator.LoadStoredCode(file.c_str());
    generator.GenerateCode(0);
    EXPECT_EQ(generator.StoredText(kStoredCodeC), L"void SIO_Init(void)/{$\\SIOM = 0x80;$/}//");
    EXPECT_EQ(generator.StoredText(kStoredCodeAsm), L"SIO_Init:$\\MOV A, #0x80\\B0MOV SIOM, A$\\ret//");
    EXPECT_EQ(generator.IsModified(), 0);
}

TEST_F(StoredCodeTest, SwitchingTheCodeTypeShowsTheOtherStoredCode)
{
    LoadFixtureTemplates();
    facade->LoadStoredCode(Data("stored/project.cg").c_str());
    C_Emitra& ir = *facade->Generator(kIRId);
    EXPECT_STREQ(ir.GetFunctionCode(), L"void IR_Init(void)/{\\IRM = 0x01;/}//");
    provider.codeType = 500;
    EXPECT_STREQ(ir.GetFunctionCode(), L"IR_Init:\\B0BSET FIREN\\ret//");
}

TEST_F(StoredCodeTest, SetUnitCodeGenRespectsTheUnitCount)
{
    struct Case {
        int id;
        int unit;
        int flag;
        int storedId;          // where the value lands, -1 for nowhere
        const wchar_t* value;
    };
    const Case cases[] = {
        {kSIOId, 0, 1, 2, L"1"},
        {kSIOId, 5, 0, 2, L"0"},      // single unit: the unit is ignored
        {kTickwaveId, 5, 1, 7, L"1"}, // TC1 is unit 5 of the timer generator
        {kTickwaveId, 7, 1, 9, L"1"},
        {kTickwaveId, 8, 1, -1, nullptr},
        {kTickwaveId, -1, 1, -1, nullptr},
        {kUARTId, 2, 1, 4, L"1"},
        {kFluvixId, 1, 0, 3, L"0"},
    };
    for (const Case& c : cases) {
        facade->ResetAll();
        facade->SaveStoredCode(Scratch("clear.cg").c_str());
        C_Emitra& generator = *facade->Generator(c.id);
        EXPECT_EQ(generator.SetUnitCodeGen(c.unit, c.flag), 1);
        EXPECT_EQ(generator.IsModified(), 1) << "generator " << c.id << " unit " << c.unit;
        for (const S_CodeRow& row : generator.StoredRows()) {
            const std::wstring expected = row.id == c.storedId ? c.value : L"";
            EXPECT_EQ(generator.StoredText(row.id), expected) << "generator " << c.id << " unit " << c.unit;
        }
    }
}

TEST_F(StoredCodeTest, ResetEmptiesStoredAndInterruptCode)
{
    LoadFixtureTemplates();
    facade->LoadStoredCode(Data("stored/project.cg").c_str());
    facade->Generator(kCommonId)->GenerateCode(0);
    facade->SaveStoredCode(Scratch("clear.cg").c_str());
    EXPECT_EQ(facade->ResetAll(), 1);
    EXPECT_EQ(facade->IsAnyModified(), 1);
    for (int id = 0; id < kGeneratorCount; ++id) {
        const C_Emitra& generator = *facade->Generator(id);
        for (const S_CodeRow& row : generator.StoredRows())
            EXPECT_EQ(generator.StoredText(row.id), L"") << "generator " << id;
        EXPECT_EQ(generator.InterruptText(kInterruptC), L"") << "generator " << id;
    }
    // After a reset no unit is enabled, so the ADC/DA declaration is empty until a unit is.
    C_Emitra& adcDa = *facade->Generator(kADC_DAId);
    EXPECT_STREQ(adcDa.GetDeclareCode(), L"");
    adcDa.SetUnitCodeGen(0, 1);
    EXPECT_STREQ(adcDa.GetDeclareCode(), L"void ADC_Init(void);/");
}

} // namespace
} // namespace tk8::emitra::test
