// The application object: uncaught exceptions, message boxes, pending messages, timers, screen.
#include "Application.h"
#include "Dialogs.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Form.h"
#include "Screen.h"
#include "SeenWindow.h"
#include "StdCtrls.h"
#include "TestHooks.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Waits, handling events, until done() holds; the bound only stops a broken test from hanging.
template <class Done>
bool PumpUntil(Done done, int maxRounds = 20000) {
    // done() is tested before each round and once more for the result, so a condition already true
    // costs no round.
    for (int i = 0; i < maxRounds && !done(); ++i) ui::Application::Instance().ProcessMessages();
    return done();
}

// Runs passes of the event loop, each waiting for at least one event, until done() holds; counts them in pass.
template <class Done>
bool WaitPassesUntil(Done done, int& pass, int maxPasses = 10000) {
    // WaitForMoreEvents blocks until an event arrives, so each pass is one wake-up of the loop;
    // handlers record pass to show which ticks shared a wake-up.
    while (pass < maxPasses && !done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ++pass;
    }
    return done();
}

class ApplicationTest : public testing::Test {
protected:
    // OnException lives on the singleton, so it is cleared after each test; otherwise a handler
    // capturing this test's locals could run after they are gone.
    void TearDown() override { ui::Application::Instance().OnException = nullptr; }
    ui::Application& app = ui::Application::Instance();
};

TEST_F(ApplicationTest, UserHandlerExceptionReachesHandlerAndProgramGoesOn) {
    std::vector<std::string> caught;
    // With OnException set, a handler's exception goes to it rather than to a message box, as the
    // next test shows by leaving it unset.
    app.OnException = [&](ui::Component*, const std::exception& e) { caught.push_back(e.what()); };
    auto form = std::make_unique<ui::Form>(nullptr);
    form->Show();
    // The form owns the button; SetParent also places it on the form, so that the simulated clicks
    // reach its widget.
    auto* button = new ui::Button(form.get());
    button->SetParent(form.get());
    int clicks = 0;
    button->OnClick = [&](ui::Component*) {
        ++clicks;
        throw Exception("Get data not complete", -1);
    };
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    // The second click reaches the handler only if the first throw left the event loop working.
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(caught, (std::vector<std::string>{"Get data not complete", "Get data not complete"}));
    form->Hide();
}

TEST_F(ApplicationTest, UncaughtExceptionIsShownInMessageBox) {
    // The recorder takes message boxes instead of showing them, so the test never blocks on a
    // dialog.
    ui::MessageBoxRecorder boxes;
    auto form = std::make_unique<ui::Form>(nullptr);
    form->OnMessage = [](ui::Component*, ui::Message&) { throw std::runtime_error("disk full"); };
    ui::PostMessage(form.get(), ui::WM_APP + 1);
    // A second message shows that handling goes on after the first exception's box.
    ui::PostMessage(form.get(), ui::WM_APP + 2);
    ASSERT_TRUE(PumpUntil([&] { return boxes.Calls().size() == 2; }));
    EXPECT_EQ(boxes.Calls()[0].Caption, "QSW2126P");
    EXPECT_EQ(boxes.Calls()[0].Text, "disk full");
    EXPECT_EQ(boxes.Calls()[0].Buttons, ui::mbOK);
    EXPECT_EQ(boxes.Calls()[0].Type, ui::mtError);
}

TEST_F(ApplicationTest, ExceptionThatIsNoStdExceptionIsStillHandled) {
    std::vector<std::string> caught;
    app.OnException = [&](ui::Component*, const std::exception& e) { caught.push_back(e.what()); };
    auto form = std::make_unique<ui::Form>(nullptr);
    // throw 42 is no std::exception, yet OnException still gets one, whose what() is the fixed
    // text checked below.
    form->OnMessage = [](ui::Component*, ui::Message&) { throw 42; };
    ui::PostMessage(form.get(), ui::WM_APP);
    ASSERT_TRUE(PumpUntil([&] { return !caught.empty(); }));
    EXPECT_EQ(caught[0], "Unknown exception");
}

TEST_F(ApplicationTest, TimerExceptionReachesHandlerAndTimerGoesOn) {
    int ticks = 0;
    std::vector<std::string> caught;
    app.OnException = [&](ui::Component*, const std::exception& e) { caught.push_back(e.what()); };
    auto owner = std::make_unique<ui::Form>(nullptr);
    auto* timer = new ui::Timer(owner.get());
    timer->SetInterval(1);
    timer->OnTimer = [&](ui::Component*) {
        ++ticks;
        throw Exception("tick failed");
    };
    // Three ticks show the timer kept firing after each throw; caught is checked with >=, since
    // more ticks may have thrown by the time it is read.
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }));
    EXPECT_GE(caught.size(), 3u);
}

