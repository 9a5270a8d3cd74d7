/*
 * Builds and drives the packet-content profile dialog: a profile ID and four chunks, each with a
 * state combo box, a value and an offset, written as one row of the profile table. The constructor
 * lays out the grid and fills chunks_, and FormCreate, the checks and the write helpers all reach
 * the chunks through chunks_ and the column helpers. Add checks the input and sends the row with
 * createAndGo, leaving out the value and offset of each disabled chunk. Delete sends destroy and
 * then reads the table again. After Add, Delete or a refresh, AfterWrite reopens Add and the ID
 * edit and empties the edits.
 */
#include "Packetcontentmaskformunit.h"

#include "AclKeyRanges.h"
#include "CaptionFit.h"
#include "CatalogTables.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "NxInputCheck.h"
#include "StdCtrls.h"

#include <algorithm>

TPktContentMaskForm* PktContentMaskForm = nullptr;

namespace {

// The catalog table that the profile rows are read from and written to.
const CatalogTable& ProfileTable = Oid_acl::E_12_9_2_8_1;

// For example, chunk 2 (n = 2) uses state 7, value 8 and offset 9, and chunk 3 ends at column 12,
// just before RowStatus at 13. The owner takes 14 and the unused entries 15.
enum Column {
    ProfileId,
    FirstChunkState,  // chunk n (0 to 3): state 1 + 3n, value 2 + 3n, offset 3 + 3n
    RowStatus = 13,
    OwnerColumn,
    UnusedEntries,
};

constexpr int StateColumn(int chunk) { return FirstChunkState + 3 * chunk; }
constexpr int ValueColumn(int chunk) { return StateColumn(chunk) + 1; }
constexpr int OffsetColumn(int chunk) { return StateColumn(chunk) + 2; }

// The chunk index is 0-based and the text 1-based: ChunkText(0, "Please specify ", " Value!")
// gives "Please specify Chunk1 Value!".
std::string ChunkText(int chunk, const char* before, const char* after) {
    return std::string(before) + "Chunk" + std::to_string(chunk + 1) + after;
}

}  // namespace

