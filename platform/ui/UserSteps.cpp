#include "UserSteps.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <algorithm>

namespace ui {
namespace {

// A loop's step: the one begun in it last (0: the step of the loop around it), and whether the user's input began it.
struct LoopStep {
    StepId id = 0;
    bool byUser = false;
};

struct Steps {
    std::vector<LoopStep> loops{LoopStep{}};
    StepId last = 0;
    int heldOff = 0;                      // InputHeldOff scopes alive
    std::vector<const InputGate*> gates;  // InputGate objects alive, oldest first
};

Steps& State() {
    static Steps steps;
    return steps;
}

enum class Input { None, Begins, Continues };

// The user's input, and which of it begins a step.
Input InputKind(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress: return Input::Begins;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletRelease:
    case QEvent::TabletMove: return Input::Continues;
    default: return Input::None;
    }
}

bool Gated(QObject* watched, QEvent* event) {
    const std::vector<const InputGate*>& gates = State().gates;
    return std::any_of(gates.rbegin(), gates.rend(),
                       [&](const InputGate* gate) { return gate->Holds(watched, event); });
}

// One input may reach several objects (its window, the widget, the widget's parents): each begins a step, and the
// handler runs in the last of them. Input held off is dropped here, before it could begin one.
class InputWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const Input input = InputKind(event->type());
        if (input == Input::None) return false;
        if (State().heldOff > 0 || Gated(watched, event)) return true;
        if (input == Input::Begins) State().loops.back() = LoopStep{++State().last, true};
        return false;
    }
};

QPointer<InputWatcher>& Watcher() {
    static QPointer<InputWatcher> watcher;
    return watcher;
}

}  // namespace

void WatchUserSteps() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || Watcher()) return;
    Watcher() = new InputWatcher(application);
    application->installEventFilter(Watcher());
}

std::vector<StepId> CurrentSteps() {
    WatchUserSteps();
    std::vector<StepId> steps;
    const std::vector<LoopStep>& loops = State().loops;
    for (auto loop = loops.rbegin(); loop != loops.rend(); ++loop)
        if (loop->id != 0 && std::find(steps.begin(), steps.end(), loop->id) == steps.end()) steps.push_back(loop->id);
    if (steps.empty()) steps.push_back(0);
    return steps;
}

bool StepBegunByUser() {
    WatchUserSteps();
    const std::vector<LoopStep>& loops = State().loops;
    const auto step = std::find_if(loops.rbegin(), loops.rend(), [](const LoopStep& loop) { return loop.id != 0; });
    return step != loops.rend() && step->byUser;
}

StepId CurrentStep() { return CurrentSteps().front(); }

NestedLoop::NestedLoop() {
    WatchUserSteps();
    State().loops.push_back(LoopStep{});
}

NestedLoop::~NestedLoop() {
    if (State().loops.size() > 1) State().loops.pop_back();
}

InputHeldOff::InputHeldOff() {
    WatchUserSteps();
    ++State().heldOff;
}

InputHeldOff::~InputHeldOff() { --State().heldOff; }

InputGate::InputGate() {
    WatchUserSteps();
    State().gates.push_back(this);
}

InputGate::~InputGate() {
    std::vector<const InputGate*>& gates = State().gates;
    gates.erase(std::remove(gates.begin(), gates.end(), this), gates.end());
}

TickStep::TickStep() {
    WatchUserSteps();
    State().loops.push_back(LoopStep{++State().last, false});
}

TickStep::~TickStep() {
    if (State().loops.size() > 1) State().loops.pop_back();
}

}  // namespace ui
