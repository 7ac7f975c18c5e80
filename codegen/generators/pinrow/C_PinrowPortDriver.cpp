/*
 * Builds the code of one I/O port. Run puts the settings into live update mode, Compute reads the
 * port into an S_PortValues, and Emit turns that into text. Compute records the six registers in a
 * fixed order, each present only when the chip's register lists name it. For P0 it also records
 * the three external interrupt enables and the shared edge register. Emit looks each item up in
 * C_PinrowRegisterTable for the language, fills its template, appends it with its mark and ends
 * with the port's closing template.
 */
#include "C_PinrowPortDriver.h"

#include <optional>

#include "CmPeripheralRegistry.h"
#include "C_Notation.h"
#include "CodeGenTypes.h"

namespace tk8::emitra {
namespace {

namespace pinrow = tk8::items::pinrow;
using enum E_PortRegisterKind;

// Mode 1: live editing, as a page has it while its settings are read.
constexpr int kLiveUpdateMode = 1;
// An external interrupt is on only when its enable is exactly 1.
constexpr int kEnabled = 1;
// Index 0 stands both for pin P0.0 and for port P0, the port whose marks the edge items are
// checked on.
constexpr int kFirstPin = 0;
// Choice values are written as binary digits; a register takes their low byte.
constexpr int kChoiceRadix = 2;
constexpr unsigned kByteMask = 0xFFu;

// The comment of each pin in the edge template: its edge name goes in when
// the pin's interrupt is on; otherwise its phrase, with the comma that
// separates it from its neighbour, goes out.
struct S_EdgeComment {
    const wchar_t* placeholder;
    const wchar_t* phrase;
};

// The first two phrases end in their comma and the last begins with it, so removing a pin's phrase
// removes one comma with it.
constexpr S_EdgeComment kEdgeComments[S_EdgeValues::kPins] = {
    {L"__P00TriggerValue_C", L"P00 set __P00TriggerValue_C,"},
    {L"__P01TriggerValue_C", L"P01 set __P01TriggerValue_C,"},
    {L"__P02TriggerValue_C", L",P02 set __P02TriggerValue_C"},
};

struct S_RegisterSlot {
    // Selects which member of the port's S_PortItems holds the register's item.
    int pinrow::S_PortItems::*item;
    E_PortRegisterKind kind;
};

// A port's registers in the order their fragments are written.
constexpr S_RegisterSlot kRegisterOrder[] = {
    {&pinrow::S_PortItems::mode, kMode},
    {&pinrow::S_PortItems::pullUp, kPullUp},
    {&pinrow::S_PortItems::data, kData},
    {&pinrow::S_PortItems::openDrain, kOpenDrain},
    {&pinrow::S_PortItems::wakeUp, kWakeUp},
    {&pinrow::S_PortItems::config, kConfig},
};

std::wstring ListItem(orlith::common::I_PeripheralSettings& settings, int list, int index)
{
    // Copied at once: the object may reuse the text for its next answer.
    const wchar_t* text = settings.GetListItem(list, index);
    // A null answer gives the empty text.
    return text != nullptr ? std::wstring(text) : std::wstring();
}

// The pin's two edge-select bits, as the low byte of the chosen entry's
// value; 0 when the chosen edge is not among the choices (index -1), which is
// never handed on as an index.
unsigned EdgeBits(const C_SettingsReader& read, const pinrow::S_ChoiceItems& choice)
{
    const int index = read.Settings().GetChoiceIndex(choice.indexList, choice.textItem);
    if (index < 0)
        return 0;
    return static_cast<unsigned>(read.Settings().GetChoiceValue(choice.valueItem, index, kChoiceRadix)) & kByteMask;
}

bool Marked(const C_SettingsReader& read, int port, int item)
{
    return read.Settings().IsMarked(port, item) != 0;
}

S_EdgeValues ComputeEdge(const C_SettingsReader& read)
{
    S_EdgeValues edge;
    for (int pin = 0; pin < S_EdgeValues::kPins; ++pin) {
        const pinrow::S_ExternalInterruptItems& items = pinrow::kExternalInterrupts[pin];
        edge.enabled[pin] = read.Int(items.enable) == kEnabled;
        // A pin that is off reads neither its edge bits nor its name.
        if (!edge.enabled[pin])
            continue;
        edge.bits[pin] = EdgeBits(read, items.edge);
        edge.names[pin] = read.Text(items.edge.textItem);
    }
    // Whether P0.0 is on goes in alongside the three pins' bits.
    edge.bytes = C_PinrowValues::EdgeBytes(edge.bits[0], edge.bits[1], edge.bits[2], edge.enabled[kFirstPin]);
    // The three edge texts write one register; the one marked carries the marks.
    edge.item = pinrow::kExternalInterrupts[2].edge.textItem;
    for (int pin = 0; pin < S_EdgeValues::kPins - 1; ++pin) {
        if (Marked(read, kFirstPin, pinrow::kExternalInterrupts[pin].edge.textItem)) {
            edge.item = pinrow::kExternalInterrupts[pin].edge.textItem;
            break;
        }
    }
    edge.marked = Marked(read, kFirstPin, edge.item);
    return edge;
}

} // namespace

std::set<int> C_PinrowPortDriver::ExistingRegisters(const C_SettingsReader& read)
{
    orlith::common::I_PeripheralSettings& settings = read.Settings();
    std::set<int> existing;
    // Each entry of the port list names a register list. Entries and registers whose names the
    // table does not know are skipped, and duplicates collapse in the set.
    const int ports = settings.GetListCount(pinrow::kPortList);
    for (int i = 0; i < ports; ++i) {
        const std::optional<int> list = C_PinrowRegisterTable::ItemOfName(ListItem(settings, pinrow::kPortList, i));
        if (!list)
            continue;
        const int registers = settings.GetListCount(*list);
        for (int j = 0; j < registers; ++j) {
            if (const std::optional<int> item = C_PinrowRegisterTable::ItemOfName(ListItem(settings, *list, j)))
                existing.insert(*item);
        }
    }
    return existing;
}

S_PortValues C_PinrowPortDriver::Compute(const C_SettingsReader& read, int port)
{
    S_PortValues values;
    values.port = port;
    // A port outside the port range yields values with no registers, and Emit returns the empty
    // text for it.
    if (port < 0 || port >= pinrow::kPortCount)
        return values;
    const std::set<int> existing = ExistingRegisters(read);
    const pinrow::S_PortItems& items = pinrow::kPorts[port];
    for (const S_RegisterSlot& slot : kRegisterOrder) {
        S_PortRegisterValues reg;
        reg.item = items.*slot.item;
        reg.kind = slot.kind;
        // A register the chip does not list is still recorded with its mark and value 0, and
        // RegisterText then writes nothing for it.
        reg.present = existing.contains(reg.item);
        reg.value = reg.present ? read.Int(reg.item) : 0;
        reg.marked = Marked(read, port, reg.item);
        values.registers.push_back(reg);
    }
    // Only P0 has the external interrupt enables and the edge register.
    if (port != kFirstPin)
        return values;
    for (const pinrow::S_ExternalInterruptItems& pin : pinrow::kExternalInterrupts) {
        S_PortRegisterValues reg;
        reg.item = pin.enable;
        reg.kind = kInterruptEnable;
        // Enables count as present, so whether they write anything rests on their value alone.
        reg.present = true;
        reg.value = read.Int(pin.enable);
        reg.marked = Marked(read, port, pin.enable);
        values.interruptEnables.push_back(reg);
    }
    values.hasEdge = true;
    values.edge = ComputeEdge(read);
    return values;
}

std::wstring C_PinrowPortDriver::Emit(const S_PortValues& values, int codeType, const TemplateLookup& templates)
{
    std::wstring out;
    if (values.port < 0 || values.port >= pinrow::kPortCount)
        return out;
    const auto append = [&](const S_PortRegisterValues& reg) {
        const S_PortPlaceholderRow* row = C_PinrowRegisterTable::Find(reg.item, codeType);
        // An item with no row for this language gives an empty fragment, which is still handed to
        // AppendMarked with the item's mark.
        const std::wstring text = row != nullptr ? RegisterText(reg, templates(row->section, row->key), *row)
                                                 : std::wstring();
        C_Notation::AppendMarked(out, text, reg.marked);
    };
    for (const S_PortRegisterValues& reg : values.registers)
        append(reg);
    for (const S_PortRegisterValues& reg : values.interruptEnables)
        append(reg);
    if (values.hasEdge) {
        const S_PortPlaceholderRow* row = C_PinrowRegisterTable::Find(values.edge.item, codeType);
        const std::wstring text = row != nullptr ? EdgeText(values.edge, templates(row->section, row->key), *row)
                                                 : std::wstring();
        C_Notation::AppendMarked(out, text, values.edge.marked);
    }
    const std::wstring key = codeType == kCodeTypeC ? L"LowIOcodeGenC" : L"LowIOcodeGenASM";
    // The closing template comes from the port's own section, as C_UnitRun::Section names it for
    // the port's unit.
    out += templates(C_UnitRun::Section(orlith::common::peripheral_units::kPinrow[values.port]), key);
    return out;
}

std::wstring C_PinrowPortDriver::Run(const C_SettingsReader& read, int port, int codeType,
                                     const TemplateLookup& templates)
{
    // Set before Compute, so every read that follows happens in live update mode.
    read.Settings().SetUpdateMode(kLiveUpdateMode);
    return Emit(Compute(read, port), codeType, templates);
}

std::wstring C_PinrowPortDriver::RegisterText(const S_PortRegisterValues& reg, const std::wstring& templ,
                                              const S_PortPlaceholderRow& row)
{
    // An enable writes its template unchanged only when its value is exactly 1, whatever its
    // presence.
    if (reg.kind == kInterruptEnable)
        return reg.value == kEnabled ? templ : std::wstring();
    if (!reg.present)
        return std::wstring();
    std::wstring text = templ;
    // Unsigned, so that no value from a chip file can overflow a shift or a product.
    const unsigned value = static_cast<unsigned>(reg.value);
    // A derived placeholder found in the template takes precedence and gets a value computed from
    // the register's value. Otherwise the row's own placeholder, if there is one, gets the value
    // itself; with neither, the template is returned as it is.
    if (const S_DerivedPlaceholder* derived = C_PinrowValues::DerivedPlaceholderIn(text))
        C_Notation::ReplaceAll(text, derived->placeholder, C_Notation::Hex2(derived->value(value)));
    else if (row.placeholder != nullptr)
        C_Notation::ReplaceAll(text, row.placeholder, C_Notation::Hex2(value));
    return text;
}

std::wstring C_PinrowPortDriver::EdgeText(const S_EdgeValues& edge, const std::wstring& templ,
                                          const S_PortPlaceholderRow& row)
{
    if (!edge.AnyEnabled())
        return std::wstring();
    // A template that needs P0.0 is dropped when P0.0 is off, even if other pins are on.
    if (!edge.enabled[kFirstPin] && C_PinrowValues::NeedsFirstPin(templ))
        return std::wstring();
    std::wstring text = templ;
    // A placeholder found in the template picks one byte of edge.bytes through its member pointer;
    // otherwise the row's placeholder gets the combined byte.
    if (const S_EdgePlaceholder* placeholder = C_PinrowValues::EdgePlaceholderIn(text))
        C_Notation::ReplaceAll(text, placeholder->placeholder, C_Notation::Hex2(edge.bytes.*placeholder->byte));
    else if (row.placeholder != nullptr)
        C_Notation::ReplaceAll(text, row.placeholder, C_Notation::Hex2(edge.bytes.all));
    // Each pin that is on gets its edge name in its comment, and each pin that is off has its
    // whole phrase removed, comma included.
    for (int pin = 0; pin < S_EdgeValues::kPins; ++pin) {
        if (edge.enabled[pin])
            C_Notation::ReplaceAll(text, kEdgeComments[pin].placeholder, edge.names[pin]);
        else
            C_Notation::RemoveAll(text, kEdgeComments[pin].phrase);
    }
    return text;
}

} // namespace tk8::emitra
