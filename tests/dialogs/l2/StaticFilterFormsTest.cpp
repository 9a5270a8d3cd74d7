// The 802.1Q static unicast and multicast filtering dialogs against the simulator: "permanent" (3) creates and
// "invalid" (2) removes, the table is read again once after a successful SET only, new rows get receive port 0
// while read rows keep theirs, and mistyped keys are refused before anything is sent.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "MulticastFilterInformationFormUnit.h"
#include "UnicastFilterInformationFormUnit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// Column 3 of this entry carries the allowed port list and column 4 the status, as the SETs below
// show.
const std::string UnicastEntry = "1.3.6.1.2.1.17.7.1.3.1.1";
// Here column 3 carries the egress ports and column 5 the status.
const std::string MulticastEntry = "1.3.6.1.2.1.17.7.1.3.2.1";
// Instances: VLAN . MAC (six arcs) . receive port.
const std::string RowPort0 = "10.0.160.201.0.0.1.0";
const std::string RowPort4 = "10.0.160.201.0.0.2.4";
// VLAN 20, NewMac's six bytes in decimal (1.0.94.0.0.9), receive port 0: the instance an Add with
// these keys must write.
const std::string NewRow = "20.1.0.94.0.0.9.0";
constexpr const char* NewMac = "01005E000009";

class StaticFilterTest : public DedicatedDialogTest {
protected:
    // Two rows in each table: receive port 0 and receive port 4.
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // The same two instances are seeded in both tables, separated by a space.
        for (const std::string& entry : {UnicastEntry, MulticastEntry}) SeedRows(entry, RowPort0 + " " + RowPort4);
    }
    // Walks of entry started since the mark: their first request names the bare port-list column.
    int Walks(const std::string& entry) const { return DedicatedDialogTest::Walks(entry + ".3"); }
    template <typename Form>
    void Open(const char* handler, const std::function<void(Form&)>& driver) {
        // The handler is run through OpenWhenIdle, and the table it waits on comes from the Table
        // overload for the form type.
        OpenWhenIdle<Form>(
            handler, [](Form& form) -> DialogTable& { return Table(form); }, driver);
    }
    template <typename Form>
    static bool WaitIdle(Form& form) {
        return DedicatedDialogTest::WaitIdle(Table(form));
    }
    // Overloads pick the table at compile time, so a form type without one does not compile here.
    static DialogTable& Table(TUnicastFilterInformationForm& form) { return form.UnicastTable; }
    static DialogTable& Table(TMulticastFilterInformationForm& form) { return form.MulticastTable; }
    // Waits for the SET's answer and the read it brings, if any.
    template <typename Form>
    static bool WaitWrite(Form& form) { return WaitIdle(form); }
};

// ------------------------------------------------------------------------------------------------ unicast

using UnicastFilterTest = StaticFilterTest;

TEST_F(UnicastFilterTest, AddCreatesWithPermanentAndReceivePortZeroAndReadsTheTableOnce) {
    ui::MessageBoxRecorder boxes;
    Open<TUnicastFilterInformationForm>("UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
        EXPECT_EQ(form.Caption(), "802.1Q Unicast Filter Information Table: 127.0.0.1");
        ASSERT_EQ(form.LV_dot1qStaticUnicastEntry->Items().Count(), 2);
        EXPECT_EQ(form.ST_Count->Caption(), "2");
        EXPECT_EQ(form.SetBtn->Caption(), "Add");
        EXPECT_FALSE(form.DeleteBtn->Enabled());
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Allow To Go To Ports");
        // A read row's receive port stays in the values after it is unselected: the new row still gets port 0.
        form.LV_dot1qStaticUnicastEntry->SetItemIndex(1);
        form.LV_dot1qStaticUnicastEntry->ClearSelection();
        form.ED_UnicastVID->SetText("20");
        form.UnicastAddress->SetText(NewMac);
        form.UStatus->SetItemIndex(2);  // permanent
        form.AllowedPorts->PortCheckBoxes.Box(0)->SetChecked(true);
        form.AllowedPorts->PortCheckBoxes.Box(2)->SetChecked(true);
        // The Add click validates, sends and clears the address at once, before the answer
        // arrives.
        ASSERT_TRUE(UserClick(form.SetBtn));
        EXPECT_EQ(form.UnicastAddress->Text(), "");
        ASSERT_TRUE(WaitWrite(form));
        EXPECT_TRUE(boxes.Calls().empty());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Boxes 0 and 2 give 0xA0 in byte one; the instance ends in receive port 0 although
        // RowPort4 was selected before, and status item index 2 goes out as 3.
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(UnicastEntry + ".3." + NewRow + "=HEX:A000000000000000",
                                                   UnicastEntry + ".4." + NewRow + "=INTEGER:3"));
        // Exactly one walk follows the successful SET, and it brings the new row in.
        EXPECT_EQ(Walks(UnicastEntry), 1);
        ASSERT_EQ(form.LV_dot1qStaticUnicastEntry->Items().Count(), 3);
        EXPECT_EQ(form.ST_Count->Caption(), "3");
    });
}

