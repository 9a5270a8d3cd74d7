/*
 * Runs the main window's panel-building steps from a waiting form. On its first activation the
 * form calls RunBuildOnce, which finds the steps (its owner first, else the main form) and runs
 * RunPanelBuild or RunTimedPanelBuild inside RunThenPostClose. Both sequences go through
 * BuildViews, then update the menus. The build stops early when unit information fails or the
 * application is ending. Whatever happens, the form's close is then posted.
 */
#include "WaitingSupport.h"

#include "Application.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"

#include <algorithm>

namespace {
enum class Menus { WithRmon, WithoutRmon };

// The unit information, then the views (the old ones closed on a rebuild) with their buttons hooked. False when
// the build ends there: the unit information failed, or a close of the main window during the reads ends the module
// once they are idle, with nothing more read or built.
bool BuildViews(PanelBuildSteps& steps, bool firstBuild) {
    // When InitUnitInformation fails, the ending check is not reached. A rebuild closes the old
    // panels and clears the button list before building, so the list holds only the new buttons.
    if (!steps.InitUnitInformation() || ModuleEnding()) return false;
    if (!firstBuild) {
        steps.ClosePanels();
        steps.ClearPortButtonList();
    }
    steps.BuildPanels();
    steps.AssignPortPopup();
    steps.SetPortButtonClick();
    // Checked again because a close taken while the steps ran their reads ends the build here,
    // before any menu is updated.
    return !ModuleEnding();
}
}  // namespace

bool ModuleEnding() {
    // With no application there is nothing ending.
    auto* app = ui::Application::InstanceOrNull();
    return app && app->Terminated();
}

void RunPanelBuild(PanelBuildSteps& steps) {
    if (!BuildViews(steps, steps.FirstInit())) return;
    steps.UpdateRmonMenus();
    steps.Update8021xMenus();
    steps.UpdateStackMenus();
}

void RunTimedPanelBuild(PanelBuildSteps& steps) {
    // FirstInit is read once and used for both choices, so the views and the stack menus follow
    // the same answer.
    const bool firstBuild = steps.FirstInit();
    if (!BuildViews(steps, firstBuild)) return;
    steps.Update8021xMenus();
    if (firstBuild) steps.UpdateStackMenus();
}

PanelBuildSteps* FindPanelBuildSteps(const ui::Form& form) {
    // The owner is tried first; the main form is asked only when the owner has no steps.
    if (auto* steps = dynamic_cast<PanelBuildSteps*>(form.Owner())) return steps;
    auto* app = ui::Application::InstanceOrNull();
    return app ? dynamic_cast<PanelBuildSteps*>(app->MainForm()) : nullptr;
}

void RunThenPostClose(ui::Form& form, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        // Swallowed: the steps have put their own message in the main window's status bar.
    }
    // The close is posted, not sent, so it is handled once the modal loop runs again. It is also
    // posted when work threw.
    ui::PostMessage(&form, ui::WM_CLOSE);
}

void PlaceCentredOver(ui::Form& form, const ui::Form& over) {
    form.SetPosition(ui::poDesigned);
    // For example, over at left 100 and 400 wide with the form 200 wide gives left 100 + 100 =
    // 200. A result below zero is held at 0.
    form.SetBounds(std::max(0, over.Left() + (over.Width() - form.Width()) / 2),
                   std::max(0, over.Top() + (over.Height() - form.Height()) / 2), form.Width(), form.Height());
}

void AdvanceWrapping(ui::ProgressBar& bar, int step) {
    bar.SetPosition(bar.Position() + step);
    // With range 0 to 600 and step 20, position 580 steps to 600, reaches the maximum and goes
    // back to 0.
    if (bar.Position() >= bar.Max()) bar.SetPosition(bar.Min());
}

WaitingFormBase::WaitingFormBase(ui::Component* owner, const char* name, const char* caption, int timerInterval)
    : ui::Form(owner), ProgressBar1(new ui::ProgressBar(this)), Timer1(new ui::Timer(this)) {
    SetName(name);
    SetCaption(caption);
    SetBorderStyle(ui::bsSingle);
    SetPosition(ui::poMainFormCenter);
    SetClientWidth(396);
    SetClientHeight(24);

    ProgressBar1->SetName("ProgressBar1");
    ProgressBar1->SetParent(this);
    ProgressBar1->SetAlign(ui::alClient);
    // Thirty steps of 20 make one cycle of the bar.
    ProgressBar1->SetRange(0, 600);
    ProgressBar1->SetSmooth(true);
    ProgressBar1->SetStep(20);

    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);
    Timer1->SetInterval(timerInterval);
    Timer1->OnTimer = [this](ui::Component* sender) { Timer1Timer(sender); };

    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnActivate = [this](ui::Component* sender) { FormActivate(sender); };
    OnClose = [this](ui::Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
    DoCreate();
}

void WaitingFormBase::FormCreate(ui::Component*) {
    Activated = 0;
    Timer1->SetEnabled(false);
}

void WaitingFormBase::RunBuildOnce(void (*build)(PanelBuildSteps&)) {
    // Activated is set before the build runs, because events run during the build and a repeat
    // activation must not start a second one.
    if (Activated) return;
    Activated = 1;
    RunThenPostClose(*this, [this, build] {
        if (PanelBuildSteps* steps = FindPanelBuildSteps(*this)) build(*steps);
    });
}

void WaitingFormBase::FormClose(ui::Component*, ui::CloseAction&) { Timer1->SetEnabled(false); }
