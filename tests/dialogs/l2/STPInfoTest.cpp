// The spanning-tree global settings against the simulator, opened through their menu command: Hello Time by
// version, the timer checks, the objects an MSTP and an RSTP Set send, the progress box after a change of version
// while spanning tree runs, and the main window's version text, changed only by a SET the switch accepted.
#include "DedicatedDialogFixture.h"
#include "ProgressBoxDriver.h"
#include "STPInfo.h"

#include "ComCtrls.h"
#include "DeviceWindow.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* Handler = "Information2Click";
// Open passes this handler name to RunCommand, so each test reaches the dialog through the same
// menu command the main window uses.
const std::string StpGroup = "1.3.6.1.4.1.32473.12.15.1";
// The spanning-tree state scalar lives outside StpGroup, so SeedSwitch sets it with its own rule;
// the progress-box test varies it between 2 and 3.
const std::string State = "1.3.6.1.4.1.32473.11.70.7.2.1.2.1.0";

// The scalar of the settings group at arc.
std::string Oid(int arc) { return StpGroup + "." + std::to_string(arc) + ".0"; }

// The five edit texts Fill types, in the order used by every case list below; MaxHops goes into
// the ET_Priority edit.
struct Settings {
    std::string MaxAge, HelloTime, ForwardDelay, MaxHops, LbdRecover;
};

class STPInfoTest : public DedicatedDialogTest {
protected:
    // The window values are filled before SetDeviceWindow registers them, the switch is seeded as
    // RSTP with spanning tree disabled, and MarkLog comes last so Pdus in each test sees only
    // traffic that follows the seed.
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        window.Address = "127.0.0.1";
        window.StpVersionText = "rstp";
        SetDeviceWindow(&window);
        SeedSwitch(1, 2);
        MarkLog();
    }
    // The registration points at the member window, so it is cleared before the base tear down and
    // before this fixture goes away.
    void TearDown() override {
        SetDeviceWindow(nullptr);
        DedicatedDialogTest::TearDown();
    }
    // The switch runs version (0 stp, 1 rstp, 2 mstp), spanning tree state (2 disabled, 3 enabled).
    static void SeedSwitch(int version, int state) {
        // Arc to value: 2 version, 3 Max Age 2000, 4 Hello Time 200, 5 Forward Delay 1500, 6 Max
        // Hops 20, 7 TX Hold Count 6, 8 BPDU 3, 9 LBD 2, 10 LBD recover 60, 11 NNI address 1; the
        // opening test reads 3 as "enabled", 2 as "disabled" and 1 as "dot1d".
        const std::pair<int, int> values[] = {{2, version}, {3, 2000}, {4, 200}, {5, 1500}, {6, 20},
                                              {7, 6},       {8, 3},    {9, 2},   {10, 60},  {11, 1}};
        for (const auto& [arc, value] : values)
            ASSERT_EQ(Control("set-rw " + Oid(arc) + " int " + std::to_string(value)), "ok");
        ASSERT_EQ(Control("set-rw " + State + " int " + std::to_string(state)), "ok");
    }
    // Runs the driver while the dialog is open; once Open returns the dialog is gone again
    // (STP_Info is null after it).
    void Open(const std::function<void(TSTP_Info&)>& driver) { RunCommand<TSTP_Info>(Handler, driver); }
    // Only the five edits are touched, so TX Hold Count and the drop-down lists keep what the
    // dialog read or what the test chose.
    static void Fill(TSTP_Info& form, const Settings& settings) {
        form.ET_AgingTime->SetText(settings.MaxAge);
        form.ET_HelloTime->SetText(settings.HelloTime);
        form.ET_ForwardDelay->SetText(settings.ForwardDelay);
        form.ET_Priority->SetText(settings.MaxHops);
        form.ET_LBDRecover->SetText(settings.LbdRecover);
    }

    // The main window's values the dialog reads and writes; StpVersionText is the one a Set
    // changes, and only when the switch accepted it.
    DeviceWindowValues window;
};

