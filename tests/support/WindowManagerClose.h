#pragma once
// The close a window's title bar gives under a window manager: the test asks the window manager to close the window
// (_NET_CLOSE_WINDOW), as its close button does, and the window manager sends the window its close request
// (WM_DELETE_WINDOW), which Qt delivers as the window's close event, or drops while a modal window blocks it.
// Header-only: a suite that asks the window manager links xcb and defines QSW_TEST_XCB
// (tests/dialogs/frame/CMakeLists.txt); without it the close event stands for the title bar's close.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

#ifndef QSW_TEST_XCB
#define QSW_TEST_XCB 0
#endif

#if QSW_TEST_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace testsupport {

// Whether this suite can ask an X window manager at all (built with xcb).
inline constexpr bool CanAskWindowManager = QSW_TEST_XCB != 0;

// Asks the window manager to close window, a shown top-level widget, as a click on its title bar's close button
// does. False where there is no X server to ask (offscreen, or a suite built without xcb).
inline bool AskWindowManagerToClose(QWidget& window) {
#if QSW_TEST_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* connection = x11->connection();
    const char name[] = "_NET_CLOSE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!atom) return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom->atom;
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2;  // from a pager: the user's own request
    std::free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
#else
    (void)window;
    return false;
#endif
}

// The close event a window's close box gives, sent to window.
inline void SendCloseEvent(QWidget& window) {
    QCloseEvent close;
    QCoreApplication::sendEvent(&window, &close);
}

// The user closes window by its title bar's close button: through the window manager where one frames it (the close
// arrives once the window manager has passed it on), else by the close event its close box gives.
inline void CloseByTitleBar(QWidget& window) {
    if (QGuiApplication::platformName() == "xcb" && AskWindowManagerToClose(window)) return;
    SendCloseEvent(window);
}

// Counts the close events that reach window (a close box's, or a window manager's close request let through), running
// seen at each.
class CloseEventsSeen : public QObject {
public:
    explicit CloseEventsSeen(QWidget* window, std::function<void()> seen = {})
        : window_(window), seen_(std::move(seen)) {
        window_->installEventFilter(this);
    }
    ~CloseEventsSeen() override {
        if (window_) window_->removeEventFilter(this);
    }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::Close) return false;
        ++count_;
        if (seen_) seen_();
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> seen_;
    int count_ = 0;
};

}  // namespace testsupport
