/*
 * Implements Form as a Control whose widget is a Qt window, or a plain child once embedded. For a
 * top-level form Width and Height add a fixed frame estimate to the widget, whose area holds an
 * optional menu bar above client_, where children live; ApplyGeometry and LayoutClient keep
 * widget, menu and client in step, and WidgetEvent copies window-manager moves and resizes back
 * into the bounds. Showing runs DoCreate, widening and placement, then OnShow and Activate, with
 * the active form kept by the Application. ShowModal runs its own event loop until a result is set
 * and CloseModal lets the form go; posted messages reach Dispatch through detail::Post.
 */
#include "Form.h"

#include "Application.h"
#include "Exception.h"
#include "Screen.h"
#include "TestHooks.h"
#include "Text.h"
#include "UserSteps.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui {

namespace {
// Frame sizes in pixels that FrameWidth and FrameHeight add up: a sizeable form has frame width 2
// * 4 = 8 and height 8 + 19 = 27, so the default 320 by 240 leaves a 312 by 213 client without a
// menu.
constexpr int captionHeight = 19;
constexpr int smallCaptionHeight = 15;
constexpr int fixedFrame = 3;
constexpr int sizingFrame = 4;

// The window a modal form stands over: the active form's, else its owner's, when shown and top-level.
QWindow* OpenerWindow(const Form& form, const Form* active) {
    // The active form opens unless it is this form; otherwise the owner does, when it is a Form.
    const Form* opener = active && active != &form ? active : dynamic_cast<const Form*>(form.Owner());
    if (!opener || opener == &form || opener->Parent() || !opener->Showing()) return nullptr;
    return opener->Widget()->windowHandle();
}

// Hides the form and leaves modal state however ShowModal ends.
class ModalScope {
public:
    ModalScope(Form& form, std::weak_ptr<void> life, bool& modal) : form_(form), life_(std::move(life)), modal_(modal) {}
    ~ModalScope() {
        // When the form was freed during the loop, its members are gone and nothing is reset.
        if (life_.expired()) return;
        modal_ = false;
        form_.Widget()->setWindowModality(Qt::NonModal);
        if (QWindow* window = form_.Widget()->windowHandle()) window->setTransientParent(nullptr);
    }

private:
    Form& form_;
    std::weak_ptr<void> life_;
    bool& modal_;
};
}  // namespace

Form::Form(Component* owner) : Control(owner, new QWidget(nullptr, Qt::Window)) {
    // Children live in client_, a child of the window widget, so a menu bar can sit above them.
    client_ = new QWidget(Widget());
    client_->show();
    // Control's version hides the widget without Form's OnHide and activation steps.
    Control::SetVisible(false);
    SetColor(clBtnFace);
    ApplyWindowFlags();
    SetBounds(0, 0, 320, 240);
}

Form::~Form() {
    MarkDestroying();
    // The menu bar is not owned: it is hidden and unparented so deleting the window widget leaves
    // it alive.
    if (menuBar_) {
        menuBar_->hide();
        menuBar_->setParent(nullptr);
    }
    if (auto* app = Application::InstanceOrNull()) app->FormGone(this);
}

std::string Form::Caption() const { return FromQString(Widget()->windowTitle()); }

void Form::SetCaption(const std::string& caption) { Widget()->setWindowTitle(ToQString(caption)); }

void Form::SetBorderStyle(ui::BorderStyle style) {
    if (style == borderStyle_) return;
    // Read under the old style, whose frame sizes differ: from bsSizeable to bsDialog a 312 by 213
    // client keeps its size while Width goes from 320 to 318 and Height from 240 to 238.
    const int clientWidth = ClientWidth();
    const int clientHeight = ClientHeight();
    borderStyle_ = style;
    ApplyWindowFlags();
    // The client area keeps its size; the frame around it changes.
    SetBounds(Left(), Top(), clientWidth + FrameWidth(), clientHeight + FrameHeight());
    // Qt hides a window whose flags change, so geometry and visibility are applied again.
    ApplyGeometry();
    ApplyVisibility();
}

int Form::FrameWidth() const {
    if (Parent()) return 0;
    switch (borderStyle_) {
    case bsNone: return 0;
    case bsSizeable: case bsSizeToolWin: return 2 * sizingFrame;
    default: return 2 * fixedFrame;
    }
}

