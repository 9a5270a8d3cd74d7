#pragma once
// NxCheckBoxList: the check boxes of a bit list, entry i for bit i, whose boxes are built only when first asked for.
// An entry without its box keeps the ticked and enabled state that bindings and its owner give it; the box starts in
// that state when it is built and holds it from then on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ui {
class GridCheckBox;
}  // namespace ui

class NxCheckBoxList {
public:
    // build(i) gives entry i its box (and may give others theirs) through Place.
    explicit NxCheckBoxList(std::function<void(size_t)> build);

    size_t Count() const { return entries_.size(); }
    // Adds count entries without boxes, unticked and enabled.
    void Append(size_t count);
    // Gives entry i its box, which takes the entry's state.
    void Place(size_t i, ui::GridCheckBox* box);
    // The box of entry i, built first when it is not; an index beyond the entries raises std::out_of_range.
    ui::GridCheckBox* Box(size_t i);
    // Every entry's box, building those not built yet.
    std::vector<ui::GridCheckBox*> Boxes();
    bool Ticked(size_t i) const;
    // A built box's change fires OnClick, as the user's tick does (whoever shows the boxes calls BoxClicked).
    void SetTicked(size_t i, bool ticked);
    // While OnClick runs for entry i: whether the change is the user's own tick of its box, not one made by code.
    bool ChangedByUser(size_t i) const;
    bool Enabled(size_t i) const;
    void SetEnabled(size_t i, bool enabled);
    bool AnyTicked() const;

    // Fired with the entry whose built box changed state, by the user or by code.
    std::function<void(size_t)> OnClick;
    void BoxClicked(size_t i) {
        if (OnClick) OnClick(i);
    }

    // Lets a binding find out whether the list still exists.
    std::weak_ptr<void> Life() const { return life_; }

private:
    struct Entry {
        ui::GridCheckBox* Box = nullptr;
        bool Ticked = false;
        bool Enabled = true;
    };
    std::function<void(size_t)> build_;
    std::vector<Entry> entries_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
