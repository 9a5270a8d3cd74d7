// Page controls with tab sheets, status bars and progress bars.
#include "ComCtrls.h"
#include "Exception.h"
#include "Form.h"
#include "StdCtrls.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QProgressBar>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class PageControlTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<ui::Form>(nullptr);
        form->SetBounds(0, 0, 500, 400);
        pages = new ui::PageControl(form.get());
        pages->SetParent(form.get());
        pages->SetBounds(0, 0, 400, 300);
        pages->OnChange = [this](ui::Component* sender) {
            EXPECT_EQ(sender, pages);
            ++changes;
        };
        form->Show();
    }
    void TearDown() override { form.reset(); }

    ui::TabSheet* AddPage(const std::string& caption) {
        auto* sheet = new ui::TabSheet(pages);
        sheet->SetCaption(caption);
        sheet->SetTag(pages->PageCount());
        sheet->SetPageControl(pages);
        return sheet;
    }
    QTabBar* Tabs() const { return pages->Widget()->findChild<QTabBar*>(); }
    QStringList TabTexts() const {
        QStringList texts;
        for (int i = 0; i < Tabs()->count(); ++i) texts << Tabs()->tabText(i);
        return texts;
    }
    void ClickTab(int index) {
        QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(index).center());
    }

    std::unique_ptr<ui::Form> form;
    ui::PageControl* pages = nullptr;
    int changes = 0;
};

TEST_F(PageControlTest, AddingPagesAndSettingActivePageByCodeFireNoChange) {
    ui::TabSheet* first = AddPage("Egress Ports");
    ui::TabSheet* second = AddPage("Untagged Ports");
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(second->Tag(), 1);
    EXPECT_EQ(second->PageIndex(), 1);
    EXPECT_EQ(pages->ActivePage(), first);  // the first page added becomes active
    EXPECT_TRUE(first->Showing());
    EXPECT_FALSE(second->Showing());
    EXPECT_EQ(TabTexts(), (QStringList{"Egress Ports", "Untagged Ports"}));

    pages->SetActivePage(second);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_TRUE(second->Showing());
    EXPECT_FALSE(first->Showing());
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    EXPECT_EQ(changes, 0);
}

// Tabs follow their pages through shown, hidden, renamed and moved pages, in page order.
TEST_F(PageControlTest, TabsFollowTheirPagesWhateverChanges) {
    ui::TabSheet* a = AddPage("A");
    ui::TabSheet* b = AddPage("B");
    ui::TabSheet* c = AddPage("C");
    EXPECT_EQ(TabTexts(), QStringList({"A", "B", "C"}));
    b->SetTabVisible(false);
    EXPECT_EQ(TabTexts(), QStringList({"A", "C"}));
    a->SetTabVisible(false);
    c->SetCaption("C2");
    EXPECT_EQ(TabTexts(), QStringList({"C2"}));
    b->SetTabVisible(true);
    a->SetTabVisible(true);
    EXPECT_EQ(TabTexts(), QStringList({"A", "B", "C2"}));
    c->SetPageControl(nullptr);
    EXPECT_EQ(TabTexts(), QStringList({"A", "B"}));
    c->SetPageControl(pages);
    b->SetCaption("B2");
    EXPECT_EQ(TabTexts(), QStringList({"A", "B2", "C2"}));
}

