#include "mp3/lame_panel.h"

#include <algorithm>
#include <array>

#include "controls/build.h"
#include "controls/caption_gap.h"
#include "controls/slider_family.h"
#include "controls/speed_button.h"
#include "controls/tag.h"
#include "controls/up_down.h"
#include "qt/application.h"
#include "sliders/slider_texts.h"

namespace korvalen {
namespace {

QStringList toStringList(const std::vector<std::string_view>& entries) {
    QStringList list;
    for (const std::string_view entry : entries) {
        list.append(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    return list;
}

// "ATHを", eighteen blanks that the edit and its up-down cover, "dB下げる".
const QString kAthLowerCaption = QStringLiteral("ATHを                  dB下げる");
constexpr int kAthGapStart = 4;
constexpr int kAthGapLength = 18;

// The quality group's Top below the bitrate group, and over the CBR slider group, which it
// covers with free-format CBR.
constexpr int kSpeedTopBelowCbr = 183;
constexpr int kSpeedTopOverCbr = 95;

// What a mode button does to a control: show it, hide it or leave it; move it to a Top or
// leave it there.
enum class Show { Keep, Shown, Hidden };
constexpr int kKeep = -1;
struct ModeRow {
    const char* control;
    std::array<Show, 3> show;  // by Tag: CBR, ABR, VBR
    std::array<int, 3> top;
};
constexpr Show K = Show::Keep;
constexpr Show S = Show::Shown;
constexpr Show H = Show::Hidden;
constexpr ModeRow kModeLayout[] = {
    {"GroupBoxCBR", {S, H, H}, {kKeep, kKeep, kKeep}},
    {"GroupBoxABR", {H, S, H}, {kKeep, kKeep, kKeep}},
    {"GroupBoxVBR", {H, H, S}, {kKeep, kKeep, kKeep}},
    {"GroupBoxLimit", {H, S, S}, {kKeep, 244, 271}},
    {"GroupBoxSpeed", {K, K, K}, {kSpeedTopBelowCbr, 156, 183}},
    {"GroupBoxMode", {K, K, K}, {81, 53, 181}},
    {"GroupBoxVBRABR", {H, S, S}, {kKeep, 0, 128}},
    {"GroupBoxVBR_opp", {H, H, S}, {kKeep, kKeep, 0}},
    {"RadioGroupVBR_a", {H, H, S}, {kKeep, kKeep, 43}},
    {"RadioButtonVBR_OLD", {H, H, S}, {kKeep, kKeep, 62}},
    {"RadioButtonVBR_NEW", {H, H, S}, {kKeep, kKeep, 85}},
    {"GroupBoxCBR_opp", {S, H, H}, {kKeep, kKeep, kKeep}},
};

// The lists an MPEG version shows (ComboBoxLame's item index; the last row for any other).
struct VersionLists {
    const char* frequency;
    const char* max;
    const char* min;
};
constexpr VersionLists kVersionLists[] = {
    {"ComboBoxLame1", "ComboBoxMax", "ComboBoxMin"},
    {"ComboBoxLame2", "ComboBoxMax2", "ComboBoxMin2"},
    {"ComboBoxLame25", "ComboBoxMax2", "ComboBoxMin2"},
    {"ComboBoxLame_re", "ComboBoxMax3", "ComboBoxMin3"},
};

// The limit lists that the automatic version shows, by ComboBoxLame_re's item index: the
// MPEG-2 ladder from 8 to 24 kHz (and for no selection), the MPEG-1 ladder from 32 to 48 kHz,
// the whole ladder for 自動.
struct LimitLists {
    const char* max;
    const char* min;
};
constexpr LimitLists kMpeg1Limits{"ComboBoxMax", "ComboBoxMin"};
constexpr LimitLists kMpeg2Limits{"ComboBoxMax2", "ComboBoxMin2"};
constexpr LimitLists kAutomaticLimits{"ComboBoxMax3", "ComboBoxMin3"};
constexpr std::array<LimitLists, 10> kLimitsOfFrequency{
    kMpeg2Limits, kMpeg2Limits, kMpeg2Limits, kMpeg2Limits, kMpeg2Limits,
    kMpeg2Limits, kMpeg1Limits, kMpeg1Limits, kMpeg1Limits, kAutomaticLimits};

constexpr std::initializer_list<const char*> kLimitLists = {
    "ComboBoxMax", "ComboBoxMin", "ComboBoxMax2", "ComboBoxMin2", "ComboBoxMax3", "ComboBoxMin3"};

}  // namespace

LamePanel::LamePanel(QWidget* parent) : FormatPanel(parent, "PageControlConfig", 314) {
    buildBasicTab();
    buildQualityTab();
    buildOptionsTab();
    setCurrentIndex(0);
    setTabOrders();
    connectHandlers();
}

void LamePanel::setTabOrders() {
    // The first tab: the mode and version frames at the top, then the groups below them as the
    // modes stack them (the hidden ones are passed by).
    chainTabOrder({RadioButtonCBR,
                   RadioButtonABR,
                   RadioButtonVBR,
                   ComboBoxLame,
                   ComboBoxLame1,
                   ComboBoxLame2,
                   ComboBoxLame25,
                   ComboBoxLame_re,
                   TrackBarCBR,
                   control("SpeedButtonCBR_minus"),
                   control("SpeedButtonCBR_plus"),
                   EditABR,
                   TrackBarVBR,
                   control("SpeedButtonVBR_minus"),
                   control("SpeedButtonVBR_plus"),
                   TrackBarSpeed,
                   control("SpeedButtonSpeed_minus"),
                   control("SpeedButtonSpeed_plus"),
                   ComboBoxMax[0],
                   ComboBoxMin[0],
                   ComboBoxMax[1],
                   ComboBoxMin[1],
                   ComboBoxMax[2],
                   ComboBoxMin[2]});
    // The second: the options of the mode at the top, the channel mode below them.
    chainTabOrder({CheckBoxCBR_format, EditCBR_format, CheckBoxTagRemove, RadioButtonVBR_OLD,
                   RadioButtonVBR_NEW, CheckBoxLimitMin, ComboBoxMode});
}

void LamePanel::coverCbrGroup() {
    // Tab passes by the controls that the quality group covers.
    setTabStops(GroupBoxCBR, GroupBoxSpeed->isHidden() ||
                                 !GroupBoxSpeed->geometry().intersects(GroupBoxCBR->geometry()));
}

void LamePanel::buildBasicTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet1", QStringLiteral("基本設定"));

    // Stacking order, bottom to top, is the order of building: the quality group lies above
    // the CBR group so that it can cover it.
    GroupBoxVBR =
        hidden(makeGroupBox(sheet, "GroupBoxVBR", QStringLiteral("VBR 音質"), {3, 95, 300, 82}));
    const SliderGroup vbr =
        makeSliderGroup(GroupBoxVBR, "TrackBarVBR", "StaticText6", QStringLiteral("高音質・低圧縮"),
                        "StaticText7", QStringLiteral("低音質・高圧縮"));
    TrackBarVBR = vbr.slider;
    LabelLame_v = vbr.label;

    GroupBoxABR = hidden(
        makeGroupBox(sheet, "GroupBoxABR", QStringLiteral("ABR ビットレート"), {3, 95, 300, 55}));
    EditABR = makeEdit(GroupBoxABR, "EditABR", QStringLiteral("128"), {104, 22, 50, 21});
    UpDown1 = new UpDown(EditABR, "UpDown1", 8, 320, 128);
    makeLabel(GroupBoxABR, "StaticText5", QStringLiteral("kbps"), {176, 26, 40, 13});

    GroupBoxCBR =
        makeGroupBox(sheet, "GroupBoxCBR", QStringLiteral("CBR ビットレート"), {3, 95, 300, 82});
    const SliderGroup cbr =
        makeSliderGroup(GroupBoxCBR, "TrackBarCBR", "StaticText2", QStringLiteral("低音質"),
                        "StaticText1", QStringLiteral("高音質"));
    TrackBarCBR = cbr.slider;
    LabelCBR = cbr.label;

    GroupBoxSpeed = makeGroupBox(sheet, "GroupBoxSpeed", QStringLiteral("エンコードクオリティ"),
                                 {3, kSpeedTopBelowCbr, 300, 82});
    coverLikeTabSheet(GroupBoxSpeed);
    const SliderGroup speed = makeSliderGroup(GroupBoxSpeed, "TrackBarSpeed", "StaticText3",
                                              QStringLiteral("低速・高品質"), "StaticText4",
                                              QStringLiteral("高速・低品質"));
    TrackBarSpeed = speed.slider;
    LabelLame_q = speed.label;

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
    ComboBoxLame = makeDropDownList(version, "ComboBoxLame",
                                    {QStringLiteral("MPEG-1"), QStringLiteral("MPEG-2"),
                                     QStringLiteral("MPEG-2.5"), QStringLiteral("自動")},
                                    3, {56, 20, 85, 21});
    makeLabel(version, "Label3", QStringLiteral("周波数 :"), {8, 58, 46, 13});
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
    EditCBR_format =
        makeEdit(GroupBoxCBR_opp, "EditCBR_format", QStringLiteral("8"), {26, 44, 50, 21});
    EditCBR_format->setEnabled(false);
    UpDownCBR = new UpDown(EditCBR_format, "UpDownCBR", 8, 640, 8);
    UpDownCBR->setEnabled(false);
    Label1 = makeLabel(GroupBoxCBR_opp, "Label1", QStringLiteral("kbps"), {98, 48, 40, 13});
    setFontColour(Label1, FontColour::InactiveCaptionText);

    GroupBoxMode = makeGroupBox(sheet, "GroupBoxMode", QStringLiteral("モード"), {3, 81, 300, 47});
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
        QStringLiteral("最低ビットレート指定を無音部分に強制的に適用する"), {8, 20, 290, 17});
}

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
    EditATH =
        makeEdit(ath, "EditATH", QStringLiteral("0"),
                 {gap.left() + 2, gap.top() - 2, std::max(gap.width() - 4 - kUpDownWidth, 24), 21});
    EditATH->setEnabled(false);
    UpDownATH = new UpDown(EditATH, "UpDownATH", 0, 100, 0);
    UpDownATH->setEnabled(false);

