/*
 * Builds the form that adds IPv6 static routes: seven grid rows, plus a hidden protocol edit,
 * bound to the route table's columns. ShowForRoute records whether a default route is wanted and
 * shows the form in Add mode. Activated then resets the backup combo to "none" and, for a default
 * route, fills the destination with 32 zeros and the prefix with 0 and disables both. btnSetClick
 * validates the destination (skipped for a default route), the next hop and the metric, then
 * writes through the table.
 */
#include "Ipv6staticrouteeditunit.h"

#include "EditorGrid.h"
#include "EditorInput.h"
#include "StdCtrls.h"

TIpv6StaticRouteEditForm* Ipv6StaticRouteEditForm = nullptr;

namespace {

// Also sets the form height: Rows * RowHeight + 85.
constexpr int Rows = 7;
// 32 hex digits at 4 bits each make the 128 bits of an IPv6 address.
constexpr int Ipv6Digits = 32;
constexpr const char* InvalidIpv6 = "Please input a valid IPv6 address";
// Item index in cbxBackup, set on every activation.
constexpr int NoBackup = 2;  // the entry "none"

}  // namespace

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(ui::Form& dialog, DialogTable& table)
    : TDialogEditForm(dialog, table, 420, Rows * EditorGrid::RowHeight + 85) {
    SetName("Ipv6StaticRouteEditForm");
    SetCaption("IPv6 Static Route Edit");
    EditorGrid grid(this, this, 410, 100);
    edtDst = grid.Edit(0, 0, "edtDst", "Destination", 260);
    edtPrefix = grid.Edit(0, 1, "edtPrefix", "Prefix Length", 60);
    edtInterface = grid.Edit(0, 2, "edtInterface", "Interface Name");
    edtNextHop = grid.Edit(0, 3, "edtNextHop", "Next Hop", 260);
    edtMetric = grid.Edit(0, 4, "edtMetric", "Metric", 60);
    cbxStatus = grid.Combo(0, 5, "cbxStatus", "Status");
    cbxBackup = grid.Combo(0, 6, "cbxBackup", "Backup State");
    // Shares grid row 6 with cbxBackup but is hidden; it only carries the Protocol column and is
    // kept disabled.
    edtProtocol = grid.Edit(0, 6, "edtProtocol", "");
    edtProtocol->Hide();
    const int buttonTop = grid.Bottom(Rows) + 8;
    btnSet = NewRoleButton(ButtonRole::Set, "btnSet", {230, buttonTop, 80}, [this] { btnSetClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose", {320, buttonTop, 80});
    BindsColumns({{Destination, edtDst, "%s{l32}"},
                  {PrefixLength, edtPrefix, "%i{n0x128l3}"},
                  {InterfaceName, edtInterface, "%s{l12}"},
                  {NextHop, edtNextHop, "%s{l32}"},
                  {Metric, edtMetric, "%i{n1x65535l5}"},
                  {Protocol, edtProtocol, "%s"},
                  {BackupState, cbxBackup}});
    PreparesEditors({edtDst, edtPrefix}, {edtInterface, edtNextHop, edtProtocol, edtMetric}, cbxStatus);
    KeepsDisabled({edtProtocol});
}

TIpv6StaticRouteEditForm::~TIpv6StaticRouteEditForm() {
    // Clears the global only when it still points at this form, so a newer form's pointer is left
    // alone.
    if (Ipv6StaticRouteEditForm == this) Ipv6StaticRouteEditForm = nullptr;
}

void TIpv6StaticRouteEditForm::ShowForRoute(bool defaultRoute) {
    defaultRoute_ = defaultRoute;
    // The caption comes from the owning dialog's caption plus an add suffix.
    ShowFor(Mode::Add, tableDialog_.Caption(), defaultRoute ? "(Add default)" : " (Add)");
}

void TIpv6StaticRouteEditForm::Activated() {
    // Runs on each showing, so every add starts with the "none" backup entry.
    cbxBackup->SetItemIndex(NoBackup);
    if (!defaultRoute_) return;
    // A default route is the all-zero address with prefix 0; both editors are then locked so they
    // cannot be changed.
    edtDst->SetText(std::string(Ipv6Digits, '0'));
    edtPrefix->SetText("0");
    SetEditorEnabled(edtDst, false);
    SetEditorEnabled(edtPrefix, false);
}

void TIpv6StaticRouteEditForm::btnSetClick() {
    // A default route's destination is fixed, so only a plain route has its destination checked.
    if (!defaultRoute_ && !DestinationPasses()) return;
    // The metric may be empty; a typed one must be 1 to 65535.
    if (!NextHopPasses() || !CheckOptionalNumberEdit(this, edtMetric, 1, 65535, "Metric should between 1-65535"))
        return;
    // An empty metric leaves the Metric column out of the write instead of sending an empty value.
    if (edtMetric->Text().empty())
        SetThroughTable({Metric});
    else
        SetThroughTable();
}

// Checks in order: destination present, destination hex of 32 digits, prefix present, prefix 0 to
// 128. TextToIntDef gives -1 for non-numeric text, so "abc" fails the range test like 129 does,
// while "64" passes.
bool TIpv6StaticRouteEditForm::DestinationPasses() {
    if (edtDst->Text().empty()) return InputRefused(this, "Please Set Destination Address");
    if (!CheckHexEdit(this, edtDst, Ipv6Digits, InvalidIpv6)) return false;
    if (edtPrefix->Text().empty()) return InputRefused(this, "Please Set Prefix length");
    const long long prefix = TextToIntDef(edtPrefix->Text(), -1);
    if (prefix < 0 || prefix > 128) return InputRefused(this, "Prefix should between 0-128", edtPrefix);
    return true;
}

bool TIpv6StaticRouteEditForm::NextHopPasses() {
    if (edtNextHop->Text().empty()) return InputRefused(this, "Please Set Next Hop Address");
    if (!CheckHexEdit(this, edtNextHop, Ipv6Digits, InvalidIpv6)) return false;
    // The compare is on the raw text, so a next hop typed differently from the destination passes
    // even if both name the same address.
    if (edtNextHop->Text() == edtDst->Text())
        return InputRefused(this, "Duplicate IP address, Please input a valid Next Hop", edtNextHop);
    return true;
}
