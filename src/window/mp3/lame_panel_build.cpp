// Building the MP3 panel's controls: the three tabs and the pages of the options tab, the Tab
// order and the long hints. What the controls do is lame_panel.cpp's.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <string_view>
#include <utility>

#include "controls/build.h"
#include "controls/caption_gap.h"
#include "controls/digits_only.h"
#include "controls/slider_family.h"
#include "controls/speed_button.h"
#include "controls/tag.h"
#include "controls/up_down.h"
#include "mp3/lame_hints.h"
#include "mp3/lame_panel.h"

namespace korvalen {
namespace {

// Converts each UTF-8 view into a QString, keeping the order, and passes the length because a
// string_view need not end in a null. An empty vector gives an empty list.
QStringList toStringList(const std::vector<std::string_view>& entries) {
    QStringList list;
    for (const std::string_view entry : entries) {
        list.append(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    return list;
}

// "ATHを", eighteen blanks that the edit and its up-down cover, "dB下げる".
const QString kAthLowerCaption = QStringLiteral("ATHを                  dB下げる");
// The gap starts right after the four characters "ATHを" (A, T, H, を), so at index 4, and it spans
// the caption's 18 blanks.
constexpr int kAthGapStart = 4;
constexpr int kAthGapLength = 18;

}  // namespace

// The mode buttons start on CBR. Of the three mode groups that share the rect at Top 95, only the
// CBR group is left unhidden. The quality group sits at Top 183, six pixels under the CBR group's
// bottom (95 + 82 = 177).
void LamePanel::buildBasicTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet1", QStringLiteral("基本設定"));

    // Stacking order, bottom to top, is the order of building: the quality group lies above
    // the CBR group so that it can cover it.
    GroupBoxVBR =
        hidden(makeGroupBox(sheet, "GroupBoxVBR", QStringLiteral("VBR 音質"), {3, 95, 300, 82}));
    // The slider, label and step buttons that makeSliderGroup returns stay in vbrSlider_.
    // TrackBarVBR and LabelLame_v copy two of its pointers, so both names reach the same widgets.
    vbrSlider_ =
        makeSliderGroup(GroupBoxVBR, "TrackBarVBR", "StaticText6", QStringLiteral("高音質・低圧縮"),
                        "StaticText7", QStringLiteral("低音質・高圧縮"));
    TrackBarVBR = vbrSlider_.slider;
    LabelLame_v = vbrSlider_.label;

    GroupBoxABR = hidden(
        makeGroupBox(sheet, "GroupBoxABR", QStringLiteral("ABR ビットレート"), {3, 95, 300, 55}));
    EditABR = makeEdit(GroupBoxABR, "EditABR", QStringLiteral("128"), {104, 22, 50, 21});
    // The up-down is built on the edit, and its last argument, 128, matches the edit's starting
    // text.
    UpDown1 = new UpDown(EditABR, "UpDown1", 8, 320, 128);
    makeDigitsOnly(EditABR);
    makeLabel(GroupBoxABR, "StaticText5", QStringLiteral("kbps"), {176, 26, 40, 13});

    // It is built after the ABR and VBR groups at the same rect, so it lies above them, and it is
    // the only one of the three not hidden.
    GroupBoxCBR =
        makeGroupBox(sheet, "GroupBoxCBR", QStringLiteral("CBR ビットレート"), {3, 95, 300, 82});
    cbrSlider_ = makeSliderGroup(GroupBoxCBR, "TrackBarCBR", "StaticText2",
                                 QStringLiteral("低音質"), "StaticText1", QStringLiteral("高音質"));
    TrackBarCBR = cbrSlider_.slider;
    LabelCBR = cbrSlider_.label;

    // It is built after the CBR group, so it lies above it. Free-format CBR moves it to
    // kSpeedTopOverCbr, which is the CBR group's own Top of 95. The two rects then coincide and
    // the quality group covers the slider.
    GroupBoxSpeed = makeGroupBox(sheet, "GroupBoxSpeed", QStringLiteral("エンコードクオリティ"),
                                 {3, kSpeedTopBelowCbr, 300, 82});
    coverLikeTabSheet(GroupBoxSpeed);
    speedSlider_ = makeSliderGroup(GroupBoxSpeed, "TrackBarSpeed", "StaticText3",
                                   QStringLiteral("低速・高品質"), "StaticText4",
                                   QStringLiteral("高速・低品質"));
    TrackBarSpeed = speedSlider_.slider;
    LabelLame_q = speedSlider_.label;

    // The frame is built before its three buttons, so they lie above it. They are children of the
    // sheet rather than of the frame. As siblings under one parent the three are mutually
    // exclusive, apart from the algorithm buttons on the second tab, whose parent is another
    // sheet.
    makeGroupBox(sheet, "RadioGroup1", QStringLiteral("エンコードモード"), {3, 0, 150, 90});
    RadioButtonCBR = makeRadioButton(
        sheet, "RadioButtonCBR", QStringLiteral("CBR : 固定ビットレート"), {11, 18, 140, 17}, true);
    RadioButtonABR = makeRadioButton(sheet, "RadioButtonABR",
                                     QStringLiteral("ABR : 平均ビットレート"), {11, 42, 140, 17});
    RadioButtonVBR = makeRadioButton(sheet, "RadioButtonVBR",
                                     QStringLiteral("VBR : 可変ビットレート"), {11, 66, 140, 17});
    // Tags 0, 1 and 2 are the mode numbers that RadioButtonCBRClick reads from its sender: CBR,
    // ABR and VBR.
    setTag(RadioButtonCBR, 0);
    setTag(RadioButtonABR, 1);
    setTag(RadioButtonVBR, 2);

    // It starts hidden and lies at Top 271, below the mode groups and the quality group, which
    // ends at 265 (183 + 82).
    GroupBoxLimit = hidden(makeGroupBox(sheet, "GroupBoxLimit", QStringLiteral("ビットレート制限"),
                                        {3, 271, 300, 50}));
    makeLabel(GroupBoxLimit, "StaticText8", QStringLiteral("Max :"), {10, 24, 34, 13});
    makeLabel(GroupBoxLimit, "StaticText9", QStringLiteral("Min :"), {156, 24, 34, 13});
    static const char* const kMaxNames[3] = {"ComboBoxMax", "ComboBoxMax2", "ComboBoxMax3"};
    static const char* const kMinNames[3] = {"ComboBoxMin", "ComboBoxMin2", "ComboBoxMin3"};
    // There are three Max/Min pairs, one for each entry list (0 MPEG-1, 1 MPEG-2, 2 the whole
    // ladder), and all of them sit at the same two rects. Only pair 2 starts visible, so the rects
    // show one pair at a time.
    for (int pair = 0; pair < 3; ++pair) {
        const QStringList entries = toStringList(limitListEntries(pair));
        // Both lists of a pair start on their last entry: with five entries, last is 4. An empty
        // entry list would make it -1.
        const auto last = static_cast<int>(entries.size()) - 1;
        ComboBoxMax[pair] =
            makeDropDownList(GroupBoxLimit, kMaxNames[pair], entries, last, {46, 20, 96, 21});
        ComboBoxMin[pair] =
            makeDropDownList(GroupBoxLimit, kMinNames[pair], entries, last, {192, 20, 96, 21});
        ComboBoxMax[pair]->setVisible(pair == 2);
        ComboBoxMin[pair]->setVisible(pair == 2);
    }

    // The version list starts on index 3, 自動. This matches ComboBoxLame_re being the one frequency
    // list left visible, while the three fixed-version lists start hidden.
    auto* version =
        makeGroupBox(sheet, "GroupBox14", QStringLiteral("形式/周波数"), {156, 0, 149, 90});
    makeLabel(version, "Label2", QStringLiteral("形式 :"), {8, 24, 46, 13});
    ComboBoxLame = makeDropDownList(version, "ComboBoxLame",
                                    {QStringLiteral("MPEG-1"), QStringLiteral("MPEG-2"),
                                     QStringLiteral("MPEG-2.5"), QStringLiteral("自動")},
                                    3, {56, 20, 85, 21});
    // The CBR label reads its bitrate in the ladder of the version chosen.
    cbrSlider_.versionList = ComboBoxLame;
    makeLabel(version, "Label3", QStringLiteral("周波数 :"), {8, 58, 46, 13});
    // The four frequency lists share one rect at Top 54, so whichever is shown takes the same
    // place. The MPEG-1 list starts on 44.1khz (index 1); the MPEG-2 and MPEG-2.5 lists start on
    // their last entries, 24khz and 12khz.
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
    // The automatic list starts on index 9, the tenth of the entries from autoFrequencyEntries.
    ComboBoxLame_re = makeDropDownList(version, "ComboBoxLame_re",
                                       toStringList(autoFrequencyEntries()), 9, {56, 54, 85, 21});
}

// The VBR options group at Top 87 overlaps the mode group, which spans 81 to 128. It starts
// hidden, as do the algorithm frame and buttons and the VBR/ABR group.
void LamePanel::buildQualityTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet2", QStringLiteral("音質オプション"));

