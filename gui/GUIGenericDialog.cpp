/*
 * Turns a GenericDialogRecipe into a configured TConfigForm. BuildGenericDialog first runs the
 * optional state check as a blocking read of its own. It then creates the form and, depending on
 * the recipe kind, one editor panel, one list-view panel, or a page control with one page per
 * GenericPageRecipe; each panel takes a request built by NewRequest. The helpers then apply the
 * extras: charsets, row formats, optional-row tags, editor widths, button visibility and sizes.
 * Only the single-table kinds share the state read's NxFailureLine. ShowGenericDialog builds the
 * form, runs it modally and frees it.
 */
#include "GUIGenericDialog.h"

#include "ReadWaitBox.h"

#include "Application.h"
#include "Dialogs.h"
#include "Exception.h"
#include "ListView.h"
#include "NxFailureLine.h"
#include "NxSNMPRequest2Edits.h"
#include "Screen.h"
#include "StdCtrls.h"

#include <memory>

namespace {

// These are passed with the status column to the list-view panel creators when Add and Delete are
// wanted. Otherwise an empty string goes with column -1.
constexpr const char* CreateValue = "createAndGo";
constexpr const char* DestroyValue = "destroy";
// The state's text is compared with this exactly. Any other text, including the empty text from a
// failed or stopped read, counts as not off.
constexpr const char* StateOffText = "disabled";

// Throws before anything is allocated when the table is null, so one bad page fails a whole tabbed
// build. The unique_ptr only guards the request until a caller releases it into the form. An empty
// InstanceSuffix keeps the var list's own instance, and a timeout of 0 or less keeps the request's
// default.
std::unique_ptr<NxSNMPRequest2Edits> NewRequest(TConfigForm& dialog, const GenericTableRef& table, int timeout) {
    if (!table.Table) throw Exception("No catalogue table for the dialog!");
    auto request = std::make_unique<NxSNMPRequest2Edits>(&dialog);
    request->Request.Vars = NxSNMPVarList(table.Table, table.Kind, table.KeyCount);
    if (!table.InstanceSuffix.empty()) request->Request.Vars.Instance = table.InstanceSuffix;
    if (timeout > 0) request->Request.Timeout = timeout;
    return request;
}

// Works on a copy of the control's font and changes only the charset, so size and style stay as
// they were.
void UseCharset(ui::Control& control, int charset) {
    ui::Font font = control.Font();
    font.Charset = charset;
    control.SetFont(font);
}

// Charset 0 means no change. Out-of-range indices are skipped silently: CharsetRows {1, 7} on a
// 3-row panel touches only row 1.
void ApplyRowCharsets(TEditsPanel& rows, const GenericDialogExtras& extras) {
    if (extras.FontCharset == 0) return;
    for (int row : extras.CharsetRows)
        if (row >= 0 && row < rows.RowCount())
            UseCharset(*rows.Rows[static_cast<size_t>(row)].Editor, extras.FontCharset);
}

// The state's option text, read once through a request of its own that is bound to a static text on no form; both
// are freed with the read. The read is the one wait (what: the dialog's title), so it lets events run: it comes
// before the dialog is built, whose first read, posted as it is built, would otherwise run before its panels exist.
// It tells a stop to line, the dialog's: the dialog's first read, of the same action, is then not started.
// Empty when the state cannot be read or the user stopped the read.
std::string ReadStateText(const GenericTableRef& table, const std::string& what,
                          const std::shared_ptr<NxFailureLine>& line) {
    // Both live only for this call. The sync read writes variable 0 into the bound text, and
    // Caption() copies that text out before both are destroyed.
    ui::StaticText text(nullptr);
    NxSNMPRequest2Edits request(nullptr);
    request.Failures = line;
    try {
        request.Request.Vars = NxSNMPVarList(table.Table, table.Kind, table.KeyCount);
        // Sync mode means the caption is already filled when ReadUnderWait returns.
        request.Mode = NxSNMPRequest2Controls::ModeSync;
        request.BindStaticText(0, &text);
        // An empty what falls back to "the state" as the wait's label. Any result that is not Ok,
        // whether a stop or a failure, yields an empty string.
        if (!ReadUnderWait(request, nullptr, what.empty() ? "the state" : what).Ok) return {};
    } catch (const std::exception&) {
        return {};
    }
    return text.Caption();
}

// True when the check's state reads "disabled"; false without a check or when the state cannot be read.
bool StateReadsOff(const GenericStateCheck& check, const std::string& what,
                   const std::shared_ptr<NxFailureLine>& line) {
    return check.Table.Table && ReadStateText(check.Table, what, line) == StateOffText;
}

void ShowPlainMessage(const std::string& text) {
    if (text.empty()) return;
    // The message box title is the application's title, or empty when no application instance
    // exists.
    const ui::Application* application = ui::Application::InstanceOrNull();
    ui::MessageBox(nullptr, text, application ? application->Title() : std::string(), ui::mbOK, ui::mtCustom);
}

// Hides Edit and leaves a double click on a row without effect.
void WithdrawEdit(TSNMPListViewPanel& panel) {
    panel.ButtonPanel->EditButton->Hide();
    panel.ListViewPanel->ListView->OnDblClick = nullptr;
}

void ApplyEditorExtras(TSNMPEditorPanel& panel, const GenericDialogExtras& extras) {
    TEditsPanel& rows = *panel.EditsPanel;
    ApplyRowCharsets(rows, extras);
    for (const GenericRowFormat& format : extras.Formats) {
        // A format with a checker goes to the rows panel together with the checker. One without a
        // checker goes to the editor panel's own SetVarFormat.
        if (format.Checker)
            rows.SetVarFormat(format.Row, format.Format, format.Checker);
        else
            panel.SetVarFormat(format.Row, format.Format);
    }
    for (int row : extras.OptionalRows)
        if (row >= 0 && row < rows.RowCount()) rows.Rows[static_cast<size_t>(row)].Editor->SetTag(OptionalRowTag);
    // The base width is measured before any change, from row 0's editor, or from EditWidth when
    // there are no rows. With EditWidthPlus 40 at scale 1.5 and a first editor 120 wide, the width
    // becomes 60 + 120 = 180.
    const int firstWidth = rows.RowCount() > 0 ? rows.Rows[0].Editor->Width() : rows.EditWidth;
    if (extras.EditWidthPlus) panel.SetEditWidth(ScaledSize(extras.EditWidthPlus) + firstWidth);
    // Applied after EditWidthPlus, so when both are set the scaled EditWidth wins.
    if (extras.EditWidth) panel.SetEditWidth(ScaledSize(extras.EditWidth));
}

// noEdit withdraws both the button and the double click, while noEditButton only hides the button.
// ArrangeButtons runs last so the button row closes up after any hide or show. Row extras go to
// the EditsPanel that the row dialogs use.
void ApplyListExtras(TSNMPListViewPanel& panel, bool noEdit, bool noEditButton, bool noAdd, bool stopShown,
                     const GenericDialogExtras* rowExtras) {
    TCtrlBtnPanel& buttons = *panel.ButtonPanel;
    if (noEdit) WithdrawEdit(panel);
    if (noEditButton) buttons.EditButton->Hide();
    if (noAdd) buttons.AddButton->Hide();
    if (stopShown) buttons.StopButton->Show();
    if (rowExtras) {
        TEditsPanel& rows = *panel.EditsPanel;
        if (rowExtras->FontCharset != 0) UseCharset(*panel.ListViewPanel->ListView, rowExtras->FontCharset);
        ApplyRowCharsets(rows, *rowExtras);
        for (const GenericRowFormat& format : rowExtras->Formats) rows.SetVarFormat(format.Row, format.Format, format.Checker);
        for (int row : rowExtras->OptionalRows)
            if (row >= 0 && row < rows.RowCount()) rows.Rows[static_cast<size_t>(row)].Editor->SetTag(OptionalRowTag);
        const int firstWidth = rows.RowCount() > 0 ? rows.Rows[0].Editor->Width() : rows.EditWidth;
        if (rowExtras->RowEditorWidthPlus) rows.SetEditWidth(ScaledSize(rowExtras->RowEditorWidthPlus) + firstWidth, 2);
        // Unlike the Plus variant, this width is not scaled. It is applied second, so it overrides
        // RowEditorWidthPlus.
        if (rowExtras->RowEditorWidth) rows.SetEditWidth(rowExtras->RowEditorWidth, 2);
    }
    buttons.ArrangeButtons();
}

// Order matters. FixedHeight overrides Height, and Taller adds to whatever height results: Height
// 300 at scale 1.25 gives 375, and Taller 40 (scaled to 50) then gives 425. FixedWidth comes after
// Wider, so it overrides it.
void ApplySizeExtras(TConfigForm& dialog, const GenericDialogExtras& extras) {
    if (extras.Height) dialog.SetHeight(ScaledSize(extras.Height));
    if (extras.FixedHeight) dialog.SetHeight(extras.FixedHeight);
    if (extras.Taller) dialog.SetHeight(dialog.Height() + ScaledSize(extras.Taller));
    if (extras.Wider) dialog.SetWidth(dialog.Width() + ScaledSize(extras.Wider));
    if (extras.FixedWidth) dialog.SetWidth(extras.FixedWidth);
}

// Each page gets its own request. The single-value kinds SVT_SV and MVT_SV become editor pages;
// every other kind becomes a list page, with Add and Delete only when RowStatusColumn is 0 or
// more. Page requests get no failure line, and from a page's settings only NoEdit and StopShown
// are applied.
void BuildPages(TConfigForm& dialog, const GenericDialogRecipe& recipe) {
    dialog.CreatePageControl();
    for (const GenericPageRecipe& page : recipe.Pages) {
        auto request = NewRequest(dialog, page.Table, recipe.Extras.Timeout);
        if (page.Table.Kind == SVT_SV || page.Table.Kind == MVT_SV) {
            dialog.AddEditorPage(page.Caption, request.release());
            continue;
        }
        const bool addDelete = page.RowStatusColumn >= 0;
        TSNMPListViewPanel* panel =
            dialog.AddListViewPage(page.Caption, request.release(), page.RowStatusColumn, addDelete ? CreateValue : "",
                                   page.RowStatusColumn, addDelete ? DestroyValue : "");
        ApplyListExtras(*panel, page.NoEdit, false, false, page.StopShown, nullptr);
    }
}

}  // namespace

