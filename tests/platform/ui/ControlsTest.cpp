// Control details the dialogs rely on: group areas, radio layout, glyphs, colours, focus events.
#include "Exception.h"
#include "ExtCtrls.h"
#include "Form.h"
#include "StdCtrls.h"
#include "Text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QPalette>
#define Q_TEST_QPIXMAPCACHE  // QPixmapCache::totalUsed
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "Menus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test gets a fresh form held by a unique_ptr; controls made through Make are created with
// that form as their owner.
class ControlsTest : public testing::Test {
protected:
    template <class T>
    T* Make(ui::Control* parent = nullptr) {
        auto* control = new T(form.get());
        control->SetParent(parent ? parent : form.get());
        return control;
    }
    std::unique_ptr<ui::Form> form = std::make_unique<ui::Form>(nullptr);
};

TEST_F(ControlsTest, GroupBoxAlignsChildrenBelowItsCaption) {
    auto* group = Make<ui::GroupBox>();
    group->SetCaption("Ports");
    group->SetBounds(0, 0, 200, 100);
    auto* inner = Make<ui::Panel>(group);
    inner->SetAlign(ui::alClient);
    // The caption's text height shifts the client area down; for a text height of 13 the panel's
    // rect (left, top, right, bottom) is {2, 15, 198, 98}, a two-pixel frame on every side.
    const int textHeight = QFontMetrics(group->Widget()->font()).height();
    EXPECT_EQ(inner->BoundsRect(), (ui::Rect{2, textHeight + 2, 198, 98}));
    EXPECT_EQ(inner->Widget()->parentWidget(), group->Widget());
}

TEST_F(ControlsTest, RadioGroupLaysOutItemsInColumns) {
    auto* group = Make<ui::RadioGroup>();
    group->SetBounds(0, 0, 210, 105);
    group->SetColumns(2);
    for (const char* text : {"a", "b", "c"}) group->Items().Add(text);
    const auto buttons = group->Widget()->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    const int textHeight = QFontMetrics(group->Widget()->font()).height();
    // Three items in two columns make two rows; for a text height of 13, space is 105 - 13 - 5 =
    // 87, each row is 43 high, and the first row starts at 14.
    const int space = 105 - textHeight - 5;  // two rows
    const int top = textHeight + 1 + (space % 2) / 2;
    // Items run down the first column before the second: "a" and "b" share x 8, and "c" starts the
    // second column at x 108.
    EXPECT_EQ(buttons[0]->geometry(), QRect(8, top, 100, space / 2));
    EXPECT_EQ(buttons[1]->geometry(), QRect(8, top + space / 2, 100, space / 2));
    EXPECT_EQ(buttons[2]->geometry(), QRect(108, top, 100, space / 2));
    EXPECT_EQ(buttons[2]->text(), "c");

    group->SetItemIndex(2);
    // Deleting "a" moves the selected "c" from index 2 to index 1; deleting "c" next leaves only
    // "b", and the index is then expected to be 0.
    group->Items().Delete(0);  // the index stays while it still points at an item
    EXPECT_EQ(group->ItemIndex(), 1);
    group->Items().Delete(1);
    EXPECT_EQ(group->ItemIndex(), 0);
}

TEST_F(ControlsTest, BitmapLoadFailureIsDetectable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The temporary directory is empty, so this path names no file.
    const std::string missing = ui::FromQString(dir.filePath("Get.bmp"));
    ui::Bitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromFile(missing), Exception);
    EXPECT_TRUE(bitmap.Empty());

    QFile broken(dir.filePath("Set.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file starts with the two bytes of a BMP signature, but the rest is not a picture, so the
    // loader must fail after reading it.
    broken.write("BM not a picture");
    broken.close();
    EXPECT_THROW(bitmap.LoadFromFile(ui::FromQString(broken.fileName())), Exception);
    // A failed load leaves the bitmap empty, not holding part of a picture.
    EXPECT_TRUE(bitmap.Empty());
}

TEST_F(ControlsTest, BitButtonShowsFirstGlyphOfLoadedBitmap) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The strip is twice as wide as it is high; the button is expected to show a 16 x 16 icon, the
    // first square glyph.
    QImage strip(32, 16, QImage::Format_RGB32);  // two glyphs side by side
    strip.fill(Qt::red);
    const QString path = dir.filePath("Close.bmp");
    ASSERT_TRUE(strip.save(path, "BMP"));

    ui::Bitmap glyph;
    glyph.LoadFromFile(ui::FromQString(path));
    EXPECT_EQ(glyph.Width(), 32);
    auto* button = Make<ui::BitBtn>();
    button->SetCaption("Close");
    button->SetGlyph(glyph);
    // Clearing the caption after setting the glyph must leave the icon in place and the text
    // empty.
    button->SetCaption("");
    auto* push = static_cast<QPushButton*>(button->Widget());
    EXPECT_FALSE(push->icon().isNull());
    EXPECT_EQ(push->iconSize(), QSize(16, 16));
    EXPECT_TRUE(push->text().isEmpty());

    // An empty bitmap takes the icon away.
    button->SetGlyph(ui::Bitmap());
    EXPECT_TRUE(push->icon().isNull());
}

