// The IPv6 access profiles against the simulator, opened through their menu command: the editors the protocol and
// the mask state open, the columns a new profile carries by the state of its editors (also after a row click and a
// click beside the rows), profile IDs 1 to 6, the checks, Refresh's reset, Delete and a failed Delete's status line,
// and a mask that does not convert, which keeps what was typed.
#include "AclDialogTest.h"
#include "Ipv6maskinfoformunit.h"

#include "ComCtrls.h"
#include "LabelledControl.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using namespace acltest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Menu handler name that Open passes to RunCommand, so the form is created the way the user's menu
// command creates it.
constexpr const char* Handler = "IPv6MaskInformation1Click";
// Table entry OID that every Cell, Columns and SeedRows call in this file builds on.
const std::string Entry = "1.3.6.1.4.1.32473.12.9.2.4.1";

// Column numbers under Entry. The unnumbered ones count up from the value before them, so
// FlowLabel is 3, MaskState 4, SrcMask 5, DstMask 6 and RowStatus 7. ProtocolType restarts at 11,
// which makes TcpOption 12, UdpOption 13, SrcPortMask 14 and DstPortMask 15.
enum Oid {
    MaskClass = 2,
    FlowLabel,
    MaskState,
    SrcMask,
    DstMask,
    RowStatus,
    ProtocolType = 11,
    TcpOption,
    UdpOption,
    SrcPortMask,
    DstPortMask,
};

// Joins the column and the row instance onto Entry: Cell(RowStatus, "2") gives Entry + ".7.2", the
// OID the SET matchers look for.
std::string Cell(int column, const std::string& instance) {
    return Entry + "." + std::to_string(column) + "." + instance;
}

// The user clicks into edit, selects its whole text and types keys over it.
bool TypeOver(ui::Edit* edit, const std::string& keys) {
    // Focus comes first so the select-all and the keystrokes go to this edit, and a later focus
    // change runs the edit's exit check.
    edit->Widget()->setFocus(Qt::MouseFocusReason);
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(edit->Widget(), &selectAll);
    return TypeText(edit, keys);
}

// A click that first takes the focus, so the edit left runs its exit check; false when a refusal kept the focus.
bool ClickTakingFocus(ui::Button* button) {
    // A button the user could not reach counts as a refused click, and the focus is left where it
    // was.
    if (!UserCanReach(button, "click")) return false;
    // Moving the focus to the button makes the edit that held it lose the focus; if that edit's
    // exit check refuses, the focus stays there, hasFocus is false and the && skips the click.
    button->Widget()->setFocus(Qt::MouseFocusReason);
    return button->Widget()->hasFocus() && UserClick(button);
}

// Each test starts with three seeded profile rows, 1 to 3, which is why the opening test expects
// three items and a count of "3".
class Ipv6ProfileFormTest : public DedicatedDialogTest {
protected:
    using F = TIPv6ProfileForm;
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedRows(Entry, "1-3");
    }
    // Runs driver while the dialog is open; the global IPv6ProfileForm is set only during that
    // run, as the first test checks.
    void Open(const std::function<void(F&)>& driver) { RunCommand<F>(Handler, driver); }
    // Reads the SET PDUs that Pdus reports and expects exactly one; tests call MarkLog before the
    // action whose SET they read. An empty string stands in when there is none, so the matchers
    // that follow fail instead of indexing an empty vector.
    std::string OneSet() const {
        const std::vector<std::string> sets = Pdus("SET");
        EXPECT_EQ(sets.size(), 1u);
        return sets.empty() ? std::string() : sets[0];
    }
    // Fills all four mask editors whatever their state, so each case shows which masks Add
    // actually sends. The address masks are 32 hex digits, 16 bytes, and the port masks 4 digits,
    // 2 bytes.
    static void FillMasks(F& form) {
        form.edtSrcMask->SetText("ffffffffffffffff0000000000000000");
        form.edtDstMask->SetText("FFFFFFFFFFFFFFFFFFFFFFFF00000000");
        form.SourcePortEdit->SetText("FF00");
        form.DstPortEdit->SetText("00FF");
    }
};

