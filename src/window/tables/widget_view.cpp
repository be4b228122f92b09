/*
 * Holds the form's controls by name and carries out its reads and writes of control state. Each
 * method tries the Qt widget types in a fixed order with qobject_cast and acts on the first one
 * that matches. A name with no widget, or a widget that lacks the state asked for, throws
 * std::out_of_range. close, showAboutWindow and runLater pass work on to the callbacks given at
 * construction, or to the window's event loop.
 */
#include "tables/widget_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <stdexcept>

#include "controls/list_box.h"
#include "controls/up_down.h"

namespace korvalen {
namespace {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[noreturn]] void noSuchState(std::string_view name) {
    // Thrown when a control exists but keeps no state of the kind asked for, for example checked
    // on a push button.
    throw std::out_of_range("the control " + std::string(name) + " has no such state");
}

// The page control a tab sheet lies in (its parent is the page control's stack of sheets).
QTabWidget* pagesOf(QWidget* sheet) {
    // QTabWidget keeps its sheets in a QStackedWidget. Both levels are checked, together with
    // indexOf, so a plain widget in some other stack yields null.
    QWidget* stack = sheet->parentWidget();
    if (qobject_cast<QStackedWidget*>(stack) == nullptr) {
        return nullptr;
    }
    auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget());
    return pages != nullptr && pages->indexOf(sheet) >= 0 ? pages : nullptr;
}

QButtonGroup* optionsOf(QWidget* frame) {
    return frame->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

WidgetView::WidgetView(QWidget* window, std::function<void()> close,
                       std::function<void()> showAboutWindow)
    : window_(window), close_(std::move(close)), showAboutWindow_(std::move(showAboutWindow)) {}

void WidgetView::add(std::string_view name, QWidget* widget) {
    // Adding a name again replaces the widget held for it.
    widgets_[std::string(name)] = widget;
}

QWidget* WidgetView::find(std::string_view name) const {
    const auto found = widgets_.find(name);
    // Returns null for an unknown name; widget() turns that case into an exception.
    return found != widgets_.end() ? found->second.data() : nullptr;
}

QWidget* WidgetView::widget(std::string_view name) const {
    if (QWidget* found = find(name)) {
        return found;
    }
    throw std::out_of_range("no control " + std::string(name));
}

std::string WidgetView::text(std::string_view name) const {
    QWidget* w = widget(name);
    // The order matters: a page sheet is a plain QWidget and matches nothing else, so it is tried
    // last.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text().toStdString();
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        return list->currentText().toStdString();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->text().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text().toStdString();
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        return group->title().toStdString();
    }
    if (QTabWidget* pages = pagesOf(w)) {
        return pages->tabText(pages->indexOf(w)).toStdString();
    }
    noSuchState(name);
}

void WidgetView::setText(std::string_view name, std::string_view text) {
    QWidget* w = widget(name);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(qText(text));
    } else if (auto* list = qobject_cast<QComboBox*>(w); list != nullptr && list->isEditable()) {
        list->setEditText(qText(text));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(qText(text));
        // Grows but never shrinks. For example, a label 40 pixels wide whose new text needs 70
        // becomes 70 wide; shorter text later keeps it at 70.
        if (label->property(kAutoSizeProperty).toBool()) {
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(qText(text));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(qText(text));
    } else if (QTabWidget* pages = pagesOf(w)) {
        pages->setTabText(pages->indexOf(w), qText(text));
    } else {
        noSuchState(name);
    }
}

bool WidgetView::checked(std::string_view name) const {
    // Only checkable buttons have this state; for a push button it throws.
    if (auto* button = qobject_cast<QAbstractButton*>(widget(name));
        button != nullptr && button->isCheckable()) {
        return button->isChecked();
    }
    noSuchState(name);
}

void WidgetView::setChecked(std::string_view name, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget(name));
        button != nullptr && button->isCheckable()) {
        // A radio button clears the others of its parent itself.
        button->setChecked(checked);
        return;
    }
    noSuchState(name);
}