TEST_F(UnicastFilterTest, MistypedKeysAndAnotherStatusAreRefusedBeforeAnythingIsSent) {
    ui::MessageBoxRecorder boxes;
    Open<TUnicastFilterInformationForm>("UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
        struct Case {
            const char* vlan;
            const char* mac;
            int status;
            const char* message;
        };
        // Empty keys, an 11- or 13-character MAC, a non-hex digit and any status index but 2 (with
        // -1 meaning none chosen) must each be refused with its own message.
        const Case cases[] = {
            {"", NewMac, 2, "Please input VLAN ID and MAC Address!"},
            {"20", "", 2, "Please input VLAN ID and MAC Address!"},
            {"20", "01005E00009", 2, "Invalid MAC address"},
            {"20", "01005E0000099", 2, "Invalid MAC address"},
            {"20", "01005E00000G", 2, "Invalid MAC address"},
            {"20", NewMac, 1, "Status Should be permanent"},
            {"20", NewMac, -1, "Status Should be permanent"},
        };
        for (const Case& c : cases) {
            boxes.Clear();
            form.ED_UnicastVID->SetText(c.vlan);
            form.UnicastAddress->SetText(c.mac);
            form.UStatus->SetItemIndex(c.status);
            ASSERT_TRUE(UserClick(form.SetBtn));
            // The keys are streamed so a failing case can be told apart.
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message}) << c.vlan << " " << c.mac;
        }
        // Delete with a short address typed in is refused the same way.
        boxes.Clear();
        form.UnicastAddress->SetText("01005E");
        // No row is selected; the button is enabled by hand so the click reaches the handler,
        // which answers with the MAC check.
        form.DeleteBtn->SetEnabled(true);
        ASSERT_TRUE(UserClick(form.DeleteBtn));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Invalid MAC address"});
        // None of the refusals sent a SET.
        EXPECT_TRUE(Pdus("SET").empty());
    });
}

TEST_F(UnicastFilterTest, DeleteSendsInvalidAloneForTheSelectedRowWithItsReceivePort) {
    ui::MessageBoxRecorder boxes;
    Open<TUnicastFilterInformationForm>("UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
        form.LV_dot1qStaticUnicastEntry->SetItemIndex(1);
        // Selecting row index 1 fills the keys from its instance: VLAN 10, and arcs
        // 0.160.201.0.0.2 as hex.
        EXPECT_EQ(form.ED_UnicastVID->Text(), "10");
        EXPECT_EQ(form.UnicastAddress->Text(), "00A0C9000002");
        EXPECT_TRUE(form.UnicastAddress->ReadOnly());
        EXPECT_TRUE(form.DeleteBtn->Enabled());
        EXPECT_FALSE(form.SetBtn->Enabled());
        // The click resets the editors at once: the address is cleared and writable, Delete goes
        // off and Set on.
        ASSERT_TRUE(UserClick(form.DeleteBtn));
        EXPECT_FALSE(form.UnicastAddress->ReadOnly());
        EXPECT_EQ(form.UnicastAddress->Text(), "");
        EXPECT_FALSE(form.DeleteBtn->Enabled());
        EXPECT_TRUE(form.SetBtn->Enabled());
        ASSERT_TRUE(WaitWrite(form));
        EXPECT_TRUE(boxes.Calls().empty());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Only the status goes out, as 2, and the instance keeps the read row's receive port 4.
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(UnicastEntry + ".4." + RowPort4 + "=INTEGER:2"));
        EXPECT_EQ(Walks(UnicastEntry), 1);
        // The re-read leaves only the RowPort0 row.
        ASSERT_EQ(form.LV_dot1qStaticUnicastEntry->Items().Count(), 1);
        EXPECT_EQ(form.ST_Count->Caption(), "1");
    });
}

