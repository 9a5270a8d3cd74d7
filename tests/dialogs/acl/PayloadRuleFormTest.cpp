// The payload rules against the simulator, opened through their menu command: the two-window rule, the window
// messages with their focus, a checked "deny" without the priority fields, the row status checks of Add, the row
// deleted through Edit, Delete, and a rule copied under new keys after a click beside the rows.
#include "AclDialogTest.h"
#include "Userdefinedruleunit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using namespace acltest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The handler name the base class opens the form through.
constexpr const char* Handler = "PayloadRule1Click";
// The entry prefix; each rule's instance is its profile ID and access ID, joined by a dot.
const std::string Entry = "1.3.6.1.4.1.32473.11.5.2.3.1";

// Window1 is column 4 and the rest count on from it: Permit is 14 and RowStatus is 15.
enum Oid {
    Window1 = 4,
    Window2,
    Window3,
    Window4,
    Window5,
    EnablePriority,
    Priority,
    ReplacePriority,
    EnableReplaceDscp,
    ReplaceDscp,
    Permit,
    RowStatus,
};

std::string Cell(int column, const std::string& instance) {
    return Entry + "." + std::to_string(column) + "." + instance;
}

// A full window of zero digits (16 octets). TwoWindowsGoOut shows it is sent but not counted
// toward the two-window limit.
const std::string Zeros(32, '0');

class PayloadRuleFormTest : public RuleDialogTest<TUserDefinedInformationRuleForm> {
protected:
    // The base is given the menu handler and the entry prefix; Open, OneSet, MarkLog and the Rules
    // request used below come through it.
    PayloadRuleFormTest() : RuleDialogTest(Handler, Entry) {}
    // Index w from 0 to 4 picks the box of window w+1, so box w decides whether column Window1 + w
    // is checked and sent.
    static std::vector<ui::CheckBox*> WindowBoxes(F& f) {
        return {f.cbxGroupFirst, f.cbxGroupSecond, f.cbxGroupThird, f.cbxGroupForth, f.cbxGroupFifth};
    }
    static std::vector<ui::Edit*> WindowEdits(F& f) {
        return {f.OffsetGroupFirstEdit, f.OffsetGroupSecondEdit, f.OffsetGroupThirdEdit, f.OffsetGroupForthEdit,
                f.OffsetGroupFifthEdit};
    }
    // Window w checked with text.
    static void SetWindow(F& f, int w, const std::string& text) {
        // The box is ticked as well as the text set, because a window whose box is clear is
        // neither checked nor sent (see the "xyz" window below).
        WindowBoxes(f)[w]->SetChecked(true);
        WindowEdits(f)[w]->SetText(text);
    }
};

TEST_F(PayloadRuleFormTest, OpensWithTheRulesListedAndCreateAndGoShown) {
    Open([&](F& form) {
        EXPECT_EQ(form.Caption(), "User Defined Information Rule: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        // StaticText1 shows the row count. It is 3 at open and drops with each delete, down to 1
        // in the last test.
        EXPECT_EQ(form.StaticText1->Caption(), "3");
        EXPECT_EQ(form.ListView1->Columns().Count(), 14);
        EXPECT_EQ(form.RowComboBox->Text(), "createAndGo");
        EXPECT_TRUE(form.RowComboBox->Visible());
        EXPECT_TRUE(form.cbxRow->Visible());
        // EditButton stays off until a row is selected.
        EXPECT_FALSE(form.EditButton->Enabled());
    });
    EXPECT_EQ(UserDefinedInformationRuleForm, nullptr);
}

// A click beside the rows keeps the editors and apply boxes: the rule shown is added again under new keys.
TEST_F(PayloadRuleFormTest, AClickBesideTheRowsKeepsTheEditorsSoARuleCanBeCopied) {
    Open([&](F& form) {
        form.ListView1->SetItemIndex(0);
        SetWindow(form, 0, "0000FFFF");
        form.cbxPermit->SetChecked(true);
        form.ListView1->ClearSelection();
        EXPECT_EQ(form.ProfileIDEdit->Text(), "1");
        EXPECT_EQ(form.OffsetGroupFirstEdit->Text(), "0000FFFF");
        EXPECT_TRUE(form.cbxGroupFirst->Checked());
        EXPECT_TRUE(form.cbxPermit->Checked());
        EXPECT_FALSE(form.EditButton->Enabled());
        form.AccessIDEdit->SetText("");
        // The profile ID 1 stays from the row shown and the access ID becomes 9, so the copy's
        // instance is "1.9".
        ASSERT_TRUE(TypeText(form.AccessIDEdit, "9"));
        ChooseItem(form.RowComboBox, "createAndGo");
        EXPECT_TRUE(UserClick(form.AddButton));
        const std::string set = OneSet();
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, Window1)), "0000FFFF");
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "1.9") + "=INTEGER:4"));
        EXPECT_EQ(form.ListView1->Items().Count(), 4);
    });
}

