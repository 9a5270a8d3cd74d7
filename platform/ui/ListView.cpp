#include "ListView.h"
#include "ControlHelpers.h"

#include "Exception.h"
#include "Pacing.h"
#include "ShapedTexts.h"
#include "Text.h"
#include "TextWidths.h"

#include <utility>

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace ui {

namespace {
using detail::IndexError;
using detail::SyncScope;
}  // namespace

// The widget's view of the items: every column, and the rows handed over so far.
class ListModel : public QAbstractTableModel {
public:
    explicit ListModel(ListView& owner) : owner_(owner) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : shown_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : owner_.Columns().Count();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= shown_) return {};
        if (role == Qt::DisplayRole) {
            const std::string text = owner_.Items().items_[static_cast<size_t>(index.row())]->ColumnText(index.column());
            const int charset = owner_.FontCharset();
            return charset == DefaultCharset ? ToQString(text) : ToQString(text, charset, nullptr);
        }
        if (role == Qt::ToolTipRole && owner_.ShowHint() && !owner_.Hint().empty())
            return PlainToolTip(owner_.Hint(), owner_.FontCharset());
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        if (section < 0 || section >= owner_.Columns().Count()) return {};
        return ToQString(owner_.Columns().Item(section)->Caption());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    int Shown() const { return shown_; }
    bool Pending() const { return shown_ < owner_.Items().Count(); }
    // belowView: the new rows cannot show in the view; the layout that follows need not repaint it.
    void Flush(bool belowView) {
        const int count = owner_.Items().Count();
        if (shown_ >= count) return;
        beginInsertRows(QModelIndex(), shown_, count - 1);
        shown_ = count;
        endInsertRows();
        onlyAppendedBelowView_ = belowView;
    }
    // True once after a hand-over of rows below the view, unless the rows or columns changed otherwise since.
    bool TakeOnlyAppendedBelowView() { return std::exchange(onlyAppendedBelowView_, false); }
    template <class Remove>
    void RemoveRow(int row, Remove remove) {
        onlyAppendedBelowView_ = false;
        if (row >= shown_) {
            remove();
            return;
        }
        beginRemoveRows(QModelIndex(), row, row);
        remove();
        --shown_;
        endRemoveRows();
    }
    template <class Clear>
    void Reset(Clear clear) {
        onlyAppendedBelowView_ = false;
        beginResetModel();
        clear();
        shown_ = 0;
        endResetModel();
    }
    void AllRowsChanged() {
        if (shown_ == 0 || columnCount({}) == 0) return;
        emit dataChanged(index(0, 0), index(shown_ - 1, columnCount({}) - 1), {Qt::DisplayRole});
    }
    void RowChanged(int row) {
        if (row >= shown_ || columnCount({}) == 0) return;
        emit dataChanged(index(row, 0), index(row, columnCount({}) - 1), {Qt::DisplayRole});
    }
    template <class Change>
    void InsertColumns(int first, int last, Change change) {
        onlyAppendedBelowView_ = false;
        beginInsertColumns(QModelIndex(), first, last);
        change();
        endInsertColumns();
    }
    template <class Change>
    void RemoveColumns(int first, int last, Change change) {
        onlyAppendedBelowView_ = false;
        beginRemoveColumns(QModelIndex(), first, last);
        change();
        endRemoveColumns();
    }
    void CaptionChanged(int column) { emit headerDataChanged(Qt::Horizontal, column, column); }

private:
    ListView& owner_;
    int shown_ = 0;
    bool onlyAppendedBelowView_ = false;
};

// The widget. The item layout a row count change starts repaints the whole view; after rows appended below a
// full view only the scroll range changes.
class ListTable : public QTableView {
public:
    // The table keeps a pixel between cells for its grid, but this view fills the grid lines itself.
    ListTable() { setGridStyle(Qt::NoPen); }

