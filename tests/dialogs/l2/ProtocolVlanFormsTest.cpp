// The protocol VLAN dialogs against the simulator: the maker's protocol VLAN table (its Add checks, the optional
// columns each protocol type sends, Delete) and the 802.1v protocol group table (its checks, the hex protocol value
// in the octet-string key, createAndGo and destroy).
#include "DedicatedDialogFixture.h"
#include "ProtcolVlanUnit.h"
#include "ProtocolVLANUnit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The maker's protocol VLAN table; each row is keyed by its VLAN id, and column 7 holds the row
// status (4 createAndGo, 6 destroy, as the tests below send).
constexpr const char* VlanEntry = "1.3.6.1.4.1.32473.12.16.1.1.1";
constexpr const char* GroupEntry = "1.3.6.1.2.1.17.7.1.5.1.1";
// Ends in a dot so the row key is appended directly: VlanColumn(7) + "2" names the row status of
// VLAN 2.
std::string VlanColumn(int column) { return std::string(VlanEntry) + "." + std::to_string(column) + "."; }
std::string GroupColumn(int column) { return std::string(GroupEntry) + "." + std::to_string(column) + "."; }

class ProtocolVlanFormsTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Three VLAN rows 1 to 3, and three group rows whose multi-part keys follow the shape of
        // the group table's key.
        SeedRows(VlanEntry, "1-3");
        SeedRows(GroupEntry, "1.1.1 2.1.2 3.1.3");
    }
    // Opens the dialog through its menu handler and runs the driver while it shows.
    void OpenVlans(const std::function<void(TProtocolVlanForm&)>& driver) {
        RunCommand<TProtocolVlanForm>("ProtocolVLAN1Click", driver);
    }
    void OpenGroups(const std::function<void(TProtocolVLANGroupForm&)>& driver) {
        RunCommand<TProtocolVLANGroupForm>("ProtocolVLANGroup1Click", driver);
    }
};

TEST_F(ProtocolVlanFormsTest, AddChecksItsEditorsInOrderAndRefusesAListedVlanId) {
    ui::MessageBoxRecorder boxes;
    OpenVlans([&](TProtocolVlanForm& form) {
        EXPECT_EQ(form.Caption(), "Protocol VLAN: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 3);  // read before the dialog showed
        EXPECT_FALSE(form.Edit->Visible());
        // Each Add leaves one more field filled, so the four clicks meet the checks in order:
        // empty Index, empty name, Index 2 already listed, and then no row status chosen.
        ASSERT_TRUE(UserClick(form.Add));
        ASSERT_TRUE(TypeText(form.Index, "2"));
        ASSERT_TRUE(UserClick(form.Add));
        ASSERT_TRUE(TypeText(form.Name, "Ip"));
        ASSERT_TRUE(UserClick(form.Add));
        // Cleared so that Index reads 20, an id not in the list, and the duplicate check passes on
        // to the row status.
        form.Index->SetText("");
        ASSERT_TRUE(TypeText(form.Index, "20"));
        form.RowStatus->SetItemIndex(-1);
        ASSERT_TRUE(UserClick(form.Add));
        EXPECT_EQ(BoxTexts(boxes),
                  (std::vector<std::string>{"Index must be set.", "VLAN name must be set",
                                            "There is already a record with the same Index. Please modified it.",
                                            "Row State must be createAndGo."}));
        EXPECT_TRUE(NothingSent());
    });
}

TEST_F(ProtocolVlanFormsTest, AddSendsTheColumnsItsProtocolTypeUses) {
    struct Case {
        const char* type;           // empty: none chosen
        const char* advertisement;  // empty: none chosen
        const char* userProtocol;
        const char* encap;
        // Column numbers in the order the SET carries them; the row status, 7, is always last, and
        // the optional columns appear only when their field was given.
        std::vector<std::string> columns;  // sent, by column number
    };
    const Case cases[] = {
        {"protocol-ip", "enabled", "", "", {"2", "3", "4", "7"}},
        {"protocol-ip", "", "", "", {"2", "3", "7"}},
        {"protocol-userDefined", "", "2048", "", {"2", "3", "5", "7"}},
        {"protocol-userDefined", "disabled", "2048", "snap", {"2", "3", "4", "5", "6", "7"}},
        {"", "", "", "", {"2", "7"}},
    };
    ui::MessageBoxRecorder boxes;
    OpenVlans([&](TProtocolVlanForm& form) {
        // Ids 100 to 104 are all new, so each of the five Adds is accepted, and the list grows
        // from 3 rows to 8.
        int vlan = 100;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.type) + "/" + c.advertisement + "/" + c.encap);
            // Marks the log so that Pdus sees only this case's SET.
            MarkLog();
            const std::string id = std::to_string(vlan++);
            ASSERT_TRUE(TypeText(form.Index, id));
            ASSERT_TRUE(TypeText(form.Name, "P" + id));
            // Each combo is reset first so that a choice from the case before does not carry into
            // this one.
            form.ProtocolType->SetItemIndex(-1);
            if (*c.type) ChooseItem(form.ProtocolType, c.type);
            form.Advertisement->SetItemIndex(-1);
            if (*c.advertisement) ChooseItem(form.Advertisement, c.advertisement);
            if (*c.userProtocol) {
                ASSERT_TRUE(TypeText(form.UserProtocol, c.userProtocol));
            }
            form.Encap->SetItemIndex(-1);
            if (*c.encap) ChooseItem(form.Encap, c.encap);
            ChooseItem(form.RowStatus, "createAndGo");
            ASSERT_TRUE(UserClick(form.Add));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            std::vector<std::string> columns;
            for (const std::string& varbind : Varbinds(sets[0])) {
                EXPECT_THAT(varbind, ::testing::HasSubstr("." + id + "="));
                // Takes the text between the entry's trailing dot and the next dot; for VlanEntry
                // + ".4.100=INTEGER:1" that gives "4".
                columns.push_back(varbind.substr(
                    std::string(VlanEntry).size() + 1,
                    varbind.find('.', std::string(VlanEntry).size() + 1) - std::string(VlanEntry).size() - 1));
            }
            EXPECT_THAT(columns, ElementsAreArray(c.columns));
            // The row status goes last, with 4 for createAndGo.
            EXPECT_THAT(Varbinds(sets[0]).back(), ::testing::EndsWith("=INTEGER:4"));
            EXPECT_EQ(form.Index->Text(), "");
            EXPECT_TRUE(form.Add->Enabled());
        }
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_EQ(form.ListView1->Items().Count(), 8);
    });
}

