/*
 * Runs a modal add/edit form that has no request of its own. ShowFor records the mode and caption
 * and shows the form. FormActivate then prepares the listed editors for that mode. The Set writes
 * through the shared DialogTable: editors listed with BindsColumns are bound to the table's
 * request by BindEditors, and SetThroughTable closes the form on success or keeps it open with the
 * failure shown. Role buttons are kept in roleButtons_, and a role made without a handler falls
 * back to RunRoleStep.
 */
#include "DialogEditForm.h"

#include "CaptionFit.h"
#include "DialogMessages.h"
#include "ListView.h"
#include "StdCtrls.h"

#include "Exception.h"
#include "NxSNMPError.h"

#include <functional>
#include <optional>
#include <utility>

TDialogEditForm::TDialogEditForm(ui::Form& tableDialog, DialogTable& table, int designWidth, int designHeight)
    : ui::Form(&tableDialog), tableDialog_(tableDialog), table_(table) {
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poMainFormCenter);
    // Only the size changes, and Left and Top stay. Off 96 dots per inch, a design width of 400
    // becomes 500.
    SetBounds(Left(), Top(), ScaledDialogSize(designWidth), ScaledDialogSize(designHeight));
    // FormActivate runs at every activation, not only the first, so the editors are prepared again
    // for whatever mode ShowFor last set.
    OnActivate = [this](ui::Component* sender) { FormActivate(sender); };
}

void TDialogEditForm::ShowFor(Mode mode) { ShowFor(mode, tableDialog_.Caption()); }

void TDialogEditForm::ShowFor(Mode mode, const std::string& title) {
    ShowFor(mode, title, mode == Mode::Add ? " (Add)" : " (Edit)");
}

void TDialogEditForm::ShowFor(Mode mode, const std::string& title, const std::string& ending) {
    // The mode must be stored before ShowModal, because FormActivate reads it while the modal form
    // activates.
    mode_ = mode;
    SetCaption(title + ending);
    ShowModal();
}

ui::Button* TDialogEditForm::NewRoleButton(ButtonRole role, const std::string& name, ButtonPlace place,
                                           std::function<void()> click) {
    return NewRoleButton(role, name, RoleCaption(role), place, std::move(click));
}

ui::Button* TDialogEditForm::NewRoleButton(ButtonRole role, const std::string& name, const std::string& caption,
                                           ButtonPlace place, std::function<void()> click) {
    // A button made without a handler runs the frame's step for its role when clicked.
    if (!click) click = [this, role] { RunRoleStep(role); };
    auto* button = new ui::Button(this);
    button->SetName(name);
    button->SetParent(this);
    button->SetCaption(caption);
    // The height is fixed at 25. ButtonWidthFor gets the width from the button and the place's
    // width.
    button->SetBounds(place.Left, place.Top, ButtonWidthFor(*button, place.Width), 25);
    button->OnClick = [click = std::move(click)](ui::Component*) { click(); };
    roleButtons_.Add(role, button);
    return button;
}

ui::Button* TDialogEditForm::RoleButton(ButtonRole role) const { return roleButtons_.Find(role); }

void TDialogEditForm::RunRoleStep(ButtonRole role) {
    // RunBoxStep gets the role first, and true means the role was handled there. Otherwise only
    // Close has a step here, and any other role does nothing.
    if (roleButtons_.RunBoxStep(role)) return;
    if (role == ButtonRole::Close) Close();  // Set and Add: the form's own rules
}

void TDialogEditForm::CaptionsSetByMode(std::string adding, std::string editing) {
    setCaptions_ = {std::move(adding), std::move(editing)};
}

void TDialogEditForm::PreparesEditors(std::vector<ui::Edit*> keyEdits, std::vector<ui::Edit*> edits,
                                      ui::ComboBox* rowStatus) {
    keyEdits_ = std::move(keyEdits);
    edits_ = std::move(edits);
    rowStatus_ = rowStatus;
}

