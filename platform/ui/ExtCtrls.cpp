/*
 * Implements four controls over Qt widgets. A panel paints its caption over a QFrame whose style
 * and line width follow its two bevels, and moves aligned children in by border and bevels. A
 * timer either drives its own QTimer or joins the SharedBeat singleton, which keeps one
 * single-shot QTimer armed for the earliest member due and fires every due member in one wake-up.
 * Speed buttons keep their group's down state themselves and mirror it into a checkable
 * QToolButton. Speed and bit buttons show the first cell of their glyph, cut and masked through a
 * small cache they share.
 */
#include "ExtCtrls.h"

#include "Application.h"
#include "Text.h"
#include "UserSteps.h"

#include <QBitmap>
#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace ui {

namespace {

// The frame widget a Panel owns: it paints the frame first, then the caption over it, vertically
// centred in the contents rectangle; an empty caption adds nothing.
class PanelWidget : public QFrame {
public:
    QString caption;
    Qt::Alignment alignment = Qt::AlignHCenter;

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (caption.isEmpty()) return;
        QPainter painter(this);
        painter.drawText(contentsRect(), static_cast<int>(alignment | Qt::AlignVCenter), caption);
    }
};

// Holds only for widgets a Panel made, whose constructor passes a PanelWidget to Control; no type
// check is done.
PanelWidget* AsPanelWidget(QWidget* widget) { return static_cast<PanelWidget*>(widget); }

// Left and right justification map to their Qt sides; every other value, taCenter included,
// centres.
Qt::Alignment HorizontalAlignment(Alignment alignment) {
    switch (alignment) {
    case taLeftJustify: return Qt::AlignLeft;
    case taRightJustify: return Qt::AlignRight;
    default: return Qt::AlignHCenter;
    }
}

// Cuts the first of up to four square cells laid side by side: a 64 by 16 image has 4 cells and
// yields its left 16 by 16, while an 80 by 16 image (5 cells) or a 50 by 16 one is taken whole.
// Every pixel of the bottom-left pixel's colour turns transparent.
QPixmap MakeFirstGlyph(const QImage& image) {
    int count = image.height() > 0 && image.width() % image.height() == 0 ? image.width() / image.height() : 1;
    if (count < 1 || count > 4) count = 1;
    const QImage cell = image.copy(0, 0, image.width() / count, image.height());
    QPixmap pixmap = QPixmap::fromImage(cell);
    pixmap.setMask(pixmap.createMaskFromColor(cell.pixelColor(0, cell.height() - 1)));
    return pixmap;
}

// A view's buttons share a few glyph pictures: each picture is cut and masked once. An image's cache key names its
// pixels and is never given to other pixels, so a key seen again is the same picture.
QPixmap FirstGlyph(const Bitmap& glyph) {
    struct Made {
        qint64 Key;
        QPixmap Pixmap;
    };
    // The latest last; a few are enough for one view's kinds of button. Never freed: no pixmap is freed after the
    // application has gone.
    static auto* recent = new std::vector<Made>;
    constexpr size_t kept = 8;
    const QImage& image = glyph.Image();
    const qint64 key = image.cacheKey();
    // A hit leaves the order unchanged, so eviction drops the entry made longest ago, not the one
    // least used.
    for (const Made& made : *recent)
        if (made.Key == key) return made.Pixmap;
    if (recent->size() == kept) recent->erase(recent->begin());
    recent->push_back({key, MakeFirstGlyph(image)});
    return recent->back().Pixmap;
}

}  // namespace

// ---- Panel ----

Panel::Panel(Component* owner) : Control(owner, new PanelWidget) {
    LetWidgetGoWithParent();
    SetColor(clBtnFace);
    // Puts the default raised outer bevel of width 1 on the frame before the first layout.
    ApplyFrame();
    SetBounds(0, 0, 185, 41);
}

void Panel::SetCaption(const std::string& caption) {
    caption_ = caption;
    AsPanelWidget(Widget())->caption = ToQString(caption);
    // The frame widget keeps its own copy of the caption, so it is asked to repaint.
    Widget()->update();
}

