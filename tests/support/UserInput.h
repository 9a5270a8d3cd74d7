#pragma once
// A user's clicks on real widgets, for GUI tests: a click reaches a control only when the user could reach it.
#include "Control.h"
#include "ListView.h"
#include "Menus.h"
#include "StdCtrls.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

// Whether the user can reach control now: enabled and shown (its parents included). Fails the test when not.
inline bool UserCanReach(const ui::Control* control, const char* action) {
    const QWidget* widget = control->Widget();
    if (widget->isEnabled() && widget->isVisible()) return true;
    ADD_FAILURE() << action << " " << control->Name() << ": it is " << (widget->isEnabled() ? "hidden" : "disabled");
    return false;
}

// A left click as the mouse gives it: press and release at a point of widget.
inline void LeftClickAt(QWidget* widget, const QPointF& at) {
    const QPointF global = widget->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// A left click as the window system delivers it: to the window that holds widget, which passes it on to the widget
// at that point unless a modal window blocks it. at is in widget's coordinates.
inline void WindowClickAt(QWidget* widget, const QPointF& at) {
    QWidget* top = widget->window();
    const QPointF inWindow = widget->mapTo(top, at);
    const QPointF global = widget->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, inWindow, inWindow, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(top->windowHandle(), &event);
    }
}

// The user's click on control through its window, as the window system delivers it, once when() holds: from the
// event loop a handler under way lets run (a blocking read's wait, a closing dialog's wait for its last answer).
class ClickWhen {
public:
    ClickWhen(ui::Control* control, std::function<bool()> when) {
        QObject::connect(&tick_, &QTimer::timeout, [this, control, when = std::move(when)] {
            if (clicked_ || !when()) return;
            clicked_ = true;
            WindowClickAt(control->Widget(), QRectF(control->Widget()->rect()).center());
        });
        tick_.start(5);
    }
    bool Clicked() const { return clicked_; }

private:
    QTimer tick_;
    bool clicked_ = false;
};

// A left click on control (a button, a speed button, an image) at its centre; fails the test and clicks nothing when
// the control is disabled or hidden. True when it was clicked.
inline bool UserClick(ui::Control* control) {
    if (!UserCanReach(control, "click")) return false;
    LeftClickAt(control->Widget(), QRectF(control->Widget()->rect()).center());
    return true;
}

// A left click on row of list, at the centre of its first cell; fails the test and clicks nothing when the list is
// disabled or hidden or has no such row. True when it was clicked.
inline bool UserClickRow(ui::ListView* list, int row) {
    if (!UserCanReach(list, "click a row of")) return false;
    auto* view = static_cast<QTableView*>(list->Widget());
    const QModelIndex cell = view->model()->index(row, 0);
    if (!cell.isValid()) {
        ADD_FAILURE() << "click row " << row << " of " << list->Name() << ": no such row";
        return false;
    }
    view->scrollTo(cell);
    LeftClickAt(view->viewport(), QRectF(view->visualRect(cell)).center());
    return true;
}

// A left click on list below its last row; fails the test and clicks nothing when the list is disabled or hidden
// or has no room below its rows. True when it was clicked.
inline bool UserClickBesideTheRows(ui::ListView* list) {
    if (!UserCanReach(list, "click beside the rows of")) return false;
    list->FlushRows();
    auto* view = static_cast<QTableView*>(list->Widget());
    const int rows = view->model()->rowCount();
    const int below = rows == 0 ? 0 : view->visualRect(view->model()->index(rows - 1, 0)).bottom() + 10;
    if (below >= view->viewport()->height()) {
        ADD_FAILURE() << "click beside the rows of " << list->Name() << ": no room below them";
        return false;
    }
    LeftClickAt(view->viewport(), QPointF(10, below));
    return true;
}

// A left click on item in menu, an open menu that holds it; fails the test and clicks nothing when the menu is not
// open or the item is hidden or disabled there. True when it was clicked. An item with sub-items opens them.
inline bool UserClickMenuItem(QMenu* menu, ui::MenuItem* item) {
    QAction* action = item->Action();
    if (!menu->isVisible() || !menu->actions().contains(action)) {
        ADD_FAILURE() << "pick " << item->Caption() << ": its menu is not open";
        return false;
    }
    if (!action->isVisible() || !action->isEnabled()) {
        ADD_FAILURE() << "pick " << item->Caption() << ": it is " << (action->isVisible() ? "disabled" : "hidden");
        return false;
    }
    LeftClickAt(menu, QRectF(menu->actionGeometry(action)).center());
    return true;
}

// The user's pick of item in the menu bar: a click on its top menu's title, then on each sub-menu on the way and
// on the item. Fails the test and stops where the user could not go on. True when the item was clicked.
inline bool UserPickMenuItem(QMenuBar* bar, ui::MenuItem* item) {
    std::vector<ui::MenuItem*> path;
    for (ui::MenuItem* step = item; step && step->Parent(); step = step->Parent()) path.insert(path.begin(), step);
    if (path.size() < 2) {
        ADD_FAILURE() << "pick " << item->Caption() << ": not an item of a menu of the bar";
        return false;
    }
    QAction* top = path.front()->Action();
    if (!bar->isVisible() || !bar->actions().contains(top) || !top->isVisible() || !top->isEnabled()) {
        ADD_FAILURE() << "pick " << item->Caption() << ": its menu " << path.front()->Caption() << " cannot be opened";
        return false;
    }
    LeftClickAt(bar, QRectF(bar->actionGeometry(top)).center());
    QMenu* menu = path.front()->SubMenu();
    for (size_t i = 1; i < path.size(); ++i) {
        if (!menu || !UserClickMenuItem(menu, path[i])) {
            if (!menu) ADD_FAILURE() << "pick " << item->Caption() << ": a menu on the way did not open";
            for (size_t open = i; open-- > 0;)  // the menus left open close, as on the user's Escape
                if (QMenu* shown = path[open]->SubMenu()) shown->hide();
            return false;
        }
        if (i + 1 == path.size()) break;
        // A click on an item with sub-items opens them after the menu's short delay.
        menu = path[i]->SubMenu();
        QElapsedTimer waited;
        waited.start();
        while (menu && !menu->isVisible() && waited.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace testsupport
