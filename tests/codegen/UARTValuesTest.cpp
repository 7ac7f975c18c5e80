// What the UART generator reads from its settings and the register bytes it
// computes, before any template is filled: one row per case, each with the
// worked value it must give. Rows start from data/uart/all_units.ini (16 MHz,
// 9600 baud; transmitter parity on, odd, one stop bit, two-byte buffer;
// receiver parity check on, even, one-byte buffer) and change what they name.
// Baud register: Fuart / (16 x (D + 1) x 2^P), byte 1 = P, byte 2 = D.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "C_UARTValues.h"
#include "UARTFixture.h"
#include "UARTItems.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::uart;

using Setting = std::pair<int, const wchar_t*>;

// The 16 MHz clock row is the first entry of kClockRows. Its item numbers let rows write that
// clock's baud list and both baud bytes directly.
constexpr items::S_ClockRow k16MHz = items::kClockRows[0];

// Reads all_units.ini with the row's settings over it into `values`.
void ReadRow(const std::vector<Setting>& row, S_UARTValues& values)
{
    // Each call loads a fresh fixture, so rows never see each other's settings. Only `values`
    // carries state in from the caller.
    S_SettingsFixture fixture;
    LoadUARTFixture("all_units.ini", fixture);
    for (const auto& [item, text] : row)
        fixture.settings.Set(item, text);
    // Read fills `values` in place, so any field a read leaves alone keeps what the caller put
    // there.
    C_UARTValues::Read(C_SettingsReader(fixture.settings), values);
}

TEST(UARTValues, BaudBytesFollowTheClock)
{
    struct Row {
        const char* why;
        std::vector<Setting> settings;
        unsigned before1, before2; // baud bytes of the last read
        int index;
        unsigned byte1, byte2, baudRegister;
    };
    const std::vector<Row> rows = {
        {"16 MHz 9600: list 10 entry 3, items 8/9: P 010, D 25 -> 25 << 3 | 2",
         {}, 0, 0, 3, 0x02, 0x19, 0xCA},
        {"8 MHz 9600: items 12/13: P 001, D 25",
         {{items::kClockText, L"8MHZ"}}, 0, 0, 3, 0x01, 0x19, 0xC9},
        {"4 MHz 19200: items 15/16, entry 4: P 000, D 01100 = 12 -> 0x60",
         {{items::kClockText, L"4MHZ"}, {items::kBaudRate, L"19200"}}, 0, 0, 4, 0x00, 0x0C, 0x60},
        {"24 MHz 1200: its own list 7 (entry 0) and items 5/6: P 100 (list 10 would give 101)",
         {{items::kClockText, L"24MHZ"}, {items::kBaudRate, L"1200"}}, 0, 0, 0, 0x04, 0x19, 0xCC},
        {"24 MHz 38400: entry 5 exists only in list 7: D 12",
         {{items::kClockText, L"24MHZ"}, {items::kBaudRate, L"38400"}}, 0, 0, 5, 0x00, 0x0C, 0x60},
        {"clock text in another letter case is unknown: index 0, bytes kept",
         {{items::kClockText, L"16mhz"}}, 0x03, 0x07, 0, 0x03, 0x07, 0x3B},
        {"no clock text at all: index 0, bytes kept",
         {{items::kClockText, L""}}, 0x05, 0x21, 0, 0x05, 0x21, 0x0D},
        {"baud rate not in the clock's list: index -1, both values read as 0",
         {{items::kBaudRate, L"57600"}}, 0x03, 0x07, -1, 0x00, 0x00, 0x00},
        {"byte 2 = 0x21 and byte 1 = 0x05: 0x21 << 3 kept to 8 bits is 0x08, OR 0x05",
         {{k16MHz.baudList, L"9600"}, {k16MHz.baudByte1, L"101"}, {k16MHz.baudByte2, L"100001"}}, 0, 0, 0, 0x05, 0x21, 0x0D},
        {"a value wider than a byte is cut to 8 bits: 0x1FF -> 0xFF",
         {{k16MHz.baudList, L"9600"}, {k16MHz.baudByte1, L"111111111"}, {k16MHz.baudByte2, L"0"}}, 0, 0, 0, 0xFF, 0x00, 0xFF},
    };
    // The bytes are seeded before reading so rows with an unknown clock can show the old bytes
    // surviving. For example, 0x03 and 0x07 give 0x07 << 3 = 0x38, OR 0x03 = 0x3B.
    for (const Row& row : rows) {
        S_UARTValues values;
        values.baudByte1 = row.before1;
        values.baudByte2 = row.before2;
        ReadRow(row.settings, values);
        EXPECT_EQ(values.baudIndex, row.index) << row.why;
        EXPECT_EQ(values.baudByte1, row.byte1) << row.why;
        EXPECT_EQ(values.baudByte2, row.byte2) << row.why;
        // BaudRegister works from the stored bytes, not from the settings, so it reflects whatever
        // the read kept.
        EXPECT_EQ(C_UARTValues::BaudRegister(values), row.baudRegister) << row.why;
    }
}

