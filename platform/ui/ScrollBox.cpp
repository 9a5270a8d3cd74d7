/*
 * A container control that scrolls its children: the frame widget holds a viewport that clips a
 * content widget, the children's client widget, plus a horizontal and a vertical scroll bar.
 * UpdateScrollRange measures the visible children's right and bottom edges, decides which bars
 * show, sizes the viewport and bars, and PlaceContent shifts the content by minus the bars'
 * values. ControlScrollBar reads and moves the owner's bars, bringing the range up to date first.
 * ScrollWatcher passes wheel turns on the viewport to the vertical bar, and BeginUpdate/EndUpdate
 * hold back measuring.
 */
#include "ScrollBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace ui {

namespace {
// The bar thickness from the widget's style: the vertical bar's width and the horizontal bar's
// height.
int ScrollBarExtent(const QWidget* widget) { return widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget); }
}  // namespace

// Turns wheel turns over the content into scrolling.
class ScrollWatcher : public QObject {
public:
    explicit ScrollWatcher(ScrollBox& owner) : owner_(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Other events, and wheel turns while no vertical bar shows, go on as usual; true consumes
        // the turn once the bar has handled it.
        if (event->type() != QEvent::Wheel || watched != owner_.viewport_ || !owner_.showV_) return false;
        QCoreApplication::sendEvent(owner_.vbar_, event);
        return true;
    }

private:
    ScrollBox& owner_;
};

// ---- ControlScrollBar ----

int ControlScrollBar::Position() const { return (horizontal_ ? owner_.hbar_ : owner_.vbar_)->value(); }

// The range is brought up to date first so the clamp uses current limits: content 300 high in a
// client 100 high gives 0..200, and 500 becomes 200.
void ControlScrollBar::SetPosition(int position) {
    owner_.UpdateScrollRange();
    QScrollBar* bar = horizontal_ ? owner_.hbar_ : owner_.vbar_;
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}

// The content's extent, not the bar's maximum, which is this less the client size.
int ControlScrollBar::Range() const {
    owner_.UpdateScrollRange();
    return horizontal_ ? owner_.extentWidth_ : owner_.extentHeight_;
}

bool ControlScrollBar::IsScrollBarVisible() const {
    owner_.UpdateScrollRange();
    return horizontal_ ? owner_.showH_ : owner_.showV_;
}

// ---- ScrollBox ----

ScrollBox::ScrollBox(Component* owner) : Control(owner, new QFrame), watcher_(std::make_unique<ScrollWatcher>(*this)) {
    // Viewport and bars sit in the frame; the content sits in the viewport, which clips it.
    viewport_ = new QWidget(Widget());
    content_ = new QWidget(viewport_);
    hbar_ = new QScrollBar(Qt::Horizontal, Widget());
    vbar_ = new QScrollBar(Qt::Vertical, Widget());
    viewport_->show();
    content_->show();
    viewport_->installEventFilter(watcher_.get());
    // Any value change, from the user or from SetPosition, moves the content.
    QObject::connect(hbar_, &QScrollBar::valueChanged, SignalContext(), [this] { PlaceContent(); });
    QObject::connect(vbar_, &QScrollBar::valueChanged, SignalContext(), [this] { PlaceContent(); });
    SetBorderStyle(bsSingle);
    SetColor(clBtnFace);
    SetBounds(0, 0, 185, 41);
}

// Marked first so measuring that children's removal would start returns early; the viewport stops
// sending events to the watcher before the watcher member is destroyed.
ScrollBox::~ScrollBox() {
    MarkDestroying();
    viewport_->removeEventFilter(watcher_.get());
}

// Two pixels per side for a single border, also used as the frame's line width.
int ScrollBox::FrameWidth() const { return borderStyle_ == bsNone ? 0 : 2; }

// Example with a style bar of 16: width 185, single border, vertical bar shown gives 185 - 4 - 16
// = 165; never below 0.
int ScrollBox::ClientWidth() const {
    return std::max(0, Width() - 2 * FrameWidth() - (showV_ ? ScrollBarExtent(vbar_) : 0));
}

