/*
 * Builds the WavPack panel's three tabs, wires their handlers, and reads the controls into
 * WavPackSettings for the command composer. Controls used only in hybrid mode are built hidden,
 * with the other controls placed for lossless mode. The mode handler applies one of two ModeLayout
 * rows, showing, hiding, moving and resizing groups. The quality and noise-shaping sliders share
 * one pair of handlers, which find the slider by the sender's Tag. settings reads every control,
 * hidden or not, when called.
 */
#include "lossless/wavpack_panel.h"

#include <optional>

#include "controls/build.h"
#include "controls/digits_only.h"
#include "controls/slider_family.h"
#include "controls/tag.h"
#include "controls/up_down.h"
#include "qt/application.h"

namespace korvalen {
namespace {

// Where the mode switch puts the controls of each mode; tops and heights are within the
// control's parent.
struct ModeLayout {
    bool quality;  // GroupBoxWV_q shown
    bool hybrid;   // GroupBoxWV_bit, CheckBoxWV_c, _cc, _r, _n and GroupBoxWV_sn shown
    // Top and height of GroupBoxWV_self within the basic tab.
    int selfTop;
    int selfHeight;
    // Top of GroupBoxWV_extra, which sits below GroupBoxWV_self.
    int extraTop;
    std::optional<int> noiseShapingTop;  // GroupBoxWV_sn; left where it is when empty
    // Top of GroupBoxWV_blocksize within GroupBoxWV_opp.
    int blockSizeTop;
    int advancedHeight;  // GroupBoxWV_opp
};
// Lossless: GroupBoxWV_self at 169 with height 44 holds only the self-extracting box, and
// GroupBoxWV_extra follows at 218 = 169 + 44 + 5. The block-size group moves up to 43, into the
// place of the hidden CheckBoxWV_r, and its bottom of 43 + 79 = 122 fits the advanced group's 129.
// These values match the geometry the build functions give.
constexpr ModeLayout kLosslessLayout{true, false, 169, 44, 218, std::nullopt, 43, 129};
// Hybrid: the bitrate group ends at 81 + 57 = 138, so GroupBoxWV_self starts at 144. Its height of
// 96 fits three check boxes, the last at 66 + 17 = 83, and GroupBoxWV_extra follows at 144 + 96 +
// 6 = 246. Noise shaping sits at 89, block size at 89 + 75 + 6 = 170, and its bottom of 249 fits
// the advanced height of 259.
constexpr ModeLayout kHybridLayout{false, true, 144, 96, 246, 89, 170, 259};

// Keeps the control's x; only its top changes.
void setTop(QWidget* control, int top) {
    control->move(control->x(), top);
}

// Keeps the control's x and width.
void setTopAndHeight(QWidget* control, int top, int height) {
    control->setGeometry(control->x(), top, control->width(), height);
}

}  // namespace

// The handlers are connected last because they use members that only the build functions set.
WavPackPanel::WavPackPanel(QWidget* parent) : FormatPanel(parent, "PageControlWV", 315) {
    buildBasicTab();
    buildQualityTab();
    buildOptionsTab();
    setCurrentIndex(0);
    connectHandlers();
}

void WavPackPanel::buildBasicTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet12", QStringLiteral("基本設定"));

    // The radio buttons are children of the sheet, not of this group box, and are placed over its
    // frame.
    makeGroupBox(sheet, "RadioGroupWV", QStringLiteral("エンコードモード"), {3, 0, 300, 75});
    // Lossless is checked at start, matching the lossless layout the other controls are built in.
    RadioButtonWV_loss = makeRadioButton(sheet, "RadioButtonWV_loss", QStringLiteral("可逆圧縮"),
                                         {11, 22, 140, 17}, true);
    RadioButtonWV_hybrid = makeRadioButton(sheet, "RadioButtonWV_hybrid",
                                           QStringLiteral("ハイブリッド"), {11, 46, 140, 17});

    GroupBoxWV_q =
        makeGroupBox(sheet, "GroupBoxWV_q", QStringLiteral("クオリティ"), {3, 81, 300, 82});
    qualitySlider_ =
        makeSliderGroup(GroupBoxWV_q, "TrackBarWV", "StaticText14", QStringLiteral("低音質"),
                        "StaticText13", QStringLiteral("高音質"));
    // TrackBarWV is kept so that settings can read the quality value directly.
    TrackBarWV = qualitySlider_.slider;

