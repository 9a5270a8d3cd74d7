// The editor panel against the simulator: rows from a catalogue scalar group, Set Checked, the empty-row check
// and the single-value "Set".
#include "ComCtrls.h"
#include "GUIEditorPanel.h"
#include "SimDialogFixture.h"
#include "UserInput.h"

#include <gmock/gmock.h>

#include "Exception.h"
#include "NxOptionList.h"
#include "StdCtrls.h"

#include <cctype>

namespace {

using namespace simdialog;
using ::testing::ElementsAre;

// prefix followed by a time "hh:nn:ss" and ".".
bool IsStatusLine(const std::string& line, const std::string& prefix) {
    // The line must be the prefix plus exactly nine characters, as in prefix + "12:05:09.". Digits
    // sit at 0, 1, 3, 4, 6 and 7, colons at 2 and 5, and the period at 8.
    if (line.size() != prefix.size() + 9 || line.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string time = line.substr(prefix.size());
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
        if (!std::isdigit(static_cast<unsigned char>(time[i]))) return false;
    return time[2] == ':' && time[5] == ':' && time[8] == '.';
}

// Keeps the dialog and its request alive across a test. OpenEditor must come before RunDialog,
// which uses both.
class EditorPanelTest : public SimDialogTest {
protected:
    // An editor dialog over a scalar group, read once (the first read runs as its modal loop starts).
    TSNMPEditorPanel* OpenEditor(const char* label) {
        // The dialog is owned by the fixture and parented to the application. The request built on
        // it is owned by the dialog, and the panel's rows are built from that request before any
        // read.
        dialog_ = std::make_unique<TConfigForm>(&ui::Application::Instance());
        request_ = NewRequest(dialog_.get(), label, SVT_SV, 0);
        TSNMPEditorPanel* panel = dialog_->CreateEditorPanel(request_);
        return panel;
    }
    // Shows the dialog modally; driver runs once its first read has ended, then the dialog closes.
    void RunDialog(const std::function<void()>& driver) {
        // The hook runs inside the next modal loop. It waits until the first read has ended, runs
        // driver, then closes the form so ShowModal returns and the test can continue.
        ui::TestHooks::RunInNextModal([&](ui::Form& form) {
            EXPECT_TRUE(WaitIdle(*request_));
            driver();
            form.Close();
        });
        dialog_->ShowModal();
    }
    ui::Edit* EditOf(TSNMPEditorPanel* panel, int row) {
        // dynamic_cast yields null when the row's editor is of another kind, such as ComboOf on an
        // edit row.
        return dynamic_cast<ui::Edit*>(panel->EditsPanel->Rows[static_cast<size_t>(row)].Editor);
    }
    ui::ComboBox* ComboOf(TSNMPEditorPanel* panel, int row) {
        return dynamic_cast<ui::ComboBox*>(panel->EditsPanel->Rows[static_cast<size_t>(row)].Editor);
    }
    // Lists the Access word of every variable in order, so a test can compare before and after a
    // write and prove that marks set for the write were restored.
    std::vector<int32_t> Accesses() const {
        std::vector<int32_t> result;
        const NxSNMPVarList& vars = request_->Request.Vars;
        for (int i = 0; i < vars.GetCount(); ++i) result.push_back(vars.GetVar(i)->Access);
        return result;
    }
    std::string StatusText(TSNMPEditorPanel* panel) { return panel->MessagePanel->StatusBar->SimpleText(); }

    std::unique_ptr<TConfigForm> dialog_;
    NxSNMPRequest2Edits* request_ = nullptr;  // owned by the dialog
};

TEST_F(EditorPanelTest, ScalarGroupOpensAsRowsWithLabelsEditorsAndValues) {
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    TEditsPanel& rows = *panel->EditsPanel;
    // The ten rows include the end marker. Row 0 is a combo box, row 1 an edit whose label carries
    // its range, and row 6 another combo box.
    ASSERT_EQ(rows.RowCount(), 10);
    EXPECT_EQ(rows.Rows.back().Kind, rkEnd);
    EXPECT_EQ(rows.Rows[0].Label->Caption(), "STP Version");
    EXPECT_EQ(rows.Rows[1].Label->Caption(), "Max Age[600-4000]");
    EXPECT_EQ(rows.Rows[0].Kind, rkComboBox);
    EXPECT_EQ(rows.Rows[1].Kind, rkEdit);
    EXPECT_EQ(rows.Rows[6].Kind, rkComboBox);
    // Every editor starts in one column; rows are stacked one per line.
    for (int i = 1; i < rows.RowCount(); ++i) {
        EXPECT_EQ(rows.Rows[static_cast<size_t>(i)].Editor->Left(), rows.Rows[0].Editor->Left());
        EXPECT_GT(rows.Rows[static_cast<size_t>(i)].Editor->Top(), rows.Rows[static_cast<size_t>(i - 1)].Editor->Top());
        // Width 121 is the editors' starting width, which the widening test subtracts.
        EXPECT_EQ(rows.Rows[static_cast<size_t>(i)].Editor->Width(), 121);
    }
    TCtrlBtnPanel& buttons = *panel->ButtonPanel;
    // Set Checked is shown but stays disabled until a row is ticked. The row counter and Edit are
    // hidden for a scalar group.
    EXPECT_TRUE(buttons.SetCheckedButton->Visible());
    EXPECT_FALSE(buttons.SetCheckedButton->Enabled());
    EXPECT_TRUE(buttons.CheckAllButton->Visible());
    EXPECT_FALSE(buttons.RowCounter->Visible());
    EXPECT_FALSE(buttons.EditButton->Visible());
    RunDialog([&] {
        // The value read from the agent for variable 0 must be the combo's text and one of its
        // items, so the item index is at least 0.
        const std::string versionOnAgent = request_->Request.Vars.GetVar(0)->Value;
        EXPECT_FALSE(versionOnAgent.empty());
        EXPECT_EQ(ComboOf(panel, 0)->Text(), versionOnAgent);
        EXPECT_GE(ComboOf(panel, 0)->ItemIndex(), 0);
        EXPECT_FALSE(EditOf(panel, 1)->Text().empty());
        EXPECT_EQ(EditOf(panel, 1)->Text(), request_->Request.Vars.GetVar(1)->Value);
    });
    // At least one GET was sent, the read made as the dialog opened.
    EXPECT_THAT(Pdus("GET"), ::testing::Not(::testing::IsEmpty()));
}

TEST_F(EditorPanelTest, TickingRowsEnablesSetCheckedAndCheckAllClearChecksFollow) {
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    TEditsPanel& rows = *panel->EditsPanel;
    ui::BitBtn* set = panel->ButtonPanel->SetCheckedButton;
    // Ticking works before the dialog shows, and Set Checked follows the tick both ways.
    rows.Rows[1].CheckBox->SetChecked(true);
    EXPECT_TRUE(set->Enabled());
    rows.Rows[1].CheckBox->SetChecked(false);
    EXPECT_FALSE(set->Enabled());
    RunDialog([&] {  // the buttons take the user's clicks once the dialog shows
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->CheckAllButton));
        // Check All ticks all rows, so the count equals the row count of 10.
        EXPECT_EQ(rows.CheckedCount(), 10);
        EXPECT_TRUE(set->Enabled());
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->ClearChecksButton));
        EXPECT_EQ(rows.CheckedCount(), 0);
        EXPECT_FALSE(set->Enabled());
    });
}

