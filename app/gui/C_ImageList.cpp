#include "C_ImageList.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPixmap>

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

// The hot image is this much lighter (per cent, as QColor::lighter takes
// it); the disabled one is grey at this opacity.
constexpr int kHotLightness = 125;
constexpr double kDisabledOpacity = 0.45;
// Drawn at the toolbar size and twice it for high-density screens.
constexpr int kDrawnSizes[] = {24, 48};

QImage Recoloured(const QImage& source, bool disabled)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (disabled) {
                const int grey = qGray(pixel);
                line[x] = qRgba(grey, grey, grey, int(qAlpha(pixel) * kDisabledOpacity));
            }
            else {
                const QColor hot = QColor::fromRgb(pixel).lighter(kHotLightness);
                line[x] = qRgba(hot.red(), hot.green(), hot.blue(), qAlpha(pixel));
            }
        }
    }
    return image;
}

QIcon StateIcon(const QString& file)
{
    const QIcon drawing(file);
    QIcon icon;
    for (int size : kDrawnSizes) {
        const QImage normal = drawing.pixmap(size, size).toImage();
        icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(Recoloured(normal, false)), QIcon::Active);
        icon.addPixmap(QPixmap::fromImage(Recoloured(normal, true)), QIcon::Disabled);
    }
    return icon;
}

} // namespace

C_ImageList::C_ImageList()
{
    RegisterIcons();
    for (int i = 0; i < kCount; ++i)
        m_icons[i] = StateIcon(QString::fromLatin1(kImageFiles[i]));
    for (const S_PeripheralImage& entry : kPeripheralImages)
        m_peripheralImages[entry.peripheralId] = entry.image;
}

QIcon C_ImageList::Icon(int index) const
{
    if (index < 0 || index >= kCount)
        return QIcon();
    return m_icons[index];
}

int C_ImageList::PeripheralImage(int peripheralId)
{
    // Looking an id up adds it, as an image map with a default entry does.
    return m_peripheralImages[peripheralId];
}

} // namespace tk8::gui
