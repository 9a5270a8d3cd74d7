// A blocking table read that keeps the user waiting, through an ACL rule dialog, a method list and a 16,384-row
// security table against an agent whose table never ends and that answers late: after a moment the read's box shows
// what is read and the rows so far; the user stops the read there (Stop, the box's close button, Escape), the read
// ends within the answer in flight, and the dialog opens with the rows read and says the read was stopped after
// them; nothing is written. The same for the method list's Refresh, and after a refused write, whose failure stays in
// sight before the stop. While the box shows, the user's input goes to it and to the dialog's Close (its button and
// its title bar's close, which end the read and close the dialog), not to the main window's menu bar nor the dialog's
// other buttons; afterwards the dialog is the active window again. An agent that falls silent mid-read does not
// freeze the box: its Stop is taken while the answer is awaited and the read ends at once. A quick read shows no box.
//
// Should no box show, or a stopped read go on, the agent ends its table: the read ends and the test fails within
// seconds.
#include "DedicatedDialogFixture.h"
#include "EventWait.h"
#include "Diagnosticsinformationformunit.h"
#include "EndlessTableAgent.h"
#include "Ipmacbindingipv6formunit.h"
#include "Ipmaskinformationformunit.h"
#include "Ipruleunit.h"
#include "Loginmethodlistunit.h"
#include "ReadWaitBox.h"

#include "CatalogTables.h"
#include "Application.h"
#include "ComCtrls.h"
#include "ListView.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "SeenWindow.h"
#include "UserInput.h"
#include "WindowManagerClose.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace dialogtest;
using ::testing::HasSubstr;

enum class StopBy { StopButton, CloseBox, Escape };

const char* Name(StopBy by) {
    switch (by) {
    case StopBy::StopButton: return "Stop";
    case StopBy::CloseBox: return "the box's close button";
    case StopBy::Escape: return "Escape";
    }
    return "";
}

// The user's side of a blocking read, seen from the event loop that the read lets run between rows: once the box
// shows and has counted a row, the user stops the read by the given way. Without a box after BoxWait, or with the
// read going on past FewAnswers after the stop, the agent ends its table so that the read ends.
class BoxWatch {
public:
    BoxWatch(EndlessTable& agent, StopBy by) : agent_(agent), by_(by) {
        QObject::connect(&tick_, &QTimer::timeout, [this] { Tick(); });
        clock_.start();
        tick_.start(10);
    }

    // Watches no more (the read it watched has ended).
    void Finish() { tick_.stop(); }

    bool Shown() const { return shown_; }
    std::string Prompt() const { return prompt_; }
    int StepsAtStop() const { return stepsAtStop_; }
    // The agent had to end its table: no box, or a read that went on after the stop.
    bool TableEnded() const { return tableEnded_; }

private:
    void Tick() {
        if (tableEnded_) return;
        if (stepsAtStop_ >= 0) {
            if (agent_.Steps() > stepsAtStop_ + AnswersAfterStop) EndTable();
            return;
        }
        if (clock_.elapsed() > BoxWaitMs) return EndTable();
        TReadWaitForm* box = ReadWaitForm;
        if (!box || !box->Showing() || box->LB_Rows->Caption() == "Rows read: 0") return;
        shown_ = true;
        prompt_ = box->LB_Prompt->Caption();
        stepsAtStop_ = agent_.Steps();
        Stop(*box);
    }
    void Stop(TReadWaitForm& box) {
        switch (by_) {
        case StopBy::StopButton: UserClick(box.StopButton); break;
        case StopBy::CloseBox: box.Widget()->close(); break;  // the close event the window's close button sends
        case StopBy::Escape:
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box.StopButton->Widget(), &key);
            }
            break;
        }
    }
    void EndTable() {
        tableEnded_ = true;
        agent_.EndTable();
    }

    static constexpr qint64 BoxWaitMs = 5000;
    // The answer outstanding at the stop, and one counted late (the agent counts a step as it answers).
    static constexpr int AnswersAfterStop = 2;
    EndlessTable& agent_;
    StopBy by_;
    QTimer tick_;
    QElapsedTimer clock_;
    bool shown_ = false;
    std::string prompt_;
    int stepsAtStop_ = -1;
    bool tableEnded_ = false;
};

// The user's side of a blocking read whose agent falls silent: once the box shows and has counted a row, the agent
// answers nothing more; once a request has gone unanswered, the user clicks Stop.
class SilentAgentWatch {
public:
    explicit SilentAgentWatch(EndlessTable& agent) : agent_(agent) {
        QObject::connect(&tick_, &QTimer::timeout, [this] { Tick(); });
        clock_.start();
        tick_.start(10);
    }

