#pragma once
#include <QObject>

class QKeyEvent;
class QLabel;
class QStatusBar;

namespace tk8::gui {

// The status bar's CAP, NUM and SCRL indicators: a label each, greyed while
// its lock is off. Qt has no call that reads the lock keys, so the state is
// taken from the key events the program receives: on X11 every key event
// carries the Caps Lock and Num Lock bits; Scroll Lock, and all three on
// platforms without those bits (offscreen), flip when their key goes down in
// one of the program's windows, starting from off. The labels are added to
// bar and owned by it; the indicators watch the whole application while they
// live.
class C_LockKeyIndicators : public QObject {
    Q_OBJECT
public:
    enum E_Lock : int { kCapsLock = 0, kNumLock = 1, kScrollLock = 2, kLockCount = 3 };

    explicit C_LockKeyIndicators(QStatusBar* bar, QObject* parent = nullptr);
    ~C_LockKeyIndicators() override;

    bool IsOn(E_Lock lock) const { return m_on[lock]; }
    QLabel* Label(E_Lock lock) const { return m_labels[lock]; }
    // Takes the lock states from one key event (as the filter does).
    void Observe(const QKeyEvent& event);
    // Whether key events are read for the X11 lock bits; set from the
    // platform at construction, changed by tests.
    void SetNativeLockBits(bool on) { m_nativeLockBits = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Set(E_Lock lock, bool on);

    QLabel* m_labels[kLockCount] = {};
    bool m_on[kLockCount] = {};
    // Whether key events carry the X11 lock bits.
    bool m_nativeLockBits = false;
};

} // namespace tk8::gui
