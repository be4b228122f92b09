/*
 * Builds the slider family's controls from their rows and connects them to their panel's handlers.
 * makeSliderGroup lays out one group: the slider, the step buttons, the value label and the two
 * end texts. It returns the controls in a SliderControls. bindSliderFamily connects the slider and
 * buttons to the handlers. These handlers then find their family with familyOfSliderTag or
 * stepByButtonTag and update it through showSliderPosition or stepSlider.
 */
#include "controls/slider_family.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include "controls/build.h"
#include "controls/speed_button.h"
#include "controls/tag.h"
#include "qt/application.h"
#include "sliders/slider_texts.h"

namespace korvalen {
namespace {

const QString kMinusPicture = QStringLiteral(":/icons/step_minus.svg");
const QString kPlusPicture = QStringLiteral(":/icons/step_plus.svg");

// A string_view need not end in a null, so it is copied into a QByteArray whose constData can be
// passed as a const char*.
QByteArray nameOf(std::string_view name) {
    return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QSlider* makeFamilySlider(QWidget* parent, const char* slider, QRect place) {
    const SliderFamilyRow& row = sliderFamilyRow(slider);
    QSlider* built = makeTrackBar(parent, slider, row.min, row.max, row.position, place,
                                  row.lineSize, row.lineSize);
    setTag(built, row.tag);
    return built;
}

QLabel* makeFamilyLabel(QWidget* parent, const char* slider, QRect place) {
    const SliderFamilyRow& row = sliderFamilyRow(slider);
    QLabel* label = makeLabel(
        parent, nameOf(row.label).constData(),
        QString::fromUtf8(row.startText.data(), static_cast<qsizetype>(row.startText.size())),
        place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

SpeedButton* makeStepButton(QWidget* parent, const char* button, QRect place) {
    const std::string_view name = button;
    // The first row naming the button as minus or plus wins; a name in no row gives null.
    for (const SliderFamilyRow& row : kSliderFamily) {
        if (name == row.minus || name == row.plus) {
            const bool minus = name == row.minus;
            auto* built =
                new SpeedButton(parent, button, minus ? kMinusPicture : kPlusPicture, place);
            setTag(built, minus ? row.minusTag : row.plusTag);
            // They carry no hint; a screen reader still says what they do.
            built->setAccessibleName(minus ? QStringLiteral("1段階下げる")
                                           : QStringLiteral("1段階上げる"));
            return built;
        }
    }
    return nullptr;
}

SliderControls makeSliderGroup(QWidget* group, const char* slider, const char* leftName,
                               const QString& left, const char* rightName, const QString& right) {
    SliderControls built;
    built.row = &sliderFamilyRow(slider);
    // In the 300-wide box: the slider spans x 8–292; below it are the left text (8–92), minus
    // (96–118), value label (120–180), plus (182–204) and right text (208–292).
    built.slider = makeFamilySlider(group, slider, {8, 16, 284, 30});
    // The end texts are not kept in the result; their names and captions come from the caller, not
    // the row.
    makeLabel(group, leftName, left, {8, 57, 84, 13});
    built.minus = makeStepButton(group, nameOf(built.row->minus).constData(), {96, 52, 22, 22});
    built.label = makeFamilyLabel(group, slider, {120, 57, 60, 13});
    built.plus = makeStepButton(group, nameOf(built.row->plus).constData(), {182, 52, 22, 22});
    makeLabel(group, rightName, right, {208, 57, 84, 13})
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return built;
}

void bindSliderFamily(const SliderControls& family, QObject* context,
                      const std::function<void(QObject* slider)>& change,
                      const std::function<void(QObject* button)>& step) {
    QSlider* slider = family.slider;
    // Lambdas capture the sender pointer so the handler gets it directly; the connections end when
    // context is destroyed.
    QObject::connect(slider, &QSlider::valueChanged, context,
                     guarded([slider, change] { change(slider); }));
    for (SpeedButton* button : {family.minus, family.plus}) {
        QObject::connect(button, &SpeedButton::clicked, context,
                         guarded([button, step] { step(button); }));
    }
}

QString sliderLabelText(const SliderControls& family, int position) {
    // A family with no version list passes -1 as the version.
    const int version = family.versionList != nullptr ? family.versionList->currentIndex() : -1;
    return QString::fromStdString(family.row->text(position, version));
}

void showSliderPosition(const SliderControls& family) {
    family.label->setText(sliderLabelText(family, family.slider->value()));
    enableStepButtons(family);
}

void enableStepButtons(const SliderControls& family) {
    const QSlider* slider = family.slider;
    family.minus->setEnabled(slider->value() > slider->minimum());
    family.plus->setEnabled(slider->value() < slider->maximum());
}

void stepSlider(const SliderControls& family, int step) {
    // QSlider clamps the value to its range and emits valueChanged only if it changed, so the
    // bound change handler runs before the lines below.
    family.slider->setValue(family.slider->value() + step);
    enableStepButtons(family);
    // The label is written again only for rows that ask for it.
    if (family.row->stepRewritesLabel) {
        family.label->setText(sliderLabelText(family, family.slider->value()));
    }
}

const SliderControls* familyOfSliderTag(std::initializer_list<const SliderControls*> families,
                                        int tag) {
    for (const SliderControls* family : families) {
        if (family->row->tag == tag) {
            return family;
        }
    }
    return nullptr;
}

void stepByButtonTag(std::initializer_list<const SliderControls*> families, int tag) {
    // The first family with a matching minus or plus Tag is stepped, and the search stops there.
    for (const SliderControls* family : families) {
        if (family->row->minusTag == tag) {
            stepSlider(*family, -1);
            return;
        }
        if (family->row->plusTag == tag) {
            stepSlider(*family, +1);
            return;
        }
    }
}

}  // namespace korvalen