int Form::FrameHeight() const {
    if (Parent()) return 0;
    switch (borderStyle_) {
    case bsNone: return 0;
    case bsSizeable: return 2 * sizingFrame + captionHeight;
    case bsSizeToolWin: return 2 * sizingFrame + smallCaptionHeight;
    case bsToolWindow: return 2 * fixedFrame + smallCaptionHeight;
    default: return 2 * fixedFrame + captionHeight;
    }
}

int Form::MenuHeight() const {
    if (!menuBar_) return 0;
    // A menu whose minimum and maximum heights agree takes exactly that height.
    if (menuBar_->minimumHeight() == menuBar_->maximumHeight()) return menuBar_->maximumHeight();
    return std::max(menuBar_->sizeHint().height(), 0);  // a widget without a size hint takes no room
}

int Form::ClientWidth() const { return Width() - FrameWidth(); }

int Form::ClientHeight() const { return Height() - FrameHeight() - MenuHeight(); }

void Form::SetMenuWidget(QWidget* menuBar) {
    if (menuBar == menuBar_) return;
    // Taken before the swap so the client keeps its height; Width stays as it is.
    const int clientHeight = ClientHeight();
    if (menuBar_) {
        menuBar_->hide();
        menuBar_->setParent(nullptr);
    }
    menuBar_ = menuBar;
    if (menuBar_) {
        menuBar_->setParent(Widget());
        menuBar_->show();
    }
    SetBounds(Left(), Top(), Width(), clientHeight + FrameHeight() + MenuHeight());
    LayoutClient();
}

void Form::LayoutClient() {
    const QSize area = Widget()->size();
    const int menuHeight = MenuHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, area.width(), menuHeight);
    // The client starts below the menu and never gets a negative height.
    client_->setGeometry(0, menuHeight, area.width(), std::max(0, area.height() - menuHeight));
}

void Form::ApplyWindowFlags() {
    if (Parent()) return;  // embedded: a plain child widget
    Qt::WindowFlags flags = Qt::Window;
    switch (borderStyle_) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsDialog: flags = Qt::Dialog; break;
    case bsToolWindow: case bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
    }
    // Setting flags hides the window in Qt, so they are set only when they differ.
    if (Widget()->windowFlags() != flags) Widget()->setWindowFlags(flags);
}

void Form::SetParent(Control* parent) {
    // Reparenting turns the form between window and child; flags, geometry and visibility are
    // applied for the new role.
    Control::SetParent(parent);
    ApplyWindowFlags();
    ApplyGeometry();
    ApplyVisibility();
}

void Form::ApplyGeometry() {
    if (Parent()) {
        Control::ApplyGeometry();
    } else {
        // While set, WidgetEvent does not copy the resulting Resize and Move back into the bounds.
        syncingGeometry_ = true;
        Widget()->move(Left(), Top());
        Widget()->resize(std::max(0, Width() - FrameWidth()), std::max(0, Height() - FrameHeight()));
        syncingGeometry_ = false;
    }
    // Menu and client follow the widget's new size, for embedded forms too.
    LayoutClient();
}

void Form::ApplyVisibility() { Widget()->setVisible(Visible()); }

void Form::DoCreate() {
    if (created_) return;
    created_ = true;
    if (OnCreate) OnCreate(this);
}

void Form::PlaceOnScreen() {
    int x = Left();
    int y = Top();
    auto centreOn = [&](int left, int top, int width, int height) {
        x = left + (width - Width()) / 2;
        y = top + (height - Height()) / 2;
    };
    const Form* anchor = nullptr;
    // poOwnerFormCenter centres on the owner when it is a Form, else on the main form;
    // poMainFormCenter uses the main form, and a form that is its own anchor centres on the
    // screen.
    if (position_ == poOwnerFormCenter) anchor = dynamic_cast<const Form*>(Owner());
    if (position_ == poMainFormCenter || (position_ == poOwnerFormCenter && !anchor)) {
        auto* app = Application::InstanceOrNull();
        anchor = app ? app->MainForm() : nullptr;
    }
    if (anchor == this) anchor = nullptr;
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter: centreOn(0, 0, Screen::Width(), Screen::Height()); break;
    case poMainFormCenter:
    case poOwnerFormCenter:
        if (anchor)
            centreOn(anchor->Left(), anchor->Top(), anchor->Width(), anchor->Height());
        else
            centreOn(0, 0, Screen::Width(), Screen::Height());
        break;
    // Other positions keep Left and Top.
    default: return;
    }
    // Clamped at 0 on both axes; a 320 by 240 form on a 1920 by 1080 screen goes to 800, 420.
    SetBounds(std::max(0, x), std::max(0, y), Width(), Height());
}