TEST_F(STPInfoTest, OpensWithTheSwitchsSettingsAndKeepsItsDesignSize) {
    // At 120 pixels per inch the form must still be 440 wide, its design width, not a scaled one.
    ui::TestHooks::SetPixelsPerInch(120);
    Open([&](TSTP_Info& form) {
        // While open, the global STP_Info points at this very form.
        EXPECT_EQ(STP_Info, &form);
        EXPECT_EQ(form.Caption(), "Spanning Tree Global Settings: 127.0.0.1");
        EXPECT_EQ(form.Width(), 440);
        EXPECT_EQ(form.Combo_STPVersion->Text(), "rstp");
        EXPECT_EQ(form.ET_AgingTime->Text(), "2000");
        EXPECT_EQ(form.ET_HelloTime->Text(), "200");
        EXPECT_EQ(form.ET_ForwardDelay->Text(), "1500");
        EXPECT_EQ(form.ET_Priority->Text(), "20");
        EXPECT_EQ(form.ED_TxHoldCount->Text(), "6");
        EXPECT_EQ(form.Combo_BPDU->Text(), "enabled");
        EXPECT_EQ(form.Combo_LBD->Text(), "disabled");
        EXPECT_EQ(form.ET_LBDRecover->Text(), "60");
        EXPECT_EQ(form.NNIBPDUADDRESSComboBox->Text(), "dot1d");
        EXPECT_EQ(form.lbMSTPState->Caption(), "disabled");
        // The MSTP state label and the instance list are both hidden while the switch runs RSTP,
        // though the list holds the one row read.
        EXPECT_FALSE(form.lbMSTPState->Visible());
        EXPECT_FALSE(form.ListView1->Visible());
        ASSERT_EQ(form.ListView1->Items().Count(), 1);
        EXPECT_EQ(form.ListView1->Items()[0]->Caption(), "rstp");
        EXPECT_TRUE(form.ET_HelloTime->Enabled());
    });
    EXPECT_EQ(STP_Info, nullptr);
}

TEST_F(STPInfoTest, HelloTimeIsEmptyAndDisabledWhileTheSwitchRunsMstp) {
    window.StpVersionText = "mstp";
    SeedSwitch(2, 2);
    Open([&](TSTP_Info& form) {
        // In MSTP Hello Time is blank, disabled and painted in the menu colour rather than the
        // window colour, at every step named by when.
        const auto expectMstp = [&](const char* when) {
            EXPECT_FALSE(form.ET_HelloTime->Enabled()) << when;
            EXPECT_EQ(form.ET_HelloTime->Text(), "") << when;
            EXPECT_EQ(form.ET_HelloTime->Color(), ui::clMenu) << when;
        };
        expectMstp("opened");
        EXPECT_TRUE(UserClick(form.BT_Get));
        expectMstp("refreshed");
        EXPECT_EQ(form.ET_AgingTime->Text(), "2000");
        // Leaving MSTP brings back the 200 read from the switch and the normal colour.
        ChooseItem(form.Combo_STPVersion, "rstp");
        EXPECT_TRUE(form.ET_HelloTime->Enabled());
        EXPECT_EQ(form.ET_HelloTime->Text(), "200");
        EXPECT_EQ(form.ET_HelloTime->Color(), ui::clWindow);
        ChooseItem(form.Combo_STPVersion, "mstp");
        expectMstp("mstp chosen");
        // Refresh outside MSTP shows the value read.
        window.StpVersionText = "rstp";
        // The switch still reports version 2 (mstp), so Hello Time coming back here follows the
        // main window's text set just above, not the value read.
        EXPECT_TRUE(UserClick(form.BT_Get));
        EXPECT_TRUE(form.ET_HelloTime->Enabled());
        EXPECT_EQ(form.ET_HelloTime->Text(), "200");
        EXPECT_EQ(form.ET_HelloTime->Color(), ui::clWindow);
    });
}