int WidgetView::position(std::string_view name) const {
    QWidget* w = widget(name);
    if (auto* slider = qobject_cast<QSlider*>(w)) {
        // While the user moves the thumb, the slider's position leads its value.
        return slider->sliderPosition();
    }
    if (auto* upDown = qobject_cast<UpDown*>(w)) {
        // Up-downs report their stored position rather than anything read from their widget.
        return upDown->storedPosition();
    }
    noSuchState(name);
}

void WidgetView::setPosition(std::string_view name, int position) {
    QWidget* w = widget(name);
    if (auto* slider = qobject_cast<QSlider*>(w)) {
        // setValue also moves the thumb, so position reads the new value straight away.
        slider->setValue(position);
    } else if (auto* upDown = qobject_cast<UpDown*>(w)) {
        upDown->storePosition(position);
    } else {
        noSuchState(name);
    }
}

int WidgetView::itemIndex(std::string_view name) const {
    QWidget* w = widget(name);
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        return list->currentIndex();
    }
    // A page control is tried before an option frame; a group box with no option group throws.
    if (auto* pages = qobject_cast<QTabWidget*>(w)) {
        return pages->currentIndex();
    }
    if (auto* listBox = qobject_cast<ListBox*>(w)) {
        const std::vector<int> rows = listBox->selectedRows();
        // Only the first selected row is reported, or -1 when none is selected.
        return rows.empty() ? -1 : rows.front();
    }
    if (QButtonGroup* options = optionsOf(w)) {
        return options->checkedId();
    }
    noSuchState(name);
}

void WidgetView::setItemIndex(std::string_view name, int index) {
    QWidget* w = widget(name);
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        list->setCurrentIndex(index);
    } else if (auto* pages = qobject_cast<QTabWidget*>(w)) {
        pages->setCurrentIndex(index);
    } else if (auto* listBox = qobject_cast<ListBox*>(w)) {
        listBox->selectRows({index});
    } else if (QButtonGroup* options = optionsOf(w)) {
        // An index that is no option's id changes nothing, and no error is raised.
        if (QAbstractButton* option = options->button(index)) {
            option->setChecked(true);
        }
    } else {
        noSuchState(name);
    }
}

std::vector<std::string> WidgetView::items(std::string_view name) const {
    QWidget* w = widget(name);
    if (auto* listBox = qobject_cast<ListBox*>(w)) {
        return listBox->itemsUtf8();
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        std::vector<std::string> texts;
        for (int i = 0; i < list->count(); ++i) {
            texts.push_back(list->itemText(i).toStdString());
        }
        return texts;
    }
    noSuchState(name);
}

int WidgetView::itemCount(std::string_view name) const {
    QWidget* w = widget(name);
    if (auto* listBox = qobject_cast<ListBox*>(w)) {
        return listBox->count();
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        return list->count();
    }
    noSuchState(name);
}

void WidgetView::addItems(std::string_view name, std::vector<std::string> items) {
    QWidget* w = widget(name);
    if (auto* listBox = qobject_cast<ListBox*>(w)) {
        listBox->addUtf8Items(std::move(items));
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        // Adding to an editable list's history leaves its text as it is.
        const QString text = list->currentText();
        for (const std::string& item : items) {
            list->addItem(QString::fromStdString(item));
        }
        if (list->isEditable()) {
            list->setEditText(text);
        }
    } else {
        noSuchState(name);
    }
}

void WidgetView::clearItems(std::string_view name) {
    QWidget* w = widget(name);
    if (auto* listBox = qobject_cast<ListBox*>(w)) {
        listBox->clear();
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        list->clear();
    } else {
        noSuchState(name);
    }
}

std::vector<int> WidgetView::selectedRows(std::string_view name) const {
    if (auto* listBox = qobject_cast<ListBox*>(widget(name))) {
        return listBox->selectedRows();
    }
    noSuchState(name);
}

void WidgetView::deleteSelectedItems(std::string_view name) {
    if (auto* listBox = qobject_cast<ListBox*>(widget(name))) {
        listBox->deleteSelected();
        return;
    }
    noSuchState(name);
}

bool WidgetView::visible(std::string_view name) const {
    // isHidden reads the control's own flag, so a control inside a hidden container, or in a
    // window not yet shown, still reads as visible.
    return !widget(name)->isHidden();
}

