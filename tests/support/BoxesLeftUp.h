#pragma once
// Message boxes a user leaves up for a while before answering: each box shows as a real modal box, its event loop
// runs for the time given (about a second), and then the user clicks its button. The hook set before (as a rule a
// ui::MessageBoxRecorder) records the box and gives the answer. What runs under a box (timers, answers, repaints)
// runs as it would for a user; a recorder alone answers at once.
#include "TestHooks.h"
#include "Types.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <chrono>

namespace testsupport {

class BoxesLeftUp {
public:
    explicit BoxesLeftUp(std::chrono::milliseconds up = std::chrono::seconds(1))
        : previous_(ui::TestHooks::MessageBoxHookFn()) {
        ui::TestHooks::SetMessageBoxHook([this, up](const ui::MessageBoxCall& call) {
            QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(call.Caption),
                            QString::fromStdString(call.Text), QMessageBox::Ok);
            box.setWindowModality(Qt::ApplicationModal);
            QTimer::singleShot(up, &box, [&box] {
                QAbstractButton* ok = box.button(QMessageBox::Ok);
                LeftClickAt(ok, QRectF(ok->rect()).center());
            });
            box.exec();
            ++shown_;
            return previous_ ? previous_(call) : static_cast<int>(ui::mrOk);
        });
    }
    ~BoxesLeftUp() { ui::TestHooks::SetMessageBoxHook(previous_); }
    BoxesLeftUp(const BoxesLeftUp&) = delete;
    BoxesLeftUp& operator=(const BoxesLeftUp&) = delete;

    // Boxes shown and answered so far.
    int Shown() const { return shown_; }

private:
    ui::TestHooks::MessageBoxHook previous_;
    int shown_ = 0;
};

}  // namespace testsupport