    GroupBoxCBR_opp =
        makeGroupBox(sheet, "GroupBoxCBR_opp", QStringLiteral("CBR オプション"), {3, 0, 300, 75});
    CheckBoxCBR_format =
        makeCheckBox(GroupBoxCBR_opp, "CheckBoxCBR_format",
                     QStringLiteral("任意ビットレート指定を可能にする"), {8, 20, 284, 17});
    // The free-format bitrate edit and its up-down start disabled; the up-down's last argument, 8,
    // matches the edit's text. CheckBoxCBR_formatClick opens the edit when free-format CBR is
    // chosen.
    EditCBR_format =
        makeEdit(GroupBoxCBR_opp, "EditCBR_format", QStringLiteral("8"), {26, 44, 50, 21});
    EditCBR_format->setEnabled(false);
    UpDownCBR = new UpDown(EditCBR_format, "UpDownCBR", 8, 640, 8);
    UpDownCBR->setEnabled(false);
    makeDigitsOnly(EditCBR_format);
    Label1 = makeLabel(GroupBoxCBR_opp, "Label1", QStringLiteral("kbps"), {98, 48, 40, 13});
    // The label is greyed to match the disabled edit beside it.
    setFontColour(Label1, FontColour::InactiveCaptionText);

    GroupBoxMode = makeGroupBox(sheet, "GroupBoxMode", QStringLiteral("モード"), {3, 81, 300, 47});
    // The list starts on index 2, M/S joint stereo, the entry marked as recommended.
    ComboBoxMode =
        makeDropDownList(GroupBoxMode, "ComboBoxMode",
                         {QStringLiteral("モノラル"), QStringLiteral("ステレオ"),
                          QStringLiteral("M/Sジョイントステレオ(推奨)"),
                          QStringLiteral("強制M/Sステレオ"), QStringLiteral("二重音声"),
                          QStringLiteral("インテンシティステレオ"), QStringLiteral("自動")},
                         2, {8, 18, 200, 21});