TEST(UARTValues, ControlBytesFromTheChosenBits)
{
    struct Row {
        const char* why;
        std::vector<Setting> settings;
        int beforeBitC, beforeTxLength, beforeRxLength; // values of the last read
        unsigned tx, tx1, rx, rx1;
        int txLengthIndex, rxLengthIndex;
    };
    // In the base row, tx is 0x40 | 0x20 = 0x60 and tx1 is 0x08 | 0x04 | 0x02 = 0x0E. In the sixth
    // row, rx1 of 0x12 is bit A's 0x10 plus the kept length bit's 0x02.
    const std::vector<Row> rows = {
        {"base: tx A 0x40 | B 0x20; tx1 A 0x08 | B 0x04 | length 0x02; rx A 0x40; rx1 A 0x10",
         {}, 0, 0, 0, 0x60, 0x0E, 0x40, 0x10, 1, 0},
        {"everything on: tx 0x70, tx1 0x0E, rx 0x60, rx1 0x10 | 0x08 | 0x02",
         {{items::kTxBitC.textItem, L"2 stop bits"}, {items::kRx.bitB.textItem, L"Odd parity"},
          {items::kRx.length.textItem, L"2 bytes"}},
         0, 0, 0, 0x70, 0x0E, 0x60, 0x1A, 1, 1},
        {"everything off",
         {{items::kTx.bitA.textItem, L"Parity off"}, {items::kTx.bitB.textItem, L"Even parity"},
          {items::kTx.length.textItem, L"1 byte"}, {items::kRx.bitA.textItem, L"Parity check off"}},
         0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0, 0},
        {"a value of 2 sets no bit",
         {{items::kTx.bitA.valueItem, L"0|10"}, {items::kRx.bitA.valueItem, L"0|10"}},
         0, 0, 0, 0x20, 0x06, 0x00, 0x00, 1, 0},
        {"bit C without a choice keeps its last value (1: 0x10)",
         {{items::kTxBitC.textItem, L"3 stop bits"}}, 1, 0, 0, 0x70, 0x0E, 0x40, 0x10, 1, 0},
        {"transmit length without a choice: index -1, its last bit (1) still counts in tx1",
         {{items::kTx.length.textItem, L"4 bytes"}, {items::kRx.length.textItem, L""}},
         0, 1, 1, 0x60, 0x0E, 0x40, 0x12, -1, -1},
        {"transmit length without a choice, last bit 0",
         {{items::kTx.length.textItem, L"4 bytes"}}, 0, 0, 0, 0x60, 0x0C, 0x40, 0x10, -1, 0},
    };
    for (const Row& row : rows) {
        S_UARTValues values;
        // Seeding the last-read bits shows which fields a read without a matching choice leaves
        // unchanged.
        values.txBitC = row.beforeBitC;
        values.txLengthBit = row.beforeTxLength;
        values.rxLengthBit = row.beforeRxLength;
        ReadRow(row.settings, values);
        EXPECT_EQ(C_UARTValues::TxByte(values), row.tx) << row.why;
        EXPECT_EQ(C_UARTValues::Tx1Byte(values), row.tx1) << row.why;
        EXPECT_EQ(C_UARTValues::RxByte(values), row.rx) << row.why;
        EXPECT_EQ(C_UARTValues::Rx1Byte(values), row.rx1) << row.why;
        // A length index is the position of the chosen text in its list, and -1 when the text is
        // absent or empty.
        EXPECT_EQ(values.txLengthIndex, row.txLengthIndex) << row.why;
        EXPECT_EQ(values.rxLengthIndex, row.rxLengthIndex) << row.why;
    }
}

TEST(UARTValues, ControlAndInterruptSettings)
{
    struct Row {
        const char* why;
        std::vector<Setting> settings;
        int txControl, rxControl, txInterrupt, rxInterrupt;
    };
    // Interrupt values are read as numbers, so 2 stays 2. A control text must match its list
    // exactly, so a lowercase enable gives 0.
    const std::vector<Row> rows = {
        {"both enabled, both interrupts on", {}, 1, 1, 1, 1},
        {"Disable reads 0; interrupts off",
         {{items::kTx.control.textItem, L"Disable"}, {items::kTx.interrupt, L"0"}, {items::kRx.interrupt, L"2"}},
         0, 1, 0, 2},
        {"a control text not in the list reads as 0", {{items::kRx.control.textItem, L"enable"}}, 1, 0, 1, 1},
    };
    for (const Row& row : rows) {
        S_UARTValues values;
        ReadRow(row.settings, values);
        EXPECT_EQ(values.txControl, row.txControl) << row.why;
        EXPECT_EQ(values.rxControl, row.rxControl) << row.why;
        EXPECT_EQ(values.txInterrupt, row.txInterrupt) << row.why;
        EXPECT_EQ(values.rxInterrupt, row.rxInterrupt) << row.why;
    }
}

} // namespace
} // namespace tk8::emitra::test