    // The bitrate group takes the quality group's place at 81; a mode shows only one of the two.
    GroupBoxWV_bit = hidden(
        makeGroupBox(sheet, "GroupBoxWV_bit", QStringLiteral("ビットレート"), {3, 81, 300, 57}));
    // The edit takes up to four digits; UpDownWV is bound to it with range 24 to 9600 and the
    // value 320, the same as the edit's text.
    EditWV = makeEdit(GroupBoxWV_bit, "EditWV", QStringLiteral("320"), {16, 22, 50, 21});
    EditWV->setMaxLength(4);
    UpDownWV = new UpDown(EditWV, "UpDownWV", 24, 9600, 320);
    makeDigitsOnly(EditWV);
    makeLabel(GroupBoxWV_bit, "StaticTextWV", QStringLiteral("kbps (24-9600)"), {90, 26, 120, 13});

    GroupBoxWV_self =
        makeGroupBox(sheet, "GroupBoxWV_self", QStringLiteral("オプション"), {3, 169, 300, 44});
    // GroupBoxWV_self starts with the lossless top and height, 169 and 44.
    CheckBoxWV_self =
        makeCheckBox(GroupBoxWV_self, "CheckBoxWV_self",
                     QStringLiteral("自己解凍を可能にする(wvselfx.exeが必要)"), {8, 20, 284, 17});
    CheckBoxWV_c =
        hidden(makeCheckBox(GroupBoxWV_self, "CheckBoxWV_c",
                            QStringLiteral("差分ファイル(.WVC)を生成する"), {8, 43, 284, 17}));
    CheckBoxWV_cc =
        hidden(hinted(makeCheckBox(GroupBoxWV_self, "CheckBoxWV_cc",
                                   QStringLiteral("圧縮率を最高にする"), {8, 66, 284, 17}),
                      QStringLiteral("非可逆の音質とデコード速度を犠牲にして圧縮率を高めます。")));

    GroupBoxWV_extra =
        makeGroupBox(sheet, "GroupBoxWV_extra", QStringLiteral("拡張モード"), {3, 218, 300, 47});
    // The item index is handed on as extraMode; item 0 means no extra mode.
    ComboBoxWV_extra = makeDropDownList(
        GroupBoxWV_extra, "ComboBoxWV_extra",
        {QStringLiteral("無し"), QStringLiteral("1  ↑高速"), QStringLiteral("2"),
         QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6  ↓低速")},
        0, {8, 18, 120, 21});
}

void WavPackPanel::buildQualityTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet13", QStringLiteral("音質オプション"));

    auto* mode = makeGroupBox(sheet, "GroupBox15", QStringLiteral("モード"), {3, 0, 300, 51});
    ComboBoxWV_j = makeDropDownList(mode, "ComboBoxWV_j",
                                    {QStringLiteral("M/Sジョイントステレオ-有効"),
                                     QStringLiteral("M/Sジョイントステレオ-無効")},
                                    0, {8, 20, 200, 21});

    // The advanced group starts at 129 high, the lossless advancedHeight.
    GroupBoxWV_opp =
        makeGroupBox(sheet, "GroupBoxWV_opp", QStringLiteral("高度な設定"), {3, 57, 300, 129});
    CheckBoxWV_i =
        makeCheckBox(GroupBoxWV_opp, "CheckBoxWV_i",
                     QStringLiteral("WAVファイルのヘッダの長さを無視する"), {8, 20, 284, 17});
    CheckBoxWV_r =
        hidden(makeCheckBox(GroupBoxWV_opp, "CheckBoxWV_r",
                            QStringLiteral("新しいRIFFヘッダを生成する"), {8, 43, 284, 17}));
    CheckBoxWV_n = hidden(makeCheckBox(GroupBoxWV_opp, "CheckBoxWV_n",
                                       QStringLiteral("量子化雑音の平均値と最高値を計算する"),
                                       {8, 66, 284, 17}));