TEST_F(STPInfoTest, EachCheckWritesItsMessageIntoTheStatusPanelAndSendsNothing) {
    struct Case {
        const char* Version;
        Settings Values;
        const char* Message;  // empty: the checks pass and the SET goes out
        // Empty means no message box is expected; only the LBD recover cases name one.
        const char* Box = "";
    };
    // The texts are compared exactly, spelling included, as the dialog writes them.
    const char* empty = "Don't Leave Empty Fileds !";
    const char* lbdWrong = "LBD recover time value is wrong!";
    const char* lbdBox = "LBD recover time should be equal to 0 or between 60-1000000";
    // Bounds as the cases show them: Max Age 2800 passes and 2801 fails; its lower bound moves
    // with Hello Time, 600 passing and 599 failing at 200, 800 passing and 799 failing at 300; Max
    // Hops 65536 fails; LBD recover passes at 0 and at 60 to 1000000, fails at 59, 1000001 and a
    // non-number.
    const Case cases[] = {
        {"rstp", {"2000", "200", "1500", "", "60"}, empty},
        {"rstp", {"", "200", "1500", "20", "60"}, empty},
        {"rstp", {"2000", "200", "", "20", "60"}, empty},
        {"rstp", {"2000", "200", "1500", "20", ""}, empty},
        {"rstp", {"2000", "", "1500", "20", "60"}, empty},
        {"mstp", {"2000", "", "1500", "20", "60"}, ""},  // Hello Time does not matter in MSTP
        {"rstp", {"2801", "200", "1500", "20", "60"}, "Data Error !"},
        {"rstp", {"2800", "200", "1500", "20", "60"}, ""},
        {"mstp", {"2801", "", "1500", "20", "60"}, "Data Error !"},
        {"rstp", {"599", "200", "1500", "20", "60"}, "Data Error !"},
        {"rstp", {"600", "200", "1500", "20", "60"}, ""},
        {"rstp", {"799", "300", "1500", "20", "60"}, "Data Error !"},
        {"rstp", {"800", "300", "1500", "20", "60"}, ""},
        {"rstp", {"2000", "200", "1500", "65536", "60"}, "Priority value is wrong!"},
        {"rstp", {"2000", "200", "1500", "20", "59"}, lbdWrong, lbdBox},
        {"rstp", {"2000", "200", "1500", "20", "1000001"}, lbdWrong, lbdBox},
        {"rstp", {"2000", "200", "1500", "20", "-"}, lbdWrong, lbdBox},  // not a number,
        {"rstp", {"2000", "200", "1500", "20", "0"}, ""},
        {"rstp", {"2000", "200", "1500", "20", "1000000"}, ""},
    };
    Open([&](TSTP_Info& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Version) + " " + c.Values.MaxAge + "/" + c.Values.HelloTime + "/" +
                         c.Values.ForwardDelay + "/" + c.Values.MaxHops + "/" + c.Values.LbdRecover);
            ui::MessageBoxRecorder boxes;
            MarkLog();
            // Panel 0 is cleared so Status reads only the message this case produced.
            form.StatusBar1->Panels()[0]->SetText("");
            ChooseItem(form.Combo_STPVersion, c.Version);
            Fill(form, c.Values);
            // A passing case must turn this into the chosen version, a failing one must leave
            // "before".
            window.StpVersionText = "before";  // spanning tree is disabled: no progress box
            EXPECT_TRUE(UserClick(form.BT_Set));
            // A non-empty Message means a check failed: nothing goes out and the version text
            // stays.
            if (*c.Message) {
                EXPECT_EQ(Status(form), c.Message);
                EXPECT_TRUE(Pdus("SET").empty());
                EXPECT_EQ(window.StpVersionText, "before");
            } else {
                EXPECT_EQ(Pdus("SET").size(), 1u);
                EXPECT_EQ(window.StpVersionText, c.Version);
            }
            if (*c.Box) {
                ASSERT_EQ(boxes.Calls().size(), 1u);
                EXPECT_EQ(boxes.Calls()[0].Text, c.Box);
            } else {
                EXPECT_TRUE(boxes.Calls().empty());
            }
        }
    });
}

