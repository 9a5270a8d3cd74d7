// A blocking table read that keeps the user waiting, through an ACL rule dialog, a method list and a 16,384-row
// security table against an agent whose table never ends and that answers late: after a moment the read's box shows
// what is read and the rows so far; the user stops the read there (Stop, the box's close button, Escape), the read
// ends within the answer in flight, and the dialog opens with the rows read and says the read was stopped after
// them; nothing is written. The same for the method list's Refresh, and after a refused write, whose failure stays in
// sight before the stop. A quick read shows no box.
//
// Should no box show, or a stopped read go on, the agent ends its table: the read ends and the test fails within
// seconds.
#include "DedicatedDialogFixture.h"
#include "EndlessTableAgent.h"
#include "Ipmacbindingipv6formunit.h"
#include "Ipruleunit.h"
#include "Loginmethodlistunit.h"
#include "ReadWaitBox.h"

#include "CatalogTables.h"
#include "ComCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gmock/gmock.h>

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
