#pragma once

#include <QListView>
#include <QStringList>
#include <string>
#include <vector>

namespace korvalen {

class TextListModel;

// A list of texts with a fixed item height, light enough for a hundred thousand items.
class ListBox : public QListView {
    Q_OBJECT
  public:
    ListBox(QWidget* parent, const char* name, QRect place, bool multiSelect);

    int count() const;
    QStringList items() const;
    // The items as UTF-8 text, in order.
    const std::vector<std::string>& itemsUtf8() const;
    void addItems(const QStringList& items);
    void clear();
    // Deletes every selected item; the others keep their order.
    void deleteSelected();
    // Selects the items at the rows given (for tests and keyboard users alike).
    void selectRows(const std::vector<int>& rows);

  private:
    TextListModel* model_;
};

}  // namespace korvalen
