#include "ReadWaitBox.h"

#include "CaptionFit.h"

#include "Application.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "NxSNMPRequest2Controls.h"
#include "NxWaitedRead.h"
#include "Pacing.h"
#include "StdCtrls.h"
#include "WaitingSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

TReadWaitForm* ReadWaitForm = nullptr;

namespace {
constexpr int margin = 16;
constexpr int barHeight = 16;
constexpr int buttonHeight = 25;
constexpr int buttonWidth = 75;
// The bar moves at every tick; the rows read are shown at every few ticks, as often as a count can be read.
constexpr int rowsTicks = 5;

std::string RowsText(int rows) { return "Rows read: " + std::to_string(rows); }

// Centres form over the active form where one shows, else over the main form.
void PlaceOverActiveForm(ui::Form& form) {
    const ui::Application* app = ui::Application::InstanceOrNull();
    const ui::Form* active = app ? app->ActiveForm() : nullptr;
    if (!active || active == &form || !active->Showing() || active->Parent()) {
        form.SetPosition(ui::poMainFormCenter);
        return;
    }
    PlaceCentredOver(form, *active);
}

// The window the box stands over: the active form's; or the modal window, where the active form is none of its
// windows (a window outside the modal one's takes no input).
QWindow* WindowToStandOver(const ui::Form* active) {
    QWindow* window = active && active->Showing() && !active->Parent() ? active->Widget()->windowHandle() : nullptr;
    QWindow* modal = QGuiApplication::modalWindow();
    if (!window || (modal && modal != window && !modal->isAncestorOf(window, QWindow::IncludeTransients)))
        return modal;
    return window;
}
}  // namespace

TReadWaitForm::TReadWaitForm(ui::Component* owner, const std::string& what, std::function<int()> rowsRead)
    : ui::Form(owner),
      LB_Prompt(new ui::Label(this)),
      LB_Rows(new ui::Label(this)),
      ProgressBar1(new ui::ProgressBar(this)),
      StopButton(new ui::Button(this)),
      Timer1(new ui::Timer(this)),
      rowsRead_(std::move(rowsRead)) {
    SetName("ReadWaitForm");
    SetCaption("Please Wait...");
    SetBorderStyle(ui::bsDialog);
    SetKeepsCaptionWhole(true);

    LB_Prompt->SetName("LB_Prompt");
    LB_Prompt->SetParent(this);
    ui::Font bold = LB_Prompt->Font();
    bold.Bold = true;
    LB_Prompt->SetFont(bold);
    LB_Prompt->SetCaption("Reading " + what);

    LB_Rows->SetName("LB_Rows");
    LB_Rows->SetParent(this);

    ProgressBar1->SetName("ProgressBar1");
    ProgressBar1->SetParent(this);
    ProgressBar1->SetRange(0, 600);
    ProgressBar1->SetSmooth(true);

    StopButton->SetName("StopButton");
    StopButton->SetParent(this);
    StopButton->SetCaption("Stop");
    StopButton->OnClick = [this](ui::Component*) { StopButtonClick(); };
    const ui::KeyEvent escape = [this](ui::Component*, int& key, ui::ShiftState) {
        if (key != ui::VK_ESCAPE) return;
        key = 0;
        AskStop();
        Close();
    };
    StopButton->OnKeyDown = escape;
    OnKeyDown = escape;

    Timer1->SetName("Timer1");
    Timer1->SetInterval(100);
    Timer1->OnTimer = [this](ui::Component* sender) { Timer1Timer(sender); };
    OnClose = [this](ui::Component* sender, ui::CloseAction& action) { FormClose(sender, action); };

    ShowRows();
    PlaceControls();
    DoCreate();
}

// Top to bottom: prompt, rows, bar, Stop; as wide as the prompt needs, at least the design width.
void TReadWaitForm::PlaceControls() {
    LB_Prompt->SetBounds(margin, 10, LB_Prompt->Width(), LB_Prompt->Height());
    LB_Rows->SetBounds(margin, LB_Prompt->Top() + LB_Prompt->Height() + 6, LB_Rows->Width(), LB_Rows->Height());
    // A read of scalars counts no rows: the bar follows the prompt.
    if (!rowsRead_) LB_Rows->Hide();
    const ui::Label& above = rowsRead_ ? *LB_Rows : *LB_Prompt;
    const int width = std::max(ProgressBoxWidth, LB_Prompt->Width() + 2 * margin);
    SetClientWidth(width);
    ProgressBar1->SetBounds(margin, above.Top() + above.Height() + 8, width - 2 * margin, barHeight);
    const int stopWidth = ButtonWidthFor(*StopButton, buttonWidth);
    StopButton->SetBounds((width - stopWidth) / 2, ProgressBar1->Top() + barHeight + 10, stopWidth, buttonHeight);
    SetClientHeight(StopButton->Top() + buttonHeight + 10);
    PlaceOverActiveForm(*this);
}

