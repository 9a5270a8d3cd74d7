/*
 * While an InputHold lives, its Filter holds user input for the top-level windows that were
 * visible when the hold began. It answers Holds for each user input event. A widget's input is
 * held when its window is in that list, unless the widget or one of its ancestors carries the
 * take-input property. Input sent to a window handle is traced to the widget at the event's place,
 * or to the focus widget. Deleting the filter ends the hold, and held windows that are destroyed
 * meanwhile drop out through QPointer.
 */
#include "InputHold.h"

#include "Control.h"
#include "UserSteps.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace ui {
namespace {

constexpr const char* TakesInputProperty = "qswTakesInputWhileHeld";

// Walks up from the widget through its parents; a null widget gives false, so its input is held.
bool TakesInput(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (widget->property(TakesInputProperty).toBool()) return true;
    return false;
}

// Where in a window an input lands, when it has a place there.
bool PlaceOf(const QEvent& event, QPoint& at) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    // Positions are in the receiving window's coordinates, as childAt expects.
    case QEvent::MouseMove: at = static_cast<const QMouseEvent&>(event).position().toPoint(); return true;
    case QEvent::Wheel: at = static_cast<const QWheelEvent&>(event).position().toPoint(); return true;
    case QEvent::ContextMenu: at = static_cast<const QContextMenuEvent&>(event).pos(); return true;
    default: return false;
    }
}

}  // namespace

// Asked only for the user's input (UserSteps.h: one filter decides what that is).
class InputHold::Filter : public InputGate {
public:
    Filter() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) held_.emplace_back(window);
    }

    bool Holds(QObject* watched, QEvent* event) const override {
        if (auto* widget = qobject_cast<QWidget*>(watched)) return Held(widget->window()) && !TakesInput(widget);
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window) return false;
        // The window system's input reaches the window first, which hands it to the widget at its place.
        for (const QPointer<QWidget>& held : held_) {
            // A QPointer turns null once its window is destroyed.
            if (!held || held->windowHandle() != window) continue;
            QPoint at;
            // Input with no place, such as a key, goes to the focus widget; where childAt finds no
            // child, the null target keeps the input held.
            const QWidget* target = PlaceOf(*event, at) ? held->childAt(at) : QApplication::focusWidget();
            return !TakesInput(target);
        }
        // Windows outside the list, such as those shown after the hold began, get their input.
        return false;
    }

private:
    bool Held(const QWidget* window) const {
        return std::any_of(held_.begin(), held_.end(),
                           [window](const QPointer<QWidget>& held) { return held == window; });
    }

    std::vector<QPointer<QWidget>> held_;
};

InputHold::InputHold() : filter_(new Filter) {}

InputHold::~InputHold() { delete filter_; }

// Input is taken for the control's child widgets too, since TakesInput checks every ancestor.
void TakesInputWhileHeld(Control& control) { control.Widget()->setProperty(TakesInputProperty, true); }

}  // namespace ui