    // Ms since the Stop click (-1: never clicked).
    qint64 SinceStop() const { return stopAt_ < 0 ? -1 : clock_.elapsed() - stopAt_; }
    int RequestsAtStop() const { return requestsAtStop_; }

private:
    void Tick() {
        TReadWaitForm* box = ReadWaitForm;
        if (stopAt_ >= 0 || !box || !box->Showing()) return;
        if (silentFrom_ < 0) {
            if (box->LB_Rows->Caption() == "Rows read: 0") return;
            silentFrom_ = agent_.Requests();
            agent_.FallSilent();
            return;
        }
        if (agent_.Requests() <= silentFrom_) return;
        requestsAtStop_ = agent_.Requests();
        stopAt_ = clock_.elapsed();
        UserClick(box->StopButton);
    }

    EndlessTable& agent_;
    QTimer tick_;
    QElapsedTimer clock_;
    int silentFrom_ = -1;
    int requestsAtStop_ = -1;
    qint64 stopAt_ = -1;
};

// Counts the wait boxes that showed, however briefly.
class BoxShowings : public QObject {
public:
    BoxShowings() { QApplication::instance()->installEventFilter(this); }
    ~BoxShowings() override { QApplication::instance()->removeEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && ReadWaitForm && watched == ReadWaitForm->Widget()) ++count_;
        return false;
    }

private:
    int count_ = 0;
};

// What the user sees of a box while it shows, sampled from the event loop the read lets run: each new rows text and
// each new picture of the bar on screen. Once the rows have counted up twice and the bar moved between them, the
// user stops the read; without that within MoveWaitMs the agent ends its table so that the read ends.
class BoxSight {
public:
    explicit BoxSight(EndlessTable& agent) : agent_(agent) {
        QObject::connect(&tick_, &QTimer::timeout, [this] { Tick(); });
        clock_.start();
        tick_.start(10);
    }

    const std::vector<std::string>& RowTexts() const { return rowTexts_; }
    int BarPictures() const { return static_cast<int>(barPictures_.size()); }

private:
    void Tick() {
        if (done_) return;
        if (clock_.elapsed() > MoveWaitMs) {
            done_ = true;
            agent_.EndTable();
            return;
        }
        TReadWaitForm* box = ReadWaitForm;
        if (!box || !box->Showing()) return;
        if (rowTexts_.empty() || rowTexts_.back() != box->LB_Rows->Caption())
            rowTexts_.push_back(box->LB_Rows->Caption());
        barPictures_.insert(OnScreen(*box->ProgressBar1->Widget()));
        if (rowTexts_.size() < 3 || barPictures_.size() < 6) return;
        done_ = true;
        UserClick(box->StopButton);
    }
    static QString OnScreen(const QWidget& widget) {
        const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
        const QImage image = QGuiApplication::primaryScreen()
                                 ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()).toHex());
    }

    static constexpr qint64 MoveWaitMs = 8000;
    EndlessTable& agent_;
    QTimer tick_;
    QElapsedTimer clock_;
    std::vector<std::string> rowTexts_;
    std::set<QString> barPictures_;
    bool done_ = false;
};

// What the dialog showed when it opened.
struct Opened {
    bool Ran = false;
    int Steps = 0;  // the agent's, when the window opened
    int Rows = 0;
    std::string Status;
};

class ReadWaitBoxTest : public EndlessTableDialogTest {
protected:
    // Opens the dialog of handler against an endless table answering late; the user stops the opening read on its box.
    template <typename Form>
    void StopsTheOpeningRead(const char* handler, const CatalogTable& table, int keyCount, const std::string& title,
                             StopBy by) {
        SCOPED_TRACE(std::string(handler) + ", stopped by " + Name(by));
        EndlessTable agent(table, keyCount, SlowAnswer);
        DefaultSNMPDevice.Port = agent.Port();
        ui::MessageBoxRecorder boxes;
        Opened opened;
        {
            const BoxWatch watch(agent, by);
            RunCommand<Form>(handler, [&](Form& form) { opened = Seen(form, agent); });
            EXPECT_TRUE(watch.Shown()) << "no box within the wait";
            EXPECT_THAT(watch.Prompt(), HasSubstr(title));
            EXPECT_FALSE(watch.TableEnded() && watch.Shown()) << "the read went on after the stop";
            if (watch.StepsAtStop() >= 0) {
                EXPECT_LE(opened.Steps, watch.StepsAtStop() + FewAnswers);
            }
        }
        ASSERT_TRUE(opened.Ran);
        EXPECT_GT(opened.Rows, 0);
        EXPECT_THAT(opened.Status, HasSubstr(ReadStoppedText(opened.Rows)));
        EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
        EXPECT_EQ(agent.Sets(), 0);
        EXPECT_EQ(ReadWaitForm, nullptr);
    }

