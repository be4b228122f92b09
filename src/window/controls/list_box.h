#pragma once

#include <QListView>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace korvalen {

class TextListModel;

// A list of texts with a fixed item height, light enough for a hundred thousand items. Its
// items show no hint.
class ListBox : public QListView {
    Q_OBJECT
  public:
    ListBox(QWidget* parent, const char* name, QRect place, bool multiSelect);

    int count() const;
    QStringList items() const;
    // The items as UTF-8 text (or the bytes of a file name that is not), in order.
    const std::vector<std::string>& itemsUtf8() const;
    void addItems(const QStringList& items);
    // Appends UTF-8 texts.
    void addUtf8Items(std::vector<std::string> items);
    void clear();
    // Deletes every selected item; the others keep their order.
    void deleteSelected();
    // Selects the items at the rows given (for tests and keyboard users alike).
    void selectRows(const std::vector<int>& rows);
    // The rows selected, in order.
    std::vector<int> selectedRows() const;

    // The local paths a drag carries (the bytes that file:// URLs name) and what is done with
    // them.
    using PathsHandler = std::function<bool(const std::vector<std::string>& paths)>;
    // Lets local files be dropped onto the list, as copies: willTake answers, when a drag
    // comes in, whether its paths are wanted, and the pointer shows the answer while the drag
    // stays over the list; dropped receives them and answers whether it took any. Drags
    // without local files are refused.
    void acceptFileDrops(PathsHandler willTake, PathsHandler dropped);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    TextListModel* model_;
    PathsHandler willTake_;
    PathsHandler dropped_;
    // The answer to the drag over the list, given when it came in.
    bool dragTaken_ = false;
};

}  // namespace korvalen