void Panel::SetAlignment(ui::Alignment alignment) {
    alignment_ = alignment;
    AsPanelWidget(Widget())->alignment = HorizontalAlignment(alignment);
    Widget()->update();
}

void Panel::SetBevelOuter(BevelCut bevel) {
    bevelOuter_ = bevel;
    ApplyFrame();
}

void Panel::SetBevelInner(BevelCut bevel) {
    bevelInner_ = bevel;
    ApplyFrame();
}

void Panel::SetBevelWidth(int width) {
    bevelWidth_ = width;
    ApplyFrame();
}

void Panel::SetBorderWidth(int width) {
    borderWidth_ = width;
    // Only the children's area changes; the frame keeps its look, so ApplyFrame is not needed.
    Realign();
}

void Panel::ApplyFrame() {
    auto* frame = AsPanelWidget(Widget());
    // A Qt panel frame has a single line width, so both bevels fold into it. The outer cut picks
    // raised or sunken unless it is bvNone, and each bevel adds bevelWidth_: an outer raised and
    // inner lowered bevel of width 2 give a raised frame with line width 4.
    const int bevels = (bevelOuter_ != bvNone ? 1 : 0) + (bevelInner_ != bvNone ? 1 : 0);
    const BevelCut look = bevelOuter_ != bvNone ? bevelOuter_ : bevelInner_;
    if (bevels == 0) {
        frame->setFrameStyle(QFrame::NoFrame);
    } else {
        frame->setFrameStyle(QFrame::Panel | (look == bvRaised ? QFrame::Raised : QFrame::Sunken));
        frame->setLineWidth(bevels * bevelWidth_);
    }
    // AlignRect depends on the bevels, so aligned children are placed again.
    Realign();
}

