// Set after reads the switch never answered, or that were never started after the user stopped one: a value goes
// only where the user gave it: typed or chose it (even back to the form's own choice), ticked its row to write, or
// began the step in which the dialog filled it (a Delete's state). What the form set up and what a read showed give
// nothing, and a control compared with its first state tells nothing of what the user did.
#include "DedicatedDialogFixture.h"
#include "Guestvlanformunit.h"
#include "Mbacontrolunit.h"
#include "Packetstormcontrolformunit.h"
#include "Summertime.h"

#include "GUIEditorPanel.h"
#include "GUIPanels.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace dialogtest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

const std::string Enterprise = "1.3.6.1.4.1.32473";
const std::string Mba = Enterprise + ".12.35.1.";
const std::string GuestVlan = Enterprise + ".12.30.1.";
const std::string Storm = Enterprise + ".12.25.1.";
const std::string Summer = Enterprise + ".12.10.12.";

class UserGivenValueTest : public SummerTimeDialogTest {
protected:
    void SetUp() override {
        SummerTimeDialogTest::SetUp();
        ASSERT_EQ(Control("reset"), "ok");
    }
    // Runs open inside the step of a click on a button of a window of its own, as a menu item's click runs its
    // command.
    static void OpenFromAClick(const std::function<void()>& open) {
        ui::Form launcher(nullptr);
        auto* item = new ui::Button(&launcher);
        item->SetParent(&launcher);
        item->SetCaption("Open");
        bool opened = false;
        item->OnClick = [&](ui::Component*) {
            opened = true;
            open();
        };
        launcher.Show();
        ASSERT_TRUE(UserClick(item));
        EXPECT_TRUE(opened);
    }
};

// The switch holds a name and two ports; the user stops the opening read (the stored name's) at its box, so no
// table of the dialog is read; the switch answers again. Set writes no port list: nobody read or ticked one.
TEST_F(UserGivenValueTest, MbaStoppedAtItsOpeningReadWritesNoPortsItNeverRead) {
    struct Case {
        const char* name;
        std::function<void(TMBAControlForm&)> user;
        std::string typed;
    };
    const Case cases[] = {
        {"the name the switch holds typed", [](TMBAControlForm& form) { ASSERT_TRUE(TypeText(form.edtName, "auth")); },
         "auth"},
        {"untouched", [](TMBAControlForm&) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Control("reset"), "ok");
        ASSERT_EQ(Control("set-rw " + Mba + "4.0 str \"auth\""), "ok");
        ASSERT_EQ(Control("set-rw " + Mba + "5.0 hex C000000000000000"), "ok");
        ASSERT_EQ(Control("drop " + Mba + "4 2"), "ok");
        ui::MessageBoxRecorder boxes;
        const StopWhenTheBoxShows stop;
        RunCommand<TMBAControlForm>("MBAControl1Click", [&](TMBAControlForm& form) {
            ASSERT_TRUE(stop.Clicked()) << "the opening read ended before its box showed";
            EXPECT_THAT(Status(form), HasSubstr("Read stopped"));
            EXPECT_EQ(Pdus(), std::vector<std::string>{}) << "a read of the opening after the stop";
            ASSERT_EQ(Control("clear"), "ok");
            c.user(form);
            MarkLog();
            ASSERT_TRUE(UserClick(form.SetBtn));
            for (DialogTable* table : {&form.Global, &form.AuthorisedVlan, &form.DeleteState, &form.StoredName})
                ASSERT_TRUE(WaitIdle(*table));
            EXPECT_THAT(SetVarbinds(), IsEmpty());
            EXPECT_EQ(Status(form), NothingToSetText);
            EXPECT_EQ(form.edtName->Text(), c.typed);
            EXPECT_EQ(form.Edit1->Text(), "auth");  // read by Set
            EXPECT_FALSE(form.Ports->PortCheckBoxes.Box(0)->Checked());
        });
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
    }
}

// A stored name the switch never answers tells nothing: no name is written on it, and none compared with it; the
// ports the user ticked go alone.
TEST_F(UserGivenValueTest, MbaWritesNoNameOverAStoredNameNeverAnswered) {
    ASSERT_EQ(Control("error " + Mba + "4 genErr"), "ok");
    ui::MessageBoxRecorder boxes;
    OpenWhenIdle<TMBAControlForm>(
        "MBAControl1Click", [](TMBAControlForm& form) -> DialogTable& { return form.StoredName; },
        [&](TMBAControlForm& form) {
            ASSERT_TRUE(TypeText(form.edtName, "visitors"));
            ASSERT_TRUE(UserClickBox(form.Ports->PortCheckBoxes.Box(2)));
            MarkLog();
            ASSERT_TRUE(UserClick(form.SetBtn));
            for (DialogTable* table : {&form.Global, &form.AuthorisedVlan, &form.StoredName})
                ASSERT_TRUE(WaitIdle(*table));
            const std::vector<std::string> sets = SetVarbinds();
            EXPECT_THAT(sets, Contains(StartsWith(Mba + "5.0=HEX:20")));
            EXPECT_THAT(sets, Not(Contains(StartsWith(Mba + "4.0="))));
        });
    EXPECT_THAT(BoxTexts(boxes), IsEmpty());
}