TEST_F(Ipv6ProfileFormTest, OpensWithTheProfilesListedAndOnlyTheClassAndFlowLabelOpen) {
    F* seen = nullptr;
    Open([&](F& form) {
        // Captures the global while the dialog runs, to check after Open that the command did set
        // it.
        seen = IPv6ProfileForm;
        EXPECT_EQ(form.Caption(), "ACL IPv6 Mask: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.Static->Caption(), "3");
        EXPECT_EQ(form.ListView1->Columns().Count(), 14);
        ASSERT_NE(LabelOf(form.edtMaskID), nullptr);
        EXPECT_EQ(LabelOf(form.edtMaskID)->Caption(), "Profile ID (1-6)");
        EXPECT_EQ(form.cbxMaskClass->Text(), "disable");
        EXPECT_EQ(form.cbxMaskFlowlabel->Text(), "disable");
        EXPECT_EQ(form.cbxMaskState->Text(), "other");
        EXPECT_EQ(form.ProtoTypeCombo->Text(), "none");
        EXPECT_EQ(form.cbbOwner->Text(), "acl");
        EXPECT_EQ(form.cbbRowStatus->Text(), "createAndGo");
        EXPECT_FALSE(form.cbbRowStatus->Visible());
        // With state "other" and protocol "none", none of these editors is in use: each is
        // disabled and painted clMenu.
        for (ui::Control* closed : std::initializer_list<ui::Control*>{
                 form.TCPOptionCombo, form.UDPOptionCombo, form.SourcePortEdit, form.DstPortEdit, form.edtSrcMask,
                 form.edtDstMask, form.cbbOwner, form.edtEntries}) {
            EXPECT_FALSE(closed->Enabled()) << closed->Name();
            EXPECT_EQ(closed->Color(), ui::clMenu) << closed->Name();
        }
        EXPECT_TRUE(form.AddButton->Enabled());
        EXPECT_FALSE(form.DeleteButton->Enabled());
    });
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(IPv6ProfileForm, nullptr);
}

// Each case sets the mask state, protocol and option, fills every mask, and expects Add's single
// SET to hold exactly these columns in this order. For example, "dst-ipv6-addr" with "none" adds
// MaskState and DstMask (4 and 6) to the base columns 2, 3 and 7.
TEST_F(Ipv6ProfileFormTest, ANewProfileCarriesTheColumnsOfItsOpenEditors) {
    struct Case {
        const char* state;
        const char* protocol;
        const char* option;
        std::vector<int> columns;
    };
    const Case cases[] = {
        {"other", "none", "other", {MaskClass, FlowLabel, RowStatus}},
        {"dst-ipv6-addr", "none", "other", {MaskClass, FlowLabel, MaskState, DstMask, RowStatus}},
        {"src-ipv6-addr", "none", "other", {MaskClass, FlowLabel, MaskState, SrcMask, RowStatus}},
        {"dst-src-ipv6-addr", "none", "other", {MaskClass, FlowLabel, MaskState, SrcMask, DstMask, RowStatus}},
        {"other", "tcp", "other", {MaskClass, FlowLabel, RowStatus, ProtocolType}},
        {"other", "tcp", "dst-addr", {MaskClass, FlowLabel, RowStatus, ProtocolType, TcpOption, DstPortMask}},
        {"other", "udp", "src-addr", {MaskClass, FlowLabel, RowStatus, ProtocolType, UdpOption, SrcPortMask}},
        {"other",
         "udp",
         "dst-src-addr",
         {MaskClass, FlowLabel, RowStatus, ProtocolType, UdpOption, SrcPortMask, DstPortMask}},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        // Reseeded to row 1 alone and read again with Get, so each Add makes two rows and index 1
        // is the new profile 2.
        SeedRows(Entry, "1");
        ASSERT_TRUE(UserClick(form.GetButton));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.state) + " " + c.protocol + " " + c.option);
            MarkLog();
            // The same ID 2 works in every case only because the Delete at the end of the case
            // before removed it.
            form.edtMaskID->SetText("2");
            ChooseItem(form.cbxMaskState, c.state);
            ChooseItem(form.ProtoTypeCombo, c.protocol);
            if (std::string(c.protocol) != "none")
                ChooseItem(std::string(c.protocol) == "tcp" ? form.TCPOptionCombo : form.UDPOptionCombo, c.option);
            FillMasks(form);
            EXPECT_TRUE(UserClick(form.AddButton));
            const std::string set = OneSet();
            EXPECT_THAT(Columns(set, Entry), ElementsAreArray(c.columns));
            // Every new row is created with RowStatus createAndGo (4).
            EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "2") + "=INTEGER:4"));
            EXPECT_TRUE(NoInvalidBits(form.Profiles));
            // Gone again for the next case, and the form back in its add state.
            ASSERT_EQ(form.ListView1->Items().Count(), 2);
            form.ListView1->SetItemIndex(1);
            ASSERT_TRUE(UserClick(form.DeleteButton));
            // After the Delete the protocol reads "none" again, so the next case starts from the
            // add state.
            EXPECT_EQ(form.ProtoTypeCombo->Text(), "none");
        }
        // None of the eight Adds and Deletes showed a message box.
        EXPECT_TRUE(boxes.Calls().empty());
    });
}

