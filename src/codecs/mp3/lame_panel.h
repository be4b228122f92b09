/*
 * Declares the MP3 panel, which lays out its controls on three tabs, reads them into LameSettings
 * and gives a composer for command lines.
 */
#pragma once

#include "app/format_panel.h"
#include "codecs/mp3/lame_command.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace korvalen {

class SpeedButton;
class UpDown;

// The MP3 (LAME) settings panel, PageControlConfig.
class LamePanel : public FormatPanel {
    Q_OBJECT
  public:
    explicit LamePanel(QWidget* parent);

    // The controls' state as the LAME line reads it.
    LameSettings settings() const;
    // Copies settings() when called; the composer keeps a reference to job, which must outlive it.
    LineComposer composer(Job& job) const override;

  private:
    void buildBasicTab();
    void buildQualityTab();
    void buildOptionsTab();

    // settings() reads VBR whenever neither of the first two is checked.
    QRadioButton* RadioButtonCBR = nullptr;
    QRadioButton* RadioButtonABR = nullptr;
    QRadioButton* RadioButtonVBR = nullptr;
    QComboBox* ComboBoxLame = nullptr;
    // These three and ComboBoxLame_re share one spot; only ComboBoxLame_re is shown after
    // building.
    QComboBox* ComboBoxLame1 = nullptr;
    QComboBox* ComboBoxLame2 = nullptr;
    QComboBox* ComboBoxLame25 = nullptr;
    QComboBox* ComboBoxLame_re = nullptr;
    QGroupBox* GroupBoxCBR = nullptr;
    QSlider* TrackBarCBR = nullptr;
    QLabel* LabelCBR = nullptr;
    QGroupBox* GroupBoxABR = nullptr;
    QLineEdit* EditABR = nullptr;
    UpDown* UpDown1 = nullptr;
    QGroupBox* GroupBoxVBR = nullptr;
    QSlider* TrackBarVBR = nullptr;
    QLabel* LabelLame_v = nullptr;
    QGroupBox* GroupBoxSpeed = nullptr;
    QSlider* TrackBarSpeed = nullptr;
    QLabel* LabelLame_q = nullptr;
    QGroupBox* GroupBoxLimit = nullptr;
    // One max and one min list per pair; settings() takes the pair whose max list is not hidden.
    QComboBox* ComboBoxMax[3] = {};
    QComboBox* ComboBoxMin[3] = {};

    QGroupBox* GroupBoxCBR_opp = nullptr;
    QCheckBox* CheckBoxCBR_format = nullptr;
    QLineEdit* EditCBR_format = nullptr;
    UpDown* UpDownCBR = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* GroupBoxMode = nullptr;
    QComboBox* ComboBoxMode = nullptr;
    QGroupBox* GroupBoxVBR_opp = nullptr;
    QCheckBox* CheckBoxTagRemove = nullptr;
    QGroupBox* RadioGroupVBR_a = nullptr;
    QRadioButton* RadioButtonVBR_OLD = nullptr;
    QRadioButton* RadioButtonVBR_NEW = nullptr;
    QGroupBox* GroupBoxVBRABR = nullptr;
    QCheckBox* CheckBoxLimitMin = nullptr;

    QTabWidget* optionPages_ = nullptr;
    QCheckBox* CheckBoxCheck = nullptr;
};

}  // namespace korvalen
