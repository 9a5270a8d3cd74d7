// Every registered dedicated dialog and dialog function that a menu command opens, and every edit form such a dialog
// owns, at 96 and at 120 dots per inch: as it opens, nothing it shows is clipped, covered by the button panel, the
// splitter or the status bar, or a label beside a hidden control, and once its reads have ended no caption or value
// it shows is cut (LayoutFaults.h). The dialogs come from the menu table and the registry, so a dialog registered
// later is checked without a change here.
#include "DedicatedDialogFixture.h"
#include "DialogEditForm.h"
#include "DialogMessages.h"
#include "DialogRegistry.h"
#include "LayoutFaults.h"
#include "ReadWaitBox.h"

#include "Application.h"
#include "DeviceWindow.h"
#include "ListView.h"
#include "Screen.h"
#include "SeenWindow.h"

#include <QApplication>
#include <QFont>
#include <QtGlobal>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace dialogtest;

class DialogLayoutTest : public DedicatedDialogTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The application's fonts follow the screen's dots per inch. Qt reads QT_FONT_DPI only as the application
        // starts, so the application's font is set as well: its points become as many pixels as on such a screen.
        qputenv("QT_FONT_DPI", QByteArray::number(GetParam()));
        QFont font = designFont;
        font.setPointSizeF(designFont.pointSizeF() * GetParam() / 96.0);
        QApplication::setFont(font);
        DedicatedDialogTest::SetUp();
        ui::TestHooks::SetPixelsPerInch(GetParam());
        window.Address = "127.0.0.1";
        SetDeviceWindow(&window);
    }
    void TearDown() override {
        SetDeviceWindow(nullptr);
        DedicatedDialogTest::TearDown();
        qunsetenv("QT_FONT_DPI");
        QApplication::setFont(designFont);
    }

    // Each layout fault of form, under the title of what was opened.
    static void ExpectNoFaults(const std::string& title, const ui::Form& form) {
        for (const std::string& fault : layouttest::LayoutFaults(form))
            ADD_FAILURE() << title << " (" << form.ClientWidth() << " x " << form.ClientHeight() << "): " << fault;
    }

    // Each cut text of form once the reads of its tables have ended.
    static void ExpectWholeTexts(const std::string& title, ui::Form& form) {
        if (auto* dialog = dynamic_cast<TDedicatedForm*>(&form)) {
            EXPECT_TRUE(RunUntil([&] { return !dialog->TablesBusy(); })) << title << ": reads still under way";
        }
        for (const std::string& fault : layouttest::TextFaults(form))
            ADD_FAILURE() << title << " (" << form.ClientWidth() << " x " << form.ClientHeight() << "): " << fault;
    }

    // The dialog's button captioned caption, else null.
    static ui::Button* ButtonOf(const ui::Component& dialog, const std::string& caption) {
        for (int i = 0; i < dialog.ComponentCount(); ++i)
            if (auto* button = dynamic_cast<ui::Button*>(dialog.Components(i)); button && button->Caption() == caption)
                return button;
        return nullptr;
    }

    // The user selects the first row of the table dialog's list and clicks Edit (an add-only form: Add), again while
    // the dialog refuses (its walk still runs); the edit form's layout is checked as it opens.
    static void CheckEditForm(const std::string& title, TDedicatedForm& dialog) {
        ASSERT_NE(dialog.TableList, nullptr) << title;
        ui::Button* edit = ButtonOf(dialog, "Edit");
        const bool addOnly = edit == nullptr;
        if (addOnly) edit = ButtonOf(dialog, "Add");
        ASSERT_NE(edit, nullptr) << title;
        const std::string formTitle = title + (addOnly ? " (Add)" : " (Edit)");
        bool opened = false;
        ui::TestHooks::RunInNextModal([&](ui::Form& form) {
            opened = dynamic_cast<TDialogEditForm*>(&form) != nullptr;
            ExpectNoFaults(formTitle, form);
            ExpectWholeTexts(formTitle, form);
            form.Close();
        });
        const bool tried = RunUntil([&] {
            if (!addOnly) {
                if (dialog.TableList->Items().Count() == 0) return false;
                dialog.TableList->SetItemIndex(-1);
                dialog.TableList->SetItemIndex(0);
            }
            if (edit->Enabled()) UserClick(edit);
            return opened;
        });
        if (!tried) ui::TestHooks::ClearModalDrivers();
        EXPECT_TRUE(opened) << title << ": " << edit->Caption() << " opened no edit form";
    }

    // Closes form, again after each refusal (a close query refuses while a walk runs).
    static void CloseWhenAllowed(ui::Form& form) {
        Then([&form, life = form.LifeToken()] {
            if (life.expired() || !form.Visible()) return;
            form.Close();
            if (!life.expired() && form.Visible()) CloseWhenAllowed(form);
        });
    }

    // Runs command, checks the dialog it shows (and its edit form, counted in editForms); true when a dialog showed.
    static bool CheckCommand(const MenuCommand& command, int& editForms) {
        const std::string title = command.MenuPath;
        bool shown = false;
        ui::TestHooks::RunInNextModal([&](ui::Form& form) {
            shown = true;
            ExpectNoFaults(title, form);
            ExpectWholeTexts(title, form);
            auto* dialog = dynamic_cast<TDedicatedForm*>(&form);
            if (dialog && simdialog::FindOwned<TDialogEditForm>(*dialog)) {
                ++editForms;
                CheckEditForm(title, *dialog);
            }
            CloseWhenAllowed(form);
        });
        CommandContext context = DeviceContext();
        context.ScaleFactor = static_cast<float>(ui::Screen::ScaleFactor());
        RunMenuCommand(command, context);
        return shown;
    }

    static bool Registered(const MenuCommand& command) {
        if (command.Kind == CommandKind::DedicatedDialog) return FindDedicatedDialog(command.FormClass) != nullptr;
        if (command.Kind == CommandKind::DialogFunction)
            return command.Function && FindDialogFunction(command.Function);
        return false;
    }

    DeviceWindowValues window;
    const QFont designFont = QApplication::font();
};

