#pragma once

#include <string_view>

#include "aac/faac_command.h"
#include "controls/slider_family.h"
#include "panels/format_panel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace korvalen {

class UpDown;

// The AAC (FAAC) settings panel, PageControlAAC.
class FaacPanel : public FormatPanel {
    Q_OBJECT
  public:
    explicit FaacPanel(QWidget* parent);

    // The controls' state as the faac line reads it.
    FaacSettings settings() const;
    LineComposer composer(Job& job) const override;
    // A normal console window while CheckBoxAAC_Check is checked, else a minimised one.
    ShowCommand showCommand() const override;

    // Shows the slider or the bitrate edit for the mode button that was clicked (by its
    // Tag) and moves the groups below so that no gap remains.
    void RadioButtonAAC_vbrClick(QObject* sender);
    // The MPEG version list can be chosen only while the box is checked.
    void CheckBoxMpegClick();
    // The slider family's handlers for the quality slider: a change rewrites its label and
    // step buttons, whatever the sender; a step button moves it by its Tag (6 down, 7 up), and
    // a Tag that it does not know does nothing.
    void TrackBarAACChange(QObject* sender);
    void SpeedButtonSpeed_minusClick(QObject* sender);

    // The long hint of CheckBoxTNS: what temporal noise shaping does, lines split by a line
    // feed.
    static constexpr std::string_view kTnsHint =
        "圧縮処理に伴う雑音のレベルを、音の大きさに合わせて変化させ、\n"
        "音が小さな部分では雑音も小さくして聴感を向上させます。";

  private:
    void buildBasicTab();
    void buildOptionsTab();

    SliderControls qualitySlider_;
    QRadioButton* RadioButtonAAC_vbr = nullptr;
    QRadioButton* RadioButtonAAC_abr = nullptr;
    QGroupBox* GroupBoxAAC_VBR = nullptr;
    QSlider* TrackBarAAC = nullptr;
    QLabel* LabelAAC = nullptr;
    QGroupBox* GroupBoxAAC_ABR = nullptr;
    QLineEdit* EditAAC_abr = nullptr;
    UpDown* UpDownAAC = nullptr;
    QGroupBox* GroupBoxBand = nullptr;
    QComboBox* ComboBoxBand = nullptr;
    QGroupBox* GroupBoxProfile = nullptr;
    QComboBox* ComboBoxProfile = nullptr;

    QCheckBox* CheckBoxMidside = nullptr;
    QCheckBox* CheckBoxTNS = nullptr;
    QCheckBox* CheckBoxMpeg = nullptr;
    QComboBox* ComboBoxMpeg = nullptr;
    QRadioButton* RadioButtonAAC_both = nullptr;
    QRadioButton* RadioButtonAAC_noshort = nullptr;
    QRadioButton* RadioButtonAAC_nolong = nullptr;
    QCheckBox* CheckBoxRAW = nullptr;
    QCheckBox* CheckBoxAAC_Check = nullptr;
};

}  // namespace korvalen
