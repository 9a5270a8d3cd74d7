// The IPv4 access rules against the simulator, opened through their menu command: the apply boxes and what each
// write leaves out (unchecked boxes, a deny rule's fields, the protocol filter, the priority rule), the checks
// with their messages and focus, the port check standalone and in a 12-unit stack, the RX rate bounds, Check All
// on a selected row, and Delete.
#include "AclDialogTest.h"
#include "CheckGrid.h"
#include "Ipruleunit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "Splitter.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#define Q_TEST_QPIXMAPCACHE  // QPixmapCache::totalUsed
#include <QPixmapCache>

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using namespace acltest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

constexpr const char* Handler = "IPRule1Click";
const std::string Entry = "1.3.6.1.4.1.32473.12.9.3.2.1";

// Column numbers of the table (the OID's last arc).
enum Oid {
    // The enumerators without an explicit value count up by one from RuleVlan = 3, so Permit is
    // 20, Ports 21, RxRate 22, RowStatus 23 and TimeRange 24; IcmpType, IcmpCode and MirrorGroup
    // are pinned at 27, 28 and 35. The expected column lists below are written in ascending column
    // number.
    RuleVlan = 3, SourceIp, DestIp, Dscp, Protocol, Icmp, Igmp, SourcePort, DestPort, FlagBits, ProtocolId,
    UserMask, EnablePriority, Priority, ReplacePriority, EnableReplaceDscp, ReplaceDscp, Permit, Ports, RxRate,
    RowStatus, TimeRange, IcmpType = 27, IcmpCode = 28, MirrorGroup = 35,
};

// Builds the full OID of one cell. The instance is "ruleID.accessID". For example, Cell(RowStatus,
// "1.2") is Entry + ".23.1.2", and an Add with IDs 3 and 7 writes at instance "3.7".
std::string Cell(int column, const std::string& instance) {
    return Entry + "." + std::to_string(column) + "." + instance;
}

// The two member pointers name the rule ID and access ID edits for the shared fixture helpers.
// NewRule(form, "3", "7") fills these two edits, and its write lands at instance 3.7.
class IpRuleFormTest : public RuleDialogTest<TIPRuleForm, &TIPRuleForm::IPRuleEdit, &TIPRuleForm::AccessIDEdit> {
protected:
    // Handler and Entry go to the base fixture, which every Open and every column lookup below
    // rely on.
    IpRuleFormTest() : RuleDialogTest(Handler, Entry) {}
    // A value its check accepts in every field.
    static void FillAll(TIPRuleForm& form) {
        // FillAll only sets text; it ticks no apply box. The tests that need these values sent
        // click CheckButton afterwards.
        form.VLANEdit->SetText("default");
        form.SourceIPEdit->SetText("10.0.0.1");
        form.DestIPEdit->SetText("10.0.0.2");
        form.DSCPEdit->SetText("10");
        form.SourcePortEdit->SetText("80");
        form.DestPortEdit->SetText("8080");
        form.FlagEdit->SetText("2");
        form.ProtocolIDEdit->SetText("6");
        // Eight hex digits pass the user mask check; the refusal test shows that four ("FFFF")
        // fail with "Invalid User Mask".
        form.UserMaskEdit->SetText("FFFF0000");
        form.PriorityEdit->SetText("3");
        form.DSCPValueEdit->SetText("20");
        // 1000 lies inside the 0..156249 RX rate range tested further down.
        form.RxRateEdit->SetText("1000");
        form.edtTimeRange->SetText("work");
        form.TypeEdit->SetText("8");
        form.CodeEdit->SetText("0");
        // The mirror group is filled, but its box stays closed under "permit", so this value only
        // goes out for a mirror rule.
        form.MirrorIDEdit->SetText("1");
    }
};