TEST_F(PayloadRuleFormTest, TwoWindowsGoOutAndAThirdIsRefused) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        form.ProfileIDEdit->SetText("7");
        form.AccessIDEdit->SetText("1");
        form.cbxRow->SetChecked(true);
        // 32 hex digits fill a window: 16 octets.
        SetWindow(form, 0, "0102030405060708090a0b0c0d0e0f10");
        SetWindow(form, 2, "FF");
        SetWindow(form, 4, Zeros);             // zeros do not count
        WindowEdits(form)[3]->SetText("xyz");  // unchecked: neither checked nor sent
        form.AddButton->SetFocus();
        EXPECT_TRUE(UserClick(form.AddButton));
        EXPECT_TRUE(boxes.Calls().empty());
        const std::string set = OneSet();
        // Windows 1 and 3 are the two counted, and the zero Window5 still goes. Window4 is absent
        // although its edit holds "xyz", because its box is clear.
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Window1, Window3, Window5, RowStatus));
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, Window1)), "0102030405060708090A0B0C0D0E0F10");
        // Instance 7.1 is the profile ID and the access ID typed above.
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "7.1") + "=INTEGER:4"));
        EXPECT_TRUE(NoInvalidBits(form.Rules));

        MarkLog();
        form.ProfileIDEdit->SetText("7");
        form.AccessIDEdit->SetText("2");
        // Windows 1, 2 and 4 hold non-zero text, three windows in all. Add refuses them, puts the
        // focus on the first window's edit and sends nothing.
        SetWindow(form, 0, "01");
        SetWindow(form, 1, "02");
        SetWindow(form, 3, "03");
        form.AddButton->SetFocus();
        EXPECT_TRUE(UserClick(form.AddButton));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Packet(s) Offset can not over two groups."});
        EXPECT_TRUE(form.OffsetGroupFirstEdit->Focused());
        EXPECT_TRUE(Pdus("SET").empty());
    });
}

TEST_F(PayloadRuleFormTest, AWindowWithAnInvalidCharacterIsRefusedWithItsMessage) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        // Each window covers 16 positions, window w from 16w to 16w+15. For w = 2 that gives "32
        // to 47".
        const std::string texts[] = {"0 to 15", "16 to 31", "32 to 47", "48 to 63", "64 to 79"};
        for (int w = 0; w < 5; ++w) {
            SCOPED_TRACE(w);
            boxes.Clear();
            form.ProfileIDEdit->SetText("8");
            form.AccessIDEdit->SetText("1");
            // All boxes are cleared each round, so only window w is checked.
            for (ui::CheckBox* box : WindowBoxes(form)) box->SetChecked(false);
            // Window 5 gets 33 'F' digits, one more than a full window, and draws the same
            // invalid-character message as the "00G0" texts do.
            SetWindow(form, w, w == 4 ? std::string(33, 'F') : "00G0");
            form.AddButton->SetFocus();
            EXPECT_TRUE(UserClick(form.AddButton));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Packet(s) Offset [" + texts[w] +
                                                                "] can not contain invalid character(s)."});
            EXPECT_TRUE(WindowEdits(form)[w]->Focused());
        }
        EXPECT_TRUE(Pdus("SET").empty());
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

TEST_F(PayloadRuleFormTest, ACheckedDenyLeavesOutThePriorityFields) {
    Open([&](F& form) {
        form.ProfileIDEdit->SetText("9");
        form.AccessIDEdit->SetText("1");
        ChooseItem(form.EnablePriComboBox, "enabled");
        form.PriorityEdit->SetText("5");
        ChooseItem(form.ReplPriyComboBox, "enabled");
        ChooseItem(form.EnableReplComboBox, "enabled");
        form.ReplDSCPEdit->SetText("10");
        // CheckButton ticks the field boxes (cbxPriority is still ticked afterwards); the window
        // boxes are then cleared so that no window goes.
        EXPECT_TRUE(UserClick(form.CheckButton));
        for (ui::CheckBox* box : WindowBoxes(form)) box->SetChecked(false);
        ChooseItem(form.PermitComboBox, "deny");
        // Choosing deny disables the priority edit but leaves its box ticked. Even so, Add sends
        // only Permit and RowStatus, with deny as Permit 1.
        EXPECT_FALSE(form.PriorityEdit->Enabled());
        EXPECT_TRUE(form.cbxPriority->Checked());
        EXPECT_TRUE(UserClick(form.AddButton));
        std::string set = OneSet();
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Permit, RowStatus));
        EXPECT_EQ(ValueOf(set, Entry, Permit), "INTEGER:1");

        MarkLog();
        form.ProfileIDEdit->SetText("9");
        form.AccessIDEdit->SetText("2");
        EXPECT_TRUE(UserClick(form.CheckButton));
        for (ui::CheckBox* box : WindowBoxes(form)) box->SetChecked(false);
        ChooseItem(form.PermitComboBox, "permit");
        form.PriorityEdit->SetText("5");
        form.ReplDSCPEdit->SetText("10");
        EXPECT_TRUE(UserClick(form.AddButton));
        // With permit the same ticked fields go out: the five columns 9 to 13, then Permit and
        // RowStatus.
        EXPECT_THAT(Columns(OneSet(), Entry), ElementsAre(EnablePriority, Priority, ReplacePriority, EnableReplaceDscp,
                                                          ReplaceDscp, Permit, RowStatus));
    });
}

