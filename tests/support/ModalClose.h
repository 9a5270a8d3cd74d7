#pragma once
// Closing a modal form a test drives, so that a failed test ends instead of waiting for ever in the form's loop.
//
// The support's close waits for the steps a test queued to run in the form's loop after its driver (QueueStep):
// a step that asserts the dialog closed itself judges the dialog, never the support's cleanup.
#include "Form.h"
#include "Types.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testsupport {

// Steps queued by QueueStep that have not yet run to their end.
inline int& PendingSteps() {
    static int steps = 0;
    return steps;
}

// Runs step once the event loop has handled what is pending (a modal form's close query included).
inline void QueueStep(std::function<void()> step) {
    ++PendingSteps();
    QTimer::singleShot(0, [step = std::move(step)] {
        struct Done {
            ~Done() { --PendingSteps(); }
        } done;
        step();
    });
}

// How long a form's close may stay refused after its driver before the test fails.
inline constexpr int RefusedCloseSeconds = 60;

// Closes form, shown modally, once its loop has handled what is pending and the queued steps have run, unless it
// has closed by then. While the form stays in its loop with no result (its close query refused the close), the
// test is watched: once it has failed, the query is dropped and the form closed, so the loop ends. A passing
// test's refused close is its own for RefusedCloseSeconds; then the test fails naming the form.
inline void CloseModalForm(ui::Form& form) {
    auto* watch = new QTimer(form.Widget());
    QObject::connect(watch, &QTimer::timeout, watch, [&form, watch, asked = false, since = QElapsedTimer()]() mutable {
        watch->setInterval(20);
        if (!form.Modal()) return watch->deleteLater();
        if (form.ModalResult() != ui::mrNone || PendingSteps() > 0) return;
        if (asked && !::testing::Test::HasFailure()) {
            if (since.elapsed() < RefusedCloseSeconds * 1000) return;
            ADD_FAILURE() << "the form \"" << form.Caption() << "\" refused its close for " << RefusedCloseSeconds
                          << " s after the test's driver";
        }
        if (asked) form.OnCloseQuery = nullptr;
        asked = true;
        since.start();
        form.Close();
    });
    watch->start(0);
}

// Closes a modal form (CloseModalForm) when it goes out of scope: after a driver, however the driver ended.
class CloseModalAtEnd {
public:
    explicit CloseModalAtEnd(ui::Form& form) : form_(form), life_(form.LifeToken()) {}
    ~CloseModalAtEnd() {
        if (!life_.expired()) CloseModalForm(form_);
    }
    CloseModalAtEnd(const CloseModalAtEnd&) = delete;
    CloseModalAtEnd& operator=(const CloseModalAtEnd&) = delete;

private:
    ui::Form& form_;
    std::weak_ptr<void> life_;
};

}  // namespace testsupport
