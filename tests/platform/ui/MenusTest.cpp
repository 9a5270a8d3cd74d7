// Main and popup menus: captions, hidden and disabled items, radio groups, sub-menus, popups on controls.
#include "Application.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Form.h"
#include "Menus.h"
#include "UserInput.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test gets a new form with a 400x150 client area and a main menu owned by it. TearDown frees
// the form, which is the owner of the menu and of every item made through Item.
class MenusTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<ui::Form>(nullptr);
        form->SetClientWidth(400);
        form->SetClientHeight(150);
        // The form owns this menu, but MainMenuTakesPlaceAboveTheClientArea deletes it directly,
        // so a test that does so must not touch menu afterwards.
        menu = new ui::MainMenu(form.get());
    }
    void TearDown() override { form.reset(); }

    // The form owns the item, not parent: parent.Add only places it in the menu tree. The new item
    // is returned so that sub-items can be hung under it.
    ui::MenuItem* Item(ui::MenuItem& parent, const std::string& caption) {
        auto* item = new ui::MenuItem(form.get());
        item->SetCaption(caption);
        parent.Add(item);
        return item;
    }

    std::unique_ptr<ui::Form> form;
    ui::MainMenu* menu = nullptr;
};

// Captions are stored and passed to the QAction byte for byte, including a misspelling, a doubled
// and a trailing space, an ampersand and a tab.
TEST_F(MenusTest, CaptionsAreKeptExactly) {
    const std::vector<std::string> captions = {"Configuration", "Moudle Basic Configuration", "MAC  Address Table ",
                                               "&Help", "Port\tF2"};
    ui::MenuItem* top = Item(menu->Items(), captions[0]);
    // captions[0] is the bar item and the other four go under it, so child i of top maps to
    // captions[i + 1].
    for (size_t i = 1; i < captions.size(); ++i) Item(*top, captions[i]);

    ASSERT_EQ(top->Count(), 4);
    for (int i = 0; i < top->Count(); ++i) {
        EXPECT_EQ(top->Items(i)->Caption(), captions[static_cast<size_t>(i) + 1]);
        EXPECT_EQ(top->Items(i)->Action()->text().toStdString(), captions[static_cast<size_t>(i) + 1]);
    }
    // Find needs an exact match: the spelling with one space collapses the double space and drops
    // the trailing one, so it returns nullptr.
    EXPECT_EQ(top->Find("MAC  Address Table "), top->Items(1));
    EXPECT_EQ(top->Find("MAC Address Table"), nullptr);
    // The top item shows in the bar and opens its sub-menu.
    EXPECT_EQ(menu->MenuBar()->actions().value(0), top->Action());
    // The bar opens the QMenu attached to top's action, so that menu must be the same object as
    // SubMenu.
    EXPECT_EQ(top->Action()->menu(), top->SubMenu());
    EXPECT_EQ(top->SubMenu()->actions().size(), 4);
}

