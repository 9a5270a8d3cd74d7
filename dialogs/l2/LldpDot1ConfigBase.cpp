/*
 * Builds a dialog over a per-port LLDP table whose rows are keyed by port number and an entry
 * index and carry one TX-enable value picked in a combo box. The constructor lays out the buttons,
 * list and editors from the caller's Layout. FormCreate opens the row table with both keys bound
 * to static texts and the TX column to the combo, then empties the editors. Refresh and Set each
 * pass the table's guard first, and both end with the editors cleared and Set disabled.
 */
#include "LldpDot1ConfigBase.h"

#include "EditorItems.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"

namespace {

// Column positions in a row as handed to the bindings: the two keys first, then the TX value.
enum Column { PortNumber, EntryIndex, TxEnable };

}  // namespace

TLldpDot1ConfigBase::TLldpDot1ConfigBase(ui::Component* owner, const Layout& layout)
    : TDedicatedForm(owner, layout.Width, layout.Height), ConfigTable(AddTable()), layout_(layout) {
    SetName(layout.Name);
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    RefreshButton = NewRoleButton(ButtonRole::Refresh, "RefreshButton", [this] { RefreshButtonClick(); });
    SetButton = NewRoleButton(ButtonRole::Set, "SetButton", [this] { SetButtonClick(); });
    StopButton = NewRoleButton(ButtonRole::Stop, "StopButton");
    CloseButton = NewRoleButton(ButtonRole::Close, "CloseButton");
    BuildTableArea("ListView1", 250, false);
    ListView1 = TableList;
    PortNumberText = NewEditorText("PortNumberText", "Port Number", 40);
    IndexText = NewEditorText("IndexText", layout.IndexLabel, 40);
    TXComboBox = EditorRow(this, EditorPanel, 8, 36).Combo("TXComboBox", layout.TxLabel, 60);
    // The row's keys: shown, with their labels disabled.
    ShowsOnly({PortNumberText, IndexText});
}

void TLldpDot1ConfigBase::FormCreate(ui::Component*) {
    DialogTable::Options options;
    options.Errors = DialogTable::ErrorText::Bare;
    options.StopSetsFlag = true;
    options.RefreshRefusedText = "Get data not complete!";
    // KeyCount 2 makes PortNumber and EntryIndex the row's keys; they are bound to static texts,
    // so the combo is the only value the user can change.
    OpenRowTable(ConfigTable, {.Table = layout_.Table,
                               .KeyCount = 2,
                               .Bind =
                                   [this](DialogRequest& request) {
                                       request.BindStaticText(PortNumber, PortNumberText);
                                       request.BindStaticText(EntryIndex, IndexText);
                                       request.BindComboBox(TxEnable, TXComboBox);
                                   },
                               .Options = options});
    ClearTxEditors();
}

void TLldpDot1ConfigBase::ClearTxEditors() {
    ClearEditors();
    PortNumberText->SetCaption(" ");
    IndexText->SetCaption(" ");
    TXComboBox->SetItemIndex(-1);
    SetButton->SetEnabled(false);
    ShowRowCount();
}

void TLldpDot1ConfigBase::RefreshButtonClick() {
    // A refused guard leaves the editors and list untouched.
    if (!ConfigTable.PassRefreshGuard()) return;
    ClearTxEditors();
    ConfigTable.Reread();
}

void TLldpDot1ConfigBase::SetButtonClick() {
    // Set without a selected row does nothing; otherwise the SET is sent and the table read again
    // before the editors are emptied.
    if (!ListView1->Selected() || !ConfigTable.PassGuard()) return;
    SetWaitThenReread(ConfigTable);
    ClearTxEditors();
}
