// The IP interface dialog and its add/edit form against the simulator: the add checks in their order, the SET an
// add and an edit send (ticked fields only, never the IPv6 auto and DHCPv6 states of a secondary interface), the
// deletion rules and the read after a write.
#include "IpSystemDialogTest.h"
#include "Ipctrleditunit.h"
#include "Ipctrlunit.h"
#include "NxSNMPSession.h"
#include "SnmpSession.h"

#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using namespace ipsystemtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Menu handler that opens the IP control form.
constexpr const char* Handler = "IPControlTable1Click";
// Interface entry: column 3 holds the address, 4 the mask, 5 the VLAN, 7 the secondary flag, and
// 16 is the row-status column.
const std::string Entry = "1.3.6.1.4.1.32473.11.70.7.3.2.1.3.1";

// One row as seeded or typed. Secondary goes to column 7 as 1 for true and 2 for false, and to the
// combo as "true" or "false".
struct Interface {
    std::string Name, Address, Mask, Vlan;
    bool Secondary = false;
};

class IpCtrlFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // The entry is cleared first, so only the two rows seeded next exist: System, and lab as
        // primary on VLAN v2.
        ASSERT_EQ(Control("remove " + Entry), "ok");
        Seed({"System", "10.1.1.1", "255.0.0.0", "default"});
        Seed({"lab", "192.168.1.1", "255.255.255.0", "v2"});
    }
    static void Seed(const Interface& row) {
        // Creates the row first, then sets its address, mask, VLAN and secondary cells; each
        // Control call must answer ok.
        const std::string instance = TextInstance(row.Name);
        ASSERT_EQ(Control("rows " + Entry + " " + instance), "ok");
        const auto set = [&](int column, const std::string& typedValue) {
            ASSERT_EQ(Control("set-rw " + Entry + "." + std::to_string(column) + "." + instance + " " + typedValue),
                      "ok");
        };
        set(3, "ip " + row.Address);
        set(4, "ip " + row.Mask);
        set(5, "str " + row.Vlan);
        set(7, std::string("int ") + (row.Secondary ? "1" : "2"));
    }
    void Open(const std::function<void(TIpCtrlForm&)>& driver) {
        // InterfaceTable is the table the helper is told about; driver runs with the opened form.
        OpenWhenWalked<TIpCtrlForm>(
            Handler, [](TIpCtrlForm& form) -> DialogTable& { return form.InterfaceTable; }, driver);
    }
    // Linear search by caption that returns -1 when no row matches; the delete tests use -1 to
    // prove a row is gone.
    static int RowOf(TIpCtrlForm& form, const std::string& name) {
        for (int i = 0; i < form.ListView1->Items().Count(); ++i)
            if (form.ListView1->Items()[i]->Caption() == name) return i;
        return -1;
    }
    // Add (or Edit) through the form: fill fills it, then its Set button is pressed.
    static void RunEditForm(ui::Button* opener, const std::function<void(TIPCtrlEdtForm&)>& fill) {
        // Set up before the opener's click, because that click blocks in the edit form's modal
        // loop.
        bool shown = false;
        OnNextModal<TIPCtrlEdtForm>(shown, [&](TIPCtrlEdtForm& edit) {
            fill(edit);
            UserClick(edit.btnSet);
        });
        ASSERT_TRUE(UserClick(opener));
        EXPECT_TRUE(shown);
    }
    // Fills the fields but ticks no box: each caller ticks what it wants sent.
    static void FillNew(TIPCtrlEdtForm& edit, const Interface& row) {
        TypeText(edit.edtInterface, row.Name);
        TypeText(edit.edtIPAddr, row.Address);
        TypeText(edit.edtMask, row.Mask);
        TypeText(edit.edtVlan, row.Vlan);
        ChooseItem(edit.cbxSecondary, row.Secondary ? "true" : "false");
    }
};

