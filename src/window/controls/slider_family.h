#pragma once

#include <QRect>
#include <array>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QSlider;
class QString;
class QWidget;

// The slider family: the seven sliders of the encoder panels, each with a value label and a
// minus and a plus step button. After every change of position the label is rewritten and
// each step button is enabled exactly when a step in its direction is possible. The panels
// build the controls (with the builders below); the main window binds them by name.
namespace korvalen {

class SpeedButton;

// The change handler of the main window that a slider is bound to.
enum class SliderHandler { TrackBarCBRChange, TrackBarAACChange, TrackBarNeroChange };

struct SliderFamilyRow {
    const char* slider;
    int tag;
    int min;
    int max;
    int position;  // at start
    SliderHandler handler;
    const char* label;
    const char* minus;
    int minusTag;
    const char* plus;
    int plusTag;
    int lineSize;  // arrow keys, page keys and clicks beside the thumb; also the tick interval
    // The label's text at a position; versionList names the drop-down list whose item index
    // goes in as the version (the MPEG version of the CBR slider), or is null.
    std::string (*text)(int position, int version);
    const char* versionList;
    // Whether a click on a step button writes the label again itself.
    bool stepRewritesLabel;
};

extern const std::array<SliderFamilyRow, 7> kSliderFamily;

// The row of a slider, by the slider's name; null for a name outside the family.
const SliderFamilyRow* sliderFamilyRow(std::string_view slider);

// The row that TrackBarCBRChange serves for a slider's Tag; null for a Tag it does not know.
const SliderFamilyRow* trackBarCBRChangeRow(int tag);

// What a step button moves: its row and the step, -1 or +1.
struct StepTarget {
    const SliderFamilyRow* row;
    int step;
};
// The target of a step button's Tag; none for a Tag that no button carries.
std::optional<StepTarget> stepButtonTarget(int tag);

// Builders for the panels. Each takes the control's settings from its row: the slider its
// range, start position, Tag and step sizes; the label the text of the start position; a
// step button its Tag and picture. The name must be one of the family's.
QSlider* makeFamilySlider(QWidget* parent, const char* slider, QRect place);
QLabel* makeFamilyLabel(QWidget* parent, const char* slider, QRect place);
SpeedButton* makeStepButton(QWidget* parent, const char* button, QRect place);

// The controls of a slider group as the encoder panels lay it out in a group box 300 wide:
// the slider across the top, below it the left-end text, the minus button, the value label,
// the plus button and the right-end text.
struct SliderGroup {
    QSlider* slider;
    QLabel* label;
};
SliderGroup makeSliderGroup(QWidget* group, const char* slider, const char* leftName,
                            const QString& left, const char* rightName, const QString& right);

// The row's label text for the slider's position, as it stands under root now.
QString sliderLabelText(const QWidget* root, const SliderFamilyRow& row, int position);

// What a change of the row's slider does: rewrites the label and sets both step buttons.
// The row's controls are found by name under root; absent ones are skipped.
void showSliderPosition(const QWidget* root, const SliderFamilyRow& row);

// Enables the minus button exactly when the slider is above its minimum and the plus button
// exactly when it is below its maximum.
void enableStepButtons(const QWidget* root, const SliderFamilyRow& row);

// What a step button does: moves the slider one step (it stays within its range, and a
// change runs the slider's change handling at once), then sets the buttons again.
void stepSlider(const QWidget* root, const SliderFamilyRow& row, int step);

}  // namespace korvalen
