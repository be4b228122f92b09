// The window driver for the Qt window: widgets found by objectName, acted on with Qt Test's
// mouse and key events and the events a drag from another program brings.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <optional>
#include <stdexcept>

#include "controls/list_box.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "forms/main_window.h"
#include "support/drag_and_drop.h"
#include "support/driver/reach.h"
#include "support/driver/window_driver.h"

namespace korvalen::test {
namespace {

// Reads the view by its explicit length as UTF-8, so it needs no terminating null.
QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every Key has a case, so Key_unknown is reached only for a value cast from outside the
// enumeration.
Qt::Key qtKey(Key key) {
    switch (key) {
        case Key::Tab:
            return Qt::Key_Tab;
        case Key::Return:
            return Qt::Key_Return;
        case Key::Enter:
            return Qt::Key_Enter;
        case Key::Space:
            return Qt::Key_Space;
        case Key::Up:
            return Qt::Key_Up;
        case Key::Down:
            return Qt::Key_Down;
        case Key::Left:
            return Qt::Key_Left;
        case Key::Right:
            return Qt::Key_Right;
        case Key::Home:
            return Qt::Key_Home;
        case Key::End:
            return Qt::Key_End;
        case Key::PageUp:
            return Qt::Key_PageUp;
        case Key::PageDown:
            return Qt::Key_PageDown;
    }
    return Qt::Key_unknown;
}

// The page control a tab sheet lies in.
QTabWidget* pagesOf(const QWidget* sheet) {
    // A QTabWidget keeps its sheets in an inner QStackedWidget, so a sheet's grandparent is the
    // page control; indexOf confirms the widget is one of its sheets and not some other child of
    // the stack.
    const QWidget* stack = sheet->parentWidget();
    if (qobject_cast<const QStackedWidget*>(stack) == nullptr) {
        return nullptr;
    }
    auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget());
    return pages != nullptr && pages->indexOf(const_cast<QWidget*>(sheet)) >= 0 ? pages : nullptr;
}

// The radio buttons of an option frame; null for another control.
QButtonGroup* optionsOf(const QWidget* frame) {
    // Only a group box with a button group as a direct child counts; a group box without one is a
    // plain Frame to kind.
    return qobject_cast<const QGroupBox*>(frame) != nullptr
               ? frame->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

// The name of the widget, or of the nearest named widget it is part of, below root.
std::string nameOf(const QWidget* widget, const QWidget* root) {
    for (; widget != nullptr && widget != root; widget = widget->parentWidget()) {
        // Names starting with qt_ belong to widgets Qt creates inside its own controls, so they
        // are passed over for the named owner; an unnamed chain up to root gives an empty string.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_")) {
            return widget->objectName().toStdString();
        }
    }
    return {};
}

// Drives any top-level widget without owning it, so the widget must outlive the driver;
// clickOpeningModal makes a second instance for a modal window.
class QtWindowDriver : public virtual WindowDriver {
  public:
    explicit QtWindowDriver(QWidget* window) : window_(window) {}

    std::string title() const override { return window_->windowTitle().toStdString(); }
    int width() const override { return window_->width(); }
    int height() const override { return window_->height(); }
    // A window whose minimum and maximum sizes are equal cannot be resized.
    bool resizable() const override { return window_->minimumSize() != window_->maximumSize(); }
    bool hasMinimizeButton() const override {
        return window_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    }
    bool hasMaximizeButton() const override {
        return window_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    }
    bool isOpen() const override { return window_->isVisible(); }
    Place frame() const override {
        const QRect f = window_->frameGeometry();
        return {f.left(), f.top(), f.width(), f.height()};
    }

    // Every output format's panel counts as shown to this driver.
    bool showsPanel(OutputFormat) const override { return true; }
    bool has(std::string_view name) const override { return find(name) != nullptr; }

