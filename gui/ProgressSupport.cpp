/*
 * Builds the shared frame of the timed progress boxes. BuildProgressBox gives the form its
 * caption, dialog border, fixed client size and bold prompt. The constructor then places the bar
 * and the timer as the layout says. The timer ticks every second but stays off until FormCreate,
 * run through DoCreate, turns it on. FormClose turns it off again, and each derived box's
 * ProgressTimerTimer does the counting.
 */
#include "ProgressSupport.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "WaitingSupport.h"

namespace {
constexpr int clientHeight = 66;

// Makes form the "Progress" dialog box (358 x 66) and gives it a bold prompt label at promptLeft/Top.
ui::Label* BuildProgressBox(ui::Form& form, int promptLeft, int promptTop) {
    form.SetCaption("Progress");
    form.SetBorderStyle(ui::bsDialog);
    form.SetPosition(ui::poMainFormCenter);
    form.SetClientWidth(ProgressBoxWidth);
    form.SetClientHeight(clientHeight);
    // The callers set the caption; the box keeps this size unless the caption needs a wider title bar.
    form.SetKeepsCaptionWhole(true);
    auto* prompt = new ui::Label(&form);
    prompt->SetName("LB_Prompt");
    prompt->SetParent(&form);
    prompt->SetLeft(promptLeft);
    prompt->SetTop(promptTop);
    ui::Font font = prompt->Font();
    font.Bold = true;
    prompt->SetFont(font);
    return prompt;
}

}  // namespace

// The prompt is built in the initializer list, so the form is captioned and sized before the bar
// and timer exist; its left edge is always 16.
ProgressFormBase::ProgressFormBase(ui::Component* owner, ui::Form* parentForm, const ProgressBoxLayout& layout)
    : ui::Form(owner),
      LB_Prompt(BuildProgressBox(*this, 16, layout.PromptTop)),
      ProgressBar(new ui::ProgressBar(this)),
      ProgressTimer(new ui::Timer(this)) {
    SetName(layout.Name);
    ProgressBar->SetName("ProgressBar");
    ProgressBar->SetParent(this);
    ProgressBar->SetBounds(layout.Bar.Left, layout.Bar.Top, layout.Bar.Width(), layout.Bar.Height());
    ProgressBar->SetRange(0, layout.BarMax);

    ProgressTimer->SetName("ProgressTimer");
    ProgressTimer->SetEnabled(false);
    ProgressTimer->SetInterval(1000);
    ProgressTimer->OnTimer = [this](ui::Component* sender) { ProgressTimerTimer(sender); };

    // Both handlers are assigned before DoCreate below, so FormCreate runs and the timer starts
    // within the constructor.
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnClose = [this](ui::Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
    DoCreate();
    if (parentForm) PlaceCentredOver(*this, *parentForm);
}

void ProgressFormBase::FormCreate(ui::Component*) { ProgressTimer->SetEnabled(true); }

void ProgressFormBase::FormClose(ui::Component*, ui::CloseAction&) { ProgressTimer->SetEnabled(false); }
