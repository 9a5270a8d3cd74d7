/*
 * Keeps one entry per bit. Each entry holds either its built box or the ticked and enabled state
 * to hand over once the box exists. Box runs the build function, which attaches boxes through
 * Place. After that, every getter and setter of a built entry goes to its box, and the entry's
 * stored flags are no longer read.
 */
#include "NxCheckBoxList.h"

#include "CheckGrid.h"

#include <algorithm>

NxCheckBoxList::NxCheckBoxList(std::function<void(size_t)> build) : build_(std::move(build)) {}

void NxCheckBoxList::Append(size_t count) { entries_.resize(entries_.size() + count); }

void NxCheckBoxList::Place(size_t i, ui::GridCheckBox* box) {
    Entry& entry = entries_.at(i);
    entry.Box = box;
    // Only states that differ from the entry defaults are pushed, so an unticked, enabled entry
    // keeps the box's own initial state.
    if (entry.Ticked) box->SetChecked(true);
    if (!entry.Enabled) box->SetEnabled(false);
}

ui::GridCheckBox* NxCheckBoxList::Box(size_t i) {
    // If build does not place entry i, the box returned is null.
    if (!entries_.at(i).Box && build_) build_(i);
    return entries_[i].Box;
}

std::vector<ui::GridCheckBox*> NxCheckBoxList::Boxes() {
    std::vector<ui::GridCheckBox*> boxes;
    for (size_t i = 0; i < entries_.size(); ++i) boxes.push_back(Box(i));
    return boxes;
}

bool NxCheckBoxList::Ticked(size_t i) const {
    const Entry& entry = entries_.at(i);
    return entry.Box ? entry.Box->Checked() : entry.Ticked;
}

void NxCheckBoxList::SetTicked(size_t i, bool ticked) {
    Entry& entry = entries_.at(i);
    if (entry.Box)
        entry.Box->SetChecked(ticked);
    else
        entry.Ticked = ticked;
}

bool NxCheckBoxList::ChangedByUser(size_t i) const {
    const Entry& entry = entries_.at(i);
    // An entry without a built box never reports a user change.
    return entry.Box && entry.Box->ChangedByUser();
}

bool NxCheckBoxList::Enabled(size_t i) const {
    const Entry& entry = entries_.at(i);
    return entry.Box ? entry.Box->Enabled() : entry.Enabled;
}

void NxCheckBoxList::SetEnabled(size_t i, bool enabled) {
    Entry& entry = entries_.at(i);
    if (entry.Box)
        entry.Box->SetEnabled(enabled);
    else
        entry.Enabled = enabled;
}

bool NxCheckBoxList::AnyTicked() const {
    // Unbuilt entries are read from their stored state, so no boxes are built here.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (Ticked(i)) return true;
    return false;
}
