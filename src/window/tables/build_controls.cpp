#include "tables/build_controls.h"

#include <QButtonGroup>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <algorithm>
#include <map>
#include <unordered_map>

#include "base/form.h"
#include "controls/build.h"
#include "controls/caption_gap.h"
#include "controls/digits_only.h"
#include "controls/list_box.h"
#include "controls/slider_tip.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "tables/widget_view.h"

namespace korvalen {
namespace {

constexpr int kCaptionedPictureSide = 20;
constexpr int kOptionTop = 18;
constexpr int kOptionStep = 22;
constexpr int kGapMinimumWidth = 24;
constexpr int kUpDownWidth = 16;

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect qPlace(const Place& place) {
    return {place.left, place.top, place.width, place.height};
}

QString picturePath(std::string_view picture) {
    return QStringLiteral(":/icons/") + qText(picture) + QStringLiteral(".svg");
}

QPixmap renderedPicture(std::string_view picture, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(picturePath(picture)).render(&painter);
    return pixmap;
}

// A label's mouse coming and going, and a left click over it, as the form's events.
class LabelEvents : public QObject {
  public:
    LabelEvents(QWidget* label, Form& form, std::string_view name)
        : QObject(label), form_(form), name_(name) {
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Enter:
                form_.userEvent(name_, Event::MouseEnter);
                break;
            case QEvent::Leave:
                form_.userEvent(name_, Event::MouseLeave);
                break;
            case QEvent::MouseButtonRelease: {
                // A click is a left press and release over the label.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                auto* label = static_cast<QWidget*>(watched);
                if (mouse->button() == Qt::LeftButton &&
                    label->rect().contains(mouse->position().toPoint())) {
                    form_.userEvent(name_, Event::Click);
                }
                break;
            }
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    Form& form_;
    std::string_view name_;
};

class Builder {
  public:
    Builder(Form& form, QWidget* window, WidgetView& view)
        : form_(form), window_(window), view_(view) {
        for (const std::span<const Control> table : form.tables()) {
            for (const Control& row : table) {
                if (row.kind == Kind::UpDown) {
                    upDowns_[row.buddy].push_back(&row);
                } else {
                    children_[row.parent].push_back(&row);
                }
            }
        }
    }

    void build(std::string_view parent, QWidget* container) {
        const auto found = children_.find(parent);
        if (found == children_.end()) {
            return;
        }
        const std::vector<const Control*>& rows = found->second;
        // Created in Tab order, so that Tab follows it; then stacked in row order.
        std::vector<const Control*> tabOrder = rows;
        std::stable_sort(tabOrder.begin(), tabOrder.end(), [&](const Control* a, const Control* b) {
            return tabKey(rows, a) < tabKey(rows, b);
        });
        for (const Control* row : tabOrder) {
            QWidget* widget = create(*row, container);
            if (widget == nullptr) {
                continue;
            }
            build(row->name, widget);
            if (row->kind == Kind::Pages && row->position > 0) {
                qobject_cast<QTabWidget*>(widget)->setCurrentIndex(row->position);
            }
            for (const Control* upDownRow : upDowns_[row->name]) {
                create(*upDownRow, container);
            }
        }
        for (const Control* row : rows) {
            if (row->kind != Kind::Page) {
                view_.widget(row->name)->raise();
            }
            if (!row->gap.owner.empty()) {
                placeOverCaption(*row);
            }
        }
    }

  private:
    static int tabKey(const std::vector<const Control*>& rows, const Control* row) {
        return row->tabOrder >= 0
                   ? row->tabOrder
                   : static_cast<int>(std::find(rows.begin(), rows.end(), row) - rows.begin());
    }

    QWidget* create(const Control& row, QWidget* parent) {
        QWidget* widget = make(row, parent);
        if (widget == nullptr) {
            return nullptr;
        }
        if (row.named) {
            widget->setObjectName(qText(row.name));
        }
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
        if (row.fontColour != FontColour::WindowText) {
            setFontColour(widget, row.fontColour);
        }
        bind(row, widget);
        return widget;
    }