TEST_F(STPInfoTest, ANonNumericTimerIsShownThroughTheStatusTemplateAndChangesNothing) {
    Open([&](TSTP_Info& form) {
        window.StpVersionText = "rstp";
        // MSTP is chosen so the empty Hello Time is not itself a failure and Max Age reaches the
        // integer conversion.
        ChooseItem(form.Combo_STPVersion, "mstp");
        // The edits' input rules let a lone sign through.
        Fill(form, {"-", "", "1500", "20", "60"});
        EXPECT_TRUE(UserClick(form.BT_Set));
        // The conversion error text is placed inside the status template, so only its core is
        // matched.
        EXPECT_THAT(Status(form), HasSubstr("'-' is not a valid integer value"));
        EXPECT_TRUE(Pdus("SET").empty());
        EXPECT_EQ(window.StpVersionText, "rstp");
    });
}

TEST_F(STPInfoTest, MstpWritesNineObjectsWithoutHelloTimeAndTheOtherVersionsAllTen) {
    Open([&](TSTP_Info& form) {
        Fill(form, {"2400", "300", "1600", "30", "120"});
        form.ED_TxHoldCount->SetText("4");
        ChooseItem(form.Combo_LBD, "enabled");
        ChooseItem(form.Combo_STPVersion, "mstp");
        // Typed after choosing the version, so the dialog cannot clear it before the Set.
        form.ET_HelloTime->SetText("300");  // not written in MSTP, whatever it holds
        EXPECT_TRUE(UserClick(form.BT_Set));
        // Choosing a version refills Hello Time (see the last test), so it is typed again before
        // the STP Set.
        ChooseItem(form.Combo_STPVersion, "stp");
        form.ET_HelloTime->SetText("300");
        EXPECT_TRUE(UserClick(form.BT_Set));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 2u);
        // The MSTP list skips arc 4; arc 2 carries 2 for mstp and 0 for stp, arc 7 the typed 4,
        // arc 8 the unchanged 3, arc 9 the 3 that "enabled" maps to.
        EXPECT_THAT(Varbinds(sets[0]),
                    ElementsAre(Oid(2) + "=INTEGER:2", Oid(3) + "=INTEGER:2400", Oid(5) + "=INTEGER:1600",
                                Oid(6) + "=INTEGER:30", Oid(7) + "=INTEGER:4", Oid(8) + "=INTEGER:3",
                                Oid(9) + "=INTEGER:3", Oid(10) + "=INTEGER:120", Oid(11) + "=INTEGER:1"));
        EXPECT_THAT(Varbinds(sets[1]),
                    ElementsAre(Oid(2) + "=INTEGER:0", Oid(3) + "=INTEGER:2400", Oid(4) + "=INTEGER:300",
                                Oid(5) + "=INTEGER:1600", Oid(6) + "=INTEGER:30", Oid(7) + "=INTEGER:4",
                                Oid(8) + "=INTEGER:3", Oid(9) + "=INTEGER:3", Oid(10) + "=INTEGER:120",
                                Oid(11) + "=INTEGER:1"));
        // The last accepted Set decides the text: stp, not the earlier mstp.
        EXPECT_EQ(window.StpVersionText, "stp");
        // The controls keep the values as typed; nothing is read back.
        EXPECT_EQ(form.ET_AgingTime->Text(), "2400");
        EXPECT_TRUE(Pdus("GET").empty());
    });
}