    void SetListModel(ListModel* model) {
        listModel_ = model;
        setModel(model);
    }
    // The model is about to go: the views take it from its destroyed signal.
    void ForgetListModel() { listModel_ = nullptr; }
    // Lays out and repaints now: rows, scroll bars and column widths changed together show in one repaint.
    void LayOutNow() {
        if (listModel_) listModel_->TakeOnlyAppendedBelowView();
        QTableView::doItemsLayout();
        // The scroll area shows or hides a scroll bar in a queued call and lays itself out again after it, which
        // can move the other scroll bar's range and queue another; a scroll bar shown asks for its repaint in a
        // posted event. All taken now: the hand-over repaints once.
        constexpr int passes = 3;  // each scroll bar shown or hidden can queue one more
        for (int pass = 0; pass < passes; ++pass) {
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
            QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    }
    // A layout the view put off (rows handed over, for one) runs now: what scrolls next counts with the rows and
    // the scroll range as they are.
    void LayOutPending() { executeDelayedItemsLayout(); }
    void doItemsLayout() override {
        if (listModel_ && listModel_->TakeOnlyAppendedBelowView()) {
            updateGeometries();
            return;
        }
        QTableView::doItemsLayout();
    }
    // Headers and scroll bars are laid out for a view on screen; one not shown (yet) lays them out as it shows,
    // once for every column and row change before (each would measure every header section again).
    void updateGeometries() override {
        if (!isVisible()) {
            geometriesPending_ = true;
            return;
        }
        geometriesPending_ = false;
        QTableView::updateGeometries();
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (geometriesPending_) updateGeometries();
        QTableView::showEvent(event);
    }

    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        if (showGrid() && gridStyle() == Qt::NoPen) PaintGrid(event->region());
    }

    void changeEvent(QEvent* event) override {
        // Right to left, the table strokes its grid itself.
        if (event->type() == QEvent::LayoutDirectionChange) setGridStyle(isLeftToRight() ? Qt::NoPen : Qt::SolidLine);
        QTableView::changeEvent(event);
    }

private:
    // The lines the table strokes pixel by pixel with its grid pen, filled as one-pixel rectangles: under each row
    // and right of each column, within each painted rectangle and the rows' and columns' extent.
    void PaintGrid(const QRegion& region) {
        const QHeaderView* rows = verticalHeader();
        const QHeaderView* columns = horizontalHeader();
        if (rows->count() == 0 || columns->count() == 0) return;
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const auto colorHint = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
        const QColor color = QColor::fromRgba(static_cast<QRgb>(colorHint));
        const int extentRight = columns->length() - columns->offset() - 1;
        const int extentBottom = rows->length() - rows->offset() - 1;
        QPainter painter(viewport());
        for (QRect area : region) {
            area.setRight(std::min(area.right(), extentRight));
            area.setBottom(std::min(area.bottom(), extentBottom));
            if (!area.isValid()) continue;
            const int top = rows->visualIndexAt(area.top());
            const int bottom = VisualIndexOrLast(*rows, area.bottom());
            if (top == -1 || top > bottom) continue;
            for (int visual = top; visual <= bottom; ++visual) {
                const int row = rows->logicalIndex(visual);
                if (rows->isSectionHidden(row)) continue;
                const int y = rowViewportPosition(row) + rowHeight(row) - 1;
                painter.fillRect(QRect(area.left(), y, area.width(), 1), color);
            }
            const int left = std::max(columns->visualIndexAt(area.left()), 0);
            const int right = VisualIndexOrLast(*columns, area.right());
            for (int visual = left; visual <= right; ++visual) {
                const int column = columns->logicalIndex(visual);
                if (columns->isSectionHidden(column)) continue;
                const int x = columnViewportPosition(column) + columnWidth(column) - 1;
                painter.fillRect(QRect(x, area.top(), 1, area.height()), color);
            }
        }
    }

    static int VisualIndexOrLast(const QHeaderView& header, int position) {
        const int index = header.visualIndexAt(position);
        return index == -1 ? header.count() - 1 : index;
    }

    ListModel* listModel_ = nullptr;
    bool geometriesPending_ = false;
};

