#pragma once

#include <array>
#include <vector>

#include "controls/slider_family.h"
#include "mp3/lame_command.h"
#include "panels/format_panel.h"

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
    LineComposer composer(Job& job) const override;
    // A normal console window while CheckBoxCheck is checked, else a minimised one.
    ShowCommand showCommand() const override;

    // The panel's handlers. They show, hide, move and enable controls and rewrite the CBR
    // label; they change no setting that the line reads.
    // Lays the panel out for the mode of the sender's Tag: 0 CBR, 1 ABR, 2 VBR.
    void RadioButtonCBRClick(QObject* sender);
    // Shows the frequency and limit lists of the MPEG version and the CBR label in its ladder.
    void ComboBoxLameChange();
    // Shows the limit lists that go with the automatic version's frequency.
    void ComboBoxLame_reChange();
    // Free-format CBR: the quality group covers the CBR slider and the bitrate edit opens.
    void CheckBoxCBR_formatClick();
    void CheckBoxATHlowerClick();
    // The progress box gates the histogram box: CheckBoxNohist is enabled while CheckBoxCheck
    // is checked, whatever the sender.
    void CheckBoxCheckClick(QObject* sender);

    // The slider family's handlers, bound to the panel's three sliders and their step
    // buttons. A change rewrites the label and step buttons of the slider whose Tag the sender
    // carries (0 CBR, 3 quality, 4 VBR); a step button moves the slider of its Tag (0 to 5)
    // one step. A Tag that they do not know makes them do nothing.
    void TrackBarCBRChange(QObject* sender);
    void SpeedButtonSpeed_minusClick(QObject* sender);

  private:
    void buildBasicTab();
    void buildQualityTab();
    void buildOptionsTab();
    void buildAdvancedPage(QWidget* sheet);
    void buildHeaderPage(QWidget* sheet);
    void buildOtherPage(QWidget* sheet);
    // What each mode button does to the controls it shows, hides and moves.
    void buildModeLayout();
    // Gives the controls whose behaviour wants explaining their long hints.
    void setLongHints();
    void connectHandlers();
    // Makes Tab follow the order in which the controls stand on the sheets.
    void setTabOrders();
    // Keeps the CBR slider group out of the Tab order while the quality group covers it.
    void coverCbrGroup();
    // Shows the limit lists of a pair (0 MPEG-1, 1 MPEG-2, 2 the whole ladder) and hides the
    // others.
    void showLimitLists(int pair) const;

    // The quality group's Top below the bitrate group, and over the CBR slider group, which
    // it covers with free-format CBR.
    static constexpr int kSpeedTopBelowCbr = 183;
    static constexpr int kSpeedTopOverCbr = 95;

    // What a mode button does to a control: show it, hide it or leave it; move it to a Top or
    // leave it there (kKeep). Columns by Tag: CBR, ABR, VBR.
    enum class Show { Keep, Shown, Hidden };
    static constexpr int kKeep = -1;
    struct ModeRow {
        QWidget* control;
        std::array<Show, 3> show;
        std::array<int, 3> top;
    };
    std::vector<ModeRow> modeLayout_;

    SliderControls cbrSlider_;
    SliderControls speedSlider_;
    SliderControls vbrSlider_;

    QRadioButton* RadioButtonCBR = nullptr;
    QRadioButton* RadioButtonABR = nullptr;
    QRadioButton* RadioButtonVBR = nullptr;
    QComboBox* ComboBoxLame = nullptr;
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
    QCheckBox* CheckBoxPsy = nullptr;
    QCheckBox* CheckBoxATHonly = nullptr;
    QCheckBox* CheckBoxATHshort = nullptr;
    QCheckBox* CheckBoxNoATH = nullptr;
    QCheckBox* CheckBoxATHlower = nullptr;
    QLineEdit* EditATH = nullptr;
    UpDown* UpDownATH = nullptr;
    QComboBox* ComboBoxGain = nullptr;
    QCheckBox* CheckBoxISO = nullptr;
    QCheckBox* CheckBox_c = nullptr;
    QCheckBox* CheckBox_o = nullptr;
    QCheckBox* CheckBox_p = nullptr;
    QCheckBox* CheckBox_nores = nullptr;
    QComboBox* ComboBoxDe_emphasis = nullptr;
    QCheckBox* CheckBoxCheck = nullptr;
    QCheckBox* CheckBoxNohist = nullptr;
};

}  // namespace korvalen
