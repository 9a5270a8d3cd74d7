/*
 * Edit dialog for a DHCP pool: a name row, then ten rows that each pair an apply box with an
 * editor. In Add mode only the name row shows and the pool is created by its name. In Edit mode
 * every row shows and Set sends only the ticked columns. ShowFields toggles the boxes and editors
 * in fields_ together and resizes the form around the moved buttons.
 */
#include "Dhcppooleditunit.h"

#include "CaptionFit.h"
#include "EditorGrid.h"
#include "StdCtrls.h"

TDHCPPoolEdtForm* DHCPPoolEdtForm = nullptr;

namespace {

constexpr int Rows = 11;
constexpr int ColumnWidth = 360;
constexpr int LabelWidth = 150;
constexpr int ButtonRowHeight = 45;

constexpr int GridTop = 8;

// The buttons stand below the rows shown.
int ButtonTop(int rows) { return GridTop + rows * EditorGrid::RowHeight + 8; }
// With 11 rows the form is 302 + 45 + 30 = 377 pixels high.
int FormHeight(int rows) { return ButtonTop(rows) + ButtonRowHeight + 30; }

}  // namespace

TDHCPPoolEdtForm::TDHCPPoolEdtForm(ui::Form& dialog, DialogTable& table)
    : TDialogEditForm(dialog, table, ColumnWidth + 16, FormHeight(Rows)) {
    SetName("DHCPPoolEdtForm");
    SetCaption("DHCP Pool Edit");
    SetPosition(ui::poScreenCenter);
    BuildEditors();
    // Each entry names a box, the column it controls and its editor. The Edit-mode Set reads the
    // boxes from this list.
    boxes_ = ApplyBoxes({{cbxAddress, NetworkAddress, edtAddress},
                         {cbxMask, NetworkMask, edMask},
                         {cbxDomain, DomainName, edtDomain},
                         {cbxNType, NodeType, cbxType},
                         {cbxNState, LeaseState, cbxState},
                         {cbxDay, LeaseDay, edtDay},
                         {cbxHour, LeaseHour, edtHour},
                         {cbxMinute, LeaseMinute, edtMinute},
                         {cbxBoot, BootFile, edtBoot},
                         {cbxServer, NextServer, edtServer}});
    BindsColumns({{Name, edtName, "%s"},
                  {NetworkAddress, edtAddress, "%s{I}"},
                  {NetworkMask, edMask, "%s"},
                  {DomainName, edtDomain, "%s"},
                  {NodeType, cbxType},
                  {LeaseState, cbxState},
                  {LeaseDay, edtDay, "%i"},
                  {LeaseHour, edtHour, "%i{n0x23l2}"},
                  {LeaseMinute, edtMinute, "%i{n0x59l2}"},
                  {BootFile, edtBoot, "%s"},
                  {NextServer, edtServer, "%s{I}"}});
    PreparesEditors({edtName}, {}, cbxStatus);
}

TDHCPPoolEdtForm::~TDHCPPoolEdtForm() {
    if (DHCPPoolEdtForm == this) DHCPPoolEdtForm = nullptr;
}

void TDHCPPoolEdtForm::BuildEditors() {
    EditorGrid grid(this, this, ColumnWidth, LabelWidth, GridTop);
    int row = 0;
    // The editor argument is built before the lambda runs, so it takes the current row; the lambda
    // then puts the box on that same row and moves row on.
    const auto field = [&](ui::CheckBox*& box, const char* boxName, auto* editor) {
        box = grid.ApplyBox(0, row++, boxName);
        fields_.push_back(box);
        fields_.push_back(editor);
        return editor;
    };
    // The name box is ticked and disabled, so the name column is always sent.
    cbxName = grid.ApplyBox(0, row, "cbxName");
    cbxName->SetChecked(true);
    cbxName->SetEnabled(false);
    edtName = grid.Edit(0, row++, "edtName", "Name");
    edtAddress = field(cbxAddress, "cbxAddress", grid.Edit(0, row, "edtAddress", "Network Address"));
    edMask = field(cbxMask, "cbxMask", grid.Edit(0, row, "edMask", "Network Address Mask"));
    edtDomain = field(cbxDomain, "cbxDomain", grid.Edit(0, row, "edtDomain", "Domain Name"));
    cbxType = field(cbxNType, "cbxNType", grid.Combo(0, row, "cbxType", "NetBIOS Node Type"));
    cbxState = field(cbxNState, "cbxNState", grid.Combo(0, row, "cbxState", "Lease State"));
    edtDay = field(cbxDay, "cbxDay", grid.Edit(0, row, "edtDay", "Lease Day"));
    edtHour = field(cbxHour, "cbxHour", grid.Edit(0, row, "edtHour", "Lease Hour"));
    edtMinute = field(cbxMinute, "cbxMinute", grid.Edit(0, row, "edtMinute", "Lease Minute"));
    edtBoot = field(cbxBoot, "cbxBoot", grid.Edit(0, row, "edtBoot", "Boot File"));
    edtServer = field(cbxServer, "cbxServer", grid.Edit(0, row, "edtServer", "Next Server"));
    // It is placed at row 11, past the ten field rows, and hidden.
    cbxStatus = grid.Combo(0, row, "cbxStatus", "");
    cbxStatus->Hide();

    // The tops start at 0; ShowFields sets them once the dialog is activated.
    btnSet = NewRoleButton(ButtonRole::Set, "btnSet", "Set Checked", {8, 0, 85}, [this] { btnSetClick(); });
    btnCheck = NewRoleButton(ButtonRole::CheckAll, "btnCheck", {98, 0, 85});
    ClearBtnButton = NewRoleButton(ButtonRole::ClearChecks, "ClearBtnButton", {188, 0, 85});
    CloseBTN = NewRoleButton(ButtonRole::Close, "CloseBTN", {278, 0, 85});
    UseApplyBoxes(boxes_);
    CaptionsSetByMode("Add", "Edit");
    // Lefts of 8, 98, 188 and 278: width 85 plus gap 5.
    PlaceButtonRow({btnSet, btnCheck, ClearBtnButton, CloseBTN}, 8, 0, 85, 5);
}

void TDHCPPoolEdtForm::ShowFields(bool shown) {
    for (ui::Control* control : fields_) control->SetVisible(shown);
    for (ui::Button* button : {btnCheck, ClearBtnButton}) button->SetVisible(shown);
    // Shown rows put the buttons at 302, hidden rows at 42; the client area ends 45 pixels below
    // them.
    const int top = ButtonTop(shown ? Rows : 1);
    for (ui::Button* button : {btnSet, btnCheck, ClearBtnButton, CloseBTN}) button->SetTop(top);
    SetClientHeight(top + ButtonRowHeight);
}

void TDHCPPoolEdtForm::Activated() {
    const bool adding = EditMode() == Mode::Add;
    // The ticks are cleared on each activation, so earlier choices do not carry over.
    boxes_.ClearChecks();
    ShowFields(!adding);
}

void TDHCPPoolEdtForm::btnSetClick() {
    if (EditMode() == Mode::Add) {
        // A pool is created by its name; its values are set afterwards with Edit.
        return SetThroughTable({NetworkAddress, NetworkMask, DomainName, NodeType, LeaseState, LeaseDay, LeaseHour,
                                LeaseMinute, BootFile, NextServer});
    }
    // Status is always left out, along with every unticked column. Ticking only Day and Hour
    // leaves out Status and the other eight columns.
    std::vector<int> leftOut{Status};
    for (const ApplyBox& box : boxes_.Boxes())
        if (!box.Box->Checked()) leftOut.push_back(box.Column);
    SetThroughTable(leftOut);
}
