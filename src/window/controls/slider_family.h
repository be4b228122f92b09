#pragma once

#include <QRect>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "sliders/slider_family.h"

class QComboBox;
class QLabel;
class QObject;
class QSlider;
class QString;
class QWidget;

// The slider family (the form library's sliders/slider_family.h) in the panels that the window
// still builds itself: each panel builds its sliders with the builders below, from the
// family's rows, keeps their controls and binds them to its own change and step handlers,
// which the helpers below serve.
namespace korvalen {

class SpeedButton;

// One slider of the family and its controls, as its panel built them.
struct SliderControls {
    const SliderFamilyRow* row = nullptr;
    QSlider* slider = nullptr;
    QLabel* label = nullptr;
    SpeedButton* minus = nullptr;
    SpeedButton* plus = nullptr;
    // The drop-down list whose item index goes into the label's text as the version (the MPEG
    // version list of the CBR slider); null for the others.
    const QComboBox* versionList = nullptr;
};

// Builders for the panels. Each takes the control's settings from its row: the slider its
// range, start position, Tag and step sizes; the label the text of the start position; a
// step button its Tag and picture. The name must be one of the family's.
QSlider* makeFamilySlider(QWidget* parent, const char* slider, QRect place);
QLabel* makeFamilyLabel(QWidget* parent, const char* slider, QRect place);
SpeedButton* makeStepButton(QWidget* parent, const char* button, QRect place);

// The controls of a slider group as the encoder panels lay it out in a group box 300 wide:
// the slider across the top, below it the left-end text, the minus button, the value label,
// the plus button and the right-end text.
SliderControls makeSliderGroup(QWidget* group, const char* slider, const char* leftName,
                               const QString& left, const char* rightName, const QString& right);

// Binds a slider's changes to change(slider) and its step buttons' clicks to step(button);
// an exception from either is shown.
void bindSliderFamily(const SliderControls& family, QObject* context,
                      const std::function<void(QObject* slider)>& change,
                      const std::function<void(QObject* button)>& step);

// The label text of the family's slider at a position, under the version its list shows now.
QString sliderLabelText(const SliderControls& family, int position);

// What a change of the family's slider does: rewrites the label and sets both step buttons.
void showSliderPosition(const SliderControls& family);

// Enables the minus button exactly when the slider is above its minimum and the plus button
// exactly when it is below its maximum.
void enableStepButtons(const SliderControls& family);

// What a step button does: moves the slider one step (it stays within its range, and a
// change runs the slider's change handling at once), then sets the buttons again.
void stepSlider(const SliderControls& family, int step);

// The family among those given whose slider was built with the Tag (a change handler's
// sender carries it); null for a Tag that none of them has.
const SliderControls* familyOfSliderTag(std::initializer_list<const SliderControls*> families,
                                        int tag);

// Steps the slider of the families whose minus or plus button was built with the Tag, down or
// up; a Tag that no button of theirs has moves nothing.
void stepByButtonTag(std::initializer_list<const SliderControls*> families, int tag);

}  // namespace korvalen