// The colour painted in the middle of a control's text area (empty, so no text covers it).
QColor TextAreaColour(ui::Control* control) {
    // grab paints the widget off-screen, so the form does not have to be shown.
    const QImage image = control->Widget()->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST_F(ControlsTest, ColourPaintsTextAreaOfEditsAndBackgroundOfPanels) {
    auto* edit = Make<ui::Edit>();
    EXPECT_EQ(edit->Color(), ui::clWindow);
    edit->SetColor(ui::clMenu);
    EXPECT_EQ(edit->Color(), ui::clMenu);
    EXPECT_EQ(TextAreaColour(edit), ui::ToQColor(ui::clMenu));
    edit->SetColor(ui::clWindow);
    // Going back to clWindow gives the application palette's Base colour, not a fixed colour.
    EXPECT_EQ(TextAreaColour(edit), QApplication::palette().color(QPalette::Base));

    ui::Font font = edit->Font();
    font.Color = ui::clRed;
    edit->SetFont(font);
    EXPECT_EQ(edit->Widget()->palette().color(QPalette::Text), QColor(255, 0, 0));
    font.Color = ui::clWindowText;
    // Going back to clWindowText brings back the application palette's Text colour, while
    // Font().Color still reads clWindowText.
    edit->SetFont(font);
    EXPECT_EQ(edit->Font().Color, ui::clWindowText);
    EXPECT_EQ(edit->Widget()->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));

    auto* panel = Make<ui::Panel>();
    panel->SetColor(ui::clRed);
    EXPECT_EQ(panel->Widget()->palette().color(QPalette::Window), QColor(255, 0, 0));
    // The byte order is reversed: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    EXPECT_EQ(ui::ToQColor(0x00336699), QColor(0x99, 0x66, 0x33));  // 0x00BBGGRR
}