TEST_F(PageControlTest, UserPickingATabFiresChange) {
    ui::TabSheet* first = AddPage("One");
    AddPage("Two");
    ui::TabSheet* activeAtChange = nullptr;
    pages->OnChange = [&](ui::Component*) {
        ++changes;
        activeAtChange = pages->ActivePage();
    };

    ClickTab(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(activeAtChange, pages->Pages(1));
    ClickTab(1);  // the tab already shown
    EXPECT_EQ(changes, 1);
    ClickTab(0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(pages->ActivePage(), first);
}

TEST_F(PageControlTest, HiddenTabPageShowsItsContentWhenMadeActiveByCode) {
    ui::TabSheet* first = AddPage("Unit1");
    ui::TabSheet* second = AddPage("Unit2");
    auto* content = new ui::CheckBox(second);
    content->SetParent(second);
    second->SetTabVisible(false);
    EXPECT_EQ(TabTexts(), (QStringList{"Unit1"}));

    pages->SetActivePage(second);
    EXPECT_TRUE(second->Showing());
    EXPECT_TRUE(content->Widget()->isVisible());
    EXPECT_FALSE(first->Showing());
    EXPECT_EQ(pages->TabIndex(), -1);
    EXPECT_EQ(changes, 0);

    // The tab of the other page still switches to it.
    ClickTab(0);
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_EQ(changes, 1);
}

TEST_F(PageControlTest, SinglePageWithoutTabShowsItsContent) {
    // One unit page whose tab is hidden, then shown, then hidden again and the sheet made visible.
    ui::TabSheet* unit = AddPage("Unit1");
    unit->SetTabVisible(false);
    unit->SetCaption("Unit1 QSW-2126P");
    unit->SetTabVisible(true);
    unit->SetTabVisible(false);
    unit->SetVisible(true);
    EXPECT_EQ(Tabs()->count(), 0);
    EXPECT_EQ(pages->ActivePage(), unit);
    EXPECT_TRUE(unit->Showing());
    EXPECT_EQ(changes, 0);
}

TEST_F(PageControlTest, ShowingATabWhileTheActivePageHasNoneMakesItActive) {
    // Twelve unit pages, every tab hidden; then the tabs of the present units are shown.
    std::vector<ui::TabSheet*> units;
    for (int n = 1; n <= 12; ++n) {
        units.push_back(AddPage("Unit" + std::to_string(n)));
        units.back()->SetTabVisible(false);
    }
    units[1]->SetTabVisible(true);
    units[2]->SetTabVisible(true);
    EXPECT_EQ(pages->ActivePage(), units[1]);
    EXPECT_EQ(TabTexts(), (QStringList{"Unit2", "Unit3"}));
    EXPECT_EQ(Tabs()->currentIndex(), 0);

    units[1]->SetTabVisible(false);  // the active page's tab goes: the next tab's page takes over
    EXPECT_EQ(pages->ActivePage(), units[2]);
    EXPECT_EQ(changes, 0);
}

// The page control's tab bar keeps its tabs' sizes; they stay those Qt's own tab bar gives the same tabs, whichever
// tab is current or comes first or last, as captions change and when the font changes.
TEST_F(PageControlTest, TabsKeepTheSizesQtsOwnTabBarGivesThem) {
    const QStringList captions{"Unit1 QSW-2126P", "Unit2 QSW-2350", "W", "Unit4 QSW-2312G", "MMMMMMMM", "Unit6",
                               "Unit7 QSW-2126P", "Unit8 QSW-2150", "i", "Unit10 QSW-2327G", "Unit11", "Unit12 QSW-2126"};
    std::vector<ui::TabSheet*> sheets;
    for (const QString& caption : captions) sheets.push_back(AddPage(caption.toStdString()));
    auto* plain = new QTabBar(form->Widget());
    plain->setUsesScrollButtons(true);
    plain->setExpanding(false);
    plain->setDrawBase(false);
    plain->setGeometry(Tabs()->geometry());
    for (const QString& caption : captions) plain->addTab(caption);
    plain->show();
    const auto sizes = [](QTabBar* bar) {
        std::vector<QSize> all;
        for (int i = 0; i < bar->count(); ++i) all.push_back(bar->tabRect(i).size());
        return all;
    };
    const auto same = [&](const char* step) {
        plain->setFont(Tabs()->font());
        while (plain->count() > Tabs()->count()) plain->removeTab(plain->count() - 1);
        while (plain->count() < Tabs()->count()) plain->addTab(QString());
        for (int i = 0; i < plain->count(); ++i) plain->setTabText(i, Tabs()->tabText(i));
        plain->setCurrentIndex(Tabs()->currentIndex());
        EXPECT_EQ(sizes(Tabs()), sizes(plain)) << step;
    };
    same("added");
    for (int current : {5, 11, 1}) {
        pages->SetActivePage(sheets[static_cast<size_t>(current)]);
        same("current moved");
    }
    sheets[11]->SetTabVisible(false);  // tabs measured in the middle come first or last, and back
    sheets[0]->SetTabVisible(false);
    same("ends hidden");
    sheets[0]->SetTabVisible(true);
    sheets[11]->SetTabVisible(true);
    same("ends shown again");
    sheets[2]->SetCaption("Unit3 QSW-2350 QSW-2312");
    same("caption longer");
    sheets[4]->SetCaption("M");
    same("caption shorter");
    ui::Font font = pages->Font();
    font.Height = -20;
    pages->SetFont(font);
    same("font larger");
}

TEST_F(PageControlTest, PagesFillTheDisplayAreaBelowTheTabs) {
    ui::TabSheet* page = AddPage("Page");
    const ui::Rect area = pages->AlignRect();
    EXPECT_EQ(page->BoundsRect(), area);
    EXPECT_EQ(area.Top, pages->TabRowHeight() + 4);
    pages->SetBounds(0, 0, 300, 200);
    EXPECT_EQ(page->Width(), 300 - 8);
    EXPECT_EQ(page->Height(), 200 - 8 - pages->TabRowHeight());
}

TEST_F(PageControlTest, RemovingPagesAndDestroyingFireNoChange) {
    ui::TabSheet* first = AddPage("One");
    ui::TabSheet* second = AddPage("Two");
    delete first;
    EXPECT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->ActivePage(), second);
    EXPECT_TRUE(second->Showing());
    second->SetPageControl(nullptr);
    EXPECT_EQ(pages->PageCount(), 0);
    EXPECT_EQ(pages->ActivePage(), nullptr);
    second->SetPageControl(pages);
    AddPage("Three");
    EXPECT_THROW(pages->Pages(5), Exception);

    form.reset();  // destroys the page control with its pages
    EXPECT_EQ(changes, 0);
}

TEST(StatusBar, PanelsShowTextsSideBySideAndTheLastReachesTheEdge) {
    auto form = std::make_unique<ui::Form>(nullptr);
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    auto* bar = new ui::StatusBar(form.get());
    bar->SetParent(form.get());
    EXPECT_EQ(bar->BoundsRect(), (ui::Rect{0, 181, 300, 200}));  // aligned to the bottom

    ui::StatusPanel* first = bar->Panels().Add();
    first->SetWidth(50);
    ui::StatusPanel* second = bar->Panels().Add();
    second->SetWidth(80);
    first->SetText("Get: Ok! Receive at 10:00:00.");
    EXPECT_EQ(bar->Panels()[0]->Text(), "Get: Ok! Receive at 10:00:00.");
    EXPECT_EQ(bar->PanelRect(0), (ui::Rect{0, 0, 50, 19}));
    EXPECT_EQ(bar->PanelRect(1), (ui::Rect{50, 0, 300, 19}));
    EXPECT_THROW(bar->Panels()[2], Exception);

    bar->SetSimplePanel(true);
    bar->SetSimpleText("<b>literal</b>");
    EXPECT_EQ(bar->SimpleText(), "<b>literal</b>");
    EXPECT_FALSE(bar->Widget()->grab().isNull());  // paints without trouble
}

// The areas of the paint events an object receives.
struct PaintLog : QObject {
    std::vector<QRect> rects;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

// What a window shows of widget: its pixels in the window's backing store, or on the X server.
QImage OnScreen(const QWidget& widget) {
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A panel's new text is painted by the pass that set it, without an update request of its own, and only inside the
// panel's bevel; the bar on screen then looks as a full painting draws it.
TEST(StatusBar, NewPanelTextPaintsItsPanelInThePassThatSetIt) {
    auto form = std::make_unique<ui::Form>(nullptr);
    form->SetClientWidth(300);
    form->SetClientHeight(100);
    auto* bar = new ui::StatusBar(form.get());
    bar->SetParent(form.get());
    bar->Panels().Add()->SetWidth(120);
    bar->Panels().Add();
    bar->Panels()[0]->SetText("Led Status: Ok 10:00:00");
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    QCoreApplication::processEvents();

    PaintLog paints;
    bar->Widget()->installEventFilter(&paints);
    for (int index : {1, 0}) {
        SCOPED_TRACE(index);
        paints.rects.clear();
        bar->Panels()[index]->SetText("Led Status: Ok 10:00:0" + std::to_string(index + 1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        EXPECT_TRUE(paints.rects.empty());  // nothing posted: no pass of its own
        QCoreApplication::processEvents();
        const ui::Rect text = bar->PanelTextRect(index);
        ASSERT_EQ(paints.rects.size(), 1u);
        EXPECT_EQ(paints.rects[0], QRect(text.Left, text.Top, text.Width(), text.Height()));
    }
    bar->Widget()->removeEventFilter(&paints);

    const QImage painted = bar->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(OnScreen(*bar->Widget()), painted);
}

// The columns in which the style's bar at one value differs from itself at another, first and last; {-1, -1} when
// none does.
std::pair<int, int> ColumnsTheStyleChanges(QProgressBar& styles, int from, int to) {
    styles.setValue(from);
    const QImage before = styles.grab().toImage().convertToFormat(QImage::Format_RGB32);
    styles.setValue(to);
    const QImage after = styles.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::pair<int, int> changed{-1, -1};
    for (int x = 0; x < before.width(); ++x)
        for (int y = 0; y < before.height(); ++y)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                if (changed.first < 0) changed.first = x;
                changed.second = x;
                break;
            }
    return changed;
}

// The pixels in which two pictures of one size differ, and the columns that hold them.
struct Differences {
    int pixels = 0;
    std::vector<int> columns;
};
Differences DifferencesOf(const QImage& one, const QImage& other) {
    Differences differences;
    for (int x = 0; x < std::min(one.width(), other.width()); ++x) {
        int here = 0;
        for (int y = 0; y < std::min(one.height(), other.height()); ++y)
            if (one.pixel(x, y) != other.pixel(x, y)) ++here;
        if (here > 0) differences.columns.push_back(x);
        differences.pixels += here;
    }
    return differences;
}

// A bar moved as a wait box moves it (a step at a time, then back to the start) repaints, when the event loop next
// paints, only the columns the move changes on the style's bar (with a column either side, where the style's rounding
// of the fill may fall); on screen it then looks as a full painting of the bar draws it, and empty or full it looks
// as the style's progress bar.
TEST(ProgressBar, AMoveRepaintsTheColumnsItChangedAndTheBarLooksAsTheStylesBar) {
    auto form = std::make_unique<ui::Form>(nullptr);
    form->SetClientWidth(400);
    form->SetClientHeight(100);
    auto* bar = new ui::ProgressBar(form.get());
    bar->SetParent(form.get());
    bar->SetBounds(16, 40, 368, 16);
    bar->SetRange(0, 600);
    QProgressBar styles(form->Widget());
    styles.setTextVisible(false);
    styles.setGeometry(16, 70, 368, 16);
    styles.setRange(0, 600);
    form->Show();
    styles.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    QCoreApplication::processEvents();

    PaintLog paints;
    bar->Widget()->installEventFilter(&paints);
    int before = 0;
    for (int position : {20, 40, 60, 300, 580, 600, 0}) {
        SCOPED_TRACE(position);
        const auto [first, last] = ColumnsTheStyleChanges(styles, before, position);
        ASSERT_GE(first, 0);
        paints.rects.clear();
        bar->SetPosition(position);
        EXPECT_TRUE(paints.rects.empty());  // not painted at once
        QCoreApplication::processEvents();
        ASSERT_EQ(paints.rects.size(), 1u);
        const QRect painted = paints.rects[0];
        EXPECT_LE(painted.left(), first);
        EXPECT_GE(painted.right(), last);
        EXPECT_GE(painted.left(), first - 1);
        EXPECT_LE(painted.right(), last + 1);
        EXPECT_EQ(OnScreen(*bar->Widget()), bar->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32));
        before = position;
    }
    bar->Widget()->removeEventFilter(&paints);

    for (int position : {0, 600}) {
        SCOPED_TRACE(position);
        bar->SetPosition(position);
        styles.setValue(position);
        QCoreApplication::processEvents();
        EXPECT_EQ(OnScreen(*bar->Widget()), OnScreen(styles));
    }
}

// Moved a step at a time as a wait box moves it, and back, the bar looks at every fill as the style's progress bar at
// the same value, the end of its fill as the style draws it included.
TEST(ProgressBar, AtEveryFillTheBarLooksAsTheStylesBar) {
    auto form = std::make_unique<ui::Form>(nullptr);
    form->SetClientWidth(400);
    form->SetClientHeight(100);
    auto* bar = new ui::ProgressBar(form.get());
    bar->SetParent(form.get());
    bar->SetBounds(16, 40, 368, 16);
    bar->SetRange(0, 600);
    QProgressBar styles(form->Widget());
    styles.setTextVisible(false);
    styles.setGeometry(16, 70, 368, 16);
    styles.setRange(0, 600);
    form->Show();
    styles.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    QCoreApplication::processEvents();

    for (int position : {1, 150, 300, 450, 599, 600, 300, 7, 0}) {
        SCOPED_TRACE(position);
        bar->SetPosition(position);
        styles.setValue(position);
        styles.update();  // the style's bar repaints a move only when it spans a few pixels
        QCoreApplication::processEvents();
        const Differences differences = DifferencesOf(OnScreen(*bar->Widget()), OnScreen(styles));
        EXPECT_EQ(differences.pixels, 0) << "in the columns " << ::testing::PrintToString(differences.columns)
                                         << " of the fill's end at " << bar->Width() * position / 600;
    }
}

// The fills at which a style is asked to draw a progress bar's contents, each as progress of maximum.
class FillsDrawn : public QProxyStyle {
public:
    FillsDrawn() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    mutable std::vector<std::pair<int, int>> fills;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            bar && element == CE_ProgressBarContents)
            fills.emplace_back(bar->progress, bar->maximum);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Bars that ask the style for no contents but at the fills they show: empty, full, or their own.
class BarStyleTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<ui::Form>(nullptr);
        form->SetClientWidth(400);
        form->SetClientHeight(100);
    }
    ui::ProgressBar* AddBar(int top) {
        auto* bar = new ui::ProgressBar(form.get());
        bar->Widget()->setStyle(&style);
        bar->SetParent(form.get());
        bar->SetBounds(16, top, 368, 16);
        bar->SetRange(0, 600);
        return bar;
    }
    // Whether each contents drawn since the last look was at progress of 600, empty or full.
    ::testing::AssertionResult OnlyFills(int progress) {
        std::vector<std::pair<int, int>> drawn;
        std::swap(drawn, style.fills);
        if (drawn.empty()) return ::testing::AssertionFailure() << "no contents drawn";
        for (const auto& [at, of] : drawn)
            if (at != 0 && at != of && static_cast<long long>(at) * 600 != static_cast<long long>(progress) * of)
                return ::testing::AssertionFailure() << "contents drawn at " << at << " of " << of;
        return ::testing::AssertionSuccess();
    }

    FillsDrawn style;  // outlives the bars
    std::unique_ptr<ui::Form> form;
};

// An empty bar's first paint asks the style for the empty bar only: no end shows.
TEST_F(BarStyleTest, AnEmptyBarAsksTheStyleForTheEmptyBarOnly) {
    AddBar(40);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(OnlyFills(0));
}

// A second bar of the same style and size (a wait box is a new bar each time) moved to a fill asks the style only for
// the bar empty, full and at that fill: how far the end of a fill reaches was found with the first one's move.
TEST_F(BarStyleTest, ASecondBarOfTheSameStyleAndSizeAsksOnlyForTheFillsItShows) {
    ui::ProgressBar* first = AddBar(20);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    QCoreApplication::processEvents();
    first->SetPosition(20);
    QCoreApplication::processEvents();
    style.fills.clear();

    ui::ProgressBar* second = AddBar(60);
    second->Widget()->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(OnlyFills(0));
    for (int position : {20, 40}) {
        SCOPED_TRACE(position);
        second->SetPosition(position);
        QCoreApplication::processEvents();
        EXPECT_TRUE(OnlyFills(position));
    }
}

TEST(ProgressBar, PositionStaysInRangeAndStepItStartsAgain) {
    ui::ProgressBar bar(nullptr);
    bar.SetRange(0, 600);
    bar.SetStep(20);
    for (int i = 0; i < 29; ++i) bar.StepIt();
    EXPECT_EQ(bar.Position(), 580);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 600);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 0);

    bar.SetPosition(700);
    EXPECT_EQ(bar.Position(), 600);
    bar.SetPosition(-5);
    EXPECT_EQ(bar.Position(), 0);
    bar.SetPosition(50);
    bar.SetMax(40);
    EXPECT_EQ(bar.Position(), 40);
    bar.StepBy(-100);
    EXPECT_EQ(bar.Position(), 0);
}

}  // namespace
