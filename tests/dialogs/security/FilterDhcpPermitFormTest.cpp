// The DHCP server screening permit table against the simulator, opened through its menu command: the port
// messages (a twelve-unit stack whose unit 7 reads "Not_Exist" included), the keys locked with a selected row,
// Delete sending destroy alone, and Add closed after a Refresh until a click leaves no row selected.
#include "CheckGrid.h"
#include "Filterdhcppermitformunit.h"
#include "SecurityDialogTest.h"

#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using namespace sectest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// Each row's instance is the permit's IP octets followed by its MAC octets, as the two instances
// below show, and Cell puts the column between this entry and that instance.
const std::string Entry = "1.3.6.1.4.1.32473.12.37.1.1.1";
const std::string Permit = "10.0.0.1.0.17.34.51.68.85";            // 10.0.0.1, 00-11-22-33-44-55
const std::string NewPermit = "10.0.0.9.170.187.204.221.238.255";  // 10.0.0.9, AA-BB-CC-DD-EE-FF

// Joins entry, column and instance with dots, so Cell(4, Permit) is Entry +
// ".4.10.0.0.1.0.17.34.51.68.85".
std::string Cell(int column, const std::string& instance) {
    return Entry + "." + std::to_string(column) + "." + instance;
}

class FilterDhcpPermitFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Seeds the single row every test finds on opening, keyed by Permit.
        SeedRows(Entry, Permit);
    }
    // Runs the dialog's menu command and hands the shown form to driver.
    void Open(const std::function<void(TFilterDHCPPermitForm&)>& driver) {
        RunCommand<TFilterDHCPPermitForm>("FilterDHCPPermitTable1Click", driver);
    }
    // These two keys make up NewPermit's instance: the address's four octets, then the MAC's six.
    static void NewKeys(TFilterDHCPPermitForm& form) {
        form.edtIpAddr->SetText("10.0.0.9");
        form.edtMacAddr->SetText("AABBCCDDEEFF");
    }
};

TEST_F(FilterDhcpPermitFormTest, AddAndEditNeedAPortAndAddClosesAfterARefresh) {
    ui::MessageBoxRecorder boxes;
    Open([&](TFilterDHCPPermitForm& form) {
        EXPECT_EQ(form.Caption(), "DHCP Server Filter Permit Table: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 1);
        NewKeys(form);
        // No port is ticked yet, so this Add raises only the first of the two expected messages
        // and sends nothing.
        ASSERT_TRUE(UserClick(form.btnAdd));
        // Selecting a row locks both key edits and Add.
        form.ListView1->SetItemIndex(0);
        EXPECT_FALSE(form.edtIpAddr->Enabled());
        EXPECT_FALSE(form.edtMacAddr->Enabled());
        EXPECT_FALSE(form.btnAdd->Enabled());
        // With every port clear, Edit refuses with the second message, so neither click sends a
        // SET.
        form.Ports->UncheckAllPorts();
        ASSERT_TRUE(UserClick(form.btnEdit));
        EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{"Please select at least one port to add.",
                                                             "Please select at least one port to edit."}));
        EXPECT_TRUE(NothingSent("SET"));

        // Clearing the selection unlocks the keys for a fresh Add, and box 3 is then the only port
        // ticked.
        form.ListView1->ClearSelection();
        NewKeys(form);
        form.Ports->PortCheckBoxes.Box(3)->SetChecked(true);
        // Marks the log so that Pdus("SET") below counts only this Add's write.
        MarkLog();
        ASSERT_TRUE(UserClick(form.btnAdd));
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // Box 3, the fourth port, is the fourth bit from the top of the first octet, hence 10
        // there; column 4 carries 4, createAndGo, beside the port list.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]),
                    ElementsAre(Cell(3, NewPermit) + "=HEX:1000000000000000", Cell(4, NewPermit) + "=INTEGER:4"));
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        // Closed after the write's read, open again after a click on no row.
        EXPECT_FALSE(form.btnAdd->Enabled());
        ClickEmptyPartOf(*form.ListView1);
        EXPECT_TRUE(form.btnAdd->Enabled());
        // Still the two messages from before, so the successful Add raised none.
        EXPECT_EQ(boxes.Calls().size(), 2u);
    });
}

TEST_F(FilterDhcpPermitFormTest, DeleteSendsDestroyAloneAfterTheKeyChecks) {
    ui::MessageBoxRecorder boxes;
    Open([&](TFilterDHCPPermitForm& form) {
        // Delete works on the selected row; the ticked port shows that the write still carries no
        // port list.
        form.ListView1->SetItemIndex(0);
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.btnDelete));
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // Only the status column goes out, with 6 for destroy; the row is named by its instance
        // alone.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]), ElementsAre(Cell(4, Permit) + "=INTEGER:6"));
        EXPECT_EQ(form.ListView1->Items().Count(), 0);
        // The count caption follows the re-read table down to zero.
        EXPECT_EQ(form.StaticText1->Caption(), "0");
        EXPECT_TRUE(NoInvalidBits(form.Permits));
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(FilterDhcpPermitFormTest, APortOfTheAbsentUnitIsNoPort) {
    // A twelve-unit stack in which unit 7 reports Not_Exist and the others exist.
    StackStateScope stack("enabled", TwelveUnitsWithoutUnitSeven("Not_Exist", "exist"));
    ui::MessageBoxRecorder boxes;
    Open([&](TFilterDHCPPermitForm& form) {
        // 768 boxes is twelve units of 64, so the absent unit still has its boxes.
        ASSERT_EQ(form.Ports->PortCheckBoxes.Count(), 768u);
        NewKeys(form);
        // A tick on unit 7 counts as no port, so Add refuses as if nothing were ticked.
        form.Ports->PortCheckBoxes.Box(PortBox(7, 3))->SetChecked(true);
        ASSERT_TRUE(UserClick(form.btnAdd));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Please select at least one port to add."});
        EXPECT_TRUE(NothingSent("SET"));
        // Port 48 of unit 12 is a real port, so Add now writes once and raises no second message.
        form.Ports->PortCheckBoxes.Box(PortBox(12, 48))->SetChecked(true);
        ASSERT_TRUE(UserClick(form.btnAdd));
        EXPECT_EQ(Pdus("SET").size(), 1u);
        EXPECT_EQ(boxes.Calls().size(), 1u);
    });
}

}  // namespace
