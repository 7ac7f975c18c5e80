/*
 * Reads the UART generator's settings into S_UARTValues and packs those values into register
 * bytes. Read handles the clock first, matching the clock text against kClockRows to find that
 * clock's baud list and byte lists, then the transmitter and receiver choices. A choice is found
 * by its index in one list, and its value is read at that index from a parallel value item as
 * binary digits. The byte functions only combine values already stored, so Read must run before
 * them.
 */
#include "C_UARTValues.h"

#include "UARTItems.h"

namespace tk8::emitra {
namespace {

namespace items = tk8::items::uart;

constexpr int kChoiceRadix = 2; // choice values are written as binary digits
constexpr int kNoChoice = -1;   // GetChoiceIndex: the text is not among the list's entries
constexpr unsigned kByteMask = 0xFFu;
constexpr unsigned kBaudByte2Shift = 3;

// Bits of the transmitter's and receiver's control bytes, each set by a
// setting whose value is exactly 1.
constexpr unsigned kTxBitA = 0x40;
constexpr unsigned kTxBitB = 0x20;
constexpr unsigned kTxBitC = 0x10;
constexpr unsigned kTx1BitA = 0x08;
constexpr unsigned kTx1BitB = 0x04;
constexpr unsigned kTx1Length = 0x02;
constexpr unsigned kRxBitA = 0x40;
constexpr unsigned kRxBitB = 0x20;
constexpr unsigned kRx1BitA = 0x10;
constexpr unsigned kRx1BitB = 0x08;
constexpr unsigned kRx1Length = 0x02;

// Returns the first row whose clock text matches exactly, or nullptr, which ReadClock treats as an
// unknown clock.
const items::S_ClockRow* ClockRowOf(const std::wstring& clockText)
{
    for (const items::S_ClockRow& row : items::kClockRows) {
        if (clockText == row.clockText)
            return &row;
    }
    return nullptr;
}

int ChoiceValue(const C_SettingsReader& settings, const items::S_ChoiceItems& choice)
{
    const int index = settings.Settings().GetChoiceIndex(choice.indexList, choice.textItem);
    return settings.Settings().GetChoiceValue(choice.valueItem, index, kChoiceRadix);
}

// The value of a choice only when one is made; otherwise `value` keeps what it held.
int ReadChosen(const C_SettingsReader& settings, const items::S_ChoiceItems& choice, int& value)
{
    const int index = settings.Settings().GetChoiceIndex(choice.indexList, choice.textItem);
    if (index != kNoChoice)
        value = settings.Settings().GetChoiceValue(choice.valueItem, index, kChoiceRadix);
    // The index is returned so callers can store -1, which marks a list with no choice and so no
    // buffer-length block.
    return index;
}

unsigned BitIf(int setting, unsigned bit)
{
    // Only exactly 1 sets the bit; 0, 2 or -1 all give 0.
    return setting == 1 ? bit : 0u;
}

void ReadClock(const C_SettingsReader& settings, S_UARTValues& values)
{
    values.clockText = settings.Text(items::kClockText);
    values.baudText = settings.Text(items::kBaudRate);
    const items::S_ClockRow* row = ClockRowOf(values.clockText);
    // For an unknown clock only baudIndex is reset; both baud bytes keep what the last read left.
    if (row == nullptr) {
        values.baudIndex = 0;
        return;
    }
    C_SettingsReader::I_PeripheralSettings& object = settings.Settings();
    values.baudIndex = object.GetChoiceIndex(row->baudList, items::kBaudRate);
    values.baudByte1 = static_cast<unsigned>(object.GetChoiceValue(row->baudByte1, values.baudIndex, kChoiceRadix)) &
                       kByteMask;
    values.baudByte2 = static_cast<unsigned>(object.GetChoiceValue(row->baudByte2, values.baudIndex, kChoiceRadix)) &
                       kByteMask;
}

} // namespace

void C_UARTValues::Read(const C_SettingsReader& settings, S_UARTValues& values)
{
    ReadClock(settings, values);

    values.txInterrupt = settings.Int(items::kTx.interrupt);
    values.txControl = ChoiceValue(settings, items::kTx.control);
    values.txBitA = ChoiceValue(settings, items::kTx.bitA);
    values.txBitB = ChoiceValue(settings, items::kTx.bitB);
    // Only the transmitter has a bit C, and its index is not kept.
    ReadChosen(settings, items::kTxBitC, values.txBitC);
    values.txLengthIndex = ReadChosen(settings, items::kTx.length, values.txLengthBit);

    values.rxInterrupt = settings.Int(items::kRx.interrupt);
    values.rxControl = ChoiceValue(settings, items::kRx.control);
    values.rxBitA = ChoiceValue(settings, items::kRx.bitA);
    values.rxBitB = ChoiceValue(settings, items::kRx.bitB);
    values.rxLengthIndex = ReadChosen(settings, items::kRx.length, values.rxLengthBit);
}

unsigned C_UARTValues::BaudRegister(const S_UARTValues& values)
{
    // Byte 2 fills bits 7..3 and byte 1 the low bits; byte2 5 and byte1 2 give (5 << 3) | 2 =
    // 0x2A, while byte2 0x20 shifts to 0x100 and is masked to 0.
    return ((values.baudByte2 << kBaudByte2Shift) & kByteMask) | (values.baudByte1 & kByteMask);
}

unsigned C_UARTValues::TxByte(const S_UARTValues& values)
{
    // With bits A and C at 1 and B at 0 this gives 0x40 | 0x10 = 0x50.
    return BitIf(values.txBitA, kTxBitA) | BitIf(values.txBitB, kTxBitB) | BitIf(values.txBitC, kTxBitC);
}

unsigned C_UARTValues::Tx1Byte(const S_UARTValues& values)
{
    return BitIf(values.txBitA, kTx1BitA) | BitIf(values.txBitB, kTx1BitB) | BitIf(values.txLengthBit, kTx1Length);
}

unsigned C_UARTValues::RxByte(const S_UARTValues& values)
{
    return BitIf(values.rxBitA, kRxBitA) | BitIf(values.rxBitB, kRxBitB);
}

unsigned C_UARTValues::Rx1Byte(const S_UARTValues& values)
{
    return BitIf(values.rxBitA, kRx1BitA) | BitIf(values.rxBitB, kRx1BitB) | BitIf(values.rxLengthBit, kRx1Length);
}

} // namespace tk8::emitra
