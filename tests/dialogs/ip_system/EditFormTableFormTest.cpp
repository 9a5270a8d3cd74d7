// TEditFormTableForm through each dialog that stands on it, opened by its menu command against the simulator: the
// row count, the buttons a selection sets, the edit form shown for Add and Edit, Delete and Refresh.
#include "Dhcppooleditunit.h"
#include "Dhcppoolunit.h"
#include "EditFormTableForm.h"
#include "IpSystemDialogTest.h"
#include "Ipctrleditunit.h"
#include "Ipctrlunit.h"

#include "DeviceWindow.h"
#include "DialogEditForm.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using namespace ipsystemtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Parameters for each dialog built on TEditFormTableForm. Name labels failures through PrintTo and
// names each instantiated test.
struct Dialog {
    const char* Name;
    const char* Handler;
    std::string Entry;
    // Row-status column a delete writes 6 to, for example 16 for IpInterfaces.
    int RowStatusColumn;
    // The edit form's title without its " (Add)" or " (Edit)".
    std::string EditTitle;
    // The row key the edit form shows.
    std::function<std::string(TDialogEditForm&)> KeyShown;
};

// Lets gtest print a parameter by its Name rather than as raw bytes.
void PrintTo(const Dialog& dialog, std::ostream* out) { *out << dialog.Name; }

// KeyShown reads the key from the dialog's own edit form. The reference dynamic_cast throws
// std::bad_cast if the modal that opens is of another type.
const Dialog Dialogs[] = {
    {"IpInterfaces", "IPControlTable1Click", "1.3.6.1.4.1.32473.11.70.7.3.2.1.3.1", 16, "IP Control Table: 127.0.0.1",
     [](TDialogEditForm& edit) { return dynamic_cast<TIPCtrlEdtForm&>(edit).edtInterface->Text(); }},
    {"DhcpPools", "DHCPServerPoolTable1Click", "1.3.6.1.4.1.32473.12.38.3.2.1.1", 12, "DHCP Pool Table: 127.0.0.1",
     [](TDialogEditForm& edit) { return dynamic_cast<TDHCPPoolEdtForm&>(edit).edtName->Text(); }},
};

// Seeded keys in list order: the Edit test selects row i and expects Keys[i] in the form.
const std::vector<std::string> Keys = {"lab", "office"};

class TEditFormTableFormTest : public DedicatedDialogTest, public ::testing::WithParamInterface<Dialog> {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        window.Address = "127.0.0.1";
        SetDeviceWindow(&window);
        // Two rows, lab and office, so each dialog opens with a count of 2.
        SeedRows(GetParam().Entry, TextInstance(Keys[0]) + " " + TextInstance(Keys[1]));
    }
    void TearDown() override {
        SetDeviceWindow(nullptr);
        DedicatedDialogTest::TearDown();
    }
    void Open(const std::function<void(TEditFormTableForm&)>& driver) {
        // EntryTable is the table the helper is told about; driver runs with the opened form.
        OpenWhenWalked<TEditFormTableForm>(
            GetParam().Handler, [](TEditFormTableForm& form) -> DialogTable& { return form.EntryTable; }, driver);
    }
    // Walks of the table since the mark (the first column read names each).
    int TableWalks() const { return Walks(GetParam().Entry + ".2"); }
    // The edit form opener shows: its mode, title and key, as it shows them in its modal loop.
    static void ExpectEditForm(ui::Button* opener, TDialogEditForm::Mode mode, const std::string& title,
                               const std::string& key) {
        bool shown = false;
        // The checks run inside the edit form's modal loop, so they must be set up before the
        // click that opens it.
        OnNextModal<TDialogEditForm>(shown, [&](TDialogEditForm& edit) {
            EXPECT_EQ(edit.EditMode(), mode);
            EXPECT_EQ(edit.Caption(), title);
            EXPECT_EQ(GetParam().KeyShown(edit), key);
        });
        ASSERT_TRUE(UserClick(opener));
        EXPECT_TRUE(shown);
    }
    // Add free and Edit and Delete disabled: no row selected.
    static void ExpectNoRowButtons(const TEditFormTableForm& form) {
        EXPECT_TRUE(form.btnAdd->Enabled());
        EXPECT_FALSE(form.btnEdit->Enabled());
        EXPECT_FALSE(form.btnDel->Enabled());
    }

    DeviceWindowValues window;
};

