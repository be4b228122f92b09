/*
 * Builds the FAAC panel's two tab sheets of Qt controls and turns their state into encoder
 * settings. Construction wires the handlers: the mode buttons swap the quality slider for the
 * bitrate edit and slide the groups below, the MPEG box enables its version list, and the slider
 * family keeps the quality label in step. settings() snapshots every control into a FaacSettings,
 * and composer() captures that snapshot so each command line of a job is built from it.
 */
#include "aac/faac_panel.h"

#include "controls/build.h"
#include "controls/caption_gap.h"
#include "controls/digits_only.h"
#include "controls/slider_family.h"
#include "controls/slider_tip.h"
#include "controls/tag.h"
#include "controls/up_down.h"
#include "qt/application.h"

namespace korvalen {
namespace {

// What each mode button shows, and where the band and object-type groups then stand; the
// row is the button's Tag.
struct ModeLayout {
    bool qualityShown;
    int bandTop;
    int profileTop;
};
// Row 0 (VBR) shows the 82-tall quality group, so the band group goes to 71 + 82 + 6 = 159 and the
// object-type group to 159 + 51 + 6 = 216; row 1 (ABR) shows the 55-tall bitrate group, giving 132
// and 189.
constexpr ModeLayout kModeLayouts[] = {
    {true, 159, 216},   // RadioButtonAAC_vbr: the taller quality group
    {false, 132, 189},  // RadioButtonAAC_abr: the shorter bitrate group
};

// "強制的にMPEG-", seven blanks, two ideographic blanks, a blank, "AAC として出力させる": the
// version list covers the ten blanks.
const QString kMpegCaption = QStringLiteral("強制的にMPEG-       　　 AAC として出力させる");
// captionGap measures characters 9 to 18 of the check box's caption, the span the version list is
// laid over.
constexpr int kMpegGapStart = 9;
constexpr int kMpegGapLength = 10;

}  // namespace

FaacPanel::FaacPanel(QWidget* parent) : FormatPanel(parent, "PageControlAAC", 315) {
    buildBasicTab();
    buildOptionsTab();
    // Shows the basic sheet first, whichever sheet was added last.
    setCurrentIndex(0);
}

void FaacPanel::buildBasicTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet5", QStringLiteral("基本設定"));

    makeGroupBox(sheet, "RadioGroup3", QStringLiteral("エンコードモード"), {3, 0, 300, 66});
    RadioButtonAAC_vbr =
        makeRadioButton(sheet, "RadioButtonAAC_vbr", QStringLiteral("VBR : 可変ビットレート"),
                        {11, 18, 140, 17}, true);
    RadioButtonAAC_abr = makeRadioButton(
        sheet, "RadioButtonAAC_abr", QStringLiteral("ABR : 平均ビットレート"), {11, 42, 140, 17});
    // These Tags are the rows of kModeLayouts that RadioButtonAAC_vbrClick picks.
    setTag(RadioButtonAAC_vbr, 0);
    setTag(RadioButtonAAC_abr, 1);

    GroupBoxAAC_VBR = makeGroupBox(sheet, "GroupBoxAAC_VBR", QStringLiteral("エンコードクオリティ"),
                                   {3, 71, 300, 82});
    qualitySlider_ = makeSliderGroup(GroupBoxAAC_VBR, "TrackBarAAC", "StaticText10",
                                     QStringLiteral("低速・高品質"), "StaticText11",
                                     QStringLiteral("高速・低音質"));
    // Aliases of the slider group's own widgets, so that settings() can read the quality directly.
    TrackBarAAC = qualitySlider_.slider;
    LabelAAC = qualitySlider_.label;
    showPositionWhileDragged(TrackBarAAC);

