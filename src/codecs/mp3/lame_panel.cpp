/*
 * Builds the MP3 panel's controls on three tabs and reads them back. The constructor runs the
 * three build steps, which place each control at fixed coordinates and keep pointers to the ones
 * settings() reads. Several groups and lists share one spot, with all but one hidden. settings()
 * copies the controls' state into a LameSettings, and composer() hands a copy of it, with the job,
 * to composeLameCommand for an item index.
 */
#include "codecs/mp3/lame_panel.h"

#include "controls/build.h"
#include "controls/slider_family.h"
#include "controls/speed_button.h"
#include "controls/tag.h"
#include "controls/up_down.h"

namespace korvalen {
namespace {

// Each view is converted with its explicit size, so the entries need not be NUL-terminated.
QStringList toStringList(const std::vector<std::string_view>& entries) {
    QStringList list;
    for (const std::string_view entry : entries) {
        list.append(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    return list;
}

// A slider group of the first tab: the slider across the top, below it the left-end text,
// the minus button, the value label, the plus button and the right-end text.
struct SliderGroup {
    // Only the slider and the value label are returned for the panel to keep; the step buttons and
    // end texts are not.
    QSlider* slider;
    QLabel* label;
};

// Across the group, the slider spans 8 to 292 and the lower row runs: left text 8 to 92, minus 96
// to 118, value 120 to 180, plus 182 to 204, right text 208 to 292. Right-aligned, the right text
// ends under the slider's end. The value label is made from the slider's name.
SliderGroup buildSliderGroup(QGroupBox* group, const char* slider, const char* minus,
                             const char* plus, const char* leftName, const QString& left,
                             const char* rightName, const QString& right) {
    SliderGroup built{};
    built.slider = makeFamilySlider(group, slider, {8, 16, 284, 30});
    makeLabel(group, leftName, left, {8, 57, 84, 13});
    makeStepButton(group, minus, {96, 52, 22, 22});
    built.label = makeFamilyLabel(group, slider, {120, 57, 60, 13});
    makeStepButton(group, plus, {182, 52, 22, 22});
    auto* rightText = makeLabel(group, rightName, right, {208, 57, 84, 13});
    rightText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return built;
}

}  // namespace

FormatPanel* createLamePanel(QWidget* parent) {
    return new LamePanel(parent);
}

// Every pointer settings() reads is null until these build steps have run, so settings() and
// composer() need a fully built panel.
LamePanel::LamePanel(QWidget* parent) : FormatPanel(parent, "PageControlConfig", 314) {
    buildBasicTab();
    buildQualityTab();
    buildOptionsTab();
    setCurrentIndex(0);
}

void LamePanel::buildBasicTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet1", QStringLiteral("基本設定"));

    // Stacking order, bottom to top, is the order of building: the quality group lies above
    // the CBR group so that it can cover it.
    GroupBoxVBR =
        hidden(makeGroupBox(sheet, "GroupBoxVBR", QStringLiteral("VBR 音質"), {3, 95, 300, 82}));
    // The VBR, ABR and CBR groups share the spot at x 3, y 95; VBR and ABR start hidden, leaving
    // CBR in sight to match RadioButtonCBR, the only mode button made with true.
    const SliderGroup vbr = buildSliderGroup(
        GroupBoxVBR, "TrackBarVBR", "SpeedButtonVBR_minus", "SpeedButtonVBR_plus", "StaticText6",
        QStringLiteral("高音質・低圧縮"), "StaticText7", QStringLiteral("低音質・高圧縮"));
    TrackBarVBR = vbr.slider;
    LabelLame_v = vbr.label;

    GroupBoxABR = hidden(
        makeGroupBox(sheet, "GroupBoxABR", QStringLiteral("ABR ビットレート"), {3, 95, 300, 55}));
    EditABR = makeEdit(GroupBoxABR, "EditABR", QStringLiteral("128"), {104, 22, 50, 21});
    // The range 8 to 320 with start 128 agrees with the edit's initial text.
    UpDown1 = new UpDown(EditABR, "UpDown1", 8, 320, 128);
    makeLabel(GroupBoxABR, "StaticText5", QStringLiteral("kbps"), {176, 26, 40, 13});

    GroupBoxCBR =
        makeGroupBox(sheet, "GroupBoxCBR", QStringLiteral("CBR ビットレート"), {3, 95, 300, 82});
    const SliderGroup cbr = buildSliderGroup(
        GroupBoxCBR, "TrackBarCBR", "SpeedButtonCBR_minus", "SpeedButtonCBR_plus", "StaticText2",
        QStringLiteral("低音質"), "StaticText1", QStringLiteral("高音質"));
    TrackBarCBR = cbr.slider;
    LabelCBR = cbr.label;

    GroupBoxSpeed = makeGroupBox(sheet, "GroupBoxSpeed", QStringLiteral("エンコードクオリティ"),
                                 {3, 183, 300, 82});
    const SliderGroup speed =
        buildSliderGroup(GroupBoxSpeed, "TrackBarSpeed", "SpeedButtonSpeed_minus",
                         "SpeedButtonSpeed_plus", "StaticText3", QStringLiteral("低速・高品質"),
                         "StaticText4", QStringLiteral("高速・低品質"));
    TrackBarSpeed = speed.slider;
    LabelLame_q = speed.label;

    // No member keeps this frame; the three mode buttons are made on the sheet, not in it, and
    // placed at x 11, inside its span of 3 to 153.
    makeGroupBox(sheet, "RadioGroup1", QStringLiteral("エンコードモード"), {3, 0, 150, 90});
    RadioButtonCBR = makeRadioButton(
        sheet, "RadioButtonCBR", QStringLiteral("CBR : 固定ビットレート"), {11, 18, 140, 17}, true);
    RadioButtonABR = makeRadioButton(sheet, "RadioButtonABR",
                                     QStringLiteral("ABR : 平均ビットレート"), {11, 42, 140, 17});
    RadioButtonVBR = makeRadioButton(sheet, "RadioButtonVBR",
                                     QStringLiteral("VBR : 可変ビットレート"), {11, 66, 140, 17});
    setTag(RadioButtonCBR, 0);
    setTag(RadioButtonABR, 1);
    setTag(RadioButtonVBR, 2);

    GroupBoxLimit = hidden(makeGroupBox(sheet, "GroupBoxLimit", QStringLiteral("ビットレート制限"),
                                        {3, 271, 300, 50}));
    makeLabel(GroupBoxLimit, "StaticText8", QStringLiteral("Max :"), {10, 24, 34, 13});
    makeLabel(GroupBoxLimit, "StaticText9", QStringLiteral("Min :"), {156, 24, 34, 13});
    static const char* const kMaxNames[3] = {"ComboBoxMax", "ComboBoxMax2", "ComboBoxMax3"};
    static const char* const kMinNames[3] = {"ComboBoxMin", "ComboBoxMin2", "ComboBoxMin3"};
    // Three max/min pairs lie on one spot, each pair filled from limitListEntries(pair) and preset
    // to its last entry; only pair 2 is shown after building.
    for (int pair = 0; pair < 3; ++pair) {
        const QStringList entries = toStringList(limitListEntries(pair));
        const auto last = static_cast<int>(entries.size()) - 1;
        ComboBoxMax[pair] =
            makeDropDownList(GroupBoxLimit, kMaxNames[pair], entries, last, {46, 20, 96, 21});
        ComboBoxMin[pair] =
            makeDropDownList(GroupBoxLimit, kMinNames[pair], entries, last, {192, 20, 96, 21});
        ComboBoxMax[pair]->setVisible(pair == 2);
        ComboBoxMin[pair]->setVisible(pair == 2);
    }

    auto* version =
        makeGroupBox(sheet, "GroupBox14", QStringLiteral("形式/周波数"), {156, 0, 149, 90});
    makeLabel(version, "Label2", QStringLiteral("形式 :"), {8, 24, 46, 13});
    // Index 3 is the fourth entry, 自動 (automatic).
    ComboBoxLame = makeDropDownList(version, "ComboBoxLame",
                                    {QStringLiteral("MPEG-1"), QStringLiteral("MPEG-2"),
                                     QStringLiteral("MPEG-2.5"), QStringLiteral("自動")},
                                    3, {56, 20, 85, 21});
    makeLabel(version, "Label3", QStringLiteral("周波数 :"), {8, 58, 46, 13});
    // The three version-bound frequency lists and ComboBoxLame_re take one spot; only
    // ComboBoxLame_re starts shown, agreeing with the automatic version preset above. These three
    // are preset to 44.1khz, 24khz and 12khz.
    ComboBoxLame1 = hidden(makeDropDownList(
        version, "ComboBoxLame1",
        {QStringLiteral("32khz"), QStringLiteral("44.1khz"), QStringLiteral("48khz")}, 1,
        {56, 54, 85, 21}));
    ComboBoxLame2 = hidden(makeDropDownList(
        version, "ComboBoxLame2",
        {QStringLiteral("16khz"), QStringLiteral("22.5khz"), QStringLiteral("24khz")}, 2,
        {56, 54, 85, 21}));
    ComboBoxLame25 = hidden(makeDropDownList(
        version, "ComboBoxLame25",
        {QStringLiteral("8khz"), QStringLiteral("11.025khz"), QStringLiteral("12khz")}, 2,
        {56, 54, 85, 21}));
    ComboBoxLame_re = makeDropDownList(version, "ComboBoxLame_re",
                                       toStringList(autoFrequencyEntries()), 9, {56, 54, 85, 21});
}

void LamePanel::buildQualityTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet2", QStringLiteral("音質オプション"));