TEST_F(STPInfoTest, AVersionChangeWhileSpanningTreeRunsHoldsTheDialogInTheProgressBox) {
    struct Case {
        int State;
        const char* Chosen;
        bool Progress;
    };
    // Only the first case shows a progress box: spanning tree enabled (3) and a version other than
    // the window's rstp; disabled (2) or the same version shows none.
    for (const Case c : {Case{3, "mstp", true}, Case{2, "mstp", false}, Case{3, "rstp", false}}) {
        SCOPED_TRACE(std::string(c.Chosen) + " state " + std::to_string(c.State));
        // Each case seeds its own state, since SetUp seeded spanning tree as disabled.
        SeedSwitch(1, c.State);
        window.StpVersionText = "rstp";
        Open([&](TSTP_Info& form) {
            ProgressRun run;
            // Readies a driver for the next progress box; when none appears, TakeUnusedModalDriver
            // reports it still waiting.
            DriveNextProgressBox(run, 100);
            ChooseItem(form.Combo_STPVersion, c.Chosen);
            EXPECT_TRUE(UserClick(form.BT_Set));
            EXPECT_EQ(Pdus("SET").size(), 1u);
            EXPECT_EQ(window.StpVersionText, c.Chosen);
            // The progress box is closed and released again before Set returns.
            EXPECT_EQ(ProgressForm2, nullptr);
            if (!c.Progress) {
                EXPECT_FALSE(run.Shown);
                EXPECT_TRUE(TakeUnusedModalDriver());
                return;
            }
            EXPECT_TRUE(run.Shown);
            EXPECT_TRUE(run.Published);
            EXPECT_EQ(run.Caption, "Set STP Progress");
            EXPECT_EQ(run.Prompt, "Change STP Version is doing...");
            EXPECT_TRUE(run.TimerRunning);
            // A 1000 interval with a budget of 30 ticks: the box closes on tick 31, the first past
            // its budget.
            EXPECT_EQ(run.Interval, 1000);
            EXPECT_EQ(run.TickBudget, 30);
            EXPECT_EQ(run.ClosedOnTick, 31);
        });
    }
}

TEST_F(STPInfoTest, ARefusedSetShowsItsErrorWithoutProgressAndLeavesTheVersionText) {
    SeedSwitch(1, 3);
    Open([&](TSTP_Info& form) {
        ui::MessageBoxRecorder boxes;
        ProgressRun run;
        DriveNextProgressBox(run, 100);
        // The simulator answers the group's SET with wrongValue, so the Set goes out but is
        // refused.
        ASSERT_EQ(Control("error " + StpGroup + " wrongValue 1"), "ok");
        ChooseItem(form.Combo_STPVersion, "mstp");
        EXPECT_TRUE(UserClick(form.BT_Set));
        EXPECT_EQ(Pdus("SET").size(), 1u);
        // A single error box and no progress box, though spanning tree runs and the version
        // changes.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Caption, "QSW2126P");
        EXPECT_FALSE(boxes.Calls()[0].Text.empty());
        EXPECT_FALSE(run.Shown);
        EXPECT_TRUE(TakeUnusedModalDriver());
        // Refused, so the main window's text stays rstp.
        EXPECT_EQ(window.StpVersionText, "rstp");
    });
}

