// The 802.1p dialogs against the simulator, opened through their menu commands: the read-only capabilities view,
// and the user priority table whose Set waits for the SET's answer before it reads the table again (a refused
// SET, a bad class, Stop and a close during the wait included).
#include "DedicatedDialogFixture.h"
#include "PBridgeConfigFormUnit.h"
#include "UserPrioritiesFormUnit.h"

#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;

// The text of the row's last column.
std::string LastCell(const ui::ListItem& item) { return item.SubItems()[item.SubItems().Count() - 1]; }

using simdialog::Varbinds;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The user priority table entry: SeedRows fills it with rows, and an error control aimed at it
// makes the agent refuse the SET on any of its columns.
constexpr const char* ClassEntry = "1.3.6.1.2.1.17.6.1.2.3.1";
// The mapped-class column with a trailing dot, so appending an index names one cell: MappedClass +
// "3.5" is the class of port 3, priority 5.
const std::string MappedClass = std::string(ClassEntry) + ".2.";

class PBridgeConfigFormTest : public DedicatedDialogTest {};

// The capabilities dialog has two requests. The open waits only for the traffic-classes one, so
// the capabilities request is awaited separately before its text is checked.
TEST_F(PBridgeConfigFormTest, ShowsTheCapabilitiesReadOnlyAndRefreshReadsBoth) {
    ui::MessageBoxRecorder boxes;
    OpenWhenIdle<TPBridgeConfigForm>(
        "BasicConfigure2Click", [](TPBridgeConfigForm& form) -> DialogTable& { return form.TrafficClassesRequest; },
        [&](TPBridgeConfigForm& form) {
            ASSERT_TRUE(WaitIdle(form.CapabilitiesRequest));
            // While this dialog is open, the command's global pointer refers to it.
            EXPECT_EQ(PBridgeConfigForm, &form);
            EXPECT_EQ(form.Caption(), "802.1p Basic Configuration: 127.0.0.1");
            EXPECT_FALSE(form.Edit_DeviceCapabilities->Caption().empty());
            EXPECT_FALSE(form.TrafficClassesState->Text().empty());
            EXPECT_FALSE(form.TrafficClassesState->Enabled());
            EXPECT_EQ(form.RoleButton(ButtonRole::Set), nullptr);  // nothing to write
            // Refresh must read both scalars again: exactly two GETs, capabilities first, each
            // asking for one value with NULL.
            ASSERT_TRUE(UserClick(form.BT_Get));
            ASSERT_TRUE(WaitIdle(form.CapabilitiesRequest));
            ASSERT_TRUE(WaitIdle(form.TrafficClassesRequest));
            const std::vector<std::string> gets = Pdus("GET");
            ASSERT_EQ(gets.size(), 2u);
            EXPECT_THAT(gets[0], HasSubstr("1.3.6.1.2.1.17.6.1.1.1.0=NULL"));
            EXPECT_THAT(gets[1], HasSubstr("1.3.6.1.2.1.17.6.1.1.2.0=NULL"));
            // The traffic-classes state stays read-only after the refresh fills it again.
            EXPECT_FALSE(form.TrafficClassesState->Enabled());
            EXPECT_TRUE(Pdus("SET").empty());
        });
    EXPECT_TRUE(boxes.Calls().empty());
}

class UserPrioritiesFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Three ports by two priorities gives the six rows the tests count, and the last row is
        // port 3, priority 5.
        SeedRows(ClassEntry, "1-3.4-5");  // ports 1 to 3, priorities 4 and 5
    }
    void Open(const std::function<void(TUserPrioritiesForm&)>& driver) {
        OpenWhenWalked<TUserPrioritiesForm>(
            "UserPrioritiesToTrafficClassClick",
            [](TUserPrioritiesForm& form) -> DialogTable& { return form.TrafficClassRequest; }, driver);
    }
    static bool WaitWalk(TUserPrioritiesForm& form) { return DedicatedDialogTest::WaitWalk(form.TrafficClassRequest); }
    // Selects the row of port 3, priority 5 (the last) and types class into the class edit.
    static void EditLastRow(TUserPrioritiesForm& form, const char* mappedClass) {
        form.ListView1->SetItemIndex(form.ListView1->Items().Count() - 1);
        form.ClassEdit->SetText("");
        ASSERT_TRUE(TypeText(form.ClassEdit, mappedClass));
    }
    // Strips the trailing dot so Walks counts walks of the column itself. For example, "….3.1.2."
    // becomes "….3.1.2".
    int WalkStarts() const { return Walks(MappedClass.substr(0, MappedClass.size() - 1)); }
    static void ExpectEditorsCleared(TUserPrioritiesForm& form) {
        // Cleared captions hold a single space, not an empty string.
        EXPECT_EQ(form.PortNumberText->Caption(), " ");
        EXPECT_EQ(form.IndexText->Caption(), " ");
        EXPECT_EQ(form.ClassEdit->Text(), "");
        EXPECT_FALSE(form.SetButton->Enabled());
    }
};

