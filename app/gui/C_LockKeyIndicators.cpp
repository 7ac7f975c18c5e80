#include "C_LockKeyIndicators.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace tk8::gui {

namespace {

struct S_Indicator {
    const char* text;
    Qt::Key key;
    // The X11 modifier bit that holds the lock's state; 0 when there is none.
    quint32 nativeBit;
};
// X11's LockMask and Mod2Mask (where every common keymap puts Num Lock).
constexpr S_Indicator kIndicators[C_LockKeyIndicators::kLockCount] = {
    {"CAP", Qt::Key_CapsLock, 0x02},
    {"NUM", Qt::Key_NumLock, 0x10},
    {"SCRL", Qt::Key_ScrollLock, 0},
};
const QString kX11Platform = QStringLiteral("xcb");
const QString kWidestText = QStringLiteral("SCRLW");

} // namespace

C_LockKeyIndicators::C_LockKeyIndicators(QStatusBar* bar, QObject* parent)
    : QObject(parent)
    , m_nativeLockBits(QGuiApplication::platformName() == kX11Platform)
{
    for (int i = 0; i < kLockCount; ++i) {
        auto* label = new QLabel(QString::fromLatin1(kIndicators[i].text));
        label->setEnabled(false);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(kWidestText));
        bar->addPermanentWidget(label);
        m_labels[i] = label;
    }
    qApp->installEventFilter(this);
}

C_LockKeyIndicators::~C_LockKeyIndicators()
{
    qApp->removeEventFilter(this);
}

bool C_LockKeyIndicators::eventFilter(QObject* watched, QEvent* event)
{
    // A key event reaches its window once, then each widget it propagates
    // to: only the window's copy counts, or a lock would flip several times.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWindowType())
        Observe(*static_cast<QKeyEvent*>(event));
    return false;
}

void C_LockKeyIndicators::Observe(const QKeyEvent& event)
{
    for (int i = 0; i < kLockCount; ++i) {
        const S_Indicator& indicator = kIndicators[i];
        const bool ownKey = event.key() == indicator.key;
        if (m_nativeLockBits && indicator.nativeBit != 0) {
            // The bits show the state before the event: a press of the lock
            // key itself changes it, its release already shows the new one.
            const bool before = (event.nativeModifiers() & indicator.nativeBit) != 0;
            const bool flips = ownKey && event.type() == QEvent::KeyPress && !event.isAutoRepeat();
            Set(E_Lock(i), flips ? !before : before);
        }
        else if (ownKey && event.type() == QEvent::KeyPress && !event.isAutoRepeat()) {
            Set(E_Lock(i), !m_on[i]);
        }
    }
}

void C_LockKeyIndicators::Set(E_Lock lock, bool on)
{
    m_on[lock] = on;
    m_labels[lock]->setEnabled(on);
}

} // namespace tk8::gui
