#include "C_FluvixValues.h"

#include <cstdint>

#include "CmNumber.h"
#include "CmText.h"
#include "FluvixItems.h"

namespace tk8::emitra {
namespace {

namespace items = tk8::items::fluvix;

// An address is four hexadecimal digits: two for each register byte.
constexpr std::size_t kAddressDigits = 4;
constexpr std::size_t kByteDigits = 2;
constexpr wchar_t kPadDigit = L'0';
constexpr const wchar_t* kHexPrefix = L"0x";

constexpr unsigned kByteMask = 0xFFu;
// The RAM-count byte: the word count from bit 3 up, below it the RAM
// address's bits above its low byte (bit 8 for the 0x1FF of RAM there is).
constexpr unsigned kWordCountShift = 3;
constexpr unsigned kRamHighShift = 8;
// Item texts are read in the system's one integer notation; the page lets
// only hexadecimal digits through, so a text that starts otherwise reads 0.
constexpr int kHexRadix = 16;

} // namespace

S_AddressBytes C_FluvixValues::SplitAddress(std::wstring_view text)
{
    if (text.size() > kAddressDigits)
        text.remove_prefix(text.size() - kAddressDigits);
    std::wstring digits(kAddressDigits - text.size(), kPadDigit);
    for (const wchar_t c : text)
        digits.push_back(orlith::common::CmUpperCase(c));
    return S_AddressBytes{
        .high = kHexPrefix + digits.substr(0, kByteDigits),
        .low = kHexPrefix + digits.substr(kByteDigits),
    };
}

unsigned C_FluvixValues::RamCountByte(int wordCount, std::wstring_view ramAddressText)
{
    const unsigned words = static_cast<unsigned>(wordCount) & kByteMask;
    const std::uint32_t ramAddress = orlith::common::CmReadInteger(ramAddressText, kHexRadix).value_or(0);
    return ((words << kWordCountShift) | (ramAddress >> kRamHighShift)) & kByteMask;
}

S_FluvixValues C_FluvixValues::Compute(const C_SettingsReader& read)
{
    const std::wstring ramAddress = read.Text(items::program::kRamAddress);
    return S_FluvixValues{
        .eraseEnabled = read.Int(items::erase::kEnable) != 0,
        .eraseAddress = SplitAddress(read.Text(items::erase::kAddress)),
        .eraseCommand = read.Text(items::erase::kCommand),
        .programEnabled = read.Int(items::program::kEnable) != 0,
        .workAddress = SplitAddress(read.Text(items::program::kWorkAddress)),
        .ramAddress = SplitAddress(ramAddress),
        .programCommand = read.Text(items::program::kCommand),
        .ramCount = RamCountByte(read.Int(items::program::kWordCount), ramAddress),
    };
}

} // namespace tk8::emitra
