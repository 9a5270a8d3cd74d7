#include "ComCtrls.h"
#include "ControlHelpers.h"

#include "Exception.h"
#include "Text.h"

#include <QAbstractEventDispatcher>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

namespace {
constexpr int pageBorder = 4;

using detail::IndexError;
using detail::SyncScope;

// The frame around the pages' display area.
class PageFrame : public QWidget {
public:
    int tabRowHeight = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        option.rect = rect().adjusted(0, tabRowHeight, 0, 0);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
    }
};

// A tab bar that measures each tab once. Qt's tab bar lays out every tab again at each tab inserted, measuring every
// text anew (twelve tabs added one by one measured 156 texts). A tab's size is kept, for every tab bar of the
// process, by its text, whether it is the current tab, and the font, screen resolution and style it is measured
// with (the style sizes a tab by neither its place nor its neighbours: tested against Qt's own tab bar).
class PageTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        if (measure_.isEmpty())
            measure_ = font().key() + u'|' + QString::number(logicalDpiY()) + u'|' + style()->name() + u'|' +
                       QString::number(reinterpret_cast<quintptr>(style()));
        const Key key{{tabText(index), index == currentIndex()}, measure_};
        QHash<Key, QSize>& sizes = Sizes();
        auto it = sizes.constFind(key);
        if (it == sizes.cend()) {
            if (sizes.size() >= maxSizes) sizes.clear();
            it = sizes.insert(key, QTabBar::tabSizeHint(index));
        }
        return *it;
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) measure_.clear();
        if (event->type() == QEvent::StyleChange) Sizes().clear();
        QTabBar::changeEvent(event);
    }

private:
    using Key = std::pair<std::pair<QString, bool>, QString>;
    static constexpr qsizetype maxSizes = 4096;  // captions that change without end stay bounded
    static QHash<Key, QSize>& Sizes() {
        static QHash<Key, QSize> sizes;
        return sizes;
    }
    mutable QString measure_;  // the font, resolution and style, empty until first needed
};

Qt::Alignment ToQtAlignment(Alignment alignment) {
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}
}  // namespace

// ---- TabSheet ----

TabSheet::TabSheet(Component* owner) : Control(owner, new QWidget) {
    SetColor(clBtnFace);
    SetBounds(0, 0, 281, 165);
}

TabSheet::~TabSheet() {
    if (pageControl_) pageControl_->RemovePage(this);
}

void TabSheet::SetPageControl(ui::PageControl* pageControl) {
    if (pageControl == pageControl_) return;
    if (pageControl_) {
        pageControl_->RemovePage(this);
        SetParent(nullptr);
    }
    if (pageControl) pageControl->InsertPage(this);
}

int TabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TabSheet::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (pageControl_) pageControl_->RebuildTabs();
}

void TabSheet::SetTabVisible(bool tabVisible) {
    if (tabVisible == tabVisible_) return;
    tabVisible_ = tabVisible;
    if (pageControl_) pageControl_->TabVisibilityChanged(this);
}

// ---- PageControl ----

PageControl::PageControl(Component* owner) : Control(owner, new PageFrame) {
    tabBar_ = new PageTabBar(Widget());
    tabBar_->setUsesScrollButtons(true);
    tabBar_->setExpanding(false);
    tabBar_->setDrawBase(false);
    {
        // The height of a row of tabs, measured once so it does not change with the tabs.
        SyncScope sync(syncing_);
        tabBar_->addTab(QStringLiteral("X"));
        naturalTabHeight_ = tabBar_->sizeHint().height();
        tabBar_->removeTab(0);
    }
    tabBar_->show();
    SetColor(clBtnFace);
    QObject::connect(tabBar_, &QTabBar::tabBarClicked, SignalContext(), [this](int index) { UserPickedTab(index); });
    QObject::connect(tabBar_, &QTabBar::currentChanged, SignalContext(), [this](int index) { UserPickedTab(index); });
    SetBounds(0, 0, 289, 193);
    LayoutTabBar();
}

PageControl::~PageControl() {
    MarkDestroying();
    for (TabSheet* page : pages_) page->pageControl_ = nullptr;
    pages_.clear();
    tabPages_.clear();
    activePage_ = nullptr;
}

QTabBar* PageControl::TabBar() const { return tabBar_; }

