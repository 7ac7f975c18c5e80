#pragma once
#include <optional>
#include <string>

#include "C_PeripheralSections.h"

namespace tk8::sorvel {

// The data of one chip file (Configs/<chip>.ini): the [Chip] section and the
// chip's default value of every item, per peripheral. Read once; a chip that
// could not be read has no peripherals but the empty chip-wide section 0.
class C_ChipFile {
public:
    C_ChipFile();

    // Reads the file at path (replacing what was held). False when it cannot
    // be read; the object then describes that empty chip.
    bool Load(const std::wstring& path);

    // [Chip] Name, or the file's base name when Name is missing or empty.
    const std::wstring& Name() const { return m_name; }
    // Whether [Chip] GlobalControl is nonzero.
    bool HasGlobalControl() const { return m_globalControl; }
    // [Chip] TemplateFile1 or TemplateFile2 (index 1 or 2) as an absolute path
    // resolved against the chip file's folder, or nothing when not given.
    const std::optional<std::wstring>& TemplateFile(int index) const;
    // Defaults of every peripheral the chip has, by id; id 0 is always there.
    const C_PeripheralSections::Peripherals& Peripherals() const { return m_peripherals; }

private:
    void Clear();

    std::wstring m_name;
    bool m_globalControl = false;
    std::optional<std::wstring> m_templateFiles[2];
    C_PeripheralSections::Peripherals m_peripherals;
};

} // namespace tk8::sorvel
