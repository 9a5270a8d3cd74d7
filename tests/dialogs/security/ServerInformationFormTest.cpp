// The authentication server table against the simulator, opened through its menu command: the two-key rows, the
// duplicate pair, the optional columns left out when empty, Edit, the destroy roads, the locked keys, and the key
// written only when typed.
#include "DedicatedDialogFixture.h"
#include "Serverinfounit.h"

#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <QLineEdit>

#include <functional>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Object identifier of the server table's entry; each cell's identifier is built from it by Cell.
const std::string Entry = "1.3.6.1.4.1.32473.12.5.10.1";

// Builds one cell's identifier as the entry, the column, then the row instance, which here is the
// server address followed by the protocol's number. For example, Cell(3, "10.0.0.1.4") gives Entry
// + ".3.10.0.0.1.4", the port of the radius row.
std::string Cell(int column, const std::string& instance) {
    return Entry + "." + std::to_string(column) + "." + instance;
}

// Every test drives the form from inside the menu command's modal run, against a simulator seeded
// with two rows that share one address.
class ServerInformationFormTest : public DedicatedDialogTest {
protected:
    // 10.0.0.1 with tacacs and with radius.
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // SeedRows takes instances separated by spaces, and the last number of each is the
        // protocol, so the two rows differ only in protocol.
        SeedRows(Entry, "10.0.0.1.1 10.0.0.1.4");
    }
    // Runs the menu command and calls driver while the form is open, so every assertion on the
    // form sits inside driver.
    void Open(const std::function<void(TServerInformationForm&)>& driver) {
        RunCommand<TServerInformationForm>("ServerInformation1Click", driver);
    }
    // Setting the item index is enough for the form to fill its editors from that row, as the
    // first test checks.
    static void Select(TServerInformationForm& form, int row) { form.ListView1->SetItemIndex(row); }
    // Expects exactly one SET since the last MarkLog and returns its varbinds. With none it
    // returns an empty list, so the caller's match fails readably instead of indexing past the
    // end.
    std::vector<std::string> OneSet() const {
        const std::vector<std::string> sets = Pdus("SET");
        EXPECT_EQ(sets.size(), 1u);
        return sets.empty() ? std::vector<std::string>() : Varbinds(sets[0]);
    }
};

