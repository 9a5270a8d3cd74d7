// The system log server dialog and its add/edit form against the simulator: the port, address and createAndGo
// checks of an add, an address used once on Add and Edit, empty fields and an edit's 0.0.0.0 left out, Delete.
#include "IpSystemDialogTest.h"
#include "Loghosteditunit.h"
#include "Systemloghostunit.h"

#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using namespace ipsystemtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Name of the command Open runs to show the system log server dialog; the Add, Edit and Delete
// buttons used below belong to the dialog it shows.
constexpr const char* Handler = "SystemLogServerTable1Click";
const std::string Entry = "1.3.6.1.4.1.32473.12.12.2.1";
// The one text that every refused port raises: 513, 515, 5999 and 65536 all get it, while 514,
// 6000 and 65535 pass the check.
constexpr const char* PortMessage = "The range of UDP Port for syslog is 514 or 6000-65535.";

// One add or edit form's input, which Fill applies field by field.
struct Server {
    const char* Index;  // null: none chosen
    std::string Port, Address;
    // Null leaves the row status combo as the form opened it, which on Add is "active".
    const char* RowStatus;
};

class SystemLogHostFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedRows(Entry, "1 2");
        ASSERT_EQ(Control("set-rw " + Entry + ".2.1 ip 10.0.0.1"), "ok");
        ASSERT_EQ(Control("set-rw " + Entry + ".2.2 ip 10.0.0.2"), "ok");
        for (const char* index : {"1", "2"}) ASSERT_EQ(Control("set-rw " + Entry + ".5." + index + " int 514"), "ok");
    }
    // Shows the dialog through Handler and passes it to driver; ServerTable is also the table the
    // tests later give to WaitIdle.
    void Open(const std::function<void(TSystemLogHostForm&)>& driver) {
        OpenWhenIdle<TSystemLogHostForm>(
            Handler, [](TSystemLogHostForm& form) -> DialogTable& { return form.ServerTable; }, driver);
    }
    // Clicks opener, runs fill in the edit form it shows, and presses Set. The hook is registered
    // before the click so that it is in place when the click shows the form. shown stays false if
    // opener never showed the form, and the last check reports that.
    static void RunEditForm(ui::Button* opener, const std::function<void(TLogHostEditForm&)>& fill) {
        bool shown = false;
        OnNextModal<TLogHostEditForm>(shown, [&](TLogHostEditForm& edit) {
            fill(edit);
            UserClick(edit.SetButton);
        });
        ASSERT_TRUE(UserClick(opener));
        EXPECT_TRUE(shown);
    }
    // A null Index or RowStatus leaves that combo untouched, so a case can test an unchosen field.
    // An empty Port is accepted on an add and then no column 5 is sent; an empty Address is
    // refused.
    static void Fill(TLogHostEditForm& edit, const Server& server) {
        if (server.Index) ChooseItem(edit.cbxIndex, server.Index);
        TypeText(edit.PortEdit, server.Port);
        TypeText(edit.IPAddrEdit, server.Address);
        if (server.RowStatus) ChooseItem(edit.RowComboBox, server.RowStatus);
    }
};

TEST_F(SystemLogHostFormTest, AddChecksTheIndexPortAddressAndRowStatus) {
    struct Case {
        Server Typed;
        const char* Message;
    };
    const char* index3 = "swSysLogServerIndex-3";
    const Case cases[] = {
        {{nullptr, "", "10.0.0.9", "createAndGo"}, "Index is needed."},
        {{index3, "513", "10.0.0.9", "createAndGo"}, PortMessage},
        {{index3, "515", "10.0.0.9", "createAndGo"}, PortMessage},
        {{index3, "5999", "10.0.0.9", "createAndGo"}, PortMessage},
        {{index3, "65536", "10.0.0.9", "createAndGo"}, PortMessage},
        {{index3, "", "", "createAndGo"}, "IP Address should be set."},
        {{index3, "", "127.0.0.1", "createAndGo"}, "IP Address in not valid."},
        {{index3, "", "255.255.255.255", "createAndGo"}, "IP Address in not valid."},
        {{index3, "", "10.0.0.2", "createAndGo"}, "IP Address must be different."},
        {{index3, "", "10.0.0.9", nullptr}, "State should be createAndGo."},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](TSystemLogHostForm& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Message);
            // Cleared for each case, so ElementsAre proves that this case alone raised exactly one
            // box.
            boxes.Clear();
            RunEditForm(form.AddButton, [&](TLogHostEditForm& edit) {
                EXPECT_EQ(edit.Caption(), "System Log Server Table: 127.0.0.1 (Add)");
                // The add form opens on "active", which the last case keeps; it is refused because
                // an add must be createAndGo.
                EXPECT_EQ(edit.RowComboBox->Text(), "active");
                Fill(edit, c.Typed);
            });
            EXPECT_THAT(BoxTexts(boxes), ElementsAre(c.Message));
            EXPECT_TRUE(NothingSent("SET"));
        }
    });
}

