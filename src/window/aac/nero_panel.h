#pragma once

#include "aac/nero_command.h"
#include "controls/slider_family.h"
#include "panels/format_panel.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace korvalen {

class UpDown;

// The AAC (Nero) settings panel, PageControlNero.
class NeroPanel : public FormatPanel {
    Q_OBJECT
  public:
    explicit NeroPanel(QWidget* parent);

    // The controls' state as the Nero line reads it.
    NeroSettings settings() const;
    // Each line also sets job.codecs.neroEnc to the encoder build chosen on the panel.
    LineComposer composer(Job& job) const override;
    // A normal console window while CheckBoxNeroCheck is checked, else a minimised one.
    ShowCommand showCommand() const override;

    // Shows the quality entry or the bitrate slider for the checked mode, moves the profile
    // group below it, and offers the 2-pass group in ABR only.
    void RadioButtonNeroVClick();
    // The period box and its edit can be used only while 2-pass is checked.
    void CheckBoxNero2passClick();
    // Before a step of the quality up-down: offers the visible quality times 1000 as the
    // value to step from. Throws when the visible text is not a number.
    void UpDownNeroVBRChanging(bool& allowChange);
    // Keeps the hidden value edit in whole thousandths and the visible text in step with it.
    void EditNeroVBRChange();
    // Typing into the visible quality changes nothing else: Convert reads the text as it
    // stands, and the next arrow click steps from it.
    void EditNeroVBR_trueChange() {}
    // The slider family's handlers for the bitrate slider: a change rewrites its label and
    // step buttons, whatever the sender; a step button moves it by its Tag (12 down, 13 up),
    // and a Tag that it does not know does nothing.
    void TrackBarNeroChange(QObject* sender);
    void SpeedButtonSpeed_minusClick(QObject* sender);

  private:
    void buildBasicTab();
    void buildOptionsTab();

    SliderControls bitrateSlider_;
    QRadioButton* RadioButtonNeroV = nullptr;
    QRadioButton* RadioButtonNeroA = nullptr;
    QRadioButton* RadioButtonNeroC = nullptr;
    QButtonGroup* encoderBuilds_ = nullptr;  // the items of RadioGroupNero
    QGroupBox* GroupBoxNeroQuality = nullptr;
    QLineEdit* EditNeroVBR_true = nullptr;
    QLineEdit* EditNeroVBR = nullptr;
    UpDown* UpDownNeroVBR = nullptr;
    QGroupBox* GroupBoxNeroABRCBR = nullptr;
    QSlider* TrackBarNero = nullptr;
    QLabel* LabelNero = nullptr;
    QGroupBox* GroupBoxNeroProfile = nullptr;
    QComboBox* ComboBoxNeroProfile = nullptr;
    QGroupBox* GroupBoxNero2pass = nullptr;
    QCheckBox* CheckBoxNero2pass = nullptr;
    QCheckBox* CheckBoxNero2pass2 = nullptr;
    QLineEdit* EditNero2pass = nullptr;

    QCheckBox* CheckBoxNeroHint = nullptr;
    QCheckBox* CheckBoxNeroWav = nullptr;
    QCheckBox* CheckBoxNeroCheck = nullptr;
};

}  // namespace korvalen