TabSheet* PageControl::Pages(int index) const {
    if (index < 0 || index >= PageCount()) throw Exception(IndexError("Page", index));
    return pages_[static_cast<size_t>(index)];
}

int PageControl::ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }

void PageControl::SetActivePageIndex(int index) {
    SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr);
}

int PageControl::TabIndex() const {
    auto it = std::find(tabPages_.begin(), tabPages_.end(), activePage_);
    return it == tabPages_.end() ? -1 : static_cast<int>(it - tabPages_.begin());
}

void PageControl::SetActivePage(TabSheet* page) {
    if (page && page->pageControl_ != this) return;
    if (page == activePage_) return;
    TabSheet* previous = activePage_;
    activePage_ = page;
    ShowActivePage(previous);
}

void PageControl::SetMultiLine(bool multiLine) { multiLine_ = multiLine; }

void PageControl::SetTabHeight(int height) {
    tabHeight_ = std::max(height, 0);
    BoundsChanged();
    Realign();
}

int PageControl::TabRowHeight() const { return tabHeight_ > 0 ? tabHeight_ : naturalTabHeight_; }

Rect PageControl::AlignRect() const {
    return {pageBorder, TabRowHeight() + pageBorder, ClientWidth() - pageBorder, ClientHeight() - pageBorder};
}

void PageControl::BoundsChanged() {
    LayoutTabBar();
    for (TabSheet* page : pages_) FitPage(page);
}

void PageControl::LayoutTabBar() {
    static_cast<PageFrame*>(Widget())->tabRowHeight = TabRowHeight();
    tabBar_->setGeometry(2, 0, std::max(0, Width() - 4), TabRowHeight());
    Widget()->update();
}

void PageControl::FitPage(TabSheet* page) {
    const Rect area = AlignRect();
    page->SetBounds(area.Left, area.Top, std::max(0, area.Width()), std::max(0, area.Height()));
}

void PageControl::InsertPage(TabSheet* page) {
    pages_.push_back(page);
    page->pageControl_ = this;
    page->SetParent(this);
    FitPage(page);
    TabSheet* previous = activePage_;
    const bool activeHasNoTab = activePage_ && !activePage_->tabVisible_;
    if (!activePage_ || (page->tabVisible_ && activeHasNoTab)) activePage_ = page;
    if (page != activePage_) page->SetVisible(false);
    RebuildTabs();
    ShowActivePage(previous);
}

void PageControl::RemovePage(TabSheet* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    pages_.erase(it);
    page->pageControl_ = nullptr;
    TabSheet* previous = activePage_;
    if (page == activePage_) {
        activePage_ = FirstPageWithTab(page);
        if (!activePage_ && !pages_.empty()) activePage_ = pages_.front();
    }
    RebuildTabs();
    if (previous != activePage_ && !page->Destroying()) page->SetVisible(false);
    ShowActivePage(previous == page ? nullptr : previous);
}

TabSheet* PageControl::FirstPageWithTab(const TabSheet* except) const {
    // The next page after except that shows a tab, else the nearest one before it.
    auto from = std::find(pages_.begin(), pages_.end(), except);
    if (from != pages_.end())
        for (auto it = from + 1; it != pages_.end(); ++it)
            if ((*it)->tabVisible_) return *it;
    for (auto it = pages_.rbegin(); it != pages_.rend(); ++it)
        if (*it != except && (*it)->tabVisible_) return *it;
    return nullptr;
}

void PageControl::TabVisibilityChanged(TabSheet* page) {
    TabSheet* previous = activePage_;
    if (page->tabVisible_) {
        if (!activePage_ || !activePage_->tabVisible_) activePage_ = page;
    } else if (page == activePage_) {
        if (TabSheet* next = FirstPageWithTab(page)) activePage_ = next;
    }
    RebuildTabs();
    ShowActivePage(previous);
}