TEST_F(IpCtrlFormTest, OpensWithEveryInterfaceAndNeverOffersToDeleteTheSystemInterface) {
    Open([&](TIpCtrlForm& form) {
        // IpCtrlForm points to the open form; after close, both global form pointers are expected
        // to be null.
        EXPECT_EQ(IpCtrlForm, &form);
        EXPECT_EQ(form.Caption(), "IP Control Table: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        EXPECT_EQ(form.StaticText1->Caption(), "2");
        ASSERT_EQ(form.ListView1->Columns().Count(), 16);
        EXPECT_EQ(form.ListView1->Columns()[5]->Caption(), "Secondary");
        // On System, Edit is on but Delete and Add are off.
        form.ListView1->SetItemIndex(RowOf(form, "System"));
        EXPECT_FALSE(form.btnDel->Enabled());
        EXPECT_TRUE(form.btnEdit->Enabled());
        EXPECT_FALSE(form.btnAdd->Enabled());
        form.ListView1->SetItemIndex(RowOf(form, "lab"));
        EXPECT_TRUE(form.btnDel->Enabled());
        form.ListView1->ClearSelection();
        EXPECT_TRUE(form.btnAdd->Enabled());
        EXPECT_FALSE(form.btnDel->Enabled());
    });
    EXPECT_EQ(IpCtrlForm, nullptr);
    EXPECT_EQ(IPCtrlEdtForm, nullptr);
}

TEST_F(IpCtrlFormTest, AddChecksRunInOrderAndSendNothingOnARefusal) {
    struct Case {
        Interface Row;
        const char* Message;
    };
    const Case cases[] = {
        {{"n", "127.0.0.1", "255.0.0.0", "v9"}, "Please input valid IP Address."},
        {{"n", "224.0.0.1", "255.0.0.0", "v9"}, "Please input valid IP Address."},
        {{"n", "20.1.1.1", "255.255.255.128", "v9"}, "Please input valid Subnet Mask."},
        {{"n", "20.1.1.1", "", "v9"}, "Please input valid Subnet Mask."},
        {{"n", "10.2.2.2", "255.0.0.0", "v9"}, "There is an same interface, please modify IP or Subnet Mask!"},
        {{"", "10.2.2.2", "255.255.0.0", "v9"}, "Please input Interface Name."},
        {{"lab", "20.1.1.1", "255.0.0.0", "v9"}, "Please input different Interface Name."},
        {{"n", "20.1.1.1", "255.0.0.0", ""}, "Please input a VLAN name."},
        {{"n", "20.1.1.1", "255.0.0.0", "v2"},
         "This VLAN has been used to create primary interface.\nPlease choose true in Secondary"},
        {{"n", "20.1.1.1", "255.0.0.0", "v9", true}, "You should create primary interface at first."},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](TIpCtrlForm& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Message);
            // Boxes and log are reset for each case, so each refusal is judged on its own.
            boxes.Clear();
            MarkLog();
            RunEditForm(form.btnAdd, [&](TIPCtrlEdtForm& edit) {
                EXPECT_EQ(edit.Caption(), "IP Control Table: 127.0.0.1 (Add)");
                EXPECT_EQ(edit.btnSet->Caption(), "Add");
                FillNew(edit, c.Row);
                edit.IPAddressCheckBox->SetChecked(true);
            });
            // Exactly one box, and no SET: a refused add writes nothing.
            EXPECT_THAT(BoxTexts(boxes), ElementsAre(c.Message));
            EXPECT_TRUE(NothingSent("SET"));
        }
    });
}

TEST_F(IpCtrlFormTest, AnAddSendsTheTickedFieldsWithCreateAndGoAndTheListShowsItOnce) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpCtrlForm& form) {
        RunEditForm(form.btnAdd, [&](TIPCtrlEdtForm& edit) {
            // A mask other than the listed interfaces' networks: 192.168.2.1 is a subnet of its own.
            FillNew(edit, {"vl3", "192.168.2.1", "255.255.255.0", "v3"});
            // Four fields ticked; Secondary is ticked with false, so column 7 goes out as 2.
            for (ui::CheckBox* box :
                 {edit.IPAddressCheckBox, edit.SubnetMaskCheckBox, edit.VLANNameCheckBox, edit.SecondaryCheckBox})
                box->SetChecked(true);
        });
        ASSERT_TRUE(WaitWalk(form.InterfaceTable));
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        const std::string key = TextInstance("vl3");
        // Each ticked field in column order, then column 16 with 4 to create the row, as in every
        // add here.
        EXPECT_THAT(ColumnVarbinds(sets[0], Entry),
                    ElementsAre("3." + key + "=IPADDRESS:192.168.2.1", "4." + key + "=IPADDRESS:255.255.255.0",
                                "5." + key + "=STRING:\"v3\"", "7." + key + "=INTEGER:2", "16." + key + "=INTEGER:4"));
        EXPECT_EQ(Walks(Entry + ".2"), 1);  // the first column read
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
        EXPECT_TRUE(NoInvalidBits(form.InterfaceTable));
    });
}

