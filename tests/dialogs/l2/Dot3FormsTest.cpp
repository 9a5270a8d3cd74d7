// The EtherLike pause and MAC control dialogs against the simulator, opened through their menu commands: the port
// list, the counters of the port clicked read again on timer ticks, the counter view reset when there is nothing to
// show, and the pause admin mode written alone.
#include "BoxesLeftUp.h"
#include "DedicatedDialogFixture.h"
#include "EventWait.h"
#include "dot3ControlFormUnit.h"
#include "dot3PauseFormUnit.h"

#include "ExtCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QTimer>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using testsupport::UserClickRow;

constexpr const char* PauseEntry = "1.3.6.1.2.1.10.7.10.1";
constexpr const char* ControlEntry = "1.3.6.1.2.1.10.7.9.1";
const std::string AdminMode = std::string(PauseEntry) + ".1.";
const std::string InPause = std::string(PauseEntry) + ".3.";
const std::string OutPause = std::string(PauseEntry) + ".4.";
const std::string UnknownOpcodes = std::string(ControlEntry) + ".2.";

class Dot3FormsTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedRows(PauseEntry, "1-3");
        SeedRows(ControlEntry, "1-3");
        for (const std::string& line :
             {"set " + InPause + "2 counter 17", "set " + OutPause + "2 counter 5",
              "set " + UnknownOpcodes + "3 counter 9", "set " + std::string(ControlEntry) + ".1.3 hex 80"})
            ASSERT_EQ(Control(line), "ok") << line;
    }
    template <typename Form>
    void Open(const char* handler, const std::function<void(Form&)>& driver) {
        OpenWhenWalked<Form>(
            handler, [](Form& form) -> DialogTable& { return form.TableRequest(); }, driver);
    }
    static std::vector<std::string> Values(TDot3CounterForm& form) {
        std::vector<std::string> values;
        for (int row = 0; row < form.ListView2->Items().Count(); ++row)
            values.push_back(form.ListView2->Items()[row]->SubItems()[0]);
        return values;
    }
    static void Tick(TDot3CounterForm& form) { form.Timer1->OnTimer(form.Timer1); }
    // Once the list shows row (its rows reach the screen in batches), the user's click on it.
    static bool ClickShownRow(ui::ListView* list, int row) {
        const auto* view = static_cast<const QAbstractItemView*>(list->Widget());
        return RunUntil([&] { return view->model()->rowCount() > row; }) && UserClickRow(list, row);
    }
    // The user's click on row of list through its window, once when() holds: from the event loop a handler under
    // way lets run.
    class ClickRowWhen {
    public:
        ClickRowWhen(ui::ListView* list, int row, std::function<bool()> when) {
            QObject::connect(&tick_, &QTimer::timeout, [this, list, row, when = std::move(when)] {
                if (clicked_ || !when()) return;
                clicked_ = true;
                auto* view = static_cast<QAbstractItemView*>(list->Widget());
                const QRect cell = view->visualRect(view->model()->index(row, 0));
                testsupport::WindowClickAt(view->viewport(), QRectF(cell).center());
            });
            tick_.start(5);
        }
        bool Clicked() const { return clicked_; }

    private:
        QTimer tick_;
        bool clicked_ = false;
    };
    int CounterReads(const std::string& oid) const {
        int reads = 0;
        for (const std::string& line : Pdus("GET"))
            if (line.find(" " + oid) != std::string::npos) ++reads;
        return reads;
    }
};