// Row 1 is the radius row, instance 4. The counter label shows the row count, and a new row's
// state starts at createAndGo. Selecting a row locks its two keys, address and protocol, and
// disables Add. Clearing the selection empties the editors and unlocks them.
TEST_F(ServerInformationFormTest, OpensWithTheServersAndLocksTheKeysOfASelectedRow) {
    Open([&](TServerInformationForm& form) {
        EXPECT_EQ(form.Caption(), "Server Information: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        EXPECT_EQ(form.Static->Caption(), "2");
        EXPECT_EQ(form.ListView1->Items()[1]->Caption(), "10.0.0.1");
        EXPECT_EQ(form.ListView1->Items()[1]->SubItems()[0], "radius");
        EXPECT_EQ(form.RowComboBox->Text(), "createAndGo");
        EXPECT_FALSE(form.EditButton->Enabled());
        Select(form, 1);
        EXPECT_EQ(form.IPEdit->Text(), "10.0.0.1");
        EXPECT_EQ(form.ProtocolComboBox->Text(), "radius");
        EXPECT_FALSE(form.IPEdit->Enabled());
        EXPECT_FALSE(form.ProtocolComboBox->Enabled());
        EXPECT_FALSE(form.AddButton->Enabled());
        EXPECT_TRUE(form.DeleteButton->Enabled());
        form.ListView1->ClearSelection();
        EXPECT_EQ(form.IPEdit->Text(), "");
        EXPECT_EQ(form.PortEdit->Text(), "");
        EXPECT_TRUE(form.IPEdit->Enabled());
        EXPECT_TRUE(form.ProtocolComboBox->Enabled());
        EXPECT_TRUE(form.AddButton->Enabled());
    });
}

TEST_F(ServerInformationFormTest, AddChecksItsFieldsAndRefusesAListedAddressAndProtocol) {
    ui::MessageBoxRecorder boxes;
    Open([&](TServerInformationForm& form) {
        ASSERT_TRUE(UserClick(form.AddButton));
        ASSERT_TRUE(TypeText(form.IPEdit, "10.0.0.1"));
        ASSERT_TRUE(UserClick(form.AddButton));
        ChooseItem(form.ProtocolComboBox, "radius");
        ASSERT_TRUE(UserClick(form.AddButton));
        ChooseItem(form.ProtocolComboBox, "xtacacs");
        ChooseItem(form.RowComboBox, "active");
        ASSERT_TRUE(UserClick(form.AddButton));
        EXPECT_EQ(BoxTexts(boxes),
                  (std::vector<std::string>{"Server IP must be set.", "Protocol must be set.",
                                            "Has already a record with the same Server IP and Protocol. Please "
                                            "Change Server IP or Protocol.",
                                            "Row State must be createAndGo."}));
        EXPECT_TRUE(NothingSent("SET"));
    });
}

// A new server with the same address and another protocol: each empty optional field is left out.
TEST_F(ServerInformationFormTest, AddLeavesOutTheEmptyOptionalColumns) {
    // The four optional fields as typed, and the exact varbinds the Add must send.
    struct Case {
        const char* port;
        const char* key;
        const char* timeout;
        const char* retry;
        std::vector<std::string> sent;
    };
    // Choosing xtacacs gives protocol number 2 in the instance, so the new row lies between the
    // seeded rows 1 and 4.
    const std::string row = "10.0.0.1.2";
    // Columns 3 to 6 take port, key, timeout and retry, and column 7 takes the row status. Its 4
    // is createAndGo in the standard RowStatus values and is sent last in every case. The key goes
    // out as a quoted string.
    const Case cases[] = {
        {"", "", "", "", {Cell(7, row) + "=INTEGER:4"}},
        {"49", "", "5", "", {Cell(3, row) + "=INTEGER:49", Cell(5, row) + "=INTEGER:5", Cell(7, row) + "=INTEGER:4"}},
        {"1812",
         "s3cret",
         "10",
         "3",
         {Cell(3, row) + "=INTEGER:1812", Cell(4, row) + "=STRING:\"s3cret\"", Cell(5, row) + "=INTEGER:10",
          Cell(6, row) + "=INTEGER:3", Cell(7, row) + "=INTEGER:4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        // The table is reseeded on every pass, since the previous pass added a third row.
        SeedRows(Entry, "10.0.0.1.1 10.0.0.1.4");
        ui::MessageBoxRecorder boxes;
        Open([&](TServerInformationForm& form) {
            form.IPEdit->SetText("10.0.0.1");
            ChooseItem(form.ProtocolComboBox, "xtacacs");
            form.PortEdit->SetText(c.port);
            form.KeyEdit->SetText(c.key);
            form.TimeoutEdit->SetText(c.timeout);
            form.RetryCEdit->SetText(c.retry);
            ASSERT_TRUE(UserClick(form.AddButton));
            EXPECT_THAT(OneSet(), ElementsAreArray(c.sent));
            // After a write with columns left out, the Servers table must carry no invalid marks.
            EXPECT_TRUE(NoInvalidBits(form.Servers));
            // The new row is listed at once, the counter follows, and the editors are cleared for
            // the next entry.
            ASSERT_EQ(form.ListView1->Items().Count(), 3);
            EXPECT_EQ(form.Static->Caption(), "3");
            EXPECT_EQ(form.IPEdit->Text(), "");
        });
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

TEST_F(ServerInformationFormTest, EditSendsTheFilledColumnsAndTheDestroyRoadsSendTheStatusAlone) {
    const std::string row = "10.0.0.1.4";
    // An empty sent list stands for the edit case, whose timeout and retry values are only known
    // once the row is selected.
    struct Case {
        const char* name;
        std::function<void(TServerInformationForm&)> act;
        std::vector<std::string> sent;
        int rowsAfter;
    };
    // Clearing the key and changing the port must send port, timeout and retry, but neither key
    // nor status, and keep both rows. A destroy through Edit or through Delete sends status 6,
    // destroy in RowStatus, alone and removes the row.
    const Case cases[] = {
        {"edit without key",
         [](TServerInformationForm& form) {
             form.KeyEdit->SetText("");
             form.PortEdit->SetText("1645");
             ASSERT_TRUE(UserClick(form.EditButton));
         },
         {},
         2},
        {"edit destroy",
         [](TServerInformationForm& form) {
             ChooseItem(form.RowComboBox, "destroy");
             ASSERT_TRUE(UserClick(form.EditButton));
         },
         {Cell(7, row) + "=INTEGER:6"},
         1},
        {"delete",
         [](TServerInformationForm& form) { ASSERT_TRUE(UserClick(form.DeleteButton)); },
         {Cell(7, row) + "=INTEGER:6"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedRows(Entry, "10.0.0.1.1 10.0.0.1.4");
        ui::MessageBoxRecorder boxes;
        Open([&](TServerInformationForm& form) {
            Select(form, 1);
            // These are the agent's seeded values; the edit must send them back unchanged.
            const std::string timeout = form.TimeoutEdit->Text();
            const std::string retry = form.RetryCEdit->Text();
            // Marks the log so OneSet sees only the write made by c.act.
            MarkLog();
            c.act(form);
            const std::vector<std::string> sent = OneSet();
            if (c.sent.empty()) {
                EXPECT_THAT(sent, ElementsAre(Cell(3, row) + "=INTEGER:1645", Cell(5, row) + "=INTEGER:" + timeout,
                                              Cell(6, row) + "=INTEGER:" + retry));
            } else {
                EXPECT_EQ(sent, c.sent);
            }
            EXPECT_EQ(form.ListView1->Items().Count(), c.rowsAfter);
            EXPECT_TRUE(NoInvalidBits(form.Servers));
            // Add is enabled again after every case, as with no row selected.
            EXPECT_TRUE(form.AddButton->Enabled());
        });
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

// An address the conversion refuses: its message in panel 0, nothing sent, and the user keeps what was typed to
// correct it. A SET the agent refuses is reported and clears the editors, as every finished write does.
TEST_F(ServerInformationFormTest, AnAddWhoseAddressDoesNotConvertKeepsWhatWasTyped) {
    ui::MessageBoxRecorder boxes;
    Open([&](TServerInformationForm& form) {
        // The last part, 300, exceeds an address byte, so the conversion refuses the address
        // before anything is sent.
        ASSERT_TRUE(TypeText(form.IPEdit, "10.90.90.300"));
        ChooseItem(form.ProtocolComboBox, "radius");
        ASSERT_TRUE(TypeText(form.PortEdit, "1812"));
        ASSERT_TRUE(TypeText(form.KeyEdit, "s3cret"));
        ASSERT_TRUE(UserClick(form.AddButton));
        EXPECT_TRUE(NothingSent("SET"));
        EXPECT_THAT(Status(form), HasSubstr("Bad value"));
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_EQ(form.IPEdit->Text(), "10.90.90.300");
        EXPECT_EQ(form.ProtocolComboBox->Text(), "radius");
        EXPECT_EQ(form.PortEdit->Text(), "1812");
        EXPECT_EQ(form.KeyEdit->Text(), "s3cret");
        EXPECT_TRUE(NoInvalidBits(form.Servers));

        form.IPEdit->SetText("");
        ASSERT_TRUE(TypeText(form.IPEdit, "10.90.90.30"));
        // The simulator is told to answer the table's requests with genErr. The SET now goes out
        // once, is refused with one box, and the editors are cleared.
        ASSERT_EQ(Control("error " + Entry + " genErr 1"), "ok");
        MarkLog();
        ASSERT_TRUE(UserClick(form.AddButton));
        EXPECT_EQ(Pdus("SET").size(), 1u);
        EXPECT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(form.IPEdit->Text(), "");
        EXPECT_EQ(form.KeyEdit->Text(), "");
    });
}

// The key the agent returns, masked or empty, is listed as it comes but never written back: Edit sends a key only
// when the user typed one, and the edit shows what is typed masked.
TEST_F(ServerInformationFormTest, EditWritesTheKeyOnlyWhenTyped) {
    const std::string row = "10.0.0.1.4";
    // One pass uses a masked stored key and one an empty key. Both must be listed exactly as read.
    for (const char* stored : {"********", ""}) {
        SCOPED_TRACE(stored);
        SeedRows(Entry, "10.0.0.1.1 10.0.0.1.4");
        // Writes the key cell in the simulator before the dialog opens, so the first read returns
        // it.
        ASSERT_EQ(Control("set-rw " + Cell(4, row) + " str \"" + stored + "\""), "ok");
        ui::MessageBoxRecorder boxes;
        Open([&](TServerInformationForm& form) {
            EXPECT_EQ(form.ListView1->Items()[1]->SubItems()[2], stored);
            Select(form, 1);
            // Only the port is typed, so the edit changes something while the key editor keeps
            // what the row showed.
            form.PortEdit->SetText("");
            ASSERT_TRUE(TypeText(form.PortEdit, "1645"));
            MarkLog();
            ASSERT_TRUE(UserClick(form.EditButton));
            // No varbind may name column 4, so a listed key is never written back.
            for (const std::string& varbind : OneSet()) EXPECT_THAT(varbind, ::testing::Not(::testing::StartsWith(Cell(4, row))));
            EXPECT_THAT(OneSet(), ::testing::Contains(Cell(3, row) + "=INTEGER:1645"));

            // Selects the row again to refill the editors, which the finished write cleared.
            Select(form, 1);
            ASSERT_TRUE(TypeText(form.KeyEdit, "n3w-key"));
            // displayText is what the QLineEdit shows on screen, so not finding the typed text
            // there proves the input is masked.
            EXPECT_EQ(static_cast<QLineEdit*>(form.KeyEdit->Widget())->displayText().toStdString().find("n3w"),
                      std::string::npos);
            MarkLog();
            ASSERT_TRUE(UserClick(form.EditButton));
            // A typed key is sent as a quoted string and then listed as typed.
            EXPECT_THAT(OneSet(), ::testing::Contains(Cell(4, row) + "=STRING:\"n3w-key\""));
            EXPECT_EQ(form.ListView1->Items()[1]->SubItems()[2], "n3w-key");
        });
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

}  // namespace
