#pragma once
#include <QIcon>
#include <map>

namespace tk8::gui {

// The main window's user image list: the 24 by 24 images of the project
// toolbars, by index, and which image each peripheral's button gets. The
// images are the SVG files of app/gui/icons, compiled into the program.
class C_ImageList {
public:
    // Indices of the images the toolbars switch between.
    static constexpr int kAssemblyOff = 0;  // "Assembly" while C is selected
    static constexpr int kCCodeOff = 1;     // "C Code" while assembly is selected
    static constexpr int kResetAll = 14;
    static constexpr int kAssemblyOn = 15;
    static constexpr int kCCodeOn = 16;
    static constexpr int kInterruptOn = 17;
    static constexpr int kInterruptOff = 18;
    static constexpr int kWatchdogOn = 20;
    static constexpr int kWatchdogOff = 21;
    static constexpr int kCount = 23;

    C_ImageList();

    // The image at index, with its hot (QIcon::Active: lighter) and
    // disabled (QIcon::Disabled: grey, faded) forms drawn from the same SVG;
    // an empty icon outside 0..kCount-1.
    QIcon Icon(int index) const;

    // The image index of a peripheral's button. An id without an entry gets
    // image 0, and from then on has the entry 0.
    int PeripheralImage(int peripheralId);

private:
    std::map<int, int> m_peripheralImages;
    QIcon m_icons[kCount];
};

} // namespace tk8::gui