// Edits and combo boxes take their colour without a palette of their own: the style caches its pixmaps per
// palette, so a palette per control had every form's editors drawn and cached again.
TEST_F(ControlsTest, EditorColoursPaintWithoutAPaletteOfTheirOwn) {
    struct Case {
        const char* what;
        ui::Control* control;
        bool enabled;
        ui::Color color;
    };
    auto* edit = Make<ui::Edit>();
    auto* combo = Make<ui::ComboBox>();  // csDropDown: its text is typed into the box
    // The cases run in order on one edit and one combo box, so each case starts from the enabled
    // state and colour the previous case left.
    const Case cases[] = {
        {"disabled edit", edit, false, ui::clMenu},        {"enabled edit", edit, true, ui::clRed},
        {"edit back to window", edit, true, ui::clWindow}, {"disabled combo box", combo, false, ui::clMenu},
        {"enabled combo box", combo, true, ui::clRed},     {"combo box back to window", combo, true, ui::clWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.control->SetEnabled(c.enabled);
        c.control->SetColor(c.color);
        EXPECT_EQ(c.control->Color(), c.color);
        EXPECT_EQ(TextAreaColour(c.control), ui::ToQColor(c.color));
        // Qt sets WA_SetPalette when a palette is set on a widget directly, so this checks that no
        // control got its own palette.
        EXPECT_FALSE(c.control->Widget()->testAttribute(Qt::WA_SetPalette));
    }
}

TEST_F(ControlsTest, ComboBoxListShowsTheComboBoxColour) {
    auto* combo = Make<ui::ComboBox>();
    combo->SetStyle(ui::csDropDownList);
    combo->Items().Add("one");
    combo->SetColor(ui::clRed);
    form->Show();
    auto* box = static_cast<QComboBox*>(combo->Widget());
    // The click opens the drop-down list, and its colour is read while the list is visible.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->view()->isVisible());
    EXPECT_EQ(box->view()->palette().color(QPalette::Base), QColor(255, 0, 0));
    // The popup is closed before the colour changes, so the next click opens it again with the new
    // colour.
    box->hidePopup();
    combo->SetColor(ui::clWindow);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->view()->isVisible());
    EXPECT_EQ(box->view()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    box->hidePopup();
}

TEST_F(ControlsTest, EditorsColouredAlikeShareTheStylesCachedPixmaps) {
    // Each call makes a new disabled combo box coloured clMenu and paints it once, so the style
    // has its pixmaps drawn for that look.
    const auto paintNewCombo = [this] {
        auto* combo = Make<ui::ComboBox>();
        combo->SetEnabled(false);
        combo->SetColor(ui::clMenu);
        combo->Widget()->grab();
    };
    paintNewCombo();
    const int used = QPixmapCache::totalUsed();
    paintNewCombo();
    // A second combo box with the same look must reuse the cached pixmaps; if the style had drawn
    // and cached them again, the total would grow.
    EXPECT_EQ(QPixmapCache::totalUsed(), used);
}

TEST_F(ControlsTest, EnterAndExitFollowFocus) {
    auto* first = Make<ui::Edit>();
    auto* second = Make<ui::Edit>();
    second->SetTop(30);
    std::vector<std::string> log;
    first->OnEnter = [&](ui::Component*) { log.push_back("enter first"); };
    first->OnExit = [&](ui::Component*) { log.push_back("exit first"); };
    second->OnEnter = [&](ui::Component*) { log.push_back("enter second"); };
    form->Show();
    // Focus events reach widgets only in the active window, so the test waits until the form is
    // active.
    QApplication::setActiveWindow(form->Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));

    first->SetFocus();
    second->SetFocus();
    // Moving the focus produces exactly these three events in this order: the first edit's exit
    // comes between the two enters.
    EXPECT_EQ(log, (std::vector<std::string>{"enter first", "exit first", "enter second"}));
    EXPECT_TRUE(second->Focused());

    second->SetVisible(false);
    log.clear();
    second->SetFocus();  // a hidden control cannot take the focus: nothing happens
    EXPECT_TRUE(log.empty());
    form->Hide();
}

TEST_F(ControlsTest, ExitHandlerCanKeepTheFocus) {
    auto* checked = Make<ui::Edit>();
    auto* other = Make<ui::Edit>();
    other->SetTop(30);
    std::vector<std::string> log;
    checked->OnEnter = [&](ui::Component*) { log.push_back("enter checked"); };
    checked->OnExit = [&](ui::Component*) {
        log.push_back("exit checked");
        // The handler calls SetFocus while the focus is moving away from this edit.
        checked->SetFocus();  // what an input check does after refusing the text
    };
    other->OnEnter = [&](ui::Component*) { log.push_back("enter other"); };
    other->OnExit = [&](ui::Component*) { log.push_back("exit other"); };
    form->Show();
    QApplication::setActiveWindow(form->Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    checked->SetFocus();
    log.clear();

    other->SetFocus();
    // The exit handler takes the focus back, so the other edit gets no enter, and so no exit
    // either.
    EXPECT_EQ(log, (std::vector<std::string>{"exit checked"}));
    EXPECT_TRUE(checked->Focused());
    form->Hide();
}

TEST_F(ControlsTest, EditableComboReportsTypingButNotCode) {
    auto* combo = Make<ui::ComboBox>();
    int changes = 0;
    combo->OnChange = [&](ui::Component*) { ++changes; };
    // Text set by code fires no OnChange.
    combo->SetText("by code");
    EXPECT_EQ(combo->Text(), "by code");
    EXPECT_EQ(changes, 0);
    combo->SetText("");
    // Keys go to the focus proxy, which is the inner line edit when the combo box has one; each of
    // the two typed characters counts as one change.
    QTest::keyClicks(combo->Widget()->focusProxy() ? combo->Widget()->focusProxy() : combo->Widget(), "ab");
    EXPECT_EQ(combo->Text(), "ab");
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, CheckBoxGrayedState) {
    auto* box = Make<ui::CheckBox>();
    int clicks = 0;
    box->OnClick = [&](ui::Component*) { ++clicks; };
    box->SetAllowGrayed(true);
    box->SetState(ui::cbGrayed);
    EXPECT_EQ(box->State(), ui::cbGrayed);
    EXPECT_FALSE(box->Checked());
    box->SetChecked(false);
    EXPECT_EQ(box->State(), ui::cbUnchecked);
    // OnClick is expected on both state changes, to grayed and to unchecked, whether made by code
    // or not.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, PanelCaptionAndBevels) {
    auto* panel = Make<ui::Panel>();
    panel->SetCaption("Unit1");
    EXPECT_EQ(panel->Caption(), "Unit1");
    panel->SetBevelInner(ui::bvLowered);
    panel->SetBorderWidth(2);
    // A lowered inner bevel together with a border width of 2 insets the align area by 4 pixels on
    // each side; a 100 x 50 panel would give {4, 4, 96, 46}.
    EXPECT_EQ(panel->AlignRect(), (ui::Rect{4, 4, panel->Width() - 4, panel->Height() - 4}));
    panel->SetBevelOuter(ui::bvNone);
    panel->SetBevelInner(ui::bvNone);
    panel->SetBorderWidth(0);
    // With no bevels and no border, the align area is the whole client area.
    EXPECT_EQ(panel->AlignRect(), panel->ClientRect());
}

}  // namespace