TEST_P(TEditFormTableFormTest, CountsTheListedRowsAndASelectionEnablesEditAndDelete) {
    Open([&](TEditFormTableForm& form) {
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        EXPECT_EQ(form.StaticText1->Caption(), "2");
        ExpectNoRowButtons(form);
        // A selected row turns Edit and Delete on and Add off.
        form.ListView1->SetItemIndex(1);
        EXPECT_TRUE(form.btnEdit->Enabled());
        EXPECT_TRUE(form.btnDel->Enabled());
        EXPECT_FALSE(form.btnAdd->Enabled());
        form.ListView1->ClearSelection();
        ExpectNoRowButtons(form);
    });
}

TEST_P(TEditFormTableFormTest, EditShowsTheSelectedRowAndAddAnEmptyForm) {
    const Dialog& dialog = GetParam();
    Open([&](TEditFormTableForm& form) {
        // Row 1 is checked before row 0, so the key shown must follow the selection. After each
        // Edit, the selection is gone and the buttons return to their no-row state.
        for (int row : {1, 0}) {
            SCOPED_TRACE(Keys[row]);
            form.ListView1->SetItemIndex(row);
            ExpectEditForm(form.btnEdit, TDialogEditForm::Mode::Edit, dialog.EditTitle + " (Edit)", Keys[row]);
            EXPECT_EQ(form.ListView1->Selected(), nullptr);
            ExpectNoRowButtons(form);
        }
        // Add opens the same form in Add mode with an empty key.
        ExpectEditForm(form.btnAdd, TDialogEditForm::Mode::Add, dialog.EditTitle + " (Add)", "");
        // Neither form's Set button was pressed, so no SET went out.
        EXPECT_TRUE(NothingSent("SET"));
    });
}

TEST_P(TEditFormTableFormTest, DeleteDestroysTheSelectedRowAndReadsAgain) {
    const Dialog& dialog = GetParam();
    ui::MessageBoxRecorder boxes;
    Open([&](TEditFormTableForm& form) {
        form.ListView1->SetItemIndex(1);
        // The key is read before the delete, because that row leaves the list.
        const std::string key = form.ListView1->Items()[1]->Caption();
        ASSERT_TRUE(UserClick(form.btnDel));
        ASSERT_TRUE(WaitWalk(form.EntryTable));
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // For DhcpPools this expects "12.<instance of the deleted key>=INTEGER:6", the row-status
        // column alone.
        EXPECT_THAT(ColumnVarbinds(sets[0], dialog.Entry),
                    ElementsAre(std::to_string(dialog.RowStatusColumn) + "." + TextInstance(key) + "=INTEGER:6"));
        EXPECT_EQ(TableWalks(), 1);
        ASSERT_EQ(form.ListView1->Items().Count(), 1);
        // The row left is the other key, not the one deleted.
        EXPECT_NE(form.ListView1->Items()[0]->Caption(), key);
        EXPECT_EQ(form.StaticText1->Caption(), "1");
        // The walk's end: Add again, Delete off.
        EXPECT_TRUE(form.btnAdd->Enabled());
        EXPECT_FALSE(form.btnDel->Enabled());
    });
}

TEST_P(TEditFormTableFormTest, RefreshReadsTheTableAgain) {
    Open([&](TEditFormTableForm& form) {
        // Adds a third row in the simulator behind the dialog's back; only Refresh can bring it
        // into the list.
        ASSERT_EQ(Control("rows " + GetParam().Entry + " " + TextInstance("new")), "ok");
        ASSERT_TRUE(UserClick(form.btnRefresh));
        ASSERT_TRUE(WaitWalk(form.EntryTable));
        EXPECT_EQ(TableWalks(), 1);
        EXPECT_TRUE(NothingSent("SET"));
        // Two seeded rows plus the new one.
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
        ExpectNoRowButtons(form);
    });
}

// Each test name ends with the dialog's Name, so a failure points at IpInterfaces or DhcpPools.
INSTANTIATE_TEST_SUITE_P(Dialogs, TEditFormTableFormTest, ::testing::ValuesIn(Dialogs),
                         [](const ::testing::TestParamInfo<Dialog>& info) { return std::string(info.param.Name); });

}  // namespace
