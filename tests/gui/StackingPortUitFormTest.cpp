/*
 * Tests of the stacking port selector: a page control with one tab per unit, each tab holding a
 * grid of check boxes, with 64 boxes reserved per unit. The PortSelector fixture builds a dialog
 * with its own page control, creates the selector owned by that dialog and adds it as a tab
 * through AddStackPortTab. Each test sets up its StackStateScope (stacking disabled, or enabled
 * with unit rows) before calling Build, and then reads which tabs and boxes show. Port lists are
 * turned into ticks and back through ParsePortList and PortListText, with box k as bit k of a hex
 * mask; InDirectory runs a test in a scratch directory with or without a DeviceInfo.ini file.
 */
#include "StackingPortUitFormUnit.h"

#include "CheckGrid.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "NxRawOctets.h"
#include "ScrollBox.h"
#include "StackStateScope.h"
#include "StdCtrls.h"
#include "UserInput.h"

#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A stack row for unit id whose start port is (id - 1) * 64 + 1, so unit 3 starts at port 129;
// presence defaults to "exist".
StackUnitRow Unit(int id, const std::string& model, const std::string& presence = "exist") {
    return {std::to_string(id), std::to_string((id - 1) * 64 + 1), model, presence};
}

// A dialog with its own page control, as the port-list dialogs hold the selector.
class PortSelector : public testing::Test {
protected:
    // Replaces any earlier dialog, which frees the page control and selector it owned, so Build
    // can be called twice in one test. A clientHeight of 0 keeps the form's default height.
    void Build(int clientHeight = 0) {
        dialog = std::make_unique<ui::Form>(nullptr);
        if (clientHeight > 0) dialog->SetClientHeight(clientHeight);
        pages = new ui::PageControl(dialog.get());
        pages->SetParent(dialog.get());
        pages->SetAlign(ui::alClient);
        selector = new TStackingPortUitForm(dialog.get());
        AddStackPortTab("Ports", selector, pages);
    }

    // Indices of the boxes whose Visible() holds, in order. Asking for a box through Box(k) builds
    // its unit page if it is not built yet, so this call builds every page.
    std::vector<int> VisibleBoxes() const {
        std::vector<int> visible;
        for (size_t k = 0; k < selector->PortCheckBoxes.Count(); ++k)
            if (selector->PortCheckBoxes.Box(k)->Visible()) visible.push_back(static_cast<int>(k));
        return visible;
    }

    // One entry per unit tab: 1 when stacking is disabled and 12 when it is enabled, in these
    // tests.
    std::vector<bool> TabsShown() const {
        std::vector<bool> shown;
        for (ui::TabSheet* tab : selector->UnitTabs) shown.push_back(tab->TabVisible());
        return shown;
    }

    // The port list as a binding of the check boxes would write and read it: box k is bit k.
    void TickFromPortList(const std::string& list) {
        // One hex digit per four boxes: 64 boxes give 16 zeros and 768 give 192. ParsePortList
        // fills in the listed ports, and a nullopt fails the test.
        const std::string templateHex(selector->PortCheckBoxes.Count() / 4, '0');
        const std::optional<std::string> mask = ParsePortList(list, templateHex);
        ASSERT_TRUE(mask) << list;
        for (size_t k = 0; k < selector->PortCheckBoxes.Count(); ++k) {
            // Digit k / 4 holds box k at bit 8 >> (k % 4), most significant first. For example,
            // port 65 is box 64, which is digit 16, bit 8.
            const int nibble = std::stoi(mask->substr(k / 4, 1), nullptr, 16);
            selector->PortCheckBoxes.Box(k)->SetChecked((nibble & (8 >> (k % 4))) != 0);
        }
    }

    // Packs the ticks back four boxes per digit in the same bit order, which assumes the count is
    // a multiple of four. The tests show PortListText(hex, false) giving ranges such as "1-3,65"
    // and "0" when no box is ticked.
    std::string PortListFromTicks() const {
        std::string hex;
        for (size_t k = 0; k < selector->PortCheckBoxes.Count(); k += 4) {
            int nibble = 0;
            for (size_t b = 0; b < 4; ++b)
                if (selector->PortCheckBoxes.Box(k + b)->Checked()) nibble |= 8 >> b;
            hex += "0123456789abcdef"[nibble];
        }
        return PortListText(hex, false);
    }

