#include "C_UARTUnitEmitter.h"

#include <initializer_list>

#include "C_Notation.h"
#include "UARTItems.h"

namespace tk8::emitra {
namespace {

namespace items = tk8::items::uart;

constexpr const wchar_t* kClockSection = L"UART Code";
constexpr int kNoChoice = -1;

// The placeholder a template holds decides which form of a register it writes.
bool Holds(const std::wstring& text, std::wstring_view placeholder)
{
    return text.find(placeholder) != std::wstring::npos;
}

// The control template of a direction: which of the two forms holds the value.
std::wstring ControlBlock(std::wstring text, std::wstring_view secondForm, unsigned secondValue,
                          std::wstring_view firstForm, unsigned firstValue)
{
    if (Holds(text, secondForm))
        C_Notation::ReplaceAll(text, secondForm, C_Notation::Hex2(secondValue));
    else
        C_Notation::ReplaceAll(text, firstForm, C_Notation::Hex2(firstValue));
    return text;
}

// The buffer-length block: in C the bit as a number; in assembly the bit
// instruction, left as it is for a value that is not a bit.
std::wstring BufferLength(const C_UnitRun& run, int bit, std::wstring_view cPlaceholder,
                          std::wstring_view asmPlaceholder, std::wstring_view bitName)
{
    std::wstring text = run.Template(L"BufLenCodeGen");
    if (run.IsC())
        C_Notation::ReplaceAll(text, cPlaceholder, C_Notation::Dec1(bit));
    else if (bit == 0 || bit == 1)
        C_Notation::ReplaceAll(text, asmPlaceholder, C_Notation::BitInstruction(bitName, bit == 1));
    return text;
}

// The setting id a block shared by several settings is marked by: the first
// of `ids` that is marked, else `fallback`.
int MarkedAmong(const C_UnitRun& run, std::initializer_list<int> ids, int fallback)
{
    for (const int id : ids) {
        if (run.Read().Settings().IsMarked(run.Unit(), id) != 0)
            return id;
    }
    return fallback;
}

} // namespace

void C_UARTUnitEmitter::Clock(C_UnitRun& run, const S_UARTValues& values, const C_UnitRun::TemplateLookup& templates)
{
    const std::wstring suffix = run.IsC() ? L"C" : L"ASM";
    std::wstring baud = templates(kClockSection, L"URRXCodeGen" + suffix);
    if (Holds(baud, L"__URBRCValue")) {
        C_Notation::ReplaceAll(baud, L"__URBRCValue", C_Notation::Hex2(C_UARTValues::BaudRegister(values)));
    } else {
        C_Notation::ReplaceAll(baud, L"__URRXvalue", C_Notation::Hex2(values.baudByte1));
        C_Notation::ReplaceAll(baud, L"__URCRValue", C_Notation::Hex2(values.baudByte2));
    }
    C_Notation::ReplaceAll(baud, L"__URCLK_C", values.clockText);
    C_Notation::ReplaceAll(baud, L"__URBautrate_C", values.baudText);
    if (values.clockText == items::kClockSelectText)
        baud += templates(kClockSection, L"UCLKSCodeGen" + suffix);
    run.Emit(items::kBaudRate, baud);
}

void C_UARTUnitEmitter::Transmitter(C_UnitRun& run, const S_UARTValues& values)
{
    if (values.txInterrupt != 0)
        run.Emit(items::kTx.interrupt, run.Template(L"InterruptCodeGen"));
    if (values.txLengthIndex != kNoChoice)
        run.Emit(items::kTx.length.textItem,
                 BufferLength(run, values.txLengthBit, L"__FUTXMValue", L"__FUTXMASMValue", L"FUTXM"));
    // Bits A, B and C share one block; the mark goes with whichever was changed.
    const int controlId = MarkedAmong(run, {items::kTx.bitA.textItem, items::kTx.bitB.textItem, items::kTxBitC.textItem},
                                      items::kTx.bitA.textItem);
    run.Emit(controlId, ControlBlock(run.Template(L"URTXCodeGen"), L"__URTXValue1", C_UARTValues::Tx1Byte(values),
                                     L"__URTXValue", C_UARTValues::TxByte(values)));
    run.Emit(items::kTx.control.textItem,
             run.Template(values.txControl != 0 ? L"ConSetCodeGen" : L"ConClrCodeGen"));
}

void C_UARTUnitEmitter::Receiver(C_UnitRun& run, const S_UARTValues& values)
{
    if (values.rxInterrupt != 0)
        run.Emit(items::kRx.interrupt, run.Template(L"InterruptCodeGen"));
    if (values.rxLengthIndex != kNoChoice)
        run.Emit(items::kRx.length.textItem,
                 BufferLength(run, values.rxLengthBit, L"__FURXMValue", L"__FURXMASMValue", L"FURXM"));
    // Bits A and B share one block too; it goes with bit B unless bit A was changed.
    const int checkId = MarkedAmong(run, {items::kRx.bitA.textItem}, items::kRx.bitB.textItem);
    run.Emit(checkId, ControlBlock(run.Template(L"URRXCheckCodeGen"), L"__URRXCheckValue1",
                                  C_UARTValues::Rx1Byte(values), L"__URRXCheckValue", C_UARTValues::RxByte(values)));
    run.Emit(items::kRx.control.textItem,
             run.Template(values.rxControl != 0 ? L"ConSetCodeGen" : L"ConClrCodeGen"));
}

} // namespace tk8::emitra
