#pragma once

#include "controls/slider_family.h"
#include "lossless/wavpack_command.h"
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

// The WavPack settings panel, PageControlWV: lossless or hybrid mode, and the options of
// each.
class WavPackPanel : public FormatPanel {
    Q_OBJECT
  public:
    explicit WavPackPanel(QWidget* parent);

    // The controls' state as the wavpack line reads it.
    WavPackSettings settings() const;
    LineComposer composer(Job& job) const override;
    // A minimised console window while CheckBoxWV_q is checked, else a normal one.
    ShowCommand showCommand() const override;

    // Lays the panel out for the mode whose radio button is checked. Settings of the
    // controls it hides stay as they are.
    void RadioButtonWV_lossClick();
    // The block-size edit and its range text are enabled while the check box is checked.
    void CheckBoxWV_blocksizeClick();
    // The slider family's handlers, bound to the quality and noise-shaping sliders and their
    // step buttons. A change rewrites the label and step buttons of the slider whose Tag the
    // sender carries (1 quality, 2 noise shaping); a step button moves the slider of its Tag
    // (8 to 11) one step. A Tag that they do not know makes them do nothing.
    void TrackBarCBRChange(QObject* sender);
    void SpeedButtonSpeed_minusClick(QObject* sender);

  private:
    void buildBasicTab();
    void buildQualityTab();
    void buildOptionsTab();
    void connectHandlers();

    SliderControls qualitySlider_;
    SliderControls noiseShapingSlider_;
    QRadioButton* RadioButtonWV_loss = nullptr;
    QRadioButton* RadioButtonWV_hybrid = nullptr;
    QGroupBox* GroupBoxWV_q = nullptr;
    QSlider* TrackBarWV = nullptr;
    QGroupBox* GroupBoxWV_bit = nullptr;
    QLineEdit* EditWV = nullptr;
    UpDown* UpDownWV = nullptr;
    QGroupBox* GroupBoxWV_self = nullptr;
    QCheckBox* CheckBoxWV_self = nullptr;
    QCheckBox* CheckBoxWV_c = nullptr;
    QCheckBox* CheckBoxWV_cc = nullptr;
    QGroupBox* GroupBoxWV_extra = nullptr;
    QComboBox* ComboBoxWV_extra = nullptr;

    QComboBox* ComboBoxWV_j = nullptr;
    QGroupBox* GroupBoxWV_opp = nullptr;
    QCheckBox* CheckBoxWV_i = nullptr;
    QCheckBox* CheckBoxWV_r = nullptr;
    QCheckBox* CheckBoxWV_n = nullptr;
    QGroupBox* GroupBoxWV_sn = nullptr;
    QSlider* TrackBarWV_sn = nullptr;
    QLabel* LabelWV_sn = nullptr;
    QGroupBox* GroupBoxWV_blocksize = nullptr;
    QCheckBox* CheckBoxWV_blocksize = nullptr;
    QLineEdit* EditWV_blocksize = nullptr;
    QLabel* StaticTextWV_blocksize = nullptr;

    QCheckBox* CheckBoxWV_m = nullptr;
    QCheckBox* CheckBoxWV_t = nullptr;
    QCheckBox* CheckBoxWV_d = nullptr;
    QCheckBox* CheckBoxWV_q = nullptr;
    QCheckBox* CheckBoxWV_y = nullptr;
};

}  // namespace korvalen