    std::unique_ptr<ui::Form> dialog;
    ui::PageControl* pages = nullptr;
    // Owned by dialog and freed with it, as is pages.
    TStackingPortUitForm* selector = nullptr;
};

// With stacking disabled, the selector fills a single "Ports" page and holds one unit tab whose
// tab is hidden (TabIndex -1). It has 64 boxes, of which only the first 26 show for that unit's
// model.
TEST_F(PortSelector, StandaloneUnitShowsOnePageWithoutTab) {
    StackStateScope state("disabled");
    Build();
    ASSERT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->Pages(0)->Caption(), "Ports");
    EXPECT_TRUE(pages->Pages(0)->TabVisible());
    EXPECT_EQ(selector->Parent(), pages->Pages(0));
    EXPECT_EQ(selector->Align(), ui::alClient);
    EXPECT_TRUE(selector->Visible());

    ASSERT_EQ(selector->UnitTabs.size(), 1u);
    ui::TabSheet* unit = selector->UnitTabs[0];
    EXPECT_EQ(unit->Caption(), "Unit1 QSW-2126P");
    EXPECT_FALSE(unit->TabVisible());
    EXPECT_TRUE(unit->Visible());
    EXPECT_EQ(selector->UnitPageControl->ActivePage(), unit);
    EXPECT_EQ(selector->UnitPageControl->TabIndex(), -1);

    ASSERT_EQ(selector->PortCheckBoxes.Count(), 64u);
    // A box sits in its grid, the grid in a scroll box, and the scroll box on the unit page.
    const auto* scrollBox = dynamic_cast<const ui::ScrollBox*>(selector->PortCheckBoxes.Box(0)->Parent()->Parent());
    ASSERT_NE(scrollBox, nullptr);
    EXPECT_EQ(scrollBox->Parent(), unit);
    EXPECT_EQ(scrollBox->Align(), ui::alClient);
    EXPECT_EQ(VisibleBoxes().size(), 26u);
    EXPECT_EQ(VisibleBoxes().back(), 25);
    EXPECT_EQ(selector->PortCheckBoxes.Box(63)->Caption(), "64");
}

// Columns step by 40 pixels from left 20. Boxes 0 to 8 are 32 wide and later boxes are 40 wide.
// Box 12 opens the second row, and box 25 is in row 2, column 1, so its left is 20 + 40 and its
// top is 4 + 2 * height.
TEST_F(PortSelector, ChecksBoxesInRowsOfTwelve) {
    StackStateScope state("disabled");
    Build();
    const std::vector<ui::GridCheckBox*> boxes = selector->PortCheckBoxes.Boxes();
    ASSERT_EQ(boxes[0]->Font().Size, 8);
    const int height = boxes[0]->Height();
    struct Case {
        int Index, Left, Top, Width;
    };
    for (const Case c : {Case{0, 20, 4, 32}, Case{8, 340, 4, 32}, Case{9, 380, 4, 40}, Case{11, 460, 4, 40},
                         Case{12, 20, 4 + height, 40}, Case{25, 60, 4 + 2 * height, 40}}) {
        EXPECT_EQ(boxes[static_cast<size_t>(c.Index)]->Left(), c.Left) << c.Index;
        EXPECT_EQ(boxes[static_cast<size_t>(c.Index)]->Top(), c.Top) << c.Index;
        EXPECT_EQ(boxes[static_cast<size_t>(c.Index)]->Width(), c.Width) << c.Index;
    }
}

