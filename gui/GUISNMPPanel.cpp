/*
 * Builds the frame of an SNMP panel: a bottom message panel of its own unless a shared one is
 * passed, a right-aligned button column with Refresh, Close and Stop, a splitter, and a client
 * panel holding one control. SetClientControl sizes the panel from that control and the button
 * column. FitButtonColumn and PlaceOnForm then grow the panel and its host form to fit, within
 * MaxClientWidth and MaxClientHeight. The buttons drive the request through its Active flag:
 * Refresh sets it and starts a Get when none is busy, Stop clears it, and Close clears it and
 * closes the host form.
 */
#include "GUISNMPPanel.h"

#include "Application.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Exception.h"
#include "NxSNMPRequest2Edits.h"
#include "Splitter.h"

namespace {

// Uses the application's title for the box, or an empty title when no application instance exists.
void ShowMessage(ui::Control* owner, const std::string& text) {
    const ui::Application* app = ui::Application::InstanceOrNull();
    ui::MessageBox(owner, text, app ? app->Title() : std::string(), ui::mbOK);
}

}  // namespace

// A form is its own host; any other control gives its parent form, and null gives null.
ui::Form* HostFormOf(ui::Control* control) {
    if (!control) return nullptr;
    if (auto* form = dynamic_cast<ui::Form*>(control)) return form;
    return control->ParentForm();
}

TSNMPPanel::TSNMPPanel(ui::Component* owner, TMsgPanel* sharedMessagePanel, NxSNMPRequest2Edits* request)
    : ui::Panel(owner), Request(request) {
    SetBevelOuter(ui::bvNone);
    TMsgPanel* statusPanel = sharedMessagePanel;
    // With no shared panel the panel makes and owns one at its bottom; the request reports to the
    // status bar of whichever panel is used.
    if (!statusPanel) {
        MessagePanel = new TMsgPanel(this);
        MessagePanel->SetAlign(ui::alBottom);
        statusPanel = MessagePanel;
    }
    if (Request) {
        Request->SetStatusBar(statusPanel->StatusBar);
        // The line keeps a failure to the end of the user's action (a row dialog's panel shares the list's).
        if (!Request->Failures) Request->Failures = std::make_shared<NxFailureLine>();
    }
    ButtonPanel = new TCtrlBtnPanel(this);
    ButtonPanel->RefreshButton->OnClick = [this](ui::Component* sender) { RefreshClick(sender); };
    ButtonPanel->CloseButton->OnClick = [this](ui::Component* sender) { CloseClick(sender); };
    ButtonPanel->StopButton->OnClick = [this](ui::Component* sender) { StopClick(sender); };
    ButtonPanel->SetAlign(ui::alRight);
    ButtonPanel->OnArranged = [this](ui::Component*) { FitButtonColumn(); };
    ButtonSplitter = new ui::Splitter(this);
    ButtonSplitter->SetParent(this);
    ButtonSplitter->SetWidth(3);
    ButtonSplitter->SetAlign(ui::alRight);
    ClientPanel = new ui::Panel(this);
    ClientPanel->SetParent(this);
    ClientPanel->SetBevelOuter(ui::bvNone);
    ClientPanel->SetAlign(ui::alClient);
    // Only an owner that is a control becomes the parent; the zero size is grown later by
    // SetClientControl.
    if (auto* parent = dynamic_cast<ui::Control*>(owner)) SetParent(parent);
    SetWidth(0);
    SetHeight(0);
}

void TSNMPPanel::SetClientControl(ui::Control* control) {
    // The previous control is hidden and unaligned, not freed, so it can be shown again later.
    if (ClientControl) {
        ClientControl->Hide();
        ClientControl->SetAlign(ui::alNone);
    }
    ClientControl = control;
    control->Show();
    control->SetAlign(ui::alNone);
    control->SetParent(ClientPanel);
    SetAlign(ui::alNone);
    const int ownMessageHeight = MessagePanel ? MessagePanel->Height() : 0;
    // For example, a 300-pixel control, a 90-pixel button column and the 3-pixel splitter give 300
    // + 90 + 3 + 3 = 396.
    const int width = control->Width() + ButtonPanel->Width() + ButtonSplitter->Width() + 3;
    if (Width() != width) SetWidth(width);
    const int height = control->Height() + ownMessageHeight;
    if (Height() != height) SetHeight(height);
    FitButtonColumn();
    // Client alignment comes only after sizing, so the control's own width and height set the
    // panel's size first.
    control->SetAlign(ui::alClient);
}

// Never lower than the button column and the own message panel; the host form grows along.
void TSNMPPanel::FitButtonColumn() {
    if (!ClientControl) return;
    // For example, buttons arranged at 200 pixels with a 20-pixel message panel need 220; a
    // 180-pixel panel grows to 220, and its host form is placed again.
    const int needed = ButtonPanel->ArrangedHeight() + (MessagePanel ? MessagePanel->Height() : 0);
    if (Height() >= needed) return;
    SetHeight(needed);
    if (HostForm) PlaceOnForm(HostForm);
}

void TSNMPPanel::PlaceOnForm(ui::Form* form) {
    SetAlign(ui::alNone);
    HostForm = form;
    form->SetPosition(ui::poMainFormCenter);
    // The form only grows to the panel here, then is clipped to the maximums, so a large panel can
    // outgrow its form.
    if (form->ClientWidth() < Width()) form->SetClientWidth(Width());
    if (form->ClientHeight() < Height()) form->SetClientHeight(Height());
    if (form->ClientHeight() > MaxClientHeight) form->SetClientHeight(MaxClientHeight);
    if (form->ClientWidth() > MaxClientWidth) form->SetClientWidth(MaxClientWidth);
    SetAlign(ui::alClient);
}

void TSNMPPanel::RefreshClick(ui::Component*) {
    if (!Request) return;
    try {
        Request->Request.Active = 1;
        // Active is set whether or not a read is busy, so a stopped request can go out again; on
        // an exception it is set again after the message.
        if (!Request->Busy) Request->Get();
    } catch (const std::exception& error) {
        Request->ShowCaught(error.what());
        Request->Request.Active = 1;
    }
}

void TSNMPPanel::CloseClick(ui::Component*) {
    try {
        if (Request) {
            Request->Request.Active = 0;
            // One pass of pending messages lets a busy read see the cleared Active before the form
            // closes.
            if (Request->Busy) ui::Application::Instance().ProcessMessages();
        }
        if (HostForm) HostForm->Close();
    } catch (const std::exception&) {
        ShowMessage(this, "Please initial close form");
    }
}

void TSNMPPanel::StopClick(ui::Component*) {
    try {
        if (!ButtonPanel->RefreshButton->Enabled()) ButtonPanel->RefreshButton->SetEnabled(true);
        if (Request) Request->Request.Active = 0;
    } catch (const std::exception&) {
        ShowMessage(this, "Getting SNMP Data!");
        if (Request) Request->Request.Active = 1;
    }
}