// The state is set while the form is still hidden, and is only checked after a real click on the
// bar has opened the menu.
TEST_F(MenusTest, ItemsSetBeforeTheFirstOpeningShowAsSetWhenTheUserOpensTheMenu) {
    struct Case {
        const char* Caption;
        bool Visible;
        bool Enabled;
        bool Checked;
    };
    // The "-" caption makes a separator, so that row expects IsSeparator() to be true and the
    // action text to be empty.
    const Case cases[] = {
        {"Shown", true, true, false}, {"Hidden", false, true, false}, {"Disabled", true, false, false},
        {"Ticked", true, true, true}, {"-", true, true, false},
    };
    ui::MenuItem* top = Item(menu->Items(), "Layer 2");
    std::vector<ui::MenuItem*> items;
    for (const Case& c : cases) {
        ui::MenuItem* item = Item(*top, c.Caption);
        item->SetVisible(c.Visible);
        item->SetEnabled(c.Enabled);
        item->SetChecked(c.Checked);
        items.push_back(item);
    }
    // VLAN is added after the five cases. That is why the size check expects one more action, and
    // why VLAN is the last action in the menu.
    ui::MenuItem* vlan = Item(*top, "VLAN");
    ui::MenuItem* leaf = Item(*vlan, "802.1Q Static VLAN");
    int clicks = 0;
    leaf->OnClick = [&clicks](ui::Component*) { ++clicks; };
    form->Show();

    QMenuBar* bar = menu->MenuBar();
    QAction* topAction = bar->actions().value(0);
    ASSERT_NE(topAction, nullptr);
    EXPECT_EQ(topAction->text(), "Layer 2");
    QMenu* shown = topAction->menu();
    ASSERT_NE(shown, nullptr);
    // The click goes to the centre of the top action's rectangle in the bar, as a user's click
    // would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(topAction).center());
    ASSERT_TRUE(shown->isVisible());
    const QList<QAction*> actions = shown->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(cases)) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Caption);
        const QAction* action = actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(action, items[i]->Action());
        EXPECT_EQ(action->isSeparator(), items[i]->IsSeparator());
        // Only the action's text is empty for a separator; the MenuItem's Caption stays "-" (see
        // SeparatorsAreDrawnAsABareLine).
        EXPECT_EQ(action->text().toStdString(), items[i]->IsSeparator() ? "" : cases[i].Caption);
        EXPECT_EQ(action->isVisible(), cases[i].Visible);
        EXPECT_EQ(action->isEnabled(), cases[i].Enabled && cases[i].Visible);  // Qt disables a hidden action
        EXPECT_EQ(action->isChecked(), cases[i].Checked);
    }
    // A change after the opening shows at once; an item added later takes its place.
    items[1]->SetVisible(true);
    // actions is a copy taken before the change, and index 1 is still the "Hidden" item's action
    // because nothing has been inserted yet.
    EXPECT_TRUE(actions[1]->isVisible());
    ui::MenuItem* added = new ui::MenuItem(form.get());
    added->SetCaption("Added");
    // Inserting at 1 pushes the later items down, so a fresh read of shown's actions has "Added"
    // at index 1.
    top->Insert(1, added);
    EXPECT_EQ(shown->actions().value(1)->text(), "Added");

    // The nested menu fills when the user opens it, and its command runs.
    QAction* vlanAction = shown->actions().value(shown->actions().size() - 1);
    ASSERT_NE(vlanAction->menu(), nullptr);
    QTest::keyClick(shown, Qt::Key_Up);  // from no selection to the last item
    ASSERT_EQ(shown->activeAction(), vlanAction);
    // Right opens the sub-menu of the active action, which here is VLAN.
    QTest::keyClick(shown, Qt::Key_Right);
    QMenu* nested = vlanAction->menu();
    ASSERT_TRUE(nested->isVisible());
    ASSERT_EQ(nested->actions().size(), 1);
    EXPECT_EQ(nested->actions().value(0)->text(), "802.1Q Static VLAN");
    // Return triggers the only nested action, so the leaf's OnClick runs exactly once.
    QTest::keyClick(nested, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

// Sub-items from a source are made once, when first needed: the user's first opening of the menu, or a question about
// them (Count, Find, ...). The item shows as a menu in the bar before they are made.
TEST_F(MenusTest, SubItemsFromASourceAreMadeWhenTheUserFirstOpensTheMenu) {
    // sourced adds a new "Layer 2" bar item whose source adds three sub-items and counts its calls
    // in made. The counter is captured by reference, so it must outlive the item; both counters
    // here live until the end of the test.
    const auto sourced = [this](int& made) {
        ui::MenuItem* top = Item(menu->Items(), "Layer 2");
        top->SetSubItemSource([this, &made](ui::MenuItem& parent) {
            ++made;
            Item(parent, "VLAN");
            Item(parent, "-");
            Item(parent, "Trunks");
        });
        return top;
    };
    int opened = 0;
    ui::MenuItem* top = sourced(opened);
    form->Show();
    QMenuBar* bar = menu->MenuBar();
    QAction* topAction = bar->actions().value(0);
    ASSERT_NE(topAction, nullptr);
    QMenu* shown = topAction->menu();
    ASSERT_NE(shown, nullptr);
    // The form is shown and the bar item exists, but the source has not run yet.
    EXPECT_EQ(opened, 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(topAction).center());
    ASSERT_TRUE(shown->isVisible());
    // The first opening ran the source exactly once and produced the three rows.
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(shown->actions().size(), 3);
    EXPECT_EQ(shown->actions().value(0)->text(), "VLAN");
    EXPECT_TRUE(shown->actions().value(1)->isSeparator());
    EXPECT_EQ(shown->actions().value(2)->text(), "Trunks");
    // What the user sees of a menu opened again, or opened after a question made its items: each item once.
    const auto seenWhenOpened = [bar](QAction* action) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        std::vector<std::string> seen;
        if (!action->menu()->isVisible()) return seen;
        for (const QAction* item : action->menu()->actions())
            if (item->isVisible()) seen.push_back(item->isSeparator() ? "-" : item->text().toStdString());
        action->menu()->hide();
        return seen;
    };
    const std::vector<std::string> items = {"VLAN", "-", "Trunks"};
    // The menu is hidden first, so the next click starts from a closed menu.
    shown->hide();
    EXPECT_EQ(seenWhenOpened(topAction), items);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(top->Count(), 3);

    int asked = 0;
    // other is a second bar item with its own counter. Find counts as a question, so it runs the
    // source.
    ui::MenuItem* other = sourced(asked);
    EXPECT_EQ(asked, 0);
    ASSERT_NE(other->Find("Trunks"), nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(other->Count(), 3);
    EXPECT_EQ(asked, 1);
    // Opening a menu whose items a question already made does not run the source again and shows
    // each row once.
    EXPECT_EQ(seenWhenOpened(other->Action()), items);
    EXPECT_EQ(asked, 1);
}

// A hidden item's Click still runs OnClick, with the item itself as sender. A disabled item's
// Click runs nothing.
TEST_F(MenusTest, HiddenItemsCommandsStayCallableAndDisabledOnesDoNothing) {
    ui::MenuItem* top = Item(menu->Items(), "Configuration");
    ui::MenuItem* refresh = Item(*top, "Refresh Panel");
    int clicks = 0;
    refresh->OnClick = [&](ui::Component* sender) {
        EXPECT_EQ(sender, refresh);
        ++clicks;
    };

    refresh->SetVisible(false);
    EXPECT_FALSE(refresh->Action()->isVisible());
    refresh->Click();
    EXPECT_EQ(clicks, 1);

    refresh->SetEnabled(false);
    refresh->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(refresh->Action()->isEnabled());

    refresh->SetEnabled(true);
    refresh->SetVisible(true);
    form->Show();
    // The testsupport helper makes the choice through the shown menu bar. With the item enabled
    // and visible again, the count reaches 2.
    ASSERT_TRUE(testsupport::UserPickMenuItem(menu->MenuBar(), refresh));  // the user's choice
    EXPECT_EQ(clicks, 2);
}

TEST_F(MenusTest, RadioItemsOfOneGroupCheckOneAtATime) {
    ui::MenuItem* top = Item(menu->Items(), "View");
    std::vector<ui::MenuItem*> group;
    for (const char* caption : {"One", "Two", "Three"}) {
        ui::MenuItem* item = Item(*top, caption);
        item->SetRadioItem(true);
        item->SetGroupIndex(1);
        item->SetAutoCheck(true);
        group.push_back(item);
    }
    // This item has group index 2, so checks inside group 1 must not affect it.
    ui::MenuItem* other = Item(*top, "Other group");
    other->SetRadioItem(true);
    other->SetGroupIndex(2);
    other->SetChecked(true);

    group[0]->SetChecked(true);
    // Checking Three unchecks One, the member of group 1 that was checked before.
    group[2]->SetChecked(true);
    EXPECT_FALSE(group[0]->Checked());
    EXPECT_TRUE(group[2]->Checked());
    EXPECT_TRUE(other->Checked());  // another group is left alone

    form->Show();
    ASSERT_TRUE(testsupport::UserPickMenuItem(menu->MenuBar(), group[1]));  // the user picks one: it stays checked
    // Picking an already checked radio item a second time leaves it checked instead of toggling it
    // off, and the previously checked Three stays cleared.
    ASSERT_TRUE(testsupport::UserPickMenuItem(menu->MenuBar(), group[1]));
    EXPECT_TRUE(group[1]->Checked());
    EXPECT_FALSE(group[2]->Checked());
    EXPECT_TRUE(group[1]->Action()->isChecked());
    EXPECT_FALSE(group[2]->Action()->isChecked());

    // Plain is neither a radio item nor AutoCheck, and it is added while the form is already
    // shown.
    ui::MenuItem* plain = Item(*top, "Plain");
    ASSERT_TRUE(testsupport::UserPickMenuItem(menu->MenuBar(), plain));  // without AutoCheck a click checks nothing
    EXPECT_FALSE(plain->Checked());
    EXPECT_FALSE(plain->Action()->isChecked());
}

TEST_F(MenusTest, SubMenusNestAndItemsLeaveTheirParentWhenFreed) {
    ui::MenuItem* top = Item(menu->Items(), "Layer 2");
    ui::MenuItem* sub = Item(*top, "VLAN");
    ui::MenuItem* leaf = Item(*sub, "802.1Q Static VLAN");
    Item(*top, "-");
    EXPECT_TRUE(top->Items(1)->Action()->isSeparator());
    EXPECT_EQ(leaf->Parent(), sub);

    ui::MenuItem* first = new ui::MenuItem(form.get());
    first->SetCaption("First");
    // Inserting at 0 moves VLAN to index 1 and the separator to index 2.
    top->Insert(0, first);
    EXPECT_EQ(top->SubMenu()->actions().value(0), first->Action());
    // top is an ancestor of leaf, so adding it under leaf would make a cycle, and Add throws
    // Exception.
    EXPECT_THROW(leaf->Add(top), Exception);

    delete sub;  // frees its own sub-items too
    // After sub is deleted, only First and the separator are left, in both the item list and the
    // QMenu.
    EXPECT_EQ(top->Count(), 2);
    EXPECT_EQ(top->SubMenu()->actions().size(), 2);
    // An index past the end throws Exception.
    EXPECT_THROW(top->Items(2), Exception);
}

TEST_F(MenusTest, SeparatorsAreDrawnAsABareLine) {
    ui::MenuItem* top = Item(menu->Items(), "Layer 2");
    Item(*top, "VLAN");
    ui::MenuItem* separator = Item(*top, "-");
    Item(*top, "LLDP");
    EXPECT_EQ(separator->Caption(), "-");
    QMenu* shown = top->SubMenu();
    // The menu is popped up so that it has a layout, which actionGeometry and grab need.
    shown->popup(QPoint(0, 0));
    // The same menu with a separator that never had a caption: both rows look alike.
    QMenu plain;
    plain.addAction("VLAN");
    plain.addSeparator();
    plain.addAction("LLDP");
    // Both menus are given the same size, so that the row rectangles and the grabbed pixels can be
    // compared directly.
    plain.setFixedSize(shown->size());
    plain.popup(QPoint(0, 0));
    const QRect row = shown->actionGeometry(separator->Action());
    ASSERT_EQ(row, plain.actionGeometry(plain.actions().value(1)));
    // The separator row whose caption is "-" must match, pixel for pixel, a separator that never
    // had a caption.
    EXPECT_EQ(shown->grab(row).toImage(), plain.grab(row).toImage());
    shown->hide();
}

// The bar becomes the form's MenuWidget, and the client height stays 150 both with the menu and
// after it is deleted, so the bar is placed above the client area and does not take space from it.
TEST_F(MenusTest, MainMenuTakesPlaceAboveTheClientArea) {
    Item(menu->Items(), "Configuration");
    EXPECT_EQ(form->MenuWidget(), menu->MenuBar());
    EXPECT_EQ(form->ClientHeight(), 150);
    delete menu;
    EXPECT_EQ(form->MenuWidget(), nullptr);
    EXPECT_EQ(form->ClientHeight(), 150);
}

// The bar's overflow arrow is read by the application's style apart from Qt's: it must be the same picture.
TEST_F(MenusTest, AnOverflowingBarShowsQtsOwnArrow) {
    // Twelve captions are used so that the bar overflows the 400-pixel client width; the test
    // asserts that the overflow button is visible.
    for (const char* caption : {"Configuration", "Layer 2", "Layer 3", "Security", "Monitoring", "Management",
                                "Statistics", "Stacking", "Diagnostics", "Tools", "Window", "Help"})
        Item(menu->Items(), caption);
    form->Show();
    QMenuBar* bar = menu->MenuBar();
    // The overflow button is found by the object name Qt gives the menu bar's extension button.
    auto* arrow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->isVisible());

    // The application's style must be a QProxyStyle. A separate style is created from the proxy's
    // base style name to stand for Qt's own drawing.
    auto* style = dynamic_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const std::unique_ptr<QStyle> qt(QStyleFactory::create(style->baseStyle()->name()));
    ASSERT_NE(qt, nullptr);
    // sameIcon compares the available sizes, and then the pixmaps at eight sizes, four modes and
    // scale ratios 1 and 2.
    const auto sameIcon = [](const QIcon& ours, const QIcon& qts) {
        EXPECT_EQ(ours.availableSizes(), qts.availableSizes());
        for (const int side : {5, 8, 12, 16, 20, 24, 32, 48})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                for (const qreal ratio : {1.0, 2.0}) {
                    SCOPED_TRACE(testing::Message() << side << " mode " << mode << " ratio " << ratio);
                    EXPECT_EQ(ours.pixmap(QSize(side, side), ratio, mode).toImage(),
                              qts.pixmap(QSize(side, side), ratio, mode).toImage());
                }
    };
    sameIcon(arrow->icon(), qt->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, bar));
    // The proxy's own arrow is checked for both layout directions, because the option given to
    // standardIcon carries the direction.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        QStyleOption option;
        option.direction = direction;
        sameIcon(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option),
                 qt->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option));
    }
}

