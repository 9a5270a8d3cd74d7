#pragma once
// UserSteps: the user's actions, one step each. A step begins when a user input (a mouse press, a key, a wheel
// turn, a shortcut) reaches a window, and lasts until the next input of the same event loop, so the answers its
// handler waits for belong to it too. A loop that runs inside a handler (a modal form, a message box, a pause, a
// wait: NestedLoop) belongs to the step that runs it: until an input arrives in it, it is that step, and the steps
// begun inside it end with it. A timer's tick is a step of its own while its handler runs (TickStep). A wait that
// takes no input (InputHeldOff) lets no user input reach any window, and an input gate (InputGate: a read's hold of
// its dialog) keeps the input it holds from its windows; input held either way begins no step.
//
// Rules a caller must know:
// - Steps are told apart by their number only; 0 is the step before any input.
// - A handler that waits in a nested loop is still running its step: CurrentSteps lists it behind the step now.
// - The application's input is watched from the first call of any of these (ui::Application makes one), by one
//   filter that both holds input off and begins steps, so no order of filters decides either.
#include <cstdint>
#include <vector>

class QEvent;
class QObject;

namespace ui {

using StepId = std::uint64_t;

// The step now: the last one begun in the innermost loop, or the loop's own.
StepId CurrentStep();
// The step now, then the step of each loop around it, innermost first, each once.
std::vector<StepId> CurrentSteps();
// The step now was begun by the user's input (not a timer's tick, not the time before any input).
bool StepBegunByUser();
// Watches the application's input (again after a new application object).
void WatchUserSteps();

// The scope of a loop run inside a handler.
class NestedLoop {
public:
    NestedLoop();
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;
};

// The scope of a wait that takes no user input (a pause): while one lives, no user input (a press, release or move
// of the mouse, a key, a wheel turn, a shortcut, a context menu, a touch, a tablet) reaches any window.
class InputHeldOff {
public:
    InputHeldOff();
    ~InputHeldOff();
    InputHeldOff(const InputHeldOff&) = delete;
    InputHeldOff& operator=(const InputHeldOff&) = delete;
};

// A holder of some of the user's input, asked by the one input filter while it lives (newest first).
class InputGate {
public:
    InputGate();
    virtual ~InputGate();
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;

    // The user's input event reaching watched is dropped.
    virtual bool Holds(QObject* watched, QEvent* event) const = 0;
};

// The scope of a timer's handler: a step of its own, nested in the step now.
class TickStep {
public:
    TickStep();
    ~TickStep();
    TickStep(const TickStep&) = delete;
    TickStep& operator=(const TickStep&) = delete;
};

}  // namespace ui