namespace {

TEST(FontTest, PixelHeightOfFormResourcesRoundTrips) {
    auto form = std::make_unique<ui::Form>(nullptr);
    ui::Font font;
    font.Name = "MS Sans Serif";
    font.Height = -11;
    form->SetFont(font);
    // A negative Height reads back as set and is applied as an 11-pixel font.
    EXPECT_EQ(form->Font().Height, -11);
    EXPECT_EQ(form->Widget()->font().pixelSize(), 11);
    auto* label = new ui::Label(form.get());
    label->SetParent(form.get());
    // The label is parented after the form's font was set, and it still picks that font up.
    EXPECT_EQ(label->Widget()->font().pixelSize(), 11);  // children take their form's font
}

}  // namespace

namespace {

TEST(PopupTest, RightClickShowsTheControlsPopupMenu) {
    auto form = std::make_unique<ui::Form>(nullptr);
    auto* menu = new ui::PopupMenu(form.get());
    auto* port = new ui::SpeedButton(form.get());
    port->SetParent(form.get());
    port->SetPopupMenu(menu);
    form->Show();

    // The event is placed at (3, 3) inside the button, with its global position mapped from that
    // point.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), port->Widget()->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(port->Widget(), &event);
    // PopupComponent records the control the menu was opened for.
    EXPECT_EQ(menu->PopupComponent(), port);
    menu->MenuWidget()->hide();

    // Deleting the menu clears the button's reference to it, so the second context event must not
    // reach the freed menu.
    delete menu;  // a freed menu is no longer shown
    EXPECT_EQ(port->PopupMenu(), nullptr);
    QApplication::sendEvent(port->Widget(), &event);
    form->Hide();
}

// A label made the buddy of an edit takes the edit's state at once and then follows each change of it.
TEST_F(ControlsTest, BuddyFollowsItsControlsVisibleAndEnabled) {
    auto* edit = Make<ui::Edit>();
    auto* label = Make<ui::Label>();
    edit->Hide();
    edit->SetEnabled(false);
    edit->SetBuddy(label);
    EXPECT_EQ(edit->Buddy(), label);
    // At SetBuddy the label takes the edit's hidden and disabled state at once.
    EXPECT_FALSE(label->Visible());
    EXPECT_FALSE(label->Enabled());
    const struct {
        bool Visible, Enabled;
    } steps[] = {{true, false}, {true, true}, {false, true}, {true, true}};
    for (const auto& step : steps) {
        edit->SetVisible(step.Visible);
        edit->SetEnabled(step.Enabled);
        EXPECT_EQ(label->Visible(), step.Visible);
        EXPECT_EQ(label->Enabled(), step.Enabled);
        EXPECT_EQ(label->Widget()->isEnabled(), step.Enabled);
    }
}

TEST_F(ControlsTest, BuddyFreedFirstIsDroppedAndMutualBuddiesSettle) {
    auto* edit = Make<ui::Edit>();
    auto* label = Make<ui::Label>();
    edit->SetBuddy(label);
    label->SetBuddy(edit);  // each follows the other: a change stops where nothing changes
    edit->Hide();
    EXPECT_FALSE(label->Visible());
    label->Show();
    EXPECT_TRUE(edit->Visible());
    // Deleting the label clears the edit's buddy, so later changes to the edit only affect the
    // edit.
    delete label;
    EXPECT_EQ(edit->Buddy(), nullptr);
    edit->Hide();
    edit->SetEnabled(false);
    EXPECT_FALSE(edit->Visible());
}

}  // namespace
