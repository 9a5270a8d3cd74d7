// The trusted hosts against the simulator, opened through their menu command: the add form's address checks in
// their order (the first group 224 and above refused, 223 accepted), the mask required when ticked, the address
// sent as typed with its box clear, and Delete.
#include "DedicatedDialogFixture.h"
#include "Hosttableformeditunit.h"
#include "Hosttableformunit.h"

#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// Entry of the trusted host table; a row's instance is its index alone.
const std::string Entry = "1.3.6.1.4.1.32473.12.1.2.10.1.1";

// Cell(2, "5") gives Entry + ".2.5", the address cell of host 5.
std::string Cell(int column, const std::string& instance) {
    return Entry + "." + std::to_string(column) + "." + instance;
}

class HostTableFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Seeds two rows, with indexes 1 and 2, so every test opens on a count of two.
        SeedRows(Entry, "1 2");
    }
    // Opens through the menu command and runs driver only once the Hosts table's first read is
    // idle, so the row counts below are settled.
    void Open(const std::function<void(THostTableForm&)>& driver) {
        OpenWhenIdle<THostTableForm>(
            "TrustHostTable1Click", [](THostTableForm& form) -> const DialogTable& { return form.Hosts; }, driver);
    }
    // Add, with addForm driving the add form while it is shown; then waits for the table's read.
    static void Add(THostTableForm& form, const std::function<void(THostTableEditForm&)>& addForm) {
        // Stays false if the click never showed a modal, which the check after the click reports.
        bool shown = false;
        // The hook has to be set before the click, because the click does not return until the
        // modal add form closes.
        ui::TestHooks::RunInNextModal([&](ui::Form&) {
            shown = true;
            addForm(*form.EditForm);
            // If the driver left the add form open, Close ends the modal so that the Add click can
            // return.
            if (form.EditForm->ModalResult() == ui::mrNone) UserClick(form.EditForm->CloseButton);
        });
        ASSERT_TRUE(UserClick(form.AddButton));
        EXPECT_TRUE(shown);
        // Waits for the table's re-read so the list reflects any SET the add form sent.
        ASSERT_TRUE(WaitIdle(form.Hosts));
    }
};

TEST_F(HostTableFormTest, TheAddressChecksRunInTheirOrderWithTheIpBoxTicked) {
    struct Case {
        const char* ip;
        const char* message;
    };
    // Each address stops at the first check it fails, in this order: empty, then all zeros and all
    // ones, then a leading 127 (1271.1.1.1 included, as its message shows), then the format
    // checks. The format checks refuse a first group of 224 or above and any group above 255; the
    // doubled dot gets its own capitalised message.
    const Case refused[] = {
        {"", "IP Address can't be empty"},
        {"0.0.0.0", "you can't input this ip address"},
        {"255.255.255.255", "you can't input this ip address"},
        {"127.0.0.1", "you can't input ip address like 127.*.*.*"},
        {"1271.1.1.1", "you can't input ip address like 127.*.*.*"},
        {"10", "Please input a valid ip"},
        {"a.1.1.1", "Please input a valid ip"},
        {"224.0.0.1", "Please input a valid ip"},
        {"247.0.0.1", "Please input a valid ip"},
        {"255.1.1.1", "Please input a valid ip"},
        {"10..1.1", "Please input a valid IP"},
        {"10.1.1.300", "Please input a valid ip"},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](THostTableForm& form) {
        EXPECT_EQ(form.Caption(), "Trusted Host Table: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        Add(form, [&](THostTableEditForm& add) {
            EXPECT_EQ(add.Caption(), "Trusted Host Table: 127.0.0.1 (Add)");
            // The add form fixes the status at createAndGo, which is the 4 the SET below carries.
            EXPECT_EQ(add.StatusComboBox->Text(), "createAndGo");
            EXPECT_FALSE(add.StatusComboBox->Enabled());
            EXPECT_TRUE(add.IndexCBox->Checked());
            EXPECT_FALSE(add.IPCBox->Checked());
            // A valid index is typed first, so that only the address can be refused.
            ASSERT_TRUE(TypeText(add.IndexEdit, "5"));
            // The address checks run only with this box ticked, and it starts clear.
            add.IPCBox->SetChecked(true);
            for (const Case& c : refused) {
                SCOPED_TRACE(c.ip);
                // Cleared for each case, so each case expects exactly its one message.
                boxes.Clear();
                add.IpEdit->SetText(c.ip);
                ASSERT_TRUE(UserClick(add.SetButton));
                EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message});
                EXPECT_EQ(add.ModalResult(), ui::mrNone);  // stays open
            }
            // None of the refusals sent anything.
            EXPECT_TRUE(NothingSent("SET"));
            boxes.Clear();
            // 223, just below the first refused group, passes every check and closes the form.
            add.IpEdit->SetText("223.1.1.1");
            ASSERT_TRUE(UserClick(add.SetButton));
            EXPECT_NE(add.ModalResult(), ui::mrNone);  // closes
        });
        // The accepted Set raised no message since the last clear.
        EXPECT_TRUE(boxes.Calls().empty());
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // Column 2 takes the address and column 3 the status 4, both at index 5.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]),
                    ElementsAre(Cell(2, "5") + "=IPADDRESS:223.1.1.1", Cell(3, "5") + "=INTEGER:4"));
        // The re-read shows the new host as a third row, and the count caption follows it.
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
    });
}

