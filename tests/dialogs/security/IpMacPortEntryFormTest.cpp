// The entry form shared by ARP spoofing prevention and DHCP server screening, each dialog opened through its menu
// command against the simulator: one table of what tells the two apart (the Set caption, the misplaced-dot
// message, a port required on Add and Set, Delete with or without the port list, Add after a read), driven through
// the same controls of the shared form.
#include "Arpspoofingpreventmgmtformunit.h"
#include "Filterdhcppermitformunit.h"
#include "IpMacPortEntryForm.h"
#include "SecurityDialogTest.h"

#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace dialogtest;
using namespace sectest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

using Driver = std::function<void(TIpMacPortEntryForm&)>;
// Declared ahead so EntryDialog can hold a pointer to one of its member functions.
class IpMacPortEntryFormTest;

struct EntryDialog {
    const char* name;
    // Points at OpenArp or OpenDhcp; Open calls it on the running fixture.
    void (IpMacPortEntryFormTest::*open)(const Driver&);
    std::string entry;
    const char* setCaption;
    const char* misplacedDot;  // the message for "10..0.9"
    const char* addNeedsPort;  // empty: Add goes out without the port list
    const char* setNeedsPort;  // empty: Set sends the boxes as they stand
    // deleteSendsPorts means Delete puts the port mask before destroy. addOpenAfterRead means Add
    // is enabled after Get drops the selection.
    bool deleteSendsPorts;
    bool addOpenAfterRead;
};

// The key of the one row SetUp seeds; its column 3 is given port 1 there.
const std::string Row = "10.0.0.1.0.17.34.51.68.85";            // 10.0.0.1, 00-11-22-33-44-55
const std::string NewRow = "10.0.0.9.170.187.204.221.238.255";  // 10.0.0.9, AA-BB-CC-DD-EE-FF

class IpMacPortEntryFormTest : public DedicatedDialogTest, public ::testing::WithParamInterface<const EntryDialog*> {
public:
    template <typename Form>
    void OpenAs(const char* handler, const Driver& driver) {
        // Adapts the concrete form to a Driver that only knows the shared TIpMacPortEntryForm.
        RunCommand<Form>(handler, [&](Form& form) { driver(form); });
    }
    void OpenArp(const Driver& driver) { OpenAs<TARPSpoofingPreventMgmtForm>("ARPSpoofingPrevention1Click", driver); }
    void OpenDhcp(const Driver& driver) { OpenAs<TFilterDHCPPermitForm>("FilterDHCPPermitTable1Click", driver); }

protected:
    // Returns Arp or Dhcp, from the values given to INSTANTIATE_TEST_SUITE_P.
    const EntryDialog& dialog() const { return *GetParam(); }
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedRows(dialog().entry, Row);
        // Port 1 (0x80) on Row. The Delete test adds box 2 to it, and the Set test clears it.
        ASSERT_EQ(Control("set-rw " + Cell(3, Row) + " hex 8000000000000000"), "ok");
    }
    // Calls the dialog's opener through the member pointer, on this fixture.
    void Open(const Driver& driver) { (this->*dialog().open)(driver); }
    std::string Cell(int column, const std::string& instance) const {
        return dialog().entry + "." + std::to_string(column) + "." + instance;
    }
    static void NewKeys(TIpMacPortEntryForm& form) {
        ASSERT_TRUE(TypeText(form.edtIpAddr, "10.0.0.9"));
        ASSERT_TRUE(TypeText(form.edtMacAddr, "AABBCCDDEEFF"));
    }
    // The varbinds of the one SET since the mark.
    std::vector<std::string> OneSet() const {
        const std::vector<std::string> sets = Pdus("SET");
        EXPECT_EQ(sets.size(), 1u);
        return sets.empty() ? std::vector<std::string>() : Varbinds(sets[0]);
    }
};

// Arp's Edit button reads "Set" and its message carries three spaces. Add and Set need no port,
// Delete sends the mask, and Add opens after a read.
const EntryDialog Arp{"ArpSpoofing",
                      &IpMacPortEntryFormTest::OpenArp,
                      "1.3.6.1.4.1.32473.12.62.3.1.1",
                      "Set",
                      "Please input a valid   IP",
                      "",
                      "",
                      true,
                      true};
const EntryDialog Dhcp{"DhcpPermit",
                       &IpMacPortEntryFormTest::OpenDhcp,
                       "1.3.6.1.4.1.32473.12.37.1.1.1",
                       "Edit",
                       "Please input a valid IP",
                       "Please select at least one port to add.",
                       "Please select at least one port to edit.",
                       false,
                       false};