void WidgetView::setVisible(std::string_view name, bool visible) {
    widget(name)->setVisible(visible);
}

bool WidgetView::enabled(std::string_view name) const {
    // WA_Disabled is set only by the control's own setEnabled, so a control inside a disabled
    // container still reads as enabled.
    return !widget(name)->testAttribute(Qt::WA_Disabled);
}

void WidgetView::setEnabled(std::string_view name, bool enabled) {
    widget(name)->setEnabled(enabled);
}

Place WidgetView::place(std::string_view name) const {
    const QRect geometry = widget(name)->geometry();
    return {geometry.left(), geometry.top(), geometry.width(), geometry.height()};
}

void WidgetView::setPlace(std::string_view name, Place place) {
    widget(name)->setGeometry(place.left, place.top, place.width, place.height);
}

std::string WidgetView::hint(std::string_view name) const {
    return widget(name)->toolTip().toStdString();
}

void WidgetView::setHint(std::string_view name, std::string_view hint) {
    widget(name)->setToolTip(qText(hint));
}

// The colour as the tables name it, kept with the control.
constexpr const char* kFontColour = "fontColour";

FontColour WidgetView::fontColour(std::string_view name) const {
    // A control whose colour was never set has no property and reads as enum value 0.
    return static_cast<FontColour>(widget(name)->property(kFontColour).toInt());
}

void WidgetView::setFontColour(std::string_view name, FontColour colour) {
    // The colours come from the application palette, not the control's, so an earlier colour does
    // not carry over.
    const QPalette system = QApplication::palette();
    QColor text;
    switch (colour) {
        case FontColour::WindowText:
            text = system.color(QPalette::Active, QPalette::WindowText);
            break;
        case FontColour::InactiveCaptionText:
            // The dimmed text of an inactive caption: what a label beside a disabled edit
            // shows.
            text = system.color(QPalette::Disabled, QPalette::WindowText);
            break;
        case FontColour::LinkBlue:
            text = QColor(0, 0, 255);
            break;
    }
    QWidget* control = widget(name);
    QPalette palette = control->palette();
    // Setting a colour without a colour group writes it to every group, so the text keeps this
    // colour when the control is inactive or disabled.
    palette.setColor(QPalette::WindowText, text);
    control->setPalette(palette);
    control->setProperty(kFontColour, static_cast<int>(colour));
}

bool WidgetView::underlined(std::string_view name) const {
    return widget(name)->font().underline();
}

void WidgetView::setUnderlined(std::string_view name, bool underlined) {
    QWidget* w = widget(name);
    QFont font = w->font();
    font.setUnderline(underlined);
    w->setFont(font);
}

void WidgetView::setTabStops(std::string_view container, bool stops) {
    // A control taken out keeps its own focus policy in a property until it is given back.
    static const char* const kKept = "focusPolicyWhileCovered";
    // findChildren searches at every depth. For example, with stops false, a StrongFocus control
    // saves StrongFocus and becomes NoFocus; another call with false skips it, because its saved
    // value exists; a call with true gives StrongFocus back and drops the property. A control that
    // was already NoFocus is never saved, so it stays NoFocus.
    for (QWidget* control : widget(container)->findChildren<QWidget*>()) {
        const QVariant kept = control->property(kKept);
        if (stops && kept.isValid()) {
            control->setFocusPolicy(static_cast<Qt::FocusPolicy>(kept.toInt()));
            control->setProperty(kKept, QVariant());
        } else if (!stops && !kept.isValid() && control->focusPolicy() != Qt::NoFocus) {
            control->setProperty(kKept, static_cast<int>(control->focusPolicy()));
            control->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void WidgetView::close() {
    close_();
}

void WidgetView::showAboutWindow() {
    showAboutWindow_();
}

void WidgetView::runLater(std::function<void()> work) {
    // A queued call runs the work once control returns to the event loop, in the window's thread,
    // never inside the current call.
    QMetaObject::invokeMethod(window_, std::move(work), Qt::QueuedConnection);
}

}  // namespace korvalen