TEST_F(ApplicationTest, TimerWithIntervalZeroOrDisabledDoesNotFire) {
    auto owner = std::make_unique<ui::Form>(nullptr);
    int zeroTicks = 0, disabledTicks = 0, referenceTicks = 0;
    auto* zero = new ui::Timer(owner.get());
    zero->SetInterval(0);
    zero->OnTimer = [&](ui::Component*) { ++zeroTicks; };
    auto* disabled = new ui::Timer(owner.get());
    disabled->SetInterval(1);
    disabled->SetEnabled(false);
    disabled->OnTimer = [&](ui::Component*) { ++disabledTicks; };
    auto* reference = new ui::Timer(owner.get());  // fires many times meanwhile
    reference->SetInterval(1);
    reference->OnTimer = [&](ui::Component*) { ++referenceTicks; };
    // The reference timer's ticks prove enough time passed for the other two to have fired, had
    // they been able to.
    ASSERT_TRUE(PumpUntil([&] { return referenceTicks >= 5; }));
    EXPECT_EQ(zeroTicks, 0);
    EXPECT_EQ(disabledTicks, 0);
    EXPECT_EQ(zero->Interval(), 0);
    // A timer left alone has an interval of 1000.
    EXPECT_EQ(ui::Timer(nullptr).Interval(), 1000);
}

// Shared timers of one interval tick in the same pass of the event loop, whatever moment each was started at.
TEST_F(ApplicationTest, SharedTimersOfOneIntervalTickInOnePass) {
    auto owner = std::make_unique<ui::Form>(nullptr);
    int pass = 0;
    auto shared = [&](std::vector<int>& ticks) {
        auto* timer = new ui::Timer(owner.get());
        timer->SetShared(true);
        timer->SetInterval(20);
        // Each tick records the pass it happened in, so ticks of the two timers can be matched by
        // pass.
        timer->OnTimer = [&ticks, &pass](ui::Component*) { ticks.push_back(pass); };
        return timer;
    };
    std::vector<int> firstTicks, secondTicks;
    ui::Timer* first = shared(firstTicks);
    ASSERT_TRUE(WaitPassesUntil([&] { return firstTicks.size() >= 2; }, pass));
    // The 7 ms wait starts the second timer off the first's 20 ms beat; ++pass keeps ticks from
    // before the wait apart from those after it.
    QTest::qWait(7);  // the second starts between two beats of the first
    ++pass;
    ui::Timer* second = shared(secondTicks);
    EXPECT_TRUE(second->Running());
    ASSERT_TRUE(WaitPassesUntil([&] { return secondTicks.size() >= 5; }, pass));
    // Every pass in which the second ticked must also be one in which the first ticked.
    for (int tick : secondTicks)
        EXPECT_NE(std::find(firstTicks.begin(), firstTicks.end(), tick), firstTicks.end()) << tick;
    // Disabling one shared timer stops only that one; the other keeps running.
    first->SetEnabled(false);
    EXPECT_FALSE(first->Running());
    EXPECT_TRUE(second->Running());
}

// A shared timer that another one's tick stops or frees in the same beat does not tick.
TEST_F(ApplicationTest, ASharedTimerStoppedOrFreedByATickOfTheSameBeatDoesNotTick) {
    // Both ways of removing the victim are checked: disabling it, and deleting it outright.
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "freed" : "stopped");
        auto owner = std::make_unique<ui::Form>(nullptr);
        int stopperTicks = 0, victimTicks = 0, pass = 0;
        auto* stopper = new ui::Timer(owner.get());
        auto* victim = new ui::Timer(owner.get());
        for (ui::Timer* timer : {stopper, victim}) {
            timer->SetShared(true);
            timer->SetInterval(10);
        }
        victim->OnTimer = [&](ui::Component*) { ++victimTicks; };
        stopper->OnTimer = [&](ui::Component*) {
            // Only the first tick acts; later ticks just count, giving the victim further beats in
            // which it must stay silent.
            if (++stopperTicks > 1) return;
            if (freed)
                delete victim;
            else
                victim->SetEnabled(false);
        };
        // The victim must not tick even in the beat in which the stopper removed it.
        ASSERT_TRUE(WaitPassesUntil([&] { return stopperTicks >= 3; }, pass));
        EXPECT_EQ(victimTicks, 0);
    }
}