// Mouse events land on the view's viewport; the list view reports them in its client coordinates. A handler that
// freed the list (and this bridge with it) consumed the event: it goes no further into the freed view.
class ViewportBridge : public QObject {
public:
    explicit ViewportBridge(ListView& owner) : owner_(owner) {}
    bool eventFilter(QObject*, QEvent* event) override {
        const auto life = owner_.LifeToken();
        owner_.ForwardViewportMouse(event);
        return life.expired();
    }

private:
    ListView& owner_;
};

// ---- sub-items ----

class SubItemStrings : public Strings {
public:
    explicit SubItemStrings(ListItem& item) : item_(item) {}
    int Count() const override { return static_cast<int>(item_.subTexts_.Count()); }
    std::string Get(int index) const override {
        if (index < 0 || index >= Count()) throw Exception(IndexError("List", index));
        return std::string(item_.subTexts_[static_cast<size_t>(index)]);
    }
    void Insert(int index, const std::string& text) override {
        Change([&](std::vector<std::string>& texts) {
            texts.insert(texts.begin() + std::clamp(index, 0, Count()), text);
        });
    }
    void Delete(int index) override {
        if (index < 0 || index >= Count()) return;
        Change([&](std::vector<std::string>& texts) { texts.erase(texts.begin() + index); });
    }
    void Clear() override {
        item_.owner_->StoreSubTexts(item_, {});
        Changed();
    }
    void Put(int index, const std::string& text) override {
        if (index < 0 || index >= Count()) throw Exception(IndexError("List", index));
        Change([&](std::vector<std::string>& texts) { texts[static_cast<size_t>(index)] = text; });
    }

private:
    // The texts are kept packed: a change unpacks them, changes and packs them again.
    template <class Edit>
    void Change(Edit edit) {
        std::vector<std::string> texts = item_.subTexts_.ToVector();
        edit(texts);
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        item_.owner_->StoreSubTexts(item_, views);
        Changed();
    }
    void Changed() { item_.owner_->RowChanged(item_); }
    ListItem& item_;
};

// ---- ListItem ----

ListItem::ListItem(ListView* owner) : owner_(owner) {}

const Strings& ListItem::SubItems() const {
    if (!subItems_) subItems_ = std::make_unique<SubItemStrings>(const_cast<ListItem&>(*this));
    return *subItems_;
}

Strings& ListItem::SubItems() { return const_cast<Strings&>(std::as_const(*this).SubItems()); }

void ListItem::SetTexts(std::string caption, const std::vector<std::string>& subTexts) {
    const std::vector<std::string_view> views(subTexts.begin(), subTexts.end());
    SetTexts(std::move(caption), views);
}

void ListItem::SetTexts(std::string caption, std::span<const std::string_view> subTexts) {
    const bool captionChanged = caption != caption_;
    caption_ = std::move(caption);
    owner_->StoreSubTexts(*this, subTexts);
    TextsSet(captionChanged);
}

void ListItem::TextsSet(bool captionChanged) {
    owner_->RowChanged(*this);
    if (captionChanged) owner_->NotifyChange(this, ctText);
}

ListItem::~ListItem() = default;

void ListItem::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    owner_->RowChanged(*this);
    owner_->NotifyChange(this, ctText);
}

std::string ListItem::ColumnText(int column) const {
    if (column == 0) return caption_;
    if (column < 0) return {};
    return std::string(subTexts_[static_cast<size_t>(column - 1)]);
}

void ListItem::SetSelected(bool selected) { owner_->ChangeSelection(this, selected); }

void ListItem::Delete() { owner_->Items().Delete(index_); }

// ---- ListItems ----

ListItem* ListItems::Item(int index) const {
    if (index < 0 || index >= Count()) throw Exception(IndexError("List", index));
    return items_[static_cast<size_t>(index)].get();
}

void ListItemRelease::operator()(ListItem* item) const { item->Owner()->Items().slab_.Free(item); }

