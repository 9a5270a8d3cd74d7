// The Ethernet access rules against the simulator, opened through their menu command: what Add and Edit send (only
// the ticked fields, the priority rule, an Edit to "deny" that changes the action), the checks with their messages
// and focus, the port check in a 12-unit stack, Check All and Clear Checks, the action's controls, and Delete.
#include "AclDialogTest.h"
#include "CheckGrid.h"
#include "Ethernetinformationruleunit.h"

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

// The menu command that opens the dialog, passed to RuleDialogTest.
constexpr const char* Handler = "RuleOfEthernetInformation1Click";
// Entry OID of the rule table. The instance is mask ID then access ID, such as 1.2.
const std::string Entry = "1.3.6.1.4.1.32473.12.9.3.1.1";

// Column numbers of the table (the OID's last arc).
enum Oid {
    // The columns run on from 3: VlanName 3 through TimeRange 17. The SET checks compare against
    // these numbers.
    VlanName = 3,
    SourceMac,
    DestMac,
    Dot1p,
    EthernetType,
    EnablePriority,
    Priority,
    ReplacePriority,
    ReplaceDscpState,
    ReplaceDscpValue,
    PermitRule,
    RulePort,
    RxRate,
    RowStatus,
    TimeRange,
    // Set explicitly, since the mirror group is column 25 and not 18.
    MirrorGroup = 25,
};

// Cell(RowStatus, "3.7") gives Entry + ".16.3.7".
std::string Cell(int column, const std::string& instance) {
    return Entry + "." + std::to_string(column) + "." + instance;
}

// The shared rule-dialog fixture, with MaskIDEdit and AccessEdit as the two key edits that make a
// row's instance.
class EthernetInformationRuleFormTest
    : public RuleDialogTest<TEthernetInformationRuleForm, &TEthernetInformationRuleForm::MaskIDEdit,
                            &TEthernetInformationRuleForm::AccessEdit> {
protected:
    EthernetInformationRuleFormTest() : RuleDialogTest(Handler, Entry) {}
    // Fills every value edit but ticks no box. A test ticks the boxes itself (Check All) before
    // these values go out. The MACs are 12 hex digits and the Ethernet type is 4.
    static void FillAll(F& form) {
        form.VlanRuleEdit->SetText("default");
        form.SourceMACEdit->SetText("00112233aabb");
        form.DestMACEdit->SetText("001122334455");
        form.IEEE8021pEdit->SetText("5");
        form.EthTypeEdit->SetText("88cc");
        form.PriorityEdit->SetText("3");
        form.ReplaceDSCPEdit->SetText("20");
        form.RxRateEdit->SetText("1000");
        form.edtTimeRange->SetText("work");
        form.MirrorIDEdit->SetText("1");
    }
};

