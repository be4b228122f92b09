/*
 * Runs the slider family. The slider_texts wrappers give each text function the (position,
 * version) shape the rows store. The bound rules find their row in kSliderFamily by the sender's
 * Tag or by the slider's name, then rewrite the label and set the step buttons through
 * showSliderPosition or stepSlider.
 */
#include "sliders/slider_family.h"

#include "base/form.h"
#include "lang/catalog.h"
#include "sliders/slider_texts.h"

namespace korvalen {

namespace slider_texts {
std::string cbr(int position, int version) {
    return cbrBitrateText(position, version);
}
std::string lameQuality(int position, int /*version*/) {
    return lameQualityText(position);
}
std::string lameVbrQuality(int position, int /*version*/) {
    return lameVbrQualityText(position);
}
std::string faacQuality(int position, int /*version*/) {
    return faacQualityText(position);
}
std::string wavPackQuality(int position, int /*version*/) {
    return wavPackQualityText(position);
}
std::string wavPackNoiseShaping(int position, int /*version*/) {
    return wavPackNoiseShapingText(position);
}
std::string neroBitrate(int position, int /*version*/) {
    return neroBitrateText(position);
}
}  // namespace slider_texts

std::string sliderLabelText(const FormView& view, const SliderFamilyRow& row, int position) {
    // Only the CBR row names a version list, so only it gets the drop-down's item index (3 at
    // start). Every other row gets -1.
    const int version = row.versionList.empty() ? -1 : view.itemIndex(row.versionList);
    return std::string(lang::translate(row.text(position, version)));
}

void showSliderPosition(FormView& view, const SliderFamilyRow& row) {
    view.setText(row.label, sliderLabelText(view, row, view.position(row.slider)));
    enableStepButtons(view, row);
}

void enableStepButtons(FormView& view, const SliderFamilyRow& row) {
    const int position = view.position(row.slider);
    view.setEnabled(row.minus, position > row.min);
    view.setEnabled(row.plus, position < row.max);
}

void stepSlider(Form& form, const SliderFamilyRow& row, int step) {
    FormView& view = form.view();
    movePosition(form, row.slider, view.position(row.slider) + step);
    enableStepButtons(view, row);
    if (row.stepRewritesLabel) {
        // The position is read back from the view rather than taken as position plus step, because
        // movePosition keeps it within the range.
        view.setText(row.label, sliderLabelText(view, row, view.position(row.slider)));
    }
}

void TrackBarCBRChange(Form& form, const Control& sender) {
    for (const SliderFamilyRow& row : kSliderFamily) {
        // Tag 1 is held by the AAC, WV and Nero sliders. sharedChange skips AAC and Nero, so a
        // sender with Tag 1 rewrites the WV label.
        if (row.sharedChange && row.tag == sender.tag) {
            showSliderPosition(form.view(), row);
            return;
        }
    }
}

void TrackBarAACChange(Form& form, const Control& /*sender*/) {
    showSliderPosition(form.view(), sliderFamilyRow(names::TrackBarAAC));
}

void TrackBarNeroChange(Form& form, const Control& /*sender*/) {
    showSliderPosition(form.view(), sliderFamilyRow(names::TrackBarNero));
}

void SpeedButtonSpeed_minusClick(Form& form, const Control& sender) {
    for (const SliderFamilyRow& row : kSliderFamily) {
        // Minus and plus Tags run from 0 to 13 without repeats, so at most one row matches. Tag 9,
        // for example, steps the WV slider up by one.
        if (row.minusTag == sender.tag) {
            stepSlider(form, row, -1);
            return;
        }
        if (row.plusTag == sender.tag) {
            stepSlider(form, row, +1);
            return;
        }
    }
}

}  // namespace korvalen