ListItem* ListItems::Add() {
    std::unique_ptr<ListItem, ListItemRelease> item(slab_.Make(&owner_));
    item->index_ = Count();
    ListItem* added = item.get();
    items_.push_back(std::move(item));
    owner_.RowsAdded();
    owner_.NotifyChange(added, ctState);
    return added;
}

void ListItems::Delete(int index) {
    ListItem* item = Item(index);
    owner_.RowDeleted(index, item);
    for (int i = index; i < Count(); ++i) items_[static_cast<size_t>(i)]->index_ = i;
    owner_.NotifyChange(nullptr, ctState);
}

void ListItems::Clear() {
    if (items_.empty()) return;
    owner_.RowsCleared();
    owner_.NotifyChange(nullptr, ctState);
}

void ListItems::BeginUpdate() { ++owner_.updateLock_; }

void ListItems::EndUpdate() {
    if (owner_.updateLock_ > 0 && --owner_.updateLock_ == 0) owner_.FlushRows();
}

// ---- ListColumn(s) ----

void ListColumn::SetCaption(const std::string& caption) {
    caption_ = caption;
    owner_.model_->CaptionChanged(index_);
    if (width_ == -2) owner_.ApplyColumnWidth(*this);
}

int ListColumn::Width() const {
    owner_.FitPendingColumns();
    return owner_.View()->horizontalHeader()->sectionSize(index_);
}

void ListColumn::SetWidth(int width) {
    width_ = std::max(width, -2);
    owner_.ApplyColumnWidth(*this);
}

ListColumn* ListColumns::Item(int index) const {
    if (index < 0 || index >= Count()) throw Exception(IndexError("Column", index));
    return columns_[static_cast<size_t>(index)].get();
}

ListColumn* ListColumns::Add() { return Add(1); }

ListColumn* ListColumns::Add(int count) {
    if (count < 1) return nullptr;
    const int first = Count();
    std::vector<std::unique_ptr<ListColumn>> added;
    for (int i = 0; i < count; ++i) {
        added.emplace_back(new ListColumn(owner_));
        added.back()->index_ = first + i;
    }
    owner_.model_->InsertColumns(first, first + count - 1, [&] {
        for (auto& column : added) columns_.push_back(std::move(column));
    });
    for (int i = first; i < Count(); ++i) owner_.ApplyColumnWidth(*columns_[static_cast<size_t>(i)]);
    return Item(first);
}

void ListColumns::Delete(int index) {
    Item(index);
    owner_.model_->RemoveColumns(index, index, [&] { columns_.erase(columns_.begin() + index); });
    for (int i = index; i < Count(); ++i) columns_[static_cast<size_t>(i)]->index_ = i;
    owner_.ColumnsChanged();
}

void ListColumns::Clear() {
    if (columns_.empty()) return;
    owner_.model_->RemoveColumns(0, Count() - 1, [&] { columns_.clear(); });
}

// ---- cells ----