TEST_F(EthernetInformationRuleFormTest, OpensWithTheRulesListedTheActionPermitAndTheStaticPortsPage) {
    // Captures the global form pointer while the dialog is open. After Open returns it must be
    // null again, since closing the dialog clears it.
    F* seen = nullptr;
    Open([&](F& form) {
        seen = EthernetInformationRuleForm;
        EXPECT_EQ(form.Caption(), "ACL Ethernet Rule: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
        EXPECT_EQ(form.ListView1->Columns().Count(), 19);
        EXPECT_FALSE(form.EditButton->Enabled());
        EXPECT_TRUE(form.AddButton->Enabled());
        EXPECT_EQ(form.PermitComboBox->Text(), "permit");
        EXPECT_EQ(form.EnablePriorityComboBox->Text(), "disabled");
        EXPECT_EQ(form.RowComboBox->Text(), "createAndGo");
        EXPECT_EQ(form.RuleOwnerComboBox->Text(), "acl");
        EXPECT_TRUE(form.RxRateEdit->Enabled());
        EXPECT_FALSE(form.MirrorIDCheckBox->Enabled());
        EXPECT_FALSE(form.cbxPriority->Enabled());
        // Without a stack scope there is one page of 64 port boxes. Compare the 768 boxes of the
        // twelve-unit test.
        ASSERT_EQ(form.PageControl1->PageCount(), 1);
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Static Ports");
        EXPECT_EQ(form.Ports->PortCheckBoxes.Count(), 64u);

        // Row 2 is instance 2.1. Selecting it shows keys 2 and 1, locks the mask ID, and swaps Add
        // for Edit.
        form.ListView1->SetItemIndex(2);
        EXPECT_EQ(form.MaskIDEdit->Text(), "2");
        EXPECT_EQ(form.AccessEdit->Text(), "1");
        EXPECT_FALSE(form.MaskIDEdit->Enabled());
        EXPECT_FALSE(form.AddButton->Enabled());
        EXPECT_TRUE(form.EditButton->Enabled());
    });
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(EthernetInformationRuleForm, nullptr);
}

TEST_F(EthernetInformationRuleFormTest, AddSendsTheTickedFieldsWithCreateAndGo) {
    Open([&](F& form) {
        NewRule(form, "3", "7");
        EXPECT_TRUE(UserClick(form.AddButton));
        std::string set = OneSet();
        // With nothing else ticked, an Add carries only the action, the ports and the row status.
        EXPECT_THAT(Columns(set, Entry), ElementsAre(PermitRule, RulePort, RowStatus));
        // Permit is 2 and deny is 1 (see the deny tests). RowStatus 4 is createAndGo.
        EXPECT_EQ(ValueOf(set, Entry, PermitRule), "INTEGER:2");
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "3.7") + "=INTEGER:4"));
        // Port 1 is the top bit of the first of 8 octets (64 ports), hence 80 followed by zeros.
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, RulePort)), "8000000000000000");
        ASSERT_EQ(form.ListView1->Items().Count(), 4);
        EXPECT_FALSE(form.cbxPermit->Checked());
        EXPECT_TRUE(NoInvalidBits(form.Rules));

        // Every field, priority enabled on the form.
        MarkLog();
        // Enabling priority and DSCP replacement opens their boxes, so Check All ticks them as
        // well.
        ChooseItem(form.EnablePriorityComboBox, "enabled");
        ChooseItem(form.EnableReplComboBox, "enabled");
        NewRule(form, "3", "8");
        FillAll(form);
        EXPECT_TRUE(UserClick(form.AddCheckButton));
        // The mirror box is disabled under "permit", so Check All passes it by.
        EXPECT_FALSE(form.MirrorIDCheckBox->Checked());  // closed under "permit"
        EXPECT_TRUE(UserClick(form.AddButton));
        set = OneSet();
        // The DSCP state and value columns come last, after TimeRange, not in column order.
        EXPECT_THAT(Columns(set, Entry), ElementsAre(VlanName, SourceMac, DestMac, Dot1p, EthernetType, EnablePriority,
                                                     Priority, ReplacePriority, PermitRule, RulePort, RxRate, RowStatus,
                                                     TimeRange, ReplaceDscpState, ReplaceDscpValue));
        // The MAC text goes out as octets, shown here in uppercase hex.
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, SourceMac)), "00112233AABB");
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, EthernetType)), "88CC");
    });
}