TEST_F(Dot3FormsTest, APortsPauseCountersAreShownOnItsClickAndReadAgainOnTicks) {
    ui::MessageBoxRecorder boxes;
    Open<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        EXPECT_EQ(dot3PauseForm, &form);
        EXPECT_EQ(form.Caption(), "Dot3 Pause Table: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
        EXPECT_EQ(Values(form), (std::vector<std::string>{"", ""}));
        EXPECT_EQ(form.ListView2->Items()[0]->Caption(), "In Pause Frame");
        EXPECT_TRUE(form.cbxAdminMode->Enabled());  // enabled again after the walk
        EXPECT_FALSE(form.btnSet->Enabled());
        form.ListView1->SetItemIndex(1);
        EXPECT_EQ(Values(form), (std::vector<std::string>{"17", "5"}));
        EXPECT_TRUE(form.btnSet->Enabled());
        ChooseItem(form.cbxInterval, "5s");
        EXPECT_TRUE(form.Timer1->Enabled());
        EXPECT_EQ(form.Timer1->Interval(), 5000);
        ASSERT_EQ(Control("set " + InPause + "2 counter 18"), "ok");
        MarkLog();
        Tick(form);
        EXPECT_EQ(CounterReads(InPause + "2"), 1);
        EXPECT_EQ(Values(form), (std::vector<std::string>{"18", "5"}));
        EXPECT_TRUE(form.Timer1->Enabled());  // runs until another interval or a reset
        ChooseItem(form.cbxInterval, "none");
        EXPECT_FALSE(form.Timer1->Enabled());
        // No row selected: the view is reset.
        ChooseItem(form.cbxInterval, "2s");
        form.ListView1->ClearSelection();
        EXPECT_EQ(Values(form), (std::vector<std::string>{"", ""}));
        EXPECT_FALSE(form.Timer1->Enabled());
        EXPECT_EQ(form.cbxInterval->Text(), "none");
        EXPECT_FALSE(form.btnSet->Enabled());
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(Dot3FormsTest, ATickWithNothingToShowSaysSoAndResetsTheInterval) {
    struct Case {
        const char* name;
        bool clickPort;  // a port whose counters the switch does not answer
    };
    const Case cases[] = {{"before any click", false}, {"a port without counters", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::MessageBoxRecorder boxes;
        Open<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
            if (c.clickPort) {
                form.ListView1->SetItemIndex(0);
                ASSERT_EQ(Control(std::string("remove ") + PauseEntry), "ok");
                boxes.Clear();
            }
            ChooseItem(form.cbxInterval, "2s");
            EXPECT_TRUE(form.Timer1->Enabled());
            Tick(form);
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Get data not completed!"});
            EXPECT_EQ(form.cbxInterval->Text(), "none");
            EXPECT_FALSE(form.Timer1->Enabled());
            EXPECT_EQ(Values(form), (std::vector<std::string>{"", ""}));
            if (!c.clickPort) {
                EXPECT_TRUE(NothingSent("GET"));
            }
        });
    }
}

TEST_F(Dot3FormsTest, SetSendsOnlyThePauseAdminModeWhichOffersTwoValues) {
    ui::MessageBoxRecorder boxes;
    Open<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        ASSERT_EQ(form.cbxAdminMode->Items().Count(), 2);
        EXPECT_EQ(form.cbxAdminMode->Items()[0], "disabled");
        EXPECT_EQ(form.cbxAdminMode->Items()[1], "enabledXmitAndRcv");
        form.ListView1->SetItemIndex(2);
        ChooseItem(form.cbxAdminMode, "enabledXmitAndRcv");
        MarkLog();
        ASSERT_TRUE(UserClick(form.btnSet));
        ASSERT_TRUE(WaitWalk(form.TableRequest()));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(AdminMode + "3=INTEGER:4"));
        EXPECT_EQ(form.ListView1->Items()[2]->SubItems()[0], "enabledXmitAndRcv");
        EXPECT_EQ(Values(form), (std::vector<std::string>{"", ""}));
        EXPECT_FALSE(form.btnSet->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.TableRequest()));
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(Dot3FormsTest, SetAndRefreshWhileAWalkRunsAreRefused) {
    ui::MessageBoxRecorder boxes;
    Open<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.TableRequest(), *form.ListView1, form.btnGet, AdminMode + "1"));
        form.ListView1->SetItemIndex(0);
        ASSERT_TRUE(UserClick(form.btnSet));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Get data not complete"});
        ASSERT_TRUE(UserClick(form.btnGet));  // nothing, without a word
        EXPECT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(Walks(AdminMode.substr(0, AdminMode.size() - 1)), 1);
        ASSERT_TRUE(UserClick(form.btnStop));
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form.TableRequest()));
        EXPECT_TRUE(Pdus("SET").empty());
    });
}

