#pragma once
// Event-loop waits and output paths shared by the GUI test suites (header-only: the suites link Qt themselves).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include "NamedWait.h"
#include "SimProcess.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <source_location>
#include <string>

namespace testsupport {

// Runs what is due, or sleeps until something is or ms have passed. (processEvents with a time limit drops
// WaitForMoreEvents and never sleeps, so a loop of it spins a core.) The wake-up timer dies with the call: a
// single-shot timer left running would wake a later wait before its time.
inline void WaitForEvents(int ms) {
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Lets events run until done() holds or the time is up; returns done().
inline bool RunEventsUntil(const std::function<bool()>& done, int seconds,
                           const std::source_location& where = std::source_location::current()) {
    const NamedWait wait(WaitAt("RunEventsUntil", where));
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < seconds * 1000) WaitForEvents(20);
    return done();
}

// Lets events run for ms milliseconds.
inline void PumpEvents(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) WaitForEvents(static_cast<int>(std::max<qint64>(1, ms - timer.elapsed())));
}

// Runs action once, at the first tick of the event loop (a handler's wait included) at which when() holds: for a
// step that must follow an event inside a wait, such as letting a held answer go once a click was made.
class OnceWhen {
public:
    OnceWhen(std::function<bool()> when, std::function<void()> action) {
        QObject::connect(&tick_, &QTimer::timeout, [this, when = std::move(when), action = std::move(action)] {
            if (done_ || !when()) return;
            done_ = true;
            action();
        });
        tick_.start(5);
    }
    bool Done() const { return done_; }

private:
    QTimer tick_;
    bool done_ = false;
};

// A file in the build directory, for screenshots a person looks at.
inline std::string OutputPath(const std::string& name) { return simtest::BuildDirectory() + "/" + name; }

// A picture for the README: saved under $QSW_DOCS_DIR when scripts/docs-pictures runs the tests, else not at all.
template <typename Widget>
void SaveDocsPicture(Widget& widget, const std::string& name) {
    const char* dir = std::getenv("QSW_DOCS_DIR");
    if (dir == nullptr || *dir == 0) return;
    QCoreApplication::processEvents();
    widget.grab().save(QString::fromStdString(std::string(dir) + "/" + name));
}

}  // namespace testsupport