// "Enable Priority" ticked and "disabled" goes out, but neither priority column; the same for a row that has it
// disabled when the box is clear, whatever the priority boxes say.
TEST_F(EthernetInformationRuleFormTest, PriorityGoesOutOnlyWhenEnabledByTheFormOrBySelectedRow) {
    // Row 1.1 has priority enabled (1), and row 1.2 has it disabled (2).
    ASSERT_EQ(Control("set-rw " + Cell(EnablePriority, "1.1") + " int 1"), "ok");
    ASSERT_EQ(Control("set-rw " + Cell(EnablePriority, "1.2") + " int 2"), "ok");
    for (const char* row : {"1.1", "1.2"}) {
        ASSERT_EQ(Control("set-rw " + Cell(PermitRule, row) + " int 2"), "ok");
        ASSERT_EQ(Control("set-rw " + Cell(ReplaceDscpState, row) + " int 2"), "ok");
        ASSERT_EQ(Control("set-rw " + Cell(Priority, row) + " int 3"), "ok");
        ASSERT_EQ(Control("set-rw " + Cell(ReplacePriority, row) + " int 2"), "ok");
    }
    Open([&](F& form) {
        // The Enable Priority box is ticked while the choice is still "disabled". EnablePriority
        // goes out, but Priority and ReplacePriority stay out although cbxPriority is ticked.
        NewRule(form, "5", "1");
        form.cbxEnablePriority->SetChecked(true);
        form.cbxPriority->SetChecked(true);
        form.PriorityEdit->SetText("4");
        EXPECT_TRUE(UserClick(form.AddButton));
        EXPECT_THAT(Columns(OneSet(), Entry), ElementsAre(EnablePriority, PermitRule, RulePort, RowStatus));

        MarkLog();
        form.ListView1->SetItemIndex(0);
        ASSERT_EQ(form.EnablePriorityComboBox->Text(), "enabled");
        // Row 1.1 already has priority enabled, so with its Enable box cleared, both priority
        // columns go out. RowStatus 1 is active on an Edit.
        ChooseItem(form.EnablePriorityComboBox, "enabled");  // ticks the two priority boxes
        form.cbxEnablePriority->SetChecked(false);
        // A port must be ticked, or the "no port" check refuses the Edit.
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
        EXPECT_TRUE(UserClick(form.EditButton));
        std::string set = OneSet();
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Priority, ReplacePriority, RulePort, RowStatus));
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "1.1") + "=INTEGER:1"));

        MarkLog();
        // Row 1.2 has priority disabled. With the Enable box clear, the ticked priority boxes add
        // nothing, and only the ports and row status go out.
        form.ListView1->SetItemIndex(1);
        ChooseItem(form.EnablePriorityComboBox, "enabled");
        form.cbxEnablePriority->SetChecked(false);
        ASSERT_TRUE(form.cbxPriority->Checked());
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
        EXPECT_TRUE(UserClick(form.EditButton));
        EXPECT_THAT(Columns(OneSet(), Entry), ElementsAre(RulePort, RowStatus));
    });
}

// Switching a new rule from "permit" to "deny" disables the RX rate but leaves its box ticked: Add still sends it.
TEST_F(EthernetInformationRuleFormTest, AddToDenyStillSendsATickedRxRate) {
    Open([&](F& form) {
        NewRule(form, "3", "5");
        form.cbxRxRate->SetChecked(true);
        form.RxRateEdit->SetText("1000");
        // "deny" disables the RX rate's box and edit but keeps the tick.
        ChooseItem(form.PermitComboBox, "deny");
        EXPECT_FALSE(form.RxRateEdit->Enabled());
        EXPECT_FALSE(form.cbxRxRate->Enabled());
        EXPECT_TRUE(form.cbxRxRate->Checked());
        EXPECT_TRUE(UserClick(form.AddButton));
        const std::string set = OneSet();
        EXPECT_THAT(Columns(set, Entry), ElementsAre(PermitRule, RulePort, RxRate, RowStatus));
        EXPECT_EQ(ValueOf(set, Entry, PermitRule), "INTEGER:1");
        EXPECT_EQ(ValueOf(set, Entry, RxRate), "INTEGER:1000");
        // An Add to "deny" is still created with createAndGo (4).
        EXPECT_EQ(ValueOf(set, Entry, RowStatus), "INTEGER:4");
    });
}

