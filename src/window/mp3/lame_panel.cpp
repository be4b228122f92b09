// What the MP3 panel's controls do: its handlers, their wiring, and the settings and line
// read from the controls. Building them is lame_panel_build.cpp's.
#include "mp3/lame_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "controls/build.h"
#include "controls/speed_button.h"
#include "controls/tag.h"
#include "controls/up_down.h"
#include "qt/application.h"
#include "sliders/slider_texts.h"

namespace korvalen {
namespace {

// The frequency list (ComboBoxLame1, 2, 25, _re) and the pair of limit lists that an MPEG
// version shows, by ComboBoxLame's item index; the last row for any other.
struct VersionLists {
    // Index into ComboBoxLame1, ComboBoxLame2, ComboBoxLame25 and ComboBoxLame_re, the one list
    // left visible.
    int frequency;
    // The ComboBoxMax/ComboBoxMin pair left visible, 0 to 2.
    int limits;
};
// Version 0 shows ComboBoxLame1 with pair 0, version 1 shows ComboBoxLame2 with pair 1, version 2
// shows ComboBoxLame25 with pair 1, and any other index, -1 included, shows ComboBoxLame_re with
// pair 2.
constexpr VersionLists kVersionLists[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}};

// The pair of limit lists that the automatic version shows, by ComboBoxLame_re's item index:
// the MPEG-2 ladder from 8 to 24 kHz (and for no selection), the MPEG-1 ladder from 32 to 48
// kHz, the whole ladder for 自動.
constexpr int kMpeg1Limits = 0;
constexpr int kMpeg2Limits = 1;
constexpr int kAutomaticLimits = 2;
// One entry per ComboBoxLame_re item: items 0 to 5 give pair 1, items 6 to 8 give pair 0, and item
// 9 gives pair 2.
constexpr std::array<int, 10> kLimitsOfFrequency{
    kMpeg2Limits, kMpeg2Limits, kMpeg2Limits, kMpeg2Limits, kMpeg2Limits,
    kMpeg2Limits, kMpeg1Limits, kMpeg1Limits, kMpeg1Limits, kAutomaticLimits};

}  // namespace

// buildModeLayout must follow the tab builds because its rows hold the widget pointers they set;
// the handlers are connected last.
LamePanel::LamePanel(QWidget* parent) : FormatPanel(parent, "PageControlConfig", 314) {
    buildBasicTab();
    buildQualityTab();
    buildOptionsTab();
    setCurrentIndex(0);
    setTabOrders();
    buildModeLayout();
    setLongHints();
    connectHandlers();
}

// Each row gives a control's visibility and top for the modes CBR, ABR and VBR, in that column
// order; Keep and kKeep leave that property untouched.
void LamePanel::buildModeLayout() {
    constexpr Show K = Show::Keep;
    constexpr Show S = Show::Shown;
    constexpr Show H = Show::Hidden;
    // For example, GroupBoxLimit is hidden in CBR and shown at 244 in ABR and at 271 in VBR, while
    // GroupBoxMode only moves.
    modeLayout_ = {
        {GroupBoxCBR, {S, H, H}, {kKeep, kKeep, kKeep}},
        {GroupBoxABR, {H, S, H}, {kKeep, kKeep, kKeep}},
        {GroupBoxVBR, {H, H, S}, {kKeep, kKeep, kKeep}},
        {GroupBoxLimit, {H, S, S}, {kKeep, 244, 271}},
        {GroupBoxSpeed, {K, K, K}, {kSpeedTopBelowCbr, 156, 183}},
        {GroupBoxMode, {K, K, K}, {81, 53, 181}},
        {GroupBoxVBRABR, {H, S, S}, {kKeep, 0, 128}},
        {GroupBoxVBR_opp, {H, H, S}, {kKeep, kKeep, 0}},
        {RadioGroupVBR_a, {H, H, S}, {kKeep, kKeep, 43}},
        {RadioButtonVBR_OLD, {H, H, S}, {kKeep, kKeep, 62}},
        {RadioButtonVBR_NEW, {H, H, S}, {kKeep, kKeep, 85}},
        {GroupBoxCBR_opp, {S, H, H}, {kKeep, kKeep, kKeep}},
    };
}

// The second argument is true unless a visible speed group overlaps the CBR group's geometry.
void LamePanel::coverCbrGroup() {
    // Tab passes by the controls that the quality group covers.
    setTabStops(GroupBoxCBR, GroupBoxSpeed->isHidden() ||
                                 !GroupBoxSpeed->geometry().intersects(GroupBoxCBR->geometry()));
}