    // Starts hidden because VBR is the mode button built with true; it shares the quality group's
    // top of 71.
    GroupBoxAAC_ABR = hidden(makeGroupBox(sheet, "GroupBoxAAC_ABR",
                                          QStringLiteral("ABR ビットレート"), {3, 71, 300, 55}));
    EditAAC_abr =
        makeEdit(GroupBoxAAC_ABR, "EditAAC_abr", QStringLiteral("128"), {104, 22, 50, 21});
    // The last argument matches the edit's text of 128.
    UpDownAAC = new UpDown(EditAAC_abr, "UpDownAAC", 8, 152, 128);
    makeDigitsOnly(EditAAC_abr);
    makeLabel(GroupBoxAAC_ABR, "StaticText12", QStringLiteral("kbps"), {176, 26, 40, 13});

    GroupBoxBand = makeGroupBox(sheet, "GroupBoxBand", QStringLiteral("サンプリング周波数"),
                                {3, 159, 300, 51});
    ComboBoxBand = makeDropDownList(GroupBoxBand, "ComboBoxBand",
                                    {QStringLiteral("8kHz"), QStringLiteral("11kHz"),
                                     QStringLiteral("16kHz (標準)"), QStringLiteral("22.05kHz")},
                                    2, {8, 20, 200, 21});

    GroupBoxProfile = makeGroupBox(sheet, "GroupBoxProfile", QStringLiteral("AAC Object type"),
                                   {3, 216, 300, 51});
    ComboBoxProfile = makeDropDownList(
        GroupBoxProfile, "ComboBoxProfile",
        {QStringLiteral("Low Complexity (LC) (標準)"), QStringLiteral("Main Profile (MAIN)"),
         QStringLiteral("Long Term Prediction (LTP)")},
        0, {8, 20, 200, 21});

    // Both buttons share one handler, which tells them apart by their Tags.
    onChecked({RadioButtonAAC_vbr, RadioButtonAAC_abr}, this,
              [this](QObject* button) { RadioButtonAAC_vbrClick(button); });
    bindSliderFamily(
        qualitySlider_, this, [this](QObject* slider) { TrackBarAACChange(slider); },
        [this](QObject* button) { SpeedButtonSpeed_minusClick(button); });
}

void FaacPanel::buildOptionsTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet7", QStringLiteral("オプション"));

    auto* advanced =
        makeGroupBox(sheet, "GroupBox8", QStringLiteral("高度な設定"), {3, 0, 300, 206});
    CheckBoxMidside =
        hinted(makeCheckBox(advanced, "CheckBoxMidside", QStringLiteral("M/Sステレオを使わない"),
                            {8, 20, 160, 17}),
               QStringLiteral("M/Sステレオを利用しません。"));
    CheckBoxTNS =
        hinted(makeCheckBox(advanced, "CheckBoxTNS",
                            QStringLiteral("TNS(Temporal Noise Shaping)を利用"), {8, 42, 220, 17}),
               QString::fromUtf8(kTnsHint.data(), static_cast<qsizetype>(kTnsHint.size())));
    CheckBoxMpeg = hinted(makeCheckBox(advanced, "CheckBoxMpeg", kMpegCaption, {8, 64, 284, 17}),
                          QStringLiteral("強制的にAACのMPEGバージョンを指定します。"));
    // Built with an empty place because its real place depends on the check box's caption,
    // measured below.
    ComboBoxMpeg = makeDropDownList(advanced, "ComboBoxMpeg",
                                    {QStringLiteral("2"), QStringLiteral("4")}, 0, {0, 0, 0, 0});
    const QRect gap = captionGap(CheckBoxMpeg, kMpegGapStart, kMpegGapLength);
    // Laid over the gap one pixel in from each side and centred on it: a 21-high list whose top is
    // 10 above the gap's middle.
    ComboBoxMpeg->setGeometry(gap.left() + 1, gap.center().y() - 10, gap.width() - 2, 21);
    // Disabled until CheckBoxMpegClick sees the box checked.
    ComboBoxMpeg->setEnabled(false);

    makeGroupBox(advanced, "RadioGroup4", QStringLiteral("ブロックタイプ"), {4, 88, 292, 86});
    RadioButtonAAC_both =
        makeRadioButton(advanced, "RadioButtonAAC_both",
                        QStringLiteral("ロングブロックとショートブロックを両方利用 (標準)"),
                        {10, 106, 286, 17}, true);
    RadioButtonAAC_noshort =
        makeRadioButton(advanced, "RadioButtonAAC_noshort",
                        QStringLiteral("ショートブロックを利用しない"), {10, 128, 200, 17});
    RadioButtonAAC_nolong =
        makeRadioButton(advanced, "RadioButtonAAC_nolong",
                        QStringLiteral("ロングブロックを利用しない"), {10, 150, 200, 17});
    CheckBoxRAW = hinted(makeCheckBox(advanced, "CheckBoxRAW",
                                      QStringLiteral("RAW AAC 形式で出力する"), {8, 180, 160, 17}),
                         QStringLiteral("RAW AAC形式にて出力します。"));

    auto* operation =
        makeGroupBox(sheet, "GroupBox10", QStringLiteral("操作オプション"), {3, 212, 300, 47});
    CheckBoxAAC_Check =
        hinted(makeCheckBox(operation, "CheckBoxAAC_Check", QStringLiteral("変換状況を確認する"),
                            {8, 20, 200, 17}, true),
               QStringLiteral("変換状況を確認します。"));

    // Follows toggled, so a change made by the program also updates the list.
    connect(CheckBoxMpeg, &QCheckBox::toggled, this, guarded([this] { CheckBoxMpegClick(); }));
}