// Truncates toward zero: a design size of 15 at scale 1.5 gives 22, not 23.
int ScaledSize(int designSize) { return static_cast<int>(ui::Screen::ScaleFactor() * designSize); }

std::unique_ptr<TConfigForm> BuildGenericDialog(const GenericDialogRecipe& recipe) {
    // The status line of the dialog's one table, which its state read tells a stop to.
    const auto line = std::make_shared<NxFailureLine>();
    // The read happens for every kind that has a check, but only the table-list kinds act on
    // stateOff.
    const bool stateOff = StateReadsOff(recipe.StateCheck, recipe.Caption, line);
    auto dialog = std::make_unique<TConfigForm>(ui::Application::InstanceOrNull());
    const GenericDialogExtras& extras = recipe.Extras;
    switch (recipe.Kind) {
    case GenericDialogKind::ScalarsEditor:
    case GenericDialogKind::PortRowEditor: {
        auto request = NewRequest(*dialog, recipe.Table, extras.Timeout);
        request->Failures = line;
        TSNMPEditorPanel* panel = dialog->CreateEditorPanel(request.release());
        ApplyEditorExtras(*panel, extras);
        break;
    }
    case GenericDialogKind::TableList:
    case GenericDialogKind::TableListAddDelete: {
        auto request = NewRequest(*dialog, recipe.Table, extras.Timeout);
        request->Failures = line;
        const bool addDelete = recipe.Kind == GenericDialogKind::TableListAddDelete;
        const int column = addDelete ? extras.RowStatusColumn : -1;
        TSNMPListViewPanel* panel = dialog->CreateListViewPanel(request.release(), column, addDelete ? CreateValue : "",
                                                                column, addDelete ? DestroyValue : "");
        ApplyListExtras(*panel, extras.NoEdit, extras.NoEditButton, extras.NoAdd, extras.StopShown, &extras);
        // Runs after ApplyListExtras, so Edit is withdrawn even if the extras left it shown. The
        // message appears during the build, before the dialog is visible.
        if (stateOff) {
            ShowPlainMessage(recipe.StateCheck.OffMessage);
            WithdrawEdit(*panel);
            panel->ButtonPanel->ArrangeButtons();
        }
        break;
    }
    case GenericDialogKind::Tabbed:
        if (extras.SizeBeforePages) ApplySizeExtras(*dialog, extras);
        BuildPages(*dialog, recipe);
        break;
    }
    // For a tabbed recipe with SizeBeforePages the sizes were applied before the pages were built.
    // In every other case they come after the panels, so Taller and Wider add to the form's size
    // at that point.
    if (recipe.Kind != GenericDialogKind::Tabbed || !extras.SizeBeforePages) ApplySizeExtras(*dialog, extras);
    if (!recipe.Caption.empty()) dialog->SetCaption(recipe.Caption);
    if (extras.OnClose) {
        TConfigForm* form = dialog.get();
        // Replaces any OnClose the form had with one that still calls FormClose first and the hook
        // after it. The captured raw pointer is the form's own, and the handler belongs to that
        // form.
        form->OnClose = [form, hook = extras.OnClose](ui::Component* sender, ui::CloseAction& action) {
            form->FormClose(sender, action);
            hook(*form);
        };
    }
    return dialog;
}

void ShowGenericDialog(const GenericDialogRecipe& recipe) {
    std::unique_ptr<TConfigForm> dialog = BuildGenericDialog(recipe);
    // The unique_ptr frees the form when ShowModal returns or throws.
    dialog->ShowModal();
}