void TDialogEditForm::FormActivate(ui::Component*) {
    const bool adding = mode_ == Mode::Add;
    for (ui::Edit* edit : keyEdits_) {
        edit->SetEnabled(adding);
        edit->SetColor(adding ? ui::clWindow : ui::clMenu);
    }
    if (adding) {
        // Add starts from empty editors and from the status value given by CreatesWith, which is
        // createAndGo unless changed.
        for (ui::Edit* edit : keyEdits_) edit->SetText("");
        for (ui::Edit* edit : edits_) edit->SetText("");
        table_.SelectStatusValue(createValue_);
    }
    if (rowStatus_) rowStatus_->SetEnabled(!adding);
    for (ui::Control* control : readOnly_) control->SetEnabled(false);
    // Index 0 is Add's caption and 1 is Edit's. While CaptionsSetByMode was never called, the Set
    // button keeps the caption it was made with.
    if (ui::Button* set = RoleButton(ButtonRole::Set); set && !setCaptions_.empty())
        set->SetCaption(setCaptions_[adding ? 0 : 1]);
    // The subclass step runs last, so it sees editors already prepared for the mode.
    Activated();
}

void TDialogEditForm::BindsColumns(std::vector<ColumnEditor> editors) { editors_ = std::move(editors); }

void TDialogEditForm::BindEditors(DialogRequest& request) const {
    for (const ColumnEditor& editor : editors_) {
        // An edit without a format is bound with "%s". A control that is neither an edit nor a
        // combo box is not bound at all.
        if (auto* edit = dynamic_cast<ui::Edit*>(editor.Control))
            request.BindEdit(editor.Column, editor.Format ? editor.Format : "%s", edit);
        else if (auto* combo = dynamic_cast<ui::ComboBox*>(editor.Control))
            request.BindComboBox(editor.Column, combo);
    }
}

void TDialogEditForm::KeepsDisabled(std::vector<ui::Control*> controls) { readOnly_ = std::move(controls); }

void TDialogEditForm::SetThroughTable(std::initializer_list<int> leftOut) {
    SetThroughTable(std::vector<int>(leftOut));
}

void TDialogEditForm::SetThroughTable(const std::vector<int>& leftOut) {
    // The dialog's rule is asked at each Set. Its left-out columns are appended after the form's
    // own, and duplicates are not removed.
    const SetRule rule = DialogSetRule ? DialogSetRule() : SetRule{};
    std::vector<int> columns(leftOut);
    columns.insert(columns.end(), rule.LeftOut.begin(), rule.LeftOut.end());
    std::optional<Exception> failure;
    // The exception is recorded and rethrown, so the write still catches and shows it, and the
    // form can tell afterwards that the send failed.
    const auto keepFailure = [&failure](const std::function<void()>& set) {
        try {
            set();
        } catch (const Exception& error) {
            failure = error;
            throw;
        }
    };
    // With RereadsAfterAnswer set, only the write runs and the send itself asks for the refresh.
    // Otherwise Write sends and then reads the table.
    const bool written =
        rule.RereadsAfterAnswer ? table_.WriteOnly([&] { keepFailure([&] { table_.SendRefreshing(columns); }); })
                                : table_.Write([&] { keepFailure([&] { table_.Send(columns); }); });
    // A SET of nothing within the write raises only at its end, past the catch above; a read after a SET that went
    // out is no failure of the form's write.
    if (!written && !failure && table_.WroteNothing()) failure = Exception(NothingToSetText, NxErrNothingToSet);
    if (!failure) {
        Close();
        return;
    }
    // The form says what kept its values from being sent (a refused input has said it already) and stays open.
    if (failure->HelpContext != NxErrInputRefused) ShowMessage(this, failure->Message);
}

void EditSelectedRow(TDialogEditForm& form, DialogTable& table, ui::ListView& list, const std::string& title) {
    if (!table.Complete()) return ShowMessage(&list, GetDataNotCompleteText);
    if (!list.Selected()) return;
    // A refused guard shows its own text, if the table has one, and the form is not opened.
    if (!table.PassGuard()) return;
    form.ShowFor(TDialogEditForm::Mode::Edit, title);
    list.ClearSelection();
}