    static Opened Seen(TDedicatedForm& form, const EndlessTable& agent) {
        Opened opened;
        opened.Ran = true;
        opened.Steps = agent.Steps();
        opened.Rows = form.TableList->Items().Count();
        opened.Status = Status(form);
        return opened;
    }
};

TEST_F(ReadWaitBoxTest, TheOpeningReadOfARuleTableShowsItsBoxAndStopsThere) {
    for (StopBy by : {StopBy::StopButton, StopBy::CloseBox, StopBy::Escape})
        StopsTheOpeningRead<TIPRuleForm>("IPRule1Click", Oid_acl::E_12_9_3_2_1, 2, "ACL IP Rule", by);
}

TEST_F(ReadWaitBoxTest, TheOpeningReadOfAMethodListShowsItsBoxAndStopsThere) {
    StopsTheOpeningRead<TLoginMethodListForm>("LoginMethodControl1Click", Oid_security::E_12_5_3_1, 1,
                                              "AAC Login Method List Settings", StopBy::StopButton);
}

// The supplicant counters read through ReadRaising, whose exception is left to whoever opens the dialog: the box
// shows all the same, and its Stop ends the read.
TEST_F(ReadWaitBoxTest, TheOpeningReadOfTheSupplicantCountersShowsItsBoxAndStopsThere) {
    StopsTheOpeningRead<TDiagnosticsInformationForm>("DiagnosticsInformation1Click", Oid_mba::E_12_3_6_3_1, 2,
                                                     "Diagnostics Information", StopBy::StopButton);
}

TEST_F(ReadWaitBoxTest, TheOpeningReadOfIpv6BindingsShowsItsBoxAndStopsThere) {
    StopsTheOpeningRead<TIPMACBindingIPv6Form>("IPv6Table2Click", Oid_security::E_12_23_4_4_1, 1,
                                               "IP-MAC-Port Binding IPv6 Table", StopBy::CloseBox);
}

// Refresh reads blocking again: its box shows over the open dialog, and Stop ends that read as well.
TEST_F(ReadWaitBoxTest, AMethodListsRefreshShowsItsBoxAndStopsThere) {
    EndlessTable agent(Oid_security::E_12_5_3_1, 1, SlowAnswer);
    DefaultSNMPDevice.Port = agent.Port();
    ui::MessageBoxRecorder boxes;
    Opened refreshed;
    int stepsAtStop = -1;
    bool shown = false;
    {
        BoxWatch opening(agent, StopBy::StopButton);
        RunCommand<TLoginMethodListForm>("LoginMethodControl1Click", [&](TLoginMethodListForm& form) {
            opening.Finish();
            ASSERT_TRUE(opening.Shown());
            const BoxWatch again(agent, StopBy::StopButton);
            ASSERT_TRUE(UserClick(form.GetButton));
            refreshed = Seen(form, agent);
            shown = again.Shown();
            stepsAtStop = again.StepsAtStop();
            EXPECT_FALSE(again.TableEnded() && again.Shown()) << "the read went on after the stop";
        });
    }
    EXPECT_TRUE(shown) << "no box within the wait";
    if (stepsAtStop >= 0) {
        EXPECT_LE(refreshed.Steps, stepsAtStop + FewAnswers);
    }
    EXPECT_GT(refreshed.Rows, 0);
    EXPECT_THAT(refreshed.Status, HasSubstr(ReadStoppedText(refreshed.Rows)));
    EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
    EXPECT_EQ(agent.Sets(), 0);
}

// A main window with a menu bar, shown, as the module's is while a dialog runs.
class MainWindowWithMenu {
public:
    MainWindowWithMenu() : form_(nullptr), menu_(new ui::MainMenu(&form_)) {
        form_.SetCaption("Main window");
        form_.SetBounds(20, 20, 500, 200);
        auto* top = new ui::MenuItem(&form_);
        top->SetCaption("Configuration");
        menu_->Items().Add(top);
        auto* item = new ui::MenuItem(&form_);
        item->SetCaption("System Information");
        top->Add(item);
        savedMain_ = ui::Application::Instance().MainForm();
        ui::Application::Instance().SetMainForm(&form_);
        form_.Show();
    }
    ~MainWindowWithMenu() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        ui::Application::Instance().SetMainForm(savedMain_);
    }
    // The user clicks the menu bar's first item; true when a menu opened (it is closed again).
    bool ClickOpensAMenu() const {
        QMenuBar* bar = menu_->MenuBar();
        const QRect first = bar->actionGeometry(bar->actions().value(0));
        testsupport::WindowClickAt(bar, QRectF(first).center());
        QWidget* popup = QApplication::activePopupWidget();
        if (popup) popup->close();
        return popup != nullptr;
    }

