/*
 * Builds the Qt side of a tree of menu items only when it is needed: each MenuItem keeps its own
 * state (caption, flags, sub-items) and creates its QAction and its sub-menu QMenu on demand.
 * PlaceSubItems puts every sub-item's action into the ActionHost in menu order once and sets
 * subItemsPlaced_; after that, Insert places each new item at once through PlaceAction. Sub-items
 * from a source are made once, by the first call that reads the list. A Menu owns a root item
 * hosted by the bar or popup widget, and that root's items are placed at once. MainMenu and
 * PopupMenu hold weak life tokens, so a destroyed form or control reads back as null.
 */
#include "Menus.h"

#include "Application.h"
#include "Control.h"
#include "Exception.h"
#include "Form.h"
#include "Text.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace ui {

namespace {
// A menu bar one line high, however many items it holds, so the form's client area keeps its size.
class MenuBarWidget : public QMenuBar {
public:
    // The height of one line is measured by adding a probe action, reading the bar's size hint,
    // then removing and deleting the probe.
    MenuBarWidget() {
        QAction* probe = addAction(QStringLiteral("X"));
        lineHeight_ = QMenuBar::sizeHint().height();
        removeAction(probe);
        delete probe;
        setFixedHeight(lineHeight_);  // the form takes it as is instead of measuring every item for it
    }
    QSize sizeHint() const override { return {QMenuBar::sizeHint().width(), lineHeight_}; }

private:
    int lineHeight_ = 0;
};
}  // namespace

// ---- MenuItem ----

MenuItem::MenuItem(Component* owner) : Component(owner) {}

// Each child's destructor calls parent_->Remove(this), which erases it from items_, so this loop
// shrinks the list until it is empty.
MenuItem::~MenuItem() {
    while (!items_.empty()) delete items_.back();
    if (parent_) parent_->Remove(this);
    if (subMenu_) {
        // The action lets go of the sub-menu before the sub-menu is destroyed, so it never refers
        // to a deleted menu.
        if (action_) action_->setMenu(static_cast<QMenu*>(nullptr));
        subMenu_.reset();
    }
    action_.reset();
}

QAction* MenuItem::Action() {
    if (!action_) {
        // A child gets its action from its parent placing every sibling, which keeps the siblings
        // in menu order; an item without a parent makes its own.
        if (parent_)
            parent_->PlaceSubItems();
        else
            CreateAction();
    }
    return action_.get();
}

QMenu* MenuItem::SubMenu() {
    MakeSubItems();
    // MakeSubItems runs first so that items from a source count; with none of them and no
    // sub-menu, there is nothing to show.
    if (items_.empty() && !subMenu_) return nullptr;
    PlaceSubItems();
    return subMenu_.get();
}

void MenuItem::CreateAction() {
    if (action_) return;
    action_ = std::make_unique<QAction>();
    QObject::connect(action_.get(), &QAction::triggered, action_.get(), [this] { UserTriggered(); });
    ApplyAction();
    // A pending source alone is enough to give the action a sub-menu, so it shows as one before
    // any item exists.
    if (!items_.empty() || subItemSource_) action_->setMenu(&EnsureSubMenu());
}

void MenuItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    ApplyAction();
}

void MenuItem::SetVisible(bool visible) {
    visible_ = visible;
    ApplyAction();
}

void MenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    ApplyAction();
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    if (checked) UncheckGroup();
    ApplyAction();
}

void MenuItem::SetRadioItem(bool radioItem) {
    radioItem_ = radioItem;
    if (radioItem && checked_) UncheckGroup();
    ApplyAction();
}

void MenuItem::SetAutoCheck(bool autoCheck) {
    autoCheck_ = autoCheck;
    ApplyAction();
}

void MenuItem::ApplyAction() {
    if (!action_) return;
    // A separator's caption "-" only marks it; drawn, it is a bare line.
    action_->setText(IsSeparator() ? QString() : ToQString(caption_));
    action_->setSeparator(IsSeparator());
    action_->setVisible(visible_);
    action_->setEnabled(enabled_);
    action_->setCheckable(checked_ || radioItem_ || autoCheck_);
    action_->setChecked(checked_);
}

void MenuItem::UncheckGroup() {
    if (!radioItem_ || !parent_) return;
    for (MenuItem* sibling : parent_->items_) {
        // Skips this item, items that are not radio items, items of another group, and items
        // already unchecked.
        if (sibling == this || !sibling->radioItem_ || sibling->groupIndex_ != groupIndex_ || !sibling->checked_) continue;
        sibling->checked_ = false;
        sibling->ApplyAction();
    }
}

void MenuItem::SetSubItemSource(std::function<void(MenuItem&)> source) {
    subItemSource_ = std::move(source);
    if (action_ && subItemSource_) action_->setMenu(&EnsureSubMenu());
}

void MenuItem::MakeSubItems() const {
    if (!subItemSource_) return;
    // The source is moved out and cleared before it runs, because its own Add and Count calls run
    // MakeSubItems again, and those calls must find nothing to do.
    const std::function<void(MenuItem&)> source = std::move(subItemSource_);
    subItemSource_ = nullptr;
    source(*const_cast<MenuItem*>(this));  // made on first use: the item's sub-items as they always were
}

int MenuItem::Count() const {
    MakeSubItems();
    return static_cast<int>(items_.size());
}

MenuItem* MenuItem::Items(int index) const {
    // Count runs the source first, so the range check sees the items it makes.
    if (index < 0 || index >= Count()) throw Exception("Menu index out of range (" + std::to_string(index) + ")");
    return items_[static_cast<size_t>(index)];
}