Rect Panel::AlignRect() const {
    // Border width 2 and both bevels of width 1 give inset 4; a 185 by 41 client then yields {4,
    // 4, 181, 37}.
    const int inset = borderWidth_ + (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
    return {inset, inset, ClientWidth() - inset, ClientHeight() - inset};
}

// ---- Timer ----

// The beat of the shared timers: one single-shot timer armed for the earliest tick due. Ticks lie on multiples of
// each timer's interval counted from the moment the first shared timer started, so ticks that meet are due at the
// same millisecond and run in one wake-up.
class SharedBeat {
public:
    static SharedBeat& Instance() {
        static SharedBeat beat;
        return beat;
    }

    void Join(Timer* timer) {
        const std::int64_t now = Now();
        const std::int64_t interval = timer->Interval();
        // Rounds one interval from now to the nearest beat: at now 2300 with interval 1000, 3800 /
        // 1000 * 1000 = 3000; at now 2600, 4100 gives 4000. Update joins only timers with an
        // interval above 0.
        const std::int64_t due = (now + interval + interval / 2) / interval * interval;
        // Drops any earlier entry, so a timer is listed at most once, and its fresh join number
        // keeps a tick already collected for the old entry from firing it.
        Leave(timer);
        members_.push_back({timer, due, ++joins_});
        Arm();
    }

    void Leave(Timer* timer) {
        std::erase_if(members_, [timer](const Member& m) { return m.timer == timer; });
        if (members_.empty() && clock_) clock_->stop();
    }

    bool Has(const Timer* timer) const {
        return std::any_of(members_.begin(), members_.end(), [timer](const Member& m) { return m.timer == timer; });
    }

private:
    struct Member {
        Timer* timer;
        std::int64_t due;    // milliseconds since the epoch
        std::uint64_t join;  // which joining: a timer freed during a tick and another made at its address differ
    };

    // Milliseconds since the epoch, the moment of the first call.
    std::int64_t Now() {
        const auto now = std::chrono::steady_clock::now();
        // The first call fixes the epoch, so the beats of every interval count from that one
        // moment.
        if (!epoch_) epoch_ = now;
        return std::chrono::duration_cast<std::chrono::milliseconds>(now - *epoch_).count();
    }

    void Arm() {
        if (members_.empty()) return;
        if (!clock_) {
            clock_ = std::make_unique<QTimer>();
            clock_->setSingleShot(true);
            clock_->setTimerType(Qt::PreciseTimer);
            // The clock is the connection's context, so the connection ends when the clock is
            // destroyed.
            QObject::connect(clock_.get(), &QTimer::timeout, clock_.get(), [this] { Tick(); });
        }
        const auto next = std::min_element(members_.begin(), members_.end(),
                                           [](const Member& a, const Member& b) { return a.due < b.due; });
        // Waits for the earliest due member; a beat already past gives 0, so an overdue timer
        // ticks on the next pass of the event loop.
        clock_->start(static_cast<int>(std::max<std::int64_t>(0, next->due - Now())));
    }

    // Every timer due now ticks; each is due again on its next beat. A tick may stop, start or free timers.
    void Tick() {
        const std::int64_t now = Now();
        // Due timers are collected and rescheduled before any fires, because an OnTimer handler
        // may change members_.
        std::vector<std::pair<Timer*, std::uint64_t>> due;
        for (Member& m : members_) {
            if (m.due > now) continue;
            due.emplace_back(m.timer, m.join);
            // Next beat strictly after now: at 6003 with interval 2000 it is (3 + 1) * 2000 =
            // 8000, so a late wake-up brings no burst of catch-up ticks.
            m.due = (now / m.timer->Interval() + 1) * m.timer->Interval();
        }
        for (const auto& [timer, join] : due)
            if (IsMember(timer, join)) timer->Fire();
        Arm();
    }

    bool IsMember(const Timer* timer, std::uint64_t join) const {
        return std::any_of(members_.begin(), members_.end(),
                           [&](const Member& m) { return m.timer == timer && m.join == join; });
    }

    std::vector<Member> members_;
    std::uint64_t joins_ = 0;
    std::unique_ptr<QTimer> clock_;
    std::optional<std::chrono::steady_clock::time_point> epoch_;
};

Timer::Timer(Component* owner) : Component(owner), timer_(std::make_unique<QTimer>()) {
    // The QTimer is the context, so the connection goes when timer_ is reset.
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Fire(); });
    // Enabled, 1000 ms and not shared by default, so the own QTimer starts at once.
    Update();
}

Timer::~Timer() {
    // Leaves the beat first so it keeps no pointer to this timer.
    if (shared_) SharedBeat::Instance().Leave(this);
    timer_.reset();
}

void Timer::Fire() {
    if (!OnTimer) return;
    const TickStep tick;
    try {
        OnTimer(this);
    } catch (...) {
        // A handler's exception goes to the application's handler and does not leave the timeout
        // slot.
        detail::HandleCurrentException();
    }
}

void Timer::SetInterval(int interval) {
    // The same value does nothing, keeping a running timer's phase; a change restarts it, a shared
    // one from its nearest beat.
    if (interval == interval_) return;
    interval_ = interval;
    Update();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Update();
}

void Timer::SetShared(bool shared) {
    if (shared == shared_) return;
    // Leaves while shared_ still says shared; Update then sets the own QTimer or the beat for the
    // new mode.
    if (shared_) SharedBeat::Instance().Leave(this);
    shared_ = shared;
    Update();
}

// A shared timer's own QTimer is stopped, so membership in the beat tells whether ticks are due.
bool Timer::Running() const { return shared_ ? SharedBeat::Instance().Has(this) : timer_->isActive(); }

