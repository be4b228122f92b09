#include "controls/list_box.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>

namespace korvalen {

// The texts of a list box, held as UTF-8: the form Convert reads them in, and smaller than
// QString for the long lists a person may collect. Appending many at once raises one
// notification, not one each.
class TextListModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(texts_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
            return {};
        }
        return QString::fromStdString(texts_.at(static_cast<std::size_t>(index.row())));
    }
    const std::vector<std::string>& texts() const { return texts_; }
    void append(const QStringList& texts) {
        const auto first = static_cast<int>(texts_.size());
        beginInsertRows({}, first, first + static_cast<int>(texts.size()) - 1);
        texts_.reserve(texts_.size() + static_cast<std::size_t>(texts.size()));
        for (const QString& text : texts) {
            texts_.push_back(text.toStdString());
        }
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

constexpr int kItemHeight = 13;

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
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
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
    if (items.isEmpty()) {
        return;
    }
    model_->append(items);
}

void ListBox::clear() {
    model_->reset({});
}

void ListBox::deleteSelected() {
    const QItemSelectionModel* selection = selectionModel();
    if (!selection->hasSelection()) {
        return;
    }
    const std::vector<std::string>& all = model_->texts();
    std::vector<std::string> kept;
    kept.reserve(all.size());
    for (std::size_t row = 0; row < all.size(); ++row) {
        if (!selection->isRowSelected(static_cast<int>(row), QModelIndex())) {
            kept.push_back(all[row]);
        }
    }
    model_->reset(std::move(kept));
}

void ListBox::selectRows(const std::vector<int>& rows) {
    QItemSelection selection;
    for (const int row : rows) {
        const QModelIndex index = model_->index(row);
        selection.select(index, index);
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

}  // namespace korvalen
