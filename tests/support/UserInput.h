#pragma once
// A user's clicks on real widgets, for GUI tests: a click reaches a control only when the user could reach it.
#include "Control.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QWidget>
#include <QWindow>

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

// A left click on button at its centre; fails the test and clicks nothing when the button is disabled or hidden.
// True when it was clicked.
inline bool UserClick(ui::Button* button) {
    if (!UserCanReach(button, "click")) return false;
    LeftClickAt(button->Widget(), QRectF(button->Widget()->rect()).center());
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

}  // namespace testsupport
