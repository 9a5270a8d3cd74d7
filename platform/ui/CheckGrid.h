#pragma once
// CheckGrid: many check boxes drawn and handled by one control, for pages of boxes too many to be a widget each.
// Each box has its own place in the grid's client area, caption, state, and whether it is enabled and visible;
// the grid sizes itself to reach the right and bottom edges of its visible boxes.
//
// The user ticks a box with a click (press and release on the same enabled box) or with the space bar on the
// box that has the focus; the arrow keys move the focus between the visible enabled boxes. The grid is one tab
// stop. OnBoxClick fires for the user's change and for a change made by code (SetChecked, when the state
// changes), as a check box's OnClick does; while it runs, the box's ChangedByUser tells which.
#include "Control.h"

#include <deque>
#include <functional>
#include <string>

class QPainter;
class QRect;

namespace ui {

class CheckGrid;

class GridCheckBox {
public:
    CheckGrid* Parent() const { return grid_; }
    int Index() const { return index_; }
    const std::string& Caption() const { return caption_; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);  // fires the grid's OnBoxClick when the state changes
    // While OnBoxClick runs for this box: whether the change is the user's own (a click or the space bar on it).
    bool ChangedByUser() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    ui::Font Font() const;

private:
    friend class CheckGrid;
    GridCheckBox(CheckGrid* grid, int index, std::string caption, Rect bounds);

    CheckGrid* grid_;
    int index_;
    std::string caption_;
    int left_, top_, width_, height_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = false;
};

class CheckGrid : public Control {
public:
    // Built hidden inside parent.
    CheckGrid(Component* owner, Control* parent);
    ~CheckGrid() override;

    // A new hidden, unticked, enabled box; it stays where it is for the grid's life.
    GridCheckBox* Add(const std::string& caption, int left, int top, int width, int height);
    int Count() const { return static_cast<int>(boxes_.size()); }
    // The visible box at (x, y) of the client area, or null.
    GridCheckBox* BoxAt(int x, int y);
    // The box the space bar ticks while the grid has the focus, or null.
    GridCheckBox* CurrentBox() const { return current_; }
    // Between these (nested), boxes shown or hidden leave the grid's size as it is; the last EndUpdate sizes it once.
    void BeginUpdate() { ++updateLock_; }
    void EndUpdate();

    std::function<void(GridCheckBox* box)> OnBoxClick;

protected:
    bool WidgetEvent(QEvent* event) override;
    bool MouseReleaseClicks() const override { return false; }

private:
    friend class GridCheckBox;
    friend class CheckGridWidget;
    void Paint(QPainter& painter, const QRect& area);
    void RepaintBox(const GridCheckBox& box);
    void ForgetBox(const GridCheckBox& box);
    void FitToBoxes();
    void BoxClicked(GridCheckBox& box);
    void UserToggle(GridCheckBox& box);
    bool TakeFocusBox();
    bool HandleKey(int key);
    GridCheckBox* Neighbour(const GridCheckBox& from, int key);
    void SetCurrent(GridCheckBox* box);
    bool Takes(const GridCheckBox& box) const { return box.visible_ && box.enabled_; }

    std::deque<GridCheckBox> boxes_;
    GridCheckBox* current_ = nullptr;
    GridCheckBox* pressed_ = nullptr;
    GridCheckBox* userToggled_ = nullptr;  // the box whose user's toggle OnBoxClick is reporting
    bool pressedInside_ = false;
    int updateLock_ = 0;
};

}  // namespace ui