private:
    ui::Form form_;
    ui::MainMenu* menu_;
    ui::Form* savedMain_ = nullptr;
};

// Runs step on each tick while the read under a box has counted a row (the read lets the tick run), until step says
// it is done. Without a box in time, the agent ends its table so that the read ends.
class WhileBoxShows {
public:
    WhileBoxShows(EndlessTable& agent, std::function<bool(TReadWaitForm&)> step) : step_(std::move(step)) {
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            TReadWaitForm* box = ReadWaitForm;
            if (done_ || !box || !box->Showing() || box->LB_Rows->Caption() == "Rows read: 0") return;
            seen_ = true;
            done_ = step_(*box);
        });
        tick_.start(10);
        giveUp_.setSingleShot(true);
        QObject::connect(&giveUp_, &QTimer::timeout, [&agent] { agent.EndTable(); });
        giveUp_.start(5000);
    }
    bool Seen() const { return seen_; }
    void Finish() {
        tick_.stop();
        giveUp_.stop();
    }

private:
    std::function<bool(TReadWaitForm&)> step_;
    QTimer tick_;
    QTimer giveUp_;
    bool seen_ = false;
    bool done_ = false;
};

// A click as the window system delivers it, at the centre of control.
void WindowClick(ui::Control* control) {
    testsupport::WindowClickAt(control->Widget(), QRectF(control->Widget()->rect()).center());
}

// Escape as the keyboard gives it: to the window that has the keyboard's focus.
void PressEscape() {
    QWindow* focus = QGuiApplication::focusWindow();
    if (!focus) return;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &key);
    }
}

enum class CloseBy { Button, TitleBar };

// How a dialog's close, asked while the box of its Refresh's read showed, went.
struct CloseUnderBox {
    bool BoxSeen = false;
    int StepsAtClose = -1;    // the agent's, when the close reached the dialog
    int StepsAfterRead = -1;  // when the Refresh's read had ended
    bool Taken = false;       // the read ended with the dialog's close under way
    bool ClosedItself = false;
};

class WhileTheBoxShowsTest : public ReadWaitBoxTest {
protected:
    // While the box of the dialog's Refresh shows, the user closes the dialog by the given way; closing tells how it
    // went. Should the read go on, the box's Stop ends it a few answers after the close reached the dialog, or
    // CloseWaitMs after it was asked.
    static void CloseWhileTheBoxShows(TLoginMethodListForm& form, EndlessTable& agent, CloseBy by,
                                      CloseUnderBox& closing) {
        const testsupport::CloseEventsSeen reached(form.Widget(), [&] {
            if (closing.StepsAtClose < 0) closing.StepsAtClose = agent.Steps();
        });
        QElapsedTimer sinceAsked;
        WhileBoxShows refresh(agent, [&](TReadWaitForm& box) {
            if (!sinceAsked.isValid()) {
                sinceAsked.start();
                if (by == CloseBy::Button) {
                    closing.StepsAtClose = agent.Steps();
                    WindowClick(form.btnClose);
                } else {
                    EXPECT_TRUE(testsupport::AskWindowManagerToClose(*form.Widget()));
                }
                return false;
            }
            const bool late = closing.StepsAtClose >= 0 ? agent.Steps() > closing.StepsAtClose + FewAnswers
                                                        : sinceAsked.elapsed() > CloseWaitMs;
            if (!late) return false;
            WindowClick(box.StopButton);
            return true;
        });
        ASSERT_TRUE(UserClick(form.GetButton));
        refresh.Finish();
        closing.BoxSeen = refresh.Seen();
        closing.StepsAfterRead = agent.Steps();
        closing.Taken = form.ModalResult() != ui::mrNone;
        // Once the dialog's loop has handled the close.
        Then([&form, &closing, life = form.LifeToken()] { closing.ClosedItself = life.expired() || !form.Modal(); });
    }

