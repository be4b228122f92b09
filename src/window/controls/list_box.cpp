/*
 * Implements a list view backed by a vector of UTF-8 strings through TextListModel. ListBox adds,
 * clears, deletes and selects rows through that model. Selected-row deletion and clearing rebuild
 * the model with a reset. For file drops, acceptFileDrops stores two handlers. dragEnterEvent asks
 * willTake once and caches the answer in dragTaken_ for later move events, and dropEvent passes
 * the local paths to dropped as a copy or link.
 */
#include "controls/list_box.h"

#include <QAbstractListModel>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QUrl>
#include <algorithm>
#include <optional>

#include "formats/dropped_files.h"

namespace korvalen {

// The texts of a list box, held as UTF-8: the form Convert reads them in, and smaller than
// QString for the long lists a person may collect. A file name that is not UTF-8 keeps its
// bytes, and shows each byte that is not as U+FFFD. Appending many at once raises one
// notification, not one each.
class TextListModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        // The list is flat: a valid parent has no children.
        return parent.isValid() ? 0 : static_cast<int>(texts_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Only the display text is served, so no tooltip or other role reaches the view.
        if (!index.isValid() || role != Qt::DisplayRole) {
            return {};
        }
        // fromStdString decodes UTF-8, which is where bytes that are not valid UTF-8 turn into
        // U+FFFD for display while texts_ keeps them.
        return QString::fromStdString(texts_.at(static_cast<std::size_t>(index.row())));
    }
    const std::vector<std::string>& texts() const { return texts_; }
    void append(std::vector<std::string> texts) {
        // An empty append returns early, since beginInsertRows would otherwise get a last row
        // before its first.
        if (texts.empty()) {
            return;
        }
        const auto first = static_cast<int>(texts_.size());
        // With 3 texts held and 2 appended, rows 3 to 4 are announced as one insertion.
        beginInsertRows({}, first, first + static_cast<int>(texts.size()) - 1);
        texts_.insert(texts_.end(), std::make_move_iterator(texts.begin()),
                      std::make_move_iterator(texts.end()));
        endInsertRows();
    }
    void reset(std::vector<std::string> texts) {
        beginResetModel();
        texts_ = std::move(texts);
        endResetModel();
    }

  private:
    std::vector<std::string> texts_;
};

namespace {

// Fixed row height in pixels; together with uniform item sizes the view can lay out long lists
// without measuring each row.
constexpr int kItemHeight = 13;

// The local files a drag carries, in order, each as the bytes of its name; other URLs and text
// are not files.
std::vector<std::string> localPaths(const QMimeData* data) {
    std::vector<std::string> paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        // Only URLs for which localPathOfUrl returns a value are kept; the others are dropped
        // silently.
        if (std::optional<std::string> path = localPathOfUrl(url.toEncoded().toStdString())) {
            paths.push_back(std::move(*path));
        }
    }
    return paths;
}

// Takes the drag or drop as a copy, or as a link where the source offers no copy; a move
// is never taken, so that no source deletes what it dropped.
bool takeAsCopy(QDropEvent* event) {
    // Copy is tried first; a link is taken only when the source offers no copy.
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (event->possibleActions().testFlag(action)) {
            event->setDropAction(action);
            event->accept();
            return true;
        }
    }
    event->ignore();
    return false;
}

class FixedHeightDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};

}  // namespace

ListBox::ListBox(QWidget* parent, const char* name, QRect place, bool multiSelect)
    : QListView(parent), model_(new TextListModel(this)) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setModel(model_);
    setItemDelegate(new FixedHeightDelegate(this));
    // Every row shares one size, so the view measures one row instead of each of them.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
    // Long file names can be scrolled to sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int ListBox::count() const {
    return model_->rowCount();
}

QStringList ListBox::items() const {
    QStringList result;
    result.reserve(count());
    for (const std::string& item : model_->texts()) {
        result.append(QString::fromStdString(item));
    }
    return result;
}

const std::vector<std::string>& ListBox::itemsUtf8() const {
    return model_->texts();
}

void ListBox::addItems(const QStringList& items) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(items.size()));
    for (const QString& item : items) {
        texts.push_back(item.toStdString());
    }
    model_->append(std::move(texts));
}

void ListBox::addUtf8Items(std::vector<std::string> items) {
    model_->append(std::move(items));
}

void ListBox::clear() {
    model_->reset({});
}

void ListBox::deleteSelected() {
    // Rows stay selected until the reset below clears the selection along with the rows.
    const QItemSelectionModel* selection = selectionModel();
    if (!selection->hasSelection()) {
        return;
    }
    const std::vector<std::string>& all = model_->texts();
    std::vector<std::string> kept;
    kept.reserve(all.size());
    // With rows 0 to 4 and rows 1 and 3 selected, kept holds rows 0, 2 and 4, in that order.
    for (std::size_t row = 0; row < all.size(); ++row) {
        if (!selection->isRowSelected(static_cast<int>(row), QModelIndex())) {
            // Strings are copied, since all refers into the model that reset replaces.
            kept.push_back(all[row]);
        }
    }
    model_->reset(std::move(kept));
}

void ListBox::acceptFileDrops(PathsHandler willTake, PathsHandler dropped) {
    willTake_ = std::move(willTake);
    dropped_ = std::move(dropped);
    setAcceptDrops(true);
    // Drag events arrive over the viewport, so it too must accept drops.
    viewport()->setAcceptDrops(true);
    // The drop handler receives no position, so no insertion marker between rows is shown.
    setDropIndicatorShown(false);
}

void ListBox::dragEnterEvent(QDragEnterEvent* event) {
    const std::vector<std::string> paths = localPaths(event->mimeData());
    // willTake is asked only here; an unset handler or a drag without local files refuses it.
    dragTaken_ = willTake_ && !paths.empty() && willTake_(paths);
    // The entry is answered with the same accept or ignore as later moves.
    dragMoveEvent(event);
}

void ListBox::dragMoveEvent(QDragMoveEvent* event) {
    if (!dragTaken_ || !takeAsCopy(event)) {
        event->ignore();
    }
}

void ListBox::dragLeaveEvent(QDragLeaveEvent* event) {
    dragTaken_ = false;
    event->accept();
}

void ListBox::dropEvent(QDropEvent* event) {
    const std::vector<std::string> paths = localPaths(event->mimeData());
    dragTaken_ = false;
    // Short-circuiting means dropped is called only with local paths and an allowed copy or link
    // action; if it takes none, the accept from takeAsCopy is undone and the source sees the drop
    // as ignored.
    if (!dropped_ || paths.empty() || !takeAsCopy(event) || !dropped_(paths)) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
}

void ListBox::selectRows(const std::vector<int>& rows) {
    QItemSelection selection;
    for (const int row : rows) {
        const QModelIndex index = model_->index(row);
        selection.select(index, index);
    }
    // ClearAndSelect replaces any earlier selection rather than adding to it.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

std::vector<int> ListBox::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // The selection model lists rows in the order they were selected, so they are sorted here.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace korvalen