// A failure stays in sight to the end of the user's action, not further: the user's next input is a step of its own,
// and a port clicked then shows its counters with its own line.
TEST_F(Dot3FormsTest, APortClickedAfterARefusedSetShowsItsOwnRead) {
    ui::MessageBoxRecorder boxes;
    Open<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        ASSERT_TRUE(ClickShownRow(form.ListView1, 1));
        EXPECT_EQ(Values(form), (std::vector<std::string>{"17", "5"}));
        ASSERT_EQ(Control("error " + AdminMode + "2 wrongValue 1"), "ok");
        ChooseItem(form.cbxAdminMode, "enabledXmitAndRcv");
        ASSERT_TRUE(UserClick(form.btnSet));
        ASSERT_TRUE(WaitWalk(form.TableRequest()));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_THAT(Status(form), StartsWith("Set: " + boxes.Calls()[0].Text));
        ASSERT_EQ(Control("set " + InPause + "3 counter 7"), "ok");
        ASSERT_EQ(Control("set " + OutPause + "3 counter 8"), "ok");
        ASSERT_TRUE(ClickShownRow(form.ListView1, 2));
        EXPECT_EQ(Values(form), (std::vector<std::string>{"7", "8"}));
        EXPECT_THAT(Status(form), StartsWith("Get: Ok!"));
    });
}

// While the walk still runs, a port whose counters failed (its box left up a second as a user leaves it), then
// another port clicked: the new read shows its own result.
TEST_F(Dot3FormsTest, APortClickedWhileTheWalkRunsShowsItsOwnRead) {
    ui::MessageBoxRecorder boxes;
    testsupport::BoxesLeftUp leftUp;
    Open<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        form.TableRequest().Request()->Request.Timeout = HeldAnswerTimeout;
        ASSERT_EQ(Control("hold " + AdminMode + "2"), "ok");
        ASSERT_TRUE(UserClick(form.btnGet));
        ASSERT_TRUE(ClickShownRow(form.ListView1, 1));  // the walk is held after it
        ASSERT_TRUE(form.TableRequest().Busy());
        ASSERT_EQ(Control("error " + InPause + "1 genErr 1"), "ok");
        ASSERT_TRUE(UserClickRow(form.ListView1, 0));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Get data not completed!"});
        EXPECT_EQ(leftUp.Shown(), 1);
        EXPECT_THAT(Status(form), Not(HasSubstr("Ok!")));
        ASSERT_TRUE(UserClickRow(form.ListView1, 1));
        EXPECT_EQ(Values(form), (std::vector<std::string>{"17", "5"}));
        EXPECT_THAT(Status(form), StartsWith("Get: Ok!"));
        EXPECT_TRUE(form.TableRequest().Busy());  // the walk was under way all along
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form.TableRequest()));
    });
}

// While port 2's counters are read, their answer held, the user clicks port 3 at the turn the read lets events run
// (once the answer is in, as a click made while the module waits): the click is not taken inside the read, whether
// the read is the port's click or the interval's tick. No box, port 2's counters and line, port 3 never read.
TEST_F(Dot3FormsTest, APortClickedWhileCountersAreReadIsNotTakenInsideTheRead) {
    struct Case {
        const char* name;
        bool byTick;  // the held read is the timer's, port 2 read before
    };
    for (const Case& c : {Case{"the port's click", false}, Case{"the interval's tick", true}}) {
        SCOPED_TRACE(c.name);
        ui::MessageBoxRecorder boxes;
        testsupport::BoxesLeftUp leftUp;
        Open<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
            const auto* view = static_cast<const QAbstractItemView*>(form.ListView1->Widget());
            ASSERT_TRUE(RunUntil([&] { return view->model()->rowCount() == 3; }));  // the rows reach the screen
            if (c.byTick) {
                ASSERT_TRUE(UserClickRow(form.ListView1, 1));
                ASSERT_EQ(Values(form), (std::vector<std::string>{"17", "5"}));
                ChooseItem(form.cbxInterval, "2s");
            }
            ASSERT_EQ(Control("hold " + InPause + "2"), "ok");  // until the click was made
            MarkLog();
            const ClickRowWhen click(form.ListView1, 2, [&] { return CounterReads(InPause + "2") > 0; });
            const testsupport::OnceWhen answer([&] { return click.Clicked(); },
                                               [&] { EXPECT_EQ(Control("release"), "ok"); });
            if (!c.byTick) {
                ASSERT_TRUE(UserClickRow(form.ListView1, 1));
            }
            ASSERT_TRUE(RunUntil([&] { return click.Clicked(); }));
            ASSERT_TRUE(WaitIdle(form.CounterRequest()));
            if (c.byTick) form.Timer1->SetEnabled(false);  // no further tick while the outcome is read
            ASSERT_EQ(Control("clear"), "ok");
            EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
            EXPECT_EQ(CounterReads(InPause + "3"), 0);
            EXPECT_EQ(CounterReads(InPause + "2"), 1);
            EXPECT_EQ(form.ListView1->Selected(), form.ListView1->Items()[1]);
            EXPECT_EQ(Values(form), (std::vector<std::string>{"17", "5"}));
            EXPECT_THAT(Status(form), StartsWith("Get: Ok!"));
        });
    }
}