    auto* gain = makeGroupBox(sheet, "GroupBox13", QStringLiteral("リプレイゲイン計算方法"),
                              {3, 131, 294, 50});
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
    CheckBox_p = hinted(
        makeCheckBox(sheet, "CheckBox_p", QStringLiteral("転送エラーを検知可能にする"),
                     {4, 82, 300, 17}),
        QStringLiteral("ただし、エンコードに使用するビットを割り振るため、生成されるデータのクオリ"
                       "ティは低下します。"));
    CheckBox_nores =
        hinted(makeCheckBox(sheet, "CheckBox_nores", QStringLiteral("ビットリザーバを使わない"),
                            {4, 106, 300, 17}),
               QStringLiteral("生成されるデータの音質は低下します。"));
    ComboBoxDe_emphasis =
        makeDropDownList(sheet, "ComboBoxDe_emphasis",
                         {QStringLiteral("デエンファシスしない(標準)"),
                          QStringLiteral("50/15 microseconds"), QStringLiteral("citt j.17")},
                         0, {4, 134, 200, 21});
}

void LamePanel::buildOtherPage(QWidget* sheet) {
    auto* operation =
        makeGroupBox(sheet, "GroupBox3", QStringLiteral("操作オプション"), {3, 3, 294, 80});
    CheckBoxCheck = makeCheckBox(operation, "CheckBoxCheck", QStringLiteral("変換状況を確認する"),
                                 {8, 20, 200, 17}, true);
    // An L from below the progress box's mark down and across to the histogram box, which
    // it gates.
    makeBevel(operation, "Bevel1", {14, 38, 2, 20}, true);
    makeBevel(operation, "Bevel2", {14, 56, 12, 2});
    CheckBoxNohist =
        makeCheckBox(operation, "CheckBoxNohist",
                     QStringLiteral("変換表示中、VBR ヒストグラムを表示しない"), {28, 48, 260, 17});
}