TEST_F(MenusTest, ExceptionInAMenuCommandReachesTheApplication) {
    ui::MenuItem* top = Item(menu->Items(), "Help");
    ui::MenuItem* about = Item(*top, "About");
    about->OnClick = [](ui::Component*) { throw Exception("No help file"); };
    std::string shown;
    auto& app = ui::Application::Instance();
    // The application's handler is saved and put back after the pick, so later tests keep the
    // handler they had. It is put back before the result is checked, and EXPECT does not return
    // early.
    auto saved = app.OnException;
    app.OnException = [&](ui::Component*, const std::exception& error) { shown = error.what(); };
    form->Show();
    EXPECT_TRUE(testsupport::UserPickMenuItem(menu->MenuBar(), about));
    app.OnException = saved;
    EXPECT_EQ(shown, "No help file");
}

TEST(PopupMenu, OpensForTheControlAndNamesIt) {
    auto form = std::make_unique<ui::Form>(nullptr);
    form->SetBounds(0, 0, 300, 200);
    auto* popup = new ui::PopupMenu(form.get());
    auto* info = new ui::MenuItem(form.get());
    info->SetCaption("Port Information");
    popup->Items().Add(info);
    auto* button = new ui::SpeedButton(form.get());
    button->SetParent(form.get());
    button->SetHint("21.2");
    button->SetPopupMenu(popup);
    form->Show();

    // The context-menu event carries the local point (5,5) and the matching global point, and is
    // sent straight to the button's widget.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), button->Widget()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(button->Widget(), &request);
    // Opening the popup for the button records the button as the PopupComponent.
    EXPECT_EQ(popup->PopupComponent(), button);
    EXPECT_TRUE(popup->MenuWidget()->isVisible());
    EXPECT_EQ(popup->MenuWidget()->actions().value(0)->text(), "Port Information");
    popup->MenuWidget()->hide();

    delete button;
    // Freeing the button clears the popup's reference to it.
    EXPECT_EQ(popup->PopupComponent(), nullptr);
    delete popup;
    auto* other = new ui::SpeedButton(form.get());
    // A button made after the popup has been freed starts with no popup menu.
    EXPECT_EQ(other->PopupMenu(), nullptr);
}

}  // namespace
