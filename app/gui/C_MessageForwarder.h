#pragma once
#include <QObject>
#include <QString>
#include <array>

namespace tk8::gui {

// Hands every event of the application to the page plug-ins' own event
// handling before the program's: an application-wide event filter that
// calls DllPreTranslateMessage(object, event) of Plugins/Pinrow.so,
// Tickwave.so, Trivela.so and Fluvix.so, in that order. The first nonzero
// answer consumes the event. The four libraries are opened on the first event
// (a missing one is not asked, and not looked for again) and closed when the
// forwarder goes.
class C_MessageForwarder : public QObject {
    Q_OBJECT
public:
    using PreTranslate = int (*)(void* object, void* event);

    // The plug-ins are looked for in <pluginDirectory>/<name>.so.
    explicit C_MessageForwarder(const QString& pluginDirectory, QObject* parent = nullptr);
    ~C_MessageForwarder() override;

    // Whether the libraries were opened, and how many answer.
    bool Loaded() const { return m_loaded; }
    int HandlerCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();

    static constexpr int kModuleCount = 4;
    QString m_pluginDirectory;
    bool m_loaded = false;
    std::array<void*, kModuleCount> m_handles{};
    std::array<PreTranslate, kModuleCount> m_handlers{};
};

} // namespace tk8::gui