int MenuItem::IndexOf(const MenuItem* item) const {
    MakeSubItems();
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void MenuItem::Add(MenuItem* item) { Insert(Count(), item); }

void MenuItem::Insert(int index, MenuItem* item) {
    if (!item) return;
    // Walks up from this item; if item is this item or one of its ancestors, the tree would form a
    // loop.
    for (const MenuItem* p = this; p; p = p->parent_)
        if (p == item) throw Exception("A menu item cannot contain itself");
    // When item moves within the same parent, removing it first shrinks Count, and the clamp below
    // accounts for that.
    if (item->parent_) item->parent_->Remove(item);
    MakeSubItems();
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    PlaceAction(item);
    // A checked radio item moved here unchecks the checked members of its group among its new
    // siblings.
    if (item->checked_) item->UncheckGroup();
}

void MenuItem::Remove(MenuItem* item) {
    MakeSubItems();
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
    if (!item->action_) return;
    if (QWidget* host = rootHost_ ? rootHost_ : subMenu_.get()) host->removeAction(item->action_.get());
}

MenuItem* MenuItem::Find(const std::string& caption) const {
    MakeSubItems();
    for (MenuItem* item : items_)
        if (item->caption_ == caption) return item;
    return nullptr;
}

QMenu& MenuItem::EnsureSubMenu() {
    if (!subMenu_) {
        subMenu_ = std::make_unique<QMenu>();
        // The sub-items' actions are placed when the sub-menu first opens.
        QObject::connect(subMenu_.get(), &QMenu::aboutToShow, subMenu_.get(), [this] { PlaceSubItems(); });
        if (action_) action_->setMenu(subMenu_.get());
    }
    return *subMenu_;
}

QWidget* MenuItem::ActionHost() { return rootHost_ ? rootHost_ : &EnsureSubMenu(); }

void MenuItem::PlaceSubItems() {
    if (subItemsPlaced_) return;
    MakeSubItems();
    QWidget* host = ActionHost();
    subItemsPlaced_ = true;
    for (MenuItem* item : items_) {
        item->CreateAction();
        host->addAction(item->action_.get());
    }
}

void MenuItem::PlaceAction(MenuItem* item) {
    if (!subItemsPlaced_) {
        // A sub-menu shown by an action that exists already; its items come when it first opens.
        if (action_ && !subMenu_) EnsureSubMenu();
        return;
    }
    item->CreateAction();
    const int index = IndexOf(item);
    // Example: placed items A, B, C; inserting X at 1 gives index 1 and before is B's action, so X
    // lands between A and B; at the end, before is null and the action is appended.
    QAction* before = index + 1 < Count() ? items_[static_cast<size_t>(index + 1)]->action_.get() : nullptr;
    ActionHost()->insertAction(before, item->action_.get());
}

void MenuItem::Click() {
    if (!enabled_) return;
    // With AutoCheck, a radio item always becomes checked (its group is cleared); any other item
    // toggles.
    if (autoCheck_) SetChecked(radioItem_ ? true : !checked_);
    if (OnClick) OnClick(this);
}

void MenuItem::UserTriggered() {
    // OnClick may destroy this item, so the token tells whether ApplyAction may still run;
    // exceptions go to the handler instead of escaping into Qt's signal.
    const auto life = LifeToken();
    try {
        Click();
    } catch (...) {
        detail::HandleCurrentException();
    }
    // The widget toggles a checkable action by itself; the item's own state is what shows.
    if (!life.expired()) ApplyAction();
}

// ---- Menu ----

Menu::Menu(Component* owner, QWidget* host) : Component(owner), host_(host), root_(std::make_unique<MenuItem>(nullptr)) {
    root_->rootHost_ = host;
    root_->subItemsPlaced_ = true;  // the menu's own items show at once
}

Menu::~Menu() {
    // The root item and its sub-items are destroyed while the host widget still exists, because
    // they remove their actions from it.
    root_.reset();
    host_.reset();
}

// ---- MainMenu ----

MainMenu::MainMenu(Component* owner) : Menu(owner, new MenuBarWidget) {
    // The form takes this bar only when it has no menu widget yet.
    if (auto* form = dynamic_cast<Form*>(owner); form && !form->MenuWidget()) AttachTo(form);
}

MainMenu::~MainMenu() { AttachTo(nullptr); }

QMenuBar* MainMenu::MenuBar() const { return static_cast<QMenuBar*>(Host()); }

Form* MainMenu::AttachedForm() const { return formLife_.expired() ? nullptr : form_; }

void MainMenu::AttachTo(Form* form) {
    // The form's menu widget is cleared only while it is still this bar, so a menu attached to the
    // form later keeps its place.
    if (Form* current = AttachedForm(); current && current->MenuWidget() == MenuBar()) current->SetMenuWidget(nullptr);
    form_ = form;
    formLife_ = form ? form->LifeToken() : std::weak_ptr<void>();
    if (form) form->SetMenuWidget(MenuBar());
}

// ---- PopupMenu ----

PopupMenu::PopupMenu(Component* owner) : Menu(owner, new QMenu) {}

PopupMenu::~PopupMenu() = default;

QMenu* PopupMenu::MenuWidget() const { return static_cast<QMenu*>(Host()); }

Control* PopupMenu::PopupComponent() const { return popupComponentLife_.expired() ? nullptr : popupComponent_; }

void PopupMenu::SetPopupComponent(Control* control) {
    popupComponent_ = control;
    popupComponentLife_ = control ? control->LifeToken() : std::weak_ptr<void>();
}

void PopupMenu::ShowPopup(Control* source, int screenX, int screenY) {
    SetPopupComponent(source);
    Popup(screenX, screenY);
}

void PopupMenu::Popup(int x, int y) { MenuWidget()->popup(QPoint(x, y)); }

}  // namespace ui