TEST_F(IpCtrlFormTest, AnAddWithoutAddressSkipsTheAddressChecksAndSendsNeither) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpCtrlForm& form) {
        RunEditForm(form.btnAdd, [&](TIPCtrlEdtForm& edit) {
            FillNew(edit, {"dhcp1", "", "", "v4"});
            // Checks every offered box. With address and mask left empty, neither column 3 nor
            // column 4 may appear.
            UserClick(edit.CheckButton);
        });
        ASSERT_TRUE(WaitWalk(form.InterfaceTable));
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        for (const std::string& varbind : ColumnVarbinds(sets[0], Entry)) {
            // rfind from position 0 tests whether the varbind starts with that column.
            EXPECT_NE(varbind.rfind("3.", 0), 0u) << varbind;
            EXPECT_NE(varbind.rfind("4.", 0), 0u) << varbind;
        }
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
    });
}

// Clear Checks leaves the name and the State ticked in an add: the SET still creates the named interface.
TEST_F(IpCtrlFormTest, AnAddAfterClearChecksStillCreatesTheNamedInterface) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpCtrlForm& form) {
        RunEditForm(form.btnAdd, [&](TIPCtrlEdtForm& edit) {
            // The fields are filled and checked, then cleared, so only the boxes Clear Checks
            // keeps stay ticked.
            FillNew(edit, {"vl5", "192.168.5.1", "255.255.255.0", "v5"});
            UserClick(edit.CheckButton);
            UserClick(edit.UncheckButton);
            EXPECT_TRUE(edit.InterfaceNameCheckBox->Checked());
            EXPECT_TRUE(edit.StateCheckBox->Checked());
            EXPECT_FALSE(edit.IPAddressCheckBox->Checked());
        });
        ASSERT_TRUE(WaitWalk(form.InterfaceTable));
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Only column 16 goes out; the name travels in the row's instance, not as a column.
        EXPECT_THAT(ColumnVarbinds(sets[0], Entry), ElementsAre("16." + TextInstance("vl5") + "=INTEGER:4"));
        EXPECT_GE(RowOf(form, "vl5"), 0);
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
    });
}

TEST_F(IpCtrlFormTest, ASecondaryInterfaceNeverSendsItsIpv6AutoAndDhcpv6States) {
    Open([&](TIpCtrlForm& form) {
        RunEditForm(form.btnAdd, [&](TIPCtrlEdtForm& edit) {
            // sec is secondary on v2, where lab is primary, so this add passes the VLAN checks.
            FillNew(edit, {"sec", "192.168.1.2", "255.255.0.0", "v2", true});
            // Both are disabled for a secondary interface before anything is ticked.
            EXPECT_FALSE(edit.cbxAutoState->Enabled());
            EXPECT_FALSE(edit.DHCPv6CheckBox->Enabled());
            UserClick(edit.CheckButton);
            EXPECT_FALSE(edit.ipV6LKAutoStateCheckBox->Checked());
            // Ticked by code all the same: still not sent.
            edit.ipV6LKAutoStateCheckBox->SetChecked(true);
            edit.DHCPv6CheckBox->SetChecked(true);
        });
        ASSERT_TRUE(WaitWalk(form.InterfaceTable));
        // Mask 255.255.0.0 gives the network 192.168.0.0, which no listed interface has.
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        std::vector<int> columns;
        // stoi reads the leading column number and stops at the first '.'.
        for (const std::string& varbind : ColumnVarbinds(sets[0], Entry)) columns.push_back(std::stoi(varbind));
        // Order follows the form's send order, with 16 before 6, 18 and 21; the add and the edit
        // must give the same list.
        EXPECT_THAT(columns, ElementsAre(3, 4, 5, 7, 8, 9, 16, 6, 18, 21));
        EXPECT_TRUE(NoInvalidBits(form.InterfaceTable));

        // An edit of the secondary row: the same two left out.
        MarkLog();
        form.ListView1->SetItemIndex(RowOf(form, "sec"));
        RunEditForm(form.btnEdit, [&](TIPCtrlEdtForm& edit) {
            EXPECT_EQ(edit.Caption(), "IP Control Table: 127.0.0.1 (Edit)");
            // In Edit mode the key cannot be changed; it comes from the selected row.
            EXPECT_FALSE(edit.edtInterface->Enabled());
            EXPECT_EQ(edit.edtInterface->Text(), "sec");
            UserClick(edit.CheckButton);
        });
        ASSERT_TRUE(WaitWalk(form.InterfaceTable));
        const std::vector<std::string> edits = Pdus("SET");
        ASSERT_EQ(edits.size(), 1u);
        columns.clear();
        for (const std::string& varbind : ColumnVarbinds(edits[0], Entry)) columns.push_back(std::stoi(varbind));
        EXPECT_THAT(columns, ElementsAre(3, 4, 5, 7, 8, 9, 16, 6, 18, 21));
        // After the re-read nothing is selected, so Edit is off.
        EXPECT_FALSE(form.btnEdit->Enabled());
    });
}