TEST_F(ProtocolVlanFormsTest, TheUserDefinedTypeAloneEnablesItsProtocolAndEncapsulation) {
    OpenVlans([&](TProtocolVlanForm& form) {
        ChooseItem(form.ProtocolType, "protocol-userDefined");
        // Only the user-defined type enables these two editors; choosing another type turns them
        // off again.
        EXPECT_TRUE(form.UserProtocol->Enabled());
        EXPECT_TRUE(form.Encap->Enabled());
        ChooseItem(form.ProtocolType, "protocol-arp");
        EXPECT_FALSE(form.UserProtocol->Enabled());
        EXPECT_FALSE(form.Encap->Enabled());
    });
}

TEST_F(ProtocolVlanFormsTest, ARowLocksItsVlanIdAndDeleteSendsDestroyAlone) {
    OpenVlans([&](TProtocolVlanForm& form) {
        // Losing the selection resets the buttons only: the row's values stay for a new row.
        form.ListView1->SetItemIndex(1);
        const std::string name = form.Name->Text();
        form.ListView1->ClearSelection();
        EXPECT_EQ(form.Index->Text(), "2");
        EXPECT_EQ(form.Name->Text(), name);
        EXPECT_TRUE(form.Index->Enabled());
        EXPECT_TRUE(form.Add->Enabled());
        EXPECT_FALSE(form.Delete->Enabled());
        // Selecting the row again locks Index and disables Add, so a listed VLAN id cannot be
        // added a second time; Delete stays usable.
        form.ListView1->SetItemIndex(1);
        EXPECT_EQ(form.Index->Text(), "2");
        EXPECT_FALSE(form.Index->Enabled());
        EXPECT_FALSE(form.Add->Enabled());
        ASSERT_TRUE(UserClick(form.Delete));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Delete writes only the row status, 6 for destroy, keyed by the selected VLAN id 2.
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(VlanColumn(7) + "2=INTEGER:6"));
        // The row leaves the list once the destroy is taken.
        EXPECT_EQ(form.ListView1->Items().Count(), 2);
        EXPECT_FALSE(form.Delete->Enabled());
        EXPECT_TRUE(form.Index->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.ProtocolVlanTable));
    });
}

