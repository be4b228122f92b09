// The MP3 (LAME) settings panel, PageControlConfig: three tabs, the third with pages of its
// own, a layout for each bitrate mode, and the lists of each MPEG version.
#include "mp3/lame_form.h"

#include <array>

#include "lang/catalog.h"
#include "mp3/lame_hints.h"
#include "panels/format_panels.h"
#include "sliders/slider_family.h"

namespace korvalen {
namespace {

constexpr std::string_view kVersions[] = {"MPEG-1", "MPEG-2", "MPEG-2.5", N_("自動")};
constexpr std::string_view kMpeg1Frequencies[] = {"32khz", "44.1khz", "48khz"};
constexpr std::string_view kMpeg2Frequencies[] = {"16khz", "22.5khz", "24khz"};
constexpr std::string_view kMpeg25Frequencies[] = {"8khz", "11.025khz", "12khz"};
constexpr std::string_view kChannelModes[] = {N_("モノラル"),
                                              N_("ステレオ"),
                                              N_("M/Sジョイントステレオ(推奨)"),
                                              N_("強制M/Sステレオ"),
                                              N_("二重音声"),
                                              N_("インテンシティステレオ"),
                                              N_("自動")};
constexpr std::string_view kReplayGains[] = {N_("高速(標準)"), N_("正確"), N_("無し")};
constexpr std::string_view kDeEmphases[] = {N_("デエンファシスしない(標準)"), "50/15 microseconds",
                                            "citt j.17"};

// The quality group's Top below the bitrate group, and over the CBR slider group, which it
// covers with free-format CBR.
constexpr int kSpeedTopBelowCbr = 183;
constexpr int kSpeedTopOverCbr = 95;

// Rows of one parent stand in stacking order, so the groups of the first tab stand as they
// lie on one another: the three bitrate groups share a place, and the quality group lies
// above the CBR group so that it can cover it. Within a group the rows stand top to bottom.
// Tab goes through the mode buttons, the version group, then the groups below them.
constexpr Control kLameControls[] = {
    page(names::TabSheet1, names::PageControlConfig, "基本設定"),

    frame(names::GroupBoxVBR, names::TabSheet1, "VBR 音質", {3, 95, 300, 82}).hidden().tabbed(7),
    familySlider(names::TrackBarVBR, names::GroupBoxVBR, {8, 16, 284, 30}),
    familyLabel(names::TrackBarVBR, names::GroupBoxVBR, {120, 57, 60, 13}),
    stepButton(names::SpeedButtonVBR_minus, names::GroupBoxVBR, {96, 52, 22, 22}),
    stepButton(names::SpeedButtonVBR_plus, names::GroupBoxVBR, {182, 52, 22, 22}),
    label(names::StaticText6, names::GroupBoxVBR, "高音質・低圧縮", {8, 57, 84, 13}),
    label(names::StaticText7, names::GroupBoxVBR, "低音質・高圧縮", {208, 57, 84, 13})
        .aligned(Align::Right),

    frame(names::GroupBoxABR, names::TabSheet1, "ABR ビットレート", {3, 95, 300, 55})
        .hidden()
        .tabbed(6),
    edit(names::EditABR, names::GroupBoxABR, "128", {104, 22, 50, 21}).digits(),
    upDown(names::UpDown1, names::EditABR, 8, 320, 128),
    label(names::StaticText5, names::GroupBoxABR, "kbps", {176, 26, 40, 13}),

    frame(names::GroupBoxCBR, names::TabSheet1, "CBR ビットレート", {3, 95, 300, 82}).tabbed(5),
    familySlider(names::TrackBarCBR, names::GroupBoxCBR, {8, 16, 284, 30}),
    familyLabel(names::TrackBarCBR, names::GroupBoxCBR, {120, 57, 60, 13}),
    stepButton(names::SpeedButtonCBR_minus, names::GroupBoxCBR, {96, 52, 22, 22}),
    stepButton(names::SpeedButtonCBR_plus, names::GroupBoxCBR, {182, 52, 22, 22}),
    label(names::StaticText2, names::GroupBoxCBR, "低音質", {8, 57, 84, 13}),
    label(names::StaticText1, names::GroupBoxCBR, "高音質", {208, 57, 84, 13})
        .aligned(Align::Right),

    frame(names::GroupBoxSpeed, names::TabSheet1, "エンコードクオリティ",
          {3, kSpeedTopBelowCbr, 300, 82})
        .covering()
        .tabbed(8),
    familySlider(names::TrackBarSpeed, names::GroupBoxSpeed, {8, 16, 284, 30}),
    familyLabel(names::TrackBarSpeed, names::GroupBoxSpeed, {120, 57, 60, 13}),
    stepButton(names::SpeedButtonSpeed_minus, names::GroupBoxSpeed, {96, 52, 22, 22}),
    stepButton(names::SpeedButtonSpeed_plus, names::GroupBoxSpeed, {182, 52, 22, 22}),
    label(names::StaticText3, names::GroupBoxSpeed, "低速・高品質", {8, 57, 84, 13}),
    label(names::StaticText4, names::GroupBoxSpeed, "高速・低品質", {208, 57, 84, 13})
        .aligned(Align::Right),

    // The frame around the mode buttons, which lie on the tab sheet over it.
    frame(names::RadioGroup1, names::TabSheet1, "エンコードモード", {3, 0, 150, 90}).tabbed(0),
    radioButton(names::RadioButtonCBR, names::TabSheet1, "CBR : 固定ビットレート",
                {11, 18, 140, 17})
        .ticked()
        .tagged(0)
        .hinted(lame_hints::RadioButtonCBR)
        .tabbed(1),
    radioButton(names::RadioButtonABR, names::TabSheet1, "ABR : 平均ビットレート",
                {11, 42, 140, 17})
        .tagged(1)
        .hinted(lame_hints::RadioButtonABR)
        .tabbed(2),
    radioButton(names::RadioButtonVBR, names::TabSheet1, "VBR : 可変ビットレート",
                {11, 66, 140, 17})
        .tagged(2)
        .hinted(lame_hints::RadioButtonVBR)
        .tabbed(3),

    // One pair of limit lists shows at a time, in one place.
    frame(names::GroupBoxLimit, names::TabSheet1, "ビットレート制限", {3, 271, 300, 50})
        .hidden()
        .tabbed(9),
    label(names::StaticText8, names::GroupBoxLimit, "Max :", {10, 24, 34, 13}),
    label(names::StaticText9, names::GroupBoxLimit, "Min :", {156, 24, 34, 13}),
    dropDownList(names::ComboBoxMax, names::GroupBoxLimit, kLimitEntriesMpeg1, 14, {46, 20, 96, 21})
        .hidden(),
    dropDownList(names::ComboBoxMin, names::GroupBoxLimit, kLimitEntriesMpeg1, 14,
                 {192, 20, 96, 21})
        .hidden(),
    dropDownList(names::ComboBoxMax2, names::GroupBoxLimit, kLimitEntriesMpeg2, 14,
                 {46, 20, 96, 21})
        .hidden(),
    dropDownList(names::ComboBoxMin2, names::GroupBoxLimit, kLimitEntriesMpeg2, 14,
                 {192, 20, 96, 21})
        .hidden(),
    dropDownList(names::ComboBoxMax3, names::GroupBoxLimit, kLimitEntriesAutomatic, 18,
                 {46, 20, 96, 21}),
    dropDownList(names::ComboBoxMin3, names::GroupBoxLimit, kLimitEntriesAutomatic, 18,
                 {192, 20, 96, 21}),

    // One frequency list shows at a time, in one place.
    frame(names::GroupBox14, names::TabSheet1, "形式/周波数", {156, 0, 149, 90}).tabbed(4),
    label(names::Label2, names::GroupBox14, "形式 :", {8, 24, 46, 13}),
    dropDownList(names::ComboBoxLame, names::GroupBox14, kVersions, kLameStartVersion,
                 {56, 20, 85, 21}),
    label(names::Label3, names::GroupBox14, "周波数 :", {8, 58, 46, 13}),
    dropDownList(names::ComboBoxLame1, names::GroupBox14, kMpeg1Frequencies, 1, {56, 54, 85, 21})
        .hidden(),
    dropDownList(names::ComboBoxLame2, names::GroupBox14, kMpeg2Frequencies, 2, {56, 54, 85, 21})
        .hidden(),
    dropDownList(names::ComboBoxLame25, names::GroupBox14, kMpeg25Frequencies, 2, {56, 54, 85, 21})
        .hidden(),
    dropDownList(names::ComboBoxLame_re, names::GroupBox14, kAutoFrequencyEntries, 9,
                 {56, 54, 85, 21}),

    // The options of the mode at the top, the channel mode below them; in VBR the algorithm
    // frame and its buttons lie over the VBR options.
    page(names::TabSheet2, names::PageControlConfig, "音質オプション"),
    frame(names::GroupBoxCBR_opp, names::TabSheet2, "CBR オプション", {3, 0, 300, 75}).tabbed(0),
    checkBox(names::CheckBoxCBR_format, names::GroupBoxCBR_opp, "任意ビットレート指定を可能にする",
             {8, 20, 284, 17})
        .hinted(lame_hints::CheckBoxCBR_format),
    edit(names::EditCBR_format, names::GroupBoxCBR_opp, "8", {26, 44, 50, 21}).digits().disabled(),
    upDown(names::UpDownCBR, names::EditCBR_format, 8, 640, 8).disabled(),
    label(names::Label1, names::GroupBoxCBR_opp, "kbps", {98, 48, 40, 13})
        .coloured(FontColour::InactiveCaptionText),
    frame(names::GroupBoxMode, names::TabSheet2, "モード", {3, 81, 300, 47}).tabbed(6),
    dropDownList(names::ComboBoxMode, names::GroupBoxMode, kChannelModes, 2, {8, 18, 200, 21}),
    frame(names::GroupBoxVBR_opp, names::TabSheet2, "VBR オプション", {3, 87, 300, 122})
        .hidden()
        .tabbed(1),
    checkBox(names::CheckBoxTagRemove, names::GroupBoxVBR_opp, "タグ情報を書き込まない",
             {8, 20, 284, 17})
        .hinted(lame_hints::CheckBoxTagRemove),
    frame(names::RadioGroupVBR_a, names::TabSheet2, "アルゴリズム", {11, 130, 284, 70})
        .hidden()
        .tabbed(2),
    radioButton(names::RadioButtonVBR_OLD, names::TabSheet2, "安定したアルゴリズムを用いる",
                {19, 149, 268, 17})
        .ticked()
        .hidden()
        .hinted(lame_hints::RadioButtonVBR_OLD)
        .tabbed(3),
    radioButton(names::RadioButtonVBR_NEW, names::TabSheet2, "新しいアルゴリズムを用いる",
                {19, 172, 268, 17})
        .hidden()
        .hinted(lame_hints::RadioButtonVBR_NEW)
        .tabbed(4),
    frame(names::GroupBoxVBRABR, names::TabSheet2, "VBR/ABR オプション", {3, 215, 300, 47})
        .hidden()
        .tabbed(5),
    checkBox(names::CheckBoxLimitMin, names::GroupBoxVBRABR,
             "最低ビットレート指定を無音部分に強制的に適用する", {8, 20, 290, 17})
        .hinted(lame_hints::CheckBoxLimitMin),

    // The third tab holds a page control of its own, which the window leaves unnamed.
    page(names::TabSheet4, names::PageControlConfig, "オプション"),
    pages(names::PageControlConfigOptions, names::TabSheet4, {0, 0, 308, 326}).nameless(),

    // The psychoacoustic box adds nothing to the line: the ATH group lies above it and covers
    // it, and Tab passes it by.
    page(names::TabSheet9, names::PageControlConfigOptions, "高度な設定"),
    checkBox(names::CheckBoxPsy, names::TabSheet9, "心理音響モデルを使用する", {11, 20, 200, 17})
        .ticked()
        .untabbed()
        .hinted(lame_hints::CheckBoxPsy),
    frame(names::GroupBox7, names::TabSheet9, "ATH(Absolute Threshold of Hearing)",
          {3, 3, 294, 122})
        .covering(),
    checkBox(names::CheckBoxATHonly, names::GroupBox7, "心理音響モデル無視(ATHマスキングのみ利用)",
             {8, 20, 280, 17}),
    checkBox(names::CheckBoxATHshort, names::GroupBox7, "ショートブロックでのみATHマスキング利用",
             {8, 44, 280, 17}),
    checkBox(names::CheckBoxNoATH, names::GroupBox7, "ATHマスキングを考慮しない", {8, 68, 280, 17}),
    // "ATHを", eighteen blanks that the edit and its up-down cover, "dB下げる".
    checkBox(names::CheckBoxATHlower, names::GroupBox7, "ATHを                  dB下げる",
             {8, 94, 200, 17}),
    edit(names::EditATH, names::GroupBox7, "0", {65, 92, 61, 21})
        .overCaption(names::CheckBoxATHlower, 4, 18)
        .digits()
        .disabled(),
    upDown(names::UpDownATH, names::EditATH, 0, 100, 0).disabled(),
    frame(names::GroupBox13, names::TabSheet9, "リプレイゲイン計算方法", {3, 131, 294, 50}),
    dropDownList(names::ComboBoxGain, names::GroupBox13, kReplayGains, 0, {8, 20, 150, 21}),

    // The longest caption needs nearly the whole width of the page.
    page(names::TabSheet10, names::PageControlConfigOptions, "MP3ヘッダ/ストリームオプション"),
    checkBox(names::CheckBoxISO, names::TabSheet10, "ISO MPEG規格に準拠させる", {4, 10, 300, 17})
        .hinted(lame_hints::CheckBoxISO),
    checkBox(names::CheckBox_c, names::TabSheet10, "著作権のあるデータとしてマーク",
             {4, 34, 300, 17}),
    checkBox(names::CheckBox_o, names::TabSheet10,
             "データがオリジナルではなくコピーであることをマーク", {4, 58, 300, 17}),
    checkBox(names::CheckBox_p, names::TabSheet10, "転送エラーを検知可能にする", {4, 82, 300, 17})
        .hinted("ただし、エンコードに使用するビットを割り振るため、生成されるデータのクオリティは"
                "低下します。"),
    checkBox(names::CheckBox_nores, names::TabSheet10, "ビットリザーバを使わない",
             {4, 106, 300, 17})
        .hinted("生成されるデータの音質は低下します。"),
    dropDownList(names::ComboBoxDe_emphasis, names::TabSheet10, kDeEmphases, 0, {4, 134, 200, 21})
        .hinted(lame_hints::ComboBoxDe_emphasis),

    // An L from below the progress box's mark down and across to the histogram box, which it
    // gates.
    page(names::TabSheet11, names::PageControlConfigOptions, "その他"),
    frame(names::GroupBox3, names::TabSheet11, "操作オプション", {3, 3, 294, 80}),
    checkBox(names::CheckBoxCheck, names::GroupBox3, "変換状況を確認する", {8, 20, 200, 17})
        .ticked(),
    checkBox(names::CheckBoxNohist, names::GroupBox3, "変換表示中、VBR ヒストグラムを表示しない",
             {28, 48, 260, 17}),
    line(names::Bevel1, names::GroupBox3, {14, 38, 2, 20}, true),
    line(names::Bevel2, names::GroupBox3, {14, 56, 12, 2}),
};

// What a mode button does to a control: shows it, hides it or leaves it; moves it to a Top or
// leaves it there. Columns by the button's Tag: CBR, ABR, VBR.
enum class Show { Keep, Shown, Hidden };
constexpr int kKeep = -1;
struct ModeRow {
    std::string_view control;
    std::array<Show, 3> show;
    std::array<int, 3> top;
};
constexpr Show K = Show::Keep;
constexpr Show S = Show::Shown;
constexpr Show H = Show::Hidden;
constexpr ModeRow kModeLayout[] = {
    {names::GroupBoxCBR, {S, H, H}, {kKeep, kKeep, kKeep}},
    {names::GroupBoxABR, {H, S, H}, {kKeep, kKeep, kKeep}},
    {names::GroupBoxVBR, {H, H, S}, {kKeep, kKeep, kKeep}},
    {names::GroupBoxLimit, {H, S, S}, {kKeep, 244, 271}},
    {names::GroupBoxSpeed, {K, K, K}, {kSpeedTopBelowCbr, 156, 183}},
    {names::GroupBoxMode, {K, K, K}, {81, 53, 181}},
    {names::GroupBoxVBRABR, {H, S, S}, {kKeep, 0, 128}},
    {names::GroupBoxVBR_opp, {H, H, S}, {kKeep, kKeep, 0}},
    {names::RadioGroupVBR_a, {H, H, S}, {kKeep, kKeep, 43}},
    {names::RadioButtonVBR_OLD, {H, H, S}, {kKeep, kKeep, 62}},
    {names::RadioButtonVBR_NEW, {H, H, S}, {kKeep, kKeep, 85}},
    {names::GroupBoxCBR_opp, {S, H, H}, {kKeep, kKeep, kKeep}},
};

// The lists that show in one place: the frequency list of each version, and the maximum and
// minimum lists of each pair of limits (0 MPEG-1, 1 MPEG-2 and MPEG-2.5, 2 the whole ladder).
constexpr std::string_view kFrequencyLists[] = {names::ComboBoxLame1, names::ComboBoxLame2,
                                                names::ComboBoxLame25, names::ComboBoxLame_re};
constexpr std::string_view kMaxLists[] = {names::ComboBoxMax, names::ComboBoxMax2,
                                          names::ComboBoxMax3};
constexpr std::string_view kMinLists[] = {names::ComboBoxMin, names::ComboBoxMin2,
                                          names::ComboBoxMin3};
constexpr int kMpeg1Limits = 0;
constexpr int kMpeg2Limits = 1;
constexpr int kAutomaticLimits = 2;

// The frequency list and the pair of limit lists that an MPEG version shows, by ComboBoxLame's
// item index; the last row for any other.
struct VersionLists {
    int frequency;
    int limits;
};
constexpr VersionLists kVersionLists[] = {
    {0, kMpeg1Limits}, {1, kMpeg2Limits}, {2, kMpeg2Limits}, {3, kAutomaticLimits}};

// The pair of limit lists that the automatic version shows, by ComboBoxLame_re's item index:
// the MPEG-2 ladder from 8 to 24 kHz (and for no selection), the MPEG-1 ladder from 32 to 48
// kHz, the whole ladder for 自動.
constexpr std::array<int, 10> kLimitsOfFrequency{
    kMpeg2Limits, kMpeg2Limits, kMpeg2Limits, kMpeg2Limits, kMpeg2Limits,
    kMpeg2Limits, kMpeg1Limits, kMpeg1Limits, kMpeg1Limits, kAutomaticLimits};

void showLimitLists(FormView& view, int pair) {
    for (int k = 0; k < 3; ++k) {
        view.setVisible(kMaxLists[k], k == pair);
        view.setVisible(kMinLists[k], k == pair);
    }
}

bool overlap(const Place& a, const Place& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Keeps the CBR slider group out of Tab's way while the quality group covers it.
void coverCbrGroup(FormView& view) {
    const bool covered = view.visible(names::GroupBoxSpeed) &&
                         overlap(view.place(names::GroupBoxSpeed), view.place(names::GroupBoxCBR));
    view.setTabStops(names::GroupBoxCBR, !covered);
}

constexpr Binding kLameBindings[] = {
    {names::RadioButtonCBR, Event::Click, RadioButtonCBRClick},
    {names::RadioButtonABR, Event::Click, RadioButtonCBRClick},
    {names::RadioButtonVBR, Event::Click, RadioButtonCBRClick},
    {names::ComboBoxLame, Event::Change, ComboBoxLameChange},
    {names::ComboBoxLame_re, Event::Change, ComboBoxLame_reChange},
    {names::TrackBarCBR, Event::Change, TrackBarCBRChange},
    {names::TrackBarSpeed, Event::Change, TrackBarCBRChange},
    {names::TrackBarVBR, Event::Change, TrackBarCBRChange},
    {names::SpeedButtonCBR_minus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::SpeedButtonCBR_plus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::SpeedButtonSpeed_minus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::SpeedButtonSpeed_plus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::SpeedButtonVBR_minus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::SpeedButtonVBR_plus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::CheckBoxCBR_format, Event::Click, CheckBoxCBR_formatClick},
    {names::CheckBoxATHlower, Event::Click, CheckBoxATHlowerClick},
    {names::CheckBoxCheck, Event::Click, CheckBoxCheckClick},
};

LineComposer composeLame(const FormView& view, Job& job) {
    return [settings = readLameSettings(view), &job](std::size_t i) {
        return composeLameCommand(settings, job, i);
    };
}

// A normal console window while CheckBoxCheck is checked, else a minimised one.
ShowCommand lameShowCommand(const FormView& view) {
    return view.checked(names::CheckBoxCheck) ? ShowCommand::Normal : ShowCommand::Minimized;
}

}  // namespace

void RadioButtonCBRClick(Form& form, const Control& sender) {
    const int mode = sender.tag;
    if (mode < 0 || mode > 2) {
        return;
    }
    FormView& view = form.view();
    const auto column = static_cast<std::size_t>(mode);
    for (const ModeRow& row : kModeLayout) {
        if (row.show[column] != Show::Keep) {
            view.setVisible(row.control, row.show[column] == Show::Shown);
        }
        if (row.top[column] != kKeep) {
            setTop(view, row.control, row.top[column]);
        }
    }
    view.setEnabled(names::CheckBoxCBR_format, mode == 0);
    if (mode == 0 && view.checked(names::CheckBoxCBR_format)) {
        setTop(view, names::GroupBoxSpeed, kSpeedTopOverCbr);
    }
    coverCbrGroup(view);
}

void ComboBoxLameChange(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    const int version = view.itemIndex(names::ComboBoxLame);
    const VersionLists& lists =
        kVersionLists[static_cast<std::size_t>(version >= 0 && version <= 2 ? version : 3)];
    for (int k = 0; k < 4; ++k) {
        view.setVisible(kFrequencyLists[k], k == lists.frequency);
    }
    showLimitLists(view, lists.limits);

    // The position stays; it now stands for the bitrate of the version's ladder.
    const SliderFamilyRow& cbr = sliderFamilyRow(names::TrackBarCBR);
    const int position = view.position(cbr.slider);
    view.setText(cbr.label, sliderLabelText(view, cbr, position));
    if (position == cbr.min) {
        view.setEnabled(cbr.minus, false);
    }
    if (position == cbr.max) {
        view.setEnabled(cbr.plus, false);
    }
}

void ComboBoxLame_reChange(Form& form, const Control& /*sender*/) {
    const int frequency = form.view().itemIndex(names::ComboBoxLame_re);
    showLimitLists(form.view(), frequency >= 0 && frequency < 10
                                    ? kLimitsOfFrequency[static_cast<std::size_t>(frequency)]
                                    : kMpeg2Limits);
}

void CheckBoxCBR_formatClick(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    const bool free = view.checked(names::CheckBoxCBR_format);
    setTop(view, names::GroupBoxSpeed, free ? kSpeedTopOverCbr : kSpeedTopBelowCbr);
    coverCbrGroup(view);
    view.setEnabled(names::EditCBR_format, free);
    view.setEnabled(names::UpDownCBR, free);
    view.setFontColour(names::Label1,
                       free ? FontColour::WindowText : FontColour::InactiveCaptionText);
}

void CheckBoxATHlowerClick(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    const bool lower = view.checked(names::CheckBoxATHlower);
    view.setEnabled(names::EditATH, lower);
    view.setEnabled(names::UpDownATH, lower);
}

void CheckBoxCheckClick(Form& form, const Control& /*sender*/) {
    // A form that holds another panel alone has no MP3 boxes to set.
    if (form.find(names::CheckBoxCheck) == nullptr || form.find(names::CheckBoxNohist) == nullptr) {
        return;
    }
    FormView& view = form.view();
    view.setEnabled(names::CheckBoxNohist, view.checked(names::CheckBoxCheck));
}

LameSettings readLameSettings(const FormView& view) {
    LameSettings s;
    s.mode = view.checked(names::RadioButtonCBR)   ? LameSettings::Mode::Cbr
             : view.checked(names::RadioButtonABR) ? LameSettings::Mode::Abr
                                                   : LameSettings::Mode::Vbr;
    s.mpegVersion = view.itemIndex(names::ComboBoxLame);
    s.cbrPosition = view.position(names::TrackBarCBR);
    s.freeFormat = view.checked(names::CheckBoxCBR_format);
    s.freeFormatBitrate = view.text(names::EditCBR_format);
    s.abrBitrate = view.text(names::EditABR);
    s.vbrPosition = view.position(names::TrackBarVBR);
    s.vbrOld = view.checked(names::RadioButtonVBR_OLD);
    s.tagRemove = view.checked(names::CheckBoxTagRemove);
    s.frequency = {view.itemIndex(names::ComboBoxLame1), view.itemIndex(names::ComboBoxLame2),
                   view.itemIndex(names::ComboBoxLame25)};
    s.autoFrequency = view.itemIndex(names::ComboBoxLame_re);
    // With the automatic version the limits come from the lists the panel shows.
    s.autoLimitLists = view.visible(kMaxLists[0])   ? kMpeg1Limits
                       : view.visible(kMaxLists[1]) ? kMpeg2Limits
                                                    : kAutomaticLimits;
    for (std::size_t pair = 0; pair < 3; ++pair) {
        s.maxIndex[pair] = view.itemIndex(kMaxLists[pair]);
        s.minIndex[pair] = view.itemIndex(kMinLists[pair]);
    }
    s.limitMin = view.checked(names::CheckBoxLimitMin);
    s.speedPosition = view.position(names::TrackBarSpeed);
    s.channelMode = view.itemIndex(names::ComboBoxMode);
    s.noAth = view.checked(names::CheckBoxNoATH);
    s.athShort = view.checked(names::CheckBoxATHshort);
    s.athOnly = view.checked(names::CheckBoxATHonly);
    s.athLower = view.checked(names::CheckBoxATHlower);
    s.athLowerBy = view.text(names::EditATH);
    s.iso = view.checked(names::CheckBoxISO);
    s.noHistogram = view.checked(names::CheckBoxNohist);
    s.check = view.checked(names::CheckBoxCheck);
    s.copyright = view.checked(names::CheckBox_c);
    s.copy = view.checked(names::CheckBox_o);
    s.errorProtection = view.checked(names::CheckBox_p);
    s.noReservoir = view.checked(names::CheckBox_nores);
    s.deEmphasis = view.itemIndex(names::ComboBoxDe_emphasis);
    s.replayGain = view.itemIndex(names::ComboBoxGain);
    return s;
}

const PanelForm kLamePanel{kLameControls, kLameBindings, composeLame, lameShowCommand};

}  // namespace korvalen
