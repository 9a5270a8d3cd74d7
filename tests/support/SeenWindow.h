#pragma once
// A top-level window as the user sees it: read once a window manager (under an X server) has mapped it and framed it
// with its title bar, and a second later, when the window's own relayouts after showing have run. Offscreen there is
// no window manager; the window is read a second after it is exposed. Header-only: the GUI suites link Qt themselves.
#include "EventWait.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace testsupport {

// True when windows are framed by a window manager (the X platform), not drawn offscreen.
inline bool UnderWindowManager() { return QGuiApplication::platformName() == "xcb"; }

// A title bar's height without a window manager: the bold title's line and a padding of three pixels above and below,
// as window managers draw theirs (openbox's default theme: 20 pixels at 96 dots per inch).
inline int TitleBarHeight() {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).height() + 2 * 3;
}

struct SeenWindow {
    bool Appeared = false;  // exposed (and framed under a window manager) within the wait
    QRect Geometry;         // the client area on the screen
    QRect Frame;            // with the window manager's frame and title bar; the client area offscreen
    int TitleBarHeight = 0;  // the window manager's, else TitleBarHeight()
};

// Waits (at most five seconds) for window to be exposed, and framed under a window manager, then lets a second of
// events run, as a user takes it in, and reads it.
inline SeenWindow SeeWhenSettled(QWidget& window) {
    const auto mapped = [&] {
        QWindow* handle = window.windowHandle();
        return handle && handle->isExposed() && (!UnderWindowManager() || handle->frameMargins().top() > 0);
    };
    SeenWindow seen;
    seen.Appeared = RunEventsUntil(mapped, 5);
    PumpEvents(1000);
    seen.Geometry = window.geometry();
    seen.Frame = window.frameGeometry();
    seen.TitleBarHeight = UnderWindowManager() && window.windowHandle() ? window.windowHandle()->frameMargins().top()
                                                                         : TitleBarHeight();
    return seen;
}

// Runs show, which brings up a modal message box, reads the box once settled and answers it with a click on its first
// button.
inline SeenWindow SeeMessageBox(const std::function<void()>& show) {
    SeenWindow seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        watch.stop();
        seen = SeeWhenSettled(*box);
        QAbstractButton* first = box->buttons().front();
        LeftClickAt(first, QRectF(first->rect()).center());
    });
    watch.start(0);
    show();
    return seen;
}

// The width a title bar of height titleBarHeight needs to show title whole: the title in the bold application font
// beside the bar's icon and its three buttons, each a square as tall as the bar with half as much again around it.
// (openbox's default theme shows "QSW2126P" whole from 182 pixels at 96 dots per inch, its bar 20 pixels tall.)
inline int TitleBarNeeds(const QString& title, int titleBarHeight) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + 4 * titleBarHeight * 3 / 2;
}

}  // namespace testsupport