TEST_F(IpRuleFormTest, OpensWithTheRulesListedTheActionPermitAndOnePortPage) {
    TIPRuleForm* seen = nullptr;
    Open([&](TIPRuleForm& form) {
        // Captures the global form pointer while the dialog is open; the check after Open shows
        // that closing the dialog resets it to null.
        seen = IPRuleForm;
        EXPECT_EQ(form.Caption(), "ACL IP Rule: 127.0.0.1");
        // The simulator starts with three rules. Rows are ordered 1.1, 1.2, 2.1, which is why
        // index 1 is rule 1, access 2 here and in the Delete and Edit tests.
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
        EXPECT_EQ(form.ListView1->Columns().Count(), 29);
        EXPECT_EQ(form.ListView1->Items()[1]->Caption(), "1");
        EXPECT_EQ(form.ListView1->Items()[1]->SubItems()[0], "2");
        EXPECT_FALSE(form.EditButton->Enabled());
        EXPECT_FALSE(form.DeleteButton->Enabled());
        EXPECT_TRUE(form.AddButton->Enabled());
        EXPECT_EQ(form.ProtocolComboBox->Text(), "none");
        EXPECT_EQ(form.PermitComboBox->Text(), "permit");
        EXPECT_EQ(form.PriorityComboBox->Text(), "disabled");
        EXPECT_EQ(form.RowComboBox->Text(), "createAndGo");
        // RowStatus is kept in a hidden combo box. It is filled from a selected row but never
        // chosen by the user.
        EXPECT_FALSE(form.RowComboBox->Visible());
        // The action "permit": priority, DSCP replacement and RX rate open, the mirror group closed.
        EXPECT_TRUE(form.RxRateEdit->Enabled());
        EXPECT_EQ(form.RxRateEdit->Color(), ui::clWindow);
        EXPECT_FALSE(form.MirrorIDEdit->Enabled());
        EXPECT_EQ(form.MirrorIDEdit->Color(), ui::clMenu);
        EXPECT_FALSE(form.MirrorIDCheckBox->Enabled());
        EXPECT_FALSE(form.cbxPriority->Enabled());  // priority "disabled"
        // The editors and the buttons get the room below the list.
        EXPECT_EQ(form.Splitter1->Height(), 3);
        EXPECT_GT(form.Panel1->Height(), 300);
        EXPECT_GT(form.EditorPanel->Height(), 300);
        ASSERT_EQ(form.PageControl1->PageCount(), 1);
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Ports");
        // A single unit gives one page of 64 port boxes; the twelve-unit test below gets 768.
        EXPECT_EQ(form.Ports->PortCheckBoxes.Count(), 64u);
    });
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(IPRuleForm, nullptr);
}

TEST_F(IpRuleFormTest, TheActionOpensAndClosesItsControlsAndKeepsTheirChecks) {
    Open([&](TIPRuleForm& form) {
        ChooseItem(form.PriorityComboBox, "enabled");
        EXPECT_TRUE(form.cbxPriority->Checked());
        EXPECT_TRUE(form.cbxPriority->Enabled());
        EXPECT_EQ(form.PriorityEdit->Color(), ui::clWindow);
        ChooseItem(form.EnableReplComboBox, "enabled");
        EXPECT_TRUE(form.cbxValue->Checked());
        // The RX rate box is ticked before "deny", so the loop below can show that disabling a box
        // keeps its check.
        form.cbxRxRate->SetChecked(true);

        ChooseItem(form.PermitComboBox, "deny");
        for (ui::Control* closed : std::initializer_list<ui::Control*>{
                 form.PriorityComboBox, form.PriorityEdit, form.ReplaceComboBox, form.EnableReplComboBox,
                 form.DSCPValueEdit, form.RxRateEdit, form.MirrorIDEdit})
            EXPECT_EQ(closed->Color(), ui::clMenu) << closed->Name();
        // Under "deny" each of these boxes is disabled but stays checked. This is why the write
        // itself has to drop their columns, as the deny test below shows.
        for (ui::CheckBox* box : {form.cbxPriority, form.cbxReplacePriority, form.cbxValue, form.cbxRxRate}) {
            EXPECT_FALSE(box->Enabled()) << box->Name();
            EXPECT_TRUE(box->Checked()) << box->Name();
        }
        EXPECT_FALSE(form.MirrorIDCheckBox->Enabled());

        ChooseItem(form.PermitComboBox, "mirror");
        EXPECT_TRUE(form.MirrorIDEdit->Enabled());
        EXPECT_EQ(form.MirrorIDEdit->Color(), ui::clWindow);
        EXPECT_TRUE(form.MirrorIDCheckBox->Enabled());
        // Under "mirror" the RX rate closes while the mirror group opens, the reverse of "permit".
        EXPECT_FALSE(form.RxRateEdit->Enabled());

        ChooseItem(form.PermitComboBox, "permit");
        EXPECT_FALSE(form.MirrorIDCheckBox->Enabled());
        EXPECT_TRUE(form.RxRateEdit->Enabled());
        EXPECT_TRUE(form.cbxPriority->Enabled());
    });
}