// Delete writes the hidden delete state "start"; a Refresh whose read of it goes unanswered shows nothing; the next
// Delete writes it again.
TEST_F(UserGivenValueTest, GuestVlansSecondDeleteAfterAnUnansweredReadWritesTheDeleteStateAgain) {
    ASSERT_EQ(Control("set-rw " + GuestVlan + "1.0 str \"guests\""), "ok");
    RunCommand<TGuestVlanForm>("GuestVLAN1Click", [&](TGuestVlanForm& form) {
        for (DialogTable* table : {&form.NamePorts, &form.StoredName}) ASSERT_TRUE(WaitIdle(*table));
        const auto deleteOnce = [&] {
            MarkLog();
            EXPECT_TRUE(UserClick(form.DelBtn));
            for (DialogTable* table : {&form.NamePorts, &form.StoredName, &form.DeleteState})
                EXPECT_TRUE(WaitIdle(*table));
            return SetVarbinds();
        };
        const std::vector<std::string> first = deleteOnce();
        ASSERT_EQ(first.size(), 1u);
        EXPECT_THAT(first.front(), HasSubstr(GuestVlan + "3.0="));
        ASSERT_EQ(Control("error " + GuestVlan + "3 genErr 1"), "ok");
        ASSERT_TRUE(UserClick(form.BT_Get));
        ASSERT_TRUE(WaitIdle(form.DeleteState));
        ASSERT_EQ(Control("clear"), "ok");
        EXPECT_EQ(deleteOnce(), first);
        EXPECT_THAT(Status(form), Not(HasSubstr(NothingToSetText)));
    });
}

// Opened while the switch answers with an error, then answering again: the user's "both", then "none" (the form's
// own first option) is a choice, and goes.
TEST_F(UserGivenValueTest, PacketStormsTrapControlChosenBackToTheFormsOwnOptionGoes) {
    ASSERT_EQ(Control("error " + Storm + "1 genErr 1"), "ok");
    RunCommand<TPacketStormControlForm>("PacketStormControl1Click", [&](TPacketStormControlForm& form) {
        ASSERT_TRUE(WaitIdle(form.Storm));
        ASSERT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), 0);
        ASSERT_EQ(Control("clear"), "ok");
        ASSERT_TRUE(UserPickOption(*form.rgPktStromTrapCtrl, 3));
        ASSERT_TRUE(UserPickOption(*form.rgPktStromTrapCtrl, 0));
        MarkLog();
        ASSERT_TRUE(UserClick(form.btnSet));
        ASSERT_TRUE(WaitIdle(form.Storm));
        EXPECT_THAT(SetVarbinds(), ElementsAre(HasSubstr(Storm + "2.0=INTEGER:")));
        EXPECT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), 0);  // read again after the SET
        EXPECT_THAT(Status(form), Not(HasSubstr(NothingToSetText)));
    });
}

// Opened from a click (as the main menu's item opens it), so the form's set-up, its own first option included, runs
// in the user's step: that option is the form's, not the user's, and stays out; the time the user types goes.
TEST_F(UserGivenValueTest, PacketStormOpenedFromAClickWritesNotTheFormsOwnOption) {
    ASSERT_EQ(Control("error " + Storm + "1 genErr 1"), "ok");
    OpenFromAClick([&] {
        RunCommand<TPacketStormControlForm>("PacketStormControl1Click", [&](TPacketStormControlForm& form) {
            ASSERT_TRUE(WaitIdle(form.Storm));
            ASSERT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), 0);
            ASSERT_EQ(Control("clear"), "ok");
            ASSERT_TRUE(TypeText(form.TimeEdit, "90"));
            MarkLog();
            ASSERT_TRUE(UserClick(form.btnSet));
            ASSERT_TRUE(WaitIdle(form.Storm));
            EXPECT_THAT(SetVarbinds(), ElementsAre(Storm + "4.0=INTEGER:90"));
        });
    });
}

// Both opening reads answered with an error: Status shows the form's own "repeating". The row ticked as shown, or
// the status picked away and back and its row ticked, writes it.
TEST_F(UserGivenValueTest, SummerTimesStatusTickedAsShownGoes) {
    struct Case {
        const char* name;
        std::function<void(TSummerTimeForm&)> user;
    };
    const Case cases[] = {
        {"ticked as shown", [](TSummerTimeForm&) {}},
        {"picked annual, then repeating",
         [](TSummerTimeForm& form) {
             ChooseItem(form.StatusBox(), "annual");
             ChooseItem(form.StatusBox(), "repeating");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Control("reset"), "ok");
        ASSERT_EQ(Control("error " + Enterprise + ".12.10.12 genErr 2"), "ok");
        RunCommand<TSummerTimeForm>("SummerTime1Click", [&](TSummerTimeForm& form) {
            ASSERT_EQ(form.StatusBox()->Text(), "repeating");
            ASSERT_EQ(Control("clear"), "ok");
            c.user(form);
            ui::CheckBox* statusRow = form.EditorPanel()->EditsPanel->Rows[TSummerTimeForm::Status].CheckBox;
            if (!statusRow->Checked()) {
                ASSERT_TRUE(UserClickBox(statusRow));
            }
            MarkLog();
            ASSERT_TRUE(UserClick(form.EditorPanel()->ButtonPanel->SetCheckedButton));
            ASSERT_TRUE(WaitIdle(*form.Request()));
            EXPECT_THAT(SetVarbinds(), ElementsAre(Summer + "1.0=INTEGER:1"));
        });
    }
}

}  // namespace