    static void ExpectTheCloseEndedTheReadAndTheDialog(const CloseUnderBox& closing) {
        ASSERT_TRUE(closing.BoxSeen) << "no box for the Refresh's read within the wait";
        ASSERT_GE(closing.StepsAtClose, 0) << "the close did not reach the dialog";
        EXPECT_TRUE(closing.Taken) << "the read ended without the close";
        EXPECT_LE(closing.StepsAfterRead, closing.StepsAtClose + FewAnswers) << "the read went on after the close";
        EXPECT_TRUE(closing.ClosedItself) << "the dialog is still open";
    }

    static constexpr qint64 CloseWaitMs = 3000;
};

// While the box shows, the user's input goes to the box and to the dialog's Close, nowhere else. During the opening
// read (the dialog not shown yet) the box has the keyboard (Escape stops the read) and the main window's menu bar
// opens no menu. During a Refresh's read a click on the dialog's Add or on the menu bar does nothing (no message, no
// menu, the read goes on) and the box's Stop ends the read; the dialog is the active window again after the box, and
// the same click on Add is then taken. During the next Refresh's read a click on the dialog's Close ends the read at
// once and the dialog closes. Nothing is written.
TEST_F(WhileTheBoxShowsTest, OnlyItAndTheDialogsCloseTakeInputAndTheDialogIsActiveAgainAfterIt) {
    EndlessTable agent(Oid_security::E_12_5_3_1, 1, SlowAnswer);
    DefaultSNMPDevice.Port = agent.Port();
    const MainWindowWithMenu mainWindow;
    ASSERT_TRUE(mainWindow.ClickOpensAMenu()) << "the menu bar takes no click even without a box";
    ui::MessageBoxRecorder boxes;
    bool menuOpenedAtOpening = true;
    bool escaped = false;
    WhileBoxShows opening(agent, [&](TReadWaitForm& box) {
        if (QGuiApplication::focusWindow() != box.Widget()->windowHandle()) return false;
        menuOpenedAtOpening = mainWindow.ClickOpensAMenu();
        PressEscape();
        escaped = true;
        return true;
    });
    Opened opened;
    bool activeBefore = false;
    bool refreshBox = false;
    bool boxOverTheDialog = false;
    bool addReachable = false;
    bool menuOpenedUnderBox = true;
    std::vector<std::string> boxesUnderBox;
    Opened refreshed;
    bool activeAfter = false;
    std::vector<std::string> boxesAfter;
    CloseUnderBox closing;
    RunCommand<TLoginMethodListForm>("LoginMethodControl1Click", [&](TLoginMethodListForm& form) {
        opening.Finish();
        opened = Seen(form, agent);
        ASSERT_TRUE(RunUntil([&] { return QApplication::activeWindow() == form.Widget(); }));
        activeBefore = ui::Application::Instance().ActiveForm() == &form;
        // Add refuses an empty name with a message: a click taken shows it.
        ASSERT_TRUE(form.ListNameEdit->Text().empty());
        int stepsAtClicks = -1;
        WhileBoxShows refresh(agent, [&](TReadWaitForm& box) {
            if (stepsAtClicks < 0) {
                boxOverTheDialog = box.Widget()->windowHandle()->transientParent() == form.Widget()->windowHandle();
                stepsAtClicks = agent.Steps();
                addReachable = form.AddButton->Widget()->isEnabled() && form.AddButton->Widget()->isVisible();
                WindowClick(form.AddButton);
                menuOpenedUnderBox = mainWindow.ClickOpensAMenu();
                return false;
            }
            if (agent.Steps() <= stepsAtClicks + FewAnswers) return false;
            WindowClick(box.StopButton);
            return true;
        });
        ASSERT_TRUE(UserClick(form.GetButton));
        refresh.Finish();
        refreshBox = refresh.Seen();
        boxesUnderBox = BoxTexts(boxes);
        refreshed = Seen(form, agent);
        activeAfter = ui::Application::Instance().ActiveForm() == &form &&
                      RunUntil([&] { return QApplication::activeWindow() == form.Widget(); }, std::chrono::seconds(2));
        WindowClick(form.AddButton);
        boxesAfter = BoxTexts(boxes);
        boxes.Clear();
        CloseWhileTheBoxShows(form, agent, CloseBy::Button, closing);
    });
    ASSERT_TRUE(escaped) << "the box did not get the keyboard during the opening read";
    EXPECT_FALSE(menuOpenedAtOpening) << "a click on the main window's menu bar opened a menu";
    EXPECT_THAT(opened.Status, HasSubstr(ReadStoppedText(opened.Rows)));
    EXPECT_TRUE(activeBefore);
    ASSERT_TRUE(refreshBox) << "no box for the Refresh's read within the wait";
    EXPECT_TRUE(boxOverTheDialog) << "the box is not a window of the dialog";
    EXPECT_TRUE(addReachable);
    EXPECT_TRUE(boxesUnderBox.empty()) << "a click on the dialog's Add was taken: "
                                       << ::testing::PrintToString(boxesUnderBox);
    EXPECT_FALSE(menuOpenedUnderBox) << "a click on the main window's menu bar opened a menu";
    EXPECT_THAT(refreshed.Status, HasSubstr(ReadStoppedText(refreshed.Rows)));
    EXPECT_TRUE(activeAfter) << "the dialog is not the active window after the box";
    EXPECT_EQ(boxesAfter, std::vector<std::string>{"AAC Login Method List Name must be set."})
        << "a click on Add after the box was not taken";
    ExpectTheCloseEndedTheReadAndTheDialog(closing);
    EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
    EXPECT_EQ(agent.Sets(), 0);
}