TEST_F(IpRuleFormTest, AddWithTheActionAndOnePortSendsThemWithCreateAndGoOnly) {
    // The combo boxes keep the entries of a row let go: this one shows what the form starts with.
    ASSERT_EQ(Control("set-rw " + Cell(Permit, "1.1") + " int 2"), "ok");
    ASSERT_EQ(Control("set-rw " + Cell(EnablePriority, "1.1") + " int 2"), "ok");
    ASSERT_EQ(Control("set-rw " + Cell(EnableReplaceDscp, "1.1") + " int 2"), "ok");
    Open([&](TIPRuleForm& form) {
        // A row selected and let go leaves its status in the RowStatus box; Add creates all the same.
        form.ListView1->SetItemIndex(0);
        ASSERT_EQ(form.RowComboBox->Text(), "active");
        form.ListView1->ClearSelection();
        NewRule(form, "3", "7");
        EXPECT_TRUE(UserClick(form.AddButton));
        const std::string set = OneSet();
        // Only the ticked action and the chosen port go out, plus RowStatus. The Protocol column
        // is absent, and the priority and DSCP columns stay out even though the row loaded earlier
        // had them set to 2.
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Permit, Ports, RowStatus));
        EXPECT_EQ(ValueOf(set, Entry, Permit), "INTEGER:2");
        // 4 is the SNMP RowStatus value createAndGo, the only status an Add sends.
        EXPECT_EQ(ValueOf(set, Entry, RowStatus), "INTEGER:4");
        // Eight octets cover 64 ports. 0x80 is the first octet's high bit, which is box 0, port 1.
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, Ports)), "8000000000000000");
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "3.7") + "="));
        ASSERT_EQ(form.ListView1->Items().Count(), 4);
        // A successful Add clears the IDs, the apply boxes and the port boxes, ready for the next
        // rule.
        EXPECT_EQ(form.IPRuleEdit->Text(), "");
        EXPECT_FALSE(form.cbxPermit->Checked());
        EXPECT_FALSE(form.Ports->PortCheckBoxes.Box(0)->Checked());
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

TEST_F(IpRuleFormTest, ADenyRuleNeverCarriesPriorityDscpRateOrMirrorFields) {
    Open([&](TIPRuleForm& form) {
        // Priority and DSCP replacement are enabled first, so their columns would be sent under
        // "permit"; the deny rule must drop them anyway.
        ChooseItem(form.PriorityComboBox, "enabled");
        ChooseItem(form.EnableReplComboBox, "enabled");
        NewRule(form, "3", "8");
        FillAll(form);
        EXPECT_TRUE(UserClick(form.CheckButton));
        // The action switches to "deny" after Check All, so the priority, DSCP, RX rate and mirror
        // boxes stay ticked but disabled.
        ChooseItem(form.PermitComboBox, "deny");
        EXPECT_TRUE(UserClick(form.AddButton));
        // With protocol "none" no protocol-specific field goes out either. Protocol itself is
        // absent, and every priority, DSCP, RX rate and mirror column is left out.
        EXPECT_THAT(Columns(OneSet(), Entry),
                    ElementsAre(RuleVlan, SourceIp, DestIp, Dscp, Permit, Ports, RowStatus, TimeRange, IcmpType, IcmpCode));
    });
}

