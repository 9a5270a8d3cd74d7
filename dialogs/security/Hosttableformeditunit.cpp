/*
 * Builds the trusted-host add form: a grid of four rows (index, IP address, status, subnet mask),
 * each with a tick box beside its editor, and a row of Set, CheckAll, Clear and Close buttons. It
 * binds the editors to the columns of the request handed in by the table dialog. Each activation
 * resets the boxes. Set checks the ticked fields, selects createAndGo and writes through that
 * request, leaving out the mask unless its box is ticked.
 */
#include "Hosttableformeditunit.h"

#include "CaptionFit.h"
#include "EditorGrid.h"
#include "EditorInput.h"

#include "StdCtrls.h"

THostTableEditForm* HostTableEditForm = nullptr;

namespace {

// Width of the editor column; the form is 40 wider, and the labels take LabelWidth of it.
constexpr int ColumnWidth = 300;
constexpr int LabelWidth = 110;
constexpr const char* InvalidIp = "Please input a valid ip";
constexpr const char* InvalidIpDot = "Please input a valid IP";
// Multicast and reserved addresses (first group 224 and above) cannot be trusted hosts.
constexpr long long FirstNonHostGroup = 224;

}  // namespace

// Height: four grid rows plus 90 for the button row and margins.
THostTableEditForm::THostTableEditForm(ui::Form& dialog, DialogTable& hosts)
    : TDialogEditForm(dialog, hosts, ColumnWidth + 40, 4 * EditorGrid::RowHeight + 90) {
    SetName("HostTableEditForm");
    SetCaption("Host Table Edit");
    EditorGrid grid(this, this, ColumnWidth, LabelWidth);
    IndexCBox = grid.ApplyBox(0, 0, "IndexCBox");
    IndexEdit = grid.Edit(0, 0, "IndexEdit", "Index", 140);
    IPCBox = grid.ApplyBox(0, 1, "IPCBox");
    IpEdit = grid.Edit(0, 1, "IpEdit", "IP Address", 140);
    StatusCBox = grid.ApplyBox(0, 2, "StatusCBox");
    StatusComboBox = grid.Combo(0, 2, "StatusComboBox", "Status", 140);
    IPnetCBox = grid.ApplyBox(0, 3, "IPnetCBox");
    IPSubnetEdit = grid.Edit(0, 3, "IPSubnetEdit", "IP Subnet Mask", 140);
    // The buttons sit 10 below the bottom of the fourth grid row.
    const int top = grid.Bottom(4) + 10;
    SetButton = NewRoleButton(ButtonRole::Set, "SetButton", "Set Checked", {8, top, 75}, [this] { SetButtonClick(); });
    CheckAllButton = NewRoleButton(ButtonRole::CheckAll, "CheckAllButton", "CheckAll", {8 + 80, top, 75},
                                   [this] { CheckAllButtonClick(); });
    ClearButton = NewRoleButton(ButtonRole::ClearChecks, "ClearButton", "Clear Checked", {8 + 160, top, 75},
                                [this] { ClearButtonClick(); });
    CloseButton = NewRoleButton(ButtonRole::Close, "CloseButton", {8 + 240, top, 75});
    // PlaceButtonRow lays the four buttons out again and returns their right edge; the form widens
    // when that edge plus an 8 margin would not fit.
    const int buttonsRight = PlaceButtonRow({SetButton, CheckAllButton, ClearButton, CloseButton}, 8, top, 75, 5);
    if (buttonsRight + 8 > ClientWidth()) SetClientWidth(buttonsRight + 8);
    IndexCBox->SetChecked(true);
    // The status box is ticked and disabled, so the user cannot untick it.
    StatusCBox->SetChecked(true);
    StatusCBox->SetEnabled(false);
    BindsColumns({{Index, IndexEdit, "%i{n1x30l2}"},
                  {IpAddress, IpEdit, "%s{l16}"},
                  {RowStatus, StatusComboBox},
                  {SubnetMask, IPSubnetEdit, "%s{l16}"}});
    // The index edit is listed apart from the IP and mask edits, and the status combo is given
    // last.
    PreparesEditors({IndexEdit}, {IpEdit, IPSubnetEdit}, StatusComboBox);
    // Each activation runs the base FormActivate and then resets the boxes, so ticks from an
    // earlier add do not carry over.
    OnActivate = [this](ui::Component* sender) {
        FormActivate(sender);
        PrepareBoxes();
    };
}

THostTableEditForm::~THostTableEditForm() {
    // The global is cleared only if it still points at this form, so a newer form's pointer is
    // left in place.
    if (HostTableEditForm == this) HostTableEditForm = nullptr;
}

void THostTableEditForm::PrepareBoxes() {
    // The IP edit is enabled again, the status box ticked and the mask box cleared on each
    // activation.
    SetEditorEnabled(IpEdit, true);
    StatusCBox->SetChecked(true);
    IPnetCBox->SetChecked(false);
}

// Only the IP and mask boxes change; index and status keep their fixed state.
void THostTableEditForm::CheckAllButtonClick() {
    IPCBox->SetChecked(true);
    IPnetCBox->SetChecked(true);
}

void THostTableEditForm::ClearButtonClick() {
    IPCBox->SetChecked(false);
    IPnetCBox->SetChecked(false);
}

bool THostTableEditForm::HostAddressPasses() {
    const std::string text = IpEdit->Text();
    // The comma operator shows the refusal on the IP edit and then yields false.
    const auto refuse = [this](const std::string& message) { return RefuseInput(this, message, IpEdit), false; };
    if (text.empty()) return refuse("IP Address can't be empty");
    if (text == "255.255.255.255" || text == "0.0.0.0") return refuse("you can't input this ip address");
    if (text.rfind("127", 0) == 0) return refuse("you can't input ip address like 127.*.*.*");
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return refuse(InvalidIp);
    // A first group that is not a number gives the default -1 and is refused on the next line.
    const long long firstGroup = TextToIntDef(text.substr(0, dot), -1);
    if (firstGroup < 0 || firstGroup >= FirstNonHostGroup) return refuse(InvalidIp);
    return CheckIpEdit(this, IpEdit, InvalidIp, InvalidIpDot, InvalidIpDot);
}

void THostTableEditForm::SetButtonClick() {
    // A click while the request is busy is ignored.
    if (table_.Busy()) return;
    if (IPCBox->Checked() && !HostAddressPasses()) return;
    if (IPnetCBox->Checked() && IPSubnetEdit->Text().empty())
        return RefuseInput(this, "you have choosed the Trust Host IP Subnet Mask,it can't be empty", IPSubnetEdit);
    table_.SelectRowStatus(RowStatusValue::CreateAndGo);
    // With the mask box ticked every bound column goes; otherwise the mask column is left out of
    // the SET.
    if (IPnetCBox->Checked()) return SetThroughTable();
    SetThroughTable({SubnetMask});
}
