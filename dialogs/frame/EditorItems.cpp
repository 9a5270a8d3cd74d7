/*
 * Turns an EditorItem into a labelled control of the type its Target names, styles it, writes it
 * back through Target and applies the item's flags; every other builder here goes through that
 * path. EditorRow lays items out left to right at one top. Its left_ moves past each editor just
 * placed, so the order of calls sets the order on screen.
 */
#include "EditorItems.h"

#include "EditorInput.h"
#include "StdCtrls.h"

#include <type_traits>

namespace {

constexpr int EditorGap = 8;

template <typename T>
T* NewEditor(ui::Component* owner, ui::Control* parent, const EditorItem& item, LabelPlace place, int top) {
    // Only a combo box gets the drop-down-list style argument; the other types are built from the
    // owner alone.
    if constexpr (std::is_same_v<T, ui::ComboBox>)
        return NewLabelledControl<T>(owner, parent, item.Name, item.Label, place, top, item.Width, ui::csDropDownList);
    else
        return NewLabelledControl<T>(owner, parent, item.Name, item.Label, place, top, item.Width);
}

void Style(ui::Edit*) {}
void Style(ui::ComboBox*) {}  // made a drop-down list (NewEditor)
// A read-only value keeps the width it was given instead of sizing to its text, and it gets a
// sunken border.
void Style(ui::StaticText* text) {
    text->SetAutoSize(false);
    text->SetBorderStyle(ui::sbsSunken);
}

// Hidden hides the editor and ReadOnly disables it; an item may carry both flags.
void ApplyFlags(ui::Control* editor, EditorFlag flags) {
    if (HasFlag(flags, EditorFlag::Hidden)) editor->Hide();
    if (HasFlag(flags, EditorFlag::ReadOnly)) SetEditorEnabled(editor, false);
}

}  // namespace

ui::Control* NewItemEditor(ui::Component* owner, ui::Control* parent, const EditorItem& item, LabelPlace place,
                           int top) {
    // The variant holds the address of the caller's pointer variable, so T is that variable's
    // control type. The visitor builds the matching control and stores it there, which is how
    // Edit, Combo and Text below get their result.
    ui::Control* editor = std::visit(
        [&](auto** target) -> ui::Control* {
            using T = std::remove_pointer_t<std::remove_pointer_t<decltype(target)>>;
            T* made = NewEditor<T>(owner, parent, item, place, top);
            Style(made);
            *target = made;
            return made;
        },
        item.Target);
    ApplyFlags(editor, item.Flags);
    return editor;
}

ui::StaticText* NewHiddenKeyText(ui::Component* owner, ui::Control* parent, const std::string& name) {
    ui::StaticText* text = nullptr;
    // It has no label, stands at the parent's origin with width 65 and is hidden: code can read
    // its value, but the user never sees it.
    NewItemEditor(owner, parent, {&text, name, "", 65, EditorFlag::Hidden}, {}, 0);
    return text;
}

ui::GroupBox* NewGroupBox(ui::Component* owner, ui::Control* parent, const std::string& name,
                          const std::string& caption, int left, int top, int width, int height) {
    auto* box = new ui::GroupBox(owner);
    box->SetName(name);
    box->SetParent(parent);
    box->SetCaption(caption);
    box->SetBounds(left, top, width, height);
    return box;
}

// ------------------------------------------------------------------------------------------------ EditorRow

EditorRow::EditorRow(ui::Component* owner, ui::Control* parent, int left, int top)
    : owner_(owner), parent_(parent), left_(left), top_(top) {}

ui::Control* EditorRow::Place(const EditorItem& item) {
    ui::Control* editor = NewItemEditor(owner_, parent_, item, {left_, 0}, top_);
    // The next item starts EditorGap right of this editor's right edge, and the label is already
    // included in Left. An editor at 104 with width 120 moves left_ to 232.
    left_ = editor->Left() + editor->Width() + EditorGap;
    return editor;
}

ui::Edit* EditorRow::Edit(const std::string& name, const std::string& label, int width) {
    ui::Edit* edit = nullptr;
    Place({&edit, name, label, width});
    return edit;
}

ui::ComboBox* EditorRow::Combo(const std::string& name, const std::string& label, int width) {
    ui::ComboBox* combo = nullptr;
    Place({&combo, name, label, width});
    return combo;
}

ui::StaticText* EditorRow::Text(const std::string& name, const std::string& label, int width) {
    ui::StaticText* text = nullptr;
    Place({&text, name, label, width});
    return text;
}

// Items are placed in list order, and BuiltEditors pairs each editor with the item it came from.
BuiltEditors EditorRow::Add(std::initializer_list<EditorItem> items) {
    BuiltEditors built;
    for (const EditorItem& item : items) built.Add(Place(item), item);
    return built;
}