TEST_F(UnicastFilterTest, DeleteWithoutASelectionWarnsAndARefreshDropsTheSelectedRowsKeys) {
    ui::MessageBoxRecorder boxes;
    Open<TUnicastFilterInformationForm>("UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
        form.DeleteBtn->SetEnabled(true);
        // With nothing selected the handler warns and sends nothing.
        ASSERT_TRUE(UserClick(form.DeleteBtn));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Text, "Please select which entry you want to delete.");
        EXPECT_EQ(boxes.Calls()[0].Type, ui::mtWarning);
        // The re-read empties the list; the keys of the row selected before go with it.
        form.LV_dot1qStaticUnicastEntry->SetItemIndex(1);
        // Refresh clears the VLAN field and disables Delete before its walk has ended.
        ASSERT_TRUE(UserClick(form.RefreshBtn));
        EXPECT_EQ(form.ED_UnicastVID->Text(), "");
        EXPECT_FALSE(form.DeleteBtn->Enabled());
        // Waits for the refresh walk; no SET was sent.
        ASSERT_TRUE(WaitWrite(form));
        EXPECT_TRUE(Pdus("SET").empty());
    });
}

TEST_F(UnicastFilterTest, ARefusedSetIsReportedAndTheTableIsNotReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open<TUnicastFilterInformationForm>("UnicastInformation1Click", [&](TUnicastFilterInformationForm& form) {
        // The simulator is told to answer a SET on the status column with wrongValue.
        ASSERT_EQ(Control("error " + UnicastEntry + ".4 wrongValue 1"), "ok");
        form.LV_dot1qStaticUnicastEntry->SetItemIndex(0);
        // Row 0 is selected, so Delete targets RowPort0.
        ASSERT_TRUE(UserClick(form.DeleteBtn));
        ASSERT_TRUE(WaitWrite(form));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        // Some error text is shown; its wording is not checked.
        EXPECT_FALSE(boxes.Calls()[0].Text.empty());
        EXPECT_EQ(Pdus("SET").size(), 1u);
        // A failed SET is not followed by a walk, so both rows remain.
        EXPECT_EQ(Walks(UnicastEntry), 0);
        EXPECT_EQ(form.LV_dot1qStaticUnicastEntry->Items().Count(), 2);
        EXPECT_EQ(form.UnicastTable.Vars().GetVar(3)->Access, readwrite);  // left out for that SET only
    });
}

// ------------------------------------------------------------------------------------------------ multicast

using MulticastFilterTest = StaticFilterTest;

TEST_F(MulticastFilterTest, AddChecksStatusThenKeysAndCreatesWithPermanent) {
    ui::MessageBoxRecorder boxes;
    Open<TMulticastFilterInformationForm>("MulticastInformation1Click", [&](TMulticastFilterInformationForm& form) {
        EXPECT_EQ(form.Caption(), "802.1Q Multicast Filter Information Table: 127.0.0.1");
        ASSERT_EQ(form.LV_dot1qStaticMulticastEntry->Items().Count(), 2);
        // With nothing selected both Set and Delete start disabled.
        EXPECT_FALSE(form.SetBtn->Enabled());
        EXPECT_FALSE(form.btnDelete->Enabled());
        struct Case {
            const char* vlan;
            const char* mac;
            int status;
            const char* message;
        };
        // A status index of 0 is refused even with empty keys, so the multicast form checks status
        // before the keys.
        const Case cases[] = {
            {"20", NewMac, 0, "Status should be set to permanent"},
            {"", "", 0, "Status should be set to permanent"},
            {"", NewMac, 2, "Please input VLAN ID and MAC Address!"},
            {"20", "", 2, "Please input VLAN ID and MAC Address!"},
            {"20", "01005E0009", 2, "Invalid MAC address"},
        };
        for (const Case& c : cases) {
            boxes.Clear();
            form.ED_MulticastVID->SetText(c.vlan);
            form.ED_MACAddress->SetText(c.mac);
            form.Status->SetItemIndex(c.status);
            ASSERT_TRUE(UserClick(form.AddBtn));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message}) << c.vlan << " " << c.mac;
        }
        EXPECT_TRUE(Pdus("SET").empty());
        boxes.Clear();
        form.ED_MulticastVID->SetText("20");
        form.ED_MACAddress->SetText(NewMac);
        form.Status->SetItemIndex(2);
        // Box 4 gives 0x08 in the first byte.
        form.EgressPorts->PortCheckBoxes.Box(4)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.AddBtn));
        // The VLAN field is cleared as soon as Add is clicked.
        EXPECT_EQ(form.ED_MulticastVID->Text(), "");
        ASSERT_TRUE(WaitWrite(form));
        EXPECT_TRUE(boxes.Calls().empty());
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // An Add sends the egress ports and the status 3; column 4 is not sent.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]), ElementsAre(MulticastEntry + ".3." + NewRow + "=HEX:0800000000000000",
                                                          MulticastEntry + ".5." + NewRow + "=INTEGER:3"));
        EXPECT_EQ(Walks(MulticastEntry), 1);
        EXPECT_EQ(form.LV_dot1qStaticMulticastEntry->Items().Count(), 3);
    });
}

