/*
 * Builds the probe information dialog over one group of scalars: capabilities, software and
 * hardware revisions, and a reset control. FormCreate opens the scalars synchronously, with a
 * first read when the table opens. The revisions are bound to static texts and the reset control
 * to a combo. Capabilities goes to a hidden edit, while the visible text always shows a fixed list
 * of names. Get reads again, and Set only sends.
 */
#include "Probebasicinformationformunit.h"

#include "CatalogTables.h"
#include "EditorGrid.h"
#include "StdCtrls.h"

#include <algorithm>

TProbeBasicInformationForm* ProbeBasicInformationForm = nullptr;

namespace {

const CatalogTable& ProbeGroup = Oid_rmon::Mib2_16_19_A;
// Column positions in the group, used when binding.
enum Scalar { Capabilities, SoftwareRevision, HardwareRevision, ResetControl };
constexpr const char* CapabilityNames = "etherStats,historyControl,etherHistory,alarm,event,probeConfig";

}  // namespace

TProbeBasicInformationForm::TProbeBasicInformationForm(ui::Component* owner)
    : TDedicatedForm(owner, 640, 160), ProbeScalars(AddTable()) {
    SetName("ProbeBasicInformationForm");
    SetCaption("Probe Basic Information");
    BuildButtonPanel("");
    btnGet = NewRoleButton(ButtonRole::Refresh, "btnGet", [this] { ProbeScalars.ReadAgain(); });
    btnSet = NewRoleButton(ButtonRole::Set, "btnSet", [this] { btnSetClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    EditorGrid grid(this, this, 430, 130);
    stCap = grid.Text(0, 0, "stCap", "Capabilities",
                      std::max(290, ui::StaticText::WidthFor(CapabilityNames, ui::sbsSunken)));
    // The caption is fixed here; no read changes it.
    stCap->SetCaption(CapabilityNames);
    stSoftware = grid.Text(0, 1, "stSoftware", "Software Revision", 150);
    stHardware = grid.Text(0, 2, "stHardware", "Hardware Revision", 150);
    cbxReset = grid.Combo(0, 3, "cbxReset", "Reset Control");
    // The read capabilities value lands in this hidden edit.
    edtCap = new ui::Edit(this);
    edtCap->SetName("edtCap");
    edtCap->SetParent(this);
    edtCap->Hide();
}

void TProbeBasicInformationForm::FormCreate(ui::Component*) {
    DialogTable::Options options = SynchronousTableOptions();
    // The values are read as soon as the table is opened.
    options.FirstGet = true;
    ProbeScalars.Open(
        ProbeGroup, SVT_SV, 0,
        [this](DialogRequest& request) {
            request.BindEdit(Capabilities, "%s", edtCap);
            request.BindStaticText(SoftwareRevision, stSoftware);
            request.BindStaticText(HardwareRevision, stHardware);
            request.BindComboBox(ResetControl, cbxReset);
        },
        options);
}

// The read-only scalars are never sent.
void TProbeBasicInformationForm::btnSetClick() {
    // Only a write; no read follows it here.
    ProbeScalars.WriteOnly([this] { ProbeScalars.Send(); });
}
