#pragma once
// InputHold: while one lives, the windows that showed when it began take no user input (mouse, keys, wheel, touch,
// shortcuts). A form that waits for a request's answer lets events run meanwhile; a hold keeps a click there from
// starting another request inside the wait. Windows shown later (a message box, a wait box) take input as ever.
//
// Rules a caller must know:
// - Input is dropped, not queued: the user clicks again once the hold has ended.
// - A control marked with TakesInputWhileHeld (a dialog's Stop or Close, which start no request) takes input through
//   any hold, and so do the controls inside it.
// - Timers, answers, repaints and a window's close box go on.
namespace ui {

class Control;

class InputHold {
public:
    InputHold();
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

private:
    class Filter;
    Filter* filter_;
};

// control takes the user's input while a hold lasts.
void TakesInputWhileHeld(Control& control);

}  // namespace ui