// An index left empty names no host: the add form says so, stays open and nothing is sent.
TEST_F(HostTableFormTest, AddWithTheIndexLeftEmptySendsNothing) {
    ui::MessageBoxRecorder boxes;
    Open([&](THostTableForm& form) {
        Add(form, [&](THostTableEditForm& add) {
            // The index box is ticked by default but its edit is empty, so Set is refused for the
            // index.
            add.IpEdit->SetText("10.1.1.1");
            ASSERT_TRUE(UserClick(add.SetButton));
            EXPECT_EQ(BoxTexts(boxes),
                      std::vector<std::string>{"Bad value of the associated SNMP variable's (partial) data! (Index)"});
            EXPECT_EQ(add.ModalResult(), ui::mrNone);
        });
        EXPECT_TRUE(NothingSent("SET"));
        // Still the two seeded rows, and no cell is left marked invalid.
        EXPECT_EQ(form.ListView1->Items().Count(), 2);
        EXPECT_TRUE(NoInvalidBits(form.Hosts));
    });
}

// A ticked mask box needs a mask and sends it; a clear IP box sends the address unchecked.
TEST_F(HostTableFormTest, ATickedMaskIsRequiredAndAClearIpBoxSkipsTheChecks) {
    ui::MessageBoxRecorder boxes;
    Open([&](THostTableForm& form) {
        Add(form, [&](THostTableEditForm& add) {
            add.IndexEdit->SetText("7");
            // With the IP box clear, this 127 address, refused when the box is ticked, is sent as
            // typed.
            add.IpEdit->SetText("127.0.0.9");
            // Ticking the mask box makes the mask required, so the first Set refuses while the
            // mask is empty.
            add.IPnetCBox->SetChecked(true);
            ASSERT_TRUE(UserClick(add.SetButton));
            EXPECT_EQ(BoxTexts(boxes),
                      std::vector<std::string>{"you have choosed the Trust Host IP Subnet Mask,it can't be empty"});
            EXPECT_TRUE(NothingSent("SET"));
            add.IPSubnetEdit->SetText("255.255.255.0");
            // With a mask, this Set goes out and closes the form, so Add's hook has nothing to
            // close.
            ASSERT_TRUE(UserClick(add.SetButton));
        });
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // Column 4 carries the mask, after the address and the status.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]),
                    ElementsAre(Cell(2, "7") + "=IPADDRESS:127.0.0.9", Cell(3, "7") + "=INTEGER:4",
                                Cell(4, "7") + "=IPADDRESS:255.255.255.0"));
        EXPECT_TRUE(NoInvalidBits(form.Hosts));
        // The next Add starts with the mask box clear again.
        Add(form, [&](THostTableEditForm& add) {
            EXPECT_FALSE(add.IPnetCBox->Checked());
            EXPECT_EQ(add.IPSubnetEdit->Text(), "");
            EXPECT_EQ(add.IndexEdit->Text(), "");
        });
    });
}

TEST_F(HostTableFormTest, DeleteNeedsARowAndSendsDestroyAlone) {
    ui::MessageBoxRecorder boxes;
    Open([&](THostTableForm& form) {
        // Without a row Delete is disabled: the user's click on it does nothing.
        EXPECT_FALSE(form.DeleteButton->Enabled());
        // A real mouse click at the button's centre, so only its disabled state stops it.
        LeftClickAt(form.DeleteButton->Widget(), QRectF(form.DeleteButton->Widget()->rect()).center());
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_TRUE(NothingSent("SET"));
        boxes.Clear();
        // Row 1 is the host with index 2, and Add stays enabled while a row is selected.
        form.ListView1->SetItemIndex(1);
        EXPECT_TRUE(form.AddButton->Enabled());
        ASSERT_TRUE(UserClick(form.DeleteButton));
        ASSERT_TRUE(WaitIdle(form.Hosts));
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // Only the status column goes out, with 6 for destroy, at index 2.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]), ElementsAre(Cell(3, "2") + "=INTEGER:6"));
        EXPECT_EQ(form.ListView1->Items().Count(), 1);
        EXPECT_EQ(form.StaticText1->Caption(), "1");
        // Delete is disabled again once its row is gone.
        EXPECT_FALSE(form.DeleteButton->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.Hosts));
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

}  // namespace
