/*
 * Builds the window's standard controls and adjusts a few of their visual and focus states. Each
 * make function creates a Qt control under its parent, names and places it through placed, then
 * sets only what that kind needs. coverLikeTabSheet samples the style's tab page colour and fills
 * a control with it. setTabStops saves focus policies in a dynamic property and restores them
 * later. setFontColour records the chosen colour on the control so fontColourOf can read it back.
 */
#include "controls/build.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

#include "controls/whole_area.h"

namespace korvalen {
namespace {

// The name is read as Latin-1, so it should be plain ASCII-range text; the control is returned so
// each builder can go on setting it up.
template <typename W>
W* placed(W* control, const char* name, QRect place) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

}  // namespace

QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect place) {
    return placed(new QGroupBox(caption, parent), name, place);
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect place,
                        bool checked) {
    auto* box = placed(new WholeAreaCheckBox(caption, parent), name, place);
    box->setChecked(checked);
    return box;
}

QRadioButton* makeRadioButton(QWidget* parent, const char* name, const QString& caption,
                              QRect place, bool checked) {
    auto* button = placed(new WholeAreaRadioButton(caption, parent), name, place);
    button->setChecked(checked);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect place) {
    return placed(new QLabel(caption, parent), name, place);
}

QComboBox* makeDropDownList(QWidget* parent, const char* name, const QStringList& items,
                            int itemIndex, QRect place) {
    // Items are added before the index is set, so itemIndex refers to the list just filled.
    auto* list = placed(new QComboBox(parent), name, place);
    list->addItems(items);
    list->setCurrentIndex(itemIndex);
    // Up to 20 items show in the open list before it scrolls.
    list->setMaxVisibleItems(20);
    return list;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* edit = placed(new QLineEdit(text, parent), name, place);
    // As the system's plain edit: nothing dragged from elsewhere lands in it.
    edit->setAcceptDrops(false);
    return edit;
}

QSlider* makeTrackBar(QWidget* parent, const char* name, int min, int max, int position,
                      QRect place, int lineSize, int pageSize) {
    auto* slider = placed(new QSlider(Qt::Horizontal, parent), name, place);
    slider->setRange(min, max);
    slider->setValue(position);
    slider->setSingleStep(lineSize);
    slider->setPageStep(pageSize);
    slider->setTickPosition(QSlider::TicksBelow);
    // One tick per line step: with lineSize 5 over 0..100 there are ticks at 0, 5, 10 and so on.
    slider->setTickInterval(lineSize);
    return slider;
}

QFrame* makeBevel(QWidget* parent, const char* name, QRect place, bool vertical) {
    auto* line = placed(new QFrame(parent), name, place);
    line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void coverLikeTabSheet(QWidget* control) {
    // The style paints the sheet's colour with the frame of the page control; a frame drawn
    // larger than a small image leaves only that colour in it.
    QImage probe(8, 8, QImage::Format_ARGB32_Premultiplied);
    // Starting transparent lets the alpha check below tell whether the style painted anything at
    // the sampled pixel.
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(control);
        // The frame spans -8..15 on both axes, so its edges fall outside the 8×8 probe and every
        // probe pixel, including (4,4), lies in the frame's interior.
        frame.rect = QRect(-8, -8, 24, 24);
        control->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, control);
    }
    QColor sheet = probe.pixelColor(4, 4);
    // A style that fills nothing, or only partly, leaves a non-opaque pixel; the control then
    // keeps its own window colour, but is still made opaque.
    if (sheet.alpha() != 255) {
        sheet = control->palette().color(QPalette::Window);
    }
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, sheet);
    control->setPalette(palette);
    // Without this the Window colour set above would never be painted behind the control.
    control->setAutoFillBackground(true);
}

void setTabStops(QWidget* container, bool stops) {
    // A control taken out keeps its own focus policy in a property until it is given back.
    static const char* const kKept = "focusPolicyWhileCovered";
    // findChildren searches recursively, so controls nested in inner containers are changed too.
    for (QWidget* control : container->findChildren<QWidget*>()) {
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

namespace {
// The colour as the tables name it, kept with the control.
constexpr const char* kFontColour = "fontColour";
}  // namespace

void setFontColour(QWidget* control, FontColour colour) {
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
            // Fixed pure blue, taken from neither the system palette nor its state.
            text = QColor(0, 0, 255);
            break;
    }
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, text);
    control->setPalette(palette);
    // The enum's integer is stored so fontColourOf can read back the choice rather than compare
    // palette colours.
    control->setProperty(kFontColour, static_cast<int>(colour));
}

FontColour fontColourOf(const QWidget* control) {
    // On a control that was never given a colour, the property is invalid, toInt gives 0, and the
    // result is the enumerator whose value is 0.
    return static_cast<FontColour>(control->property(kFontColour).toInt());
}

}  // namespace korvalen
