#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tk8::cli {

// One option the program knows: its name ("--unit") and whether it takes a value.
struct S_OptionSpec {
    const wchar_t* name;
    bool takesValue;
};

// korvane's arguments: the command, its positional arguments and its options,
// in any order after the command. "--name value" and "--name=value" are the
// same; flags take no value. "--" ends the options: every argument after it
// is a positional one, even when it starts with "--".
class C_CommandLine {
public:
    // Parses argv (argv[0] is the program) against the known options, which
    // must outlive the call only. False, with Error() set, when an option is
    // unknown or lacks its value.
    bool Parse(int argc, char** argv, std::span<const S_OptionSpec> known);

    const std::wstring& Command() const { return m_command; }
    const std::vector<std::wstring>& Positionals() const { return m_positionals; }
    bool Has(const std::wstring& option) const { return m_options.count(option) != 0; }
    // The option's value, or nothing when it was not given.
    std::optional<std::wstring> Value(const std::wstring& option) const;
    const std::wstring& Error() const { return m_error; }

    // A whole decimal integer (an optional sign, then digits only), or nothing.
    static std::optional<int> ToInt(const std::wstring& text);

private:
    void AddPositional(std::wstring argument);

    std::wstring m_command;
    std::vector<std::wstring> m_positionals;
    std::map<std::wstring, std::wstring> m_options;
    std::wstring m_error;
};

} // namespace tk8::cli
