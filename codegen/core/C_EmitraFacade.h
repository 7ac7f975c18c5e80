#pragma once
#include <array>
#include <memory>
#include <string>

#include "C_CmClass.h"
#include "C_CmEmptySocketContainer.h"
#include "C_CmSocketContainer.h"
#include "C_Emitra.h"
#include "C_MainFileBuilder.h"
#include "CodeGenTypes.h"
#include "I_EmitraFacade.h"
#include "I_SorvelFacade.h"

namespace tk8::emitra {

// The code generator facade: owns the fourteen generators (made from the
// generator factory table, created and destroyed with it, in reverse order), lends them the settings provider plugged into its
// socket (borrowed; the host keeps it alive while plugged), loads their
// templates, reads and writes their stored code and assembles the main file.
// Created with count 1 by the module's factory; the last Release deletes it.
class C_EmitraFacade
    : public orlith::common::C_CmSocketContainer<
          orlith::common::I_SorvelFacade,
          orlith::common::C_CmEmptySocketContainer<orlith::common::C_CmClass<orlith::common::I_EmitraFacade>>> {
public:
    C_EmitraFacade();

    int AttachSettingsProvider() override;
    int ValidateAll() override;
    int LoadTemplates(const wchar_t* path) override;
    int LoadStoredCode(const wchar_t* path) override;
    void RegenerateStored(const wchar_t* path) override;
    // 1 when every row was written; 0 when a write failed (those generators stay modified).
    int SaveStoredCode(const wchar_t* path) override;
    orlith::common::I_EmitraCodeGen* GetGenerator(int id) override;
    // Never null: empty text when there is no provider or no preview.
    const wchar_t* GetActivePeripheralCode() override;
    int RegenerateAll() override;
    int ResetAll() override;
    const wchar_t* BuildMainFile() override;
    int IsAnyModified() override;

    // The generator of that id with its full type, or null.
    C_Emitra* Generator(int id) const;

protected:
    ~C_EmitraFacade() override = default;

private:
    // Takes the socket value as the working copy and hands it to every generator.
    void RefreshProvider();

    // The generators, indexed by id; destroyed in reverse id order.
    std::array<std::unique_ptr<C_Emitra>, kGeneratorCount> m_owned;
    // The same generators, borrowed, for the loops and the main-file builder.
    std::array<C_Emitra*, kGeneratorCount> m_generators;
    std::array<orlith::common::I_EmitraCodeGen*, kGeneratorCount> m_codeGens;

    orlith::common::I_SorvelFacade* m_provider = nullptr;
    C_MainFileBuilder m_builder;
};

} // namespace tk8::emitra