TEST_F(EditorPanelTest, SetCheckedSendsExactlyTheTickedRowsAndRestoresTheMarks) {
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    RunDialog([&] {
        const std::vector<int32_t> before = Accesses();
        // Saved so the test can show that the write leaves the request's mode as it found it.
        const uint8_t modeBefore = request_->Mode;
        EditOf(panel, 1)->SetText("2000");
        // The forwarding row's text is turned back into a number through the variable's option
        // list, and that number is what the SET must carry.
        ComboOf(panel, 6)->SetItemIndex(1);
        const std::string forwarding = ComboOf(panel, 6)->Text();
        panel->EditsPanel->Rows[1].CheckBox->SetChecked(true);
        panel->EditsPanel->Rows[6].CheckBox->SetChecked(true);
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->SetCheckedButton));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        const NxOptionList* options = request_->Request.Vars.GetVar(6)->Options;
        ASSERT_NE(options, nullptr);
        // Only the two ticked rows go out, in row order: row 1 as column .3.0 and row 6 as column
        // .8.0.
        EXPECT_THAT(Varbinds(sets[0]),
                    ElementsAre("1.3.6.1.4.1.32473.12.15.1.3.0=INTEGER:2000",
                                "1.3.6.1.4.1.32473.12.15.1.8.0=INTEGER:" +
                                    options->TextToValue(forwarding)));
        // Access words and mode are as before the write, and the status line reads the success
        // prefix followed by the receive time.
        EXPECT_EQ(Accesses(), before);
        EXPECT_EQ(request_->Mode, modeBefore);
        EXPECT_TRUE(IsStatusLine(StatusText(panel), "Set: Ok! Receive at ")) << StatusText(panel);
        // The check marks survive the write.
        EXPECT_TRUE(panel->EditsPanel->Rows[1].CheckBox->Checked());
    });
}

