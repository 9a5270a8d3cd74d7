/*
 * Draws and handles every box of a CheckGrid through one widget: CheckGridWidget hands its paint
 * events to CheckGrid::Paint, and WidgetEvent turns keys and mouse events into focus moves and
 * toggles. Boxes live in a deque, so the pointers that Add returns, and the ones kept in current_,
 * pressed_ and userToggled_, stay valid as more boxes are added. Hiding or disabling a box clears
 * it from current_ and pressed_. A user's toggle runs through UserToggle, which sets userToggled_
 * while OnBoxClick runs. A change made by code goes through SetChecked, which leaves userToggled_
 * alone.
 */
#include "CheckGrid.h"

#include "Text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace ui {

class CheckGridWidget : public QWidget {
public:
    explicit CheckGridWidget(QWidget* parent) : QWidget(parent) {}
    // Null until CheckGrid's constructor sets it and again after its destructor, so a paint
    // outside the grid's life draws nothing.
    CheckGrid* owner = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!owner) return;
        QPainter painter(this);
        owner->Paint(painter, event->rect());
    }
};

// ---- GridCheckBox ----

GridCheckBox::GridCheckBox(CheckGrid* grid, int index, std::string caption, Rect bounds)
    : grid_(grid),
      index_(index),
      caption_(std::move(caption)),
      left_(bounds.Left),
      top_(bounds.Top),
      width_(bounds.Width()),
      height_(bounds.Height()) {}

void GridCheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    grid_->RepaintBox(*this);
    grid_->BoxClicked(*this);
}

void GridCheckBox::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // A disabled box drops the focus and any press, so neither the space bar nor a mouse release
    // can act on it.
    if (!enabled) grid_->ForgetBox(*this);
    grid_->RepaintBox(*this);
}

void GridCheckBox::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (!visible) grid_->ForgetBox(*this);
    // The grid is resized before the repaint, so a hidden box that reached an edge shrinks the
    // grid.
    grid_->FitToBoxes();
    grid_->RepaintBox(*this);
}

bool GridCheckBox::ChangedByUser() const { return grid_->userToggled_ == this; }

ui::Font GridCheckBox::Font() const { return grid_->Font(); }

// ---- CheckGrid ----

CheckGrid::CheckGrid(Component* owner, Control* parent)
    : Control(owner, new CheckGridWidget(parent->ClientWidget()), parent) {
    static_cast<CheckGridWidget*>(Widget())->owner = this;
    Widget()->setFocusPolicy(Qt::StrongFocus);
    SetTabStop(true);
    // Every box starts hidden, so an empty grid is 0 by 0 until a box is shown.
    SetBounds(0, 0, 0, 0);
}

CheckGrid::~CheckGrid() { static_cast<CheckGridWidget*>(Widget())->owner = nullptr; }

GridCheckBox* CheckGrid::Add(const std::string& caption, int left, int top, int width, int height) {
    // Width and height become right and bottom edges: Add("a", 10, 20, 50, 15) gives the rectangle
    // from (10, 20) to (60, 35). The index is the box's place in boxes_.
    boxes_.push_back(GridCheckBox(this, Count(), caption, {left, top, left + width, top + height}));
    return &boxes_.back();
}

GridCheckBox* CheckGrid::BoxAt(int x, int y) {
    // The right and bottom edges are exclusive, so a box at left 10 and width 50 covers x 10 to
    // 59. Where boxes overlap, the first one added wins.
    for (GridCheckBox& box : boxes_)
        if (box.visible_ && x >= box.left_ && x < box.left_ + box.width_ && y >= box.top_ && y < box.top_ + box.height_)
            return &box;
    return nullptr;
}

void CheckGrid::EndUpdate() {
    // An EndUpdate with no matching BeginUpdate does nothing, and only the one that brings the
    // count to zero resizes the grid.
    if (updateLock_ > 0 && --updateLock_ == 0) FitToBoxes();
}

void CheckGrid::FitToBoxes() {
    if (updateLock_ > 0) return;
    int right = 0;
    int bottom = 0;
    for (const GridCheckBox& box : boxes_) {
        if (!box.visible_) continue;
        right = std::max(right, box.left_ + box.width_);
        bottom = std::max(bottom, box.top_ + box.height_);
    }
    // Box coordinates start at the client origin, so the furthest edges are the size: visible
    // boxes reaching x 60 and y 35 give a 60 by 35 grid.
    if (right != Width() || bottom != Height()) SetBounds(Left(), Top(), right, bottom);
}

void CheckGrid::Paint(QPainter& painter, const QRect& area) {
    QWidget* widget = Widget();
    QStyle* style = widget->style();
    QStyleOptionButton option;
    option.initFrom(widget);
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    // Focus, hover and enabled are dropped from the shared state because each box sets them for
    // itself below.
    const QStyle::State shared =
        option.state & ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Enabled);
    const bool focused = widget->hasFocus();
    for (const GridCheckBox& box : boxes_) {
        if (!box.visible_) continue;
        option.rect = QRect(box.left_, box.top_, box.width_, box.height_);
        if (!option.rect.intersects(area)) continue;
        option.text = ToQString(box.caption_);
        option.state = shared | (box.checked_ ? QStyle::State_On : QStyle::State_Off);
        const bool enabled = box.enabled_ && widget->isEnabled();
        if (enabled) option.state |= QStyle::State_Enabled;
        // A disabled box paints in the disabled colour group even when the widget itself is
        // enabled.
        option.palette.setCurrentColorGroup(enabled ? group : QPalette::Disabled);
        if (focused && &box == current_) option.state |= QStyle::State_HasFocus;
        // The box looks pressed only while the pointer stays over the box that was pressed.
        if (&box == pressed_ && pressedInside_) option.state |= QStyle::State_Sunken;
        style->drawControl(QStyle::CE_CheckBox, &option, &painter, widget);
    }
}

