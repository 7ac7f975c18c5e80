// What the port driver computes from the settings, and the fragments it
// fills from those values: one row per case, each with the worked value it
// must give.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "C_PinrowPortDriver.h"
#include "C_PinrowValues.h"
#include "CodeGenTypes.h"
#include "PinrowItems.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {
namespace {

namespace pinrow = tk8::items::pinrow;
using enum E_PortRegisterKind;
using Setting = std::pair<int, const wchar_t*>;

// Item sets of ports 0 and 1 and of the external-interrupt pins P0.0 to P0.2.
constexpr const pinrow::S_PortItems& kP0 = pinrow::kPorts[0];
constexpr const pinrow::S_PortItems& kP1 = pinrow::kPorts[1];
constexpr const pinrow::S_ExternalInterruptItems& kPin0 = pinrow::kExternalInterrupts[0];
constexpr const pinrow::S_ExternalInterruptItems& kPin1 = pinrow::kExternalInterrupts[1];
constexpr const pinrow::S_ExternalInterruptItems& kPin2 = pinrow::kExternalInterrupts[2];

// Pairs are applied in order, so a later pair for the same item replaces an earlier one. The edge
// test relies on this to override a chosen edge text.
C_TextSettings SettingsOf(const std::vector<Setting>& settings)
{
    C_TextSettings s;
    for (const Setting& setting : settings)
        s.Set(setting.first, setting.second);
    return s;
}

// EdgeBytes packs three two-bit edge codes. all is e0 | e1 << 2 | e2 << 4. c1 is e0 << 3, but only
// when firstPin is set. c3 is c1 | e1 << 1. c4 is c1 | 0x80, again only when firstPin is set.
TEST(PinrowValues, EdgeBytes)
{
    struct Row {
        const char* why;
        unsigned e0, e1, e2;
        bool firstPin;
        S_EdgeBytes expected;
    };
    const Row rows[] = {
        {"all off", 0, 0, 0, false, {0x00, 0x00, 0x00, 0x00}},
        // all = 01 | 00 << 2 | 11 << 4; c1 = 01 << 3; c4 = c1 | 0x80
        {"P0.0 falling, P0.2 both", 1, 0, 3, true, {0x31, 0x08, 0x08, 0x88}},
        // all = 10 | 11 << 2 | 01 << 4 = 0x1E; c1 = 0x10; c3 = 0x10 | 11 << 1 = 0x16
        {"all three", 2, 3, 1, true, {0x1E, 0x10, 0x16, 0x90}},
        // P0.0 off: c1 = 0, c3 = 10 << 1 = 0x04, c4 without the enable bit
        {"P0.0 off", 0, 2, 3, false, {0x38, 0x00, 0x04, 0x00}},
        // a value list with more than two bits: the bytes keep their low eight bits
        {"over-wide edge bits", 0, 0, 0xFF, false, {0xF0, 0x00, 0x00, 0x00}},
    };
    for (const Row& row : rows) {
        const S_EdgeBytes bytes = C_PinrowValues::EdgeBytes(row.e0, row.e1, row.e2, row.firstPin);
        EXPECT_EQ(bytes.all, row.expected.all) << row.why;
        EXPECT_EQ(bytes.c1, row.expected.c1) << row.why;
        EXPECT_EQ(bytes.c3, row.expected.c3) << row.why;
        EXPECT_EQ(bytes.c4, row.expected.c4) << row.why;
    }
}

// DerivedPlaceholderIn returns the table entry whose name occurs in the text. Its value function
// turns the register value into the derived one.
TEST(PinrowValues, DerivedRegisterPlaceholders)
{
    struct Row {
        const wchar_t* placeholder;
        unsigned value;
        unsigned expected;
    };
    // 0x2D = 0010 1101.
    const Row rows[] = {
        {L"__P0OCValue1", 0x2D, 0x0B}, // 0x2D >> 2
        {L"__P1OCValue1", 0x2D, 0xB4}, // 0x2D * 4
        {L"__P1OCValue1", 0xFF, 0x3FC}, // not cut to a byte
        {L"__P1OCValue2", 0x2D, 0x01}, // 0x2D & 3
        {L"__P1OCValue3", 0x2D, 0x18}, // (0x2D & 0xC) * 2
        {L"__P1OCValue4", 0x2D, 0xA0}, // (0x2D & 7) << 5
        {L"__P1OCValue5", 0x2D, 0x01}, // 0x2D & 3
        {L"__P1OCValue6", 0x2D, 0x04}, // 0x2D & 4
        {L"__P1OCValue7", 0x2D, 0x04}, // (0x2D >> 3) & 0xC
        {L"__P1OCValue8", 0x2D, 0x0C}, // ((1 * 2) | 4) * 2
        {L"__P1OCValue8", 0x02, 0x00}, // bits 0 and 2 clear
    };
    for (const Row& row : rows) {
        const S_DerivedPlaceholder* derived = C_PinrowValues::DerivedPlaceholderIn(row.placeholder);
        ASSERT_NE(derived, nullptr) << row.placeholder;
        EXPECT_EQ(std::wstring(derived->placeholder), row.placeholder);
        EXPECT_EQ(derived->value(row.value), row.expected) << row.placeholder;
    }
    // The plain __P1OCValue, with no digit after it, matches no derived entry.
    EXPECT_EQ(C_PinrowValues::DerivedPlaceholderIn(L"\\P1OC = __P1OCValue;"), nullptr);
}

// ExistingRegisters reads the port list and each listed port's register list, and returns the item
// ids of every register named in them.
TEST(PinrowCompute, ExistingRegistersFollowThePortLists)
{
    struct Row {
        const char* why;
        std::vector<Setting> settings;
        std::set<int> expected;
    };
    const Row rows[] = {
        {"each listed port's registers",
         {{pinrow::kPortList, L"P0|P2"}, {kP0.registerList, L"P0M|P0W"}, {pinrow::kPorts[2].registerList, L"P2DR"}},
         {kP0.mode, kP0.wakeUp, pinrow::kPorts[2].data}},
        {"a port list 0 does not name adds nothing", {{pinrow::kPortList, L"P0"}, {kP0.registerList, L"P0M"},
                                                      {kP1.registerList, L"P1M"}}, {kP0.mode}},
        {"unknown and empty names are skipped", {{pinrow::kPortList, L"P7|P0||p1"}, {kP0.registerList, L"P0Z|P0M||"}},
         {kP0.mode}},
        {"a port whose list does not exist", {{pinrow::kPortList, L"P4"}}, {}},
        {"NULL reads the first port's list", {{pinrow::kPortList, L"NULL"}, {kP0.registerList, L"P0UR"}}, {kP0.pullUp}},
        {"no port list at all", {{kP0.registerList, L"P0M"}}, {}},
        {"a register counts wherever it is named", {{pinrow::kPortList, L"P1"}, {kP1.registerList, L"P1M|P5CON"}},
         {kP1.mode, pinrow::kPorts[5].config}},
    };
    for (const Row& row : rows) {
        C_TextSettings s = SettingsOf(row.settings);
        EXPECT_EQ(C_PinrowPortDriver::ExistingRegisters(C_SettingsReader(s)), row.expected) << row.why;
    }
}

TEST(PinrowCompute, PortRegistersInWritingOrder)
{
    // Port 1's list names only pull-up and configuration, so mode, data, open-drain and wake-up
    // are absent and read as 0.
    C_TextSettings s = SettingsOf({{pinrow::kPortList, L"P1"}, {kP1.registerList, L"P1UR|P1CON"},
                                   {kP1.mode, L"7"}, {kP1.pullUp, L"12"}, {kP1.config, L"-1"}});
    // Marks are pairs of port and item, and only pairs with the port being computed count.
    s.marked.insert({1, kP1.config});
    s.marked.insert({0, kP1.pullUp}); // another port's mark
    // Compute lists the port's six registers in a fixed order. Each is present only when its
    // port's register list names it, and its value is read only then.
    const S_PortValues v = C_PinrowPortDriver::Compute(C_SettingsReader(s), 1);
    EXPECT_EQ(v.port, 1);
    EXPECT_TRUE(v.interruptEnables.empty());
    // Port 1 gets no interrupt enables and no edge register.
    EXPECT_FALSE(v.hasEdge);
    // mode, pull-up, data, open-drain, wake-up, configuration; values read only when listed
    const std::vector<std::tuple<int, E_PortRegisterKind, bool, int, bool>> expected = {
        {kP1.mode, kMode, false, 0, false},       {kP1.pullUp, kPullUp, true, 12, false},
        {kP1.data, kData, false, 0, false},       {kP1.openDrain, kOpenDrain, false, 0, false},
        {kP1.wakeUp, kWakeUp, false, 0, false},   {kP1.config, kConfig, true, -1, true},
    };
    ASSERT_EQ(v.registers.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const S_PortRegisterValues& r = v.registers[i];
        EXPECT_EQ(std::tuple(r.item, r.kind, r.present, r.value, r.marked), expected[i]) << i;
    }
}

TEST(PinrowCompute, PortsOutsideZeroToFiveComputeNothing)
{
    C_TextSettings s = SettingsOf({{pinrow::kPortList, L"P0"}, {kP0.registerList, L"P0M"}});
    // -1 and kPortCount lie just outside the valid ports on either side.
    for (const int port : {-1, pinrow::kPortCount}) {
        const S_PortValues v = C_PinrowPortDriver::Compute(C_SettingsReader(s), port);
        EXPECT_TRUE(v.registers.empty());
        EXPECT_FALSE(v.hasEdge);
        // Emit writes nothing for out-of-range ports, even with a lookup that returns text for
        // every key.
        EXPECT_EQ(C_PinrowPortDriver::Emit(v, kCodeTypeC, [](std::wstring_view, std::wstring_view) -> const std::wstring& {
                      static const std::wstring any = L"text";
                      return any;
                  }),
                  L"");
    }
}

TEST(PinrowCompute, ExternalInterruptsAndTheirEdgeRegister)
{
    // Each pin's edge text is found in its index list, and the value at that index is read from
    // 01|10|11 as binary, so Rising gives 2. Rows append their settings after these.
    const std::vector<Setting> choices = {
        {kPin0.edge.indexList, L"Falling|Rising|Both"}, {kPin0.edge.valueItem, L"01|10|11"},
        {kPin1.edge.indexList, L"Falling|Rising|Both"}, {kPin1.edge.valueItem, L"01|10|11"},
        {kPin2.edge.indexList, L"Falling|Rising|Both"}, {kPin2.edge.valueItem, L"01|10|11"},
        {kPin0.edge.textItem, L"Falling"}, {kPin1.edge.textItem, L"Rising"}, {kPin2.edge.textItem, L"Both"}};
    struct Row {
        const char* why;
        std::vector<Setting> settings;
        std::set<std::pair<int, int>> marked;
        std::array<bool, 3> enabled;
        std::array<unsigned, 3> bits;
        std::array<std::wstring, 3> names;
        int item;
        bool marked_;
    };
    // With no edge marked, item falls back to P0.2's edge text and marked is false. P0.0's mark
    // beats P0.1's, and a pin counts as on only with an enable of 1.
    const Row rows[] = {
        {"all three on", {{kPin0.enable, L"1"}, {kPin1.enable, L"1"}, {kPin2.enable, L"1"}}, {},
         {true, true, true}, {1, 2, 3}, {L"Falling", L"Rising", L"Both"}, kPin2.edge.textItem, false},
        {"an enable of 2 is off: its edge is not read", {{kPin0.enable, L"1"}, {kPin1.enable, L"2"}}, {},
         {true, false, false}, {1, 0, 0}, {L"Falling", L"", L""}, kPin2.edge.textItem, false},
        {"an edge text not among the choices (index -1) gives bits 0 and keeps its name",
         {{kPin0.enable, L"1"}, {kPin0.edge.textItem, L"Any"}}, {}, {true, false, false}, {0, 0, 0},
         {L"Any", L"", L""}, kPin2.edge.textItem, false},
        {"P0.1's edge marked carries the marks", {{kPin1.enable, L"1"}}, {{0, kPin1.edge.textItem}},
         {false, true, false}, {0, 2, 0}, {L"", L"Rising", L""}, kPin1.edge.textItem, true},
        {"P0.0's mark wins over P0.1's", {}, {{0, kPin0.edge.textItem}, {0, kPin1.edge.textItem}},
         {false, false, false}, {0, 0, 0}, {L"", L"", L""}, kPin0.edge.textItem, true},
        {"P0.2's edge marked", {}, {{0, kPin2.edge.textItem}}, {false, false, false}, {0, 0, 0}, {L"", L"", L""},
         kPin2.edge.textItem, true},
        {"a mark on another port does not count", {}, {{1, kPin0.edge.textItem}}, {false, false, false}, {0, 0, 0},
         {L"", L"", L""}, kPin2.edge.textItem, false},
    };
    for (const Row& row : rows) {
        std::vector<Setting> settings = choices;
        settings.insert(settings.end(), row.settings.begin(), row.settings.end());
        C_TextSettings s = SettingsOf(settings);
        s.marked = row.marked;
        const S_PortValues v = C_PinrowPortDriver::Compute(C_SettingsReader(s), 0);
        ASSERT_TRUE(v.hasEdge) << row.why;
        EXPECT_EQ(v.edge.enabled, row.enabled) << row.why;
        EXPECT_EQ(v.edge.bits, row.bits) << row.why;
        EXPECT_EQ(v.edge.names, row.names) << row.why;
        EXPECT_EQ(v.edge.item, row.item) << row.why;
        EXPECT_EQ(v.edge.marked, row.marked_) << row.why;
        // There is one interrupt enable per pin even when all are off; the second belongs to P0.1.
        ASSERT_EQ(v.interruptEnables.size(), 3u) << row.why;
        EXPECT_EQ(v.interruptEnables[1].item, kPin1.enable);
        EXPECT_EQ(v.interruptEnables[1].kind, kInterruptEnable);
    }
}

// Text settings that fail the test when a choice value is asked for at a
// negative index: a settings object need not guard its lists against one.
class C_StrictChoices : public C_TextSettings {
public:
    // The check is followed by the base lookup, so computed values match those of plain text
    // settings.
    int GetChoiceValue(int valueItem, int index, int radix) override
    {
        EXPECT_GE(index, 0) << "choice value asked at index " << index << " of item " << valueItem;
        return C_TextSettings::GetChoiceValue(valueItem, index, radix);
    }
};

// Every pin is on. P0.0's Rising is index 1 and gives bits 2. P0.1's unoffered text and P0.2's
// missing one must give bits 0 without any lookup at index -1, which leaves all at 0x02.
TEST(PinrowCompute, AnEdgeNotAmongTheChoicesIsNeverLookedUpAtIndexMinusOne)
{
    C_StrictChoices s;
    for (const pinrow::S_ExternalInterruptItems& pin : pinrow::kExternalInterrupts) {
        s.Set(pin.enable, L"1");
        s.Set(pin.edge.indexList, L"Falling|Rising");
        s.Set(pin.edge.valueItem, L"01|10");
    }
    s.Set(kPin0.edge.textItem, L"Rising");  // index 1
    s.Set(kPin1.edge.textItem, L"Sideways"); // not offered: index -1
    // kPin2's text is missing altogether: index -1
    const S_PortValues v = C_PinrowPortDriver::Compute(C_SettingsReader(s), 0);
    EXPECT_EQ(v.edge.bits, (std::array<unsigned, 3>{2, 0, 0}));
    EXPECT_EQ(v.edge.bytes.all, 0x02u);
}

// ---- Fragments from values ----

using Templates = std::map<std::pair<std::wstring, std::wstring>, std::wstring>;

// The lambda holds a reference to the map, so the map must outlive every call. A section and key
// not in the map give a static empty string.
C_PinrowPortDriver::TemplateLookup LookupIn(const Templates& templates)
{
    return [&templates](std::wstring_view section, std::wstring_view key) -> const std::wstring& {
        static const std::wstring empty;
        const auto it = templates.find({std::wstring(section), std::wstring(key)});
        return it == templates.end() ? empty : it->second;
    };
}

// One register on the given port, with no interrupt enables and no edge.
S_PortValues OneRegister(int port, int item, E_PortRegisterKind kind, bool present, int value, bool marked = false)
{
    S_PortValues v;
    v.port = port;
    v.registers.push_back({.item = item, .kind = kind, .present = present, .value = value, .marked = marked});
    return v;
}

// Builds edge values the way Compute would leave them. bytes come from EdgeBytes with P0.0's
// enable as firstPin, names are fixed, and item is P0.2's edge text.
S_PortValues Edge(std::array<bool, 3> enabled, std::array<unsigned, 3> bits, bool marked = false)
{
    S_PortValues v;
    v.hasEdge = true;
    v.edge.enabled = enabled;
    v.edge.bits = bits;
    v.edge.bytes = C_PinrowValues::EdgeBytes(bits[0], bits[1], bits[2], enabled[0]);
    v.edge.names = {L"Falling", L"Rising", L"Both"};
    v.edge.item = kPin2.edge.textItem;
    v.edge.marked = marked;
    return v;
}

// One comment piece per pin. Emit fills in each name and drops the pieces of pins that are off,
// together with their commas, as the rows below show.
constexpr const wchar_t* kComment = L"``P00 set __P00TriggerValue_C,P01 set __P01TriggerValue_C,P02 set __P02TriggerValue_C";

TEST(PinrowEmit, FragmentsFromValues)
{
    struct Row {
        const char* why;
        S_PortValues values;
        std::wstring section;
        std::wstring templ;
        std::wstring expected;
    };
    // Values are written as 0x with at least two hex digits, so 12 gives 0x0C and 300 gives 0x12C.
    // A marked, unlisted register still writes its two @ marks around empty text.
    const Row rows[] = {
        {"a listed register", OneRegister(1, kP1.openDrain, kOpenDrain, true, 12), L"P1OC Code",
         L"\\P1OC = __P1OCValue;", L"\\P1OC = 0x0C;"},
        {"every occurrence of the placeholder", OneRegister(0, kP0.mode, kMode, true, 0xA5), L"P0M Code",
         L"\\P0M = __P0MValue; `` __P0MValue", L"\\P0M = 0xA5; `` 0xA5"},
        {"a value from a chip file is written as it is", OneRegister(0, kP0.mode, kMode, true, 300), L"P0M Code",
         L"__P0MValue", L"0x12C"},
        {"an unlisted register writes nothing", OneRegister(1, kP1.openDrain, kOpenDrain, false, 12), L"P1OC Code",
         L"\\P1OC = __P1OCValue;", L""},
        {"an unlisted register that was changed last keeps its marks",
         OneRegister(1, kP1.openDrain, kOpenDrain, false, 12, true), L"P1OC Code", L"\\P1OC = __P1OCValue;", L"@@"},
        {"only the first derived placeholder is replaced", OneRegister(1, kP1.openDrain, kOpenDrain, true, 0x2D),
         L"P1OC Code", L"a=__P1OCValue2 b=__P1OCValue3", L"a=0x01 b=__P1OCValue3"},
        {"derived placeholders are looked up in table order, not text order",
         OneRegister(1, kP1.openDrain, kOpenDrain, true, 0x2D), L"P1OC Code", L"a=__P1OCValue4 b=__P0OCValue1",
         L"a=__P1OCValue4 b=0x0B"},
        {"a derived placeholder wins over the plain one", OneRegister(1, kP1.openDrain, kOpenDrain, true, 0x2D),
         L"P1OC Code", L"__P1OCValue6 __P1OCValue", L"0x04 __P1OCValue"},
        {"an interrupt enable of 1 writes its template", OneRegister(0, kPin1.enable, kInterruptEnable, true, 1),
         L"P01 Code", L"\\FP01IEN = 1;", L"\\FP01IEN = 1;"},
        {"an interrupt enable of 2 writes nothing", OneRegister(0, kPin1.enable, kInterruptEnable, true, 2),
         L"P01 Code", L"\\FP01IEN = 1;", L""},
        {"no external interrupt on: no edge register", Edge({false, false, false}, {0, 0, 0}), L"P0 Code",
         L"E=__P0COUNT", L""},
        {"no external interrupt on, edge changed last", Edge({false, false, false}, {0, 0, 0}, true), L"P0 Code",
         L"E=__P0COUNT", L"@@"},
        // all = 01 | 11 << 4
        {"the plain edge placeholder takes all three pins", Edge({true, false, true}, {1, 0, 3}), L"P0 Code",
         std::wstring(L"E=__P0COUNT;") + kComment, L"E=0x31;``P00 set Falling,P02 set Both"},
        {"only P0.1 on", Edge({false, true, false}, {0, 2, 0}), L"P0 Code", std::wstring(L"E=__P0COUNT;") + kComment,
         L"E=0x08;``P01 set Rising"},
        {"only P0.0 on", Edge({true, false, false}, {1, 0, 0}), L"P0 Code", std::wstring(L"E=__P0COUNT;") + kComment,
         L"E=0x01;``P00 set Falling"},
        {"P0.0 and P0.1 on", Edge({true, true, false}, {2, 1, 0}), L"P0 Code", std::wstring(L"E=__P0COUNT;") + kComment,
         L"E=0x06;``P00 set Falling,P01 set Rising"},
        {"__P0COUNT2 needs P0.0 on", Edge({false, true, false}, {0, 2, 0}), L"P0 Code", L"E=__P0COUNT2", L""},
        {"__P0COUNT1 needs P0.0 on, wherever it stands", Edge({false, true, false}, {0, 2, 0}), L"P0 Code",
         L"E=__P0COUNT3 F=__P0COUNT1", L""},
        // c3 = (0 << 3) | (10 << 1)
        {"__P0COUNT3 is written without P0.0", Edge({false, true, false}, {0, 2, 0}), L"P0 Code", L"E=__P0COUNT3",
         L"E=0x04"},
        // c1 = 11 << 3
        {"__P0COUNT2 with P0.0 on", Edge({true, false, false}, {3, 0, 0}), L"P0 Code", L"E=__P0COUNT2", L"E=0x18"},
        // c4 = (01 << 3) | 0x80
        {"__P0COUNT4 carries P0.0's enable", Edge({true, false, false}, {1, 0, 0}), L"P0 Code", L"E=__P0COUNT4",
         L"E=0x88"},
        {"__P0COUNT5 is c1", Edge({true, true, false}, {1, 3, 0}), L"P0 Code", L"E=__P0COUNT5", L"E=0x08"},
        {"only the first edge placeholder of the list is replaced", Edge({true, true, false}, {1, 3, 0}), L"P0 Code",
         L"E=__P0COUNT3 F=__P0COUNT1", L"E=__P0COUNT3 F=0x08"},
    };
    for (const Row& row : rows) {
        for (const int codeType : {kCodeTypeC, kCodeTypeAsm}) {
            // Each row runs in both languages with the same expected text. Its one template sits
            // under the key Emit reads: TriggerCodeGen for edge values, CodeGen otherwise,
            // followed by C or ASM.
            const std::wstring key = std::wstring(row.values.hasEdge ? L"TriggerCodeGen" : L"CodeGen") +
                                     (codeType == kCodeTypeC ? L"C" : L"ASM");
            const Templates templates = {{{row.section, key}, row.templ}};
            // The templates map lives through the whole Emit call, as LookupIn requires.
            EXPECT_EQ(C_PinrowPortDriver::Emit(row.values, codeType, LookupIn(templates)), row.expected)
                << row.why << " " << codeType;
        }
    }
}

// Emit writes each register's template, then each interrupt enable's, then the edge template, then
// the port's LowIOcodeGen template with its placeholders left unreplaced. A marked register is
// wrapped in @ marks, and the C template is never read for assembly.
TEST(PinrowEmit, PortCodeIsRegistersThenInterruptsThenEdgeThenTheClosingTemplate)
{
    S_PortValues v = Edge({true, false, false}, {1, 0, 0});
    v.port = 0;
    v.registers.push_back({.item = kP0.mode, .kind = kMode, .present = true, .value = 1});
    v.registers.push_back({.item = kP0.data, .kind = kData, .present = true, .value = 2, .marked = true});
    v.interruptEnables.push_back({.item = kPin0.enable, .kind = kInterruptEnable, .present = true, .value = 1});
    const Templates templates = {
        {{L"P0M Code", L"CodeGenASM"}, L"[M __P0MValue]"},  {{L"P0DR Code", L"CodeGenASM"}, L"[DR __P0DRValue]"},
        {{L"P00 Code", L"CodeGenASM"}, L"[INT0]"},          {{L"P0 Code", L"TriggerCodeGenASM"}, L"[EDGE __P0COUNT]"},
        {{L"P0 Code", L"LowIOcodeGenASM"}, L"[END __P0MValue]"}, {{L"P0M Code", L"CodeGenC"}, L"[C]"},
    };
    // P0.0 on with Falling gives all = 0x01 for __P0COUNT.
    EXPECT_EQ(C_PinrowPortDriver::Emit(v, kCodeTypeAsm, LookupIn(templates)),
              L"[M 0x01]@[DR 0x02]@[INT0][EDGE 0x01][END __P0MValue]");
}

} // namespace
} // namespace tk8::emitra::test