namespace {

// Draws a cell as the style's item delegate does (background, selection and focus frame by the style, the text
// in the item's margins, elided when too wide), shaping the text once where the style shapes it three times.
class ListDelegate : public QStyledItemDelegate {
public:
    ListDelegate(QObject* parent, const ListView& owner) : QStyledItemDelegate(parent), owner_(owner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // Without the focus the selection keeps its colours, unless HideSelection asks to hide it. (Done here
        // rather than by a palette of the view's own: a palette per view makes the style draw and cache its
        // pixmaps again for every list view made.)
        if (!(cell.state & QStyle::State_Active)) {
            if (owner_.HideSelection()) cell.state &= ~QStyle::State_Selected;
            else cell.state |= QStyle::State_Active;
        }
        const QString text = std::exchange(cell.text, QString());
        const QWidget* widget = cell.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // A plain cell has nothing but its text on the view's base.
        const bool plain =
            !(cell.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver)) &&
            cell.backgroundBrush.style() == Qt::NoBrush;
        if (!plain) style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        if (text.isEmpty()) return;

        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
        const QFontMetrics& metrics = cell.fontMetrics;
        const bool fits = Widths(cell.font).Fits(text, textRect.width());
        const QString shown =
            fits ? text : Widths(cell.font).Elided(text, metrics, cell.textElideMode, textRect.width());
        const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                                 : QPalette::Inactive;
        const QColor color = cell.palette.color(
            group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
        const int baseline = textRect.top() + (textRect.height() - metrics.height()) / 2 + metrics.ascent();
        // Only a text that may reach past its cell is clipped; the pen and font are put back either way, which
        // costs less than saving the painter's whole state.
        const bool clip = !fits || metrics.height() > textRect.height();
        if (clip) {
            painter->save();
            painter->setClipRect(textRect, Qt::IntersectClip);
        }
        const QPen pen = painter->pen();
        painter->setPen(color);
        // A text drawn whole takes the glyphs of its shape, laid out once for every text of that shape.
        const QPoint origin(textRect.left(), baseline);
        if (!fits || !ShapedTexts::In(cell.font).Draw(*painter, origin, shown)) {
            const QFont font = painter->font();
            painter->setFont(cell.font);
            painter->drawText(origin, shown);
            painter->setFont(font);
        }
        painter->setPen(pen);
        if (clip) painter->restore();
    }

private:
    TextWidths& Widths(const QFont& font) const {
        if (!widths_ || widths_->Font() != font) widths_.emplace(font);
        return *widths_;
    }
    mutable std::optional<TextWidths> widths_;

private:
    const ListView& owner_;
};

}  // namespace

// ---- ListView ----

ListView::ListView(Component* owner)
    : Control(owner, new ListTable),
      columns_(*this),
      items_(*this),
      model_(std::make_unique<ListModel>(*this)),
      flushTimer_(std::make_unique<QTimer>()),
      viewportBridge_(std::make_unique<ViewportBridge>(*this)) {
    QTableView* view = View();
    Table()->SetListModel(model_.get());
    view->setItemDelegate(new ListDelegate(view, *this));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->setShowGrid(gridLines_);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    QHeaderView* header = view->horizontalHeader();
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(viewportBridge_.get());
    view->setFocusPolicy(Qt::StrongFocus);
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 250, 150);

    flushTimer_->setSingleShot(true);
    QObject::connect(flushTimer_.get(), &QTimer::timeout, flushTimer_.get(), [this] { BatchDue(); });
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, SignalContext(),
                     [this] { UserSelectionChanged(); });
    QObject::connect(header, &QHeaderView::sectionResized, SignalContext(), [this](int index, int, int) {
        if (sizingColumns_ == 0 && index >= 0 && index < columns_.Count()) columns_.Item(index)->userSized_ = true;
    });
}

ListView::~ListView() {
    MarkDestroying();
    flushTimer_.reset();
    View()->viewport()->removeEventFilter(viewportBridge_.get());
    // The model goes first and the views (table, headers, selection) drop it as it does: a detach by setModel
    // would cost more than the view itself.
    Table()->ForgetListModel();
    model_.reset();
}

QTableView* ListView::View() const { return static_cast<QTableView*>(Widget()); }

QWidget* ListView::ColorWidget() const { return View()->viewport(); }

ListTable* ListView::Table() const { return static_cast<ListTable*>(Widget()); }

int ListView::ShownRowCount() const { return model_->Shown(); }

void ListView::RowsAdded() {
    if (updateLock_ > 0) return;
    if (pacing::Counted()) return CountedRowsAdded();
    if (flushTimer_->isActive()) {
        if (waitsForFitRows_ && items_.Count() >= FitRowCount) flushTimer_->start(0);
        return;
    }
    // Rows go to the widget one interval after the first of them: a short walk is handed over once, at its end.
    // Rows that land below a full view only move the scroll bar: they are handed over less often, and less often
    // still as they go on (the interval doubles each time, up to LongestBelowViewIntervalMs).
    if (!RowsLandBelowView()) return flushTimer_->start(BatchIntervalMs);
    flushTimer_->start(std::min(BelowViewIntervalMs << std::min(belowViewBatches_, 8), LongestBelowViewIntervalMs));
}

