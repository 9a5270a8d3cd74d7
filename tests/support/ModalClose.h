#pragma once
// Closing a modal form a test drives, so that a failed test ends instead of waiting for ever in the form's loop.
#include "Form.h"
#include "Types.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// Closes form, shown modally, once its loop has handled what is pending, unless it has closed by then. While the
// form stays in its loop with no result (its close query refused the close), the test is watched: once it has
// failed, the query is dropped and the form closed, so the loop ends. A passing test's refused close is its own.
inline void CloseModalForm(ui::Form& form) {
    QTimer::singleShot(0, form.Widget(), [&form] {
        if (form.Modal() && form.ModalResult() == ui::mrNone) form.Close();
    });
    auto* watch = new QTimer(form.Widget());
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, watch, [&form, watch] {
        if (!form.Modal()) return watch->deleteLater();
        if (form.ModalResult() != ui::mrNone || !::testing::Test::HasFailure()) return;
        form.OnCloseQuery = nullptr;
        form.Close();
    });
    watch->start();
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
