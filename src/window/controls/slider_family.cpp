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

template <std::string (*Text)(int)>
std::string ignoringVersion(int position, int /*version*/) {
    return Text(position);
}

const QString kMinusPicture = QStringLiteral(":/icons/step_minus.svg");
const QString kPlusPicture = QStringLiteral(":/icons/step_plus.svg");

}  // namespace

const std::array<SliderFamilyRow, 7> kSliderFamily{{
    {"TrackBarCBR", 0, 0, 13, 8, "LabelCBR", "SpeedButtonCBR_minus", 0, "SpeedButtonCBR_plus", 1, 1,
     cbrBitrateText, false},
    {"TrackBarSpeed", 3, 0, 9, 5, "LabelLame_q", "SpeedButtonSpeed_minus", 2,
     "SpeedButtonSpeed_plus", 3, 1, ignoringVersion<lameQualityText>, false},
    {"TrackBarVBR", 4, 0, 9, 4, "LabelLame_v", "SpeedButtonVBR_minus", 4, "SpeedButtonVBR_plus", 5,
     1, ignoringVersion<lameVbrQualityText>, false},
    {"TrackBarAAC", 1, 10, 500, 100, "LabelAAC", "SpeedButtonAAC_left", 6, "SpeedButtonAAC_right",
     7, 10, ignoringVersion<faacQualityText>, true},
    {"TrackBarWV", 1, 0, 3, 2, "LabelWV_q", "SpeedButtonWV_minus", 8, "SpeedButtonWV_plus", 9, 1,
     ignoringVersion<wavPackQualityText>, false},
    {"TrackBarWV_sn", 2, 0, 20, 10, "LabelWV_sn", "SpeedButtonWV_sn_minus", 10,
     "SpeedButtonWV_sn_plus", 11, 1, ignoringVersion<wavPackNoiseShapingText>, false},
    {"TrackBarNero", 1, 16, 512, 128, "LabelNero", "SpeedButtonNero_minus", 12,
     "SpeedButtonNero_plus", 13, 10, ignoringVersion<neroBitrateText>, false},
}};

const SliderFamilyRow* sliderFamilyRow(std::string_view slider) {
    for (const SliderFamilyRow& row : kSliderFamily) {
        if (row.slider == slider) {
            return &row;
        }
    }
    return nullptr;
}

QSlider* makeFamilySlider(QWidget* parent, const char* slider, QRect place) {
    const SliderFamilyRow& row = *sliderFamilyRow(slider);
    QSlider* built = makeTrackBar(parent, row.slider, row.min, row.max, row.position, place,
                                  row.lineSize, row.lineSize);
    setTag(built, row.tag);
    return built;
}

QLabel* makeFamilyLabel(QWidget* parent, const char* slider, QRect place) {
    const SliderFamilyRow& row = *sliderFamilyRow(slider);
    // The version list starts on the automatic version, which reads as MPEG-1.
    const std::string text = row.text(row.position, -1);
    QLabel* label = makeLabel(parent, row.label, QString::fromStdString(text), place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

SpeedButton* makeStepButton(QWidget* parent, const char* button, QRect place) {
    const std::string_view name = button;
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
    built.row = sliderFamilyRow(slider);
    built.slider = makeFamilySlider(group, slider, {8, 16, 284, 30});
    makeLabel(group, leftName, left, {8, 57, 84, 13});
    built.minus = makeStepButton(group, built.row->minus, {96, 52, 22, 22});
    built.label = makeFamilyLabel(group, slider, {120, 57, 60, 13});
    built.plus = makeStepButton(group, built.row->plus, {182, 52, 22, 22});
    makeLabel(group, rightName, right, {208, 57, 84, 13})
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return built;
}

void bindSliderFamily(const SliderControls& family, QObject* context,
                      const std::function<void(QObject* slider)>& change,
                      const std::function<void(QObject* button)>& step) {
    QSlider* slider = family.slider;
    QObject::connect(slider, &QSlider::valueChanged, context,
                     guarded([slider, change] { change(slider); }));
    for (SpeedButton* button : {family.minus, family.plus}) {
        QObject::connect(button, &SpeedButton::clicked, context,
                         guarded([button, step] { step(button); }));
    }
}

QString sliderLabelText(const SliderControls& family, int position) {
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
    family.slider->setValue(family.slider->value() + step);
    enableStepButtons(family);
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