// An Edit to "deny" changes the rule's action; what a deny rule cannot carry stays out though its boxes are ticked.
TEST_F(EthernetInformationRuleFormTest, EditToDenySendsTheActionWithoutPriorityDscpRateOrMirror) {
    // Row 1.2 starts as a permit rule with priority enabled.
    ASSERT_EQ(Control("set-rw " + Cell(PermitRule, "1.2") + " int 2"), "ok");
    ASSERT_EQ(Control("set-rw " + Cell(EnablePriority, "1.2") + " int 1"), "ok");
    Open([&](F& form) {
        form.ListView1->SetItemIndex(1);
        ASSERT_EQ(form.PermitComboBox->Text(), "permit");
        FillAll(form);
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
        ChooseItem(form.EnableReplComboBox, "enabled");
        EXPECT_TRUE(UserClick(form.AddCheckButton));
        ASSERT_TRUE(form.cbxRxRate->Checked());
        ChooseItem(form.PermitComboBox, "deny");
        EXPECT_TRUE(form.cbxRxRate->Checked());  // disabled, still ticked
        EXPECT_TRUE(UserClick(form.EditButton));
        const std::string set = OneSet();
        // Priority, DSCP, RX rate and mirror stay out though ticked. Every other ticked field goes
        // out beside the action.
        EXPECT_THAT(Columns(set, Entry), ElementsAre(VlanName, SourceMac, DestMac, Dot1p, EthernetType, PermitRule,
                                                     RulePort, RowStatus, TimeRange));
        EXPECT_EQ(ValueOf(set, Entry, PermitRule), "INTEGER:1");
        // Reselected after the re-read, the row shows "deny": the new action took.
        form.ListView1->SetItemIndex(1);
        EXPECT_EQ(form.PermitComboBox->Text(), "deny");
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

TEST_F(EthernetInformationRuleFormTest, AFailedCheckShowsItsMessageFocusesTheControlAndSendsNothing) {
    // Each case spoils one field of an otherwise valid rule. ExpectRefused checks the message, the
    // focused control, and that nothing was sent.
    const std::vector<Refusal> cases = {
        {"no mask ID", [](F& f) { f.MaskIDEdit->SetText(""); }, "Mask ID must be set.",
         [](F& f) -> ui::Control* { return f.MaskIDEdit; }},
        {"no access ID", [](F& f) { f.AccessEdit->SetText(""); }, "Access ID must be set.",
         [](F& f) -> ui::Control* { return f.AccessEdit; }},
        {"ticked but empty", Ticked(&F::cbxTimeRange, &F::edtTimeRange, ""), "Some check field is empty",
         [](F& f) -> ui::Control* { return f.edtTimeRange; }},
        {"source MAC with separators", Ticked(&F::cbxSource, &F::SourceMACEdit, "00-11-22-33"), "Invalid MAC Address",
         [](F& f) -> ui::Control* { return f.SourceMACEdit; }},
        {"destination MAC of 11 digits", Ticked(&F::cbxDestination, &F::DestMACEdit, "00112233445"),
         "Invalid MAC Address", [](F& f) -> ui::Control* { return f.DestMACEdit; }},
        {"Ethernet type of 3 digits", Ticked(&F::cbxEtherType, &F::EthTypeEdit, "800"), "Invalid Ethernet Type",
         [](F& f) -> ui::Control* { return f.EthTypeEdit; }},
        {"priority 8",
         [](F& f) {
             // 8 is one past the 0-7 range the message gives.
             ChooseItem(f.EnablePriorityComboBox, "enabled");
             f.PriorityEdit->SetText("8");
             f.cbxReplacePriority->SetChecked(false);
         },
         "Priority value should between 0-7", [](F& f) -> ui::Control* { return f.PriorityEdit; }},
        {"RX rate 156250", Ticked(&F::cbxRxRate, &F::RxRateEdit, "156250"), "RX Rate should between 0-156249",
         [](F& f) -> ui::Control* { return f.RxRateEdit; }},
        {"no port", [](F& f) { f.Ports->PortCheckBoxes.Box(0)->SetChecked(false); }, "You must choose at least 1 port!",
         [](F& f) -> ui::Control* { return f.AddButton; }},
        {"listed IDs",
         [](F& f) {
             // Keys 1 and 2 match the listed row 1.2.
             f.MaskIDEdit->SetText("1");
             f.AccessEdit->SetText("2");
         },
         "Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
         [](F& f) -> ui::Control* { return f.MaskIDEdit; }},
        {"no action", [](F& f) { f.cbxPermit->SetChecked(false); }, "Permit option must be checked.",
         [](F& f) -> ui::Control* { return f.PermitComboBox; }},
    };
    ExpectRefused(cases);
}

TEST_F(EthernetInformationRuleFormTest, ValuesAtTheBoundsPass) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        NewRule(form, "7", "1");
        form.cbxEtherType->SetChecked(true);
        // Four digits with a leading zero pass, and the zero is kept in the octets.
        form.EthTypeEdit->SetText("0800");
        form.cbxRxRate->SetChecked(true);
        form.RxRateEdit->SetText("156249");
        EXPECT_TRUE(UserClick(form.AddButton));
        EXPECT_TRUE(boxes.Calls().empty());
        const std::string set = OneSet();
        EXPECT_EQ(ValueOf(set, Entry, RxRate), "INTEGER:156249");
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, EthernetType)), "0800");
    });
}