TEST_F(IpRuleFormTest, TheProtocolFiltersTheFieldsOfOtherProtocols) {
    struct Case {
        const char* protocol;
        std::vector<int> own;  // the protocol's fields, besides those every rule here sends
    };
    const Case cases[] = {
        {"none", {}},
        {"icmp", {Icmp}},
        {"igmp", {Igmp}},
        {"tcp", {SourcePort, DestPort, FlagBits}},
        {"udp", {SourcePort, DestPort}},
        {"protocolId", {ProtocolId, UserMask}},
    };
    Open([&](TIPRuleForm& form) {
        // Each round uses a fresh access ID (4.20, 4.21, …), so no Add hits the "already a record"
        // check against a rule added in an earlier round.
        int access = 20;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.protocol);
            MarkLog();
            ChooseItem(form.ProtocolComboBox, c.protocol);
            // These boxes are chosen again in every round, right before NewRule and the Add.
            ChooseItem(form.PriorityComboBox, "enabled");
            ChooseItem(form.EnableReplComboBox, "enabled");
            NewRule(form, "4", std::to_string(access++));
            FillAll(form);
            EXPECT_TRUE(UserClick(form.CheckButton));
            // Check All leaves the mirror box unticked, because that box is disabled while the
            // action is "permit".
            EXPECT_FALSE(form.MirrorIDCheckBox->Checked());  // closed under "permit"
            EXPECT_TRUE(UserClick(form.AddButton));
            // Every round sends VLAN, addresses and DSCP, then only the chosen protocol's own
            // columns, then the same trailing columns. The ICMP type and code go out for every
            // protocol, while the Protocol column never does.
            std::vector<int> expected = {RuleVlan, SourceIp, DestIp, Dscp};
            expected.insert(expected.end(), c.own.begin(), c.own.end());
            for (int column : {EnablePriority, Priority, ReplacePriority, EnableReplaceDscp, ReplaceDscp, Permit,
                               Ports, RxRate, RowStatus, TimeRange, IcmpType, IcmpCode})
                expected.push_back(column);
            EXPECT_THAT(Columns(OneSet(), Entry), ElementsAreArray(expected));
        }
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

TEST_F(IpRuleFormTest, PriorityGoesOutOnlyWhenEnabledByTheFormOrBySelectedRow) {
    // In these rows 1 reads back as "enabled" and 2 as "disabled". Row 1.1 gets priority enabled
    // and row 1.2 gets it disabled.
    ASSERT_EQ(Control("set-rw " + Cell(EnablePriority, "1.1") + " int 1"), "ok");
    ASSERT_EQ(Control("set-rw " + Cell(EnablePriority, "1.2") + " int 2"), "ok");
    Open([&](TIPRuleForm& form) {
        // No row: an unchecked "Enable Priority" leaves priority out although its boxes are checked.
        ChooseItem(form.PriorityComboBox, "enabled");
        ASSERT_TRUE(form.cbxPriority->Checked());
        NewRule(form, "5", "1");
        form.PriorityEdit->SetText("4");
        EXPECT_TRUE(UserClick(form.AddButton));
        // cbxEnablePriority stays unticked, so with no row selected Priority is dropped even
        // though cbxPriority is checked and the edit holds 4.
        EXPECT_THAT(Columns(OneSet(), Entry), ElementsAre(Permit, Ports, RowStatus));

        // A row that has priority enabled: selecting it checks the priority boxes, and Edit sends them.
        MarkLog();
        form.ListView1->SetItemIndex(0);
        ASSERT_EQ(form.PriorityComboBox->Text(), "enabled");
        EXPECT_TRUE(form.cbxPriority->Checked());
        // For a selected row the row's own setting decides: Priority and ReplacePriority go out
        // although "Enable Priority" itself is unticked and not sent.
        EXPECT_FALSE(form.cbxEnablePriority->Checked());
        EXPECT_TRUE(UserClick(form.EditButton));
        std::string set = OneSet();
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Priority, ReplacePriority, Ports, RowStatus));
        // An Edit writes RowStatus 1 (active) at the selected row's instance.
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "1.1") + "=INTEGER:1"));

        // A row that has it disabled: priority stays out though the user enabled it on the form.
        MarkLog();
        form.ListView1->SetItemIndex(1);
        ASSERT_EQ(form.PriorityComboBox->Text(), "disabled");
        // Enabling priority on the form is not enough when the row has it disabled: only Ports,
        // the ticked RX rate and RowStatus go out.
        ChooseItem(form.PriorityComboBox, "enabled");
        form.cbxRxRate->SetChecked(true);
        EXPECT_TRUE(UserClick(form.EditButton));
        set = OneSet();
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Ports, RxRate, RowStatus));
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "1.2") + "=INTEGER:1"));
        // After an Edit the form is back in its add state: Edit is disabled and the rule ID edit
        // is open again.
        EXPECT_FALSE(form.EditButton->Enabled());
        EXPECT_TRUE(form.IPRuleEdit->Enabled());
    });
}