// The MSTP group could not be read when the dialog opened, so its row is missing: an MSTP Set says so in words in
// panel 0, sends nothing and leaves the main window's version text. The switch runs RSTP, so Refresh does not read
// the group; the road the words give does: the dialog closed and opened again, the same Set writes the group.
TEST_F(STPInfoTest, AnMstpSetWithoutTheMstpRowShowsTheErrorAndSendsNothing) {
    const char* unread = "The MSTP settings were not read: close the dialog, open it again, then Set.";
    const Settings typed{"2400", "", "1600", "30", "120"};
    // Only the first such read fails (count 1), so the second opening below reads the group.
    ASSERT_EQ(Control("error " + Oid(3) + " genErr 1"), "ok");  // the first read naming Max Age: the MSTP group's
    ui::MessageBoxRecorder boxes;
    Open([&](TSTP_Info& form) {
        ASSERT_EQ(form.ListView1->Items().Count(), 0);
        EXPECT_EQ(form.ET_AgingTime->Text(), "2000");  // the settings themselves were read
        // Boxes from opening are dropped so the checks below see only the Set's.
        boxes.Clear();
        ChooseItem(form.Combo_STPVersion, "mstp");
        Fill(form, typed);
        ASSERT_TRUE(UserClick(form.BT_Set));
        EXPECT_EQ(Status(form), unread);
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_TRUE(NothingSent("SET"));
        EXPECT_EQ(window.StpVersionText, "rstp");

        ASSERT_TRUE(UserClick(form.BT_Get));
        EXPECT_EQ(form.ListView1->Items().Count(), 0);
        ChooseItem(form.Combo_STPVersion, "mstp");
        Fill(form, typed);
        ASSERT_TRUE(UserClick(form.BT_Set));
        EXPECT_EQ(Status(form), unread);
        EXPECT_TRUE(NothingSent("SET"));
        // Closing ends this opening; the next Open starts the dialog afresh.
        ASSERT_TRUE(UserClick(form.btnClose));
    });
    Open([&](TSTP_Info& form) {
        ASSERT_EQ(form.ListView1->Items().Count(), 1);
        ChooseItem(form.Combo_STPVersion, "mstp");
        Fill(form, typed);
        ASSERT_TRUE(UserClick(form.BT_Set));
        EXPECT_NE(Status(form), unread);
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(Varbinds(sets[0]),
                    ElementsAre(Oid(2) + "=INTEGER:2", Oid(3) + "=INTEGER:2400", Oid(5) + "=INTEGER:1600",
                                Oid(6) + "=INTEGER:30", Oid(7) + "=INTEGER:6", Oid(8) + "=INTEGER:3",
                                Oid(9) + "=INTEGER:2", Oid(10) + "=INTEGER:120", Oid(11) + "=INTEGER:1"));
        EXPECT_EQ(window.StpVersionText, "mstp");
        EXPECT_TRUE(boxes.Calls().empty());
    });
}

// Settings the switch left unanswered (an error status), then the user's own: the timers typed, a version picked. The
// Hello Time the dialog fills in for the version is filled in the user's step, and goes with what the user typed;
// what the user never gave (TX Hold Count, the drop-down lists) stays out.
TEST_F(STPInfoTest, HelloTimeFilledWhenTheUserPicksAVersionGoesWhereTheSwitchNeverAnsweredIt) {
    // With no count the rule stays until cleared, so the first read of the settings fails and
    // every edit opens empty.
    ASSERT_EQ(Control("error " + Oid(4) + " genErr"), "ok");
    Open([&](TSTP_Info& form) {
        ASSERT_TRUE(WaitIdle(form.SettingsRequest));
        ASSERT_EQ(form.ET_AgingTime->Text(), "");
        // Clearing the rule lets the Set below be answered.
        ASSERT_EQ(Control("clear"), "ok");
        for (const auto& [edit, text] : {std::pair{form.ET_AgingTime, "2000"}, {form.ET_ForwardDelay, "1500"},
                                         {form.ET_Priority, "20"}, {form.ET_LBDRecover, "60"}})
            ASSERT_TRUE(TypeText(edit, text));
        ChooseItem(form.Combo_STPVersion, "stp");
        // Choosing stp fills Hello Time with 200 though the switch never answered it.
        EXPECT_EQ(form.ET_HelloTime->Text(), "200");
        MarkLog();
        ASSERT_TRUE(UserClick(form.BT_Set));
        ASSERT_TRUE(WaitIdle(form.SettingsRequest));
        // Only the version, the four typed timers and the filled Hello Time go out; arcs 7, 8, 9
        // and 11 were never given and stay out.
        EXPECT_THAT(SetVarbinds(), ::testing::UnorderedElementsAre(Oid(2) + "=INTEGER:0", Oid(3) + "=INTEGER:2000",
                                                          Oid(4) + "=INTEGER:200", Oid(5) + "=INTEGER:1500",
                                                          Oid(6) + "=INTEGER:20", Oid(10) + "=INTEGER:60"))
            << Status(form);
    });
}

}  // namespace