    GroupBoxVBR_opp = hidden(makeGroupBox(sheet, "GroupBoxVBR_opp",
                                          QStringLiteral("VBR オプション"), {3, 87, 300, 122}));
    CheckBoxTagRemove = makeCheckBox(GroupBoxVBR_opp, "CheckBoxTagRemove",
                                     QStringLiteral("タグ情報を書き込まない"), {8, 20, 284, 17});
    // The algorithm frame and its two buttons are children of the sheet, not of the VBR options
    // group whose rect holds them. Hiding or showing that group therefore does not carry them
    // along, and each needs its own visibility change.
    RadioGroupVBR_a = hidden(
        makeGroupBox(sheet, "RadioGroupVBR_a", QStringLiteral("アルゴリズム"), {11, 130, 284, 70}));
    // The buttons are built after the frame, so they lie above it. The stable algorithm starts
    // checked.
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
        QStringLiteral("最低ビットレート指定を無音部分に強制的に適用する"), {8, 20, 290, 17});
}

// The third tab holds a tab control of its own, 308 by 326, with three pages, and the first page
// is shown at start.
void LamePanel::buildOptionsTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet4", QStringLiteral("オプション"));
    optionPages_ = new QTabWidget(sheet);
    optionPages_->setGeometry(0, 0, 308, 326);
    optionPages_->setUsesScrollButtons(true);
    buildAdvancedPage(addTabSheet(optionPages_, "TabSheet9", QStringLiteral("高度な設定")));
    buildHeaderPage(
        addTabSheet(optionPages_, "TabSheet10", QStringLiteral("MP3ヘッダ/ストリームオプション")));
    buildOtherPage(addTabSheet(optionPages_, "TabSheet11", QStringLiteral("その他")));
    optionPages_->setCurrentIndex(0);
}

