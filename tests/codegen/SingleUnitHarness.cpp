/*
 * Drives one single-unit generator from fixture files. The constructor wires the generator to the
 * harness's provider and the folder's templates. Load points the provider's settings map at the
 * data held in `fixture`. GenerateAll and Preview then collect the generator's output as text.
 * Because the provider holds pointers into `fixture`, Load resets both together, and generation is
 * meaningful only after a Load.
 */
#include "SingleUnitHarness.h"

#include "CmText.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

// Turns a null preview into "(null)", so a null result appears in golden text instead of reading
// as empty.
std::wstring Null(const wchar_t* text)
{
    return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
}

} // namespace

C_SingleUnitHarness::C_SingleUnitHarness(C_Emitra& generatorUnderTest, std::string folder,
                                         const std::string& overrideFile)
    : generator(generatorUnderTest), m_folder(std::move(folder))
{
    WireGenerator(generator, provider, m_folder, overrideFile);
}

void C_SingleUnitHarness::Load(const std::string& name)
{
    // Starts from an empty fixture so nothing from a previously loaded file remains.
    fixture = S_SettingsFixture();
    ReadSettingsFixture(ReadDataFile(m_folder + "/" + name), generator.Id(), fixture);
    // Cleared so that peripherals absent from the new file have no entry pointing at settings from
    // the previous load.
    provider.settings.clear();
    provider.settings[generator.Id()] = &fixture.settings;
    for (auto& [id, settings] : fixture.others)
        provider.settings[id] = &settings;
    provider.activePeripheral = fixture.active;
    provider.codeType = fixture.codeType;
}

std::wstring C_SingleUnitHarness::GenerateAll()
{
    // Must run first: the stored and interrupt texts read below are the ones this call produces.
    generator.GenerateCode(0);
    const std::wstring separator = L"----\n";
    return FoldNotation(generator.StoredText(kStoredCodeC)) + separator +
           FoldNotation(generator.StoredText(kStoredCodeAsm)) + separator +
           FoldNotation(generator.InterruptText(kInterruptC)) + separator +
           FoldNotation(generator.InterruptText(kInterruptAsm)) + separator + FoldNotation(Preview(kCodeTypeC)) +
           separator + FoldNotation(Preview(kCodeTypeAsm));
}

std::wstring C_SingleUnitHarness::Preview(int codeType)
{
    // Switches the code type only for this call and restores it, so the caller's code type is
    // unchanged.
    const int saved = provider.codeType;
    provider.codeType = codeType;
    std::wstring text = Null(generator.GetPreviewCode());
    provider.codeType = saved;
    return text;
}

std::string CompareSingleUnitGolden(const std::wstring& actual, const std::string& folder, const std::string& name)
{
    return CompareWithPlainGolden(actual, folder + "/" + name);
}

void PrintTo(const S_SingleUnitGolden& golden, std::ostream* out)
{
    *out << golden.name << ".ini -> " << GoldenTestName(golden) << ".golden";
}

std::string GoldenTestName(const S_SingleUnitGolden& golden)
{
    // A null golden name falls back to the configuration's name.
    return golden.golden != nullptr ? golden.golden : golden.name;
}

} // namespace tk8::emitra::test