TEST_F(EditorPanelTest, SetCheckedClearsTheLeftOutMarkOfEveryUntickedRowAlsoOneSetBefore) {
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    RunDialog([&] {
        // A dialog left row 2 out before the user wrote; row 3 stays ticked and marked by the dialog.
        request_->Request.Vars.GetVar(2)->Access |= invalid;
        // Row 3 is ticked but already marked, so it stays out of the SET and keeps its mark. Only
        // row 1 is sent.
        request_->Request.Vars.GetVar(3)->Access |= invalid;
        panel->EditsPanel->Rows[1].CheckBox->SetChecked(true);
        panel->EditsPanel->Rows[3].CheckBox->SetChecked(true);
        EditOf(panel, 1)->SetText("2000");
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->SetCheckedButton));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre("1.3.6.1.4.1.32473.12.15.1.3.0=INTEGER:2000"));
        // Row 2 was not ticked, and the write cleared its leftover mark.
        EXPECT_EQ(request_->Request.Vars.GetVar(2)->Access & invalid, 0);
        EXPECT_NE(request_->Request.Vars.GetVar(3)->Access & invalid, 0);
    });
}

TEST_F(EditorPanelTest, TypedTextThatIsNoNumberOfItsRangeIsRefusedWithItsRowNamedAndNothingSent) {
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    RunDialog([&] {
        panel->EditsPanel->Rows[1].CheckBox->SetChecked(true);
        // Each text fails as a 32-bit integer. abc is no number, 12abc has trailing letters, and 1
        // 2 has an inner space. 5000000000 lies above 2147483647, and -2147483649 lies one below
        // the lowest value.
        for (const char* typed : {"abc", "12abc", "5000000000", "-2147483649", "1 2"}) {
            EditOf(panel, 1)->SetText(typed);
            MarkLog();
            ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->SetCheckedButton));
            EXPECT_TRUE(Pdus("SET").empty()) << typed;
            const std::string status = StatusText(panel);
            // The status starts with "Set: " and names the refused row by its label.
            EXPECT_EQ(status.rfind("Set: ", 0), 0u) << status;
            EXPECT_NE(status.find("Bad value of the associated SNMP variable's (partial) data! (Max Age[600-4000])"),
                      std::string::npos)
                << status;
        }
        // Surrounding spaces are accepted, and the value is sent as 2000.
        EditOf(panel, 1)->SetText(" 2000 ");
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->SetCheckedButton));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre("1.3.6.1.4.1.32473.12.15.1.3.0=INTEGER:2000"));
    });
}

TEST_F(EditorPanelTest, ObjectsTheAgentLacksShowEmptyRowsAndTheStatusNamesTheMissingOne) {
    // The simulator answers noSuchObject for the object behind row 1.
    ASSERT_EQ(Control("error 1.3.6.1.4.1.32473.12.15.1.3 noSuchObject"), "ok");
    DefaultSNMPSecurity.Version = snmp::Version2c;  // SNMPv1 has no exception values
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    RunDialog([&] {
        EXPECT_EQ(EditOf(panel, 1)->Text(), "");
        // Only the missing object's row is empty, and the status names that row with the
        // no-such-name text instead of reporting success.
        EXPECT_NE(EditOf(panel, 2)->Text(), "");  // the objects it has are shown
        const std::string status = StatusText(panel);
        EXPECT_EQ(status.find("Ok!"), std::string::npos) << status;
        EXPECT_NE(status.find(NxSNMPErrorText(NxErrNoSuchName) + " (Max Age[600-4000])"), std::string::npos)
            << status;
    });
}

