/*
 * Builds the MSTP port state dialog with two table requests: one reads the switch's spanning-tree
 * version into a hidden label, the other walks the per-port table into the list. FormCreate
 * creates the edit form over the port table and gives it a SET rule taken from that label, so the
 * version is read first and blocking. Refresh and Edit both read the version again; Edit opens the
 * edit form only for a selected row whose table passes its guard.
 */
#include "MSTPPortStateFormUnit.h"

#include "CatalogTables.h"
#include "DeviceWindow.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "MSTPPortStateEditFormUnit.h"
#include "StdCtrls.h"

TMSTPPortStateForm* MSTPPortStateForm = nullptr;

namespace {

const CatalogTable& PortStateTable = Oid_ping::E_12_15_2_4_1;
const CatalogTable& VersionTable = Oid_switch::E_12_15_1_C;

}  // namespace

TMSTPPortStateForm::TMSTPPortStateForm(ui::Component* owner)
    : TDedicatedForm(owner, 700, 400), VersionRequest(AddTable()), PortStateRequest(AddTable()) {
    SetName("MSTPPortStateForm");
    SetCaption("MSTP Port State");
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    btnRefresh = NewRoleButton(ButtonRole::Refresh, "btnRefresh", [this] { btnRefreshClick(); });
    btnEdit = NewRoleButton(ButtonRole::Set, "btnEdit", "Edit", [this] { btnEditClick(); });
    btnStop = NewRoleButton(ButtonRole::Stop, "btnStop");
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    lblSTPVersion = new ui::Label(this);
    lblSTPVersion->SetName("lblSTPVersion");
    lblSTPVersion->SetParent(Panel1);
    lblSTPVersion->SetCaption("STP Version");
    // Placed under Close but hidden: the label only carries the version text that
    // LeavesOutAdminHelloTime reads.
    lblSTPVersion->SetTop(btnClose->Top() + btnClose->Height() + 8);
    lblSTPVersion->Hide();
    lvMSTPPortState = BuildListArea("lvMSTPPortState");
    lvMSTPPortState->OnDblClick = [this](ui::Component*) { btnEditClick(); };
    btnEdit->SetEnabled(false);
}

void TMSTPPortStateForm::FormCreate(ui::Component*) {
    EditForm = MSTPPortStateEditForm = new TMSTPPortStateEditForm(*this, PortStateRequest);
    // Asked when the form sets: under "stp" or "rstp" Admin HelloTime is left out; any other
    // version keeps it and reads the table again after the SET answers.
    EditForm->DialogSetRule = [this]() -> TDialogEditForm::SetRule {
        if (LeavesOutAdminHelloTime()) return {.LeftOut = {TMSTPPortStateEditForm::AdminHelloTime}};
        return {.RereadsAfterAnswer = true};
    };
    DialogTable::Options version = SynchronousTableOptions();
    version.FirstGet = true;
    version.StatusTarget = false;
    // Read first (blocking), so the version is known before any row can be edited.
    VersionRequest.OnWalkEnded = [this] { KeepVersionUnlessAnswered(); };
    VersionRequest.Open(VersionTable, SVT_SV, 0,
                        [this](DialogRequest& request) { request.BindControl(0, lblSTPVersion); }, version);
    DialogTable::Options table;
    table.Errors = DialogTable::ErrorText::Bare;
    table.Timeout = 300;
    // Edit (the Set role) is enabled while a row is selected.
    OpenRowTable(PortStateRequest, {.Table = &PortStateTable,
                                    .Bind = [this](DialogRequest& request) { EditForm->BindEditors(request); },
                                    .Options = table,
                                    .GuardsClose = true});
}

void TMSTPPortStateForm::btnRefreshClick() {
    // Refresh is refused while the port walk is incomplete; the version is read again along with
    // the table.
    if (!PortStateRequest.Complete()) return;
    VersionRequest.Reread();
    PortStateRequest.Reread();
}

// A read that did not answer the version leaves the label as it was: its design caption until one answered.
void TMSTPPortStateForm::KeepVersionUnlessAnswered() {
    // Example: the last read gave "rstp"; if the next read leaves column 0 absent, the label is
    // set back to "rstp" and shownVersion_ keeps it, while an answered read stores its new text.
    if (VersionRequest.HasRequest() && VersionRequest.Request()->Request.IsAbsent(0))
        lblSTPVersion->SetCaption(shownVersion_);
    shownVersion_ = lblSTPVersion->Caption();
}

bool TMSTPPortStateForm::LeavesOutAdminHelloTime() const {
    const std::string version = lblSTPVersion->Caption();
    // Any other text, including the design caption "STP Version" before a read answers, keeps
    // Admin HelloTime in the SET.
    return version == "stp" || version == "rstp";
}

void TMSTPPortStateForm::btnEditClick() {
    if (lvMSTPPortState->Selected()) {
        if (!PortStateRequest.PassGuard()) return;
        EditForm->ShowFor(TDialogEditForm::Mode::Edit,
                          "MSTP Port State Information: " + CurrentDeviceWindow().DeviceAddress());
    }
    // Runs whether or not a row was selected: Edit waits for a new selection, and the version is
    // read again so the next edit uses the current rule.
    btnEdit->SetEnabled(false);
    VersionRequest.Reread();
}
