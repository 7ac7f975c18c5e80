#pragma once
#include <string_view>

namespace tk8::emitra {

// The bytes of the edge register the external interrupts on P0.0..P0.2
// share, in the layouts chips give it. `all` holds the three pins' two
// edge-select bits at bits 1..0, 3..2 and 5..4; the others carry P0.0's
// bits at 4..3 (c1), P0.1's at 2..1 beside them (c3), or P0.0's interrupt
// enable at bit 7 (c4).
struct S_EdgeBytes {
    unsigned all = 0;
    unsigned c1 = 0;
    unsigned c3 = 0;
    unsigned c4 = 0;
};

// A placeholder of a register template that takes the register's value
// through a rule of its own (chips that spread the open-drain bits of
// several ports over one register), and that rule.
struct S_DerivedPlaceholder {
    const wchar_t* placeholder;
    unsigned (*value)(unsigned registerValue);
};

// A placeholder of the edge template, the byte it takes, and whether it is
// only written when P0.0's interrupt is on.
struct S_EdgePlaceholder {
    const wchar_t* placeholder;
    unsigned S_EdgeBytes::*byte;
    bool needsFirstPin;
};

// The port generator's value rules: pure functions over register values.
class C_PinrowValues {
public:
    C_PinrowValues() = delete;

    // The edge bytes from the three pins' edge bits (0 for a pin whose
    // interrupt is off) and whether P0.0's interrupt is on; each a byte.
    static S_EdgeBytes EdgeBytes(unsigned e0, unsigned e1, unsigned e2, bool firstPinEnabled);

    // The first derived placeholder, in table order, that `text` contains;
    // null when it holds none of them. Static data.
    static const S_DerivedPlaceholder* DerivedPlaceholderIn(std::wstring_view text);
    // The first edge placeholder, in table order, that `text` contains; null
    // when it holds none of them (the plain "__P0COUNT" then takes `all`).
    static const S_EdgePlaceholder* EdgePlaceholderIn(std::wstring_view text);
    // Whether `text` holds an edge placeholder that is only written when P0.0's interrupt is on.
    static bool NeedsFirstPin(std::wstring_view text);
};

} // namespace tk8::emitra