// A stack always gets 12 unit tabs and 12 * 64 = 768 boxes, but only the rows given show tabs. A
// tab without a row has no model in its caption.
TEST_F(PortSelector, ThreeUnitStackShowsOnePagePerUnitWithItsModelsPorts) {
    StackStateScope state("enabled", {Unit(1, "QSW-2126P"), Unit(2, "QSW-2350"), Unit(3, "QSW-2312")});
    Build();
    ASSERT_EQ(selector->UnitTabs.size(), 12u);
    ASSERT_EQ(selector->PortCheckBoxes.Count(), 768u);
    std::vector<bool> expectedTabs(12, false);
    expectedTabs[0] = expectedTabs[1] = expectedTabs[2] = true;
    EXPECT_EQ(TabsShown(), expectedTabs);
    EXPECT_EQ(selector->UnitTabs[0]->Caption(), "Unit1 QSW-2126P");
    EXPECT_EQ(selector->UnitTabs[1]->Caption(), "Unit2 QSW-2350");
    EXPECT_EQ(selector->UnitTabs[2]->Caption(), "Unit3 QSW-2312");
    EXPECT_EQ(selector->UnitTabs[3]->Caption(), "Unit4");
    EXPECT_EQ(selector->UnitPageControl->ActivePage(), selector->UnitTabs[0]);

    std::vector<int> expectedBoxes;
    for (const auto& [unit, ports] : {std::pair{1, 24}, std::pair{2, 48}, std::pair{3, 12}})
        for (int p = 1; p <= ports; ++p) expectedBoxes.push_back((unit - 1) * 64 + p - 1);
    EXPECT_EQ(VisibleBoxes(), expectedBoxes);
    // Box captions restart at 1 for each unit.
    EXPECT_EQ(selector->PortCheckBoxes.Box(128)->Caption(), "1");  // unit 3, port 1: port 129
}

// A unit's page builds its boxes when it first shows: the tab the user picks shows its model's ports.
TEST_F(PortSelector, UnitPagePickedByItsTabShowsItsPorts) {
    StackStateScope state("enabled", {Unit(1, "QSW-2126P"), Unit(2, "QSW-2350"), Unit(3, "QSW-2312")});
    // The taller dialog and Show let pages actually appear, so a click on the tab bar can pick
    // one.
    Build(400);
    dialog->Show();
    QTabBar* tabs = selector->UnitPageControl->Widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    testsupport::LeftClickAt(tabs, QPointF(tabs->tabRect(1).center()));
    ASSERT_EQ(selector->UnitPageControl->ActivePage(), selector->UnitTabs[1]);
    // The boxes shown on unit's page, read once its grid is there to be seen (asking for a box would build it).
    const auto shown = [&](int unit) {
        const ui::TabSheet* page = selector->UnitTabs[static_cast<size_t>(unit - 1)];
        bool gridShown = false;
        for (int i = 0; i < selector->ComponentCount(); ++i)
            if (auto* grid = dynamic_cast<ui::CheckGrid*>(selector->Components(i)))
                gridShown = gridShown || (grid->Widget()->isVisible() && page->Widget()->isAncestorOf(grid->Widget()));
        // -1 marks a page whose grid has not been seen yet, which is not the same as a grid with
        // no visible boxes.
        if (!gridShown) return -1;
        int boxes = 0;
        for (size_t k = 0; k < PortsPerUnit; ++k)
            boxes += selector->PortCheckBoxes.Box(static_cast<size_t>(unit - 1) * PortsPerUnit + k)->Visible();
        return boxes;
    };
    EXPECT_EQ(shown(2), 48);  // QSW-2350 stacked
    testsupport::LeftClickAt(tabs, QPointF(tabs->tabRect(2).center()));
    EXPECT_EQ(shown(3), 12);
    testsupport::LeftClickAt(tabs, QPointF(tabs->tabRect(0).center()));
    EXPECT_EQ(shown(1), 24);
}

// A "no-exist" row gets no tab and no model in its caption, and its boxes (box 64 on) stay hidden
// while unit 3's block from box 128 shows.
TEST_F(PortSelector, AbsentUnitsGetNoTab) {
    StackStateScope state("enabled", {Unit(1, "QSW-2126"), Unit(2, "QSW-2126", "no-exist"), Unit(3, "QSW-2127")});
    Build();
    std::vector<bool> expectedTabs(12, false);
    expectedTabs[0] = expectedTabs[2] = true;
    EXPECT_EQ(TabsShown(), expectedTabs);
    EXPECT_EQ(selector->UnitTabs[1]->Caption(), "Unit2");
    EXPECT_TRUE(selector->PortCheckBoxes.Box(128)->Visible());
    EXPECT_TRUE(selector->PortCheckBoxes.Box(128 + 24)->Visible());  // QSW-2127 stacked: 25 ports
    EXPECT_FALSE(selector->PortCheckBoxes.Box(128 + 25)->Visible());
    EXPECT_FALSE(selector->PortCheckBoxes.Box(64)->Visible());
}

