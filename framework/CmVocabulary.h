#pragma once

// Numbers every module of the system agrees on: the code types, the items of
// the chip-wide settings object (peripheral 0) that more than one module
// reads, and the peripheral ids. One definition here, so the chip-profile
// component, the generators, the project manager and korvane cannot drift.
namespace orlith::common {

// Code types, as the chip-profile component, the generators and the project manager use them.
inline constexpr int kCodeTypeC = 100;
inline constexpr int kCodeTypeAsm = 500;

// Items of the chip-wide settings object.
inline constexpr int kChipItemModuleList = 14;      // the module names of the chip's peripheral pages
inline constexpr int kChipItemChipNameC = 17;       // chip name as the C include spells it
inline constexpr int kChipItemChipNameAsm = 18;     // chip name as the assembly include spells it
inline constexpr int kChipItemFirstPage = 22;       // the peripheral whose page is shown (ActivePeripheral)
inline constexpr int kChipItemGenerateMain = 23;    // non-zero: the project generates a main function
inline constexpr int kChipItemInterruptControl = 25; // non-zero: global interrupt enable
inline constexpr int kChipItemWatchdogControl = 26; // non-zero: watchdog clear in the main loop
inline constexpr int kChipItemSharedInterrupt = 27; // non-zero: every interrupt enters one routine

// Peripheral ids: also the generator ids of the code generator and the ids of
// the chip-profile component's settings objects (0 is the chip-wide one). The
// code generator visits its generators in this order, which fixes the order
// of functions, calls and interrupt code in the main file.
enum PeripheralId : int {
    kCommonId = 0,
    kOperationModeId = 1,
    kPinrowId = 2,
    kTickwaveId = 3,
    kADC_DAId = 4,
    kSIOId = 5,
    kMSPId = 6,
    kUARTId = 7,
    kFluvixId = 8,
    kNormalComparatorId = 9,
    kTrivelaId = 10,
    kIRId = 11,
    kRFCId = 12,
    kLCDId = 13,
};
inline constexpr int kPeripheralCount = 14;
inline constexpr int kLastPeripheralId = kPeripheralCount - 1;

} // namespace orlith::common
