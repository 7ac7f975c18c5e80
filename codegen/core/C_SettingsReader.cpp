#include "C_SettingsReader.h"

namespace tk8::emitra {
namespace {

constexpr int kChoiceRadix = 2; // choice values are written as binary digits
constexpr unsigned kByteMask = 0xFFu;

} // namespace

std::wstring C_SettingsReader::Text(int item) const
{
    const wchar_t* text = m_settings->GetText(item);
    return text != nullptr ? std::wstring(text) : std::wstring();
}

unsigned C_SettingsReader::Choice(int indexList, int valueItem, int textItem) const
{
    const int index = m_settings->GetChoiceIndex(indexList, textItem);
    return static_cast<unsigned>(m_settings->GetChoiceValue(valueItem, index, kChoiceRadix)) & kByteMask;
}

} // namespace tk8::emitra