// The dialog's title bar close, which the window manager sends the dialog's window, is taken as its Close button
// is: while the box of a Refresh's read shows, it ends the read at once and the dialog closes.
TEST_F(WhileTheBoxShowsTest, TheDialogsTitleBarCloseEndsTheReadAndClosesIt) {
    if (!testsupport::UnderWindowManager() || !testsupport::CanAskWindowManager)
        GTEST_SKIP() << "no window manager to send the title bar's close";
    EndlessTable agent(Oid_security::E_12_5_3_1, 1, SlowAnswer);
    DefaultSNMPDevice.Port = agent.Port();
    ui::MessageBoxRecorder boxes;
    CloseUnderBox closing;
    {
        BoxWatch opening(agent, StopBy::StopButton);
        RunCommand<TLoginMethodListForm>("LoginMethodControl1Click", [&](TLoginMethodListForm& form) {
            opening.Finish();
            ASSERT_TRUE(opening.Shown());
            // Framed by the window manager, so that it can be asked to close it.
            ASSERT_TRUE(testsupport::SeeWhenSettled(*form.Widget()).Appeared);
            CloseWhileTheBoxShows(form, agent, CloseBy::TitleBar, closing);
        });
    }
    ExpectTheCloseEndedTheReadAndTheDialog(closing);
    EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
    EXPECT_EQ(agent.Sets(), 0);
}

// The read after a refused write keeps the write's failure line in sight, and says after it that it was stopped.
TEST_F(ReadWaitBoxTest, AReadStoppedAfterARefusedWriteSaysSoAfterTheWritesFailure) {
    EndlessTable agent(Oid_security::E_12_5_3_1, 1, SlowAnswer);
    DefaultSNMPDevice.Port = agent.Port();
    ui::MessageBoxRecorder boxes;
    Opened afterDelete;
    bool shown = false;
    {
        BoxWatch opening(agent, StopBy::StopButton);
        RunCommand<TLoginMethodListForm>("LoginMethodControl1Click", [&](TLoginMethodListForm& form) {
            opening.Finish();
            ASSERT_TRUE(opening.Shown());
            form.ListView1->SetItemIndex(0);
            const BoxWatch again(agent, StopBy::StopButton);
            ASSERT_TRUE(UserClick(form.DeleteButton));
            afterDelete = Seen(form, agent);
            shown = again.Shown();
        });
    }
    EXPECT_TRUE(shown) << "no box within the wait";
    EXPECT_EQ(agent.Sets(), 1);
    ASSERT_EQ(boxes.Calls().size(), 1u) << ::testing::PrintToString(BoxTexts(boxes));
    const std::string refused = "Set: " + boxes.Calls()[0].Text;
    const std::string stopped = "Get: " + ReadStoppedText(afterDelete.Rows);
    EXPECT_THAT(afterDelete.Status, ::testing::StartsWith(refused));
    EXPECT_THAT(afterDelete.Status, HasSubstr(stopped));
}