TEST_F(EthernetInformationRuleFormTest, InATwelveUnitStackAPortOfUnitTwelveIsEnough) {
    std::vector<StackUnitRow> units;
    for (int u = 1; u <= 12; ++u)
        units.push_back({std::to_string(u), std::to_string((u - 1) * 64 + 1), "QSW-2150", "exist"});
    StackStateScope stack("enabled", units);
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        ASSERT_EQ(form.Ports->PortCheckBoxes.Count(), 768u);
        form.MaskIDEdit->SetText("8");
        form.AccessEdit->SetText("1");
        form.cbxPermit->SetChecked(true);
        // Box 11 * 64 = 704 is unit 12, port 1. It is bit 704: 88 zero octets (176 hex digits),
        // then 80, then 7 zero octets, 96 octets in all.
        form.Ports->PortCheckBoxes.Box(11 * 64)->SetChecked(true);  // unit 12, port 1
        EXPECT_TRUE(UserClick(form.AddButton));
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_EQ(OctetsHex(ValueOf(OneSet(), Entry, RulePort)), std::string(176, '0') + "80" + std::string(14, '0'));
    });
}

// Check All ticks the action boxes only where they are enabled; Clear Checks unticks all fourteen.
TEST_F(EthernetInformationRuleFormTest, CheckAllTicksOpenBoxesAndClearChecksUnticksAll) {
    Open([&](F& form) {
        // "mirror" opens the mirror box and closes the priority, DSCP and rate boxes, so Check All
        // leaves those clear.
        ChooseItem(form.PermitComboBox, "mirror");
        EXPECT_TRUE(UserClick(form.AddCheckButton));
        for (ui::CheckBox* box : {form.cbxVlan, form.cbxSource, form.cbxDestination, form.cbxIEEE802dot1P,
                                  form.cbxEtherType, form.cbxPermit, form.cbxTimeRange, form.MirrorIDCheckBox})
            EXPECT_TRUE(box->Checked()) << box->Name();
        for (ui::CheckBox* box : {form.cbxEnablePriority, form.cbxPriority, form.cbxReplacePriority,
                                  form.cbxEnableReplaceDscp, form.cbxValue, form.cbxRxRate})
            EXPECT_FALSE(box->Checked()) << box->Name();
        // Back under "permit", the mirror box is disabled but still ticked. Clear Checks clears it
        // anyway.
        ChooseItem(form.PermitComboBox, "permit");
        EXPECT_FALSE(form.MirrorIDCheckBox->Enabled());
        EXPECT_TRUE(form.MirrorIDCheckBox->Checked());
        EXPECT_TRUE(UserClick(form.CleanCheButton));
        EXPECT_FALSE(form.MirrorIDCheckBox->Checked());
        EXPECT_FALSE(form.cbxVlan->Checked());
        EXPECT_TRUE(NothingSent());
    });
}

TEST_F(EthernetInformationRuleFormTest, DeleteSendsRowStatusDestroyAlone) {
    Open([&](F& form) {
        form.ListView1->SetItemIndex(1);
        EXPECT_TRUE(UserClick(form.DeleteButton));
        // The only varbind is RowStatus 6, destroy, for row 1.2.
        EXPECT_THAT(simdialog::Varbinds(OneSet()), ElementsAre(Cell(RowStatus, "1.2") + "=INTEGER:6"));
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        EXPECT_EQ(form.StaticText1->Caption(), "2");
        EXPECT_TRUE(form.AddButton->Enabled());
        EXPECT_TRUE(form.MaskIDEdit->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

TEST_F(EthernetInformationRuleFormTest, ARefusedEditIsReportedAndTheTableReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        form.ListView1->SetItemIndex(0);
        form.cbxVlan->SetChecked(true);
        form.VlanRuleEdit->SetText("v1");
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
        // Makes the simulator answer the next SET on the table with wrongValue.
        ASSERT_EQ(Control("error " + Entry + " wrongValue 1"), "ok");
        EXPECT_TRUE(UserClick(form.EditButton));
        // One message reports the refusal. The rows are read again, still three, and the form is
        // left for a new rule.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_FALSE(Pdus("GETNEXT").empty());
        EXPECT_TRUE(form.AddButton->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

TEST_F(EthernetInformationRuleFormTest, AColumnTheAgentDoesNotAnswerLocksNoRow) {
    // The mirror group column is the one the agent leaves unanswered. The helper also takes the
    // mirror edit and the row status column.
    ExpectAnUnansweredColumnLocksNoRow(MirrorGroup, &F::MirrorIDEdit, RowStatus);
}

}  // namespace