TEST_P(DialogLayoutTest, NothingARegisteredDialogShowsIsClippedCoveredLabelledAloneOrCut) {
    ui::MessageBoxRecorder boxes;
    std::set<std::string> opened;
    int registered = 0;
    int editForms = 0;
    for (const std::span<const MenuCommand> commands : {AllMenuCommands(), PortPopupCommands()}) {
        for (const MenuCommand& command : commands) {
            if (!Registered(command)) continue;
            ++registered;
            SCOPED_TRACE(command.Handler);
            EXPECT_TRUE(CheckCommand(command, editForms)) << command.MenuPath << " showed no dialog";
            opened.insert(command.Handler);
        }
    }
    // Every dedicated dialog and dialog function of the menus is registered (94 and the four transceiver
    // diagnostics functions). Eleven dialogs own an Add or Edit form; the IPv4 static route dialog is opened by two
    // commands (IPStaticRoute1Click has no menu item), so its edit form is checked twice.
    EXPECT_EQ(registered, 94 + 4);
    EXPECT_EQ(opened.size(), static_cast<size_t>(registered));
    EXPECT_EQ(editForms, 11 + 1);
}

// A window manager draws a box's title in its title bar beside an icon and three buttons. Short texts make the
// narrowest boxes; these are some the dialogs show. Each box is read as the user reads it: once the window manager
// has framed it and its layout has settled.
TEST_P(DialogLayoutTest, AMessageBoxLeavesItsTitleRoomBesideTheTitleBarsIconAndButtons) {
    const ui::TestHooks::MessageBoxHook recorder = ui::TestHooks::MessageBoxHookFn();
    ui::TestHooks::SetMessageBoxHook({});
    const QString title = QString::fromStdString(ui::Application::Instance().Title());
    ASSERT_FALSE(title.isEmpty());
    for (const char* text : {"Invalid Offset", "Please input a valid ip", "Index is needed.",
                             "IP Address in not valid.", "Get data not complete!"}) {
        SCOPED_TRACE(text);
        for (void (*show)(ui::Control*, const std::string&) : {&ShowMessage, &ShowWarning}) {
            const testsupport::SeenWindow box = testsupport::SeeMessageBox([&] { show(nullptr, text); });
            ASSERT_TRUE(box.Appeared);
            const int needed = testsupport::TitleBarNeeds(title, box.TitleBarHeight);
            EXPECT_GE(box.Geometry.width(), needed) << "the title bar needs " << needed << " pixels";
        }
    }
    ui::TestHooks::SetMessageBoxHook(recorder);
}

// The box of a blocking read that keeps the user waiting, read once the window manager has framed it and it has
// settled: its title whole, and its prompt (what is read, a dialog's title, short or long), its rows (a table's read;
// a read of scalars counts none) and Stop whole inside it.
TEST_P(DialogLayoutTest, AReadWaitBoxShowsItsTitleAndPromptWhole) {
    struct Case {
        const char* what;
        std::function<int()> rows;
    };
    const Case cases[] = {
        {"ACL IP Rule: 127.0.0.1", [] { return TableRowCap; }},
        {"IP-MAC-Port Binding IPv6 DHCP Snooping Table: 192.168.100.200", [] { return TableRowCap; }},
        {"MBA Global Settings: 192.168.100.200", {}},
    };
    for (const Case& c : cases) {
        const char* what = c.what;
        SCOPED_TRACE(what);
        TReadWaitForm box(nullptr, what, c.rows);
        box.SetVisible(true);
        const testsupport::SeenWindow seen = testsupport::SeeWhenSettled(*box.Widget());
        ASSERT_TRUE(seen.Appeared);
        EXPECT_GE(seen.Geometry.width(),
                  testsupport::TitleBarNeeds(QString::fromStdString(box.Caption()), seen.TitleBarHeight));
        ExpectNoFaults(what, box);
        ExpectWholeTexts(what, box);
        box.SetVisible(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, DialogLayoutTest, testing::Values(96, 120),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