// The agent falls silent after some rows: while the read waits for an answer, the box still takes Stop, and the read
// ends then with the rows read and the stop line; nothing more is sent. (With the box frozen until the request's
// time-out and retry no Stop could be clicked, and the read ends with the time-out.) The tries are long, so that a
// stop seen only at the awaited request's time-out comes seconds after the click at any speed.
TEST_F(ReadWaitBoxTest, AStopWhileTheAgentIsSilentIsTakenAtOnce) {
    const LongTries tries;  // 3 s
    EndlessTable agent(Oid_acl::E_12_9_3_2_1, 2, SlowAnswer);
    DefaultSNMPDevice.Port = agent.Port();
    ui::MessageBoxRecorder boxes;
    Opened opened;
    qint64 sinceStop = -1;
    int requestsAtStop = -1;
    {
        const SilentAgentWatch watch(agent);
        RunCommand<TIPRuleForm>("IPRule1Click", [&](TIPRuleForm& form) {
            sinceStop = watch.SinceStop();
            opened = Seen(form, agent);
        });
        requestsAtStop = watch.RequestsAtStop();
    }
    ASSERT_GE(sinceStop, 0) << "no Stop was clicked while an answer was awaited";
    EXPECT_LT(sinceStop, 2000) << "the read ended " << sinceStop << " ms after the Stop click";
    ASSERT_TRUE(opened.Ran);
    EXPECT_GT(opened.Rows, 0);
    EXPECT_THAT(opened.Status, HasSubstr(ReadStoppedText(opened.Rows)));
    // Nothing more went out: no next step, and no retry of the request given up once its time-out has passed.
    EXPECT_FALSE(RunUntil([&] { return agent.Requests() > requestsAtStop; }, std::chrono::milliseconds(3500)));
    EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
}

// While the box shows, the user sees it work: the rows read count up, and between two counts its bar moves on
// screen at each of several ticks.
TEST_F(ReadWaitBoxTest, WhileTheBoxShowsItsRowsCountUpAndItsBarMoves) {
    EndlessTable agent(Oid_acl::E_12_9_3_2_1, 2, SlowAnswer);
    DefaultSNMPDevice.Port = agent.Port();
    ui::MessageBoxRecorder boxes;
    std::vector<std::string> rowTexts;
    int barPictures = 0;
    {
        const BoxSight sight(agent);
        RunCommand<TIPRuleForm>("IPRule1Click", [](TIPRuleForm&) {});
        rowTexts = sight.RowTexts();
        barPictures = sight.BarPictures();
    }
    ASSERT_GE(rowTexts.size(), 3u) << ::testing::PrintToString(rowTexts);
    for (size_t i = 1; i < rowTexts.size(); ++i) {
        const auto count = [](const std::string& text) { return std::stoi(text.substr(text.rfind(' ') + 1)); };
        EXPECT_GT(count(rowTexts[i]), count(rowTexts[i - 1])) << ::testing::PrintToString(rowTexts);
    }
    EXPECT_GE(barPictures, 6);
    EXPECT_EQ(ReadWaitForm, nullptr);
}

// A boxed dialog whose read is under way when the user clicks: its menu command, its table, the rows it lists.
struct BoxedDialog {
    const char* handler;
    std::string entry;
    std::string rows;
    std::function<DialogTable&(TDedicatedForm&)> table;
};

const BoxedDialog IpRules{"IPRule1Click", "1.3.6.1.4.1.32473.12.9.3.2.1", "1.1 1.2 2.1",
                          [](TDedicatedForm& form) -> DialogTable& { return dynamic_cast<TIPRuleForm&>(form).Rules; }};
const BoxedDialog IpProfiles{
    "IPMaskInformation1Click", "1.3.6.1.4.1.32473.12.9.2.2.1", "1-3",
    [](TDedicatedForm& form) -> DialogTable& { return dynamic_cast<TIPMaskInformationForm&>(form).Profiles; }};

class ClickDuringReadTest : public ReadWaitBoxTest {
protected:
    // The request of a Refresh's walk after its first row: the first column it reads, at the first row.
    std::string SecondStep(TDedicatedForm& form) {
        MarkLog();
        EXPECT_TRUE(UserClick(form.RoleButton(ButtonRole::Refresh)));
        const std::vector<std::string> steps = Pdus("GETNEXT");
        if (steps.size() < 2) return "";
        const std::string first = simdialog::Varbinds(steps[1]).at(0);
        return first.substr(0, first.find('='));
    }
    // The requests naming oid since the mark.
    int Naming(const std::string& oid) const {
        int count = 0;
        for (const std::string& line : Pdus())
            if (line.find(" " + oid + "=") != std::string::npos) ++count;
        return count;
    }
};