    GroupBoxCBR_opp =
        makeGroupBox(sheet, "GroupBoxCBR_opp", QStringLiteral("CBR オプション"), {3, 0, 300, 75});
    CheckBoxCBR_format =
        makeCheckBox(GroupBoxCBR_opp, "CheckBoxCBR_format",
                     QStringLiteral("任意ビットレート指定を可能にする"), {8, 20, 284, 17});
    // The free bitrate edit and its up-down start disabled, and so does the look of their kbps
    // label; the range 8 to 640 with start 8 agrees with the edit's text.
    EditCBR_format =
        makeEdit(GroupBoxCBR_opp, "EditCBR_format", QStringLiteral("8"), {26, 44, 50, 21});
    EditCBR_format->setEnabled(false);
    UpDownCBR = new UpDown(EditCBR_format, "UpDownCBR", 8, 640, 8);
    UpDownCBR->setEnabled(false);
    Label1 = makeLabel(GroupBoxCBR_opp, "Label1", QStringLiteral("kbps"), {98, 48, 40, 13});
    // Greys the label by putting the palette's disabled text colour into its active one, leaving
    // the label itself enabled.
    QPalette inactive = Label1->palette();
    inactive.setColor(QPalette::WindowText,
                      inactive.color(QPalette::Disabled, QPalette::WindowText));
    Label1->setPalette(inactive);