void LamePanel::connectHandlers() {
    onChecked({RadioButtonCBR, RadioButtonABR, RadioButtonVBR}, this,
              [this](QObject* mode) { RadioButtonCBRClick(mode); });
    connect(ComboBoxLame, &QComboBox::activated, this,
            guarded([this](int) { ComboBoxLameChange(); }));
    connect(ComboBoxLame_re, &QComboBox::activated, this,
            guarded([this](int) { ComboBoxLame_reChange(); }));
    connect(CheckBoxCBR_format, &QCheckBox::toggled, this,
            guarded([this] { CheckBoxCBR_formatClick(); }));
    connect(CheckBoxATHlower, &QCheckBox::toggled, this,
            guarded([this] { CheckBoxATHlowerClick(); }));
}

QWidget* LamePanel::control(const char* name) const {
    return findChild<QWidget*>(QString::fromLatin1(name));
}

void LamePanel::showOnly(std::initializer_list<const char*> set,
                         std::initializer_list<const char*> shown) const {
    for (const char* name : set) {
        const bool show = std::any_of(shown.begin(), shown.end(), [name](const char* other) {
            return std::string_view(name) == other;
        });
        control(name)->setVisible(show);
    }
}

void LamePanel::RadioButtonCBRClick(QObject* sender) {
    const int mode = tagOf(sender);
    if (mode < 0 || mode > 2) {
        return;
    }
    const auto column = static_cast<std::size_t>(mode);
    for (const ModeRow& row : kModeLayout) {
        QWidget* widget = control(row.control);
        if (row.show[column] != Show::Keep) {
            widget->setVisible(row.show[column] == Show::Shown);
        }
        if (row.top[column] != kKeep) {
            widget->move(widget->x(), row.top[column]);
        }
    }
    CheckBoxCBR_format->setEnabled(mode == 0);
    if (mode == 0 && CheckBoxCBR_format->isChecked()) {
        GroupBoxSpeed->move(GroupBoxSpeed->x(), kSpeedTopOverCbr);
    }
    coverCbrGroup();
}