// Ports 1-3 are boxes 0-2, 65 is box 64, 129-130 are boxes 128-129 and 768 is box 767; reading the
// ticks back gives the same text.
TEST_F(PortSelector, PortListsGoInAndComeOutInStackedNumbering) {
    StackStateScope state("enabled", {Unit(1, "QSW-2126P"), Unit(2, "QSW-2350"), Unit(3, "QSW-2312")});
    Build();
    TickFromPortList("1-3,65,129-130,768");
    for (int k : {0, 1, 2, 64, 128, 129, 767})
        EXPECT_TRUE(selector->PortCheckBoxes.Box(static_cast<size_t>(k))->Checked()) << k;
    EXPECT_FALSE(selector->PortCheckBoxes.Box(3)->Checked());
    EXPECT_EQ(PortListFromTicks(), "1-3,65,129-130,768");

    selector->PortCheckBoxes.Box(64 + 4)->SetChecked(true);  // unit 2, port 5
    EXPECT_EQ(PortListFromTicks(), "1-3,65,69,129-130,768");

    // "all" ticks all 768 boxes, and an empty list ticks none, which reads back as "0".
    TickFromPortList("all");
    EXPECT_EQ(PortListFromTicks(), "1-768");
    selector->UncheckAllPorts();  // hidden boxes too
    EXPECT_EQ(PortListFromTicks(), "0");
    TickFromPortList("");
    EXPECT_EQ(PortListFromTicks(), "0");
}

// When standalone the list covers the single unit's 64 boxes, so port 64 is ticked even though
// only 26 boxes show.
TEST_F(PortSelector, StandalonePortListCoversOneUnit) {
    StackStateScope state("disabled");
    Build();
    TickFromPortList("2,26,64");
    EXPECT_TRUE(selector->PortCheckBoxes.Box(25)->Checked());
    EXPECT_EQ(PortListFromTicks(), "2,26,64");
    TickFromPortList("all");
    EXPECT_EQ(PortListFromTicks(), "1-64");
}

TEST_F(PortSelector, BadUnitIdsAndUnknownModelsLeaveNoPortsShown) {
    StackStateScope state("enabled", {Unit(1, "QSW-2126P")});
    Build();
    const std::vector<int> before = VisibleBoxes();
    // Ids outside 1 to 12 and ids that are not plain digits change no box.
    for (const char* id : {"0", "13", "-1", "x", "", "2a", " 2"}) {
        selector->ShowUnitPage(id, "QSW-2126P", 1, 24, 12);
        EXPECT_EQ(VisibleBoxes(), before) << id;
    }
    const std::vector<bool> tabs = TabsShown();
    EXPECT_EQ(std::count(tabs.begin(), tabs.end(), true), 1);

    // An unknown model still shows its tab with the model in the caption, but with the port count
    // looked up for it no box shows.
    selector->ShowUnitPage("4", "QSW-9999", 193, GetPortCountOfModel("QSW-9999"), 12);
    EXPECT_TRUE(selector->UnitTabs[3]->TabVisible());
    EXPECT_EQ(selector->UnitTabs[3]->Caption(), "Unit4 QSW-9999");
    EXPECT_EQ(VisibleBoxes(), before);

    selector->ShowUnitPage("4", "QSW-2312", 193, 12, 12);  // a second time: the model is appended again
    EXPECT_EQ(selector->UnitTabs[3]->Caption(), "Unit4 QSW-9999 QSW-2312");
    // Unit 5 spans boxes 256 to 319; its last box shows and unit 6's first box (320) does not.
    selector->ShowUnitPage("5", "QSW-2312", 257, 500, 12);  // never beyond the unit's own 64 boxes
    EXPECT_TRUE(selector->PortCheckBoxes.Box(4 * 64 + 63)->Visible());
    EXPECT_FALSE(selector->PortCheckBoxes.Box(5 * 64)->Visible());
}