TEST_F(ApplicationTest, ProcessMessagesDeliversPostedWork) {
    auto form = std::make_unique<ui::Form>(nullptr);
    std::vector<int> order;
    form->OnMessage = [&](ui::Component*, ui::Message& m) { order.push_back(static_cast<int>(m.WParam)); };
    // WParam carries each message's index, so the handler records the delivery order.
    for (int i = 0; i < 3; ++i) ui::PostMessage(form.get(), ui::WM_APP, static_cast<uintptr_t>(i));
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(ApplicationTest, MessageBoxHookRecordsAndAnswers) {
    ui::MessageBoxRecorder boxes;
    // One answer is queued, and it goes to the first box; the two later boxes, with none queued,
    // get Yes for a Yes/No box and Ok for the default.
    boxes.QueueAnswer(ui::mrCancel);
    auto form = std::make_unique<ui::Form>(nullptr);
    EXPECT_EQ(ui::MessageBox(form.get(), "Are you sure to delete it?", "QSW2126P", ui::mbOKCancel, ui::mtConfirmation),
              ui::mrCancel);
    EXPECT_EQ(ui::MessageBox(nullptr, "Refresh panel may take a long time. Are you sure?", "QSW2126P", ui::mbYesNo,
                             ui::mtWarning),
              ui::mrYes);
    // With buttons and type left out, the call is recorded below as mtCustom.
    EXPECT_EQ(ui::MessageBox(nullptr, "Some items are empty!", "QSW2126P"), ui::mrOk);
    ASSERT_EQ(boxes.Calls().size(), 3u);
    EXPECT_EQ(boxes.Calls()[0].Text, "Are you sure to delete it?");
    EXPECT_EQ(boxes.Calls()[0].Buttons, ui::mbOKCancel);
    EXPECT_EQ(boxes.Calls()[0].Type, ui::mtConfirmation);
    EXPECT_EQ(boxes.Calls()[0].Owner, form.get());
    EXPECT_EQ(boxes.Calls()[1].Buttons, ui::mbYesNo);
    EXPECT_EQ(boxes.Calls()[2].Type, ui::mtCustom);
}

// Each box is read once it has settled, and compared with what its title needs in a title bar beside the bar's icon
// and buttons.
TEST_F(ApplicationTest, AShortMessageBoxIsAsWideAsItsTitle) {
    // Saves the recording hook and clears it so that a real box appears; the saved hook is
    // restored at the end.
    const ui::TestHooks::MessageBoxHook unrecorded = ui::TestHooks::MessageBoxHookFn();
    ui::TestHooks::SetMessageBoxHook({});
    for (const std::string title : {"QSW2126P", "QSW2126P Management Module"}) {
        SCOPED_TRACE(title);
        int answer = 0;
        const testsupport::SeenWindow box =
            testsupport::SeeMessageBox([&] { answer = ui::MessageBox(nullptr, "OK", title); });
        EXPECT_EQ(answer, ui::mrOk);
        ASSERT_TRUE(box.Appeared);
        // The box must be wide enough for its title in the title bar, with the height of that bar
        // taken from the box as seen.
        EXPECT_GE(box.Geometry.width(), testsupport::TitleBarNeeds(QString::fromStdString(title), box.TitleBarHeight));
    }
    ui::TestHooks::SetMessageBoxHook(unrecorded);
}

TEST_F(ApplicationTest, BeepHookRecords) {
    ui::BeepRecorder beeps;
    ui::Beep(1000, 200);
    ASSERT_EQ(beeps.Beeps().size(), 1u);
    EXPECT_EQ(beeps.Beeps()[0].Frequency, 1000);
    EXPECT_EQ(beeps.Beeps()[0].DurationMs, 200);
}

TEST_F(ApplicationTest, ScaleFactorFollowsPixelsPerInch) {
    struct Case {
        int ppi;
        double scale;
    };
    // 96 gives 1.0, while 120, 144 and 72 each give 1.25: only 96 in these cases is left unscaled.
    for (const Case& c : {Case{96, 1.0}, Case{120, 1.25}, Case{144, 1.25}, Case{72, 1.25}}) {
        ui::TestHooks::SetPixelsPerInch(c.ppi);
        EXPECT_EQ(ui::Screen::PixelsPerInch(), c.ppi);
        EXPECT_EQ(ui::Screen::ScaleFactor(), c.scale) << c.ppi;
    }
    // 0 removes the override, leaving the screen's own value, which must be positive.
    ui::TestHooks::SetPixelsPerInch(0);
    EXPECT_GT(ui::Screen::PixelsPerInch(), 0);
}

TEST_F(ApplicationTest, MainFormCloseTerminatesOnlyWhenItIsTheMainForm) {
    auto form = std::make_unique<ui::Form>(nullptr);
    form->Show();
    form->Close();  // not the main form: it hides
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(app.Terminated());
}

}  // namespace

namespace {

// Checks that a handler can wait by pumping messages and still receive messages posted later and
// timer ticks.
TEST(ProcessMessagesNested, WaitLoopInsideHandlerSeesLaterEventsAndTimers) {
    auto& app = ui::Application::Instance();
    auto form = std::make_unique<ui::Form>(nullptr);
    auto* timer = new ui::Timer(form.get());
    timer->SetInterval(1);
    int ticks = 0;
    timer->OnTimer = [&](ui::Component*) { ++ticks; };
    bool busy = true;
    bool waited = false;
    form->OnMessage = [&](ui::Component*, ui::Message& m) {
        if (m.Msg == ui::WM_APP + 2) {
            busy = false;  // the answer that ends the wait
            return;
        }
        // A handler that waits, processing messages, until its request is no longer busy.
        ui::PostMessage(form.get(), ui::WM_APP + 2);
        // The inner loop ends only once the posted answer has arrived and the timer has ticked
        // twice, all while the outer handler is still running.
        for (int i = 0; i < 20000 && (busy || ticks < 2); ++i) app.ProcessMessages();
        waited = !busy && ticks >= 2;
    };
    ui::PostMessage(form.get(), ui::WM_APP + 1);
    // The outer pump delivers the first message, whose handler then runs its own nested loop.
    for (int i = 0; i < 20000 && !waited; ++i) app.ProcessMessages();
    EXPECT_TRUE(waited);
}

}  // namespace