void LamePanel::buildAdvancedPage(QWidget* sheet) {
    // The psychoacoustic box adds nothing to the line; the ATH group, built after it, lies
    // above it and covers it, and Tab passes it by.
    CheckBoxPsy = makeCheckBox(sheet, "CheckBoxPsy", QStringLiteral("心理音響モデルを使用する"),
                               {11, 20, 200, 17}, true);
    CheckBoxPsy->setFocusPolicy(Qt::NoFocus);
    auto* ath = makeGroupBox(
        sheet, "GroupBox7", QStringLiteral("ATH(Absolute Threshold of Hearing)"), {3, 3, 294, 122});
    coverLikeTabSheet(ath);
    CheckBoxATHonly =
        makeCheckBox(ath, "CheckBoxATHonly",
                     QStringLiteral("心理音響モデル無視(ATHマスキングのみ利用)"), {8, 20, 280, 17});
    CheckBoxATHshort =
        makeCheckBox(ath, "CheckBoxATHshort",
                     QStringLiteral("ショートブロックでのみATHマスキング利用"), {8, 44, 280, 17});
    CheckBoxNoATH = makeCheckBox(ath, "CheckBoxNoATH", QStringLiteral("ATHマスキングを考慮しない"),
                                 {8, 68, 280, 17});
    CheckBoxATHlower = makeCheckBox(ath, "CheckBoxATHlower", kAthLowerCaption, {8, 94, 200, 17});
    const QRect gap = captionGap(CheckBoxATHlower, kAthGapStart, kAthGapLength);
    constexpr int kUpDownWidth = 16;
    // The edit sits inside the blank gap, 2 pixels in from its left and 2 above its top. Its width
    // is the gap less 4 and less the up-down's 16, but never under 24. A 60-pixel gap gives 40; a
    // 40-pixel gap gives 20, which is raised to 24.
    EditATH =
        makeEdit(ath, "EditATH", QStringLiteral("0"),
                 {gap.left() + 2, gap.top() - 2, std::max(gap.width() - 4 - kUpDownWidth, 24), 21});
    // The edit and its up-down start disabled. The up-down's last argument, 0, matches the edit's
    // text.
    EditATH->setEnabled(false);
    UpDownATH = new UpDown(EditATH, "UpDownATH", 0, 100, 0);
    UpDownATH->setEnabled(false);
    makeDigitsOnly(EditATH);

    // The group is placed at Top 131, just under the ATH group, which ends at 125 (3 + 122).
    auto* gain = makeGroupBox(sheet, "GroupBox13", QStringLiteral("リプレイゲイン計算方法"),
                              {3, 131, 294, 50});
    // The list starts on index 0, the fast standard method.
    ComboBoxGain = makeDropDownList(
        gain, "ComboBoxGain",
        {QStringLiteral("高速(標準)"), QStringLiteral("正確"), QStringLiteral("無し")}, 0,
        {8, 20, 150, 21});
}

void LamePanel::buildHeaderPage(QWidget* sheet) {
    // The longest caption needs nearly the whole width of the page.
    CheckBoxISO = makeCheckBox(sheet, "CheckBoxISO", QStringLiteral("ISO MPEG規格に準拠させる"),
                               {4, 10, 300, 17});
    CheckBox_c = makeCheckBox(sheet, "CheckBox_c", QStringLiteral("著作権のあるデータとしてマーク"),
                              {4, 34, 300, 17});
    CheckBox_o = makeCheckBox(sheet, "CheckBox_o",
                              QStringLiteral("データがオリジナルではなくコピーであることをマーク"),
                              {4, 58, 300, 17});
    // hinted attaches the given text to these two boxes; they are not among the controls that
    // setLongHints covers.
    CheckBox_p = hinted(
        makeCheckBox(sheet, "CheckBox_p", QStringLiteral("転送エラーを検知可能にする"),
                     {4, 82, 300, 17}),
        QStringLiteral("ただし、エンコードに使用するビットを割り振るため、生成されるデータのクオリ"
                       "ティは低下します。"));
    CheckBox_nores =
        hinted(makeCheckBox(sheet, "CheckBox_nores", QStringLiteral("ビットリザーバを使わない"),
                            {4, 106, 300, 17}),
               QStringLiteral("生成されるデータの音質は低下します。"));
    // The list starts on index 0, no de-emphasis.
    ComboBoxDe_emphasis =
        makeDropDownList(sheet, "ComboBoxDe_emphasis",
                         {QStringLiteral("デエンファシスしない(標準)"),
                          QStringLiteral("50/15 microseconds"), QStringLiteral("citt j.17")},
                         0, {4, 134, 200, 21});
}