    // The noise-shaping group is built at 89, its hybrid top; lossless mode leaves it there,
    // hidden.
    GroupBoxWV_sn = hidden(makeGroupBox(GroupBoxWV_opp, "GroupBoxWV_sn",
                                        QStringLiteral("ノイズシェイピング"), {8, 89, 284, 75}));
    TrackBarWV_sn = makeFamilySlider(GroupBoxWV_sn, "TrackBarWV_sn", {8, 16, 268, 30});
    SpeedButton* minus = makeStepButton(GroupBoxWV_sn, "SpeedButtonWV_sn_minus", {88, 48, 22, 22});
    LabelWV_sn = makeFamilyLabel(GroupBoxWV_sn, "TrackBarWV_sn", {112, 53, 60, 13});
    SpeedButton* plus = makeStepButton(GroupBoxWV_sn, "SpeedButtonWV_sn_plus", {174, 48, 22, 22});
    // The family row, slider, label and two step buttons are grouped so the shared slider handlers
    // can update them together.
    noiseShapingSlider_ = {&sliderFamilyRow("TrackBarWV_sn"), TrackBarWV_sn, LabelWV_sn, minus,
                           plus};

    // Built at 43, the lossless top; hybrid mode moves it to 170.
    GroupBoxWV_blocksize = makeGroupBox(GroupBoxWV_opp, "GroupBoxWV_blocksize",
                                        QStringLiteral("ブロックサイズ"), {8, 43, 284, 79});
    CheckBoxWV_blocksize =
        makeCheckBox(GroupBoxWV_blocksize, "CheckBoxWV_blocksize",
                     QStringLiteral("サンプリング中のブロックサイズを指定"), {8, 20, 268, 17});
    EditWV_blocksize =
        makeEdit(GroupBoxWV_blocksize, "EditWV_blocksize", QStringLiteral("1"), {26, 44, 80, 21});
    // The edit and its range text start disabled, matching the unchecked box;
    // CheckBoxWV_blocksizeClick keeps them in step.
    EditWV_blocksize->setEnabled(false);
    makeDigitsOnly(EditWV_blocksize);
    StaticTextWV_blocksize = makeLabel(GroupBoxWV_blocksize, "StaticTextWV_blocksize",
                                       QStringLiteral("(1-131072)"), {112, 48, 100, 13});
    StaticTextWV_blocksize->setEnabled(false);
}

void WavPackPanel::buildOptionsTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet15", QStringLiteral("オプション"));

    auto* other =
        makeGroupBox(sheet, "GroupBoxWV_other", QStringLiteral("その他"), {3, 0, 300, 93});
    CheckBoxWV_m =
        makeCheckBox(other, "CheckBoxWV_m",
                     QStringLiteral("生の音声データにMD5シグネチャを保存する"), {8, 20, 284, 17});
    CheckBoxWV_t = makeCheckBox(other, "CheckBoxWV_t",
                                QStringLiteral("入力元のタイムスタンプを出力先にコピーする"),
                                {8, 43, 284, 17});
    CheckBoxWV_d = makeCheckBox(other, "CheckBoxWV_d",
                                QStringLiteral("入力ファイルを変換後削除する"), {8, 66, 284, 17});

    auto* operation =
        makeGroupBox(sheet, "GroupBox6", QStringLiteral("操作オプション"), {3, 99, 300, 70});
    CheckBoxWV_q = makeCheckBox(operation, "CheckBoxWV_q", QStringLiteral("出力中状況は最小化する"),
                                {8, 20, 284, 17});
    CheckBoxWV_y = makeCheckBox(operation, "CheckBoxWV_y",
                                QStringLiteral("警告に対して全て自動的に「はい」と応答する"),
                                {8, 43, 284, 17});
}

void WavPackPanel::connectHandlers() {
    // Either radio button runs the same handler, which ignores the sender and reads both buttons.
    onChecked({RadioButtonWV_loss, RadioButtonWV_hybrid}, this,
              [this](QObject*) { RadioButtonWV_lossClick(); });
    connect(CheckBoxWV_blocksize, &QCheckBox::toggled, this,
            guarded([this] { CheckBoxWV_blocksizeClick(); }));
    // Both families share one change handler and one step handler, which tell the families apart
    // by Tag.
    for (const SliderControls* family : {&qualitySlider_, &noiseShapingSlider_}) {
        bindSliderFamily(
            *family, this, [this](QObject* slider) { TrackBarCBRChange(slider); },
            [this](QObject* button) { SpeedButtonSpeed_minusClick(button); });
    }
}

