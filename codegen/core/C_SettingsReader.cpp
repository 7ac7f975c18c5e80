#include "C_SettingsReader.h"

namespace tk8::emitra {
namespace {

constexpr int kChoiceRadix = 2; // choice values are written as binary digits
constexpr unsigned kByteMask = 0xFFu;
constexpr int kNoChoice = -1; // GetChoiceIndex of a text that is not in the list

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

bool C_SettingsReader::HasChoice(const tk8::items::S_ChoiceItems& choice) const
{
    return m_settings->GetChoiceIndex(choice.indexList, choice.textItem) != kNoChoice;
}

} // namespace tk8::emitra