// A batch goes when its rows are in, not when its interval is up: the rows that interval holds at FitRowCount rows
// per BatchIntervalMs. The timer stays only for rows that stop coming before the count or come slower than
// FitRowCount a second.
void ListView::CountedRowsAdded() {
    if (!flushTimer_->isActive()) {
        const auto rowsIn = [](int ms) { return ms / BatchIntervalMs * FitRowCount; };
        countedBatchRows_ = RowsLandBelowView()
                                ? std::min(rowsIn(BelowViewIntervalMs) << std::min(belowViewBatches_, 8),
                                           rowsIn(LongestBelowViewIntervalMs))
                                : FitRowCount;
        countedSeen_ = items_.Count();
        countedDue_ = false;
        flushTimer_->start(LongestBelowViewIntervalMs);
    }
    if (!countedDue_ && items_.Count() - model_->Shown() >= countedBatchRows_) {
        countedDue_ = true;
        flushTimer_->start(0);
    }
}

// The columns fit to the first FitRowCount rows. A first batch with fewer of them waits for the rest (at most
// FirstBatchWaitMs after the first row): handed over early, the rows after it would widen a column and have the
// whole view laid out and painted again.
void ListView::BatchDue() {
    if (pacing::Counted()) {
        // Rows still coming by the hundred a second: their count hands them over. Slower rows (a slow agent's walk)
        // and rows that stopped coming go with the timer, once a second.
        if (!countedDue_ && items_.Count() - countedSeen_ >= FitRowCount) {
            countedSeen_ = items_.Count();
            return flushTimer_->start(LongestBelowViewIntervalMs);
        }
        return FlushRows();
    }
    if (!waitsForFitRows_ && model_->Shown() == 0 && items_.Count() < FitRowCount) {
        waitsForFitRows_ = true;
        flushTimer_->start(FirstBatchWaitMs - BatchIntervalMs);
        return;
    }
    FlushRows();
}

bool ListView::RowsLandBelowView() const {
    const int shown = model_->Shown();
    if (shown == 0) return false;
    const QTableView* view = View();
    const int bottomRow = view->rowAt(view->viewport()->height() - 1);
    return bottomRow >= 0 && bottomRow < shown - 1;
}

void ListView::FlushRows() {
    flushTimer_->stop();
    waitsForFitRows_ = false;
    if (!model_->Pending()) return;
    const bool belowView = RowsLandBelowView();
    belowViewBatches_ = belowView ? belowViewBatches_ + 1 : 0;
    SyncScope sync(syncing_);
    model_->Flush(belowView);
    const bool widened = fittedRows_ < FitRowCount && View()->isVisible() && FitColumnsToRows();
    if (!belowView || widened) Table()->LayOutNow();
    if (OnRowsShown && !Destroying()) OnRowsShown(this);
}

void ListView::RowDeleted(int index, ListItem* item) {
    if (item == selectedItem_) selectedItem_ = nullptr;
    FitPendingColumns();  // columns never narrow: the row's text counts as it would have in the view shown
    liveSubTextBytes_ -= item->subTexts_.Bytes();
    SyncScope sync(syncing_);
    model_->RemoveRow(index, [&] { items_.items_.erase(items_.items_.begin() + index); });
}

void ListView::RowsCleared() {
    selectedItem_ = nullptr;
    FitPendingColumns();
    fittedRows_ = 0;
    belowViewBatches_ = 0;
    flushTimer_->stop();
    waitsForFitRows_ = false;
    SyncScope sync(syncing_);
    model_->Reset([&] {
        items_.items_.clear();
        items_.slab_.Clear();
    });
    subTextStore_.Clear();
    liveSubTextBytes_ = 0;
}