void TReadWaitForm::ShowRows() {
    if (rowsRead_) LB_Rows->SetCaption(RowsText(rowsRead_()));
}

void TReadWaitForm::Timer1Timer(ui::Component*) {
    if (++ticks_ % rowsTicks == 0) ShowRows();
    AdvanceWrapping(*ProgressBar1, 20);
}

void TReadWaitForm::AskStop() {
    if (stopAsked_) return;
    stopAsked_ = true;
    Timer1->SetEnabled(false);
    if (OnStop) OnStop();
}

void TReadWaitForm::StopButtonClick() {
    AskStop();
    Close();
}

void TReadWaitForm::FormClose(ui::Component*, ui::CloseAction&) { AskStop(); }

ReadWaitBox::ReadWaitBox(std::string what, std::function<int()> rowsRead, std::function<void()> stop,
                         std::function<bool()> asked)
    : what_(std::move(what)), rowsRead_(std::move(rowsRead)), stop_(std::move(stop)), asked_(std::move(asked)) {
    due_.setSingleShot(true);
    QObject::connect(&due_, &QTimer::timeout, [this] {
        try {
            ShowBox();
        } catch (...) {
            ui::Application::Instance().HandleException();
        }
    });
    if (!pacing::Counted()) due_.start(ReadWaitDelayMs);  // counted pacing: a read's work, not its time, is measured
}

ReadWaitBox::~ReadWaitBox() {
    due_.stop();
    if (!box_) return;
    ReadWaitForm = nullptr;
    box_->SetVisible(false);
    box_.reset();
    if (before_ && !beforeLife_.expired() && before_->Showing()) before_->Activate();
}

bool ReadWaitBox::KeepWaiting() {
    QCoreApplication::processEvents();
    if (!stopped_ && asked_ && asked_()) {
        stopped_ = true;
        if (stop_) stop_();
    }
    return !stopped_;
}

void ReadWaitBox::ShowBox() {
    const ui::Application* app = ui::Application::InstanceOrNull();
    before_ = app ? app->ActiveForm() : nullptr;
    if (before_) beforeLife_ = before_->LifeToken();
    box_ = std::make_unique<TReadWaitForm>(nullptr, what_, rowsRead_);
    box_->OnStop = [this] {
        stopped_ = true;
        if (stop_) stop_();
    };
    // Not modal, no hold of its own: a window of the form it stands over. The read's hold keeps the user's input from
    // the windows shown before the box but for that form's Stop and Close; they and its title bar's close are taken
    // and end the read as the box's Stop does.
    box_->Widget()->winId();  // the window exists before it is shown
    box_->Widget()->windowHandle()->setTransientParent(WindowToStandOver(before_));
    ReadWaitForm = box_.get();
    box_->SetVisible(true);
    box_->StopButton->SetFocus();
}

namespace {

bool IsWalk(const NxSNMPRequest2Controls& request) {
    const NxVarListKind kind = request.Request.Vars.Kind;
    return kind == MVT_FMV || kind == MVT_UMV;
}

}  // namespace

WaitedRead ReadUnderWait(NxSNMPRequest2Controls& request, const ui::Form* form, const std::string& what) {
    WaitedRead read;
    // Not started after a stop in the same action: it counts as a read the user stopped.
    read.Stopped = request.ReadHeldBackByStop();
    if (read.Stopped) return read;
    read.Started = true;
    // The dialog's Stop clears Active; its Close, once taken, sets the modal result.
    const auto asked = [&request, form] {
        return !request.Request.Active || (form && form->Modal() && form->ModalResult() != ui::mrNone);
    };
    std::function<int()> rows;
    if (IsWalk(request)) rows = [&request] { return request.RowCount; };
    {
        ReadWaitBox wait(what, std::move(rows), [&request] { request.Request.Active = 0; }, asked);
        // The box takes the stop while an answer is awaited too.
        const KeepWaitingScope scope(request.Request, [&wait] { return wait.KeepWaiting(); });
        read.Ok = request.Get();
        read.Stopped = wait.Stopped();
    }
    if (!read.Stopped) return read;
    // The stop was the read's alone: the next request, of a later action, goes out.
    request.Request.Active = 1;
    read.Ok = false;
    if (request.Failures) request.Failures->ReadStopped();
    return read;
}

std::string StoppedReadText(const NxSNMPRequest2Controls& request) {
    return IsWalk(request) ? ReadStoppedText(request.RowCount) : std::string("Read stopped");
}