TEST_F(MulticastFilterTest, SetWritesTheSelectedRowsPortsAndDeleteItsPortsWithInvalid) {
    ui::MessageBoxRecorder boxes;
    Open<TMulticastFilterInformationForm>("MulticastInformation1Click", [&](TMulticastFilterInformationForm& form) {
        // A selected row locks its keys and status; Set is on and Add off.
        form.LV_dot1qStaticMulticastEntry->SetItemIndex(1);
        EXPECT_FALSE(form.ED_MulticastVID->Enabled());
        EXPECT_FALSE(form.ED_MACAddress->Enabled());
        EXPECT_FALSE(form.Status->Enabled());
        EXPECT_TRUE(form.SetBtn->Enabled());
        EXPECT_FALSE(form.AddBtn->Enabled());
        // Clearing every box first leaves only box 1, which gives 0x40.
        form.EgressPorts->UncheckAllPorts();
        form.EgressPorts->PortCheckBoxes.Box(1)->SetChecked(true);
        // The click unlocks the editors and disables Set before the answer arrives.
        ASSERT_TRUE(UserClick(form.SetBtn));
        EXPECT_TRUE(form.ED_MulticastVID->Enabled());
        EXPECT_TRUE(form.Status->Enabled());
        EXPECT_FALSE(form.SetBtn->Enabled());
        ASSERT_TRUE(WaitWrite(form));
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // Set sends only the port list, at the RowPort4 instance with its receive port 4.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]), ElementsAre(MulticastEntry + ".3." + RowPort4 + "=HEX:4000000000000000"));
        EXPECT_EQ(Walks(MulticastEntry), 1);
        // The re-read shows the new list in the row's third sub-item.
        EXPECT_EQ(form.LV_dot1qStaticMulticastEntry->Items()[1]->SubItems()[2], "4000000000000000");

        // Marks the log so the counts below cover the Delete alone.
        MarkLog();
        form.LV_dot1qStaticMulticastEntry->SetItemIndex(1);
        ASSERT_TRUE(UserClick(form.btnDelete));
        ASSERT_TRUE(WaitWrite(form));
        EXPECT_TRUE(boxes.Calls().empty());
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // Delete resends the row's port list together with status 2.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]), ElementsAre(MulticastEntry + ".3." + RowPort4 + "=HEX:4000000000000000",
                                                          MulticastEntry + ".5." + RowPort4 + "=INTEGER:2"));
        EXPECT_EQ(Walks(MulticastEntry), 1);
        // The re-read leaves one row, and the count label follows.
        EXPECT_EQ(form.LV_dot1qStaticMulticastEntry->Items().Count(), 1);
        EXPECT_EQ(form.ST_Count->Caption(), "1");
    });
}

// A row whose ports the switch does not answer: Set writes nothing and says so, and the row stays selected with its
// keys and Set as they were.
TEST_F(MulticastFilterTest, ASetOfNothingLeavesTheRowAndItsEditorsAsTheyWere) {
    // The RowPort4 port-list value is removed from the simulator before the dialog opens, so that
    // row is read without ports.
    ASSERT_EQ(Control("remove " + MulticastEntry + ".3." + RowPort4), "ok");
    ui::MessageBoxRecorder boxes;
    Open<TMulticastFilterInformationForm>("MulticastInformation1Click", [&](TMulticastFilterInformationForm& form) {
        form.LV_dot1qStaticMulticastEntry->SetItemIndex(1);
        const std::string vlan = form.ED_MulticastVID->Text();
        ASSERT_FALSE(vlan.empty());
        ASSERT_TRUE(UserClick(form.SetBtn));
        // No SET is sent and the status bar carries NothingToSetText, with no message box.
        EXPECT_TRUE(NothingSent("SET"));
        EXPECT_THAT(Status(form), ::testing::HasSubstr(NothingToSetText));
        EXPECT_EQ(form.LV_dot1qStaticMulticastEntry->ItemIndex(), 1);
        EXPECT_EQ(form.ED_MulticastVID->Text(), vlan);
        EXPECT_TRUE(form.SetBtn->Enabled());
    });
    // Checked after the dialog has closed, so it covers the whole run.
    EXPECT_TRUE(boxes.Calls().empty());
}

