#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace tk8::emitra {

// What a port setting writes: one of a port's six registers, the enable of
// one external interrupt on P0.0..P0.2, or the edge register the three
// external interrupts share.
enum class E_PortRegisterKind : int {
    kMode = 0,
    kPullUp = 1,
    kData = 2,
    kOpenDrain = 3,
    kWakeUp = 4,
    kConfig = 5,
    kInterruptEnable = 6,
    kEdge = 7,
};

// One row of the register placeholder table: the setting, what it writes,
// the template of one language that writes it (section and key) and the
// placeholder its value replaces (null for an interrupt enable, whose
// template is written unchanged).
struct S_PortPlaceholderRow {
    int item;
    E_PortRegisterKind kind;
    int codeType;
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* placeholder;
};

// A name a chip's port lists use and the item it stands for: a port name
// gives the list of the port's register names, a register name the item of
// the register's value.
struct S_PortName {
    const wchar_t* name;
    int item;
};

// The port generator's two static tables. Every pointer they hand out points
// into static data and stays valid for the program's life.
class C_PinrowRegisterTable {
public:
    C_PinrowRegisterTable() = delete;

    // The placeholder rows, in pairs: the C row (code type 100), then the assembly row.
    static std::span<const S_PortPlaceholderRow> PlaceholderRows();
    // The row of a setting in one language (100 C, anything else assembly); null for a setting not in the table.
    static const S_PortPlaceholderRow* Find(int item, int codeType);

    static std::span<const S_PortName> Names();
    // The item a port or register name stands for, matched exactly; nothing for an unknown name.
    static std::optional<int> ItemOfName(std::wstring_view name);
    // Whether the kind is one of a port's six registers (0..5), which a chip may lack.
    static bool IsPortRegister(E_PortRegisterKind kind);
};

} // namespace tk8::emitra
