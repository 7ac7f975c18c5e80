#include "C_CommandLine.h"

#include "CmNumber.h"
#include "CmText.h"

namespace tk8::cli {
namespace {

// Options that take a value; every other known option is a flag.
bool TakesValue(const std::wstring& name)
{
    return name == L"--chip" || name == L"--location" || name == L"--unit" || name == L"--lang" ||
           name == L"--configs";
}

bool IsFlag(const std::wstring& name)
{
    return name == L"--no-main" || name == L"--help";
}

} // namespace

bool C_CommandLine::Parse(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = orlith::common::CmFromUtf8(argv[i]);
        if (arg.size() > 2 && arg.compare(0, 2, L"--") == 0) {
            const std::size_t equals = arg.find(L'=');
            const std::wstring name = arg.substr(0, equals);
            if (IsFlag(name) && equals == std::wstring::npos) {
                m_options[name] = L"";
            } else if (TakesValue(name)) {
                if (equals != std::wstring::npos) {
                    m_options[name] = arg.substr(equals + 1);
                } else if (i + 1 < argc) {
                    m_options[name] = orlith::common::CmFromUtf8(argv[++i]);
                } else {
                    m_error = L"option " + name + L" needs a value";
                    return false;
                }
            } else {
                m_error = L"unknown option " + arg;
                return false;
            }
        } else if (m_command.empty()) {
            m_command = arg;
        } else {
            m_positionals.push_back(arg);
        }
    }
    return true;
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
