#include "C_ImageList.h"

#include <QDir>

// The icons live in a static library, whose resources are not registered by
// themselves; every window that shows an icon has made a C_ImageList first.
static void RegisterIcons()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(korvane);
        return true;
    }();
    (void)registered;
}

namespace tk8::gui {

namespace {

// The user image list in index order; 19 and 22 are in the list without a
// button that uses them.
constexpr const char* kImageFiles[C_ImageList::kCount] = {
    ":/icons/asm-off.svg",
    ":/icons/c-off.svg",
    ":/icons/periph-02-operation-mode.svg",
    ":/icons/periph-03-timer.svg",
    ":/icons/periph-04-io-port.svg",
    ":/icons/periph-05-adc.svg",
    ":/icons/periph-06-sio.svg",
    ":/icons/periph-07-uart.svg",
    ":/icons/periph-08-comparator.svg",
    ":/icons/periph-09-msp.svg",
    ":/icons/periph-10-lcd.svg",
    ":/icons/periph-11-ir.svg",
    ":/icons/periph-12-rfc.svg",
    ":/icons/periph-13-flash.svg",
    ":/icons/reset-all.svg",
    ":/icons/asm-on.svg",
    ":/icons/c-on.svg",
    ":/icons/interrupt-on.svg",
    ":/icons/interrupt-off.svg",
    ":/icons/spare-interrupt.svg",
    ":/icons/watchdog-on.svg",
    ":/icons/watchdog-off.svg",
    ":/icons/spare-watchdog.svg",
};

// Peripheral id -> image index: 1 operation mode, 2 I/O ports, 3 timers,
// 4 ADC/DA, 5 SIO, 6 MSP, 7 UART, 8 flash, 9 and 10 comparators, 11 IR,
// 12 RFC, 13 LCD.
struct S_PeripheralImage {
    int peripheralId;
    int image;
};
constexpr S_PeripheralImage kPeripheralImages[] = {
    {1, 2}, {2, 4},  {3, 3},   {4, 5},   {5, 6},   {6, 9},   {7, 7},
    {8, 13}, {9, 8}, {10, 8}, {11, 11}, {12, 12}, {13, 10},
};

} // namespace

C_ImageList::C_ImageList()
{
    RegisterIcons();
    for (const S_PeripheralImage& entry : kPeripheralImages)
        m_peripheralImages[entry.peripheralId] = entry.image;
}

QIcon C_ImageList::Icon(int index) const
{
    if (index < 0 || index >= kCount)
        return QIcon();
    return QIcon(QString::fromLatin1(kImageFiles[index]));
}

int C_ImageList::PeripheralImage(int peripheralId)
{
    // Looking an id up adds it, as an image map with a default entry does.
    return m_peripheralImages[peripheralId];
}

} // namespace tk8::gui
