/*
 * Builds the Qt widgets for a form. walkTables drives a Builder through the ControlMaker
 * callbacks. For each row, make creates the widget under its parent: the window for a row with no
 * parent, or otherwise a widget the view already holds. So a parent row must be made before its
 * children. The Builder registers each widget in the WidgetView by name and applies the row's
 * state. The later callbacks open pages, raise widgets, place them, measure caption gaps and, in
 * report, bind a user-only signal to the form's rules.
 */
#include "tables/build_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QSvgRenderer>
#include <algorithm>
#include <functional>

#include "base/build_walk.h"
#include "controls/caption_gap.h"
#include "controls/digits_only.h"
#include "controls/list_box.h"
#include "controls/slider_tip.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "controls/whole_area.h"
#include "tables/widget_view.h"

namespace korvalen {
namespace {

// Side in pixels of a picture button's icon when the button also shows a caption.
constexpr int kCaptionedPictureSide = 20;
// Options in an option frame start 18 pixels down and each one sits 22 lower. For example, the
// third option (i = 2) has its top at 18 + 44 = 62.
constexpr int kOptionTop = 18;
constexpr int kOptionStep = 22;

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect qPlace(const Place& place) {
    return {place.left, place.top, place.width, place.height};
}

// A picture name becomes an SVG resource path; for example, "open" gives ":/icons/open.svg".
QString picturePath(std::string_view picture) {
    return QStringLiteral(":/icons/") + qText(picture) + QStringLiteral(".svg");
}

// The picture drawn whole into the first width pixels of a pixmap of size.
QPixmap renderedPicture(std::string_view picture, QSize size, int width) {
    // The pixmap has the full size, but the picture is scaled into only the first width pixels;
    // the rest stays transparent.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(picturePath(picture)).render(&painter, QRectF(0, 0, width, size.height()));
    return pixmap;
}

// Makes a control on a tab sheet opaque in the sheet's own colour, so that it covers the
// controls beneath it (Qt draws a control with no background of its own transparent).
void coverLikeTabSheet(QWidget* control) {
    // The style paints the sheet's colour with the frame of the page control; a frame drawn
    // larger than a small image leaves only that colour in it.
    QImage probe(8, 8, QImage::Format_ARGB32_Premultiplied);
    // The frame rectangle runs from -8 to 16 on each axis, so its edges fall outside the 8×8 image
    // and only the fill is left. Pixel (4, 4) therefore holds the sheet's colour.
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(control);
        frame.rect = QRect(-8, -8, 24, 24);
        control->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, control);
    }
    QColor sheet = probe.pixelColor(4, 4);
    // If the style painted nothing opaque there, the palette's Window colour is used instead.
    if (sheet.alpha() != 255) {
        sheet = control->palette().color(QPalette::Window);
    }
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, sheet);
    control->setPalette(palette);
    // Auto-fill paints the Window role, which now holds the sheet colour.
    control->setAutoFillBackground(true);
}

// A label's mouse coming or going, or a left click over it, as the form's event.
class LabelEvents : public QObject {
  public:
    // The filter is parented to the label, so it is destroyed with it. Each instance reports a
    // single kind of event.
    LabelEvents(QWidget* label, Event event, std::function<void()> sent)
        : QObject(label), event_(event), sent_(std::move(sent)) {
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter && event_ == Event::MouseEnter) {
            sent_();
        } else if (event->type() == QEvent::Leave && event_ == Event::MouseLeave) {
            sent_();
        } else if (event->type() == QEvent::MouseButtonRelease && event_ == Event::Click) {
            // A click is a left press and release over the label.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The release must be of the left button and fall inside the label, so a press that is
            // dragged off before release sends nothing.
            if (mouse->button() == Qt::LeftButton &&
                static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint())) {
                sent_();
            }
        }
        // The base filter returns false, so the label still receives every event it watched.
        return QObject::eventFilter(watched, event);
    }

  private:
    Event event_;
    std::function<void()> sent_;
};

// Implements the callbacks walkTables calls, in table order. Widgets are looked up through the
// view by name, so any row a callback refers to must already be made.
class Builder : public ControlMaker {
  public:
    Builder(Form& form, QWidget* window, WidgetView& view)
        : form_(form), window_(window), view_(view) {}

    void make(const Control& row) override {
        // An empty parent name means the top-level window.
        create(row, row.parent.empty() ? window_ : view_.widget(row.parent));
    }

