#pragma once
// A GUI test that hangs fails before ctest's time-out ends it, naming what it waited for: the waits of the test
// support under way (each a NamedWait) and the modal windows open. A window nobody answers offscreen (a modal form
// without a driver, a close its query keeps refusing) keeps a nested event loop running, so the watch's timer still
// fires; it then closes those windows as the user's close box would, so the test ends with its failure.
// Header-only: the GUI suites link Qt themselves.
#include "NamedWait.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace testsupport {

// Seconds a GUI test may run before the watch fails it: well under its ctest time-out (QSW_TEST_TIMEOUT, 180 s).
inline constexpr int HangSeconds = 150;

// A modal window as the failure names it: its class, title and, for a message box, its text.
inline std::string DescribeWindow(const QWidget& window) {
    std::string text = window.metaObject()->className();
    text += " \"" + window.windowTitle().toStdString() + "\"";
    if (const auto* box = qobject_cast<const QMessageBox*>(&window)) text += ": " + box->text().toStdString();
    return text;
}

class HangWatch : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        fired_ = false;
        timer_ = new QTimer;
        QObject::connect(timer_, &QTimer::timeout, [this] { Fire(); });
        timer_->start(HangSeconds * 1000);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        delete timer_;
        timer_ = nullptr;
    }

    // Fails the test once, then closes the modal window on top every half second until the test ends.
    void Fire() {
        timer_->setInterval(500);
        QWidget* modal = QApplication::activeModalWidget();
        if (!fired_) {
            fired_ = true;
            std::ostringstream failure;
            failure << "the test has run " << HangSeconds << " s; waiting for:";
            if (WaitsUnderWay().empty()) failure << " nothing the test support knows of";
            for (const std::string& wait : WaitsUnderWay()) failure << "\n  " << wait;
            failure << "\nmodal window: " << (modal ? DescribeWindow(*modal) : "none");
            ADD_FAILURE() << failure.str();
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else if (modal)
            modal->close();
    }

    QTimer* timer_ = nullptr;
    bool fired_ = false;
};

// Each test is watched; call once before RUN_ALL_TESTS, with the application made.
inline void WatchForHangs() { ::testing::UnitTest::GetInstance()->listeners().Append(new HangWatch); }

}  // namespace testsupport