// A rule whose state the agent reports as an action: Edit sends the rule's fields without it. A Refresh before (which
// readies the form for an Add) changes nothing.
TEST_F(IpRuleFormTest, EditNeverSendsBackARowActionTheAgentReported) {
    // Row 1.2 has priority disabled, so no priority column can join the write being checked.
    ASSERT_EQ(Control("set-rw " + Cell(EnablePriority, "1.2") + " int 2"), "ok");
    // 4, 5 and 6 are the RowStatus actions createAndGo, createAndWait and destroy. With each one
    // stored in the row, an Edit must send no RowStatus at all.
    for (int action : {4, 5, 6}) {
        SCOPED_TRACE(action);
        ASSERT_EQ(Control("set " + Cell(RowStatus, "1.2") + " int " + std::to_string(action)), "ok");
        Open([&](TIPRuleForm& form) {
            ASSERT_TRUE(UserClick(form.GetButton));
            // GetButton reloads asynchronously; waiting for all three rows keeps SetItemIndex(1)
            // pointing at rule 1.2.
            ASSERT_TRUE(RunUntil([&] { return form.ListView1->Items().Count() == 3; }));
            MarkLog();
            form.ListView1->SetItemIndex(1);
            form.cbxRxRate->SetChecked(true);
            EXPECT_TRUE(UserClick(form.EditButton));
            EXPECT_THAT(Columns(OneSet(), Entry), ElementsAre(Ports, RxRate));
        });
    }
}

TEST_F(IpRuleFormTest, CheckAllOnASelectedRowFiltersByItsProtocolAndWritesTypeAndCode) {
    // Row 2.1 is given a tcp protocol, permit action, disabled priority, a valid mask, addresses
    // and an RX rate within bounds, so Check All followed by Edit passes every check.
    ASSERT_EQ(Control("set-rw " + Cell(Protocol, "2.1") + " int 4"), "ok");  // tcp
    ASSERT_EQ(Control("set-rw " + Cell(Permit, "2.1") + " int 2"), "ok");
    ASSERT_EQ(Control("set-rw " + Cell(EnablePriority, "2.1") + " int 2"), "ok");
    ASSERT_EQ(Control("set-rw " + Cell(UserMask, "2.1") + " hex FFFF0000"), "ok");
    ASSERT_EQ(Control("set-rw " + Cell(SourceIp, "2.1") + " ip 10.1.1.1"), "ok");
    ASSERT_EQ(Control("set-rw " + Cell(DestIp, "2.1") + " ip 10.1.1.2"), "ok");
    ASSERT_EQ(Control("set-rw " + Cell(RxRate, "2.1") + " int 64"), "ok");
    ui::MessageBoxRecorder boxes;
    Open([&](TIPRuleForm& form) {
        // Index 2 is row 2.1 in the list's 1.1, 1.2, 2.1 order.
        form.ListView1->SetItemIndex(2);
        EXPECT_EQ(form.IPRuleEdit->Text(), "2");
        EXPECT_EQ(form.AccessIDEdit->Text(), "1");
        EXPECT_FALSE(form.IPRuleEdit->Enabled());
        EXPECT_FALSE(form.AddButton->Enabled());
        // A selected row locks its IDs, Add and its protocol. The protocol, ICMP type and code
        // boxes are disabled and unticked.
        EXPECT_FALSE(form.ProtocolComboBox->Enabled());
        for (ui::CheckBox* box : {form.cbxProtocol, form.cbxType, form.cbxCode}) {
            EXPECT_FALSE(box->Enabled()) << box->Name();
            EXPECT_FALSE(box->Checked()) << box->Name();
        }
        // Check All ticks these boxes too, even though they are disabled.
        EXPECT_TRUE(UserClick(form.CheckButton));
        for (ui::CheckBox* box : {form.cbxProtocol, form.cbxType, form.cbxCode}) EXPECT_TRUE(box->Checked()) << box->Name();
        EXPECT_TRUE(UserClick(form.EditButton));
        EXPECT_TRUE(boxes.Calls().empty()) << (boxes.Calls().empty() ? "" : boxes.Calls()[0].Text);
        // The row's tcp filters the fields: the ports and flag bits go out, while ProtocolId,
        // UserMask and Protocol do not. Priority and ReplacePriority stay out because the row's
        // EnablePriority is 2, although EnablePriority itself is sent. The ICMP type and code are
        // written despite tcp.
        EXPECT_THAT(Columns(OneSet(), Entry),
                    ElementsAre(RuleVlan, SourceIp, DestIp, Dscp, SourcePort, DestPort, FlagBits, EnablePriority,
                                EnableReplaceDscp, Permit, Ports, RxRate, RowStatus, TimeRange, IcmpType, IcmpCode));
    });
}