    void stopTab(const Control&, std::span<const std::string_view>) override {
        // Tab follows the order the widgets are made in.
    }

    void openPage(const Control& pages, int page) override {
        // The row must name a page control that has been made; the page index selects its tab.
        qobject_cast<QTabWidget*>(view_.widget(pages.name))->setCurrentIndex(page);
    }

    void raise(const Control& row) override { view_.widget(row.name)->raise(); }

    Place captionGap(const Control& owner, int start, int length) override {
        const QRect gap = korvalen::captionGap(
            qobject_cast<QAbstractButton*>(view_.widget(owner.name)), start, length);
        // Converts the QRect from captionGap into a Place, field by field.
        return {gap.left(), gap.top(), gap.width(), gap.height()};
    }

    void setPlace(const Control& row, const Place& place) override {
        view_.widget(row.name)->setGeometry(qPlace(place));
    }

    void report(const Control& row, Event event) override;

  private:
    // Returns null for a kind that make does not know; such a row is neither named nor registered.
    QWidget* create(const Control& row, QWidget* parent) {
        QWidget* widget = make(row, parent);
        if (widget == nullptr) {
            return nullptr;
        }
        // The object name is set only for rows marked named, but every widget is added to the
        // view.
        if (row.named) {
            widget->setObjectName(qText(row.name));
        }
        // The widget must be in the view before setFontColour below, which looks it up by name.
        view_.add(row.name, widget);
        if (!row.hint.empty()) {
            widget->setToolTip(qText(row.hint));
        }
        if (!row.visible) {
            widget->setVisible(false);
        }
        if (!row.enabled) {
            widget->setEnabled(false);
        }
        if (!row.tabStop) {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        // Only a colour other than the default is written, so a control left at the default keeps
        // the application palette and has no colour property stored.
        if (row.fontColour != FontColour::WindowText) {
            view_.setFontColour(row.name, row.fontColour);
        }
        return widget;
    }

    QWidget* make(const Control& row, QWidget* parent) {
        const QString caption = qText(row.caption);
        const QRect place = qPlace(row.place);
        // Gives the control the row's place and returns it with its own type, so the calls that
        // follow can use it.
        const auto placed = [&place](auto* control) {
            control->setGeometry(place);
            return control;
        };
        switch (row.kind) {
            case Kind::Pages: {
                auto* pages = placed(new QTabWidget(parent));
                // When the tabs are wider than the control, scroll buttons appear instead of the
                // tabs being squeezed.
                pages->setUsesScrollButtons(true);
                return pages;
            }
            case Kind::Page: {
                // The parent must be the page control. The sheet gets no place of its own: the tab
                // widget sizes it.
                auto* pages = qobject_cast<QTabWidget*>(parent);
                auto* sheet = new QWidget(pages);
                pages->addTab(sheet, caption);
                return sheet;
            }
            case Kind::Frame: {
                auto* group = placed(new QGroupBox(caption, parent));
                if (row.opaque) {
                    // An opaque frame on a page takes the sheet's colour. Elsewhere it fills with
                    // the palette's Window colour.
                    if (insidePage(row)) {
                        coverLikeTabSheet(group);
                    } else {
                        group->setAutoFillBackground(true);
                    }
                }
                return group;
            }
            case Kind::OptionFrame: {
                auto* group = placed(new QGroupBox(caption, parent));
                auto* options = new QButtonGroup(group);
                for (std::size_t i = 0; i < row.items.size(); ++i) {
                    const int top = kOptionTop + kOptionStep * static_cast<int>(i);
                    auto* option = new WholeAreaRadioButton(qText(row.items[i]), group);
                    // Each option is inset 8 pixels, is 12 pixels narrower than the frame and is
                    // 17 pixels high.
                    option->setGeometry(8, top, place.width() - 12, 17);
                    // The option at row.position is checked; a position that matches no index
                    // leaves all of them unchecked.
                    option->setChecked(static_cast<int>(i) == row.position);
                    // An option's id is its index, so checkedId in the view reads the chosen
                    // index, or -1 when none is chosen.
                    options->addButton(option, static_cast<int>(i));
                }
                return group;
            }
            case Kind::Label: {
                auto* label = placed(new QLabel(caption, parent));
                label->setAlignment(row.align == Align::Centre  ? Qt::AlignCenter
                                    : row.align == Align::Right ? Qt::AlignRight | Qt::AlignVCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter);
                // Auto-size only widens the label, to its size hint. The property lets
                // WidgetView::setText widen it again later.
                if (row.autoSize) {
                    label->setProperty(kAutoSizeProperty, true);
                    label->resize(std::max(label->width(), label->sizeHint().width()),
                                  label->height());
                }
                return label;
            }
            case Kind::CheckBox: {
                auto* box = placed(new WholeAreaCheckBox(caption, parent));
                box->setChecked(row.checked);
                return box;
            }
            case Kind::RadioButton: {
                auto* button = placed(new WholeAreaRadioButton(caption, parent));
                button->setChecked(row.checked);
                return button;
            }
            case Kind::Button:
                return placed(new QPushButton(caption, parent));
            case Kind::PictureButton: {
                auto* button =
                    new SpeedButton(parent, "", picturePath(row.picture), place, row.flat);
                if (!caption.isEmpty()) {
                    button->setText(caption);
                    // With a caption, the icon shrinks to 20×20 and the text sits beside it.
                    button->setIconSize(QSize(kCaptionedPictureSide, kCaptionedPictureSide));
                    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                }
                if (!row.accessibleName.empty()) {
                    button->setAccessibleName(qText(row.accessibleName));
                }
                return button;
            }
            case Kind::Slider: {
                auto* slider = placed(new QSlider(Qt::Horizontal, parent));
                slider->setRange(row.min, row.max);
                slider->setValue(row.position);
                slider->setSingleStep(row.lineSize);
                slider->setPageStep(row.pageSize);
                slider->setTickPosition(QSlider::TicksBelow);
                // Ticks fall at every line step; for example, a range of 0 to 10 with a line size
                // of 2 gives six ticks.
                slider->setTickInterval(row.lineSize);
                if (row.positionTip) {
                    showPositionWhileDragged(slider);
                }
                return slider;
            }
            case Kind::Edit: {
                auto* edit = placed(new QLineEdit(caption, parent));
                // As the system's plain edit: nothing dragged from elsewhere lands in it.
                edit->setAcceptDrops(false);
                // A length of zero or less leaves Qt's own limit in place.
                if (row.maxLength > 0) {
                    edit->setMaxLength(row.maxLength);
                }
                if (row.digitsOnly) {
                    makeDigitsOnly(edit);
                }
                return edit;
            }
            case Kind::UpDown: {
                // The buddy edit must already be made. The up-down takes its place from that edit,
                // not from row.place.
                auto* edit = qobject_cast<QLineEdit*>(view_.widget(row.buddy));
                auto* upDown = new UpDown(edit, "", row.min, row.max, row.position);
                upDown->setWrap(row.wrap);
                upDown->setIncrement(row.increment);
                // Steps then reach the form only through stepRequested, which report binds to
                // userStep.
                upDown->leaveStepsToRules();
                return upDown;
            }
            case Kind::DropDownList: {
                auto* list = placed(new QComboBox(parent));
                for (const std::string_view item : row.items) {
                    list->addItem(qText(item));
                }
                // A position of -1 leaves no item chosen. At most 20 items show when the list
                // drops down.
                list->setCurrentIndex(row.position);
                list->setMaxVisibleItems(20);
                return list;
            }
            case Kind::EditableList: {
                auto* list = placed(new QComboBox(parent));
                list->setEditable(true);
                // Only the rules add to the history; Enter in the edit adds nothing.
                list->setInsertPolicy(QComboBox::NoInsert);
                // The same text may appear more than once in the history.
                list->setDuplicatesEnabled(true);
                // The typed text stays as typed until an entry is picked from the list: a
                // completer would complete it to an entry, or swap it for one that differs
                // only in letter case.
                list->setCompleter(nullptr);
                list->lineEdit()->setAcceptDrops(false);
                return list;
            }
            case Kind::ListBox: {
                auto* list = new ListBox(parent, "", place, row.multiSelect);
                // Lines are all measured as one unless the row asks for each line to be measured.
                list->setUniformItemSizes(!row.measureEachLine);
                return list;
            }
            case Kind::Line: {
                // A sunken line along the bottom edge, or the left one.
                auto* line = placed(new QFrame(parent));
                line->setFrameShape(row.vertical ? QFrame::VLine : QFrame::HLine);
                line->setFrameShadow(QFrame::Sunken);
                return line;
            }
            case Kind::Picture: {
                auto* picture = placed(new QLabel(parent));
                // Drawn whole within the part of its place that the parent shows.
                const int shown = std::min(place.width(), parent->width() - place.left());
                picture->setPixmap(renderedPicture(row.picture, place.size(), shown));
                return picture;
            }
        }
        // Reached only for a kind that no case above handles.
        return nullptr;
    }

    // Whether a page holds the control, at any depth.
    bool insidePage(const Control& row) const {
        // Walks up the parent names until find yields no row.
        for (const Control* parent = form_.find(row.parent); parent != nullptr;
             parent = form_.find(parent->parent)) {
            if (parent->kind == Kind::Page) {
                return true;
            }
        }
        return false;
    }

    static QButtonGroup* optionsOf(QWidget* frame) {
        // Finds the QButtonGroup that make gave an option frame as its direct child.
        return frame->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    }

    Form& form_;
    QWidget* window_;
    WidgetView& view_;
};

void Builder::report(const Control& row, Event event) {
    QWidget* widget = view_.widget(row.name);
    Form& form = form_;
    const std::string_view name = row.name;
    // The lambda holds the form itself, not the Builder, which is gone once buildControls returns.
    // name views row.name, so the row's text must outlast the widget.
    const auto sent = [&form, name, event] { form.userEvent(name, event); };
    switch (row.kind) {
        case Kind::RadioButton: {
            // A click that checks it, or an arrow key that moves the check to it.
            auto* button = qobject_cast<QAbstractButton*>(widget);
            // Fires only when the button is checked after the click; a click that leaves it
            // unchecked sends nothing.
            QObject::connect(button, &QAbstractButton::clicked, widget, [button, sent] {
                if (button->isChecked()) {
                    sent();
                }
            });
            break;
        }
        case Kind::OptionFrame:
            // The id of the clicked option is dropped; the rules read the index back through the
            // view.
            QObject::connect(optionsOf(widget), &QButtonGroup::idClicked, widget, sent);
            break;
        case Kind::DropDownList:
            // Picking an item, even the one already chosen.
            QObject::connect(qobject_cast<QComboBox*>(widget), &QComboBox::activated, widget, sent);
            break;
        case Kind::Edit:
            // textEdited comes only from typing, not from setText, so text written by a program
            // sends nothing.
            QObject::connect(qobject_cast<QLineEdit*>(widget), &QLineEdit::textEdited, widget,
                             sent);
            break;
        case Kind::EditableList:
            QObject::connect(qobject_cast<QComboBox*>(widget)->lineEdit(), &QLineEdit::textEdited,
                             widget, sent);
            break;
        case Kind::Slider: {
            // A key, a click beside the thumb, a drag or the wheel: the position has moved and
            // the value follows once the rule has run.
            auto* slider = qobject_cast<QSlider*>(widget);
            // actionTriggered comes before the value changes. For example, at value 5 a page step
            // of 10 moves the position to 15, which differs from 5, so the event is sent. At the
            // maximum a further key press leaves the position equal to the value, so nothing is
            // sent.
            QObject::connect(slider, &QSlider::actionTriggered, widget, [slider, sent] {
                if (slider->sliderPosition() != slider->value()) {
                    sent();
                }
            });
            break;
        }
        case Kind::UpDown:
            // Up-downs report to userStep with a direction, not to userEvent, so event is not
            // used.
            QObject::connect(qobject_cast<UpDown*>(widget), &UpDown::stepRequested, widget,
                             [&form, name](int direction) { form.userStep(name, direction); });
            break;
        case Kind::Label:
            // The filter is owned by the label; only the event asked for is reported.
            new LabelEvents(widget, event, sent);
            if (event == Event::Click) {
                widget->setCursor(Qt::PointingHandCursor);
            }
            break;
        default:
            // Every other kind is taken to be a button, and its clicked signal is bound.
            QObject::connect(qobject_cast<QAbstractButton*>(widget), &QAbstractButton::clicked,
                             widget, sent);
            break;
    }
}

}  // namespace

void buildControls(Form& form, QWidget* window, WidgetView& view) {
    // The builder lives only for the walk; the connections made in report outlive it.
    Builder builder(form, window, view);
    walkTables(form, builder);
}

}  // namespace korvalen