TEST_F(ProtocolVlanFormsTest, GroupAddChecksItsEditorsAndAcceptsHexProtocolValuesOnly) {
    struct Case {
        const char* type;
        const char* value;
        const char* id;
        const char* status;
        const char* message;
    };
    // In each case exactly one field is wrong, and the cases follow the order of the form's
    // checks: type, value, hex digits, ID, and then row status.
    const Case cases[] = {
        {"", "0800", "3", "createAndGo", "Template Frame Type must be set."},
        {"ethernet", "", "3", "createAndGo", "Template Protocol Value must be set."},
        {"ethernet", "08G0", "3", "createAndGo", "Template Protocol Value must be hexadecimal digits (0-9, A-F)."},
        {"ethernet", "08 0", "3", "createAndGo", "Template Protocol Value must be hexadecimal digits (0-9, A-F)."},
        {"ethernet", "0800", "", "createAndGo", "Group ID must be set."},
        {"ethernet", "0800", "3", "active", "Group Row Status must be createAndGo."},
    };
    ui::MessageBoxRecorder boxes;
    OpenGroups([&](TProtocolVLANGroupForm& form) {
        // The dialog opens with createAndGo already chosen and no frame type chosen.
        EXPECT_EQ(form.RowComboBox->Text(), "createAndGo");
        EXPECT_EQ(form.TypeComboBox->ItemIndex(), -1);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message + std::string(" ") + c.value);
            // Clears the recorder so that each case shows only its own box.
            boxes.Clear();
            form.TypeComboBox->SetItemIndex(-1);
            if (*c.type) ChooseItem(form.TypeComboBox, c.type);
            form.ValueEdit->SetText("");
            form.IDEdit->SetText("");
            TypeText(form.ValueEdit, c.value);
            TypeText(form.IDEdit, c.id);
            ChooseItem(form.RowComboBox, c.status);
            ASSERT_TRUE(UserClick(form.AddButton));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message});
            EXPECT_TRUE(NothingSent());
        }
        form.ValueEdit->SetText("");
        ASSERT_TRUE(TypeText(form.ValueEdit, "08000"));
        // The value edit keeps no more than four characters, so the fifth digit typed is dropped.
        EXPECT_EQ(form.ValueEdit->Text(), "0800");  // four hex digits at most
    });
}

TEST_F(ProtocolVlanFormsTest, GroupAddSendsIdAndCreateAndGoForTheOctetStringKeyAndDeleteSendsDestroyAlone) {
    ui::MessageBoxRecorder boxes;
    OpenGroups([&](TProtocolVLANGroupForm& form) {
        // The row count is read from the list and not assumed, so the check after Add does not
        // depend on the seeding.
        const int rows = form.ListView1->Items().Count();
        ChooseItem(form.TypeComboBox, "snap8021H");
        ASSERT_TRUE(TypeText(form.ValueEdit, "86dd"));
        ASSERT_TRUE(TypeText(form.IDEdit, "7"));
        ASSERT_TRUE(UserClick(form.AddButton));
        std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(Varbinds(sets[0]),
                    ElementsAre(GroupColumn(3) + "3.2.134.221=INTEGER:7", GroupColumn(4) + "3.2.134.221=INTEGER:4"));
        ASSERT_EQ(form.ListView1->Items().Count(), rows + 1);
        // After the Add, the row status is back at createAndGo, ready for the next Add.
        EXPECT_EQ(form.RowComboBox->Text(), "createAndGo");

        // Marks the log so that the next Pdus call holds only the delete.
        MarkLog();
        // The new row is appended last, at index rows.
        form.ListView1->SetItemIndex(rows);
        // The key fields and the ID are locked for a listed row; only the row status stays
        // editable.
        EXPECT_FALSE(form.TypeComboBox->Enabled());
        EXPECT_FALSE(form.ValueEdit->Enabled());
        EXPECT_FALSE(form.IDEdit->Enabled());
        EXPECT_TRUE(form.RowComboBox->Enabled());
        EXPECT_FALSE(form.AddButton->Enabled());
        ASSERT_TRUE(UserClick(form.DeleteButton));
        sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Destroy, 6, goes on the row status column alone, under the same octet-string key that
        // Add created.
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(GroupColumn(4) + "3.2.134.221=INTEGER:6"));
        EXPECT_EQ(form.ListView1->Items().Count(), rows);
        EXPECT_FALSE(form.DeleteButton->Enabled());
        // Once the delete is taken and the selection is gone, the key editors are enabled again
        // for a new group.
        EXPECT_TRUE(form.ValueEdit->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.ProtocolGroupTable));
        EXPECT_TRUE(boxes.Calls().empty());
    });
}

}  // namespace