TPktContentMaskForm::TPktContentMaskForm(ui::Component* owner) : TDedicatedForm(owner, 940, 460), Profiles(AddTable()) {
    SetName("PktContentMaskForm");
    BuildButtonPanel("");
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    AddButton = NewRoleButton(ButtonRole::Add, "AddButton", [this] { AddButtonClick(); });
    DeleteButton = NewRoleButton(ButtonRole::Delete, "DeleteButton", [this] { DeleteButtonClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    // The grid has four rows, one for each chunk, plus 16 pixels.
    BuildTableArea("ListView1", 180, false, EditorGrid::RowHeight * 4 + 16);
    ListView1 = TableList;

    EditorGrid grid(this, EditorPanel, 200, 100);
    edtProfileID = grid.Edit(0, 0, "edtProfileID", "Profile ID", 60);
    cbxOwner = grid.Combo(0, 1, "cbxOwner", "Owner", 100);
    EntiesEdit = grid.Edit(0, 2, "EntiesEdit", "Unused Rule Entries", 60);
    cbxStatus = grid.Combo(0, 3, "cbxStatus", "Row Status", 100);
    cbxStatus->Hide();
    // These pointers to the member pointers let one loop both assign each named member and fill
    // chunks_.
    std::array<ui::ComboBox**, 4> states = {&cbxChunk1State, &cbxChunk2State, &cbxChunk3State, &cbxChunk4State};
    std::array<ui::Edit**, 4> values = {&edtChunk1Value, &edtChunk2Value, &edtChunk3Value, &edtChunk4Value};
    std::array<ui::Edit**, 4> offsets = {&edtChunk1Offset, &edtChunk2Offset, &edtChunk3Offset, &edtChunk4Offset};
    for (int n = 0; n < 4; ++n) {
        // For n = 0 this builds "cbxChunk1State" with the caption "Chunk1 State". States go in
        // grid column 1, values in 2 and offsets in 3, each on row n.
        const std::string chunk = "Chunk" + std::to_string(n + 1);
        *states[n] = grid.Combo(1, n, "cbx" + chunk + "State", chunk + " State", ComboWidthFor("disabled", 80));
        *values[n] = grid.Edit(2, n, "edt" + chunk + "Value", chunk + " Value", 40);
        *offsets[n] = grid.Edit(3, n, "edt" + chunk + "Offset", chunk + " Offset", 80);
        // chunks_ must be filled here, because FormCreate, CheckMaskInput and
        // LeaveOutDisabledChunks index it from 0 to 3.
        chunks_[n] = {*states[n], *values[n], *offsets[n]};
    }
    ShowsOnly({cbxOwner, EntiesEdit});
}

void TPktContentMaskForm::FormCreate(ui::Component*) {
    // Only the edits are cleared, so the chunk state combo boxes keep their text.
    std::vector<ui::Edit*> cleared = {edtProfileID, EntiesEdit};
    for (const Chunk& chunk : chunks_) cleared.insert(cleared.end(), {chunk.Value, chunk.Offset});
    OpenRowTable(Profiles, {.Table = &ProfileTable,
                            .Bind =
                                [this](DialogRequest& request) {
                                    request.BindEdit(ProfileId, "%i{n1x14l2}", edtProfileID);
                                    for (int n = 0; n < 4; ++n) {
                                        request.BindComboBox(StateColumn(n), chunks_[n].State);
                                        request.BindEdit(ValueColumn(n), "%i{n0x31l2}", chunks_[n].Value);
                                        request.BindEdit(OffsetColumn(n), "%s{l8}", chunks_[n].Offset);
                                    }
                                    request.BindComboBox(OwnerColumn, cbxOwner);
                                    request.BindEdit(UnusedEntries, "%i", EntiesEdit);
                                },
                            .Options = SynchronousTableOptions(AclProfileRows),
                            .RowStatusColumn = RowStatus,
                            .RowStatusCombo = cbxStatus,
                            .KeepsRowStatus = true,
                            .KeyEdits = {edtProfileID},
                            .ClearedEdits = cleared});
    // Every chunk starts "disabled", so CheckMaskInput refuses an Add until at least one chunk is
    // enabled.
    for (const Chunk& chunk : chunks_) chunk.State->SetText("disabled");
    cbxOwner->SetText("acl");
    Profiles.SelectRowStatus(RowStatusValue::CreateAndGo);
    Profiles.Reread();
    ResetRowButtons();
    SetEditorEnabled(edtProfileID, true);
}

// A selection keeps the editors as the table filled them; only losing the selection empties them.
void TPktContentMaskForm::RowSelectionChanged(bool selected) {
    if (!selected) ClearEditors();
}

// Add and the profile ID open, Delete disabled, the edits emptied.
void TPktContentMaskForm::AfterWrite() {
    ResetRowButtons();
    SetEditorEnabled(edtProfileID, true);
    ClearEditors();
}

void TPktContentMaskForm::GetButtonClick() {
    Profiles.Reread();
    AfterWrite();
}

// A chunk whose state is neither "enabled" nor "disabled" skips the value and offset checks, yet
// still counts toward the at-least-one rule below.
bool TPktContentMaskForm::CheckMaskInput() {
    if (edtProfileID->Text().empty()) return RefuseInput(this, "Profile ID must be set.", edtProfileID), false;
    for (int n = 0; n < 4; ++n) {
        const Chunk& chunk = chunks_[n];
        if (chunk.State->Text() != "enabled") continue;
        if (chunk.Value->Text().empty())
            return RefuseInput(this, ChunkText(n, "Please specify ", " Value!"), chunk.Value), false;
        if (chunk.Offset->Text().empty())
            return RefuseInput(this, ChunkText(n, "Please specify ", " Offset!"), chunk.Offset), false;
        if (!IsHexText(chunk.Offset->Text(), 8))
            return RefuseInput(this, ChunkText(n, "", " Offset error!"), chunk.Offset), false;
    }
    const bool allDisabled = std::all_of(chunks_.begin(), chunks_.end(),
                                         [](const Chunk& chunk) { return chunk.State->Text() == "disabled"; });
    if (allDisabled) return ShowMessage(this, "Please specify at least one Chunk!"), false;
    return true;
}

// The value and offset of every disabled chunk; its state still goes.
std::vector<int> TPktContentMaskForm::LeaveOutDisabledChunks() const {
    std::vector<int> out;
    for (int n = 0; n < 4; ++n)
        if (chunks_[n].State->Text() == "disabled") out.insert(out.end(), {ValueColumn(n), OffsetColumn(n)});
    return out;
}

void TPktContentMaskForm::AddButtonClick() {
    if (!CheckMaskInput()) return;
    // createAndGo is chosen again here because Delete leaves destroy selected.
    Profiles.SelectRowStatus(RowStatusValue::CreateAndGo);
    const std::vector<int> leftOut = LeaveOutDisabledChunks();
    // The left-out list is captured by reference and lives until Write returns.
    Profiles.Write([&] { Profiles.Send(leftOut); });
    AfterWrite();
}

void TPktContentMaskForm::DeleteButtonClick() {
    std::string failure;
    Profiles.SelectRowStatus(RowStatusValue::Destroy);
    try {
        std::vector<int> leftOut;
        // This leaves out every chunk column from 1 to 12, so the state, value and offset of each
        // chunk are dropped from the destroy request.
        for (int column = FirstChunkState; column < RowStatus; ++column) leftOut.push_back(column);
        Profiles.Send(leftOut);
    } catch (const Exception& error) {
        failure = error.Message;
    }
    Profiles.Reread();
    AfterWrite();
    // After the re-read, whose status line would cover it.
    if (!failure.empty()) Profiles.ShowError(failure);
}