TEST_F(UserPrioritiesFormTest, OpensWithTheRowsAndShowsTheSelectedRowsKeys) {
    Open([&](TUserPrioritiesForm& form) {
        EXPECT_EQ(UserPrioritiesForm, &form);
        EXPECT_EQ(form.Caption(), "802.1p User Priorities To Traffic Class: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 6);
        EXPECT_EQ(form.StaticText1->Caption(), "6");
        ExpectEditorsCleared(form);
        // Row 5 is the last of the six: port 3, priority 5.
        form.ListView1->SetItemIndex(5);
        EXPECT_EQ(form.PortNumberText->Caption(), "3");
        EXPECT_EQ(form.IndexText->Caption(), "5");
        EXPECT_FALSE(form.ClassEdit->Text().empty());
        EXPECT_TRUE(form.SetButton->Enabled());
        // The key captions are shown disabled: only the class can be edited.
        EXPECT_FALSE(form.PortNumberText->Enabled());
        EXPECT_FALSE(form.IndexText->Enabled());
    });
}

TEST_F(UserPrioritiesFormTest, SetWritesTheClassWaitsForTheAnswerAndThenReadsTheTableAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](TUserPrioritiesForm& form) {
        EditLastRow(form, "2");
        form.TrafficClassRequest.Request()->Request.Timeout = 1000;
        ASSERT_EQ(Control("hold " + MappedClass + "3.5"), "ok");  // the SET's answer, until the wait has been seen
        bool waited = false;
        // The check inside the click sees Set waiting on the held answer. Releasing the answer
        // there lets that same click end the wait, so Waiting is false again once the click
        // returns.
        Then([&] {  // runs inside the click
            waited = form.TrafficClassRequest.Waiting();
            EXPECT_EQ(Control("release"), "ok");
        });
        ASSERT_TRUE(UserClick(form.SetButton));
        EXPECT_TRUE(waited);
        EXPECT_FALSE(form.TrafficClassRequest.Waiting());
        ExpectEditorsCleared(form);
        ASSERT_TRUE(WaitWalk(form));
        // The SET comes before the first GETNEXT, so the read starts only after the SET's answer.
        const std::vector<std::string> sent = Pdus();
        ASSERT_GE(sent.size(), 2u);
        EXPECT_THAT(sent[0], ::testing::StartsWith("SET"));
        EXPECT_THAT(Varbinds(sent[0]), ElementsAre(MappedClass + "3.5=INTEGER:2"));
        EXPECT_THAT(sent[1], ::testing::StartsWith("GETNEXT"));
        ASSERT_EQ(form.ListView1->Items().Count(), 6);
        // Row 5's last column now shows the class written, 2.
        EXPECT_EQ(LastCell(*form.ListView1->Items()[5]), "2");
        EXPECT_EQ(WalkStarts(), 1);
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(UserPrioritiesFormTest, ARefusedSetIsReportedAndTheTableIsReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](TUserPrioritiesForm& form) {
        // The agent answers the SET with wrongValue at index 1. Set shows one box, and the table
        // is still walked once afterwards.
        ASSERT_EQ(Control(std::string("error ") + ClassEntry + " wrongValue 1"), "ok");
        EditLastRow(form, "9");
        ASSERT_TRUE(UserClick(form.SetButton));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_FALSE(boxes.Calls()[0].Text.empty());
        ASSERT_TRUE(WaitWalk(form));
        EXPECT_EQ(WalkStarts(), 1);
        EXPECT_TRUE(NoInvalidBits(form.TrafficClassRequest));
    });
}