TEST_F(EditorPanelTest, ARefusedSetIsReportedAndTheMarksAreRestored) {
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    RunDialog([&] {
        const std::vector<int32_t> before = Accesses();
        // The agent now refuses the object behind row 1 with badValue.
        ASSERT_EQ(Control("error 1.3.6.1.4.1.32473.12.15.1.3 badValue"), "ok");
        panel->EditsPanel->Rows[1].CheckBox->SetChecked(true);
        ui::MessageBoxRecorder boxes;
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->SetCheckedButton));
        // The refusal is shown in exactly one box with the expected caption. Access words and the
        // asynchronous mode are restored afterwards.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Caption, "QSW2126P");
        EXPECT_EQ(Accesses(), before);
        EXPECT_EQ(request_->Mode, NxSNMPRequest2Controls::ModeAsync);
    });
}

TEST_F(EditorPanelTest, AnEmptyTickedRowRefusesTheWriteUnlessItIsOptional) {
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    RunDialog([&] {
        const std::vector<int32_t> before = Accesses();
        // An empty editor on a ticked row is refused before anything is sent.
        EditOf(panel, 1)->SetText("");
        panel->EditsPanel->Rows[1].CheckBox->SetChecked(true);
        MarkLog();
        {
            ui::MessageBoxRecorder boxes;
            ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->SetCheckedButton));
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_EQ(boxes.Calls()[0].Text, "Some items are empty!");
            EXPECT_EQ(boxes.Calls()[0].Type, ui::mtWarning);
            EXPECT_TRUE(Pdus("SET").empty());
            EXPECT_EQ(Accesses(), before);
            // The warning leaves the tick and the Access words as they were.
            EXPECT_TRUE(panel->EditsPanel->Rows[1].CheckBox->Checked());
        }
        // Tagged optional: the empty row passes the check (the value itself is then the binding's matter).
        EditOf(panel, 1)->SetTag(OptionalRowTag);
        ui::MessageBoxRecorder boxes;
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->SetCheckedButton));
        for (const ui::MessageBoxCall& call : boxes.Calls()) EXPECT_NE(call.Text, "Some items are empty!");
        EXPECT_EQ(Accesses(), before);
    });
}

TEST_F(EditorPanelTest, OneWritableValueGetsAPlainSetWithoutCheckBoxes) {
    // With one writable value the button reads Set and is enabled without any tick, and no
    // check-box controls are shown.
    TSNMPEditorPanel* panel = OpenEditor(StpVersionOnly);
    ui::BitBtn* set = panel->ButtonPanel->SetCheckedButton;
    EXPECT_EQ(set->Caption(), "Set");
    EXPECT_TRUE(set->Enabled());
    EXPECT_FALSE(panel->ButtonPanel->CheckAllButton->Visible());
    EXPECT_FALSE(panel->ButtonPanel->ClearChecksButton->Visible());
    EXPECT_FALSE(panel->EditsPanel->Rows[0].CheckBox->Visible());
    RunDialog([&] {
        ComboOf(panel, 0)->SetItemIndex(0);
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(set));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        ASSERT_EQ(Varbinds(sets[0]).size(), 1u);
        // The SET carries one varbind for column .2.0. Its value may be whichever number item 0
        // stands for.
        EXPECT_EQ(Varbinds(sets[0])[0].rfind("1.3.6.1.4.1.32473.12.15.1.2.0=INTEGER:", 0), 0u);
    });
}

// A read-only group leaves only Refresh and Close. Every data row is a read-only edit without a
// check box.
TEST_F(EditorPanelTest, ReadOnlyScalarsShowRefreshAndCloseOnly) {
    TSNMPEditorPanel* panel = OpenEditor(StackingInfo);
    TCtrlBtnPanel& buttons = *panel->ButtonPanel;
    EXPECT_TRUE(buttons.RefreshButton->Visible());
    EXPECT_TRUE(buttons.CloseButton->Visible());
    for (ui::Control* hidden : {static_cast<ui::Control*>(buttons.SetCheckedButton),
                                static_cast<ui::Control*>(buttons.CheckAllButton),
                                static_cast<ui::Control*>(buttons.ClearChecksButton)})
        EXPECT_FALSE(hidden->Visible());
    // The end marker row is skipped, and only data rows are checked.
    for (const UISnmpVar& row : panel->EditsPanel->Rows)
        if (row.Kind != rkEnd) {
            EXPECT_FALSE(row.CheckBox->Visible());
            EXPECT_EQ(row.Kind, rkReadOnlyEdit);
        }
}