// Changes only the tabs whose pages changed (a tab bar rebuilt whole costs a layout per tab).
void PageControl::RebuildTabs() {
    SyncScope sync(syncing_);
    size_t tab = 0;
    for (TabSheet* page : pages_) {
        if (!page->tabVisible_) continue;
        const auto at = std::find(tabPages_.begin() + static_cast<long>(tab), tabPages_.end(), page);
        if (at == tabPages_.end()) {
            tabBar_->insertTab(static_cast<int>(tab), ToQString(page->caption_));
            tabPages_.insert(tabPages_.begin() + static_cast<long>(tab), page);
        } else {
            // The tabs before it belong to pages no longer shown there.
            for (auto gone = at - tabPages_.begin(); gone > static_cast<long>(tab); --gone)
                tabBar_->removeTab(static_cast<int>(tab));
            tabPages_.erase(tabPages_.begin() + static_cast<long>(tab), at);
            const QString caption = ToQString(page->caption_);
            if (tabBar_->tabText(static_cast<int>(tab)) != caption) tabBar_->setTabText(static_cast<int>(tab), caption);
        }
        ++tab;
    }
    while (tabPages_.size() > tab) {
        tabBar_->removeTab(static_cast<int>(tabPages_.size() - 1));
        tabPages_.pop_back();
    }
    if (const int index = TabIndex(); index >= 0) tabBar_->setCurrentIndex(index);
}

void PageControl::ShowActivePage(TabSheet* previous) {
    if (previous && previous != activePage_) previous->SetVisible(false);
    if (activePage_) {
        activePage_->SetVisible(true);
        activePage_->BringToFront();
    }
    SyncScope sync(syncing_);
    if (const int index = TabIndex(); index >= 0) tabBar_->setCurrentIndex(index);
}

void PageControl::UserPickedTab(int tabIndex) {
    if (syncing_ > 0 || Destroying() || tabIndex < 0 || tabIndex >= static_cast<int>(tabPages_.size())) return;
    TabSheet* page = tabPages_[static_cast<size_t>(tabIndex)];
    if (page == activePage_) return;
    TabSheet* previous = activePage_;
    activePage_ = page;
    FireUser([&] {
        ShowActivePage(previous);
        if (OnChange) OnChange(this);
    });
}

// ---- StatusBar ----

class StatusBarWidget : public QWidget {
public:
    StatusBar* owner = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!owner) return;
        QPainter painter(this);
        const bool simple = owner->simplePanel_ || owner->panels_.Count() == 0;
        if (simple) {
            DrawText(painter, rect(), owner->simpleText_, taLeftJustify);
            return;
        }
        for (int i = 0; i < owner->panels_.Count(); ++i) {
            const StatusPanel* panel = owner->panels_.Item(i);
            const Rect r = owner->PanelRect(i);
            const QRect box(r.Left, r.Top, r.Width(), r.Height());
            if (!event->rect().intersects(box)) continue;
            if (panel->Bevel() != pbNone && !ToQRect(owner->PanelTextRect(i)).contains(event->rect())) {
                QStyleOptionFrame option;
                option.initFrom(this);
                option.rect = box.adjusted(0, 1, -2, 0);
                option.lineWidth = 1;
                option.state |= panel->Bevel() == pbLowered ? QStyle::State_Sunken : QStyle::State_Raised;
                style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
            }
            DrawText(painter, box, panel->Text(), panel->Alignment());
        }
    }

private:
    static QRect ToQRect(const Rect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

    void DrawText(QPainter& painter, const QRect& box, const std::string& text, Alignment alignment) {
        painter.save();
        painter.setClipRect(box.adjusted(1, 1, -3, -1));
        painter.drawText(box.adjusted(3, 0, -4, 0), static_cast<int>(ToQtAlignment(alignment) | Qt::AlignVCenter | Qt::TextSingleLine),
                         ToQString(text));
        painter.restore();
    }
};

void StatusPanel::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    if (owner_.simplePanel_) return;  // not shown
    owner_.TextChanged(owner_.PanelTextRect(index_));
}

void StatusPanel::SetWidth(int width) {
    width_ = std::max(width, 0);
    owner_.Changed();
}

void StatusPanel::SetAlignment(ui::Alignment alignment) {
    alignment_ = alignment;
    owner_.Changed();
}

void StatusPanel::SetBevel(StatusPanelBevel bevel) {
    bevel_ = bevel;
    owner_.Changed();
}

StatusPanel* StatusPanels::Item(int index) const {
    if (index < 0 || index >= Count()) throw Exception(IndexError("Panel", index));
    return panels_[static_cast<size_t>(index)].get();
}

