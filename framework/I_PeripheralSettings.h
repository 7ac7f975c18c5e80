#pragma once
#include "I_CmClass.h"

namespace orlith::common {

// One peripheral's settings inside the chip-profile component; id 0 is the
// chip-wide object. Pages write and generators read items by number. The
// object belongs to the component and stays valid until CloseProfile or the
// component's last Release; AddRef/Release do not change that. Texts returned
// stay valid until the next call that changes the same item.
class I_PeripheralSettings : public I_CmClass {
public:
    // Mode 0 drops this peripheral's pending values and mark; 1 is live editing.
    virtual void SetUpdateMode(int mode) = 0;
    virtual int GetUpdateMode() = 0;
    // Pending values become committed and are written to the working copy; returns 1.
    virtual int Commit() = 0;
    // The item's text (pending, else committed, else chip default), or null.
    virtual const wchar_t* GetText(int item) = 0;
    virtual int GetInt(int item) = 0;
    virtual double GetReal(int item) = 0;
    // userFlag 1: a user edit (pending, marked, preview refreshed); 0: a page
    // normalising a value (pending and committed, no mark, no refresh).
    virtual int SetText(int item, const wchar_t* value, int userFlag) = 0;
    virtual int SetInt(int item, int value, int userFlag) = 0;
    virtual int GetListCount(int list) = 0;
    // Entry index of a "|"-separated list, or null when out of range.
    virtual const wchar_t* GetListItem(int list, int index) = 0;
    virtual int GetChoiceValue(int valueItem, int index, int radix) = 0;
    virtual int Reserved14() = 0;
    virtual int Reserved15() = 0;
    // Index of GetText(textItem) among the entries of list, or -1.
    virtual int GetChoiceIndex(int list, int textItem) = 0;
    virtual int IsMarked(int unit, int item) = 0;
    virtual void SetPageType(int unit) = 0;
    virtual int GetPageType() = 0;
    virtual int IsUnitShown(int unit) = 0;

protected:
    // Not deletable through the interface; not virtual, so no slot is added.
    ~I_PeripheralSettings() = default;
};

} // namespace orlith::common