// After a refused Set the editors are cleared and Set is disabled, and the row is let go: a click on it shows it
// again.
TEST_F(MulticastFilterTest, ARowWhoseSetWasRefusedCanBeTakenAgain) {
    // Reseeding leaves one multicast row, VLAN 25, as the count check below confirms.
    SeedRows(MulticastEntry, "25.1.0.94.0.0.5.0");
    ui::MessageBoxRecorder boxes;
    Open<TMulticastFilterInformationForm>("MulticastInformation1Click", [&](TMulticastFilterInformationForm& form) {
        ASSERT_EQ(form.LV_dot1qStaticMulticastEntry->Items().Count(), 1);
        // Row and box are clicked as a user would, through the click helpers.
        UserClickRow(*form.LV_dot1qStaticMulticastEntry, 0);
        ASSERT_EQ(form.ED_MulticastVID->Text(), "25");
        ASSERT_TRUE(UserClickBox(form.EgressPorts->PortCheckBoxes.Box(1)));
        // The simulator is told to refuse a SET on the egress-port column.
        ASSERT_EQ(Control("error " + MulticastEntry + ".3 wrongValue 1"), "ok");
        ASSERT_TRUE(UserClick(form.SetBtn));
        ASSERT_TRUE(WaitWrite(form));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(form.ED_MulticastVID->Text(), "");
        EXPECT_FALSE(form.SetBtn->Enabled());
        // The refused row is no longer selected, so clicking it below selects it again and refills
        // the keys.
        EXPECT_EQ(form.LV_dot1qStaticMulticastEntry->Selected(), nullptr);
        UserClickRow(*form.LV_dot1qStaticMulticastEntry, 0);
        EXPECT_EQ(form.ED_MulticastVID->Text(), "25");
        EXPECT_TRUE(form.SetBtn->Enabled());
    });
}

TEST_F(MulticastFilterTest, DeleteDuringAWalkLeavesTheStatusOnInvalidAndSendsNothing) {
    ui::MessageBoxRecorder boxes;
    Open<TMulticastFilterInformationForm>("MulticastInformation1Click", [&](TMulticastFilterInformationForm& form) {
        // The Refresh walk is held after the first row's port list, so it is still running when
        // Delete is clicked.
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.MulticastTable, *form.LV_dot1qStaticMulticastEntry, form.RefreshBtn,
                                          MulticastEntry + ".3." + RowPort0));
        form.LV_dot1qStaticMulticastEntry->SetItemIndex(0);
        ASSERT_TRUE(UserClick(form.btnDelete));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Get data not complete"});
        // The refused Delete still leaves the status box on "invalid".
        EXPECT_EQ(form.Status->Text(), "invalid");
        EXPECT_TRUE(NothingSent("SET"));
        // The held answer is released and the walk waited out so the dialog is left idle.
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWrite(form));
    });
}

TEST_F(MulticastFilterTest, ARefusedAddIsReportedAndTheTableIsNotReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open<TMulticastFilterInformationForm>("MulticastInformation1Click", [&](TMulticastFilterInformationForm& form) {
        // This time the error names the entry itself rather than one column.
        ASSERT_EQ(Control("error " + MulticastEntry + " genErr 1"), "ok");
        form.ED_MulticastVID->SetText("20");
        form.ED_MACAddress->SetText(NewMac);
        form.Status->SetItemIndex(2);
        ASSERT_TRUE(UserClick(form.AddBtn));
        ASSERT_TRUE(WaitWrite(form));
        EXPECT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(Pdus("SET").size(), 1u);
        // A failed Add is not followed by a walk, so the two seeded rows remain.
        EXPECT_EQ(Walks(MulticastEntry), 0);
        EXPECT_EQ(form.LV_dot1qStaticMulticastEntry->Items().Count(), 2);
    });
}

}  // namespace
