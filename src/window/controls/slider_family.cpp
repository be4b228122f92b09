#include "controls/slider_family.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include "controls/build.h"
#include "controls/speed_button.h"
#include "controls/tag.h"
#include "sliders/slider_texts.h"

namespace korvalen {
namespace {

template <std::string (*Text)(int)>
std::string ignoringVersion(int position, int /*version*/) {
    return Text(position);
}

template <typename T>
T* named(const QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

const QString kMinusPicture = QStringLiteral(":/icons/step_minus.svg");
const QString kPlusPicture = QStringLiteral(":/icons/step_plus.svg");

}  // namespace

const std::array<SliderFamilyRow, 7> kSliderFamily{{
    {"TrackBarCBR", 0, 0, 13, 8, SliderHandler::TrackBarCBRChange, "LabelCBR",
     "SpeedButtonCBR_minus", 0, "SpeedButtonCBR_plus", 1, 1, cbrBitrateText, "ComboBoxLame", false},
    {"TrackBarSpeed", 3, 0, 9, 5, SliderHandler::TrackBarCBRChange, "LabelLame_q",
     "SpeedButtonSpeed_minus", 2, "SpeedButtonSpeed_plus", 3, 1, ignoringVersion<lameQualityText>,
     nullptr, false},
    {"TrackBarVBR", 4, 0, 9, 4, SliderHandler::TrackBarCBRChange, "LabelLame_v",
     "SpeedButtonVBR_minus", 4, "SpeedButtonVBR_plus", 5, 1, ignoringVersion<lameVbrQualityText>,
     nullptr, false},
    {"TrackBarAAC", 1, 10, 500, 100, SliderHandler::TrackBarAACChange, "LabelAAC",
     "SpeedButtonAAC_left", 6, "SpeedButtonAAC_right", 7, 10, ignoringVersion<faacQualityText>,
     nullptr, true},
    {"TrackBarWV", 1, 0, 3, 2, SliderHandler::TrackBarCBRChange, "LabelWV_q", "SpeedButtonWV_minus",
     8, "SpeedButtonWV_plus", 9, 1, ignoringVersion<wavPackQualityText>, nullptr, false},
    {"TrackBarWV_sn", 2, 0, 20, 10, SliderHandler::TrackBarCBRChange, "LabelWV_sn",
     "SpeedButtonWV_sn_minus", 10, "SpeedButtonWV_sn_plus", 11, 1,
     ignoringVersion<wavPackNoiseShapingText>, nullptr, false},
    {"TrackBarNero", 1, 16, 512, 128, SliderHandler::TrackBarNeroChange, "LabelNero",
     "SpeedButtonNero_minus", 12, "SpeedButtonNero_plus", 13, 10, ignoringVersion<neroBitrateText>,
     nullptr, false},
}};

const SliderFamilyRow* sliderFamilyRow(std::string_view slider) {
    for (const SliderFamilyRow& row : kSliderFamily) {
        if (row.slider == slider) {
            return &row;
        }
    }
    return nullptr;
}

const SliderFamilyRow* trackBarCBRChangeRow(int tag) {
    for (const SliderFamilyRow& row : kSliderFamily) {
        if (row.handler == SliderHandler::TrackBarCBRChange && row.tag == tag) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<StepTarget> stepButtonTarget(int tag) {
    for (const SliderFamilyRow& row : kSliderFamily) {
        if (row.minusTag == tag) {
            return StepTarget{&row, -1};
        }
        if (row.plusTag == tag) {
            return StepTarget{&row, +1};
        }
    }
    return std::nullopt;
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

SliderGroup makeSliderGroup(QWidget* group, const char* slider, const char* leftName,
                            const QString& left, const char* rightName, const QString& right) {
    const SliderFamilyRow& row = *sliderFamilyRow(slider);
    SliderGroup built{};
    built.slider = makeFamilySlider(group, slider, {8, 16, 284, 30});
    makeLabel(group, leftName, left, {8, 57, 84, 13});
    makeStepButton(group, row.minus, {96, 52, 22, 22});
    built.label = makeFamilyLabel(group, slider, {120, 57, 60, 13});
    makeStepButton(group, row.plus, {182, 52, 22, 22});
    makeLabel(group, rightName, right, {208, 57, 84, 13})
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return built;
}

QString sliderLabelText(const QWidget* root, const SliderFamilyRow& row, int position) {
    int version = -1;
    if (row.versionList != nullptr) {
        if (const auto* list = named<QComboBox>(root, row.versionList)) {
            version = list->currentIndex();
        }
    }
    return QString::fromStdString(row.text(position, version));
}

void showSliderPosition(const QWidget* root, const SliderFamilyRow& row) {
    const auto* slider = named<QSlider>(root, row.slider);
    if (slider == nullptr) {
        return;
    }
    if (auto* label = named<QLabel>(root, row.label)) {
        label->setText(sliderLabelText(root, row, slider->value()));
    }
    enableStepButtons(root, row);
}

void enableStepButtons(const QWidget* root, const SliderFamilyRow& row) {
    const auto* slider = named<QSlider>(root, row.slider);
    if (slider == nullptr) {
        return;
    }
    if (auto* minus = named<QWidget>(root, row.minus)) {
        minus->setEnabled(slider->value() > slider->minimum());
    }
    if (auto* plus = named<QWidget>(root, row.plus)) {
        plus->setEnabled(slider->value() < slider->maximum());
    }
}

void stepSlider(const QWidget* root, const SliderFamilyRow& row, int step) {
    auto* slider = named<QSlider>(root, row.slider);
    if (slider == nullptr) {
        return;
    }
    slider->setValue(slider->value() + step);
    enableStepButtons(root, row);
    if (row.stepRewritesLabel) {
        if (auto* label = named<QLabel>(root, row.label)) {
            label->setText(sliderLabelText(root, row, slider->value()));
        }
    }
}

}  // namespace korvalen