TEST_F(IpRuleFormTest, AFailedCheckShowsItsMessageFocusesTheControlAndSendsNothing) {
    using F = TIPRuleForm;
    // Each case has a name, a setup on a fresh rule, the exact message text and the control
    // expected to get focus; ExpectRefused also checks that nothing is sent.
    const std::vector<Refusal> cases = {
        {"no rule ID", [](F& f) { f.IPRuleEdit->SetText(""); }, "IP Rule ID must be set.",
         [](F& f) -> ui::Control* { return f.IPRuleEdit; }},
        {"no access ID", [](F& f) { f.AccessIDEdit->SetText(""); }, "IP Rule Access ID must be set.",
         [](F& f) -> ui::Control* { return f.AccessIDEdit; }},
        {"checked but empty", [](F& f) { f.cbxVlan->SetChecked(true); }, "Some checked field is empty",
         [](F& f) -> ui::Control* { return f.VLANEdit; }},
        {"source address",
         [](F& f) {
             f.cbxSourceIP->SetChecked(true);
             f.SourceIPEdit->SetText("10.0.0");
         },
         "Please input a valid ip", [](F& f) -> ui::Control* { return f.SourceIPEdit; }},
        {"destination address with text after it",
         [](F& f) {
             f.cbxDestIP->SetChecked(true);
             // A valid address followed by extra characters is refused as well; the whole text
             // must be an address.
             f.DestIPEdit->SetText("10.0.0.1xyz");
         },
         "Please input a valid ip", [](F& f) -> ui::Control* { return f.DestIPEdit; }},
        {"user mask",
         [](F& f) {
             f.cbxUserMask->SetChecked(true);
             f.UserMaskEdit->SetText("FFFF");
         },
         "Invalid User Mask", [](F& f) -> ui::Control* { return f.UserMaskEdit; }},
        {"DSCP value checked but empty",
         [](F& f) {
             ChooseItem(f.EnableReplComboBox, "enabled");  // ticks the Replace DSCP Value box
             f.DSCPValueEdit->SetText("");
         },
         "Some checked field is empty", [](F& f) -> ui::Control* { return f.DSCPValueEdit; }},
        {"empty mirror group",
         [](F& f) {
             // The mirror box can only be ticked once "mirror" has enabled it.
             ChooseItem(f.PermitComboBox, "mirror");
             f.MirrorIDCheckBox->SetChecked(true);
             f.MirrorIDEdit->SetText("");
         },
         "Mirror Group ID checked but it is empty", [](F& f) -> ui::Control* { return f.MirrorIDEdit; }},
        {"no port", [](F& f) { f.Ports->PortCheckBoxes.Box(0)->SetChecked(false); }, "You must choose at least 1 port!",
         [](F& f) -> ui::Control* { return f.AddButton; }},
        {"listed IDs",
         [](F& f) {
             // 1.2 is one of the three listed rules, so the duplicate check refuses it.
             f.IPRuleEdit->SetText("1");
             f.AccessIDEdit->SetText("2");
         },
         "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
         [](F& f) -> ui::Control* { return f.IPRuleEdit; }},
        {"no action", [](F& f) { f.cbxPermit->SetChecked(false); }, "Permit option must be checked.",
         [](F& f) -> ui::Control* { return f.PermitComboBox; }},
    };
    // The extra check runs after the refused cases.
    ExpectRefused(cases, [](F& form) { EXPECT_TRUE(NoInvalidBits(form.Rules)); });
}

TEST_F(IpRuleFormTest, TheRxRateMayBeUpTo156249) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIPRuleForm& form) {
        NewRule(form, "7", "1");
        form.cbxRxRate->SetChecked(true);
        // 156250 is one above the upper bound.
        form.RxRateEdit->SetText("156250");
        // The focus is put on Add first, so the later check proves the refusal moved focus to the
        // RX rate edit.
        form.AddButton->SetFocus();
        EXPECT_TRUE(UserClick(form.AddButton));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"RX Rate should between 0-156249"});
        EXPECT_TRUE(form.RxRateEdit->Focused());
        EXPECT_TRUE(Pdus("SET").empty());
        form.RxRateEdit->SetText("156249");
        EXPECT_TRUE(UserClick(form.AddButton));
        // The count is still 1: the bound value 156249 raised no second message and was sent.
        EXPECT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(ValueOf(OneSet(), Entry, RxRate), "INTEGER:156249");
    });
}