void LamePanel::ComboBoxLameChange() {
    const int version = ComboBoxLame->currentIndex();
    const VersionLists& lists =
        kVersionLists[static_cast<std::size_t>(version >= 0 && version <= 2 ? version : 3)];
    showOnly({"ComboBoxLame1", "ComboBoxLame2", "ComboBoxLame25", "ComboBoxLame_re"},
             {lists.frequency});
    showOnly(kLimitLists, {lists.max, lists.min});

    const int position = TrackBarCBR->value();
    LabelCBR->setText(QString::fromStdString(cbrBitrateText(position, version)));
    if (position == TrackBarCBR->minimum()) {
        control("SpeedButtonCBR_minus")->setEnabled(false);
    }
    if (position == TrackBarCBR->maximum()) {
        control("SpeedButtonCBR_plus")->setEnabled(false);
    }
}

void LamePanel::ComboBoxLame_reChange() {
    const int frequency = ComboBoxLame_re->currentIndex();
    const LimitLists& lists = frequency >= 0 && frequency < 10
                                  ? kLimitsOfFrequency[static_cast<std::size_t>(frequency)]
                                  : kMpeg2Limits;
    showOnly(kLimitLists, {lists.max, lists.min});
}

void LamePanel::CheckBoxCBR_formatClick() {
    const bool free = CheckBoxCBR_format->isChecked();
    GroupBoxSpeed->move(GroupBoxSpeed->x(), free ? kSpeedTopOverCbr : kSpeedTopBelowCbr);
    coverCbrGroup();
    EditCBR_format->setEnabled(free);
    UpDownCBR->setEnabled(free);
    setFontColour(Label1, free ? FontColour::WindowText : FontColour::InactiveCaptionText);
}

void LamePanel::CheckBoxATHlowerClick() {
    EditATH->setEnabled(CheckBoxATHlower->isChecked());
    UpDownATH->setEnabled(CheckBoxATHlower->isChecked());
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
    return CheckBoxCheck->isChecked() ? ShowCommand::Normal : ShowCommand::Minimized;
}

}  // namespace korvalen