int ScrollBox::ClientHeight() const {
    return std::max(0, Height() - 2 * FrameWidth() - (showH_ ? ScrollBarExtent(hbar_) : 0));
}

void ScrollBox::SetAutoScroll(bool autoScroll) {
    autoScroll_ = autoScroll;
    UpdateScrollRange();
}

void ScrollBox::SetBorderStyle(ui::BorderStyle style) {
    // Any style other than bsNone becomes bsSingle.
    borderStyle_ = style == bsNone ? bsNone : bsSingle;
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setFrameStyle(borderStyle_ == bsNone ? QFrame::NoFrame : (QFrame::StyledPanel | QFrame::Sunken));
    frame->setLineWidth(FrameWidth());
    UpdateScrollRange();
}

void ScrollBox::BoundsChanged() { UpdateScrollRange(); }

void ScrollBox::UpdateScrollRange() {
    // updating_ stops re-entry from geometry changes made below.
    if (updating_ || Destroying()) return;
    updating_ = true;
    int right = 0, bottom = 0;
    // Hidden children take no room; the extent starts at 0, so children at negative places add
    // none.
    for (int i = 0; i < ControlCount(); ++i) {
        const Control* child = Controls(i);
        if (!child->Visible()) continue;
        right = std::max(right, child->Left() + child->Width());
        bottom = std::max(bottom, child->Top() + child->Height());
    }
    extentWidth_ = right;
    extentHeight_ = bottom;
    // A bar takes room from the other direction, which may then need its own bar too.
    const int frame = 2 * FrameWidth();
    const bool wasH = showH_, wasV = showV_;
    showH_ = showV_ = false;
    // Example with a 16 bar: box 185 by 41, frame 4, content reaching 170 by 50. Pass one:
    // horizontal 170 > 181 no, vertical 50 > 37 yes. Pass two: horizontal 170 > 165 yes, vertical
    // 50 > 21 yes: both bars.
    for (int pass = 0; pass < 2; ++pass) {
        showH_ = autoScroll_ && right > Width() - frame - (showV_ ? ScrollBarExtent(vbar_) : 0);
        showV_ = autoScroll_ && bottom > Height() - frame - (showH_ ? ScrollBarExtent(hbar_) : 0);
    }
    // Content smaller than the client gives an empty range; page steps are at least 1.
    hbar_->setRange(0, std::max(0, right - ClientWidth()));
    hbar_->setPageStep(std::max(1, ClientWidth()));
    vbar_->setRange(0, std::max(0, bottom - ClientHeight()));
    vbar_->setPageStep(std::max(1, ClientHeight()));
    hbar_->setSingleStep(8);
    vbar_->setSingleStep(8);
    // A bar that goes away scrolls back to 0, so the content is not left shifted with no way to
    // return.
    if (!showH_) hbar_->setValue(0);
    if (!showV_) vbar_->setValue(0);
    const int f = FrameWidth();
    // Bars are placed right of and below the client area even while hidden.
    viewport_->setGeometry(f, f, ClientWidth(), ClientHeight());
    hbar_->setGeometry(f, f + ClientHeight(), ClientWidth(), ScrollBarExtent(hbar_));
    vbar_->setGeometry(f + ClientWidth(), f, ScrollBarExtent(vbar_), ClientHeight());
    hbar_->setVisible(showH_);
    vbar_->setVisible(showV_);
    PlaceContent();
    updating_ = false;
    // Runs after updating_ is cleared, so a change it causes can measure again.
    if (wasH != showH_ || wasV != showV_) Realign();  // the client area changed size
}

void ScrollBox::EndUpdate() {
    // Only the outermost EndUpdate measures; one without a BeginUpdate does nothing.
    if (updateLock_ > 0 && --updateLock_ == 0) UpdateScrollRange();
}

void ScrollBox::ChildrenChanged() {
    if (updateLock_ == 0) UpdateScrollRange();
}

void ScrollBox::PlaceContent() {
    // The content covers at least the viewport, and is shifted left and up by the bars' values.
    content_->setGeometry(-hbar_->value(), -vbar_->value(), std::max(extentWidth_, ClientWidth()),
                          std::max(extentHeight_, ClientHeight()));
}

}  // namespace ui