void Timer::Update() {
    const bool ticking = enabled_ && interval_ > 0;
    if (shared_) {
        // A shared timer never runs its own QTimer; joining again while running re-phases it
        // because Join computes a new due.
        timer_->stop();
        if (ticking)
            SharedBeat::Instance().Join(this);
        else
            SharedBeat::Instance().Leave(this);
    } else if (ticking) {
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

// ---- SpeedButton ----

SpeedButton::SpeedButton(Component* owner) : Control(owner, new QToolButton) {
    LetWidgetGoWithParent();
    ToolButton()->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SetBounds(0, 0, 23, 22);
    // Clicks come from the clicked signal, since MouseReleaseClicks returns false for this class.
    QObject::connect(ToolButton(), &QToolButton::clicked, SignalContext(), [this] { UserClicked(); });
}

QToolButton* SpeedButton::ToolButton() const { return static_cast<QToolButton*>(Widget()); }

std::string SpeedButton::Caption() const { return FromQString(ToolButton()->text()); }

void SpeedButton::SetCaption(const std::string& caption) { ToolButton()->setText(ToQString(caption)); }

void SpeedButton::SetGroupIndex(int groupIndex) {
    groupIndex_ = groupIndex;
    // Only a grouped button is checkable; one that leaves its group goes up.
    ToolButton()->setCheckable(groupIndex != 0);
    if (groupIndex == 0) down_ = false;
    ShowDown();
}

void SpeedButton::SetDown(bool down) {
    if (groupIndex_ == 0) down = false;
    if (down == down_) return;
    if (down_ && !allowAllUp_) return;  // the down button of a group stays down until another goes down
    down_ = down;
    // Going down puts the group's other buttons up, without their Click.
    if (down) ReleaseOthers();
    ShowDown();
}

void SpeedButton::SetAllowAllUp(bool allowAllUp) {
    allowAllUp_ = allowAllUp;
    if (!Parent() || groupIndex_ == 0) return;
    // The flag is copied to every sibling SpeedButton of the same group, so the group keeps one
    // value.
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* other = dynamic_cast<SpeedButton*>(Parent()->Controls(i)); other && other->groupIndex_ == groupIndex_)
            other->allowAllUp_ = allowAllUp;
}

bool SpeedButton::Flat() const { return ToolButton()->autoRaise(); }

void SpeedButton::SetFlat(bool flat) { ToolButton()->setAutoRaise(flat); }

void SpeedButton::SetGlyph(const Bitmap& glyph) {
    glyph_ = glyph;
    if (glyph.Empty()) {
        ToolButton()->setIcon(QIcon());
        ToolButton()->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    const QPixmap pixmap = FirstGlyph(glyph);
    ToolButton()->setIcon(QIcon(pixmap));
    ToolButton()->setIconSize(pixmap.size());
    ToolButton()->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void SpeedButton::ShowDown() {
    // A checkable QToolButton toggles itself on click; this puts it back to down_, e.g. checked
    // again after a click on a group's down button without AllowAllUp.
    ToolButton()->setChecked(down_);
}

void SpeedButton::ReleaseOthers() {
    if (!Parent() || groupIndex_ == 0) return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = dynamic_cast<SpeedButton*>(Parent()->Controls(i));
        if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
            other->down_ = false;
            other->ShowDown();
        }
    }
}

void SpeedButton::UserClicked() {
    FireUser([this] {
        // An up button goes down and releases the rest; a down one goes up only with AllowAllUp.
        // Click runs after, so its handler sees the new Down.
        if (groupIndex_ != 0) {
            if (!down_) {
                down_ = true;
                ReleaseOthers();
            } else if (allowAllUp_) {
                down_ = false;
            }
        }
        ShowDown();
        Click();
    });
}

// ---- BitBtn ----

BitBtn::BitBtn(Component* owner) : Button(owner, new QPushButton) {}

void BitBtn::SetGlyph(const Bitmap& glyph) {
    glyph_ = glyph;
    if (glyph.Empty()) {
        PushButton()->setIcon(QIcon());
        return;
    }
    // The same cut as SpeedButton's, taken from the shared cache.
    const QPixmap pixmap = FirstGlyph(glyph);
    PushButton()->setIcon(QIcon(pixmap));
    PushButton()->setIconSize(pixmap.size());
}

}  // namespace ui