// The client area is the window the window manager frames, so it is what widens; its controls keep their places.
void Form::WidenToCaption() {
    const int missing = Screen::TitleBarWidth(Caption()) - ClientWidth();
    // Title bar width 400 and client width 312 leave 88 missing: Width grows by 88 and Left moves
    // 44 left, not below 0.
    if (missing > 0) SetBounds(std::max(0, Left() - missing / 2), Top(), Width() + missing, Height());
}

void Form::SetVisible(bool visible) {
    if (visible == Visible()) return;
    if (visible) {
        // Creation, widening and placement come before the widget shows, so it appears at its
        // final place and size.
        DoCreate();
        if (!Parent() && keepsCaptionWhole_) WidenToCaption();
        if (!Parent()) PlaceOnScreen();
    }
    Control::SetVisible(visible);
    if (visible) {
        if (OnShow) OnShow(this);
        if (!Parent()) Activate();
    } else {
        if (OnHide) OnHide(this);
        // Hiding the active form leaves no form active; activation is not handed on here.
        if (auto* app = Application::InstanceOrNull(); app && app->ActiveForm() == this) app->SetActiveForm(nullptr);
    }
}

bool Form::Active() const {
    auto* app = Application::InstanceOrNull();
    return app && app->ActiveForm() == this;
}

void Form::Activate() {
    auto* app = Application::InstanceOrNull();
    if (!app || app->ActiveForm() == this) return;
    Form* previous = app->ActiveForm();
    // The new form is recorded before the handlers run, so OnDeactivate and OnActivate both see
    // this form as active.
    app->SetActiveForm(this);
    // Activation is ours: shown forms and the end of a modal loop decide it, not the window system.
    Widget()->activateWindow();
    if (previous && previous->OnDeactivate) previous->OnDeactivate(previous);
    if (OnActivate) OnActivate(this);
}

void Form::SetModalResult(ui::ModalResult result) {
    modalResult_ = result;
    // WakeUp lets the modal loop's waiting processEvents return so it sees the result; mrNone
    // never ends the loop.
    if (modal_ && result != mrNone) detail::WakeUp();
}

ModalResult Form::ShowModal() {
    if (Visible() || !Enabled() || modal_) throw Exception("Cannot make a visible window modal");
    auto* app = Application::InstanceOrNull();
    Form* previous = app ? app->ActiveForm() : nullptr;
    // The previous form's life token tells after the loop whether it still exists before it is
    // activated again.
    std::weak_ptr<void> previousLife = previous ? previous->LifeToken() : std::weak_ptr<void>();
    const std::weak_ptr<void> life = LifeToken();

    modalResult_ = mrNone;
    modal_ = true;
    bool freeAfter = false;
    {
        const NestedLoop loop;
        // Destroyed at the end of this block, on the early return and on exceptions alike, before
        // the NestedLoop.
        ModalScope scope(*this, life, modal_);
        Widget()->setWindowModality(Qt::ApplicationModal);
        if (QWindow* opener = Parent() ? nullptr : OpenerWindow(*this, previous)) {
            // Makes the native window so windowHandle is not null when the transient parent is
            // set.
            Widget()->winId();  // the window exists before it is shown
            Widget()->windowHandle()->setTransientParent(opener);
        }
        SetVisible(true);
        // Posted, so a test's driver runs inside the loop after the form shows.
        if (auto driver = TestHooks::TakeModalDriver()) detail::Post(this, [this, driver] { driver(*this); });
        for (;;) {
            if (modalResult_ == mrNone)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            // The form was freed by an event: no member is read again and mrCancel is returned.
            if (life.expired()) return mrCancel;
            if (app && app->Terminated()) modalResult_ = mrCancel;
            if (modalResult_ == mrNone) continue;
            // A refused close resets the result to mrNone, and the loop waits again.
            if (CloseModal()) break;
        }
        freeAfter = closeActionFree_;
        SetVisible(false);
    }
    // Activation goes back to the previous form only when it still exists, is shown, top-level and
    // not this form.
    if (!previousLife.expired() && previous != this && previous->Showing() && !previous->Parent())
        previous->Activate();
    // Copied before Release, which posts the form's deletion.
    const ui::ModalResult result = modalResult_;
    if (freeAfter) Release();
    return result;
}

