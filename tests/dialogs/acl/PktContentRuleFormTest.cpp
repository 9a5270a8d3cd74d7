// The packet content rules against the simulator, opened through their menu command: what Add and Edit send (the
// ticked chunks, a ticked time range on Add, a "deny" rule with every ticked field), the checks with
// their messages and focus, a duplicate by exact text, the ports of a 12-unit stack, Check All and Delete.
#include "AclDialogTest.h"
#include "CheckGrid.h"
#include "Packetcontentruleformunit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using namespace acltest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The handler name the base class opens the form through.
constexpr const char* Handler = "PacketContentRule1Click";
// The entry prefix; a rule's instance is its profile ID and access ID, as in "3.7".
const std::string Entry = "1.3.6.1.4.1.32473.12.9.3.7.1";

// Only the columns the tests check are named. The chunks are the even columns 4 to 10, the
// enumerators count on from 10 up to RowStatus at 18, and RxRate, TimeRange and MirrorGroup are 20
// to 22.
enum Oid {
    Chunk1 = 4,
    Chunk2 = 6,
    Chunk3 = 8,
    Chunk4 = 10,
    EnablePriority,
    Priority,
    ReplacePriority,
    ReplaceDscpState,
    ReplaceDscpValue,
    Permit,
    RulePort,
    RowStatus,
    RxRate = 20,
    TimeRange,
    MirrorGroup,
};

std::string Cell(int column, const std::string& instance) {
    return Entry + "." + std::to_string(column) + "." + instance;
}

// The base is told which edits hold the two keys, edtProfile and edtAccess, through member
// pointers.
class PktContentRuleFormTest
    : public RuleDialogTest<TPktContentRuleForm, &TPktContentRuleForm::edtProfile, &TPktContentRuleForm::edtAccess> {
protected:
    PktContentRuleFormTest() : RuleDialogTest(Handler, Entry) {}
    // Gives each field a value the checks accept: offsets of 8 hex digits, priority 3, DSCP 20, an
    // RX rate below 156250, a time range name and mirror ID 1. It ticks no box itself.
    static void FillAll(F& form) {
        for (ui::Edit* chunk : {form.edtChunk1Offset, form.edtChunk2Offset, form.edtChunk3Offset, form.edtChunk4Offset})
            chunk->SetText("0000ffff");
        form.PriorityEdit->SetText("3");
        form.ReplaceDSCPEdit->SetText("20");
        form.RxRateEdit->SetText("1000");
        form.edtTimeRange->SetText("work");
        form.MirrorIDEdit->SetText("1");
    }
};

TEST_F(PktContentRuleFormTest, OpensWithTheRulesListedAndTheActionPermit) {
    F* seen = nullptr;
    Open([&](F& form) {
        seen = PktContentRuleForm;
        EXPECT_EQ(form.Caption(), "ACL Packet Content Rule: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
        // 22 list columns, one per table column up to MirrorGroup's number.
        EXPECT_EQ(form.ListView1->Columns().Count(), 22);
        EXPECT_EQ(form.PermitComboBox->Text(), "permit");
        EXPECT_EQ(form.RowComboBox->Text(), "createAndGo");
        EXPECT_FALSE(form.MirrorIDCheckBox->Enabled());
        EXPECT_FALSE(form.edtChunk1Value->Enabled());
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Ports");
        // Rows are listed as 1.1, 1.2, 2.1, so index 2 shows profile 2 and access 1.
        form.ListView1->SetItemIndex(2);
        EXPECT_EQ(form.edtProfile->Text(), "2");
        EXPECT_EQ(form.edtAccess->Text(), "1");
        EXPECT_FALSE(form.edtChunk1Value->Enabled());
        EXPECT_TRUE(form.EditButton->Enabled());
    });
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(PktContentRuleForm, nullptr);
}

TEST_F(PktContentRuleFormTest, AddSendsTheTickedFieldsAndTheTickedTimeRange) {
    Open([&](F& form) {
        // Keys 3 and 7 give the instance "3.7" that the RowStatus cell is checked under.
        NewRule(form, "3", "7");
        form.cbxChunk2Offset->SetChecked(true);
        form.edtChunk2Offset->SetText("00FF00FF");
        form.cbxTimeRange->SetChecked(true);
        form.edtTimeRange->SetText("night");
        EXPECT_TRUE(UserClick(form.AddButton));
        const std::string set = OneSet();
        // Permit, RulePort and RowStatus go on every Add. Chunk2 and TimeRange go only because
        // their boxes are ticked. ElementsAre matches in order, so TimeRange is expected after
        // RowStatus.
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Chunk2, Permit, RulePort, RowStatus, TimeRange));
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, Chunk2)), "00FF00FF");
        // The time range goes as a string, while the chunks go as octets.
        EXPECT_EQ(ValueOf(set, Entry, TimeRange), "STRING:\"night\"");
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "3.7") + "=INTEGER:4"));
        EXPECT_EQ(form.ListView1->Items().Count(), 4);
        // A successful Add clears the time range box again.
        EXPECT_FALSE(form.cbxTimeRange->Checked());
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