StatusPanel* StatusPanels::Add() {
    std::unique_ptr<StatusPanel> panel(new StatusPanel(owner_));
    panel->index_ = Count();
    panels_.push_back(std::move(panel));
    owner_.Changed();
    return panels_.back().get();
}

void StatusPanels::Delete(int index) {
    Item(index);
    panels_.erase(panels_.begin() + index);
    for (int i = index; i < Count(); ++i) panels_[static_cast<size_t>(i)]->index_ = i;
    owner_.Changed();
}

void StatusPanels::Clear() {
    panels_.clear();
    owner_.Changed();
}

StatusBar::StatusBar(Component* owner) : Control(owner, new StatusBarWidget), panels_(*this) {
    static_cast<StatusBarWidget*>(Widget())->owner = this;
    SetColor(clBtnFace);
    SetBounds(0, 0, 200, 19);
    SetAlign(alBottom);
}

StatusBar::~StatusBar() { static_cast<StatusBarWidget*>(Widget())->owner = nullptr; }

void StatusBar::SetSimplePanel(bool simplePanel) {
    simplePanel_ = simplePanel;
    Changed();
}

void StatusBar::SetSimpleText(const std::string& text) {
    if (text == simpleText_) return;
    simpleText_ = text;
    if (simplePanel_ || panels_.Count() == 0) TextChanged({0, 0, ClientWidth(), ClientHeight()});
}

Rect StatusBar::PanelRect(int index) const {
    panels_.Item(index);
    int left = 0;
    for (int i = 0; i < index; ++i) left += panels_.Item(i)->Width();
    const bool last = index == panels_.Count() - 1;
    const int right = last ? std::max(left, ClientWidth()) : left + panels_.Item(index)->Width();
    return {left, 0, right, ClientHeight()};
}

// The frame of a lowered or raised panel is its box less 2 pixels at the right and 1 at the top, outlined 1 pixel
// wide (the paint event's PE_Frame); its text paints inside.
Rect StatusBar::PanelTextRect(int index) const {
    const Rect box = PanelRect(index);
    if (panels_.Item(index)->Bevel() == pbNone) return box;
    return {box.Left + 1, box.Top + 2, std::max(box.Left + 1, box.Right - 3), std::max(box.Top + 2, box.Bottom - 1)};
}

void StatusBar::Changed() { Widget()->update(); }

// Painted when the event loop ends the pass (its awake signal), not by a posted update request that would make a
// pass of its own; several texts set in one pass are painted once.
void StatusBar::TextChanged(const Rect& area) {
    if (!Widget()->isVisible() || area.Width() <= 0 || area.Height() <= 0) return;
    const bool pending = changedText_.Width() > 0;
    changedText_ = pending ? Rect{std::min(changedText_.Left, area.Left), std::min(changedText_.Top, area.Top),
                                  std::max(changedText_.Right, area.Right), std::max(changedText_.Bottom, area.Bottom)}
                           : area;
    if (pending) return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) {
        PaintChangedText();
        return;
    }
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::awake, SignalContext(), [this] { PaintChangedText(); },
        Qt::SingleShotConnection);
}

void StatusBar::PaintChangedText() {
    const Rect area = changedText_;
    changedText_ = {};
    Widget()->repaint(area.Left, area.Top, area.Width(), area.Height());
}

// ---- ProgressBar ----