bool Form::CloseModal() {
    CloseAction action = caNone;
    // OnClose starts from caHide and runs only when the query allows; a refused query counts as
    // caNone.
    if (CloseQuery()) {
        action = caHide;
        if (OnClose) OnClose(this, action);
    }
    closeActionFree_ = action == caFree;
    if (action == caNone) {
        modalResult_ = mrNone;
        return false;
    }
    return true;
}

bool Form::CloseQuery() {
    bool canClose = true;
    // canClose starts true, so without a handler the form closes.
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void Form::Close() {
    // While modal, Close only sets mrCancel; the modal loop then asks OnCloseQuery and OnClose.
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    CloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) return;
    // Closing the main form ends the application instead of hiding or freeing it, whatever action
    // OnClose chose.
    if (auto* app = Application::InstanceOrNull(); app && app->MainForm() == this) {
        app->Terminate();
        return;
    }
    if (action == caFree)
        Release();
    else
        SetVisible(false);
}

void Form::Release() {
    // Deletion is posted, so a form can release itself from its own handler and that handler
    // returns first.
    detail::Post(this, [this] { delete this; });
}

void Form::Dispatch(Message& message) {
    switch (message.Msg) {
    case WM_CLOSE: Close(); break;
    case WM_NEXTDLGCTL:
        // wParam 0 moves forward and any other value backward; a non-zero lParam is dropped
        // without reaching OnMessage.
        if (message.LParam == 0) SelectNext(message.WParam == 0);
        break;
    default:
        if (OnMessage) OnMessage(this, message);
        break;
    }
}

void Form::SelectNext(bool forward) {
    QWidget* root = Widget();
    // The walk starts at the focused widget, or at the form itself when nothing has focus.
    QWidget* start = root->focusWidget() ? root->focusWidget() : root;
    QWidget* w = start;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        // A full turn of the focus chain, or its end, finds nothing and the focus stays.
        if (!w || w == start) return;
        // Skips the form itself, widgets outside it, hidden or disabled ones and those that take
        // no Tab focus.
        if (w == root || !root->isAncestorOf(w)) continue;
        if (!w->isVisibleTo(root) || !w->isEnabled()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

bool Form::WidgetEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::Close:
        // The close box asks the form; the form decides whether it hides.
        event->ignore();
        FireUser([this] { Close(); });
        return true;
    case QEvent::Resize:
    case QEvent::Move:
        // Only a shown top-level form copies the window manager's changes back, and not those
        // ApplyGeometry makes.
        if (!Parent() && !syncingGeometry_ && Widget()->isVisible()) {
            const QRect area = Widget()->geometry();
            const QPoint frame = Widget()->pos();
            FireUser([&] {
                // pos() is where the window's frame sits and geometry() the widget's area; the
                // frame estimate is added back into Width and Height.
                SetBounds(frame.x(), frame.y(), area.width() + FrameWidth(), area.height() + FrameHeight());
            });
            LayoutClient();
        }
        // false lets normal handling of the event go on.
        return false;
    default:
        return Control::WidgetEvent(event);
    }
}

bool PostMessage(Form* form, unsigned message, uintptr_t wParam, intptr_t lParam) {
    if (!form) return false;
    detail::Post(form, [form, message, wParam, lParam] {
        // Result starts at 0; Dispatch and OnMessage receive the message by reference.
        Message m{message, wParam, lParam, 0};
        form->Dispatch(m);
    });
    return true;
}

}  // namespace ui
