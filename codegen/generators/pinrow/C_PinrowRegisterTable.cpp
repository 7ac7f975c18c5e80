/*
 * Holds the port generator's two fixed lookup tables and the linear searches over them. The
 * placeholder table ties each setting item, in each of the two languages, to the template section
 * and key that write it and to the placeholder its value replaces. The name table maps the port
 * and register names used in a chip's port lists to setting items. Both tables are constexpr
 * arrays in an anonymous namespace, so the spans and row pointers handed out refer to static
 * storage. Find and ItemOfName return the first matching row in table order, so row order decides
 * between duplicates.
 */
#include "C_PinrowRegisterTable.h"

#include "CodeGenTypes.h"
#include "PinrowItems.h"

namespace tk8::emitra {
namespace {

using tk8::items::pinrow::kExternalInterrupts;
using tk8::items::pinrow::kPorts;
using enum E_PortRegisterKind;

// Short aliases keep every table row on one line: kPort[n] holds port n's register items and list
// item, and kPin[n] holds the enable item and edge text item of external interrupt n.
constexpr const auto& kPort = kPorts;
// The three pins' edge rows all name section "P0 Code", the same Trigger keys and "__P0COUNT", so
// looking up any pin's edge item reaches the one shared edge template.
constexpr const auto& kPin = kExternalInterrupts;
// Every entry in the placeholder table is a C row followed directly by the assembly row for the
// same item, using these two code types.
constexpr int kC = kCodeTypeC;
// The interrupt enable rows carry a null placeholder, so code that reads a row's placeholder must
// test it before use.
constexpr int kAsm = kCodeTypeAsm;

// Which template each setting fills, and with which placeholder. The three
// edge texts share one edge register and one template: which of them is
// marked decides only where the "@" marks go.
constexpr S_PortPlaceholderRow kPlaceholderRows[] = {
    {kPin[0].edge.textItem, kEdge, kC, L"P0 Code", L"TriggerCodeGenC", L"__P0COUNT"},
    {kPin[0].edge.textItem, kEdge, kAsm, L"P0 Code", L"TriggerCodeGenASM", L"__P0COUNT"},
    {kPin[1].edge.textItem, kEdge, kC, L"P0 Code", L"TriggerCodeGenC", L"__P0COUNT"},
    {kPin[1].edge.textItem, kEdge, kAsm, L"P0 Code", L"TriggerCodeGenASM", L"__P0COUNT"},
    {kPin[2].edge.textItem, kEdge, kC, L"P0 Code", L"TriggerCodeGenC", L"__P0COUNT"},
    {kPin[2].edge.textItem, kEdge, kAsm, L"P0 Code", L"TriggerCodeGenASM", L"__P0COUNT"},
    {kPort[0].mode, kMode, kC, L"P0M Code", L"CodeGenC", L"__P0MValue"},
    {kPort[0].mode, kMode, kAsm, L"P0M Code", L"CodeGenASM", L"__P0MValue"},
    {kPort[1].mode, kMode, kC, L"P1M Code", L"CodeGenC", L"__P1MValue"},
    {kPort[1].mode, kMode, kAsm, L"P1M Code", L"CodeGenASM", L"__P1MValue"},
    {kPort[2].mode, kMode, kC, L"P2M Code", L"CodeGenC", L"__P2MValue"},
    {kPort[2].mode, kMode, kAsm, L"P2M Code", L"CodeGenASM", L"__P2MValue"},
    {kPort[3].mode, kMode, kC, L"P3M Code", L"CodeGenC", L"__P3MValue"},
    {kPort[3].mode, kMode, kAsm, L"P3M Code", L"CodeGenASM", L"__P3MValue"},
    {kPort[4].mode, kMode, kC, L"P4M Code", L"CodeGenC", L"__P4MValue"},
    {kPort[4].mode, kMode, kAsm, L"P4M Code", L"CodeGenASM", L"__P4MValue"},
    {kPort[5].mode, kMode, kC, L"P5M Code", L"CodeGenC", L"__P5MValue"},
    {kPort[5].mode, kMode, kAsm, L"P5M Code", L"CodeGenASM", L"__P5MValue"},
    {kPort[0].pullUp, kPullUp, kC, L"P0UR Code", L"CodeGenC", L"__P0URValue"},
    {kPort[0].pullUp, kPullUp, kAsm, L"P0UR Code", L"CodeGenASM", L"__P0URValue"},
    {kPort[1].pullUp, kPullUp, kC, L"P1UR Code", L"CodeGenC", L"__P1URValue"},
    {kPort[1].pullUp, kPullUp, kAsm, L"P1UR Code", L"CodeGenASM", L"__P1URValue"},
    {kPort[2].pullUp, kPullUp, kC, L"P2UR Code", L"CodeGenC", L"__P2URValue"},
    {kPort[2].pullUp, kPullUp, kAsm, L"P2UR Code", L"CodeGenASM", L"__P2URValue"},
    {kPort[3].pullUp, kPullUp, kC, L"P3UR Code", L"CodeGenC", L"__P3URValue"},
    {kPort[3].pullUp, kPullUp, kAsm, L"P3UR Code", L"CodeGenASM", L"__P3URValue"},
    {kPort[4].pullUp, kPullUp, kC, L"P4UR Code", L"CodeGenC", L"__P4URValue"},
    {kPort[4].pullUp, kPullUp, kAsm, L"P4UR Code", L"CodeGenASM", L"__P4URValue"},
    {kPort[5].pullUp, kPullUp, kC, L"P5UR Code", L"CodeGenC", L"__P5URValue"},
    {kPort[5].pullUp, kPullUp, kAsm, L"P5UR Code", L"CodeGenASM", L"__P5URValue"},
    {kPort[0].data, kData, kC, L"P0DR Code", L"CodeGenC", L"__P0DRValue"},
    {kPort[0].data, kData, kAsm, L"P0DR Code", L"CodeGenASM", L"__P0DRValue"},
    {kPort[1].data, kData, kC, L"P1DR Code", L"CodeGenC", L"__P1DRValue"},
    {kPort[1].data, kData, kAsm, L"P1DR Code", L"CodeGenASM", L"__P1DRValue"},
    {kPort[2].data, kData, kC, L"P2DR Code", L"CodeGenC", L"__P2DRValue"},
    {kPort[2].data, kData, kAsm, L"P2DR Code", L"CodeGenASM", L"__P2DRValue"},
    {kPort[3].data, kData, kC, L"P3DR Code", L"CodeGenC", L"__P3DRValue"},
    {kPort[3].data, kData, kAsm, L"P3DR Code", L"CodeGenASM", L"__P3DRValue"},
    {kPort[4].data, kData, kC, L"P4DR Code", L"CodeGenC", L"__P4DRValue"},
    {kPort[4].data, kData, kAsm, L"P4DR Code", L"CodeGenASM", L"__P4DRValue"},
    {kPort[5].data, kData, kC, L"P5DR Code", L"CodeGenC", L"__P5DRValue"},
    {kPort[5].data, kData, kAsm, L"P5DR Code", L"CodeGenASM", L"__P5DRValue"},
    {kPort[0].openDrain, kOpenDrain, kC, L"P0OC Code", L"CodeGenC", L"__P0OCValue"},
    {kPort[0].openDrain, kOpenDrain, kAsm, L"P0OC Code", L"CodeGenASM", L"__P0OCValue"},
    {kPort[1].openDrain, kOpenDrain, kC, L"P1OC Code", L"CodeGenC", L"__P1OCValue"},
    {kPort[1].openDrain, kOpenDrain, kAsm, L"P1OC Code", L"CodeGenASM", L"__P1OCValue"},
    {kPort[2].openDrain, kOpenDrain, kC, L"P2OC Code", L"CodeGenC", L"__P2OCValue"},
    {kPort[2].openDrain, kOpenDrain, kAsm, L"P2OC Code", L"CodeGenASM", L"__P2OCValue"},
    {kPort[3].openDrain, kOpenDrain, kC, L"P3OC Code", L"CodeGenC", L"__P3OCValue"},
    {kPort[3].openDrain, kOpenDrain, kAsm, L"P3OC Code", L"CodeGenASM", L"__P3OCValue"},
    {kPort[4].openDrain, kOpenDrain, kC, L"P4OC Code", L"CodeGenC", L"__P4OCValue"},
    {kPort[4].openDrain, kOpenDrain, kAsm, L"P4OC Code", L"CodeGenASM", L"__P4OCValue"},
    {kPort[5].openDrain, kOpenDrain, kC, L"P5OC Code", L"CodeGenC", L"__P5OCValue"},
    {kPort[5].openDrain, kOpenDrain, kAsm, L"P5OC Code", L"CodeGenASM", L"__P5OCValue"},
    {kPort[0].wakeUp, kWakeUp, kC, L"P0W Code", L"CodeGenC", L"__P0WValue"},
    {kPort[0].wakeUp, kWakeUp, kAsm, L"P0W Code", L"CodeGenASM", L"__P0WValue"},
    {kPort[1].wakeUp, kWakeUp, kC, L"P1W Code", L"CodeGenC", L"__P1WValue"},
    {kPort[1].wakeUp, kWakeUp, kAsm, L"P1W Code", L"CodeGenASM", L"__P1WValue"},
    {kPort[2].wakeUp, kWakeUp, kC, L"P2W Code", L"CodeGenC", L"__P2WValue"},
    {kPort[2].wakeUp, kWakeUp, kAsm, L"P2W Code", L"CodeGenASM", L"__P2WValue"},
    {kPort[3].wakeUp, kWakeUp, kC, L"P3W Code", L"CodeGenC", L"__P3WValue"},
    {kPort[3].wakeUp, kWakeUp, kAsm, L"P3W Code", L"CodeGenASM", L"__P3WValue"},
    {kPort[4].wakeUp, kWakeUp, kC, L"P4W Code", L"CodeGenC", L"__P4WValue"},
    {kPort[4].wakeUp, kWakeUp, kAsm, L"P4W Code", L"CodeGenASM", L"__P4WValue"},
    {kPort[5].wakeUp, kWakeUp, kC, L"P5W Code", L"CodeGenC", L"__P5WValue"},
    {kPort[5].wakeUp, kWakeUp, kAsm, L"P5W Code", L"CodeGenASM", L"__P5WValue"},
    {kPort[0].config, kConfig, kC, L"P0CON Code", L"CodeGenC", L"__P0CONValue"},
    {kPort[0].config, kConfig, kAsm, L"P0CON Code", L"CodeGenASM", L"__P0CONValue"},
    {kPort[1].config, kConfig, kC, L"P1CON Code", L"CodeGenC", L"__P1CONValue"},
    {kPort[1].config, kConfig, kAsm, L"P1CON Code", L"CodeGenASM", L"__P1CONValue"},
    {kPort[2].config, kConfig, kC, L"P2CON Code", L"CodeGenC", L"__P2CONValue"},
    {kPort[2].config, kConfig, kAsm, L"P2CON Code", L"CodeGenASM", L"__P2CONValue"},
    {kPort[3].config, kConfig, kC, L"P3CON Code", L"CodeGenC", L"__P3CONValue"},
    {kPort[3].config, kConfig, kAsm, L"P3CON Code", L"CodeGenASM", L"__P3CONValue"},
    {kPort[4].config, kConfig, kC, L"P4CON Code", L"CodeGenC", L"__P4CONValue"},
    {kPort[4].config, kConfig, kAsm, L"P4CON Code", L"CodeGenASM", L"__P4CONValue"},
    {kPort[5].config, kConfig, kC, L"P5CON Code", L"CodeGenC", L"__P5CONValue"},
    {kPort[5].config, kConfig, kAsm, L"P5CON Code", L"CodeGenASM", L"__P5CONValue"},
    {kPin[0].enable, kInterruptEnable, kC, L"P00 Code", L"CodeGenC", nullptr},
    {kPin[0].enable, kInterruptEnable, kAsm, L"P00 Code", L"CodeGenASM", nullptr},
    {kPin[1].enable, kInterruptEnable, kC, L"P01 Code", L"CodeGenC", nullptr},
    {kPin[1].enable, kInterruptEnable, kAsm, L"P01 Code", L"CodeGenASM", nullptr},
    {kPin[2].enable, kInterruptEnable, kC, L"P02 Code", L"CodeGenC", nullptr},
    {kPin[2].enable, kInterruptEnable, kAsm, L"P02 Code", L"CodeGenASM", nullptr},
};

// The names a chip's port lists use. "NULL" stands for the first port's
// list, as some chip files name it.
constexpr S_PortName kNames[] = {
    {L"NULL", kPort[0].registerList},
    {L"P0", kPort[0].registerList},
    {L"P1", kPort[1].registerList},
    {L"P2", kPort[2].registerList},
    {L"P3", kPort[3].registerList},
    {L"P4", kPort[4].registerList},
    {L"P5", kPort[5].registerList},
    {L"P0M", kPort[0].mode},
    {L"P0UR", kPort[0].pullUp},
    {L"P0DR", kPort[0].data},
    {L"P0OC", kPort[0].openDrain},
    {L"P0W", kPort[0].wakeUp},
    {L"P0CON", kPort[0].config},
    {L"P1M", kPort[1].mode},
    {L"P1UR", kPort[1].pullUp},
    {L"P1DR", kPort[1].data},
    {L"P1OC", kPort[1].openDrain},
    {L"P1W", kPort[1].wakeUp},
    {L"P1CON", kPort[1].config},
    {L"P2M", kPort[2].mode},
    {L"P2UR", kPort[2].pullUp},
    {L"P2DR", kPort[2].data},
    {L"P2OC", kPort[2].openDrain},
    {L"P2W", kPort[2].wakeUp},
    {L"P2CON", kPort[2].config},
    {L"P3M", kPort[3].mode},
    {L"P3UR", kPort[3].pullUp},
    {L"P3DR", kPort[3].data},
    {L"P3OC", kPort[3].openDrain},
    {L"P3W", kPort[3].wakeUp},
    {L"P3CON", kPort[3].config},
    {L"P4M", kPort[4].mode},
    {L"P4UR", kPort[4].pullUp},
    {L"P4DR", kPort[4].data},
    {L"P4OC", kPort[4].openDrain},
    {L"P4W", kPort[4].wakeUp},
    {L"P4CON", kPort[4].config},
    {L"P5M", kPort[5].mode},
    {L"P5UR", kPort[5].pullUp},
    {L"P5DR", kPort[5].data},
    {L"P5OC", kPort[5].openDrain},
    {L"P5W", kPort[5].wakeUp},
    {L"P5CON", kPort[5].config},
};

} // namespace

// The view covers the whole array: the edge rows first, then the six port registers kind by kind
// for ports 0..5, then the three interrupt enables.
std::span<const S_PortPlaceholderRow> C_PinrowRegisterTable::PlaceholderRows()
{
    return kPlaceholderRows;
}

// Scans the rows in order and returns the address of the first one whose item and language both
// match; the pointer stays valid because it points into static storage.
const S_PortPlaceholderRow* C_PinrowRegisterTable::Find(int item, int codeType)
{
    // Any code type other than kCodeTypeC is folded into kCodeTypeAsm, because the table holds
    // rows of only those two code types. Example: Find(kPort[2].pullUp, kCodeTypeC) gives the
    // "P2UR Code"/"CodeGenC"/"__P2URValue" row, and any other code type gives its "CodeGenASM"
    // neighbour.
    const int language = codeType == kCodeTypeC ? kCodeTypeC : kCodeTypeAsm;
    for (const S_PortPlaceholderRow& row : kPlaceholderRows) {
        if (row.item == item && row.codeType == language)
            return &row;
    }
    // Null when no row carries the item in that language; callers must test for it.
    return nullptr;
}

// Table order: "NULL", then P0..P5, then each port's six register names in the order M, UR, DR,
// OC, W, CON.
std::span<const S_PortName> C_PinrowRegisterTable::Names()
{
    return kNames;
}

// The whole name is compared with each row's name, case-sensitively. "NULL" and "P0" both give
// port 0's register list item. A longer name such as "P0MX" or a prefix such as "P0C" matches
// nothing.
std::optional<int> C_PinrowRegisterTable::ItemOfName(std::wstring_view name)
{
    for (const S_PortName& row : kNames) {
        if (name == row.name)
            return row.item;
    }
    // An unknown name gives nullopt rather than a sentinel, so no item value has to be reserved to
    // mean "not found".
    return std::nullopt;
}

bool C_PinrowRegisterTable::IsPortRegister(E_PortRegisterKind kind)
{
    // Relies on the enum's numbering: the six port registers are 0..5, and kInterruptEnable (6)
    // and kEdge (7) follow them. Renumbering the kinds or inserting one before kConfig changes
    // this test. The scoped enum compares by its underlying int values.
    return kind <= kConfig;
}

} // namespace tk8::emitra