// While a Refresh's walk waits for an answer, before its box shows, the user clicks Delete on the row selected
// before (its confirmation answered OK): the click is not taken. No SET goes out inside the walk, no box shows
// (no internal message), and the walk ends as it would have: behind a slow agent with every row, behind a silent
// one with its time-out on the line.
TEST_F(ClickDuringReadTest, ADeleteClickedWhileAReadWaitsIsNotTaken) {
    struct Agent {
        const char* name;
        std::string rule;  // the simulator's control word for the walk's second step
        bool answers;      // the held answer is let go once the click was made
        int timeout;  // hundredths of a second per try: a silent read ends before its box
    };
    for (const BoxedDialog* dialog : {&IpRules, &IpProfiles}) {
        for (const Agent& agent : {Agent{"slow", "hold %s", true, 100}, Agent{"silent", "drop %s 2", false, 30}}) {
            SCOPED_TRACE(std::string(dialog->handler) + ", " + agent.name + " agent");
            SeedRows(dialog->entry, dialog->rows);
            ui::MessageBoxRecorder boxes(ui::mrOk);
            RunCommand<TDedicatedForm>(dialog->handler, [&](TDedicatedForm& form) {
                const std::string held = SecondStep(form);
                ASSERT_FALSE(held.empty());
                DialogTable& table = dialog->table(form);
                table.Request()->Request.Timeout = agent.timeout;
                ASSERT_TRUE(testsupport::UserClickRow(form.TableList, 0));
                ASSERT_TRUE(form.RoleButton(ButtonRole::Delete)->Enabled());
                std::string rule = agent.rule;
                rule.replace(rule.find("%s"), 2, held);
                ASSERT_EQ(Control(rule), "ok");
                MarkLog();
                bool boxShown = false;
                const testsupport::ClickWhen click(form.RoleButton(ButtonRole::Delete), [&] {
                    boxShown = ReadWaitForm != nullptr;
                    return Naming(held) > 0;
                });
                const testsupport::OnceWhen answer([&] { return agent.answers && click.Clicked(); },
                                                   [&] { EXPECT_EQ(Control("release"), "ok"); });
                ASSERT_TRUE(UserClick(form.RoleButton(ButtonRole::Refresh)));
                ASSERT_TRUE(click.Clicked()) << "the read ended before the held request";
                EXPECT_FALSE(boxShown);  // the click came before the box
                ASSERT_TRUE(WaitIdle(table));
                EXPECT_TRUE(NothingSent("SET"));
                EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
                if (agent.answers) {
                    EXPECT_EQ(form.TableList->Items().Count(), 3);
                    EXPECT_THAT(Status(form), HasSubstr("Ok!"));
                } else {
                    EXPECT_THAT(Status(form), HasSubstr("SNMP request timed out!"));
                }
            });
            ASSERT_EQ(Control("clear"), "ok");
        }
    }
}

// While a Refresh's walk waits for an answer that never comes, before its box shows, the user clicks Close: the read
// is given up at once, as the box's Stop gives it up (its request is not sent again), and the dialog closes.
TEST_F(ClickDuringReadTest, ACloseClickedWhileAReadWaitsEndsTheReadAtOnce) {
    for (const BoxedDialog* dialog : {&IpRules, &IpProfiles}) {
        SCOPED_TRACE(dialog->handler);
        SeedRows(dialog->entry, dialog->rows);
        ui::MessageBoxRecorder boxes;
        bool closing = false;
        int sent = -1;
        RunCommand<TDedicatedForm>(dialog->handler, [&](TDedicatedForm& form) {
            const std::string held = SecondStep(form);
            ASSERT_FALSE(held.empty());
            ASSERT_EQ(Control("drop " + held + " 2"), "ok");
            MarkLog();
            bool boxShown = false;
            const testsupport::ClickWhen click(form.RoleButton(ButtonRole::Close), [&] {
                boxShown = ReadWaitForm != nullptr;
                return Naming(held) > 0;
            });
            ASSERT_TRUE(UserClick(form.RoleButton(ButtonRole::Refresh)));
            ASSERT_TRUE(click.Clicked()) << "the read ended before the held request";
            EXPECT_FALSE(boxShown);  // the click came before the box
            closing = form.ModalResult() != ui::mrNone;
            sent = Naming(held);
        });
        EXPECT_TRUE(closing) << "the click on Close was not taken";
        EXPECT_EQ(sent, 1) << "the read waited for its time-out";
        EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
        ASSERT_EQ(Control("clear"), "ok");
    }
}

// The simulator's few method lists are read within the moment: the dialog opens, and reads again, without a box.
TEST_F(ReadWaitBoxTest, AQuickReadShowsNoBox) {
    SeedRows("1.3.6.1.4.1.32473.12.5.3.1", "7.100.101.102.97.117.108.116 3.108.97.98");  // "default", "lab"
    const BoxShowings boxes;
    RunCommand<TLoginMethodListForm>("LoginMethodControl1Click", [&](TLoginMethodListForm& form) {
        EXPECT_GT(form.ListView1->Items().Count(), 0);
        ASSERT_TRUE(UserClick(form.GetButton));
        EXPECT_GT(form.ListView1->Items().Count(), 0);
        EXPECT_THAT(Status(form), HasSubstr("Ok!"));
    });
    EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
