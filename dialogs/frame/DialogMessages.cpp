/*
 * Implements the small shared dialog helpers. These are message boxes titled with the application
 * title (an empty title when no application instance exists), a MAC key check that reports through
 * such a box, a key lookup over a list view's rows, an answered-cell test, and the screen scaling
 * of design sizes.
 */
#include "DialogMessages.h"

#include "Application.h"
#include "Dialogs.h"
#include "ListView.h"
#include "NxInputCheck.h"
#include "NxSNMPVarList.h"
#include "Screen.h"

void ShowMessage(ui::Control* owner, const std::string& text) {
    const ui::Application* app = ui::Application::InstanceOrNull();
    ui::MessageBox(owner, text, app ? app->Title() : std::string(), ui::mbOK, ui::mtCustom);
}

void ShowWarning(ui::Control* owner, const std::string& text) {
    const ui::Application* app = ui::Application::InstanceOrNull();
    ui::MessageBox(owner, text, app ? app->Title() : std::string(), ui::mbOK, ui::mtWarning);
}

bool IsMacKey(ui::Control* owner, const std::string& text) {
    return IsValidMACAddress(text, [owner](const std::string& message) { ShowMessage(owner, message); });
}

bool ListHasKey(const ui::ListView& list, const std::string& key, const std::string* secondKey) {
    for (int i = 0; i < list.Items().Count(); ++i) {
        const ui::ListItem& item = *list.Items()[i];
        if (item.Caption() != key) continue;
        if (!secondKey) return true;
        // A row with the right caption but no sub-item never matches a second key, and the loop
        // goes on to later rows with the same caption.
        if (item.SubItems().Count() > 0 && item.SubItems()[0] == *secondKey) return true;
    }
    return false;
}

std::optional<std::string> AnsweredCell(const ui::ListItem& row, int column) {
    std::string text = row.ColumnText(column);
    if (!IsAnswered(text)) return std::nullopt;
    return text;
}

int ScaledDialogSize(int designSize) {
    if (ui::Screen::PixelsPerInch() == 96) return designSize;
    // Any density but 96 scales the same way: 75 becomes 93 and 25 becomes 31.
    return static_cast<int>(designSize * 1.25);
}