void ListView::StoreSubTexts(ListItem& item, std::span<const std::string_view> texts) {
    constexpr size_t leftBehindAllowance = 4096;
    const size_t stored = subTextStore_.Bytes();
    liveSubTextBytes_ -= item.subTexts_.Bytes();
    item.subTexts_ = subTextStore_.Add(texts);
    liveSubTextBytes_ += subTextStore_.Bytes() - stored;
    if (subTextStore_.Bytes() - liveSubTextBytes_ <= std::max(liveSubTextBytes_, leftBehindAllowance)) return;
    PackedTextStore live;
    for (const auto& each : items_.items_) each->subTexts_ = live.Add(each->subTexts_.Views());
    subTextStore_ = std::move(live);
}

void ListView::RowChanged(const ListItem& item) { model_->RowChanged(item.index_); }

void ListView::SetFontCharset(int charset) {
    Control::SetFontCharset(charset);
    model_->AllRowsChanged();
}

void ListView::ColumnsChanged() {
    for (int i = 0; i < columns_.Count(); ++i) ApplyColumnWidth(*columns_.Item(i));
}

void ListView::ApplyColumnWidth(const ListColumn& column) {
    if (column.width_ != -2) {
        ResizeColumn(column.index_, std::max(column.width_, 0));
    } else if (View()->isVisible()) {
        ResizeColumn(column.index_, View()->horizontalHeader()->sectionSizeHint(column.index_));
    } else {
        captionFitsPending_ = true;
    }
}

// A view not shown measures no caption and no row text (a list never shown never loads its header's font): what it
// put off is done as it shows or a width is read back. Columns only widen, so one fit to all the rows handed over
// meanwhile gives the widths that one fit per batch would have given.
void ListView::FitPendingColumns() {
    if (captionFitsPending_) {
        captionFitsPending_ = false;
        QHeaderView* header = View()->horizontalHeader();
        for (const auto& column : columns_.columns_)
            if (column->width_ == -2) ResizeColumn(column->index_, header->sectionSizeHint(column->index_));
    }
    if (fittedRows_ < std::min(model_->Shown(), FitRowCount)) FitColumnsToRows();
}

void ListView::ResizeColumn(int index, int width) {
    SyncScope sizing(sizingColumns_);
    View()->horizontalHeader()->resizeSection(index, width);
}

// Widens the shown columns to the texts of the rows handed to the widget since the last fit; true when one
// widened. The caller lays the view out once for all of them.
bool ListView::FitColumnsToRows() {
    const int from = fittedRows_;
    fittedRows_ = std::min(model_->Shown(), FitRowCount);
    if (from >= fittedRows_) return false;
    QTableView* view = View();
    QHeaderView* header = view->horizontalHeader();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    const int gridLine = view->showGrid() ? 1 : 0;
    TextWidths widths(option.font);
    const QSignalBlocker quietHeader(header);
    bool widened = false;
    for (int c = 0; c < columns_.Count(); ++c) {
        ListColumn& column = *columns_.Item(c);
        if (column.width_ == 0 || column.userSized_) continue;
        // As wide as the cell's text, margins included, is drawn without eliding. Cells hold plain text: the
        // delegate's margin around it is measured once per column and pass (one pixel spare for rounding).
        std::vector<QString> texts;
        texts.reserve(static_cast<size_t>(fittedRows_ - from));
        for (int row = from; row < fittedRows_; ++row) texts.push_back(model_->index(row, c).data().toString());
        const QModelIndex first = model_->index(from, c);
        const int textMargin = view->itemDelegate()->sizeHint(option, first).width() - widths.Exact(texts.front()) + 1;
        const int limitedText = FitWidthLimit - textMargin - gridLine;  // a text this wide fills the widest column
        const int wanted =
            std::min(std::max(header->sectionSizeHint(c), widths.Widest(texts, limitedText) + textMargin + gridLine),
                     FitWidthLimit);
        if (header->sectionSize(c) < wanted) {
            column.width_ = wanted;
            ResizeColumn(c, wanted);
            widened = true;
        }
    }
    return widened;
}

void ListView::SetHideSelection(bool hideSelection) {
    hideSelection_ = hideSelection;
    View()->viewport()->update();
}