TEST_F(UserPrioritiesFormTest, ABadClassIsShownInTheStatusBarAndNothingIsSent) {
    ui::MessageBoxRecorder boxes;
    Open([&](TUserPrioritiesForm& form) {
        // "x" is not a class, so Set rejects it locally. Only the status bar changes, and no SET
        // goes out.
        EditLastRow(form, "x");
        const std::string before = Status(form);
        ASSERT_TRUE(UserClick(form.SetButton));
        EXPECT_TRUE(NothingSent("SET"));
        EXPECT_NE(Status(form), before);
        ExpectEditorsCleared(form);
        // The request is free at once: no answer is pending, so Refresh runs without a refusal.
        EXPECT_TRUE(form.TrafficClassRequest.Complete());  // usable again at once
        ASSERT_TRUE(UserClick(form.RefreshButton));
        ASSERT_TRUE(WaitWalk(form));
        EXPECT_EQ(form.ListView1->Items().Count(), 6);
    });
}

TEST_F(UserPrioritiesFormTest, StopDuringTheWaitEndsItWithoutAReadAndACloseIsDoneAfterIt) {
    struct Case {
        const char* name;
        std::function<void(TUserPrioritiesForm&)> duringWait;
        bool closed;
    };
    // The stop case leaves the dialog open for the checks that follow. The close case ends it
    // inside the click.
    const Case cases[] = {
        {"stop", [](TUserPrioritiesForm& form) { UserClick(form.StopButton); }, false},
        {"close", [](TUserPrioritiesForm& form) { UserClick(form.CloseButton); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::MessageBoxRecorder boxes;
        Open([&](TUserPrioritiesForm& form) {
            EditLastRow(form, "2");
            form.TrafficClassRequest.Request()->Request.Timeout = 1000;
            ASSERT_EQ(Control("hold " + MappedClass + "3.5"), "ok");  // until released
            Then([&] {                                                // runs inside the wait
                // The close waits for the held answer: it is let go once the click is under way.
                if (c.closed) Then([&] { EXPECT_EQ(Control("release"), "ok"); });
                c.duringWait(form);
            });
            ASSERT_TRUE(UserClick(form.SetButton));
            if (c.closed) return;  // the modal loop closes the dialog once the click is over
            // Stop marks the request complete while the SET's answer is still held, so the dialog
            // is usable but the request is still busy.
            EXPECT_TRUE(form.TrafficClassRequest.Complete());
            ASSERT_TRUE(form.TrafficClassRequest.Busy());  // the SET's answer is still held
            ASSERT_TRUE(RunUntil([&] { return Pdus("SET").size() == 1u; }));  // the agent has it
            EXPECT_TRUE(NothingSent("GETNEXT"));
            // Refresh starts no GETNEXT of its own. The single walk starts when the released SET
            // answer arrives, so WalkStarts is 1, not 2.
            ASSERT_TRUE(UserClick(form.RefreshButton));  // accepted at once: the read follows that answer
            EXPECT_TRUE(NothingSent("GETNEXT"));
            ASSERT_EQ(Control("release"), "ok");
            ASSERT_TRUE(WaitWalk(form));
            EXPECT_EQ(WalkStarts(), 1);
        });
        EXPECT_TRUE(boxes.Calls().empty());
        // In both cases the global pointer is cleared once the dialog is gone.
        EXPECT_EQ(UserPrioritiesForm, nullptr);
    }
}

TEST_F(UserPrioritiesFormTest, WhileAWalkRunsRefreshAndSetAreRefusedWithTheirOwnTexts) {
    ui::MessageBoxRecorder boxes;
    Open([&](TUserPrioritiesForm& form) {
        ASSERT_TRUE(
            HoldWalkAfterFirstRow(form.TrafficClassRequest, *form.ListView1, form.RefreshButton, MappedClass + "1.4"));
        form.ListView1->SetItemIndex(0);
        ASSERT_TRUE(UserClick(form.RefreshButton));
        ASSERT_TRUE(UserClick(form.SetButton));
        // Refresh and Set each show their own refusal text, which differ only by the "!". Neither
        // starts a second walk or sends a SET.
        EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{"Get data not complete!", "Get data not complete"}));
        EXPECT_EQ(WalkStarts(), 1);
        EXPECT_TRUE(Pdus("SET").empty());
        // Stop sets the flag at once: Refresh is refused no more once the held answer is in.
        ASSERT_TRUE(UserClick(form.StopButton));
        EXPECT_TRUE(form.TrafficClassRequest.Complete());
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitIdle(form.TrafficClassRequest));
        // Clearing the recorder means the check below sees only boxes from the Refresh after the
        // Stop.
        boxes.Clear();
        ASSERT_TRUE(UserClick(form.RefreshButton));
        ASSERT_TRUE(WaitWalk(form));
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_EQ(form.ListView1->Items().Count(), 6);
    });
}

}  // namespace