// A row selection enables every bound editor; the dialog closes again those the row's protocol and mask state do
// not use, and a click beside the rows resets them, so the next Add carries the reset choices only.
TEST_F(Ipv6ProfileFormTest, ARowClickAndAClickBesideTheRowsApplyTheEditorStatesAgain) {
    // Row 2 is written in the simulator before the dialog opens, so the first read already holds
    // these values. The UDP option is set even though the protocol is tcp, which shows the UDP
    // combo stays closed anyway.
    ASSERT_EQ(Control("set-rw " + Cell(ProtocolType, "2") + " int 2"), "ok");  // tcp
    ASSERT_EQ(Control("set-rw " + Cell(TcpOption, "2") + " int 2"), "ok");     // dst-addr
    ASSERT_EQ(Control("set-rw " + Cell(UdpOption, "2") + " int 3"), "ok");
    ASSERT_EQ(Control("set-rw " + Cell(MaskState, "2") + " int 3"), "ok");  // src-ipv6-addr
    Open([&](F& form) {
        // Index 1 is profile 2, as the tcp and dst-addr read back just below confirm.
        form.ListView1->SetItemIndex(1);
        ASSERT_EQ(form.ProtoTypeCombo->Text(), "tcp");
        ASSERT_EQ(form.TCPOptionCombo->Text(), "dst-addr");
        EXPECT_TRUE(form.TCPOptionCombo->Enabled());
        EXPECT_FALSE(form.UDPOptionCombo->Enabled());
        EXPECT_FALSE(form.SourcePortEdit->Enabled());
        EXPECT_TRUE(form.DstPortEdit->Enabled());
        // The source mask is open because the state is src-ipv6-addr; the destination mask stays
        // closed and painted clMenu.
        EXPECT_TRUE(form.edtSrcMask->Enabled());
        EXPECT_FALSE(form.edtDstMask->Enabled());
        EXPECT_EQ(form.edtDstMask->Color(), ui::clMenu);
        EXPECT_FALSE(form.cbbOwner->Enabled());
        EXPECT_FALSE(form.edtEntries->Enabled());
        // While a row is selected, Add and the ID edit are closed and only Delete is offered.
        EXPECT_FALSE(form.AddButton->Enabled());
        EXPECT_FALSE(form.edtMaskID->Enabled());
        EXPECT_TRUE(form.DeleteButton->Enabled());

        form.ListView1->ClearSelection();
        EXPECT_EQ(form.ProtoTypeCombo->Text(), "none");
        EXPECT_EQ(form.cbxMaskState->Text(), "other");
        EXPECT_EQ(form.cbbOwner->Text(), "any");
        EXPECT_EQ(form.cbxMaskClass->Text(), "disable");
        EXPECT_EQ(form.edtMaskID->Text(), "");
        EXPECT_TRUE(form.edtMaskID->Enabled());
        for (ui::Control* closed :
             std::initializer_list<ui::Control*>{form.TCPOptionCombo, form.DstPortEdit, form.edtSrcMask, form.cbbOwner})
            EXPECT_FALSE(closed->Enabled()) << closed->Name();
        form.edtMaskID->SetText("5");
        EXPECT_TRUE(UserClick(form.AddButton));
        // Only the base columns go out, because the reset choices (state "other", protocol "none")
        // open no mask editor.
        EXPECT_THAT(Columns(OneSet(), Entry), ElementsAre(MaskClass, FlowLabel, RowStatus));
    });
}

