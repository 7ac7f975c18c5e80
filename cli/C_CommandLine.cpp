/*
 * Splits argv into a command, positional arguments and options. Parse walks the arguments once,
 * matching each "--" argument against the caller's table through Find and sending the rest to
 * AddPositional, whose first argument becomes the command; Value, Has and ToInt then read what
 * Parse stored.
 */
#include "C_CommandLine.h"

#include "CmNumber.h"
#include "CmText.h"

namespace tk8::cli {
namespace {

// Exact, case-sensitive linear scan; nullptr when the table has no such name.
const S_OptionSpec* Find(std::span<const S_OptionSpec> known, const std::wstring& name)
{
    for (const S_OptionSpec& option : known) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

} // namespace

bool C_CommandLine::Parse(int argc, char** argv, std::span<const S_OptionSpec> known)
{
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = orlith::common::CmPathFromBytes(argv[i]);
        // Anything shorter than two characters or not starting with "--", such as "-v", is
        // positional.
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, L"--") != 0) {
            AddPositional(arg);
            continue;
        }
        if (arg.size() == 2) {
            optionsEnded = true;
            continue;
        }
        // For "--unit=3" equals is 6, giving name "--unit" and value "3"; without "=" the whole
        // argument is the name.
        const std::size_t equals = arg.find(L'=');
        const std::wstring name = arg.substr(0, equals);
        const S_OptionSpec* option = Find(known, name);
        if (option == nullptr || (!option->takesValue && equals != std::wstring::npos)) {
            m_error = L"unknown option " + arg;
            return false;
        }
        if (!option->takesValue) {
            // A flag stores an empty value, so Value returns "" rather than nothing; a repeated
            // option overwrites the earlier one.
            m_options[name] = L"";
        } else if (equals != std::wstring::npos) {
            m_options[name] = arg.substr(equals + 1);
        } else if (i + 1 < argc) {
            // The next argument becomes the value even when it starts with "--".
            m_options[name] = orlith::common::CmPathFromBytes(argv[++i]);
        } else {
            m_error = L"option " + name + L" needs a value";
            return false;
        }
    }
    return true;
}

void C_CommandLine::AddPositional(std::wstring argument)
{
    if (m_command.empty())
        m_command = std::move(argument);
    else
        m_positionals.push_back(std::move(argument));
}

std::optional<std::wstring> C_CommandLine::Value(const std::wstring& option) const
{
    const auto found = m_options.find(option);
    if (found == m_options.end())
        return std::nullopt;
    return found->second;
}

std::optional<int> C_CommandLine::ToInt(const std::wstring& text)
{
    return orlith::common::CmReadWholeDecimal(text);
}

} // namespace tk8::cli