void LamePanel::connectHandlers() {
    // The sender's Tag picks the column of modeLayout_ that is applied.
    onChecked({RadioButtonCBR, RadioButtonABR, RadioButtonVBR}, this,
              [this](QObject* mode) { RadioButtonCBRClick(mode); });
    // activated fires only on the user's choice, so changing the index from code does not run
    // these handlers.
    connect(ComboBoxLame, &QComboBox::activated, this,
            guarded([this](int) { ComboBoxLameChange(); }));
    connect(ComboBoxLame_re, &QComboBox::activated, this,
            guarded([this](int) { ComboBoxLame_reChange(); }));
    connect(CheckBoxCBR_format, &QCheckBox::toggled, this,
            guarded([this] { CheckBoxCBR_formatClick(); }));
    connect(CheckBoxATHlower, &QCheckBox::toggled, this,
            guarded([this] { CheckBoxATHlowerClick(); }));
    connect(CheckBoxCheck, &QCheckBox::toggled, this,
            guarded([this] { CheckBoxCheckClick(CheckBoxCheck); }));
    for (const SliderControls* family : {&cbrSlider_, &speedSlider_, &vbrSlider_}) {
        bindSliderFamily(
            *family, this, [this](QObject* slider) { TrackBarCBRChange(slider); },
            [this](QObject* button) { SpeedButtonSpeed_minusClick(button); });
    }
}

// Shows exactly one pair for 0 to 2; any other value hides all three pairs.
void LamePanel::showLimitLists(int pair) const {
    for (int k = 0; k < 3; ++k) {
        ComboBoxMax[k]->setVisible(k == pair);
        ComboBoxMin[k]->setVisible(k == pair);
    }
}

void LamePanel::RadioButtonCBRClick(QObject* sender) {
    const int mode = tagOf(sender);
    // A Tag outside the three columns leaves the layout as it is.
    if (mode < 0 || mode > 2) {
        return;
    }
    const auto column = static_cast<std::size_t>(mode);
    for (const ModeRow& row : modeLayout_) {
        QWidget* widget = row.control;
        if (row.show[column] != Show::Keep) {
            widget->setVisible(row.show[column] == Show::Shown);
        }
        if (row.top[column] != kKeep) {
            widget->move(widget->x(), row.top[column]);
        }
    }
    // Free format applies only to CBR; its checked state stays as it is in the other modes.
    CheckBoxCBR_format->setEnabled(mode == 0);
    // The table puts the speed group at kSpeedTopBelowCbr for CBR; a checked free-format box moves
    // it back over the CBR group.
    if (mode == 0 && CheckBoxCBR_format->isChecked()) {
        GroupBoxSpeed->move(GroupBoxSpeed->x(), kSpeedTopOverCbr);
    }
    // Tab stops are recomputed after every move, since they depend on where the speed group ends
    // up.
    coverCbrGroup();
}

void LamePanel::ComboBoxLameChange() {
    const int version = ComboBoxLame->currentIndex();
    // An index outside 0 to 2, -1 included, uses the last row.
    const VersionLists& lists =
        kVersionLists[static_cast<std::size_t>(version >= 0 && version <= 2 ? version : 3)];
    QComboBox* const frequencyLists[] = {ComboBoxLame1, ComboBoxLame2, ComboBoxLame25,
                                         ComboBoxLame_re};
    for (int k = 0; k < 4; ++k) {
        frequencyLists[k]->setVisible(k == lists.frequency);
    }
    showLimitLists(lists.limits);

    const int position = TrackBarCBR->value();
    // The CBR bitrate text depends on the MPEG version, so the label is rewritten at the same
    // slider position.
    LabelCBR->setText(QString::fromStdString(cbrBitrateText(position, version)));
    // At either end of the slider the step button that would leave its range is disabled.
    if (position == TrackBarCBR->minimum()) {
        cbrSlider_.minus->setEnabled(false);
    }
    if (position == TrackBarCBR->maximum()) {
        cbrSlider_.plus->setEnabled(false);
    }
}

void LamePanel::ComboBoxLame_reChange() {
    const int frequency = ComboBoxLame_re->currentIndex();
    // For example, item 7 gives pair 0, so only ComboBoxMax[0] and ComboBoxMin[0] show; an index
    // outside 0 to 9 shows the MPEG-2 pair.
    showLimitLists(frequency >= 0 && frequency < 10
                       ? kLimitsOfFrequency[static_cast<std::size_t>(frequency)]
                       : kMpeg2Limits);
}