TEST_F(IpRuleFormTest, InATwelveUnitStackAPortOfUnitTwelveIsEnough) {
    std::vector<StackUnitRow> units;
    for (int u = 1; u <= 12; ++u)
        units.push_back({std::to_string(u), std::to_string((u - 1) * 64 + 1), "QSW-2150", "exist"});
    StackStateScope stack("enabled", units);
    ui::MessageBoxRecorder boxes;
    Open([&](TIPRuleForm& form) {
        // Twelve units of 64 give 768 port boxes on the form.
        ASSERT_EQ(form.Ports->PortCheckBoxes.Count(), 768u);
        form.IPRuleEdit->SetText("8");
        form.AccessIDEdit->SetText("1");
        form.cbxPermit->SetChecked(true);
        // With the IDs and action set but no port chosen, the Add is refused.
        EXPECT_TRUE(UserClick(form.AddButton));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"You must choose at least 1 port!"});
        // Box index 708 = 11 × 64 + 4, the fifth box of unit 12.
        form.Ports->PortCheckBoxes.Box(11 * 64 + 4)->SetChecked(true);  // unit 12, port 5
        EXPECT_TRUE(UserClick(form.AddButton));
        EXPECT_EQ(boxes.Calls().size(), 1u);
        const std::string ports = OctetsHex(ValueOf(OneSet(), Entry, Ports));
        // 96 octets; bit 708 is octet 88 under 0x08.
        EXPECT_EQ(ports, std::string(176, '0') + "08" + std::string(14, '0'));
    });
}

TEST_F(IpRuleFormTest, DeleteSendsRowStatusDestroyAlone) {
    Open([&](TIPRuleForm& form) {
        form.ListView1->SetItemIndex(1);
        EXPECT_TRUE(UserClick(form.DeleteButton));
        // Delete sends exactly one varbind: RowStatus 6 (destroy) at instance 1.2, with no other
        // column.
        EXPECT_THAT(simdialog::Varbinds(OneSet()), ElementsAre(Cell(RowStatus, "1.2") + "=INTEGER:6"));
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        // The rule count label follows the list, going from 3 to 2.
        EXPECT_EQ(form.StaticText1->Caption(), "2");
        EXPECT_FALSE(form.DeleteButton->Enabled());
        EXPECT_TRUE(form.AddButton->Enabled());
        EXPECT_TRUE(form.AccessIDEdit->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.Rules));
    });
}

// Refresh reads the rules again and puts the dialog in its add state: the IDs open and empty, Edit and Delete
// disabled, every apply box but the mirror group's unchecked; nothing is written.
TEST_F(IpRuleFormTest, RefreshReadsTheRulesAgainAndResetsTheForm) {
    ASSERT_EQ(Control("set-rw " + Cell(RxRate, "1.2") + " int 64"), "ok");
    Open([&](TIPRuleForm& form) {
        // The mirror box is ticked while "mirror" enables it, and the action then goes back to
        // "permit". This shows that Refresh leaves that box ticked.
        ChooseItem(form.PermitComboBox, "mirror");
        form.MirrorIDCheckBox->SetChecked(true);
        ChooseItem(form.PermitComboBox, "permit");
        form.ListView1->SetItemIndex(1);
        ASSERT_EQ(form.RxRateEdit->Text(), "64");
        ASSERT_TRUE(form.EditButton->Enabled());
        for (ui::CheckBox* box : {form.cbxVlan, form.cbxRxRate, form.cbxPermit}) box->SetChecked(true);
        // Changing the value on the simulator after the row was loaded lets the reselect at the
        // end prove that Refresh read it again (64 becomes 99).
        ASSERT_EQ(Control("set-rw " + Cell(RxRate, "1.2") + " int 99"), "ok");  // changed on the switch meanwhile

        ASSERT_TRUE(UserClick(form.GetButton));
        // Refresh walks the table with GETNEXT and sends no SET.
        EXPECT_FALSE(Pdus("GETNEXT").empty());
        EXPECT_TRUE(NothingSent("SET"));
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
        EXPECT_EQ(form.ListView1->Selected(), nullptr);
        EXPECT_FALSE(form.EditButton->Enabled());
        EXPECT_FALSE(form.DeleteButton->Enabled());
        EXPECT_TRUE(form.AddButton->Enabled());
        for (ui::Edit* id : {form.IPRuleEdit, form.AccessIDEdit}) {
            EXPECT_TRUE(id->Enabled()) << id->Name();
            EXPECT_EQ(id->Text(), "") << id->Name();
        }
        EXPECT_EQ(form.RxRateEdit->Text(), "");
        for (ui::CheckBox* box : {form.cbxVlan, form.cbxRxRate, form.cbxPermit})
            EXPECT_FALSE(box->Checked()) << box->Name();
        // The mirror box keeps its check through Refresh, unlike the other apply boxes.
        EXPECT_TRUE(form.MirrorIDCheckBox->Checked());
        form.ListView1->SetItemIndex(1);
        EXPECT_EQ(form.RxRateEdit->Text(), "99");
    });
}