    GroupBoxMode = makeGroupBox(sheet, "GroupBoxMode", QStringLiteral("モード"), {3, 81, 300, 47});
    // Preset 2 picks M/S joint stereo, the entry marked 推奨 (recommended).
    ComboBoxMode =
        makeDropDownList(GroupBoxMode, "ComboBoxMode",
                         {QStringLiteral("モノラル"), QStringLiteral("ステレオ"),
                          QStringLiteral("M/Sジョイントステレオ(推奨)"),
                          QStringLiteral("強制M/Sステレオ"), QStringLiteral("二重音声"),
                          QStringLiteral("インテンシティステレオ"), QStringLiteral("自動")},
                         2, {8, 18, 200, 21});

    // Hidden; its span, y 87 to 209, overlaps the mode group at 81 to 128.
    GroupBoxVBR_opp = hidden(makeGroupBox(sheet, "GroupBoxVBR_opp",
                                          QStringLiteral("VBR オプション"), {3, 87, 300, 122}));
    CheckBoxTagRemove = makeCheckBox(GroupBoxVBR_opp, "CheckBoxTagRemove",
                                     QStringLiteral("タグ情報を書き込まない"), {8, 20, 284, 17});
    // As on the first tab, the algorithm buttons are made on the sheet and placed inside this
    // frame; VBR_OLD is the one made with true.
    RadioGroupVBR_a = hidden(
        makeGroupBox(sheet, "RadioGroupVBR_a", QStringLiteral("アルゴリズム"), {11, 130, 284, 70}));
    RadioButtonVBR_OLD = hidden(makeRadioButton(sheet, "RadioButtonVBR_OLD",
                                                QStringLiteral("安定したアルゴリズムを用いる"),
                                                {19, 149, 268, 17}, true));
    RadioButtonVBR_NEW =
        hidden(makeRadioButton(sheet, "RadioButtonVBR_NEW",
                               QStringLiteral("新しいアルゴリズムを用いる"), {19, 172, 268, 17}));

