/*
 * Lays out editors, their captions and apply check boxes on a grid of columns and rows, each cell
 * starting with a BoxWidth area for the box. Every control placed is recorded with its column and
 * kind, so a caption wider than its column's label area can widen that column afterwards and shift
 * the controls already placed.
 */
#include "EditorGrid.h"

#include "StdCtrls.h"

namespace {

// The width kept at each cell's left for its apply box; labels start after it.
constexpr int BoxWidth = 20;

}  // namespace

EditorGrid::EditorGrid(ui::Component* owner, ui::Control* parent, int columnWidth, int labelWidth, int top)
    : owner_(owner), parent_(parent), columnWidth_(columnWidth), labelWidth_(labelWidth), top_(top) {}

int EditorGrid::Widened(int column) const {
    // Columns never widened, including those beyond the vector, count as 0.
    return column < static_cast<int>(widened_.size()) ? widened_[static_cast<size_t>(column)] : 0;
}

int EditorGrid::CellLeft(int column) const {
    // Example: with columnWidth 200 and column 0 widened by 15, column 2 starts at 8 + 400 + 15 =
    // 423.
    int left = 8 + column * columnWidth_;
    for (int c = 0; c < column; ++c) left += Widened(c);
    return left;
}

void EditorGrid::WidenColumn(int column, int by) {
    if (static_cast<int>(widened_.size()) <= column) widened_.resize(static_cast<size_t>(column) + 1, 0);
    widened_[static_cast<size_t>(column)] += by;
    // The widened column's labels grow. Its other controls past the box area, and every control of
    // later columns, move right. A box at the cell's left stays put.
    for (const Placed& placed : placed_) {
        if (placed.Column == column && placed.Kind == Part::Label)
            placed.Control->SetWidth(placed.Control->Width() + by);
        else if (placed.Column >= column &&
                 !(placed.Column == column && placed.Control->Left() < CellLeft(column) + BoxWidth))
            placed.Control->SetLeft(placed.Control->Left() + by);
    }
}

ui::Control* EditorGrid::Place(int column, int row, const EditorItem& item) {
    // A label is made as wide as its text first, to see whether the column's labels must widen.
    const LabelPlace label{CellLeft(column) + BoxWidth, item.Label.empty() ? LabelWidth(column) - LabelGap : 0};
    ui::Control* editor = NewItemEditor(owner_, parent_, item, label, RowTop(row));
    ui::Label* caption = LabelOf(editor);
    if (caption) {
        // If the caption plus LabelGap overruns the label area by 12, say, the column widens by 12
        // before the editor is placed after the label area.
        const int excess = caption->Width() + LabelGap - LabelWidth(column);
        if (excess > 0) WidenColumn(column, excess);
        caption->SetWidth(LabelWidth(column) - LabelGap);
        editor->SetLeft(label.Left + LabelWidth(column));
        placed_.push_back({caption, column, Part::Label});
    }
    placed_.push_back({editor, column, Part::Other});
    return editor;
}

ui::Edit* EditorGrid::Edit(int column, int row, const std::string& name, const std::string& label, int width) {
    ui::Edit* edit = nullptr;
    Place(column, row, {&edit, name, label, width});
    return edit;
}

ui::ComboBox* EditorGrid::Combo(int column, int row, const std::string& name, const std::string& label, int width) {
    ui::ComboBox* combo = nullptr;
    Place(column, row, {&combo, name, label, width});
    return combo;
}

ui::StaticText* EditorGrid::Text(int column, int row, const std::string& name, const std::string& label, int width) {
    ui::StaticText* text = nullptr;
    Place(column, row, {&text, name, label, width});
    return text;
}

BuiltEditors EditorGrid::Column(int column, int firstRow, std::initializer_list<EditorItem> items) {
    BuiltEditors built;
    int row = firstRow;
    // Items take consecutive rows from firstRow.
    for (const EditorItem& item : items) built.Add(Place(column, row++, item), item);
    return built;
}

ui::CheckBox* EditorGrid::ApplyBox(int column, int row, const std::string& name, const std::string& caption) {
    auto* box = new ui::CheckBox(owner_);
    box->SetName(name);
    box->SetParent(parent_);
    box->SetCaption(caption);
    // A captioned box also spans the label area and is recorded as a label, so widening its column
    // stretches it.
    box->SetBounds(CellLeft(column), RowTop(row) + 2,
                   caption.empty() ? BoxWidth - 2 : BoxWidth + LabelWidth(column) - 4, 17);
    placed_.push_back({box, column, caption.empty() ? Part::Other : Part::Label});
    return box;
}