TEST_F(SystemLogHostFormTest, AnAddSendsCreateAndGoWithTheFieldsGivenAndAcceptsTheSyslogPorts) {
    struct Case {
        Server Typed;
        std::vector<std::string> Varbinds;
    };
    const Case cases[] = {
        {{"swSysLogServerIndex-3", "", "0.0.0.0", "createAndGo"},
         {"2.3=IPADDRESS:0.0.0.0", "3.3=INTEGER:0", "4.3=INTEGER:1", "6.3=INTEGER:2", "7.3=INTEGER:4"}},
        {{"swSysLogServerIndex-4", "514", "10.0.0.4", "createAndGo"},
         {"2.4=IPADDRESS:10.0.0.4", "3.4=INTEGER:0", "4.4=INTEGER:1", "5.4=INTEGER:514", "6.4=INTEGER:2",
          "7.4=INTEGER:4"}},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](TSystemLogHostForm& form) {
        // The two seeded rows. Each accepted add grows the list by one, to 3 and then 4.
        int rows = 2;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Typed.Index);
            // Marks the log before each add so that Pdus("SET") holds only this add's write.
            MarkLog();
            RunEditForm(form.AddButton, [&](TLogHostEditForm& edit) { Fill(edit, c.Typed); });
            ASSERT_TRUE(WaitIdle(form.ServerTable));
            EXPECT_THAT(BoxTexts(boxes), IsEmpty());
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_EQ(ColumnVarbinds(sets[0], Entry), c.Varbinds);
            EXPECT_EQ(form.ListView1->Items().Count(), ++rows);
        }
        // The other two ports at the range's ends pass the check too.
        for (const char* port : {"6000", "65535"}) {
            SCOPED_TRACE(port);
            // Cleared for each pass, so the single box counted is this pass's refusal by the
            // switch.
            boxes.Clear();
            MarkLog();
            RunEditForm(form.AddButton, [&](TLogHostEditForm& edit) {
                Fill(edit, {"swSysLogServerIndex-1", port, "10.0.0.7", "createAndGo"});
            });
            ASSERT_TRUE(WaitIdle(form.ServerTable));
            // Index 1 exists: the switch refuses the create, and says so.
            EXPECT_EQ(Pdus("SET").size(), 1u);
            EXPECT_EQ(boxes.Calls().size(), 1u);
        }
    });
}