TEST_F(IpCtrlFormTest, AnEditSendsOnlyTheTickedFieldsOfTheSelectedRow) {
    Open([&](TIpCtrlForm& form) {
        form.ListView1->SetItemIndex(RowOf(form, "lab"));
        RunEditForm(form.btnEdit, [&](TIPCtrlEdtForm& edit) {
            EXPECT_EQ(edit.btnSet->Caption(), "Edit");
            EXPECT_EQ(edit.edtIPAddr->Text(), "192.168.1.1");
            // Edit opens with every box clear, so nothing is sent unless the user ticks it.
            EXPECT_FALSE(edit.IPAddressCheckBox->Checked());
            // Emptied first, so the box holds only v7.
            edit.edtVlan->SetText("");
            TypeText(edit.edtVlan, "v7");
            edit.VLANNameCheckBox->SetChecked(true);
            ChooseItem(edit.cbxAdmin, "disabled");
            edit.AdminStateCheckBox->SetChecked(true);
        });
        ASSERT_TRUE(WaitWalk(form.InterfaceTable));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        const std::string key = TextInstance("lab");
        EXPECT_THAT(ColumnVarbinds(sets[0], Entry),
                    ElementsAre("5." + key + "=STRING:\"v7\"", "9." + key + "=INTEGER:2"));
        // SubItems()[3] is the fifth list column, the VLAN, showing the value read back after the
        // write.
        EXPECT_EQ(form.ListView1->Items()[RowOf(form, "lab")]->SubItems()[3], "v7");
    });
}

// An Edit with no field ticked has nothing to write: no SET goes out (the module sends no empty one), the form says
// so, stays open, and no success is shown.
TEST_F(IpCtrlFormTest, AnEditWithNothingTickedSendsNothingAndStaysOpen) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpCtrlForm& form) {
        form.ListView1->SetItemIndex(RowOf(form, "lab"));
        bool shown = false;
        OnNextModal<TIPCtrlEdtForm>(shown, [&](TIPCtrlEdtForm& edit) {
            // Clears every tick, so Set has nothing to write.
            ASSERT_TRUE(UserClick(edit.UncheckButton));
            const uint64_t before = GlobalSnmpSession->RequestsSent();
            ASSERT_TRUE(UserClick(edit.btnSet));
            // Each request the session sent during Set must show in the PDU log.
            EXPECT_EQ(GlobalSnmpSession->RequestsSent() - before, Pdus().size());
            // mrNone keeps the edit form open after the empty Set.
            EXPECT_EQ(edit.ModalResult(), ui::mrNone);
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{NothingToSetText});
        });
        ASSERT_TRUE(UserClick(form.btnEdit));
        EXPECT_TRUE(shown);
        EXPECT_TRUE(Pdus("SET").empty());
        EXPECT_EQ(Status(form).find("Ok!"), std::string::npos) << Status(form);
        EXPECT_TRUE(NoInvalidBits(form.InterfaceTable));
    });
}

TEST_F(IpCtrlFormTest, AVlanHoldsAtMostSixtyFourInterfaces) {
    // Seeds b1 to b63 on "big": b1 is primary (i > 1 is false for i = 1) and the rest are
    // secondary. With System and lab that lists 65 rows.
    for (int i = 1; i < 64; ++i) Seed({"b" + std::to_string(i), "0.0.0.0", "0.0.0.0", "big", i > 1});
    ui::MessageBoxRecorder boxes;
    Open([&](TIpCtrlForm& form) {
        ASSERT_EQ(form.ListView1->Items().Count(), 65);
        // 63 interfaces on "big": a 64th secondary is accepted.
        const auto addToBig = [&](const char* name) {
            RunEditForm(form.btnAdd, [&](TIPCtrlEdtForm& edit) {
                FillNew(edit, {name, "", "", "big", true});
                edit.VLANNameCheckBox->SetChecked(true);
                edit.SecondaryCheckBox->SetChecked(true);
            });
        };
        // b64 makes 64 interfaces on "big", the most a VLAN may hold, so it is accepted.
        addToBig("b64");
        ASSERT_TRUE(WaitWalk(form.InterfaceTable));
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
        ASSERT_EQ(form.ListView1->Items().Count(), 66);
        MarkLog();
        // A 65th interface on "big" is refused before any SET.
        addToBig("b65");
        EXPECT_THAT(BoxTexts(boxes), ElementsAre("A VLAN can just create 64 interfaces."));
        EXPECT_TRUE(NothingSent("SET"));
    });
}