// Every box ticked while the action is "permit", then "deny": the deny rule sends every ticked field, those whose
// boxes the action disabled included, as "permit" does.
TEST_F(PktContentRuleFormTest, ADenyRuleSendsEveryTickedFieldAsAPermitRuleDoes) {
    Open([&](F& form) {
        ChooseItem(form.PriorityComboBox, "enabled");
        ChooseItem(form.EnableReplComboBox, "enabled");
        NewRule(form, "4", "1");
        FillAll(form);
        // CheckButton ticks the field boxes, as the assertion on cbxPriority confirms.
        EXPECT_TRUE(UserClick(form.CheckButton));
        ASSERT_TRUE(form.cbxPriority->Checked());
        ChooseItem(form.PermitComboBox, "deny");
        EXPECT_TRUE(form.cbxPriority->Checked());
        // Deny disables cbxPriority but leaves it ticked. The ticked state, not the enabled one,
        // decides what is sent.
        EXPECT_FALSE(form.cbxPriority->Enabled());
        EXPECT_TRUE(UserClick(form.AddButton));
        std::string set = OneSet();
        EXPECT_FALSE(form.cbxRxRate->Enabled());
        // The expected order is not ascending: the DSCP columns 14 and 15 come after TimeRange 21,
        // and ElementsAre checks that order. MirrorGroup (22) is absent although FillAll gave
        // MirrorIDEdit a value.
        const auto everyTicked = ElementsAre(Chunk1, Chunk2, Chunk3, Chunk4, EnablePriority, Priority, ReplacePriority,
                                             Permit, RulePort, RowStatus, RxRate, TimeRange, ReplaceDscpState,
                                             ReplaceDscpValue);
        EXPECT_THAT(Columns(set, Entry), everyTicked);
        // Permit goes as 1 for deny, and as 2 for permit below.
        EXPECT_EQ(ValueOf(set, Entry, Permit), "INTEGER:1");
        EXPECT_EQ(ValueOf(set, Entry, EnablePriority), "INTEGER:1");
        EXPECT_EQ(ValueOf(set, Entry, Priority), "INTEGER:3");

        // The same choices as "permit" send the same fields.
        MarkLog();
        ChooseItem(form.PermitComboBox, "permit");
        ChooseItem(form.PriorityComboBox, "disabled");
        ChooseItem(form.PriorityComboBox, "enabled");
        ChooseItem(form.EnableReplComboBox, "disabled");
        ChooseItem(form.EnableReplComboBox, "enabled");
        // New keys 4.2, so this Add is not refused as a duplicate of rule 4.1 just created.
        NewRule(form, "4", "2");
        FillAll(form);
        EXPECT_TRUE(UserClick(form.CheckButton));
        EXPECT_TRUE(UserClick(form.AddButton));
        set = OneSet();
        EXPECT_THAT(Columns(set, Entry), everyTicked);
        EXPECT_EQ(ValueOf(set, Entry, Permit), "INTEGER:2");
    });
}