    // Order matters: the page test precedes the group-box test, so a sheet is a Page whatever its
    // class, and QLabel derives QFrame, so labels are sorted out before the line test.
    Kind kind(std::string_view name) const override {
        QWidget* w = widget(name);
        if (qobject_cast<QTabWidget*>(w) != nullptr) {
            return Kind::Pages;
        }
        if (pagesOf(w) != nullptr) {
            return Kind::Page;
        }
        if (qobject_cast<QGroupBox*>(w) != nullptr) {
            return optionsOf(w) != nullptr ? Kind::OptionFrame : Kind::Frame;
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label showing a pixmap is a Picture, one without is a text Label.
            return label->pixmap().isNull() ? Kind::Label : Kind::Picture;
        }
        if (qobject_cast<QCheckBox*>(w) != nullptr) {
            return Kind::CheckBox;
        }
        if (qobject_cast<QRadioButton*>(w) != nullptr) {
            return Kind::RadioButton;
        }
        if (qobject_cast<QPushButton*>(w) != nullptr) {
            return Kind::Button;
        }
        if (qobject_cast<SpeedButton*>(w) != nullptr) {
            return Kind::PictureButton;
        }
        if (qobject_cast<QSlider*>(w) != nullptr) {
            return Kind::Slider;
        }
        if (qobject_cast<QLineEdit*>(w) != nullptr) {
            return Kind::Edit;
        }
        if (qobject_cast<UpDown*>(w) != nullptr) {
            return Kind::UpDown;
        }
        if (auto* list = qobject_cast<QComboBox*>(w)) {
            return list->isEditable() ? Kind::EditableList : Kind::DropDownList;
        }
        if (qobject_cast<ListBox*>(w) != nullptr) {
            return Kind::ListBox;
        }
        // Only a frame drawn as a horizontal or vertical line is a Line; any other plain frame
        // ends in the throw.
        if (auto* line = qobject_cast<QFrame*>(w);
            line != nullptr &&
            (line->frameShape() == QFrame::HLine || line->frameShape() == QFrame::VLine)) {
            return Kind::Line;
        }
        throw std::logic_error("the control " + std::string(name) + " is of no kind");
    }

    // reachable has run barrierOf, whose Covered case is exactly the one where clickPoint finds
    // nothing, so the point is dereferenced only after that check.
    void click(std::string_view name) override {
        QWidget* w = reachable("click", name);
        QTest::mouseClick(w, Qt::LeftButton, {}, *clickPoint(w));
    }

    // For an option frame, index is the button's id in its group, the id itemIndex reads back
    // through checkedId; the option itself must be reachable, so a covered or hidden option is
    // refused even when its frame is not.
    void pick(std::string_view name, int index) override {
        if (QButtonGroup* options = optionsOf(reachable("pick an item of", name))) {
            QAbstractButton* option = options->button(index);
            if (option == nullptr) {
                throw std::out_of_range("no option " + std::to_string(index) + " of " +
                                        std::string(name));
            }
            const std::string optionName = std::string(name) + " option " + std::to_string(index);
            requireReachable("pick", optionName, barrierOf(option, optionName));
            QTest::mouseClick(option, Qt::LeftButton, {}, *clickPoint(option));
            return;
        }
        auto* list = as<QComboBox>(name);
        // setCurrentIndex alone does not raise activated, which Qt emits only for a user's choice,
        // so it is emitted here to look like a pick from the list.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    void moveSlider(std::string_view name, int position) override {
        // Held down, the thumb raises the move a drag raises.
        reachable("drag", name);
        auto* slider = as<QSlider>(name);
        slider->setSliderDown(true);
        slider->setSliderPosition(position);
        // Releasing the thumb ends the drag the way a real one ends, raising sliderReleased.
        slider->setSliderDown(false);
    }

    void type(std::string_view name, std::string_view text) override {
        QWidget* w = reachable("type into", name);
        QLineEdit* edit = qobject_cast<QLineEdit*>(w);
        // An editable combo box is typed into through its line edit; a non-editable one has none
        // and ends in the throw.
        if (auto* list = qobject_cast<QComboBox*>(w)) {
            edit = list->lineEdit();
        }
        if (edit == nullptr) {
            throw std::logic_error("no edit " + std::string(name));
        }
        w->setFocus(Qt::TabFocusReason);
        // Selecting everything first makes the typed text replace the old contents; empty text
        // sends Delete instead, since typing an empty string sends no key and would leave the text
        // in place.
        edit->selectAll();
        if (text.empty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, qText(text));
        }
    }