void WavPackPanel::RadioButtonWV_lossClick() {
    // Nothing is moved while neither mode is checked.
    if (!RadioButtonWV_loss->isChecked() && !RadioButtonWV_hybrid->isChecked()) {
        return;
    }
    const ModeLayout& layout = RadioButtonWV_loss->isChecked() ? kLosslessLayout : kHybridLayout;
    GroupBoxWV_q->setVisible(layout.quality);
    GroupBoxWV_bit->setVisible(layout.hybrid);
    setTopAndHeight(GroupBoxWV_self, layout.selfTop, layout.selfHeight);
    CheckBoxWV_c->setVisible(layout.hybrid);
    CheckBoxWV_cc->setVisible(layout.hybrid);
    setTop(GroupBoxWV_extra, layout.extraTop);
    CheckBoxWV_r->setVisible(layout.hybrid);
    CheckBoxWV_n->setVisible(layout.hybrid);
    GroupBoxWV_sn->setVisible(layout.hybrid);
    // Lossless has no top here and leaves the hidden group where it is.
    if (layout.noiseShapingTop) {
        setTop(GroupBoxWV_sn, *layout.noiseShapingTop);
    }
    setTop(GroupBoxWV_blocksize, layout.blockSizeTop);
    // Only the height changes; the width stays as built.
    GroupBoxWV_opp->resize(GroupBoxWV_opp->width(), layout.advancedHeight);
}

void WavPackPanel::CheckBoxWV_blocksizeClick() {
    const bool given = CheckBoxWV_blocksize->isChecked();
    EditWV_blocksize->setEnabled(given);
    StaticTextWV_blocksize->setEnabled(given);
}

void WavPackPanel::TrackBarCBRChange(QObject* sender) {
    // A Tag that belongs to neither family yields null, and nothing is updated.
    if (const SliderControls* family =
            familyOfSliderTag({&qualitySlider_, &noiseShapingSlider_}, tagOf(sender))) {
        showSliderPosition(*family);
    }
}

void WavPackPanel::SpeedButtonSpeed_minusClick(QObject* sender) {
    stepByButtonTag({&qualitySlider_, &noiseShapingSlider_}, tagOf(sender));
}

// Controls that the current mode hides are read as well; their values stay as the user left them.
WavPackSettings WavPackPanel::settings() const {
    WavPackSettings s;
    s.lossless = RadioButtonWV_loss->isChecked();
    s.quality = TrackBarWV->value();
    // The bitrate is passed on as the edit's text, not as a number.
    s.bitrate = EditWV->text().toStdString();
    s.correctionFile = CheckBoxWV_c->isChecked();
    s.bestCompression = CheckBoxWV_cc->isChecked();
    s.noiseCalculation = CheckBoxWV_n->isChecked();
    s.newRiffHeader = CheckBoxWV_r->isChecked();
    s.noiseShaping = TrackBarWV_sn->value();
    // The noise-shaping label's shown text is passed along with the slider position.
    s.noiseShapingText = LabelWV_sn->text().toStdString();
    s.extraMode = ComboBoxWV_extra->currentIndex();
    s.selfExtracting = CheckBoxWV_self->isChecked();
    s.jointStereo = ComboBoxWV_j->currentIndex();
    s.ignoreLength = CheckBoxWV_i->isChecked();
    s.blockSizeGiven = CheckBoxWV_blocksize->isChecked();
    s.blockSize = EditWV_blocksize->text().toStdString();
    s.md5 = CheckBoxWV_m->isChecked();
    s.copyTimeStamp = CheckBoxWV_t->isChecked();
    s.deleteInput = CheckBoxWV_d->isChecked();
    s.quiet = CheckBoxWV_q->isChecked();
    s.yesToAll = CheckBoxWV_y->isChecked();
    return s;
}

LineComposer WavPackPanel::composer(Job& job) const {
    // Reads the settings once, when the composer is made; job must outlive the composer.
    return [settings = settings(), &job](std::size_t i) {
        return composeWavPackCommand(settings, job, i);
    };
}

ShowCommand WavPackPanel::showCommand() const {
    return CheckBoxWV_q->isChecked() ? ShowCommand::Minimized : ShowCommand::Normal;
}

}  // namespace korvalen