// A start port that cannot be read leaves that unit's tab shown, and the rows after it are still
// read.
TEST_F(PortSelector, StartPortThatIsNoNumberIsSkippedAndLaterUnitsStillShow) {
    StackUnitRow bad = Unit(2, "QSW-2126");
    bad.StartPort = "sixty-five";
    StackStateScope state("enabled", {Unit(1, "QSW-2126"), bad, Unit(3, "QSW-2126")});
    Build();
    std::vector<bool> expectedTabs(12, false);
    expectedTabs[0] = expectedTabs[1] = expectedTabs[2] = true;
    EXPECT_EQ(TabsShown(), expectedTabs);
    EXPECT_EQ(selector->UnitTabs[2]->Caption(), "Unit3 QSW-2126");
    EXPECT_TRUE(selector->PortCheckBoxes.Box(2 * 64)->Visible());
}

// UnitCount caps how many rows are read. A count larger than the list reads only the rows that are
// there.
TEST_F(PortSelector, UnitCountLimitsTheRowsRead) {
    StackStateScope state("enabled", {Unit(1, "QSW-2126"), Unit(2, "QSW-2126")});
    state.values.UnitCount = 1;
    Build();
    EXPECT_TRUE(selector->UnitTabs[0]->TabVisible());
    EXPECT_FALSE(selector->UnitTabs[1]->TabVisible());

    StackStateScope more("enabled", {Unit(1, "QSW-2126")});
    more.values.UnitCount = 5;  // more than the list holds
    Build();
    EXPECT_TRUE(selector->UnitTabs[0]->TabVisible());
}

// The stack is disabled, so boxes 26 to 63 are hidden, yet these calls change them as well.
TEST_F(PortSelector, DisableEnableAndUncheckReachHiddenBoxes) {
    StackStateScope state("disabled");
    Build();
    for (ui::GridCheckBox* box : selector->PortCheckBoxes.Boxes()) box->SetChecked(true);
    selector->DisableAllPorts();
    for (ui::GridCheckBox* box : selector->PortCheckBoxes.Boxes()) EXPECT_FALSE(box->Enabled());
    selector->EnableAllPorts();
    for (ui::GridCheckBox* box : selector->PortCheckBoxes.Boxes()) EXPECT_TRUE(box->Enabled());
    selector->UncheckAllPorts();
    for (ui::GridCheckBox* box : selector->PortCheckBoxes.Boxes()) EXPECT_FALSE(box->Checked());
}

// The pages of units that are not present hold no boxes until one of their boxes is asked for; the box then starts
// from what its entry was given, and the entries of the other absent units stay without boxes.
TEST_F(PortSelector, AbsentUnitsGetTheirBoxesWhenOneIsAskedFor) {
    StackStateScope state("enabled", {Unit(1, "QSW-2126"), Unit(2, "QSW-2126", "no-exist"), Unit(3, "QSW-2127")});
    Build();
    const auto built = [this] {
        std::vector<bool> pages;
        // A page holds a control only once its scroll box is built.
        for (ui::TabSheet* tab : selector->UnitTabs) pages.push_back(tab->ControlCount() > 0);  // its scroll box
        return pages;
    };
    std::vector<bool> expected(12, false);  // the dialog not shown: no page has shown yet
    EXPECT_EQ(built(), expected);

    // Disabling and ticking record the state in the entries without building any page.
    selector->DisableAllPorts();
    selector->PortCheckBoxes.SetTicked(64 + 3, true);
    EXPECT_TRUE(selector->PortCheckBoxes.AnyTicked());
    EXPECT_TRUE(selector->PortCheckBoxes.Ticked(64 + 3));
    EXPECT_EQ(built(), expected);

    // Asking for the box builds only unit 2's page. The box takes the tick and disabled state
    // recorded earlier, is captioned with its port within the unit, and stays hidden because the
    // unit is absent.
    ui::GridCheckBox* box = selector->PortCheckBoxes.Box(64 + 3);
    expected[1] = true;
    EXPECT_EQ(built(), expected);
    EXPECT_EQ(box->Caption(), "4");
    EXPECT_TRUE(box->Checked());
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(box->Visible());
    EXPECT_FALSE(selector->UnitTabs[1]->TabVisible());
    EXPECT_EQ(box->Parent()->Parent(), selector->UnitTabs[1]->Controls(0));
    // A built page's grid holds the unit's full 64 boxes.
    EXPECT_EQ(box->Parent()->Count(), 64);
    EXPECT_FALSE(selector->PortCheckBoxes.Box(64)->Checked());

    selector->EnableAllPorts();
    selector->UncheckAllPorts();
    EXPECT_TRUE(box->Enabled());
    EXPECT_FALSE(box->Checked());
    EXPECT_FALSE(selector->PortCheckBoxes.AnyTicked());
}