TEST_F(PktContentRuleFormTest, AFailedCheckShowsItsMessageFocusesTheControlAndSendsNothing) {
    // Each case has a name, the change that breaks an otherwise valid rule, the message expected,
    // and the control that must get the focus. The focus is nullptr where none is checked, as for
    // "no port".
    const std::vector<Refusal> cases = {
        {"no profile ID", [](F& f) { f.edtProfile->SetText(""); }, "IP Rule ID must be set.",
         [](F& f) -> ui::Control* { return f.edtProfile; }},
        {"no access ID", [](F& f) { f.edtAccess->SetText(""); }, "IP Rule Access ID must be set.",
         [](F& f) -> ui::Control* { return f.edtAccess; }},
        {"chunk empty", Ticked(&F::cbxChunk3Offset, &F::edtChunk3Offset, ""), "Some checked field is empty",
         [](F& f) -> ui::Control* { return f.edtChunk3Offset; }},
        {"chunk of 7 digits", Ticked(&F::cbxChunk1Offset, &F::edtChunk1Offset, "0000FFF"), "Invalid Offset",
         [](F& f) -> ui::Control* { return f.edtChunk1Offset; }},
        {"chunk not hex", Ticked(&F::cbxChunk4Offset, &F::edtChunk4Offset, "0000FFFG"), "Invalid Offset",
         [](F& f) -> ui::Control* { return f.edtChunk4Offset; }},
        {"RX rate 156250", Ticked(&F::cbxRxRate, &F::RxRateEdit, "156250"), "RX Rate should between 0-156249",
         [](F& f) -> ui::Control* { return f.RxRateEdit; }},
        {"time range empty", Ticked(&F::cbxTimeRange, &F::edtTimeRange, ""), "Some checked field is empty",
         [](F& f) -> ui::Control* { return f.edtTimeRange; }},
        {"no port", [](F& f) { f.Ports->PortCheckBoxes.Box(0)->SetChecked(false); }, "You must choose at least 1 port!",
         nullptr},
        {"listed IDs",
         [](F& f) {
             // Rule 1.2 is listed, so these keys are refused before anything is sent.
             f.edtProfile->SetText("1");
             f.edtAccess->SetText("2");
         },
         "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
         [](F& f) -> ui::Control* { return f.edtProfile; }},
        {"no action", [](F& f) { f.cbxPermit->SetChecked(false); }, "Permit option must be checked.",
         [](F& f) -> ui::Control* { return f.PermitComboBox; }},
    };
    ExpectRefused(cases);
}

// The duplicate test compares the texts as they stand: "01" is not the listed profile 1, so the SET goes to the
// switch, which refuses to create the row again.
TEST_F(PktContentRuleFormTest, ADuplicateIsTheListedTextExactly) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        // "01" differs as text from the listed "1", so the check passes. The SET goes out under
        // instance 1.2, the switch refuses to create that row again, one message box names Row
        // Status, and the list stays at three.
        NewRule(form, "01", "2");
        EXPECT_TRUE(UserClick(form.AddButton));
        EXPECT_THAT(OneSet(), HasSubstr(Cell(RowStatus, "1.2") + "=INTEGER:4"));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_THAT(boxes.Calls()[0].Text, HasSubstr("Row Status"));
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
    });
}

TEST_F(PktContentRuleFormTest, InATwelveUnitStackThePortsAreNinetySixOctets) {
    std::vector<StackUnitRow> units;
    for (int u = 1; u <= 12; ++u)
        units.push_back({std::to_string(u), std::to_string((u - 1) * 64 + 1), "QSW-2150", "exist"});
    StackStateScope stack("enabled", units);
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        // 12 units of 64 ports give 768 boxes.
        ASSERT_EQ(form.Ports->PortCheckBoxes.Count(), 768u);
        form.edtProfile->SetText("8");
        form.edtAccess->SetText("1");
        form.cbxPermit->SetChecked(true);
        form.Ports->PortCheckBoxes.Box(11 * 64 + 63)->SetChecked(true);  // unit 12, port 64
        form.Ports->PortCheckBoxes.Box(1 * 64)->SetChecked(true);        // unit 2, port 1
        EXPECT_TRUE(UserClick(form.AddButton));
        EXPECT_TRUE(boxes.Calls().empty());
        const std::string ports = OctetsHex(ValueOf(OneSet(), Entry, RulePort));
        // Box 64 is the top bit of octet 8 (0-based), which gives 16 zero digits and then "80".
        // Box 767 is the lowest bit of octet 95, which gives "01". The 86 octets between them are
        // zero, 172 digits, for 96 octets in all.
        EXPECT_EQ(ports, std::string(16, '0') + "80" + std::string(172, '0') + "01");
    });
}