// The profile ID takes one character, 1 to 6: a 7 is refused when the focus leaves the edit, so Add sends nothing.
TEST_F(Ipv6ProfileFormTest, TheProfileIdTakesOneToSix) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        // Makes the form the active window so that the focus moves TypeOver and ClickTakingFocus
        // depend on take effect.
        QApplication::setActiveWindow(form.Widget());
        // Only the first character stays, so "12" leaves "1".
        ASSERT_TRUE(TypeOver(form.edtMaskID, "12"));
        EXPECT_EQ(form.edtMaskID->Text(), "1");
        ASSERT_TRUE(TypeOver(form.edtMaskID, "7"));
        // Leaving the edit with "7" raises one box and keeps the focus, so Add is never clicked.
        EXPECT_FALSE(ClickTakingFocus(form.AddButton));
        EXPECT_EQ(boxes.Calls().size(), 1u);
        EXPECT_TRUE(NothingSent("SET"));
        ASSERT_TRUE(TypeOver(form.edtMaskID, "6"));
        EXPECT_TRUE(ClickTakingFocus(form.AddButton));
        // Once "6" is accepted, no further box is shown and the SET creates row 6.
        EXPECT_EQ(boxes.Calls().size(), 1u);
        EXPECT_THAT(OneSet(), HasSubstr(Cell(RowStatus, "6") + "=INTEGER:4"));
    });
}

// Choosing "none" empties both port masks, and choosing tcp again opens the source port edit still
// empty.
TEST_F(Ipv6ProfileFormTest, ChoosingNoProtocolEmptiesThePortMasks) {
    Open([&](F& form) {
        ChooseItem(form.ProtoTypeCombo, "tcp");
        ChooseItem(form.TCPOptionCombo, "dst-src-addr");
        FillMasks(form);
        ChooseItem(form.ProtoTypeCombo, "none");
        EXPECT_EQ(form.SourcePortEdit->Text(), "");
        EXPECT_EQ(form.DstPortEdit->Text(), "");
        ChooseItem(form.ProtoTypeCombo, "tcp");
        EXPECT_EQ(form.SourcePortEdit->Text(), "");
        EXPECT_TRUE(form.SourcePortEdit->Enabled());
    });
}

// Each case expects exactly one box with that text and the focus back on the ID edit; "3" collides
// with seeded row 3. No SET goes out across both cases.
TEST_F(Ipv6ProfileFormTest, AFailedCheckShowsItsMessageAndSendsNothing) {
    struct Case {
        const char* id;
        const char* message;
    };
    const Case cases[] = {
        {"", "IPv6 Mask ID must be set."},
        {"3", "There is already a record with the same IPv6 Mask ID. Please modify it."},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            boxes.Clear();
            form.edtMaskID->SetText(c.id);
            // The focus is put on Add before the click, so the refusal under test comes from Add's
            // own checks.
            form.AddButton->SetFocus();
            EXPECT_TRUE(UserClick(form.AddButton));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message});
            EXPECT_TRUE(form.edtMaskID->Focused());
        }
        EXPECT_TRUE(Pdus("SET").empty());
    });
}