// A box the user can no longer tick has neither the focus nor the mouse.
void CheckGrid::ForgetBox(const GridCheckBox& box) {
    if (current_ == &box) current_ = nullptr;
    if (pressed_ == &box) pressed_ = nullptr;
}

void CheckGrid::RepaintBox(const GridCheckBox& box) {
    if (Widget()->isVisible()) Widget()->update(box.left_, box.top_, box.width_, box.height_);
}

void CheckGrid::BoxClicked(GridCheckBox& box) {
    if (OnBoxClick && !DestroyingAny()) OnBoxClick(&box);
}

void CheckGrid::UserToggle(GridCheckBox& box) {
    // SetChecked is bypassed so that OnBoxClick fires once, inside FireUser, with userToggled_
    // set.
    box.checked_ = !box.checked_;
    RepaintBox(box);
    auto life = LifeToken();
    // The previous value is kept so that a toggle made from inside the handler restores the outer
    // one afterwards.
    GridCheckBox* const outer = std::exchange(userToggled_, &box);
    FireUser([&] { BoxClicked(box); });
    // The handler may have freed the grid.
    if (!life.expired()) userToggled_ = outer;
}

void CheckGrid::SetCurrent(GridCheckBox* box) {
    if (box == current_) return;
    if (current_) RepaintBox(*current_);
    current_ = box;
    if (current_) RepaintBox(*current_);
}

// The box an arrow key moves to: the next or previous one in order, or the nearest in the row above or below.
GridCheckBox* CheckGrid::Neighbour(const GridCheckBox& from, int key) {
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const int step = key == Qt::Key_Left ? -1 : 1;
        // The search walks by index and skips boxes that cannot be ticked: Right from index 3
        // gives index 5 when box 4 is hidden.
        for (int i = from.index_ + step; i >= 0 && i < Count(); i += step)
            if (Takes(boxes_[static_cast<size_t>(i)])) return &boxes_[static_cast<size_t>(i)];
        return nullptr;
    }
    const bool up = key == Qt::Key_Up;
    GridCheckBox* best = nullptr;
    for (GridCheckBox& box : boxes_) {
        // Only boxes strictly above or below the current one are candidates, never boxes in its
        // own row.
        if (!Takes(box) || (up ? box.top_ >= from.top_ : box.top_ <= from.top_)) continue;
        if (!best) {
            best = &box;
            continue;
        }
        // Moving up from top 40, a box at top 20 beats one at top 0. Within the chosen row, the
        // box whose left edge is closest to the current one's wins.
        const bool nearerRow = up ? box.top_ > best->top_ : box.top_ < best->top_;
        const bool sameRowNearer =
            box.top_ == best->top_ && std::abs(box.left_ - from.left_) < std::abs(best->left_ - from.left_);
        if (nearerRow || sameRowNearer) best = &box;
    }
    return best;
}

// Without a box that has the focus, the first box the user can tick takes it.
bool CheckGrid::TakeFocusBox() {
    if (current_) return true;
    const auto first = std::find_if(boxes_.begin(), boxes_.end(), [this](const GridCheckBox& b) { return Takes(b); });
    if (first == boxes_.end()) return false;
    SetCurrent(&*first);
    return true;
}

bool CheckGrid::HandleKey(int key) {
    // This makes sure current_ is set before the switch uses it. A grid with no box that can be
    // ticked leaves the key unhandled.
    if (!TakeFocusBox()) return false;
    switch (key) {
    case Qt::Key_Space:
        if (Takes(*current_)) UserToggle(*current_);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (GridCheckBox* next = Neighbour(*current_, key)) SetCurrent(next);
        return true;
    default: return false;
    }
}

bool CheckGrid::WidgetEvent(QEvent* event) {
    auto life = LifeToken();
    // The base handler may run user code that frees the grid, so the life token is checked before
    // any member is touched.
    if (Control::WidgetEvent(event) || life.expired()) return true;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Key presses with Ctrl or Alt are left unhandled.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        return HandleKey(key->key());
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const QPoint at = mouse->position().toPoint();
        GridCheckBox* box = BoxAt(at.x(), at.y());
        // A press on empty space or on a disabled box starts no press.
        if (!box || !box->enabled_) return false;
        pressed_ = box;
        pressedInside_ = true;
        SetCurrent(box);
        RepaintBox(*box);
        return false;
    }
    case QEvent::MouseMove: {
        if (!pressed_) return false;
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const bool inside = BoxAt(at.x(), at.y()) == pressed_;
        if (inside != pressedInside_) {
            pressedInside_ = inside;
            RepaintBox(*pressed_);
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !pressed_) return false;
        GridCheckBox* box = pressed_;
        // The press is cleared before the toggle, so the handler sees no press pending.
        pressed_ = nullptr;
        const QPoint at = mouse->position().toPoint();
        RepaintBox(*box);
        // A click counts only when the button is released over the same box it was pressed on.
        if (BoxAt(at.x(), at.y()) == box) UserToggle(*box);
        return false;
    }
    case QEvent::FocusIn:
        // On gaining focus, the first box that can be ticked gets the focus rectangle if no box
        // has it yet.
        if (TakeFocusBox()) RepaintBox(*current_);
        return false;
    case QEvent::FocusOut:
        if (current_) RepaintBox(*current_);
        return false;
    default: return false;
    }
}

}  // namespace ui