TEST_F(PayloadRuleFormTest, AddChecksTheKeysTheDuplicateAndTheRowStatus) {
    struct Case {
        const char* profile;
        const char* access;
        bool rowBox;
        const char* rowStatus;
        const char* message;
    };
    // The checks run in this order: empty profile ID, empty access ID, keys already listed (row
    // 1.2), then a ticked row status other than createAndGo. The new keys 3.1 reach only the last
    // check.
    const Case cases[] = {
        {"", "1", false, "createAndGo", "Profile ID must be set."},
        {"3", "", false, "createAndGo", "Access ID must be set."},
        {"1", "2", true, "active",
         "There is already a record with the same Profile ID and Access ID. Please modified "
         "eithor of them."},
        {"3", "1", true, "active", "Row State must be createAndGo."},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            boxes.Clear();
            form.ProfileIDEdit->SetText(c.profile);
            form.AccessIDEdit->SetText(c.access);
            form.cbxRow->SetChecked(c.rowBox);
            // Keys 3.1 are not listed, so "Row State must be createAndGo." in the last case comes
            // only from the ticked "active".
            ChooseItem(form.RowComboBox, c.rowStatus);
            EXPECT_TRUE(UserClick(form.AddButton));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message});
        }
        EXPECT_TRUE(Pdus("SET").empty());
        // With its box clear the row status shown goes as it is.
        form.ProfileIDEdit->SetText("3");
        form.AccessIDEdit->SetText("1");
        form.cbxRow->SetChecked(false);
        ChooseItem(form.RowComboBox, "createAndWait");
        EXPECT_TRUE(UserClick(form.AddButton));
        EXPECT_THAT(OneSet(), HasSubstr(Cell(RowStatus, "3.1") + "=INTEGER:5"));
    });
}

// Edit with "destroy" and its box checked deletes the row, whatever the windows hold.
TEST_F(PayloadRuleFormTest, EditDeletesTheRowWithDestroyAndWritesTheCheckedFieldsOtherwise) {
    Open([&](F& form) {
        // Index 1 is the rule with profile ID 1 and access ID 2, instance "1.2".
        form.ListView1->SetItemIndex(1);
        EXPECT_EQ(form.ProfileIDEdit->Text(), "1");
        EXPECT_EQ(form.AccessIDEdit->Text(), "2");
        SetWindow(form, 1, "00112233");
        // Only the checked Window2 is written. cbxRow is clear, so no RowStatus is sent with it.
        EXPECT_TRUE(UserClick(form.EditButton));
        std::string set = OneSet();
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Window2));

        MarkLog();
        form.ListView1->SetItemIndex(1);
        // "not hex" in window 1 raises no message, because a destroy with its box ticked sends
        // only the row status.
        SetWindow(form, 0, "not hex");
        ChooseItem(form.RowComboBox, "destroy");
        form.cbxRow->SetChecked(true);
        EXPECT_TRUE(UserClick(form.EditButton));
        EXPECT_THAT(simdialog::Varbinds(OneSet()), ElementsAre(Cell(RowStatus, "1.2") + "=INTEGER:6"));
        EXPECT_EQ(form.ListView1->Items().Count(), 2);

        MarkLog();
        form.ListView1->SetItemIndex(0);
        // Index 0 is rule 1.1. After the destroy above and this delete, one rule remains, and
        // StaticText1 shows it.
        EXPECT_TRUE(UserClick(form.DeleteButton));
        EXPECT_THAT(simdialog::Varbinds(OneSet()), ElementsAre(Cell(RowStatus, "1.1") + "=INTEGER:6"));
        EXPECT_EQ(form.StaticText1->Caption(), "1");
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

}  // namespace