    GroupBoxVBRABR = hidden(makeGroupBox(sheet, "GroupBoxVBRABR",
                                         QStringLiteral("VBR/ABR オプション"), {3, 215, 300, 47}));
    CheckBoxLimitMin = makeCheckBox(
        GroupBoxVBRABR, "CheckBoxLimitMin",
        QStringLiteral("最低ビットレート指定を無音部分に強制的に適用する"), {8, 20, 288, 17});
}

void LamePanel::buildOptionsTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet4", QStringLiteral("オプション"));
    // A second tab widget inside the options sheet; scroll buttons let its three long titles fit
    // in 308 units. The first two pages get no controls.
    optionPages_ = new QTabWidget(sheet);
    optionPages_->setGeometry(0, 0, 308, 326);
    optionPages_->setUsesScrollButtons(true);
    addTabSheet(optionPages_, "TabSheet9", QStringLiteral("高度な設定"));
    addTabSheet(optionPages_, "TabSheet10", QStringLiteral("MP3ヘッダ/ストリームオプション"));
    QWidget* other = addTabSheet(optionPages_, "TabSheet11", QStringLiteral("その他"));
    auto* operation =
        makeGroupBox(other, "GroupBox3", QStringLiteral("操作オプション"), {3, 3, 294, 80});
    // Made with true, unlike the panel's other checkboxes.
    CheckBoxCheck = makeCheckBox(operation, "CheckBoxCheck", QStringLiteral("変換状況を確認する"),
                                 {8, 20, 200, 17}, true);
    optionPages_->setCurrentIndex(0);
}

LameSettings LamePanel::settings() const {
    LameSettings s;
    // CBR comes first, then ABR; any other state, even none checked, reads as VBR.
    s.mode = RadioButtonCBR->isChecked()   ? LameSettings::Mode::Cbr
             : RadioButtonABR->isChecked() ? LameSettings::Mode::Abr
                                           : LameSettings::Mode::Vbr;
    s.mpegVersion = ComboBoxLame->currentIndex();
    s.cbrPosition = TrackBarCBR->value();
    s.freeFormat = CheckBoxCBR_format->isChecked();
    // Both bitrate edits go over as raw text, unchecked here.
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
    for (std::size_t pair = 0; pair < 3; ++pair) {
        s.maxIndex[pair] = ComboBoxMax[pair]->currentIndex();
        s.minIndex[pair] = ComboBoxMin[pair]->currentIndex();
    }
    s.limitMin = CheckBoxLimitMin->isChecked();
    s.speedPosition = TrackBarSpeed->value();
    s.channelMode = ComboBoxMode->currentIndex();
    s.check = CheckBoxCheck->isChecked();
    return s;
}

LineComposer LamePanel::composer(Job& job) const {
    // settings() runs once, here, and the lambda keeps that copy, so later control changes do not
    // reach it; job is held by reference and must outlive the composer.
    return [settings = settings(), &job](std::size_t i) {
        return composeLameCommand(settings, job, i);
    };
}

}  // namespace korvalen
