#include "DialogPause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace {
DialogPauseHook& Hook() {
    static DialogPauseHook hook;
    return hook;
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove: return true;
    default: return false;
    }
}

// While it lives no user input reaches any window: a pause is a wait of the write, not a chance to change what it
// writes next. Timers, answers and repaints go on.
class InputHeldOff : public QObject {
public:
    InputHeldOff() {
        if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
    }
    ~InputHeldOff() override {
        if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
    }
    InputHeldOff(const InputHeldOff&) = delete;
    InputHeldOff& operator=(const InputHeldOff&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return IsUserInput(event->type()); }
};
}  // namespace

void SetDialogPauseHook(DialogPauseHook hook) { Hook() = std::move(hook); }

void DialogPause(int milliseconds) {
    const InputHeldOff heldOff;
    if (Hook()) {
        Hook()(milliseconds);
        return;
    }
    if (milliseconds <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