TEST_F(EditorPanelTest, HiddenRowsCloseUpAndAHiddenFirstRowLeavesItsSpace) {
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    TEditsPanel& rows = *panel->EditsPanel;
    const int top1 = rows.Rows[1].Editor->Top();
    const int top2 = rows.Rows[2].Editor->Top();
    const int top3 = rows.Rows[3].Editor->Top();
    // Hiding row 2 and rearranging moves row 3 up to row 2's old top.
    rows.HideVar(2);
    rows.ArrangeEdits(2, true);
    EXPECT_EQ(rows.Rows[3].Editor->Top(), top2);
    // Row 2 is shown again first, so the second arrangement tests a hidden row 0 alone. Rows 1 and
    // 3 then keep their original tops, leaving row 0's space empty.
    rows.ShowVar(2);
    rows.HideVar(0);
    rows.ArrangeEdits(2, true);
    EXPECT_EQ(rows.Rows[1].Editor->Top(), top1);
    EXPECT_EQ(rows.Rows[3].Editor->Top(), top3);
}

TEST_F(EditorPanelTest, SetVarFormatRefusesComboRows) {
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    try {
        // A format on combo row 0 raises an Exception with this message, while edit row 1 accepts
        // one.
        panel->SetVarFormat(0, "%i{n1x4094l4}");
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "Can not set Var format to a ComboBox!");
    }
    EXPECT_NO_THROW(panel->SetVarFormat(1, "%i{n600x4000l4}"));
}

TEST_F(EditorPanelTest, WiderEditorsGrowTheDialogUpTo800By550) {
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    const int before = dialog_->ClientWidth();
    panel->SetEditWidth(300);
    EXPECT_EQ(panel->EditsPanel->Rows[0].Editor->Width(), 300);
    // The client width grows by the editor's growth, 300 - 121 = 179, capped at 800. For a
    // starting width of 700, 879 is cut to 800.
    EXPECT_EQ(dialog_->ClientWidth(), std::min(800, before + 300 - 121));
    panel->SetEditWidth(2000);
    EXPECT_EQ(dialog_->ClientWidth(), 800);
    // A width of 2000 reaches the cap, and the height stays within 550.
    EXPECT_LE(dialog_->ClientHeight(), 550);
}

TEST_F(EditorPanelTest, ACompositeRowTakesItsEditorsPlaceAndIsEmptyUntilEveryPartHasText) {
    TSNMPEditorPanel* panel = OpenEditor(StpGroup);
    TEditsPanel& rows = *panel->EditsPanel;
    const ui::Control* editor = rows.Rows[1].Editor;
    const int left = editor->Left(), top = editor->Top(), width = editor->Width(), height = editor->Height();
    TCtrlsList controls;
    // Row 1's editor is replaced by a panel with the old editor's bounds, and the row becomes
    // composite.
    rows.MakeCompositeRow(1, controls);
    ui::Panel* rowPanel = controls.RowPanel();
    ASSERT_NE(rowPanel, nullptr);
    EXPECT_EQ(rows.Rows[1].Editor, rowPanel);
    EXPECT_EQ(rows.Rows[1].Kind, rkComposite);
    EXPECT_EQ((std::vector<int>{rowPanel->Left(), rowPanel->Top(), rowPanel->Width(), rowPanel->Height()}),
              (std::vector<int>{left, top, width, height}));
    // Each part is owned by the row panel and placed on it.
    auto* first = new ui::Edit(rowPanel);
    first->SetParent(rowPanel);
    auto* second = new ui::ComboBox(rowPanel);
    second->SetParent(rowPanel);
    second->Items().Add("one");
    // Parts lists the added controls in insertion order.
    controls.Controls.insert(controls.Controls.end(), {first, second});
    EXPECT_THAT(controls.Parts(), ElementsAre(first, second));
    first->SetText("5");
    // Only the first part has text and the combo has no selection, so the caption stays empty and
    // the row counts as empty.
    controls.MarkComplete();
    EXPECT_EQ(rowPanel->Caption(), "");
    EXPECT_TRUE(rows.IsRowEmpty(1));
    second->SetItemIndex(0);
    controls.MarkComplete();
    // Once every part has text, MarkComplete sets the caption to "-", and the row is no longer
    // empty.
    EXPECT_EQ(rowPanel->Caption(), "-");
    EXPECT_FALSE(rows.IsRowEmpty(1));
}

}  // namespace
