#pragma once
#include "CmGuid.h"
#include "I_CmClass.h"

// The interface of the tiny modules the loader tests load.
class I_TestThing : public orlith::common::I_CmClass {
public:
    static constexpr orlith::common::CmGuid kIid{0x1D2C3B4A, 0x5E6F, 0x4A7B, {0x8C, 0x9D, 0xAE, 0xBF, 0xC0, 0xD1, 0xE2, 0xF3}};

    // Raises a message from inside the module.
    virtual void Say(const wchar_t* text) = 0;
};

// Counters the test executable exports; the modules find them by name and
// count their constructions and destructions there.
struct KorvaneTestCounters {
    int constructed;
    int destroyed;
};