// A unit page whose boxes reach below it scrolls as soon as it is built: its scroll box measured the boxes built and
// shown with the page.
TEST_F(PortSelector, PageTooSmallForItsBoxesScrolls) {
    StackStateScope state("enabled", {Unit(1, "QSW-2350"), Unit(2, "QSW-2312")});
    // A 120-pixel client height leaves the pages shorter than four rows of boxes.
    Build(120);
    const int rowHeight = selector->PortCheckBoxes.Box(0)->Height();
    selector->PortCheckBoxes.Box(64);                                 // unit 2's page built too
    const ui::Control* big = selector->UnitTabs[0]->Controls(0);    // 48 ports: 4 rows
    const ui::Control* small = selector->UnitTabs[1]->Controls(0);  // 12 ports: 1 row
    // 48 ports in rows of twelve need 4 rows below the 4-pixel top margin, which is more than the
    // big page's scroll box holds.
    ASSERT_LT(big->Height() - 4, 4 + 4 * rowHeight);
    ASSERT_GE(small->Height() - 4, 4 + rowHeight);
    // When there is no scroll bar, client width is Width() - 4, as the small page shows; the big
    // page's vertical bar narrows it further.
    EXPECT_LT(big->ClientWidth(), big->Width() - 4);  // the vertical bar takes its room
    EXPECT_EQ(small->ClientWidth(), small->Width() - 4);
}

// Runs the test in a fresh directory, optionally holding "DeviceInfo.ini".
class InDirectory {
public:
    // The directory is named by process id, and the file's content does not matter, only that it
    // exists. The constructor moves the working directory there, and the destructor moves back and
    // removes the directory.
    explicit InDirectory(bool withDeviceInfo) {
        dir_ = std::filesystem::temp_directory_path() / ("qsw-gui-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        if (withDeviceInfo) std::ofstream(dir_ / "DeviceInfo.ini") << "not read\n";
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    ~InDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

// The page has 20 ports and 8 columns given. Without the file, box 8 starts row 1 at left 20. With
// the file, rows hold twelve, so box 8 stays in row 0 at column 8, left 20 + 8 * 40.
TEST(PortSelectorPage, DeviceInfoFileTurnsRowsToTwelveColumns) {
    for (const bool withFile : {false, true}) {
        InDirectory dir(withFile);
        TStackingPortUitForm selector(nullptr);
        selector.AddUnitPage("Unit1", 1, 20, 8, 0);
        ASSERT_EQ(selector.PortCheckBoxes.Count(), 20u);
        const ui::GridCheckBox* ninth = selector.PortCheckBoxes.Box(8);
        EXPECT_EQ(ninth->Top() == 4, withFile) << withFile;  // row 0 of 12, or row 1 of 8
        EXPECT_EQ(ninth->Left(), withFile ? 20 + 8 * 40 : 20) << withFile;
        EXPECT_FALSE(ninth->Visible());
        EXPECT_FALSE(selector.UnitTabs[0]->TabVisible());
    }
}

// When 0 columns are given, boxes still lay out one per row at left 20 instead of failing.
TEST(PortSelectorPage, ZeroColumnsStillLaysOutOnePerRow) {
    TStackingPortUitForm selector(nullptr);
    selector.AddUnitPage("Unit1", 1, 3, 0, 0);
    EXPECT_EQ(selector.PortCheckBoxes.Box(2)->Left(), 20);
    EXPECT_GT(selector.PortCheckBoxes.Box(2)->Top(), selector.PortCheckBoxes.Box(1)->Top());
}

}  // namespace
