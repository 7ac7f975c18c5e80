#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "C_CmIniDocument.h"
#include "C_CodeTable.h"
#include "CodeGenTypes.h"
#include "GeneratorDescription.h"
#include "I_EmitraCodeGen.h"
#include "I_PeripheralSettings.h"
#include "I_SorvelFacade.h"

namespace tk8::emitra {

// Base of every generator of the facade. A generator owns its template map,
// its stored code and its interrupt code, reads its peripheral's settings
// from the settings provider (borrowed, set by the facade) and builds C and
// assembly text on request. The slots answer as the generator's description
// says (base behaviour, the standard implementation below, or the
// generator's own override). Returned texts point into this object's maps or
// members and stay valid until its next call that rebuilds the same text.
class C_Emitra : public orlith::common::I_EmitraCodeGen {
public:
    using I_PeripheralSettings = orlith::common::I_PeripheralSettings;
    using I_SorvelFacade = orlith::common::I_SorvelFacade;
    using C_CmIniDocument = orlith::common::C_CmIniDocument;

    C_Emitra(const C_Emitra&) = delete;
    C_Emitra& operator=(const C_Emitra&) = delete;
    ~C_Emitra() override = default;

    // Slots, as the description says.
    int GenerateCode(int flag) override;
    int Unused1(int value) override;
    const wchar_t* GetPreviewCode() override;
    const wchar_t* GetMainCallCode() override;
    int SetUnitCodeGen(int unit, int flag) override;
    const wchar_t* GetFunctionCode() override;
    const wchar_t* GetDeclareCode() override;
    int IsModified() override;
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;
    const wchar_t* BuildInterruptCode(int codeType) override;
    std::wstring GetWatchDogCode() override;
    std::wstring GetFGIECode() override;
    std::wstring GetFGIEAsmCode() override;
    const wchar_t* GetInterruptCode() override;
    const wchar_t* GetInterruptVectorCode() override;
    int ResetCode() override;
    int Unused17(int value) override;
    int Validate() override;

    // What the facade works through (not slots).
    const S_GeneratorDescription& Description() const { return m_description; }
    int Id() const { return m_description.id; }
    int UnitCount() const { return m_description.UnitCount(); }
    std::span<const S_CodeRow> TemplateRows() const { return m_templateRows; }
    std::span<const S_CodeRow> StoredRows() const { return m_storedTable.Rows(); }
    // Borrowed; null leaves the generator without a provider.
    void SetSettingsProvider(I_SorvelFacade* provider) { m_provider = provider; }
    I_SorvelFacade* SettingsProvider() const { return m_provider; }

    // Reads every template row from a template file read once by the caller
    // (a missing key reads as "NotExist"; values cut at 4095 characters). A
    // base file sets every row (empty when the key is missing); an override
    // file replaces only the rows it holds.
    void LoadTemplates(const C_CmIniDocument& file, bool overrideOnly);
    // Reads every stored-code row; only non-empty values replace what is held.
    void LoadStoredCode(const C_CmIniDocument& file);
    // Whether the file holds a non-empty C function code row for this generator.
    bool HasStoredCode(const C_CmIniDocument& file) const;
    // Puts every stored-code row (empty text for a missing entry) into the
    // document; the caller saves it once and then calls StoredCodeSaved.
    // False when a value cannot be written as one INI line (it holds a line
    // break): that row keeps what the document held.
    bool WriteStoredCode(C_CmIniDocument& file) const;
    void StoredCodeSaved() { m_modified = 0; }

    // The same, each on a file read (and written) just for this generator.
    void LoadTemplateFile(const wchar_t* path, bool overrideOnly);
    void LoadStoredCode(const wchar_t* path);
    bool HasStoredCode(const wchar_t* path) const;
    // Clears the modified flag and returns true when every row was written; a
    // failed write keeps the flag, so the project still shows unsaved work.
    bool SaveStoredCode(const wchar_t* path);

    // Map reads; a missing entry reads as empty text.
    const std::wstring& TemplateText(int id) const;
    const std::wstring& StoredText(int id) const;
    const std::wstring& InterruptText(int entry) const;

protected:
    // The description is static data and outlives the generator.
    explicit C_Emitra(const S_GeneratorDescription& description);

    // Settings. Null when no provider is set or it has no object for the id.
    I_PeripheralSettings* Settings() const { return SettingsOf(Id()); }
    I_PeripheralSettings* SettingsOf(int peripheralId) const;
    // The provider's code type; C without a provider.
    int CodeType() const;
    // Whether the provider shows this generator's page.
    bool IsActivePeripheral() const;
    // Null-safe reads of a settings object: 0 and empty text without one.
    static int IntOf(I_PeripheralSettings* settings, int item);
    static std::wstring TextOf(I_PeripheralSettings* settings, int item);
    static bool IsMarked(I_PeripheralSettings* settings, int unit, int item);

    // Templates by id, or by where they live in the INI file (names compared
    // without regard to case; the first matching row wins).
    const std::wstring& Template(int id) const { return TemplateText(id); }
    const std::wstring& TemplateOf(std::wstring_view section, std::wstring_view key) const;
    // The <name>C row for code type 100, the <name>ASM row otherwise.
    const std::wstring& PairTemplate(int codeType, std::wstring_view section, std::wstring_view name) const;
    // The function of a one-unit generator: the FunCodeGen pair of the main
    // section around body, the body between "$" when this peripheral is shown.
    std::wstring SingleUnitFunction(int codeType, std::wstring_view body) const;

    // Stored code and interrupt code. SetStored sets the modified flag when the value changes.
    void SetStored(int id, std::wstring_view text);
    void SetInterrupt(int entry, std::wstring_view text);
    bool IsUnitEnabled(int storedId) const;
    // A unit's last generated text, kept in the stored-code map under an id
    // outside the stored-code table (read back with StoredText): never written
    // to or read from the stored-code file, cleared by ResetCode, and not a
    // change of stored code, so the modified flag stays as it is.
    void SetUnitCache(int id, std::wstring_view text) { m_stored[id].assign(text); }
    void SetModified() { m_modified = 1; }

    // Standard implementations shared by several generators; the slots call
    // them when the description names them.
    int StandardGenerateCode(int flag, bool withInterrupt);
    const wchar_t* StandardMainCallCode(std::wstring_view section);
    int StandardSetUnitCodeGen(int unit, int flag);
    const wchar_t* StandardFunctionCode();
    const wchar_t* StandardInterruptCode();
    const wchar_t* StandardInterruptVectorCode();
    // C: the FunCodeGenC template of the main section followed by ";/", or,
    // when the description declares per unit, that of each enabled unit's
    // section in unit order; assembly: empty.
    const wchar_t* StandardDeclareCode();

private:
    static const std::wstring kEmpty;

    static bool Uses(E_SlotRule rule) { return rule == E_SlotRule::kStandard; }

    const S_GeneratorDescription& m_description;
    std::span<const S_CodeRow> m_templateRows;
    C_CodeTable m_storedTable;
    I_SorvelFacade* m_provider = nullptr;
    std::map<int, std::wstring> m_templates;
    std::map<int, std::wstring> m_stored;
    std::map<int, std::wstring> m_interrupt;
    int m_modified = 0;
    std::wstring m_declare;
};

} // namespace tk8::emitra