// The timer's read after a failure that came in after the user's last input is a step of its own: its own line.
TEST_F(Dot3FormsTest, TheTimersReadAfterAFailureShowsItsOwnResult) {
    ui::MessageBoxRecorder boxes;
    Open<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.TableRequest(), *form.ListView1, form.btnGet, AdminMode + "1"));
        ASSERT_TRUE(ClickShownRow(form.ListView1, 0));
        ChooseItem(form.cbxInterval, "2s");
        ASSERT_TRUE(form.Timer1->Enabled());
        ASSERT_EQ(Control("error " + AdminMode + "2 genErr 1"), "ok");  // the walk's next request fails
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form.TableRequest()));
        EXPECT_THAT(Status(form), Not(HasSubstr("Ok!")));
        ASSERT_EQ(Control("set " + InPause + "1 counter 4"), "ok");
        ASSERT_TRUE(RunUntil([&] { return Values(form)[0] == "4"; }));
        EXPECT_THAT(Status(form), StartsWith("Get: Ok!"));
        EXPECT_TRUE(boxes.Calls().empty());
    });
}

// A port whose counters failed (its box left up a second as a user leaves it) is let go with its emptied values: the
// user's next click on it reads them again.
TEST_F(Dot3FormsTest, APortWhoseCountersFailedIsReadAgainOnItsNextClick) {
    ui::MessageBoxRecorder boxes;
    testsupport::BoxesLeftUp leftUp;
    Open<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
        ASSERT_EQ(Control("error " + InPause + "3 genErr 1"), "ok");
        ASSERT_TRUE(ClickShownRow(form.ListView1, 2));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Get data not completed!"});
        EXPECT_EQ(leftUp.Shown(), 1);
        EXPECT_EQ(form.cbxInterval->Text(), "none");
        EXPECT_EQ(form.ListView1->Selected(), nullptr);
        EXPECT_FALSE(form.btnSet->Enabled());
        ASSERT_EQ(Control("set " + InPause + "3 counter 7"), "ok");
        ASSERT_EQ(Control("set " + OutPause + "3 counter 8"), "ok");
        MarkLog();
        ASSERT_TRUE(UserClickRow(form.ListView1, 2));
        EXPECT_EQ(CounterReads(InPause + "3"), 1);
        EXPECT_EQ(Values(form), (std::vector<std::string>{"7", "8"}));
        EXPECT_TRUE(form.btnSet->Enabled());
        EXPECT_EQ(boxes.Calls().size(), 1u);
    });
}