void LamePanel::CheckBoxCBR_formatClick() {
    const bool free = CheckBoxCBR_format->isChecked();
    // The speed group's top follows the free-format box, and the tab stops then follow its new
    // place.
    GroupBoxSpeed->move(GroupBoxSpeed->x(), free ? kSpeedTopOverCbr : kSpeedTopBelowCbr);
    coverCbrGroup();
    EditCBR_format->setEnabled(free);
    UpDownCBR->setEnabled(free);
    // Label1 is greyed through its font colour while free format is off.
    setFontColour(Label1, free ? FontColour::WindowText : FontColour::InactiveCaptionText);
}

void LamePanel::CheckBoxATHlowerClick() {
    EditATH->setEnabled(CheckBoxATHlower->isChecked());
    UpDownATH->setEnabled(CheckBoxATHlower->isChecked());
}

void LamePanel::CheckBoxCheckClick(QObject* /*sender*/) {
    CheckBoxNohist->setEnabled(CheckBoxCheck->isChecked());
}

void LamePanel::TrackBarCBRChange(QObject* sender) {
    if (const SliderControls* family =
            familyOfSliderTag({&cbrSlider_, &speedSlider_, &vbrSlider_}, tagOf(sender))) {
        showSliderPosition(*family);
    }
}

void LamePanel::SpeedButtonSpeed_minusClick(QObject* sender) {
    stepByButtonTag({&cbrSlider_, &speedSlider_, &vbrSlider_}, tagOf(sender));
}

LameSettings LamePanel::settings() const {
    LameSettings s;
    s.mode = RadioButtonCBR->isChecked()   ? LameSettings::Mode::Cbr
             : RadioButtonABR->isChecked() ? LameSettings::Mode::Abr
                                           : LameSettings::Mode::Vbr;
    s.mpegVersion = ComboBoxLame->currentIndex();
    s.cbrPosition = TrackBarCBR->value();
    s.freeFormat = CheckBoxCBR_format->isChecked();
    s.freeFormatBitrate = EditCBR_format->text().toStdString();
    s.abrBitrate = EditABR->text().toStdString();
    s.vbrPosition = TrackBarVBR->value();
    s.vbrOld = RadioButtonVBR_OLD->isChecked();
    s.tagRemove = CheckBoxTagRemove->isChecked();
    s.frequency = {ComboBoxLame1->currentIndex(), ComboBoxLame2->currentIndex(),
                   ComboBoxLame25->currentIndex()};
    s.autoFrequency = ComboBoxLame_re->currentIndex();
    // With the automatic version the limits come from the lists the panel shows.
    s.autoLimitLists = !ComboBoxMax[0]->isHidden() ? 0 : !ComboBoxMax[1]->isHidden() ? 1 : 2;
    // The indices of all three pairs are kept, whichever pair is visible.
    for (std::size_t pair = 0; pair < 3; ++pair) {
        s.maxIndex[pair] = ComboBoxMax[pair]->currentIndex();
        s.minIndex[pair] = ComboBoxMin[pair]->currentIndex();
    }
    s.limitMin = CheckBoxLimitMin->isChecked();
    s.speedPosition = TrackBarSpeed->value();
    s.channelMode = ComboBoxMode->currentIndex();
    s.noAth = CheckBoxNoATH->isChecked();
    s.athShort = CheckBoxATHshort->isChecked();
    s.athOnly = CheckBoxATHonly->isChecked();
    s.athLower = CheckBoxATHlower->isChecked();
    s.athLowerBy = EditATH->text().toStdString();
    s.iso = CheckBoxISO->isChecked();
    s.noHistogram = CheckBoxNohist->isChecked();
    s.check = CheckBoxCheck->isChecked();
    s.copyright = CheckBox_c->isChecked();
    s.copy = CheckBox_o->isChecked();
    s.errorProtection = CheckBox_p->isChecked();
    s.noReservoir = CheckBox_nores->isChecked();
    s.deEmphasis = ComboBoxDe_emphasis->currentIndex();
    s.replayGain = ComboBoxGain->currentIndex();
    return s;
}

LineComposer LamePanel::composer(Job& job) const {
    return [settings = settings(), &job](std::size_t i) {
        return composeLameCommand(settings, job, i);
    };
}

ShowCommand LamePanel::showCommand() const {
    // The console window is minimised unless CheckBoxCheck is checked.
    return CheckBoxCheck->isChecked() ? ShowCommand::Normal : ShowCommand::Minimized;
}

}  // namespace korvalen
