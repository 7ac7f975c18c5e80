#pragma once
#include <array>
#include <set>
#include <string>
#include <vector>

#include "C_PinrowRegisterTable.h"
#include "C_PinrowValues.h"
#include "C_SettingsReader.h"
#include "C_UnitRun.h"
#include "PinrowItems.h"

namespace tk8::emitra {

// One register setting of a port: its item, what it writes, whether the
// chip lists the register (always true for an interrupt enable), the value
// read (GetInt) and whether it is the setting changed last.
struct S_PortRegisterValues {
    int item = 0;
    E_PortRegisterKind kind = E_PortRegisterKind::kMode;
    bool present = false;
    int value = 0;
    bool marked = false;
};

// The edge register of P0.0..P0.2: which interrupts are on, their edge bits
// (0 for a pin that is off, or whose chosen edge is not among the choices),
// the bytes made of them and the edge names of the pins that are on.
struct S_EdgeValues {
    static constexpr int kPins = tk8::items::pinrow::kExternalInterruptCount;
    std::array<bool, kPins> enabled{};
    std::array<unsigned, kPins> bits{};
    S_EdgeBytes bytes;
    std::array<std::wstring, kPins> names;
    // The item whose "@" marks the edge fragment carries, and whether it is marked.
    int item = 0;
    bool marked = false;

    bool AnyEnabled() const { return enabled[0] || enabled[1] || enabled[2]; }
};

// What a port's settings give, before any template is filled: its six
// registers in the order mode, pull-up, data, open-drain, wake-up,
// configuration; for P0 also the three interrupt enables and the edge register.
struct S_PortValues {
    int port = 0;
    std::vector<S_PortRegisterValues> registers;
    std::vector<S_PortRegisterValues> interruptEnables;
    bool hasEdge = false;
    S_EdgeValues edge;
};

// Driver of one port (unit 0..5): Compute reads the settings, Emit fills the
// templates. Unknown names in the port lists, a list that does not exist and
// an edge text that is not among its choices are read as absent, never as an
// error.
class C_PinrowPortDriver {
public:
    using TemplateLookup = C_UnitRun::TemplateLookup;

    C_PinrowPortDriver() = delete;

    // The items of the registers the chip lists: every port named in list 0,
    // every register named in that port's list.
    static std::set<int> ExistingRegisters(const C_SettingsReader& read);
    // `port` is 0..5.
    static S_PortValues Compute(const C_SettingsReader& read, int port);
    // The port's fragments in one language (100 C, anything else assembly),
    // each between "@" marks when its setting is marked, then the port's
    // LowIOcodeGen template.
    static std::wstring Emit(const S_PortValues& values, int codeType, const TemplateLookup& templates);
    // Puts the settings object into live update mode, then Compute and Emit.
    static std::wstring Run(const C_SettingsReader& read, int port, int codeType, const TemplateLookup& templates);

private:
    static std::wstring RegisterText(const S_PortRegisterValues& reg, const std::wstring& templ,
                                     const S_PortPlaceholderRow& row);
    static std::wstring EdgeText(const S_EdgeValues& edge, const std::wstring& templ, const S_PortPlaceholderRow& row);
};

} // namespace tk8::emitra
