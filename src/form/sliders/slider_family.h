#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/control.h"
#include "lang/catalog.h"
#include "sliders/slider_texts.h"

// The slider family: the seven sliders of the encoder panels, each with a value label and a
// minus and a plus step button. After every change of position the label is rewritten and
// each step button is enabled exactly when a step in its direction is possible.
namespace korvalen {

class Form;
class FormView;

struct SliderFamilyRow {
    std::string_view slider;
    int tag;
    int min;
    int max;
    int position;  // at start
    std::string_view label;
    std::string_view startText;  // the label's caption at start
    std::string_view minus;
    int minusTag;
    std::string_view plus;
    int plusTag;
    int lineSize;  // the arrow and page keys' step, and the tick interval
    // Bound to TrackBarCBRChange, which finds the slider by its Tag; the others have change
    // rules of their own.
    bool sharedChange;
    // The drop-down list whose item index the label's text depends on (the MPEG version of
    // the CBR slider); empty for the others.
    std::string_view versionList;
    // The label's text at a position under a version (the version list's item index, -1 for
    // a slider that has none).
    std::string (*text)(int position, int version);
    // Whether a click on a step button writes the label again itself.
    bool stepRewritesLabel;
};

namespace slider_texts {
std::string cbr(int position, int version);
std::string lameQuality(int position, int version);
std::string lameVbrQuality(int position, int version);
std::string faacQuality(int position, int version);
std::string wavPackQuality(int position, int version);
std::string wavPackNoiseShaping(int position, int version);
std::string neroBitrate(int position, int version);
}  // namespace slider_texts

// Where TrackBarCBR starts, and the MPEG version ComboBoxLame starts on (自動): LabelCBR starts
// with the bitrate there.
inline constexpr int kCbrStartPosition = 8;
inline constexpr int kLameStartVersion = 3;

inline constexpr std::array<SliderFamilyRow, 7> kSliderFamily{{
    {names::TrackBarCBR, 0, 0, 13, kCbrStartPosition, names::LabelCBR,
     cbrBitrateLabel(kCbrStartPosition, kLameStartVersion), names::SpeedButtonCBR_minus, 0,
     names::SpeedButtonCBR_plus, 1, 1, true, names::ComboBoxLame, slider_texts::cbr, false},
    {names::TrackBarSpeed, 3, 0, 9, 5, names::LabelLame_q, N_("標準(5)"),
     names::SpeedButtonSpeed_minus, 2, names::SpeedButtonSpeed_plus, 3, 1, true, "",
     slider_texts::lameQuality, false},
    {names::TrackBarVBR, 4, 0, 9, 4, names::LabelLame_v, N_("標準(4)"), names::SpeedButtonVBR_minus,
     4, names::SpeedButtonVBR_plus, 5, 1, true, "", slider_texts::lameVbrQuality, false},
    {names::TrackBarAAC, 1, 10, 500, 100, names::LabelAAC, "100", names::SpeedButtonAAC_left, 6,
     names::SpeedButtonAAC_right, 7, 10, false, "", slider_texts::faacQuality, true},
    {names::TrackBarWV, 1, 0, 3, 2, names::LabelWV_q, N_("  高品質"), names::SpeedButtonWV_minus, 8,
     names::SpeedButtonWV_plus, 9, 1, true, "", slider_texts::wavPackQuality, false},
    {names::TrackBarWV_sn, 2, 0, 20, 10, names::LabelWV_sn, N_("無効"),
     names::SpeedButtonWV_sn_minus, 10, names::SpeedButtonWV_sn_plus, 11, 1, true, "",
     slider_texts::wavPackNoiseShaping, false},
    {names::TrackBarNero, 1, 16, 512, 128, names::LabelNero, "128kbps",
     names::SpeedButtonNero_minus, 12, names::SpeedButtonNero_plus, 13, 10, false, "",
     slider_texts::neroBitrate, false},
}};

// The row of a slider of the family. A name outside it throws: in a table, the table then
// does not compile.
constexpr const SliderFamilyRow& sliderFamilyRow(std::string_view slider) {
    for (const SliderFamilyRow& row : kSliderFamily) {
        if (row.slider == slider) {
            return row;
        }
    }
    throw std::out_of_range("no slider of the family is named " + std::string(slider));
}

// Table rows for the family's controls: the slider with its range, start position, Tag and
// step sizes; the label with its start text, centred; a step button with its Tag and picture.
constexpr Control familySlider(std::string_view name, std::string_view parent, Place place) {
    const SliderFamilyRow& row = sliderFamilyRow(name);
    return slider(name, parent, row.min, row.max, row.position, place)
        .tagged(row.tag)
        .steps(row.lineSize, row.lineSize);
}
constexpr Control familyLabel(std::string_view slider, std::string_view parent, Place place) {
    const SliderFamilyRow& row = sliderFamilyRow(slider);
    return label(row.label, parent, row.startText, place).aligned(Align::Centre);
}
constexpr Control stepButton(std::string_view name, std::string_view parent, Place place) {
    for (const SliderFamilyRow& row : kSliderFamily) {
        // They carry no hint; a screen reader still says what they do.
        if (name == row.minus) {
            return pictureButton(name, parent, "step_minus", place)
                .tagged(row.minusTag)
                .spoken(N_("1段階下げる"));
        }
        if (name == row.plus) {
            return pictureButton(name, parent, "step_plus", place)
                .tagged(row.plusTag)
                .spoken(N_("1段階上げる"));
        }
    }
    throw std::out_of_range("no step button of the family is named " + std::string(name));
}

// The label's text at a position, under the version its list shows now, in the current
// language.
std::string sliderLabelText(const FormView& view, const SliderFamilyRow& row, int position);

// Rewrites the label for the slider's position and sets both step buttons.
void showSliderPosition(FormView& view, const SliderFamilyRow& row);

// Enables the minus button exactly when the slider is above its minimum and the plus button
// exactly when it is below its maximum.
void enableStepButtons(FormView& view, const SliderFamilyRow& row);

// What a step button does: moves the slider one step (it stays within its range, and a
// change runs the slider's Change rule at once), then sets the buttons again.
void stepSlider(Form& form, const SliderFamilyRow& row, int step);

// The family's rules, to bind in the panels' tables. TrackBarCBRChange rewrites the slider of
// the sender's Tag among the five bound to it; SpeedButtonSpeed_minusClick steps the slider
// whose button carries the sender's Tag, down or up. A Tag they do not know does nothing.
// TrackBarAACChange and TrackBarNeroChange rewrite their own slider, whatever the sender.
void TrackBarCBRChange(Form& form, const Control& sender);
void TrackBarAACChange(Form& form, const Control& sender);
void TrackBarNeroChange(Form& form, const Control& sender);
void SpeedButtonSpeed_minusClick(Form& form, const Control& sender);

}  // namespace korvalen
