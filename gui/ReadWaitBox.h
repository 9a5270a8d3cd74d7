#pragma once
// The one wait of a blocking read (of a table or of scalars) that keeps the user waiting: what is read, the rows read
// so far (a table) and Stop, in a box that shows when the read has not ended after a moment (ReadWaitDelayMs). A
// blocking read lets events run between rows and, through the request's KeepWaiting, while it waits for an answer;
// that is when the box shows, counts and takes the user's stop. Stop, the box's close button and Escape ask the read
// to stop, and it ends at once: an answer still awaited is given up (nothing more is sent, a late answer is
// dropped). A read that ends within the moment shows no box; under counted pacing (Pacing.h) none shows.
//
// From the read's start to its end, the box showing or not, the windows that showed then take no user input (the
// blocking read's own hold, NxSNMPRequest2Controls::GetBlocking; InputHold.h): no click there starts another request
// inside the read. A dialog's Stop and Close (TakesInputWhileHeld) are taken, and so is its title bar's close: a stop
// ends the read as the box's Stop does; a close ends it too, and the dialog closes.
//
// TReadWaitForm is the box; it stands in ReadWaitForm while it shows. It is not modal and takes no hold of its own: it
// is a window of the form it stands over (the form active when it shows: the dialog whose read it is, or for a
// dialog's opening read the window that opened it), shown after the hold began, so it takes the user's input beside
// that form's Stop and Close. ReadWaitBox is the scope of one read: it shows the box when it is due and frees it when
// the read has ended; the form that was active before is active again. ReadUnderWait runs a request's blocking read
// in that scope.
#include "Form.h"

#include <QTimer>

#include <cstdint>

#include <functional>
#include <memory>
#include <string>

class NxSNMPRequest2Controls;

namespace ui {
class Button;
class Label;
class ProgressBar;
class Timer;
}  // namespace ui

// How long a blocking read runs before its box shows, ms.
inline constexpr int ReadWaitDelayMs = 1000;

class TReadWaitForm : public ui::Form {
public:
    // what: the name of what is read (the dialog's caption); rowsRead gives the rows read so far (none: a read of
    // scalars, no count shown).
    TReadWaitForm(ui::Component* owner, const std::string& what, std::function<int()> rowsRead);

    ui::Label* LB_Prompt;
    ui::Label* LB_Rows;
    ui::ProgressBar* ProgressBar1;
    ui::Button* StopButton;
    ui::Timer* Timer1;  // moves the bar and, every half second, shows the rows while the box shows

    // The user's stop (Stop, the close button, Escape); runs once.
    std::function<void()> OnStop;

    void StopButtonClick();
    void Timer1Timer(ui::Component* sender);
    void FormClose(ui::Component* sender, ui::CloseAction& action);
    void ShowRows();

private:
    void PlaceControls();
    void KeyDown(unsigned short& key);
    void AskStop();

    std::function<int()> rowsRead_;
    bool stopAsked_ = false;
    int ticks_ = 0;
};

extern TReadWaitForm* ReadWaitForm;

class ReadWaitBox {
public:
    // stop asks the read to stop (its next step sends nothing more); asked tells whether a stop was asked for
    // elsewhere (the dialog's Stop or Close) while the read waits.
    ReadWaitBox(std::string what, std::function<int()> rowsRead, std::function<void()> stop,
                std::function<bool()> asked = {});
    ~ReadWaitBox();
    ReadWaitBox(const ReadWaitBox&) = delete;
    ReadWaitBox& operator=(const ReadWaitBox&) = delete;

    // The user stopped the read (on the box, or through the dialog while it waited).
    bool Stopped() const { return stopped_; }
    // For the read's wait for an answer: lets events run (the box shows when due, repaints and takes the stop);
    // false once the user has stopped the read.
    bool KeepWaiting();

private:
    void ShowBox();

    std::string what_;
    std::function<int()> rowsRead_;
    std::function<void()> stop_;
    std::function<bool()> asked_;
    QTimer due_;
    std::unique_ptr<TReadWaitForm> box_;
    ui::Form* before_ = nullptr;  // the form active before the box showed
    std::weak_ptr<void> beforeLife_;
    bool stopped_ = false;
};

// How a read run by ReadUnderWait went.
struct WaitedRead {
    bool Started = false;  // false: a read of the same user action was stopped before, nothing was sent
    bool Stopped = false;  // the user stopped it, or it was not started: either way a stopped read; nothing more sent
    bool Ok = false;       // the request's Get result (false when stopped or not started)
};

// The blocking Get of request (Mode 0) under one ReadWaitBox titled what. The user's stop: the box's, request's
// Active cleared (a dialog's Stop), or form, shown modally, given a modal result (its Close). A stopped read leaves
// Active set again and is told to request.Failures: the reads asked for later in the same user action are not
// started (NxFailureLine::ReadStoppedInStep), so their controls stay as they were, and each counts as a stopped read
// (Stopped, not Started). A read without answer or with an error ends nothing. Get's exceptions pass through.
WaitedRead ReadUnderWait(NxSNMPRequest2Controls& request, const ui::Form* form, const std::string& what);

// The status text of a read the user stopped: a walk's rows so far, or a read of scalars.
std::string StoppedReadText(const NxSNMPRequest2Controls& request);