// A mask the conversion refuses: its message in panel 0, nothing sent, and the user keeps what was typed to correct
// it; the corrected profile is added and the editors reset.
TEST_F(Ipv6ProfileFormTest, AnAddWhoseMaskDoesNotConvertKeepsWhatWasTyped) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        // Four hex digits in the source mask do not convert, so Add reports "Bad value" in the
        // status line and sends nothing.
        ASSERT_TRUE(TypeText(form.edtMaskID, "4"));
        ChooseItem(form.cbxMaskState, "src-ipv6-addr");
        ASSERT_TRUE(TypeText(form.edtSrcMask, "FFFF"));
        ASSERT_TRUE(UserClick(form.AddButton));
        EXPECT_TRUE(NothingSent("SET"));
        EXPECT_THAT(Status(form), HasSubstr("Bad value"));
        EXPECT_EQ(form.edtMaskID->Text(), "4");
        EXPECT_EQ(form.cbxMaskState->Text(), "src-ipv6-addr");
        EXPECT_EQ(form.edtSrcMask->Text(), "FFFF");
        EXPECT_TRUE(form.AddButton->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.Profiles));

        // TypeText appends to the kept "FFFF", so the edit now holds 4 + 28 = 32 hex digits, the
        // 16 bytes the SET carries.
        ASSERT_TRUE(TypeText(form.edtSrcMask, "FFFFFFFFFFFFFFFFFFFFFFFFFFFF"));
        MarkLog();
        ASSERT_TRUE(UserClick(form.AddButton));
        EXPECT_THAT(OneSet(), HasSubstr(Cell(SrcMask, "4") + "=HEX:FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"));
        EXPECT_EQ(form.ListView1->Items().Count(), 4);
        // After a successful Add there are four rows (three seeded plus 4) and the ID edit is
        // empty for the next profile.
        EXPECT_EQ(form.edtMaskID->Text(), "");
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// Deletes the first row three times. Each SET carries only that row's RowStatus destroy (6), and
// the list and its count go 2, 1, 0.
TEST_F(Ipv6ProfileFormTest, DeleteSendsRowStatusDestroyAloneUntilTheListIsEmpty) {
    Open([&](F& form) {
        for (int left = 2; left >= 0; --left) {
            MarkLog();
            form.ListView1->SetItemIndex(0);
            // The ID is taken from the first row's caption, so the expected OID follows whichever
            // row is first.
            const std::string id = form.ListView1->Items()[0]->Caption();
            EXPECT_TRUE(UserClick(form.DeleteButton));
            EXPECT_THAT(simdialog::Varbinds(OneSet()), ElementsAre(Cell(RowStatus, id) + "=INTEGER:6"));
            EXPECT_EQ(form.ListView1->Items().Count(), left);
            EXPECT_EQ(form.Static->Caption(), std::to_string(left));
            EXPECT_TRUE(form.AddButton->Enabled());
            EXPECT_TRUE(NoInvalidBits(form.Profiles));
        }
    });
}

// A Delete that cannot be sent shows the SET's status line with the error, after the table is read again.
TEST_F(Ipv6ProfileFormTest, AFailedDeleteShowsTheSetStatusLineWithTheError) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        form.ListView1->SetItemIndex(1);
        // A dotted address with octets above 255 makes the request fail before anything is sent.
        form.Profiles.Request()->Request.Device.Address = "256.256.256.256";
        ASSERT_TRUE(UserClick(form.DeleteButton));
        EXPECT_TRUE(NothingSent());
        // The status line names the Set and carries the error, and no message box is shown.
        EXPECT_THAT(Status(form), HasSubstr("Set"));
        EXPECT_THAT(Status(form), HasSubstr("Invalid IP Address or DNS name!"));
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_TRUE(form.AddButton->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.Profiles));
    });
}

}  // namespace