// The bar as the style draws a progress bar, from two pictures the style paints once per size, palette and style:
// the bar empty and the bar full; the columns left of the fill come from the full one, those right of it from the
// empty one. Only the fill's end is drawn by the style at each value: its edge reaches a few columns either side of
// the fill, where neither picture shows what the style draws there. How far it reaches is measured when a move first
// needs it to size its repaint, once for every bar of the process of the same style, size and colours (a wait box is
// a new bar each time); a paint with an end before then is the style's bar drawn in whole. A new fill repaints only
// the columns between the old fill's end and the new one's, in the event loop's next paint: a bar moved by a timer
// several times a second costs a strip of pixels, where the style's whole bar took about a million instructions a
// move.
class ProgressBarWidget : public QWidget {
public:
    ProgressBarWidget() { setAttribute(Qt::WA_OpaquePaintEvent); }
    // progress of steps (from 0), as the style's bar takes them.
    void SetProgress(int progress, int steps) {
        const int before = FillWidth();
        const bool endBefore = EndDrawn();
        steps_ = std::max(steps, 0);
        progress_ = std::clamp(progress, 0, steps_);
        const int after = FillWidth();
        const bool endAfter = EndDrawn();
        if (after == before && endBefore == endAfter) return;
        if (!isVisible() || !painted_) return;  // painted whole when it first shows
        // As far as the end reaches, old and new; without an end the pictures meet at the fill.
        const Reach reach = endBefore || endAfter ? EndReach() : Reach{};
        update(QRect(std::min(before, after) - reach.Left, 0, std::abs(after - before) + reach.Width(), height()));
    }
    // The column where the style ends the fill: its contents' share of the progress, as the style reckons it.
    int FillWidth() const { return FillEnd(progress_, steps_); }

protected:
    void paintEvent(QPaintEvent* event) override {
        painted_ = true;
        QPainter painter(this);
        const QRect area = event->rect();
        if (EndDrawn() && !KnownReach()) {
            // The end not measured yet for this style, size and colours (the bar's first paint, or a bar shown once):
            // the area as the style draws it, measured only when a move needs it.
            DrawApart(painter, area);
            return;
        }
        const int split = FillWidth();
        const QRect filled = area & QRect(0, 0, split, height());
        const QRect empty = area & QRect(split, 0, width() - split, height());
        if (!filled.isEmpty()) {
            painter.setClipRect(filled);
            painter.drawPixmap(0, 0, Taken(full_));
        }
        if (!empty.isEmpty()) {
            painter.setClipRect(empty);
            painter.drawPixmap(0, 0, Taken(empty_));
        }
        if (!EndDrawn()) return;
        const Reach reach = EndReach();
        const QRect band(split - reach.Left, 0, reach.Width(), height());
        const QRect end = area & band;
        if (end.isEmpty()) return;
        painter.setClipRect(end);
        DrawApart(painter, band);
    }

    void hideEvent(QHideEvent* event) override {
        painted_ = false;
        QWidget::hideEvent(event);
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
            groove_.key = empty_.key = full_.key = reachKey_ = {};
        QWidget::changeEvent(event);
    }

private:
    // A picture is taken when first painted, and again when the device size or the colours the style draws it
    // with (those of the active, inactive or disabled group) change.
    struct PictureKey {
        QSize size;
        std::vector<QRgb> colours;
        bool operator==(const PictureKey&) const = default;
    };
    struct StylePicture {
        int progress = 0;
        PictureKey key;
        QPixmap pixmap;
    };

    // Empty and full the pictures are the style's bar whole.
    bool EndDrawn() const { return progress_ > 0 && progress_ < steps_; }

    int FillEnd(int progress, int steps) const {
        if (steps == 0) return 0;
        QStyleOptionProgressBar option = Option(progress, steps);
        const QRect contents = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
        return contents.left() + static_cast<int>(static_cast<long long>(progress) * contents.width() / steps);
    }

