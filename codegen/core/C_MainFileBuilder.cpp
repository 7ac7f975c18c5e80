/*
 * Assembles the main program text from the generators' outputs. Build takes the common generator's
 * function code as a frame and fills its placeholders with the watchdog and FGIE code and each
 * peripheral's main call, function and declaration code. MergeInterrupts then appends or
 * substitutes the interrupt code; for assembly without a shared routine, a jump table built from
 * the vector texts replaces "jmp isr". The result and the declarations live in m_main and
 * m_declarations, which are cleared at the start of every Build, so the returned reference stays
 * valid only until the next Build.
 */
#include "C_MainFileBuilder.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <optional>
#include <vector>

#include "C_Notation.h"
#include "CmNumber.h"
#include "CodeGenTypes.h"

namespace tk8::emitra {

using orlith::common::I_EmitraCodeGen;

namespace {

// Vector slots start at this address; a parsed address below it is dropped, so "[0x04]" adds no
// entry and the table always begins here.
constexpr unsigned kFirstVector = 8;
// Also bounds the accumulation in ParseVectorAddress, which is checked after each digit and so
// cannot overflow.
constexpr unsigned kLastVector = 0xFFFF;
constexpr int kHexRadix = 16;

std::wstring_view View(const wchar_t* text)
{
    // A null text reads as an empty view, so callers can append it or test it for emptiness
    // without their own check.
    return text != nullptr ? std::wstring_view(text) : std::wstring_view();
}

std::wstring_view Trim(std::wstring_view text)
{
    const auto blank = [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// "0x" or "0X" and hexadecimal digits; any other form is 0. Nothing when the
// number is too large for a vector table.
std::optional<unsigned> ParseVectorAddress(std::wstring_view text)
{
    text = Trim(text);
    if (text.size() < 2 || text[0] != L'0' || (text[1] != L'x' && text[1] != L'X'))
        return 0u;
    unsigned long value = 0;
    for (const wchar_t c : text.substr(2)) {
        const int digit = orlith::common::CmDigitValue(c);
        // Parsing stops at the first character whose digit value is 16 or more, so "0x1Fh" reads
        // as 31 and "0x" alone reads as 0.
        if (digit >= kHexRadix)
            break;
        value = value * kHexRadix + static_cast<unsigned>(digit);
        if (value > kLastVector)
            return std::nullopt;
    }
    return static_cast<unsigned>(value);
}

// Calls fn(piece) for every non-empty piece of text between separators.
template <class Fn>
void ForEachPiece(std::wstring_view text, wchar_t separator, Fn fn)
{
    std::size_t start = 0;
    // The "<=" lets the piece after the last separator be visited. Empty pieces are skipped, so
    // "a::b:" yields "a" and "b".
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::wstring_view::npos)
            end = text.size();
        if (end > start)
            fn(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

const std::wstring& C_MainFileBuilder::Build(std::span<I_EmitraCodeGen* const> generators, const S_Options& options)
{
    m_main.clear();
    m_declarations.clear();
    I_EmitraCodeGen* common = generators.empty() ? nullptr : generators[kCommonId];
    if (common == nullptr)
        return m_main;

    std::wstring body = common->GetWatchDogCode();
    const std::wstring fgie = common->GetFGIECode();
    const std::wstring fgieAsm = common->GetFGIEAsmCode();

    // The common generator is regenerated first, so the frame read next reflects the current
    // settings.
    common->GenerateCode(0);
    std::wstring frame(View(common->GetFunctionCode()));
    // Without a shared interrupt routine, the frame's own "isr:" label and "reti" are removed.
    if (!options.shared) {
        C_Notation::RemoveAll(frame, L"isr:");
        C_Notation::RemoveAll(frame, L"reti");
    }

    std::wstring calls;
    std::wstring functions;
    AppendPeripherals(generators, options.activeId, calls, functions);

    // For C, the calls and the FGIE code join the main body. For assembly, the calls and the
    // assembly FGIE code go right after the "reset:" label, while the C FGIE text still fills
    // __MainBody.
    if (options.codeType == kCodeTypeC) {
        body += calls;
        body += fgie;
    } else {
        std::wstring reset(L"reset:");
        reset += calls;
        reset += fgieAsm;
        C_Notation::ReplaceAll(frame, L"reset:", reset);
        body += fgie;
    }
    C_Notation::ReplaceAll(frame, L"__MainBody", body);
    C_Notation::ReplaceAll(frame, L"__PeripheralFunctionList", functions);
    C_Notation::ReplaceAll(frame, L"__DeclareFunctionList", m_declarations);
    m_main.swap(frame);

    // This must run after the placeholders are replaced, because it appends to m_main or replaces
    // text within it.
    MergeInterrupts(generators, options);
    return m_main;
}

// A peripheral without function code contributes nothing, not even its call.
void C_MainFileBuilder::AppendPeripherals(std::span<I_EmitraCodeGen* const> generators, int activeId,
                                          std::wstring& calls, std::wstring& functions)
{
    for (std::size_t id = kCommonId + 1; id < generators.size(); ++id) {
        I_EmitraCodeGen* generator = generators[id];
        if (generator == nullptr)
            continue;
        const std::wstring_view code = View(generator->GetFunctionCode());
        const std::size_t start = functions.size();
        functions.append(code);
        // The '$' markers are erased only from the part this generator just appended, and only
        // when it is not the active peripheral.
        if (static_cast<int>(id) != activeId)
            functions.erase(std::remove(functions.begin() + static_cast<std::ptrdiff_t>(start), functions.end(), L'$'),
                            functions.end());
        const std::wstring_view declaration = View(generator->GetDeclareCode());
        // A declaration is fetched, but it is discarded when the generator has no function code.
        if (code.empty())
            continue;
        m_declarations.append(declaration);
        calls.append(View(generator->GetMainCallCode()));
    }
}

void C_MainFileBuilder::MergeInterrupts(std::span<I_EmitraCodeGen* const> generators, const S_Options& options)
{
    const bool assembly = options.codeType != kCodeTypeC;
    bool any = false;
    for (std::size_t id = kCommonId + 1; id < generators.size() && !any; ++id)
        any = generators[id] != nullptr && !View(generators[id]->GetInterruptCode()).empty();
    // The Common generator's interrupt frame only makes sense around some peripheral's code.
    const std::size_t first = any ? kCommonId : kCommonId + 1;

    std::wstring isr;
    // Label numbers run across all generators. A number is used only by a piece in which __LNum
    // was replaced, so two such pieces get labels 1 and 2.
    int label = 1;
    for (std::size_t id = first; id < generators.size(); ++id) {
        if (generators[id] == nullptr)
            continue;
        bool appended = false;
        ForEachPiece(View(generators[id]->GetInterruptCode()), L':', [&](std::wstring_view piece) {
            std::wstring text(piece);
            if (C_Notation::ReplaceAll(text, L"__LNum", C_Notation::Label(label)) > 0)
                ++label;
            // In C the ':' separators are dropped; in assembly each piece gets its ':' back.
            if (assembly)
                text.push_back(L':');
            isr += text;
            appended = true;
        });
        // Without a shared routine each generator's code ends its own routine: no label after it.
        if (appended && assembly && !options.shared)
            isr.pop_back();
    }

    // The table takes the vector text of the same generators the interrupt loop used, starting at
    // first.
    if (assembly && !options.shared) {
        std::vector<std::wstring_view> vectorTexts;
        for (std::size_t id = first; id < generators.size(); ++id) {
            if (generators[id] != nullptr)
                vectorTexts.push_back(View(generators[id]->GetInterruptVectorCode()));
        }
        C_Notation::ReplaceAll(m_main, L"jmp isr", VectorTable(vectorTexts));
    }

    if (!assembly) {
        if (isr.empty())
            return;
        if (options.shared) {
            m_main += L"__interrupt ISR(void)/{";
            m_main += isr;
            m_main += L"/}";
        } else {
            m_main += isr;
        }
    } else {
        // The placeholder is replaced even when isr is empty, which removes it from the text.
        C_Notation::ReplaceAll(m_main, L"__InterruptISR", isr);
    }
}

std::wstring C_MainFileBuilder::VectorTable(std::span<const std::wstring_view> vectorTexts)
{
    // The map is ordered by address. emplace keeps the first label seen for an address; later
    // duplicates are ignored.
    std::map<unsigned, std::wstring_view> labels;
    for (const std::wstring_view text : vectorTexts) {
        // A piece such as "[0x0A] timer(" yields address 10 with the label "timer"; a piece
        // without a well-ordered "[...]" is skipped.
        ForEachPiece(text, L')', [&](std::wstring_view piece) {
            const std::size_t open = piece.find(L'[');
            const std::size_t close = piece.find(L']');
            if (open == std::wstring_view::npos || close == std::wstring_view::npos || close < open)
                return;
            const std::optional<unsigned> address = ParseVectorAddress(piece.substr(open + 1, close - open - 1));
            if (!address || *address < kFirstVector)
                return;
            const std::size_t paren = piece.find(L'(', close);
            // With no '(' after the ']', the label is empty and the slot becomes a NOP.
            const std::wstring_view label =
                paren == std::wstring_view::npos ? std::wstring_view() : Trim(piece.substr(close + 1, paren - close - 1));
            labels.emplace(*address, label);
        });
    }
    std::wstring table;
    if (labels.empty())
        return table;
    const unsigned last = labels.rbegin()->first;
    // With only address 10 labelled, slots 8, 9 and 10 become NOP, NOP, then JMP timer.
    for (unsigned address = kFirstVector; address <= last; ++address) {
        const auto it = labels.find(address);
        if (it != labels.end() && !it->second.empty()) {
            table += L"\\JMP ";
            table += it->second;
        } else {
            table += L"\\NOP";
        }
    }
    return table;
}

} // namespace tk8::emitra