TEST_F(IpCtrlFormTest, APrimaryInterfaceIsDeletedOnlyAfterItsSecondaries) {
    // lab2 is secondary on v2, under lab, the primary there.
    Seed({"lab2", "192.168.1.2", "255.255.255.0", "v2", true});
    ui::MessageBoxRecorder boxes;
    Open([&](TIpCtrlForm& form) {
        form.ListView1->SetItemIndex(RowOf(form, "lab"));
        ASSERT_TRUE(UserClick(form.btnDel));
        // lab cannot go while lab2 remains.
        EXPECT_THAT(BoxTexts(boxes), ElementsAre("The secondary interface must be deleted first!"));
        EXPECT_TRUE(NothingSent("SET"));
        // Secondary first, then primary: each delete in this order is accepted.
        for (const char* name : {"lab2", "lab"}) {
            SCOPED_TRACE(name);
            MarkLog();
            form.ListView1->SetItemIndex(RowOf(form, name));
            ASSERT_TRUE(UserClick(form.btnDel));
            ASSERT_TRUE(WaitWalk(form.InterfaceTable));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_THAT(ColumnVarbinds(sets[0], Entry), ElementsAre("16." + TextInstance(name) + "=INTEGER:6"));
            EXPECT_EQ(RowOf(form, name), -1);
            EXPECT_FALSE(form.btnDel->Enabled());
        }
        // Only System is left, which is never offered for deletion.
        EXPECT_EQ(form.StaticText1->Caption(), "1");
        // The only box is the first refusal; neither delete after it showed one.
        EXPECT_EQ(BoxTexts(boxes).size(), 1u);
    });
}

// VLAN cells the agent did not answer share no VLAN: another interface whose VLAN is not answered holds no primary
// interface back.
TEST_F(IpCtrlFormTest, VlansNotAnsweredHoldNoPrimaryInterfaceBack) {
    Seed({"lab2", "192.168.2.1", "255.255.255.0", "v3"});
    // Removes the VLAN cells of lab and lab2, so neither VLAN is answered.
    for (const char* name : {"lab", "lab2"}) ASSERT_EQ(Control("remove " + Entry + ".5." + TextInstance(name)), "ok");
    ui::MessageBoxRecorder boxes;
    Open([&](TIpCtrlForm& form) {
        // An unanswered cell is shown as "(NOTDONE)" in the VLAN column.
        ASSERT_EQ(form.ListView1->Items()[RowOf(form, "lab")]->ColumnText(4), "(NOTDONE)");
        form.ListView1->SetItemIndex(RowOf(form, "lab"));
        ASSERT_TRUE(UserClick(form.btnDel));
        ASSERT_TRUE(WaitWalk(form.InterfaceTable));
        EXPECT_TRUE(boxes.Calls().empty());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(ColumnVarbinds(sets[0], Entry), ElementsAre("16." + TextInstance("lab") + "=INTEGER:6"));
    });
}

TEST_F(IpCtrlFormTest, AddAndClosingWaitForTheWalk) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpCtrlForm& form) {
        // The walk Refresh starts is held after its first row, lab.
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.InterfaceTable, *form.ListView1, form.btnRefresh,
                                          Entry + ".2." + TextInstance("lab")));
        // Both Add and Close are refused while the walk is running.
        ASSERT_TRUE(UserClick(form.btnAdd));
        form.Close();
        // Checked after the clicks return: two refusal boxes and the form still open. Then the
        // walk is released and finishes with both rows.
        Then([&] {
            EXPECT_THAT(BoxTexts(boxes), ElementsAre(GetDataNotCompleteText, GetDataNotCompleteText));
            EXPECT_TRUE(form.Visible());
            ASSERT_EQ(Control("release"), "ok");
            ASSERT_TRUE(WaitWalk(form.InterfaceTable));
            EXPECT_EQ(form.ListView1->Items().Count(), 2);
        });
    });
}

}  // namespace