void FaacPanel::RadioButtonAAC_vbrClick(QObject* sender) {
    const int tag = tagOf(sender);
    // A Tag outside the two rows leaves the layout untouched.
    if (tag < 0 || tag >= static_cast<int>(std::size(kModeLayouts))) {
        return;
    }
    const ModeLayout& layout = kModeLayouts[tag];
    GroupBoxAAC_VBR->setVisible(layout.qualityShown);
    GroupBoxAAC_ABR->setVisible(!layout.qualityShown);
    // Only the top changes; x stays where the builder put it.
    GroupBoxBand->move(GroupBoxBand->x(), layout.bandTop);
    GroupBoxProfile->move(GroupBoxProfile->x(), layout.profileTop);
}

void FaacPanel::CheckBoxMpegClick() {
    ComboBoxMpeg->setEnabled(CheckBoxMpeg->isChecked());
}

void FaacPanel::TrackBarAACChange(QObject* /*sender*/) {
    showSliderPosition(qualitySlider_);
}

void FaacPanel::SpeedButtonSpeed_minusClick(QObject* sender) {
    stepByButtonTag({&qualitySlider_}, tagOf(sender));
}

FaacSettings FaacPanel::settings() const {
    FaacSettings s;
    s.vbr = RadioButtonAAC_vbr->isChecked();
    // The slider's raw position, not the label's text.
    s.quality = TrackBarAAC->value();
    // The bitrate goes on as the edit's text, not as a number.
    s.abrBitrate = EditAAC_abr->text().toStdString();
    s.band = ComboBoxBand->currentIndex();
    s.objectType = ComboBoxProfile->currentIndex();
    s.forceMpeg = CheckBoxMpeg->isChecked();
    // Read whether or not the list is enabled; forceMpeg records the box beside it.
    s.mpegVersion = ComboBoxMpeg->currentText().toStdString();
    s.tns = CheckBoxTNS->isChecked();
    s.noMidSide = CheckBoxMidside->isChecked();
    // With neither of the first two checked, the third button is taken as checked.
    s.blockType = RadioButtonAAC_both->isChecked()      ? FaacSettings::BlockType::Both
                  : RadioButtonAAC_noshort->isChecked() ? FaacSettings::BlockType::NoShort
                                                        : FaacSettings::BlockType::NoLong;
    s.raw = CheckBoxRAW->isChecked();
    return s;
}

LineComposer FaacPanel::composer(Job& job) const {
    // The settings are copied once, when the composer is made, so later clicks do not reach its
    // lines; job is held by reference and must outlive the composer.
    return [settings = settings(), &job](std::size_t i) {
        return composeFaacCommand(settings, job, i);
    };
}

ShowCommand FaacPanel::showCommand() const {
    return CheckBoxAAC_Check->isChecked() ? ShowCommand::Normal : ShowCommand::Minimized;
}

}  // namespace korvalen