// A rule turned from "permit" to "deny" with the priority fields and RX Rate ticked: their boxes are disabled but stay
// ticked, and Edit sends them with the action.
TEST_F(PktContentRuleFormTest, EditToDenyStillSendsTheTickedPriorityAndRxRate) {
    // Row 1.2 is set to permit (2) on the simulator before the form reads it.
    ASSERT_EQ(Control("set-rw " + Cell(Permit, "1.2") + " int 2"), "ok");
    Open([&](F& form) {
        form.ListView1->SetItemIndex(1);
        ASSERT_EQ(form.PermitComboBox->Text(), "permit");
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
        ChooseItem(form.PriorityComboBox, "disabled");
        ChooseItem(form.PriorityComboBox, "enabled");
        form.cbxEnablePriority->SetChecked(true);
        form.PriorityEdit->SetText("5");
        ChooseItem(form.ReplaceComboBox, "enabled");
        form.cbxRxRate->SetChecked(true);
        form.RxRateEdit->SetText("2000");
        form.cbxPermit->SetChecked(true);
        ChooseItem(form.PermitComboBox, "deny");
        // All four boxes are disabled by deny yet still ticked.
        for (ui::CheckBox* box : {form.cbxEnablePriority, form.cbxPriority, form.cbxReplacePriority, form.cbxRxRate}) {
            EXPECT_FALSE(box->Enabled()) << box->Name();
            EXPECT_TRUE(box->Checked()) << box->Name();
        }
        EXPECT_TRUE(UserClick(form.EditButton));
        const std::string set = OneSet();
        // RulePort goes because box 0 is ticked. ReplacePriority goes as 1, the "enabled" chosen
        // above.
        EXPECT_THAT(Columns(set, Entry),
                    ElementsAre(EnablePriority, Priority, ReplacePriority, Permit, RulePort, RowStatus, RxRate));
        EXPECT_EQ(ValueOf(set, Entry, Permit), "INTEGER:1");
        EXPECT_EQ(ValueOf(set, Entry, EnablePriority), "INTEGER:1");
        EXPECT_EQ(ValueOf(set, Entry, Priority), "INTEGER:5");
        EXPECT_EQ(ValueOf(set, Entry, ReplacePriority), "INTEGER:1");
        EXPECT_EQ(ValueOf(set, Entry, RxRate), "INTEGER:2000");
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

TEST_F(PktContentRuleFormTest, EditSendsTheRowStatusOfTheRowAndDeleteDestroysIt) {
    // Row 1.2 holds EnablePriority 2 on the simulator before the form reads it.
    ASSERT_EQ(Control("set-rw " + Cell(EnablePriority, "1.2") + " int 2"), "ok");
    Open([&](F& form) {
        form.ListView1->SetItemIndex(1);
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
        form.cbxChunk1Offset->SetChecked(true);
        form.edtChunk1Offset->SetText("12345678");
        EXPECT_TRUE(UserClick(form.EditButton));
        std::string set = OneSet();
        // Edit sends the ticked chunk, the ports and the row status. The row status is active (1),
        // the row's own status, not createAndGo.
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Chunk1, RulePort, RowStatus));
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "1.2") + "=INTEGER:1"));

        MarkLog();
        form.ListView1->SetItemIndex(1);
        EXPECT_TRUE(UserClick(form.DeleteButton));
        // Delete destroys row 1.2. Both the list and StaticText1 then count two rows, and the form
        // returns to adding.
        EXPECT_THAT(simdialog::Varbinds(OneSet()), ElementsAre(Cell(RowStatus, "1.2") + "=INTEGER:6"));
        EXPECT_EQ(form.ListView1->Items().Count(), 2);
        EXPECT_EQ(form.StaticText1->Caption(), "2");
        EXPECT_TRUE(form.AddButton->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

// A write that cannot be sent (the request's address went bad) says why in panel 0 and puts the form back in its add
// state; the table is not read again.
TEST_F(PktContentRuleFormTest, AnExceptionInAWriteIsShownInPanelZero) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        form.ListView1->SetItemIndex(0);
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
        // An address that cannot be parsed makes the write fail before anything is sent.
        form.Rules.Request()->Request.Device.Address = "256.256.256.256";
        ASSERT_TRUE(UserClick(form.EditButton));
        EXPECT_TRUE(NothingSent());
        EXPECT_EQ(Status(form), "Invalid IP Address or DNS name!");
        EXPECT_TRUE(boxes.Calls().empty());
        // Back in its add state: Add is on, Edit is off, and the list keeps its three rows.
        EXPECT_TRUE(form.AddButton->Enabled());
        EXPECT_FALSE(form.EditButton->Enabled());
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

}  // namespace