// Clear Checks unchecks every apply box but the mirror group's; the two priority boxes only while they are enabled.
TEST_F(IpRuleFormTest, ClearChecksKeepsTheMirrorBoxAndDisabledPriorityBoxes) {
    // These 20 boxes are cleared in every action state. The mirror box and the two priority boxes
    // are deliberately left out of this list.
    const auto alwaysCleared = [](TIPRuleForm& f) {
        return std::vector<ui::CheckBox*>{
            f.cbxVlan,     f.cbxSourceIP,   f.cbxDestIP,   f.cbxDscp, f.cbxProtocol,       f.cbxRuleIcmp,
            f.cbxRuleIgmp, f.cbxSourcePort, f.cbxDestPort, f.cbxFBs,  f.cbxProtocolID,     f.cbxUserMask,
            f.cbxPermit,   f.cbxTimeRange,  f.cbxType,     f.cbxCode, f.cbxEnablePriority, f.cbxEnableReplaceDscp,
            f.cbxValue,    f.cbxRxRate};
    };
    Open([&](TIPRuleForm& form) {
        ChooseItem(form.PriorityComboBox, "enabled");  // checks the two priority boxes
        ChooseItem(form.EnableReplComboBox, "enabled");
        ASSERT_TRUE(UserClick(form.CheckButton));
        for (ui::CheckBox* box : alwaysCleared(form)) ASSERT_TRUE(box->Checked()) << box->Name();
        // "mirror" disables cbxPriority and cbxReplacePriority while they are still ticked; the
        // mirror box then becomes tickable.
        ChooseItem(form.PermitComboBox, "mirror");  // the priority boxes disabled, the mirror box enabled
        form.MirrorIDCheckBox->SetChecked(true);

        ASSERT_TRUE(UserClick(form.UncheckButton));
        for (ui::CheckBox* box : alwaysCleared(form)) EXPECT_FALSE(box->Checked()) << box->Name();
        EXPECT_TRUE(form.MirrorIDCheckBox->Checked());
        // Disabled priority boxes keep their check through Clear Checks.
        EXPECT_TRUE(form.cbxPriority->Checked());
        EXPECT_TRUE(form.cbxReplacePriority->Checked());

        ChooseItem(form.PermitComboBox, "permit");  // the priority boxes enabled (and checked) again
        ASSERT_TRUE(form.cbxPriority->Enabled());
        // Once "permit" has enabled them again, Clear Checks clears the two priority boxes too,
        // while the mirror box is still kept.
        ASSERT_TRUE(UserClick(form.UncheckButton));
        EXPECT_FALSE(form.cbxPriority->Checked());
        EXPECT_FALSE(form.cbxReplacePriority->Checked());
        EXPECT_TRUE(form.MirrorIDCheckBox->Checked());
        // Neither Check All nor Clear Checks sends anything.
        EXPECT_TRUE(NothingSent());
    });
}

// The editors disabled with their colour are drawn from the style's cache: opened again, the dialog adds nothing
// to it (a palette per editor had every open draw and cache them again).
TEST_F(IpRuleFormTest, OpenedAgainAddsNothingToThePixmapCache) {
    const auto openAndPaint = [this] {
        Open([](TIPRuleForm& form) {
            // The owner box is shown in the disabled menu colour, which is drawn when the widget
            // is grabbed.
            ASSERT_EQ(form.OwnerComboBox->Color(), ui::clMenu);  // shown only
            // QWidget::grab renders the whole dialog into a pixmap, so every editor is painted.
            form.Widget()->grab();
        });
    };
    // The first open and paint fill the cache, which gives the baseline size.
    openAndPaint();
    const int used = QPixmapCache::totalUsed();
    openAndPaint();
    // The second open draws the same editors again and must reuse the cached pixmaps, so the total
    // must not grow.
    EXPECT_EQ(QPixmapCache::totalUsed(), used);
}

}  // namespace