// The progress box starts checked. By CheckBoxCheckClick's rule that leaves the histogram box
// enabled, and showCommand reads the same box to choose a normal console window.
void LamePanel::buildOtherPage(QWidget* sheet) {
    auto* operation =
        makeGroupBox(sheet, "GroupBox3", QStringLiteral("操作オプション"), {3, 3, 294, 80});
    CheckBoxCheck = makeCheckBox(operation, "CheckBoxCheck", QStringLiteral("変換状況を確認する"),
                                 {8, 20, 200, 17}, true);
    // An L from below the progress box's mark down and across to the histogram box, which
    // it gates.
    makeBevel(operation, "Bevel1", {14, 38, 2, 20}, true);
    // The vertical bar runs from y 38 to 58 at x 14, and the horizontal one runs from x 14 to 26
    // at y 56. It ends just before the histogram box, which is indented to x 28.
    makeBevel(operation, "Bevel2", {14, 56, 12, 2});
    CheckBoxNohist =
        makeCheckBox(operation, "CheckBoxNohist",
                     QStringLiteral("変換表示中、VBR ヒストグラムを表示しない"), {28, 48, 260, 17});
}

// Only the first two tabs are chained; the options pages keep their default order. The method
// reads the members that the build methods set, so it must run after them.
void LamePanel::setTabOrders() {
    // The first tab: the mode and version frames at the top, then the groups below them as the
    // modes stack them (the hidden ones are passed by).
    chainTabOrder({RadioButtonCBR,     RadioButtonABR,    RadioButtonVBR,  ComboBoxLame,
                   ComboBoxLame1,      ComboBoxLame2,     ComboBoxLame25,  ComboBoxLame_re,
                   TrackBarCBR,        cbrSlider_.minus,  cbrSlider_.plus, EditABR,
                   TrackBarVBR,        vbrSlider_.minus,  vbrSlider_.plus, TrackBarSpeed,
                   speedSlider_.minus, speedSlider_.plus, ComboBoxMax[0],  ComboBoxMin[0],
                   ComboBoxMax[1],     ComboBoxMin[1],    ComboBoxMax[2],  ComboBoxMin[2]});
    // The second: the options of the mode at the top, the channel mode below them.
    chainTabOrder({CheckBoxCBR_format, EditCBR_format, CheckBoxTagRemove, RadioButtonVBR_OLD,
                   RadioButtonVBR_NEW, CheckBoxLimitMin, ComboBoxMode});
}

// Gives eleven controls the long texts kept in lame_hints. Every member here is null until the
// build methods have run, and setToolTip through a null pointer is undefined, so this must run
// after them.
void LamePanel::setLongHints() {
    const std::pair<QWidget*, std::string_view> hints[] = {
        {RadioButtonCBR, lame_hints::RadioButtonCBR},
        {RadioButtonABR, lame_hints::RadioButtonABR},
        {RadioButtonVBR, lame_hints::RadioButtonVBR},
        {RadioButtonVBR_OLD, lame_hints::RadioButtonVBR_OLD},
        {RadioButtonVBR_NEW, lame_hints::RadioButtonVBR_NEW},
        {CheckBoxLimitMin, lame_hints::CheckBoxLimitMin},
        {CheckBoxCBR_format, lame_hints::CheckBoxCBR_format},
        {CheckBoxTagRemove, lame_hints::CheckBoxTagRemove},
        {CheckBoxISO, lame_hints::CheckBoxISO},
        {CheckBoxPsy, lame_hints::CheckBoxPsy},
        {ComboBoxDe_emphasis, lame_hints::ComboBoxDe_emphasis},
    };
    // Each text is UTF-8 and is converted with its explicit length, as in toStringList.
    for (const auto& [control, text] : hints) {
        control->setToolTip(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

}  // namespace korvalen