// The user stops a port's counter read in its box, the read of the port's click or of the interval's tick: the stop
// is the user's own, so no message says data is missing; the status line says the read was stopped and the view is
// reset as after a read without counters (values empty, the port let go, interval "none"). With the agent back, a
// click on the port reads it.
TEST_F(Dot3FormsTest, ACounterReadTheUserStopsShowsNoMessageAndLetsThePortGo) {
    struct Case {
        const char* name;
        bool byTick;  // the stopped read is the timer's, port 2 read before
    };
    for (const Case& c : {Case{"the port's click", false}, Case{"the interval's tick", true}}) {
        SCOPED_TRACE(c.name);
        ui::MessageBoxRecorder boxes;
        Open<Tdot3PauseForm>("dot3PauseTable1Click", [&](Tdot3PauseForm& form) {
            form.CounterRequest().Request()->Request.Timeout = HeldAnswerTimeout;
            if (c.byTick) {
                ASSERT_TRUE(ClickShownRow(form.ListView1, 1));
                ASSERT_EQ(Values(form), (std::vector<std::string>{"17", "5"}));
                ChooseItem(form.cbxInterval, "2s");
            }
            ASSERT_EQ(Control("hold " + InPause + "2"), "ok");
            const StopWhenTheBoxShows user;
            if (c.byTick) {
                Tick(form);
            } else {
                ASSERT_TRUE(ClickShownRow(form.ListView1, 1));
            }
            ASSERT_TRUE(user.Clicked()) << "no box showed while the counters were read";
            EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
            EXPECT_THAT(Status(form), HasSubstr("Read stopped"));
            EXPECT_EQ(Values(form), (std::vector<std::string>{"", ""}));
            EXPECT_EQ(form.ListView1->Selected(), nullptr);
            EXPECT_EQ(form.cbxInterval->Text(), "none");
            EXPECT_FALSE(form.Timer1->Enabled());
            ASSERT_EQ(Control("clear"), "ok");
            ASSERT_TRUE(UserClickRow(form.ListView1, 1));
            EXPECT_EQ(Values(form), (std::vector<std::string>{"17", "5"}));
        });
    }
}

TEST_F(Dot3FormsTest, TheControlTableShowsTheFunctionsAndTheUnknownOpcodes) {
    ui::MessageBoxRecorder boxes;
    Open<Tdot3ControlForm>("dot3ControlTable1Click", [&](Tdot3ControlForm& form) {
        EXPECT_EQ(dot3ControlForm, &form);
        EXPECT_EQ(form.Caption(), "Dot3 Control Table: 127.0.0.1");
        EXPECT_EQ(form.RoleButton(ButtonRole::Set), nullptr);
        EXPECT_EQ(form.RoleButton(ButtonRole::Stop), nullptr);
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        ASSERT_EQ(form.FunctionBoxes.size(), 8u);
        EXPECT_TRUE(form.FunctionBoxes[0]->Visible());
        EXPECT_FALSE(form.FunctionBoxes[1]->Visible());
        EXPECT_TRUE(form.FunctionBoxes[0]->Enabled());
        EXPECT_EQ(form.ListView2->Items().Count(), 1);
        EXPECT_EQ(form.ListView2->Items()[0]->Caption(), "Recived Unknown Opcodes");
        form.ListView1->SetItemIndex(2);
        EXPECT_TRUE(form.FunctionBoxes[0]->Checked());  // pause: the top bit
        EXPECT_EQ(Values(form), std::vector<std::string>{"9"});
        ASSERT_TRUE(UserClick(form.btnGet));
        EXPECT_FALSE(form.FunctionBoxes[0]->Checked());
        EXPECT_EQ(Values(form), std::vector<std::string>{""});
        ASSERT_TRUE(WaitWalk(form.TableRequest()));
        EXPECT_TRUE(form.FunctionBoxes[0]->Enabled());
        EXPECT_TRUE(Pdus("SET").empty());
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// An agent's empty functions value: the row shows with every function clear, without an error.
TEST_F(Dot3FormsTest, AnEmptyFunctionsValueShowsEveryFunctionClear) {
    ASSERT_EQ(Control("set " + std::string(ControlEntry) + ".1.1 str \"\""), "ok");
    ui::MessageBoxRecorder boxes;
    Open<Tdot3ControlForm>("dot3ControlTable1Click", [&](Tdot3ControlForm& form) {
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        form.ListView1->SetItemIndex(2);
        ASSERT_TRUE(form.FunctionBoxes[0]->Checked());
        form.ListView1->SetItemIndex(0);
        EXPECT_FALSE(form.FunctionBoxes[0]->Checked());
        EXPECT_EQ(form.ListView1->Selected(), form.ListView1->Items()[0]);
    });
    EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
}

}  // namespace