TEST_P(IpMacPortEntryFormTest, SetCaptionAndAMisplacedDotMessageBeforeAnySet) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpMacPortEntryForm& form) {
        EXPECT_EQ(form.btnEdit->Caption(), dialog().setCaption);
        ASSERT_TRUE(TypeText(form.edtIpAddr, "10..0.9"));
        ASSERT_TRUE(TypeText(form.edtMacAddr, "AABBCCDDEEFF"));
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.btnAdd));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{dialog().misplacedDot});
        EXPECT_TRUE(NothingSent("SET"));
    });
}

TEST_P(IpMacPortEntryFormTest, AddAndSetWithNoPortTickedAreRefusedOrSentWithoutAList) {
    ui::MessageBoxRecorder boxes;
    std::vector<std::string> messages;
    Open([&](TIpMacPortEntryForm& form) {
        NewKeys(form);
        ASSERT_TRUE(UserClick(form.btnAdd));
        // A non-empty message marks a dialog that refuses Add with no port. Otherwise Add goes out
        // with the createAndGo RowStatus in column 4 alone.
        if (*dialog().addNeedsPort) {
            messages.push_back(dialog().addNeedsPort);
            EXPECT_TRUE(NothingSent("SET"));
        } else {
            EXPECT_THAT(OneSet(), ElementsAre(Cell(4, NewRow) + "=INTEGER:4"));
        }

        form.ListView1->SetItemIndex(0);
        ASSERT_EQ(form.edtIpAddr->Text(), "10.0.0.1");
        // Clears box 0, the stored port 1. Arp then writes a zero mask and active (1); Dhcp
        // refuses.
        form.Ports->UncheckAllPorts();
        MarkLog();
        ASSERT_TRUE(UserClick(form.btnEdit));
        if (*dialog().setNeedsPort) {
            messages.push_back(dialog().setNeedsPort);
            EXPECT_TRUE(NothingSent("SET"));
        } else {
            EXPECT_THAT(OneSet(), ElementsAre(Cell(3, Row) + "=HEX:0000000000000000", Cell(4, Row) + "=INTEGER:1"));
        }
        EXPECT_EQ(BoxTexts(boxes), messages);
    });
}

TEST_P(IpMacPortEntryFormTest, DeleteOfASelectedRowSendsDestroyWithOrWithoutThePortList) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpMacPortEntryForm& form) {
        form.ListView1->SetItemIndex(0);
        // Box 2 is port 3. Joined with the stored port 1, the mask becomes 0x80 | 0x20 = 0xA0.
        form.Ports->PortCheckBoxes.Box(2)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.btnDelete));
        const std::string destroy = Cell(4, Row) + "=INTEGER:6";
        if (dialog().deleteSendsPorts) {
            EXPECT_THAT(OneSet(), ElementsAre(Cell(3, Row) + "=HEX:A000000000000000", destroy));
        } else {
            EXPECT_THAT(OneSet(), ElementsAre(destroy));
        }
        // The destroyed row leaves the list empty.
        EXPECT_EQ(form.ListView1->Items().Count(), 0);
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_P(IpMacPortEntryFormTest, AddAfterARefreshUntilAClickOnNoRow) {
    Open([&](TIpMacPortEntryForm& form) {
        EXPECT_TRUE(form.btnAdd->Enabled());
        form.ListView1->SetItemIndex(0);
        EXPECT_FALSE(form.btnAdd->Enabled());
        ASSERT_TRUE(UserClick(form.btnGet));
        // Get leaves no row selected. Only Arp reopens Add here; Dhcp waits for the click on the
        // empty area.
        EXPECT_FALSE(form.ListView1->Selected());
        EXPECT_EQ(form.btnAdd->Enabled(), dialog().addOpenAfterRead);
        ClickEmptyPartOf(*form.ListView1);
        EXPECT_TRUE(form.btnAdd->Enabled());
        EXPECT_TRUE(NothingSent("SET"));
    });
}

// Each test runs once per dialog, named by its name field, for example ArpSpoofing.
INSTANTIATE_TEST_SUITE_P(Dialogs, IpMacPortEntryFormTest, ::testing::Values(&Arp, &Dhcp),
                         [](const ::testing::TestParamInfo<const EntryDialog*>& info) {
                             return std::string(info.param->name);
                         });

}  // namespace