void ListView::SetGridLines(bool gridLines) {
    gridLines_ = gridLines;
    View()->setShowGrid(gridLines);
}

ListItem* ListView::Selected() const { return selectedItem_; }

void ListView::SetSelected(ListItem* item) {
    if (item) {
        ChangeSelection(item, true);
    } else if (selectedItem_) {
        ChangeSelection(selectedItem_, false);
    }
}

int ListView::ItemIndex() const { return selectedItem_ ? selectedItem_->index_ : -1; }

void ListView::SetItemIndex(int index) {
    if (index < 0 || index >= items_.Count())
        SetSelected(nullptr);
    else
        SetSelected(items_.Item(index));
}

void ListView::ChangeSelection(ListItem* item, bool selected) {
    if (!item || item->owner_ != this || item->selected_ == selected) return;
    ListItem* previous = selected ? selectedItem_ : nullptr;
    if (previous) previous->selected_ = false;
    item->selected_ = selected;
    selectedItem_ = selected ? item : nullptr;
    ShowSelectionInWidget();
    if (previous) {
        NotifyChange(previous, ctState);
        NotifySelect(previous, false);
    }
    NotifyChange(item, ctState);
    NotifySelect(item, selected);
}

void ListView::ShowSelectionInWidget() {
    QItemSelectionModel* selection = View()->selectionModel();
    if (selectedItem_ && selectedItem_->index_ >= model_->Shown()) FlushRows();
    // The view scrolls to the selected row within its scroll range: a range that has not yet counted the rows handed
    // over below the view would stop the scroll short of the row.
    Table()->LayOutPending();
    SyncScope sync(syncing_);
    if (selectedItem_)
        selection->setCurrentIndex(model_->index(selectedItem_->index_, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selection->clearSelection();
}

void ListView::UserSelectionChanged() {
    if (syncing_ > 0 || Destroying()) return;
    const QModelIndexList rows = View()->selectionModel()->selectedRows();
    ListItem* now = nullptr;
    if (!rows.isEmpty() && rows.first().row() < items_.Count()) now = items_.Item(rows.first().row());
    if (now == selectedItem_) return;
    ListItem* previous = selectedItem_;
    if (previous) previous->selected_ = false;
    if (now) now->selected_ = true;
    selectedItem_ = now;
    FireUser([&] {
        if (previous) {
            NotifyChange(previous, ctState);
            NotifySelect(previous, false);
        }
        if (now) {
            NotifyChange(now, ctState);
            NotifySelect(now, true);
        }
    });
}

void ListView::NotifyChange(ListItem* item, ItemChange change) {
    if (OnChange && !Destroying()) OnChange(this, item, change);
}

void ListView::NotifySelect(ListItem* item, bool selected) {
    if (OnSelectItem && !Destroying()) OnSelectItem(this, item, selected);
}

ListItem* ListView::GetItemAt(int x, int y) {
    QTableView* view = View();
    QWidget* viewport = view->viewport();
    const QPoint point = QPoint(x, y) + view->contentsRect().topLeft() - viewport->pos();
    if (!viewport->rect().contains(point)) return nullptr;
    int row = view->rowAt(point.y());
    if (row < 0 && model_->Pending()) {
        FlushRows();
        row = view->rowAt(point.y());
    }
    return row >= 0 && row < items_.Count() ? items_.Item(row) : nullptr;
}

bool ListView::WidgetEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // Reported from the viewport; these reach the view only from its border or by propagation.
        return false;
    case QEvent::Show:
        FitPendingColumns();  // before the table lays out its headers as it shows
        return Control::WidgetEvent(event);
    default:
        return Control::WidgetEvent(event);
    }
}

void ListView::ForwardViewportMouse(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: break;
    default: return;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint client = mouse->position().toPoint() + View()->viewport()->pos() - View()->contentsRect().topLeft();
    QMouseEvent copy(mouse->type(), QPointF(client), mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                     mouse->buttons(), mouse->modifiers());
    Control::WidgetEvent(&copy);
}

}  // namespace ui