    QWidget* make(const Control& row, QWidget* parent) {
        const QString caption = qText(row.caption);
        const QRect place = qPlace(row.place);
        switch (row.kind) {
            case Kind::Pages: {
                auto* pages = new QTabWidget(parent);
                pages->setGeometry(place);
                pages->setUsesScrollButtons(true);
                return pages;
            }
            case Kind::Page: {
                auto* pages = qobject_cast<QTabWidget*>(parent);
                auto* sheet = new QWidget(pages);
                pages->addTab(sheet, caption);
                return sheet;
            }
            case Kind::Frame: {
                QGroupBox* group = makeGroupBox(parent, "", caption, place);
                if (row.opaque) {
                    if (insidePage(row)) {
                        coverLikeTabSheet(group);
                    } else {
                        group->setAutoFillBackground(true);
                    }
                }
                return group;
            }
            case Kind::OptionFrame: {
                QGroupBox* group = makeGroupBox(parent, "", caption, place);
                auto* options = new QButtonGroup(group);
                for (std::size_t i = 0; i < row.items.size(); ++i) {
                    const int top = kOptionTop + kOptionStep * static_cast<int>(i);
                    QRadioButton* option = makeRadioButton(group, "", qText(row.items[i]),
                                                           {8, top, place.width() - 12, 17},
                                                           static_cast<int>(i) == row.position);
                    options->addButton(option, static_cast<int>(i));
                }
                return group;
            }
            case Kind::Label: {
                QLabel* label = makeLabel(parent, "", caption, place);
                label->setAlignment(row.align == Align::Centre  ? Qt::AlignCenter
                                    : row.align == Align::Right ? Qt::AlignRight | Qt::AlignVCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter);
                if (row.autoSize) {
                    label->setProperty(kAutoSizeProperty, true);
                    label->resize(std::max(label->width(), label->sizeHint().width()),
                                  label->height());
                }
                return label;
            }
            case Kind::CheckBox:
                return makeCheckBox(parent, "", caption, place, row.checked);
            case Kind::RadioButton:
                return makeRadioButton(parent, "", caption, place, row.checked);
            case Kind::Button: {
                auto* button = new QPushButton(caption, parent);
                button->setGeometry(place);
                return button;
            }
            case Kind::PictureButton: {
                auto* button =
                    new SpeedButton(parent, "", picturePath(row.picture), place, row.flat);
                if (!caption.isEmpty()) {
                    button->setText(caption);
                    button->setIconSize(QSize(kCaptionedPictureSide, kCaptionedPictureSide));
                    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                }
                if (!row.accessibleName.empty()) {
                    button->setAccessibleName(qText(row.accessibleName));
                }
                return button;
            }
            case Kind::Slider: {
                QSlider* slider = makeTrackBar(parent, "", row.min, row.max, row.position, place,
                                               row.lineSize, row.pageSize);
                if (row.positionTip) {
                    showPositionWhileDragged(slider);
                }
                return slider;
            }
            case Kind::Edit: {
                QLineEdit* edit = makeEdit(parent, "", caption, place);
                if (row.maxLength > 0) {
                    edit->setMaxLength(row.maxLength);
                }
                if (row.digitsOnly) {
                    makeDigitsOnly(edit);
                }
                return edit;
            }
            case Kind::UpDown: {
                auto* edit = qobject_cast<QLineEdit*>(view_.widget(row.buddy));
                auto* upDown = new UpDown(edit, "", row.min, row.max, row.position);
                upDown->setWrap(row.wrap);
                upDown->setIncrement(row.increment);
                upDown->leaveStepsToRules();
                return upDown;
            }
            case Kind::DropDownList: {
                QStringList items;
                for (const std::string_view item : row.items) {
                    items.append(qText(item));
                }
                return makeDropDownList(parent, "", items, row.position, place);
            }
            case Kind::EditableList: {
                auto* list = new QComboBox(parent);
                list->setGeometry(place);
                list->setEditable(true);
                // Only the rules add to the history; Enter in the edit adds nothing.
                list->setInsertPolicy(QComboBox::NoInsert);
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
                list->setUniformItemSizes(!row.measureEachLine);
                return list;
            }
            case Kind::Line:
                return makeBevel(parent, "", place, row.vertical);
            case Kind::Picture: {
                QLabel* picture = makeLabel(parent, "", QString(), place);
                picture->setPixmap(renderedPicture(row.picture, place.size()));
                return picture;
            }
        }
        return nullptr;
    }

    // Whether a page holds the control, at any depth.
    bool insidePage(const Control& row) const {
        for (const Control* parent = form_.find(row.parent); parent != nullptr;
             parent = form_.find(parent->parent)) {
            if (parent->kind == Kind::Page) {
                return true;
            }
        }
        return false;
    }

