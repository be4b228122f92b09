// The Nero AAC settings panel, PageControlNero: the mode with its quality entry or bitrate
// slider, the encoder build, the profile and 2-pass on its first tab; the Nero options and the
// progress box on its second.
#include "aac/nero_form.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "base/up_down.h"
#include "lang/catalog.h"
#include "panels/format_panels.h"
#include "sliders/slider_family.h"

namespace korvalen {
namespace {

constexpr std::string_view kEncoderBuilds[] = {"neroAacEnc_SSE2.exe", "neroAacEnc.exe"};
constexpr std::string_view kProfiles[] = {N_("自動"), "LC AAC", "HE-AAC", "HE-AAC v2"};

// Eighteen blanks that the period edit covers, then the caption's words.
constexpr std::string_view kPeriodCaption =
    N_("                  ミリ秒毎に平均ビットレートになるようにする");

constexpr Control kNeroControls[] = {
    page(names::TabSheet19, names::PageControlNero, "基本設定"),
    // The mode buttons lie over their frame, on the sheet.
    frame(names::RadioGroup2, names::TabSheet19, "エンコードモード", {3, 0, 148, 84}),
    radioButton(names::RadioButtonNeroV, names::TabSheet19, "VBR : 可変ビットレート",
                {11, 18, 136, 17})
        .ticked()
        .tagged(0),
    radioButton(names::RadioButtonNeroA, names::TabSheet19, "ABR : 平均ビットレート",
                {11, 40, 136, 17})
        .tagged(1),
    radioButton(names::RadioButtonNeroC, names::TabSheet19, "CBR : 固定ビットレート",
                {11, 62, 136, 17})
        .tagged(1),
    optionFrame(names::RadioGroupNero, names::TabSheet19, "エンコーダー", kEncoderBuilds, 0,
                {155, 0, 148, 84}),
    frame(names::GroupBoxNeroQuality, names::TabSheet19, "VBR クオリティ", {3, 88, 300, 56}),
    // The value edit stands first, so that it lies beneath the visible one; Tab never lands
    // in it, since the user cannot see it.
    edit(names::EditNeroVBR, names::GroupBoxNeroQuality, "500", {8, 22, 60, 21}).untabbed(),
    edit(names::EditNeroVBR_true, names::GroupBoxNeroQuality, "0.500", {8, 22, 60, 21}).digits(),
    upDown(names::UpDownNeroVBR, names::EditNeroVBR, 1, 1000, 500).wrapping(),
    label(names::Label6, names::GroupBoxNeroQuality, "(0.001-1.000)", {92, 26, 100, 13}),
    // In the quality group's place, taller.
    frame(names::GroupBoxNeroABRCBR, names::TabSheet19, "ABR/CBR ビットレート", {3, 88, 300, 82})
        .hidden(),
    familySlider(names::TrackBarNero, names::GroupBoxNeroABRCBR, {8, 16, 284, 30}).tipped(),
    familyLabel(names::TrackBarNero, names::GroupBoxNeroABRCBR, {120, 57, 60, 13}),
    stepButton(names::SpeedButtonNero_minus, names::GroupBoxNeroABRCBR, {96, 52, 22, 22}),
    stepButton(names::SpeedButtonNero_plus, names::GroupBoxNeroABRCBR, {182, 52, 22, 22}),
    label(names::StaticText15, names::GroupBoxNeroABRCBR, "低品質", {8, 57, 84, 13}),
    label(names::StaticText16, names::GroupBoxNeroABRCBR, "高音質", {208, 57, 84, 13})
        .aligned(Align::Right),
    frame(names::GroupBoxNeroProfile, names::TabSheet19, "AAC profile", {3, 147, 300, 50}),
    dropDownList(names::ComboBoxNeroProfile, names::GroupBoxNeroProfile, kProfiles, 0,
                 {8, 20, 150, 21}),
    frame(names::GroupBoxNero2pass, names::TabSheet19, "2-passエンコーディング", {3, 203, 300, 70})
        .hidden(),
    checkBox(names::CheckBoxNero2pass, names::GroupBoxNero2pass, "2-passエンコーディング",
             {8, 20, 180, 17}),
    checkBox(names::CheckBoxNero2pass2, names::GroupBoxNero2pass, kPeriodCaption, {6, 44, 292, 17})
        .disabled(),
    edit(names::EditNero2pass, names::GroupBoxNero2pass, "0", {25, 42, 66, 21})
        .disabled()
        .digits()
        .overCaption(names::CheckBoxNero2pass2, 0, 18),

    page(names::TabSheet20, names::PageControlNero, "オプション"),
    // The two boxes lie over their frame, on the sheet.
    frame(names::RadioGroup5, names::TabSheet20, "高度な設定", {3, 0, 300, 70}),
    checkBox(names::CheckBoxNeroHint, names::TabSheet20, "ヒントトラックを生成する",
             {11, 20, 200, 17}),
    checkBox(names::CheckBoxNeroWav, names::TabSheet20, "WAVファイルのヘッダの長さを無視する",
             {11, 44, 240, 17}),
    frame(names::GroupBox1, names::TabSheet20, "操作オプション", {3, 76, 300, 47}),
    checkBox(names::CheckBoxNeroCheck, names::GroupBox1, "変換状況を確認する", {8, 20, 200, 17})
        .ticked()
        .hinted("変換状況を確認します。"),
};

constexpr Binding kNeroBindings[] = {
    {names::RadioButtonNeroV, Event::Click, RadioButtonNeroVClick},
    {names::RadioButtonNeroA, Event::Click, RadioButtonNeroVClick},
    {names::RadioButtonNeroC, Event::Click, RadioButtonNeroVClick},
    {names::EditNeroVBR_true, Event::Change, EditNeroVBR_trueChange},
    {names::EditNeroVBR, Event::Change, EditNeroVBRChange},
    {names::UpDownNeroVBR, Event::Changing, UpDownNeroVBRChanging},
    {names::TrackBarNero, Event::Change, TrackBarNeroChange},
    {names::SpeedButtonNero_minus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::SpeedButtonNero_plus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::CheckBoxNero2pass, Event::Click, CheckBoxNero2passClick},
};

// What each mode shows and where the groups below then stand: rows for VBR, ABR and CBR, by
// the mode button checked.
struct ModeLayout {
    std::string_view button;
    bool qualityShown;
    int profileTop;
    int twoPassTop;  // -1: the 2-pass group stays where it is
    bool twoPassShown;
};
constexpr ModeLayout kModeLayouts[] = {
    {names::RadioButtonNeroV, true, 147, -1, false},
    {names::RadioButtonNeroA, false, 173, 229, true},
    {names::RadioButtonNeroC, false, 173, 229, false},
};

// A quality in thousandths, from 1 to 1000, as the visible edit shows it: "0.500".
std::string thousandths(int quality) {
    std::string fraction = std::to_string(quality % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    return std::to_string(quality / 1000) + "." + fraction;
}

// The number a quality text holds, read with a full stop as the decimal separator whatever the
// locale: blanks around, a sign, digits with a point, an exponent. Nothing for any other text,
// nor for a number beyond the range of double.
std::optional<double> decimalNumber(std::string_view text) {
    const std::optional<std::string_view> number = numberText(text);
    if (!number || number->empty()) {
        return std::nullopt;
    }
    double value = 0;
    const char* last = number->data() + number->size();
    const auto [end, error] = std::from_chars(number->data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A number in its shortest general form with up to 15 significant digits ("700", "555.5").
std::string shortestDecimal(double value) {
    char digits[32];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15);
    return error == std::errc() ? std::string(digits, end) : std::string();
}

LineComposer composeNero(const FormView& view, Job& job) {
    // The build the panel chooses becomes the job's Nero encoder path, the same for every
    // line.
    NeroSettings chosen = readNeroSettings(view);
    job.codecs.neroEnc = neroEncoderPath(chosen, job);
    return [settings = std::move(chosen), &job](std::size_t i) {
        return composeNeroCommand(settings, job, i);
    };
}

// A normal console window while CheckBoxNeroCheck is checked, else a minimised one.
ShowCommand neroShowCommand(const FormView& view) {
    return view.checked(names::CheckBoxNeroCheck) ? ShowCommand::Normal : ShowCommand::Minimized;
}

}  // namespace

void RadioButtonNeroVClick(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    for (const ModeLayout& layout : kModeLayouts) {
        if (!view.checked(layout.button)) {
            continue;
        }
        view.setVisible(names::GroupBoxNeroQuality, layout.qualityShown);
        view.setVisible(names::GroupBoxNeroABRCBR, !layout.qualityShown);
        setTop(view, names::GroupBoxNeroProfile, layout.profileTop);
        if (layout.twoPassTop >= 0) {
            setTop(view, names::GroupBoxNero2pass, layout.twoPassTop);
        }
        view.setVisible(names::GroupBoxNero2pass, layout.twoPassShown);
        return;
    }
}

void CheckBoxNero2passClick(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    const bool on = view.checked(names::CheckBoxNero2pass);
    view.setEnabled(names::CheckBoxNero2pass2, on);
    view.setEnabled(names::EditNero2pass, on);
}

void UpDownNeroVBRChanging(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    const std::string text = view.text(names::EditNeroVBR_true);
    const std::optional<double> quality = decimalNumber(text);
    if (!quality) {
        form.seams().showError("'" + text + "' is not a valid floating point value");
        return;
    }
    // Offered, not yet taken: the up-down adopts it only when it is a whole number in range.
    view.setText(names::EditNeroVBR, shortestDecimal(*quality * 1000));
    form.raise(names::EditNeroVBR, Event::Change);
}

void EditNeroVBRChange(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    // Writing the position back would run this rule once more, to no further effect.
    const int quality = upDownPosition(view, form.control(names::UpDownNeroVBR));
    view.setText(names::EditNeroVBR, std::to_string(quality));
    view.setText(names::EditNeroVBR_true, thousandths(quality));
}

void EditNeroVBR_trueChange(Form& /*form*/, const Control& /*sender*/) {}

NeroSettings readNeroSettings(const FormView& view) {
    using Mode = NeroSettings::Mode;
    return {
        .mode = view.checked(names::RadioButtonNeroV)   ? Mode::Vbr
                : view.checked(names::RadioButtonNeroA) ? Mode::Abr
                                                        : Mode::Cbr,
        .sse2 = view.itemIndex(names::RadioGroupNero) == 0,
        .quality = view.text(names::EditNeroVBR_true),
        .bitrate = view.position(names::TrackBarNero),
        .profile = view.itemIndex(names::ComboBoxNeroProfile),
        .twoPass = view.checked(names::CheckBoxNero2pass),
        .twoPassPeriod = view.checked(names::CheckBoxNero2pass2),
        .period = view.text(names::EditNero2pass),
        .hintTrack = view.checked(names::CheckBoxNeroHint),
        .ignoreLength = view.checked(names::CheckBoxNeroWav),
    };
}

const PanelForm kNeroPanel{kNeroControls, kNeroBindings, composeNero, neroShowCommand};

}  // namespace korvalen