    PictureKey KeyNow() const {
        QStyleOptionProgressBar option;
        option.initFrom(this);
        PictureKey key{size() * devicePixelRatioF(), {}};
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Button,
                                         QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
                                         QPalette::Shadow, QPalette::Highlight, QPalette::HighlightedText})
            key.colours.push_back(option.palette.color(role).rgba());
        return key;
    }

    QStyleOptionProgressBar Option(int progress, int steps) const {
        QStyleOptionProgressBar option;
        option.initFrom(this);
        option.state |= QStyle::State_Horizontal;
        option.minimum = 0;
        option.maximum = steps;
        option.progress = progress;
        option.textVisible = false;
        return option;
    }

    // The style's contents at progress of steps over the groove's picture, as the style draws a bar.
    void DrawStyles(QPainter& painter, int progress, int steps) {
        painter.drawPixmap(0, 0, Taken(groove_));
        QStyleOptionProgressBar option = Option(progress, steps);
        option.rect = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
        style()->drawControl(QStyle::CE_ProgressBarContents, &option, &painter, this);
    }

    // The style's bar at the bar's value in part, drawn apart: a style may set a clip of its own, which would replace
    // the painter's.
    void DrawApart(QPainter& painter, const QRect& part) {
        QPixmap drawn(part.size() * devicePixelRatioF());
        drawn.setDevicePixelRatio(devicePixelRatioF());
        QPainter partPainter(&drawn);
        partPainter.translate(-part.left(), 0);
        DrawStyles(partPainter, progress_, steps_);
        partPainter.end();
        painter.drawPixmap(part.topLeft(), drawn);
    }

    // Both pictures are the style's groove, taken once, with the style's contents at no progress or full drawn over
    // it, as the style draws a bar.
    const QPixmap& Taken(StylePicture& picture) {
        const PictureKey key = KeyNow();
        if (key == picture.key) return picture.pixmap;
        if (picture.progress < 0) {
            QStyleOptionProgressBar option = Option(0, 1);
            picture.pixmap = QPixmap(size() * devicePixelRatioF());
            picture.pixmap.setDevicePixelRatio(devicePixelRatioF());
            picture.pixmap.fill(palette().color(backgroundRole()));  // the window behind the bar: the picture covers it
            QPainter painter(&picture.pixmap);
            option.rect = style()->subElementRect(QStyle::SE_ProgressBarGroove, &option, this);
            style()->drawControl(QStyle::CE_ProgressBarGroove, &option, &painter, this);
        } else {
            picture.pixmap = Taken(groove_).copy();
            QPainter painter(&picture.pixmap);
            QStyleOptionProgressBar option = Option(picture.progress, 1);
            option.rect = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
            style()->drawControl(QStyle::CE_ProgressBarContents, &option, &painter, this);
        }
        picture.key = key;
        return picture.pixmap;
    }

    // How far the fill's end, as the style draws it, reaches left of the fill and from it rightwards, in columns.
    struct Reach {
        int Left = 1;
        int Right = 1;
        int Width() const { return Left + Right; }
    };
    // The reaches measured, for every bar of the process, by style, device pixel ratio and picture key; dropped with
    // their style.
    struct ReachKey {
        const QStyle* style = nullptr;
        qreal ratio = 1;
        PictureKey picture;
        bool operator==(const ReachKey&) const = default;
    };
    static constexpr size_t maxReaches = 64;  // sizes that change without end stay bounded
    static std::vector<std::pair<ReachKey, Reach>>& Reaches() {
        static std::vector<std::pair<ReachKey, Reach>> reaches;
        return reaches;
    }

    // The reach for the bar as it is now, when measured for it or another bar.
    std::optional<Reach> KnownReach() {
        const PictureKey key = KeyNow();
        if (key == reachKey_) return endReach_;
        const ReachKey shared{style(), devicePixelRatioF(), key};
        const std::vector<std::pair<ReachKey, Reach>>& reaches = Reaches();
        const auto it =
            std::find_if(reaches.begin(), reaches.end(), [&](const auto& entry) { return entry.first == shared; });
        if (it == reaches.end()) return std::nullopt;
        endReach_ = it->second;
        reachKey_ = key;
        return endReach_;
    }

    Reach EndReach() {
        if (const std::optional<Reach> known = KnownReach()) return *known;
        std::vector<std::pair<ReachKey, Reach>>& reaches = Reaches();
        if (reaches.size() >= maxReaches) reaches.clear();
        const QStyle* measured = style();
        if (std::none_of(reaches.begin(), reaches.end(),
                         [&](const auto& entry) { return entry.first.style == measured; }))
            QObject::connect(style(), &QObject::destroyed, [measured] {
                std::erase_if(Reaches(), [&](const auto& entry) { return entry.first.style == measured; });
            });
        const PictureKey key = KeyNow();
        reaches.emplace_back(ReachKey{measured, devicePixelRatioF(), key}, MeasuredReach());
        endReach_ = reaches.back().second;
        reachKey_ = key;
        return endReach_;
    }

    // The bar drawn by the style at a quarter, a half and three quarters, against the pictures, in a window around
    // the fill's end that widens while the end reaches its edge.
    Reach MeasuredReach() {
        if (rect().isEmpty()) return {};
        const QImage full = Taken(full_).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage empty = Taken(empty_).toImage().convertToFormat(QImage::Format_RGB32);
        const double ratio = devicePixelRatioF();
        // At a fractional ratio a window's edge would fall inside a device pixel: the bar is drawn whole.
        const bool whole = ratio != std::floor(ratio);
        Reach reach{0, 0};
        for (int quarter = 1; quarter <= 3; ++quarter) {
            constexpr int steps = 4;
            const int split = FillEnd(quarter, steps);
            for (int half = whole ? width() : std::max(height(), 4);; half *= 2) {
                const QRect window = QRect(split - half, 0, 2 * half, height()) & rect();
                const Reach found = DrawnReach(window, split, quarter, steps, full, empty);
                const bool atEdge = (found.Left >= split - window.left() && window.left() > 0) ||
                                    (found.Right >= window.right() + 1 - split && window.right() < width() - 1);
                if (!atEdge || window == rect()) {
                    reach = {std::max(reach.Left, found.Left), std::max(reach.Right, found.Right)};
                    break;
                }
            }
        }
        // A column more either side: a fill of a column or less draws its end wider.
        return {reach.Left + 1, reach.Right + 1};
    }

    // How far left of split and from it rightwards the bar drawn at progress of steps differs from the pictures, in
    // the columns of window.
    Reach DrawnReach(const QRect& window, int split, int progress, int steps, const QImage& full, const QImage& empty) {
        const double ratio = devicePixelRatioF();
        QPixmap drawn(window.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        QPainter painter(&drawn);
        painter.translate(-window.left(), 0);
        DrawStyles(painter, progress, steps);
        painter.end();
        const QImage image = drawn.toImage().convertToFormat(QImage::Format_RGB32);
        const int offset = static_cast<int>(window.left() * ratio);
        const int pixels = std::min(image.width(), full.width() - offset);
        const auto columnOf = [&](int pixel) { return static_cast<int>((offset + pixel) / ratio); };
        std::vector<bool> differs(static_cast<size_t>(std::max(pixels, 0)));
        for (int row = 0; row < std::min(image.height(), full.height()); ++row) {
            const auto* drawnRow = reinterpret_cast<const QRgb*>(image.constScanLine(row));
            const auto* fullRow = reinterpret_cast<const QRgb*>(full.constScanLine(row)) + offset;
            const auto* emptyRow = reinterpret_cast<const QRgb*>(empty.constScanLine(row)) + offset;
            for (int pixel = 0; pixel < pixels; ++pixel) {
                const QRgb* picture = columnOf(pixel) < split ? fullRow : emptyRow;
                if (drawnRow[pixel] != picture[pixel]) differs[static_cast<size_t>(pixel)] = true;
            }
        }
        Reach reach{0, 0};
        for (int pixel = 0; pixel < pixels; ++pixel) {
            if (!differs[static_cast<size_t>(pixel)]) continue;
            const int column = columnOf(pixel);
            if (column < split)
                reach.Left = std::max(reach.Left, split - column);
            else
                reach.Right = std::max(reach.Right, column - split + 1);
        }
        return reach;
    }

    int progress_ = 0;
    int steps_ = 0;
    StylePicture groove_{-1, {}, {}}, empty_{0, {}, {}}, full_{1, {}, {}};
    PictureKey reachKey_;  // the key endReach_ was found for
    Reach endReach_;
    bool painted_ = false;  // since last shown
};

ProgressBar::ProgressBar(Component* owner) : Control(owner, new ProgressBarWidget) {
    Apply();
    SetBounds(0, 0, 150, 16);
}

ProgressBarWidget* ProgressBar::Bar() const { return static_cast<ProgressBarWidget*>(Widget()); }

void ProgressBar::SetMin(int min) { SetRange(min, std::max(min, max_)); }

void ProgressBar::SetMax(int max) { SetRange(std::min(min_, max), max); }

void ProgressBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
    Apply();
}

void ProgressBar::SetPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    Apply();
}

void ProgressBar::StepIt() {
    const long long next = static_cast<long long>(position_) + step_;
    position_ = next > max_ || next < min_ ? min_ : static_cast<int>(next);
    Apply();
}

void ProgressBar::StepBy(int delta) {
    SetPosition(static_cast<int>(std::clamp<long long>(static_cast<long long>(position_) + delta, min_, max_)));
}

void ProgressBar::Apply() {
    Bar()->SetProgress(static_cast<int>(std::min<long long>(static_cast<long long>(position_) - min_, INT_MAX)),
                       static_cast<int>(std::min<long long>(static_cast<long long>(max_) - min_, INT_MAX)));
}

}  // namespace ui