// "10.0.0.0009" passes the host-address check but is no IP address: the form says so and stays open with what was
// typed, and a corrected address then goes.
TEST_F(SystemLogHostFormTest, AnAddressThatDoesNotConvertKeepsTheFormOpenWithItsMessage) {
    ui::MessageBoxRecorder boxes;
    Open([&](TSystemLogHostForm& form) {
        bool shown = false;
        OnNextModal<TLogHostEditForm>(shown, [&](TLogHostEditForm& edit) {
            Fill(edit, {"swSysLogServerIndex-3", "514", "10.0.0.0009", "createAndGo"});
            ASSERT_TRUE(UserClick(edit.SetButton));
            // The Set with the unconvertible address leaves ModalResult at mrNone, so the form
            // stays open and keeps its typed fields, as checked next.
            EXPECT_EQ(edit.ModalResult(), ui::mrNone);
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_THAT(boxes.Calls()[0].Text, ::testing::HasSubstr("Bad value"));
            EXPECT_TRUE(NothingSent("SET"));
            EXPECT_EQ(edit.IPAddrEdit->Text(), "10.0.0.0009");
            EXPECT_EQ(edit.cbxIndex->Text(), "swSysLogServerIndex-3");

            // Emptied before typing, so the corrected address replaces the bad one instead of
            // joining it.
            edit.IPAddrEdit->SetText("");
            TypeText(edit.IPAddrEdit, "10.0.0.9");
            ASSERT_TRUE(UserClick(edit.SetButton));
            // A result other than mrNone means the form closes on this Set.
            EXPECT_NE(edit.ModalResult(), ui::mrNone);
        });
        ASSERT_TRUE(UserClick(form.AddButton));
        EXPECT_TRUE(shown);
        ASSERT_TRUE(WaitIdle(form.ServerTable));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(ColumnVarbinds(sets[0], Entry), ::testing::Contains("2.3=IPADDRESS:10.0.0.9"));
        // The single accepted add grows the two seeded rows to three.
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
    });
    // Still one box after the form has closed, so the corrected Set raised none.
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST_F(SystemLogHostFormTest, AnEditKeepsItsOwnAddressButNotAnothersAndNeverWritesZeros) {
    ui::MessageBoxRecorder boxes;
    Open([&](TSystemLogHostForm& form) {
        // Item 0 is row 1, the row holding 10.0.0.1.
        form.ListView1->SetItemIndex(0);
        RunEditForm(form.EditButton, [&](TLogHostEditForm& edit) {
            EXPECT_EQ(edit.Caption(), "System Log Server Table: 127.0.0.1 (Edit)");
            // Index and row status are locked on Edit, so only the address and port can change.
            EXPECT_FALSE(edit.cbxIndex->Enabled());
            EXPECT_FALSE(edit.RowComboBox->Enabled());
            EXPECT_EQ(edit.IPAddrEdit->Text(), "10.0.0.1");
            edit.IPAddrEdit->SetText("10.0.0.2");
        });
        EXPECT_THAT(BoxTexts(boxes), ElementsAre("IP Address must be different."));
        EXPECT_TRUE(NothingSent("SET"));

        // Each pass edits row 1 again with port 6000: first keeping its own address, then with
        // 0.0.0.0.
        for (const char* address : {"10.0.0.1", "0.0.0.0"}) {
            SCOPED_TRACE(address);
            boxes.Clear();
            MarkLog();
            form.ListView1->SetItemIndex(0);
            RunEditForm(form.EditButton, [&](TLogHostEditForm& edit) {
                edit.IPAddrEdit->SetText(address);
                // The edit form opens with the row's port 514, so the field is emptied before 6000
                // is typed.
                edit.PortEdit->SetText("");
                TypeText(edit.PortEdit, "6000");
            });
            ASSERT_TRUE(WaitIdle(form.ServerTable));
            EXPECT_THAT(BoxTexts(boxes), IsEmpty());
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            const std::vector<std::string> varbinds = ColumnVarbinds(sets[0], Entry);
            EXPECT_THAT(varbinds, ::testing::Contains("5.1=INTEGER:6000"));
            EXPECT_EQ(std::count(varbinds.begin(), varbinds.end(), "2.1=IPADDRESS:10.0.0.1"),
                      std::string(address) == "10.0.0.1" ? 1 : 0);
            for (const std::string& varbind : varbinds) {
                // rfind at position 0 matches only a prefix, so this fails for any column 7
                // varbind.
                EXPECT_NE(varbind.rfind("7.", 0), 0u) << varbind;  // no Row Status
                EXPECT_NE(varbind, "2.1=IPADDRESS:0.0.0.0");
            }
        }
    });
}

TEST_F(SystemLogHostFormTest, DeleteDestroysTheSelectedServerAlone) {
    ui::MessageBoxRecorder boxes;
    Open([&](TSystemLogHostForm& form) {
        // Item 1 is row 2, the row holding 10.0.0.2.
        form.ListView1->SetItemIndex(1);
        ASSERT_TRUE(UserClick(form.DeleteButton));
        ASSERT_TRUE(WaitIdle(form.ServerTable));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // The SET carries a single varbind: column 7 of row 2 set to 6, the RowStatus value for
        // destroy.
        EXPECT_THAT(ColumnVarbinds(sets[0], Entry), ElementsAre("7.2=INTEGER:6"));
        EXPECT_EQ(form.ListView1->Items().Count(), 1);
        // StaticText1 shows how many rows are left.
        EXPECT_EQ(form.StaticText1->Caption(), "1");
        // After the delete, both Delete and Edit are disabled.
        EXPECT_FALSE(form.DeleteButton->Enabled());
        EXPECT_FALSE(form.EditButton->Enabled());
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
    });
}

}  // namespace