    // Lays the control over the blanks of its owner's caption, as this font draws them. Blanks
    // that open the caption are taken whole, from where its text starts; between words, an edit
    // with its up-down keeps two pixels clear on either side, so that the arrows' frame does not
    // touch them, and a control alone keeps one.
    void placeOverCaption(const Control& row) {
        auto* owner = qobject_cast<QAbstractButton*>(view_.widget(row.gap.owner));
        QWidget* widget = view_.widget(row.name);
        const QRect gap = captionGap(owner, row.gap.start, row.gap.length);
        const bool withUpDown = !upDowns_[row.name].empty();
        const int upDown = withUpDown ? kUpDownWidth : 0;
        const int inset = row.gap.start == 0 ? 0 : (withUpDown ? 2 : 1);
        const int height = row.place.height;
        widget->setGeometry(gap.left() + inset, gap.center().y() - height / 2,
                            std::max(gap.width() - 2 * inset - upDown, kGapMinimumWidth), height);
        for (const Control* upDownRow : upDowns_[row.name]) {
            const QRect edit = widget->geometry();
            view_.widget(upDownRow->name)
                ->setGeometry(edit.right() + 1, edit.top(), kUpDownWidth, edit.height());
        }
    }

    void bind(const Control& row, QWidget* widget) {
        Form& form = form_;
        const std::string_view name = row.name;
        const auto on = [&form, name](Event event) {
            return [&form, name, event] { form.userEvent(name, event); };
        };
        switch (row.kind) {
            case Kind::Button:
            case Kind::PictureButton:
            case Kind::CheckBox:
                if (form.binds(name, Event::Click)) {
                    QObject::connect(qobject_cast<QAbstractButton*>(widget),
                                     &QAbstractButton::clicked, widget, on(Event::Click));
                }
                break;
            case Kind::RadioButton:
                // A click that checks it, or an arrow key that moves the check to it.
                if (form.binds(name, Event::Click)) {
                    auto* button = qobject_cast<QAbstractButton*>(widget);
                    QObject::connect(button, &QAbstractButton::clicked, widget,
                                     [button, click = on(Event::Click)] {
                                         if (button->isChecked()) {
                                             click();
                                         }
                                     });
                }
                break;
            case Kind::OptionFrame:
                if (form.binds(name, Event::Click)) {
                    QObject::connect(optionsOf(widget), &QButtonGroup::idClicked, widget,
                                     on(Event::Click));
                }
                break;
            case Kind::DropDownList:
                // Picking an item, even the one already chosen.
                if (form.binds(name, Event::Change)) {
                    QObject::connect(qobject_cast<QComboBox*>(widget), &QComboBox::activated,
                                     widget, on(Event::Change));
                }
                break;
            case Kind::Edit:
                if (form.binds(name, Event::Change)) {
                    QObject::connect(qobject_cast<QLineEdit*>(widget), &QLineEdit::textEdited,
                                     widget, on(Event::Change));
                }
                break;
            case Kind::EditableList:
                if (form.binds(name, Event::Change)) {
                    QObject::connect(qobject_cast<QComboBox*>(widget)->lineEdit(),
                                     &QLineEdit::textEdited, widget, on(Event::Change));
                }
                break;
            case Kind::Slider:
                // A key, a click beside the thumb, a drag or the wheel: the position has moved
                // and the value follows once the rule has run.
                if (form.binds(name, Event::Change)) {
                    auto* slider = qobject_cast<QSlider*>(widget);
                    QObject::connect(slider, &QSlider::actionTriggered, widget,
                                     [slider, change = on(Event::Change)] {
                                         if (slider->sliderPosition() != slider->value()) {
                                             change();
                                         }
                                     });
                }
                break;
            case Kind::UpDown:
                QObject::connect(qobject_cast<UpDown*>(widget), &UpDown::stepRequested, widget,
                                 [&form, name](int direction) { form.userStep(name, direction); });
                break;
            case Kind::Label:
                if (form.binds(name, Event::Click) || form.binds(name, Event::MouseEnter) ||
                    form.binds(name, Event::MouseLeave)) {
                    new LabelEvents(widget, form, name);
                    if (form.binds(name, Event::Click)) {
                        widget->setCursor(Qt::PointingHandCursor);
                    }
                }
                break;
            default:
                break;
        }
    }

    static QButtonGroup* optionsOf(QWidget* frame) {
        return frame->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    }

    Form& form_;
    QWidget* window_;
    WidgetView& view_;
    std::unordered_map<std::string_view, std::vector<const Control*>> children_;
    std::unordered_map<std::string_view, std::vector<const Control*>> upDowns_;
};

}  // namespace

void buildControls(Form& form, QWidget* window, WidgetView& view) {
    Builder(form, window, view).build("", window);
}

}  // namespace korvalen