    void paste(std::string_view name, std::string_view text) override {
        reachable("paste into", name);
        auto* edit = as<QLineEdit>(name);
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        // The text goes through the system clipboard and stays there after the call.
        QGuiApplication::clipboard()->setText(qText(text));
        // Ctrl+V as the keyboard sends it: a control character, not the letter.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_V, QString(QChar(0x16)),
                            Qt::ControlModifier);
    }

    void clickArrow(std::string_view upDown, int direction) override {
        // The upper arrow fills the top half, the lower one the bottom half.
        reachable("click an arrow of", upDown);
        auto* arrows = as<UpDown>(upDown);
        // The probes sit 2 pixels below the top and 2 above the bottom: for a 16-pixel-high
        // control, y 2 for up and y 13 for down. Any direction that is not positive picks the
        // lower arrow.
        const int x = arrows->width() / 2;
        QWidget* arrow = arrows->childAt(x, direction > 0 ? 2 : arrows->height() - 3);
        if (arrow == nullptr) {
            throw std::logic_error("no arrow in " + std::string(upDown));
        }
        QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
    }

    void press(std::string_view name, Key key) override {
        // With an empty name the key goes to whatever holds the focus, with no reachability check.
        QWidget* w = name.empty() ? QApplication::focusWidget() : reachable("press a key on", name);
        if (w == nullptr) {
            throw std::logic_error("no control has the focus");
        }
        QTest::keyClick(w, qtKey(key));
    }

    // Focus is set directly, without a reachability check, with the reason keyboard navigation
    // gives.
    void focus(std::string_view name) override { widget(name)->setFocus(Qt::TabFocusReason); }

    std::string focused() const override {
        const QWidget* w = QApplication::focusWidget();
        // A focused widget outside this window reports no name.
        return w != nullptr && window_->isAncestorOf(w) ? nameOf(w, window_) : std::string();
    }

    void select(std::string_view name, const std::vector<int>& rows) override {
        reachable("select rows of", name);
        as<ListBox>(name)->selectRows(rows);
    }

    void showPage(std::string_view name) override {
        // Walks from the control up to the window and brings each enclosing sheet to the front, so
        // a control inside nested page controls is shown at every level.
        for (QWidget* w = widget(name); w != nullptr && w != window_; w = w->parentWidget()) {
            if (QTabWidget* pages = pagesOf(w)) {
                pages->setCurrentWidget(w);
            }
        }
    }

    void hover(std::string_view name) override {
        QWidget* w = widget(name);
        const QPointF inside = w->rect().center();
        // The enter event carries the middle point in the widget's, the window's and screen
        // coordinates, and is sent straight to the widget without moving the mouse.
        QEnterEvent enter(inside, w->mapTo(window_, inside), w->mapToGlobal(inside));
        QApplication::sendEvent(w, &enter);
    }

    void unhover(std::string_view name) override {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget(name), &leave);
    }

    DropAnswer drop(std::string_view name, const std::vector<std::string>& paths) override {
        QWidget* target = reachable("drop files onto", name);
        // For a ListBox the events are aimed at its viewport rather than the ListBox itself.
        if (auto* list = qobject_cast<ListBox*>(target)) {
            target = list->viewport();
        }
        // As a file manager offers its files: each name's bytes in the list of URLs. The drop
        // comes even after a refusal, to show that it then changes nothing.
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), fileUriList(paths));
        const DragAnswer answer = dragAndDrop(target, data, target->rect().center());
        // The drag counts as accepted only when both the enter and the move were accepted.
        return {answer.enterTaken && answer.moveTaken, answer.dropTaken};
    }

    void clickOpeningModal(std::string_view name,
                           const std::function<void(WindowDriver& modal)>& inside) override {
        bool ran = false;
        // When the click opens a window with its own event loop, this zero-delay timer fires
        // inside that loop, runs inside against a driver for the modal widget, then closes it if
        // still shown so the loop and the click can return.
        QTimer::singleShot(0, window_, [&] {
            ran = true;
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                throw std::logic_error("no window is shown modally");
            }
            QtWindowDriver driver(modal);
            inside(driver);
            if (modal->isVisible()) {
                modal->close();
            }
        });
        click(name);
        // ran stays false when no event loop ran the timer during the click, which is taken to
        // mean no modal window opened.
        if (!ran) {
            throw std::logic_error("the click on " + std::string(name) + " opened no window");
        }
    }

    void settle() override {
        // Posted events are delivered first, then the remaining pending events are processed, so
        // queued signals and deferred updates land before the test reads the window.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Tries the kinds in turn: edit text, the combo's current text, label, button, group title,
    // then a sheet's tab caption; any other widget gives an empty string.
    std::string text(std::string_view name) const override {
        QWidget* w = widget(name);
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
        return {};
    }

    bool checked(std::string_view name) const override {
        // A control that is not a button makes as throw logic_error.
        return as<QAbstractButton>(name)->isChecked();
    }

    int position(std::string_view name) const override {
        QWidget* w = widget(name);
        if (auto* upDown = qobject_cast<UpDown*>(w)) {
            // An UpDown reports storedPosition; any other control must be a slider, else as
            // throws.
            return upDown->storedPosition();
        }
        return as<QSlider>(name)->value();
    }

    std::pair<int, int> range(std::string_view name) const override {
        if (auto* upDown = qobject_cast<UpDown*>(widget(name))) {
            return {upDown->minimum(), upDown->maximum()};
        }
        const auto* slider = as<QSlider>(name);
        return {slider->minimum(), slider->maximum()};
    }

    int itemIndex(std::string_view name) const override {
        if (auto* pages = qobject_cast<QTabWidget*>(widget(name))) {
            return pages->currentIndex();
        }
        if (QButtonGroup* options = optionsOf(widget(name))) {
            // checkedId gives -1 when no option is checked, as currentIndex does for a combo box
            // with no current item.
            return options->checkedId();
        }
        return as<QComboBox>(name)->currentIndex();
    }

    std::vector<std::string> items(std::string_view name) const override {
        QWidget* w = widget(name);
        // A ListBox gives its items as UTF-8, an option frame each option's caption, and anything
        // else must be a combo box.
        if (auto* list = qobject_cast<ListBox*>(w)) {
            return list->itemsUtf8();
        }
        std::vector<std::string> texts;
        if (QButtonGroup* options = optionsOf(w)) {
            for (const QAbstractButton* option : options->buttons()) {
                texts.push_back(option->text().toStdString());
            }
            return texts;
        }
        auto* list = as<QComboBox>(name);
        for (int i = 0; i < list->count(); ++i) {
            texts.push_back(list->itemText(i).toStdString());
        }
        return texts;
    }

    // A page is visible while its tab shows, whichever page is in front.
    bool visible(std::string_view name) const override {
        QWidget* w = widget(name);
        if (QTabWidget* pages = pagesOf(w)) {
            // isTabVisible reports whether the tab is listed, not whether the sheet is in front;
            // for other widgets only their own hidden flag counts, not an ancestor's.
            return pages->isTabVisible(pages->indexOf(w));
        }
        return !w->isHidden();
    }
    bool enabled(std::string_view name) const override { return widget(name)->isEnabled(); }
    std::string barrier(std::string_view name) const override {
        // An empty string means the user can reach the control.
        return barrierOf(widget(name), name);
    }
    Place place(std::string_view name) const override {
        // Geometry is relative to the parent widget, not the window.
        const QRect g = widget(name)->geometry();
        return {g.left(), g.top(), g.width(), g.height()};
    }
    std::string hint(std::string_view name) const override {
        return widget(name)->toolTip().toStdString();
    }

    FontColour fontColour(std::string_view name) const override {
        // The colour the control was given, not the dimmed one a disabled control shows.
        const QColor shown = widget(name)->palette().color(QPalette::Active, QPalette::WindowText);
        // Only exactly (0, 0, 255) counts as link blue; a colour equal to the application's
        // disabled WindowText is the inactive caption colour, and any other is plain WindowText.
        if (shown == QColor(0, 0, 255)) {
            return FontColour::LinkBlue;
        }
        return shown == QApplication::palette().color(QPalette::Disabled, QPalette::WindowText)
                   ? FontColour::InactiveCaptionText
                   : FontColour::WindowText;
    }

    bool underlined(std::string_view name) const override {
        return widget(name)->font().underline();
    }

    bool captionFits(std::string_view name) const override {
        QWidget* w = widget(name);
        // Measures the shown text in the control's font against the full width, leaving no room
        // for margins or frames: a caption 80 pixels wide fits a control 80 wide, and empty text
        // always fits.
        return w->fontMetrics().horizontalAdvance(qText(text(name))) <= w->width();
    }

    std::string controlAt(int x, int y) const override {
        // x and y are window coordinates; childAt gives the deepest widget there, which nameOf
        // turns into its nearest named owner, or an empty string where there is none.
        return nameOf(window_->childAt(x, y), window_);
    }

    bool liesAbove(std::string_view upper, std::string_view lower) const override {
        QWidget* a = widget(upper);
        QWidget* b = widget(lower);
        if (a->parentWidget() != b->parentWidget()) {
            throw std::logic_error("the two controls lie in different parents");
        }
        // A parent's children list runs in stacking order, later entries drawn above earlier ones,
        // so a higher index means the control lies on top.
        const QObjectList& siblings = a->parentWidget()->children();
        return siblings.indexOf(a) > siblings.indexOf(b);
    }

  protected:
    // Why no user reaches the widget: a page not shown or a hidden or disabled widget on the
    // way up to the window, or another widget where a click on its middle would land.
    std::string barrierOf(QWidget* w, std::string_view name) const {
        // At each level the page test comes before the hidden test, since the page stack hides
        // every sheet but the current one; any page or hidden barrier up the chain is reported
        // before any disabled one.
        for (QWidget* at = w; at != nullptr && at != window_; at = at->parentWidget()) {
            if (QTabWidget* pages = pagesOf(at); pages != nullptr && pages->currentWidget() != at) {
                return barrierText(Barrier::PageNotShown, name, nameOf(at, window_));
            }
            if (at->isHidden()) {
                // The widget itself is named as the caller gave it, an ancestor by its nearest
                // named widget.
                return barrierText(Barrier::Hidden, name, at == w ? name : nameOf(at, window_));
            }
        }
        for (QWidget* at = w; at != nullptr && at != window_; at = at->parentWidget()) {
            if (at->testAttribute(Qt::WA_Disabled)) {
                return barrierText(Barrier::Disabled, name, at == w ? name : nameOf(at, window_));
            }
        }
        // Checked last: a shown, enabled widget with every probe point under another widget is
        // Covered, and the barrier names whatever lies on its middle.
        if (!clickPoint(w)) {
            const QWidget* top = window_->childAt(w->mapTo(window_, w->rect().center()));
            return barrierText(Barrier::Covered, name, nameOf(top, window_));
        }
        return {};
    }

    // Where a click reaches the widget: its middle, else the middle of an edge where it
    // shows; nothing when other widgets cover all of them.
    std::optional<QPoint> clickPoint(QWidget* w) const {
        const QRect r = w->rect();
        const QPoint c = r.center();
        // Five probes, 3 pixels inside each edge: for a 100 by 20 rect the centre is (49, 9), then
        // (3, 9), (96, 9), (49, 3) and (49, 16). A probe hits when the topmost widget there is w
        // or one of its descendants.
        for (const QPoint at : {c, QPoint(r.left() + 3, c.y()), QPoint(r.right() - 3, c.y()),
                                QPoint(c.x(), r.top() + 3), QPoint(c.x(), r.bottom() - 3)}) {
            const QWidget* top = window_->childAt(w->mapTo(window_, at));
            if (top == w || (top != nullptr && w->isAncestorOf(top))) {
                return at;
            }
        }
        return std::nullopt;
    }

    // The widget of the name, which a user must be able to reach for the action.
    QWidget* reachable(std::string_view action, std::string_view name) const {
        QWidget* w = widget(name);
        // The barrier, empty when nothing blocks, goes to requireReachable with the action and the
        // name.
        requireReachable(action, name, barrierOf(w, name));
        return w;
    }

    // By its name, or by its key in the tables for a control the window leaves unnamed.
    QWidget* find(std::string_view name) const {
        // findChild searches all descendants by objectName; only when that fails and the window is
        // a MainWindow does control look the name up in the tables, so a modal window's controls
        // are found by name alone.
        if (auto* w = window_->findChild<QWidget*>(qText(name))) {
            return w;
        }
        const auto* main = qobject_cast<const MainWindow*>(window_);
        return main != nullptr ? main->control(name) : nullptr;
    }

    QWidget* widget(std::string_view name) const {
        if (QWidget* w = find(name)) {
            return w;
        }
        // An unknown name throws out_of_range, while as throws logic_error for a control of the
        // wrong type.
        throw std::out_of_range("no control " + std::string(name));
    }

    template <typename T>
    T* as(std::string_view name) const {
        if (auto* w = qobject_cast<T*>(widget(name))) {
            return w;
        }
        throw std::logic_error("the control " + std::string(name) + " is of another kind");
    }

    // Not owned here; QtMainWindowDriver owns its window through owned_.
    QWidget* window_;
};

class QtMainWindowDriver : public MainWindowDriver, public QtWindowDriver {
  public:
    // Bases are built before members, so window.get() is read before owned_ takes the pointer
    // over.
    QtMainWindowDriver(std::unique_ptr<MainWindow> window)
        : QtWindowDriver(window.get()), owned_(std::move(window)) {}

    TMainForm& mainForm() override { return owned_->mainForm(); }

  private:
    std::unique_ptr<MainWindow> owned_;
};

}  // namespace

std::unique_ptr<MainWindowDriver> openMainWindow(Host& host, Seams& seams) {
    // The window is shown and must be exposed before the driver is made, so sizes and hit tests
    // through childAt see it on screen; a window never exposed throws runtime_error.
    auto window = std::make_unique<MainWindow>(host, seams);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        throw std::runtime_error("the main window was not shown");
    }
    return std::make_unique<QtMainWindowDriver>(std::move(window));
}

}  // namespace korvalen::test
