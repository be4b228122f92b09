#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <unordered_map>

#include "base/view.h"

class QWidget;

namespace korvalen {

// The view of one window's widgets, by name, for the form library's rules: what a setter
// changes is the widget's state alone, and no signal a user-driven binding listens to is
// raised by it.
class WidgetView : public FormView {
  public:
    // The window of the widgets, and what it does when a rule closes it or opens the about
    // window over it.
    WidgetView(QWidget* window, std::function<void()> close, std::function<void()> showAboutWindow);

    // Makes a widget known by a name (the name of its table row).
    void add(std::string_view name, QWidget* widget);
    // The widget of that name; throws std::out_of_range for a name it does not know.
    QWidget* widget(std::string_view name) const;
    // The widget of that name, or null.
    QWidget* find(std::string_view name) const;

    std::string text(std::string_view name) const override;
    void setText(std::string_view name, std::string_view text) override;
    bool checked(std::string_view name) const override;
    void setChecked(std::string_view name, bool checked) override;
    int position(std::string_view name) const override;
    void setPosition(std::string_view name, int position) override;
    int itemIndex(std::string_view name) const override;
    void setItemIndex(std::string_view name, int index) override;
    std::vector<std::string> items(std::string_view name) const override;
    int itemCount(std::string_view name) const override;
    void addItems(std::string_view name, std::vector<std::string> items) override;
    void clearItems(std::string_view name) override;
    std::vector<int> selectedRows(std::string_view name) const override;
    void deleteSelectedItems(std::string_view name) override;
    bool visible(std::string_view name) const override;
    void setVisible(std::string_view name, bool visible) override;
    bool enabled(std::string_view name) const override;
    void setEnabled(std::string_view name, bool enabled) override;
    Place place(std::string_view name) const override;
    void setPlace(std::string_view name, Place place) override;
    std::string hint(std::string_view name) const override;
    void setHint(std::string_view name, std::string_view hint) override;
    FontColour fontColour(std::string_view name) const override;
    void setFontColour(std::string_view name, FontColour colour) override;
    bool underlined(std::string_view name) const override;
    void setUnderlined(std::string_view name, bool underlined) override;
    void setTabStops(std::string_view container, bool stops) override;
    void close() override;
    void showAboutWindow() override;
    void runLater(std::function<void()> work) override;

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>()(name);
        }
    };
    std::unordered_map<std::string, QPointer<QWidget>, Hash, std::equal_to<>> widgets_;
    QWidget* window_;
    std::function<void()> close_;
    std::function<void()> showAboutWindow_;
};

// The property that marks a label as wide as its caption, never narrower than its place.
inline constexpr const char* kAutoSizeProperty = "autoSize";

}  // namespace korvalen
