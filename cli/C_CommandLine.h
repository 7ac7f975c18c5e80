#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tk8::cli {

// korvane's arguments: the command, its positional arguments and its options,
// in any order after the command. "--name value" and "--name=value" are the
// same; flags take no value.
class C_CommandLine {
public:
    // Parses argv (argv[0] is the program). False, with Error() set, when an
    // option is unknown or lacks its value.
    bool Parse(int argc, char** argv);

    const std::wstring& Command() const { return m_command; }
    const std::vector<std::wstring>& Positionals() const { return m_positionals; }
    bool Has(const std::wstring& option) const { return m_options.count(option) != 0; }
    // The option's value, or nothing when it was not given.
    std::optional<std::wstring> Value(const std::wstring& option) const;
    const std::wstring& Error() const { return m_error; }

    // A whole decimal integer (an optional sign, then digits only), or nothing.
    static std::optional<int> ToInt(const std::wstring& text);

private:
    std::wstring m_command;
    std::vector<std::wstring> m_positionals;
    std::map<std::wstring, std::wstring> m_options;
    std::wstring m_error;
};

} // namespace tk8::cli
