#pragma once
#include <string>

#include "C_SettingsReader.h"

namespace tk8::emitra {

// What the UART generator reads from its settings object before it fills a
// template. A generator keeps one of these for its whole life: a value whose
// read is skipped (the baud bytes for an unknown clock text, a bit or a
// length bit whose list has no choice) keeps what the last read gave, and
// every value starts at 0.
struct S_UARTValues {
    // Clock unit.
    std::wstring clockText; // "16MHZ", "8MHZ", "4MHZ", "24MHZ" or anything else
    std::wstring baudText;  // the chosen baud rate, for the comment
    int baudIndex = 0;      // index of the chosen baud rate in the clock's list; 0 for an unknown clock
    unsigned baudByte1 = 0; // 8-bit baud bytes of that entry
    unsigned baudByte2 = 0;

    // Transmitter.
    int txInterrupt = 0;
    int txControl = 0;
    int txBitA = 0;
    int txBitB = 0;
    int txBitC = 0;
    int txLengthIndex = 0; // -1: no buffer-length choice, so no buffer-length block
    int txLengthBit = 0;

    // Receiver.
    int rxInterrupt = 0;
    int rxControl = 0;
    int rxBitA = 0;
    int rxBitB = 0;
    int rxLengthIndex = 0;
    int rxLengthBit = 0;
};

// The UART's value rules: reading the settings into S_UARTValues and the
// register bytes computed from them. Stateless; the values live with the caller.
class C_UARTValues {
public:
    C_UARTValues() = delete;

    // Reads every value from the settings into `values`, leaving those whose read is skipped as they were.
    static void Read(const C_SettingsReader& settings, S_UARTValues& values);

    // The one-byte baud register: (byte 2 << 3, kept to 8 bits) | byte 1.
    static unsigned BaudRegister(const S_UARTValues& values);
    // The transmitter's control bytes: URTX from bits A, B, C; the second form from A, B and the length bit.
    static unsigned TxByte(const S_UARTValues& values);
    static unsigned Tx1Byte(const S_UARTValues& values);
    // The receiver's control bytes: URRX check from bits A, B; the second form from A, B and the length bit.
    static unsigned RxByte(const S_UARTValues& values);
    static unsigned Rx1Byte(const S_UARTValues& values);
};

} // namespace tk8::emitra
