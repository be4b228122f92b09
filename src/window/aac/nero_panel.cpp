/*
 * Builds the Nero AAC panel's two tab sheets of Qt controls and turns their state into encoder
 * settings. The mode buttons swap the VBR quality group for the bitrate slider and move the
 * profile and 2-pass groups below. The quality is entered as a decimal in a visible edit while a
 * hidden edit holds it in thousandths for the up-down, and the handlers of that pair copy between
 * them. composer() also writes the chosen encoder build into the job before returning a line
 * builder over a settings snapshot.
 */
#include "aac/nero_panel.h"

#include <QButtonGroup>
#include <cmath>
#include <stdexcept>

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

// What each mode shows and where the groups below then stand: rows for VBR, ABR and CBR.
struct ModeLayout {
    bool qualityShown;
    int profileTop;
    int twoPassTop;  // -1: the 2-pass group stays where it is
    bool twoPassShown;
};
// VBR's 56-tall quality group ends at 88 + 56 = 144, so the profile goes to 147; the 82-tall
// bitrate group ends at 170, giving 173, and the 50-tall profile group then ends at 223, so 2-pass
// goes to 229, shown for ABR only.
constexpr ModeLayout kModeLayouts[] = {
    {true, 147, -1, false},
    {false, 173, 229, true},
    {false, 173, 229, false},
};

// Eighteen blanks that the period edit covers, then the caption's words.
const QString kPeriodCaption =
    QString(18, u' ') + QStringLiteral("ミリ秒毎に平均ビットレートになるようにする");
// The edit is laid over caption characters 0 to 17, the eighteen leading blanks.
constexpr int kPeriodGapLength = 18;

}  // namespace

NeroPanel::NeroPanel(QWidget* parent) : FormatPanel(parent, "PageControlNero", 315) {
    buildBasicTab();
    buildOptionsTab();
    setCurrentIndex(0);
}

void NeroPanel::buildBasicTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet19", QStringLiteral("基本設定"));

    makeGroupBox(sheet, "RadioGroup2", QStringLiteral("エンコードモード"), {3, 0, 148, 84});
    RadioButtonNeroV =
        makeRadioButton(sheet, "RadioButtonNeroV", QStringLiteral("VBR : 可変ビットレート"),
                        {11, 18, 139, 17}, true);
    RadioButtonNeroA = makeRadioButton(sheet, "RadioButtonNeroA",
                                       QStringLiteral("ABR : 平均ビットレート"), {11, 40, 139, 17});
    RadioButtonNeroC = makeRadioButton(sheet, "RadioButtonNeroC",
                                       QStringLiteral("CBR : 固定ビットレート"), {11, 62, 139, 17});
    setTag(RadioButtonNeroV, 0);
    setTag(RadioButtonNeroA, 1);
    setTag(RadioButtonNeroC, 1);

    auto* builds =
        makeGroupBox(sheet, "RadioGroupNero", QStringLiteral("エンコーダー"), {155, 0, 148, 84});
    // Ids 0 (the SSE2 build) and 1 let settings() test checkedId(); the buttons themselves have
    // empty names.
    encoderBuilds_ = new QButtonGroup(builds);
    encoderBuilds_->addButton(
        makeRadioButton(builds, "", QStringLiteral("neroAacEnc_SSE2.exe"), {8, 18, 136, 17}, true),
        0);
    encoderBuilds_->addButton(
        makeRadioButton(builds, "", QStringLiteral("neroAacEnc.exe"), {8, 40, 136, 17}), 1);

    GroupBoxNeroQuality = makeGroupBox(sheet, "GroupBoxNeroQuality",
                                       QStringLiteral("VBR クオリティ"), {3, 88, 300, 56});
    // The value edit lies beneath the visible one, which is built after it; it takes no focus,
    // so that tabbing never lands in an edit the user cannot see.
    EditNeroVBR =
        makeEdit(GroupBoxNeroQuality, "EditNeroVBR", QStringLiteral("500"), {8, 22, 60, 21});
    EditNeroVBR->setFocusPolicy(Qt::NoFocus);
    // Shows 500 thousandths as "0.500"; only this edit's text reaches settings().
    EditNeroVBR_true =
        makeEdit(GroupBoxNeroQuality, "EditNeroVBR_true", QStringLiteral("0.500"), {8, 22, 60, 21});
    makeDigitsOnly(EditNeroVBR_true);
    // Attached to the hidden edit, so its steps are whole thousandths; 500 matches that edit's
    // text.
    UpDownNeroVBR = new UpDown(EditNeroVBR, "UpDownNeroVBR", 1, 1000, 500);
    UpDownNeroVBR->setWrap(true);
    makeLabel(GroupBoxNeroQuality, "Label6", QStringLiteral("(0.001-1.000)"), {92, 26, 100, 13});

    // Hidden until ABR or CBR is checked, since VBR is the mode button built with true.
    GroupBoxNeroABRCBR = hidden(makeGroupBox(
        sheet, "GroupBoxNeroABRCBR", QStringLiteral("ABR/CBR ビットレート"), {3, 88, 300, 82}));
    bitrateSlider_ =
        makeSliderGroup(GroupBoxNeroABRCBR, "TrackBarNero", "StaticText15",
                        QStringLiteral("低品質"), "StaticText16", QStringLiteral("高音質"));
    TrackBarNero = bitrateSlider_.slider;
    LabelNero = bitrateSlider_.label;
    showPositionWhileDragged(TrackBarNero);

    GroupBoxNeroProfile = makeGroupBox(sheet, "GroupBoxNeroProfile", QStringLiteral("AAC profile"),
                                       {3, 147, 300, 50});
    ComboBoxNeroProfile = makeDropDownList(GroupBoxNeroProfile, "ComboBoxNeroProfile",
                                           {QStringLiteral("自動"), QStringLiteral("LC AAC"),
                                            QStringLiteral("HE-AAC"), QStringLiteral("HE-AAC v2")},
                                           0, {8, 20, 150, 21});

    // Starts hidden at 203; the first switch to ABR or CBR moves it to 229, and VBR then leaves it
    // there, hidden.
    GroupBoxNero2pass = hidden(makeGroupBox(
        sheet, "GroupBoxNero2pass", QStringLiteral("2-passエンコーディング"), {3, 203, 300, 70}));
    CheckBoxNero2pass = makeCheckBox(GroupBoxNero2pass, "CheckBoxNero2pass",
                                     QStringLiteral("2-passエンコーディング"), {8, 20, 180, 17});
    CheckBoxNero2pass2 =
        makeCheckBox(GroupBoxNero2pass, "CheckBoxNero2pass2", kPeriodCaption, {6, 44, 293, 17});
    // The period box and its edit start disabled until CheckBoxNero2passClick sees 2-pass checked.
    CheckBoxNero2pass2->setEnabled(false);
    const QRect gap = captionGap(CheckBoxNero2pass2, 0, kPeriodGapLength);
    // The period edit fills the whole gap, 21 high with its top 10 above the gap's middle.
    EditNero2pass = makeEdit(GroupBoxNero2pass, "EditNero2pass", QStringLiteral("0"),
                             {gap.left(), gap.center().y() - 10, gap.width(), 21});
    EditNero2pass->setEnabled(false);
    makeDigitsOnly(EditNero2pass);

    onChecked({RadioButtonNeroV, RadioButtonNeroA, RadioButtonNeroC}, this,
              [this](QObject*) { RadioButtonNeroVClick(); });
    connect(CheckBoxNero2pass, &QCheckBox::toggled, this,
            guarded([this] { CheckBoxNero2passClick(); }));
    // Before each step, the visible decimal is copied into the hidden edit so the step starts from
    // what the user typed.
    connect(UpDownNeroVBR, &UpDown::changing, this,
            guarded([this](bool& allowChange) { UpDownNeroVBRChanging(allowChange); }));
    // After each change of the hidden edit, its thousandths are rewritten as the visible decimal.
    connect(EditNeroVBR, &QLineEdit::textChanged, this, guarded([this] { EditNeroVBRChange(); }));
    connect(EditNeroVBR_true, &QLineEdit::textChanged, this, [this] { EditNeroVBR_trueChange(); });
    bindSliderFamily(
        bitrateSlider_, this, [this](QObject* slider) { TrackBarNeroChange(slider); },
        [this](QObject* button) { SpeedButtonSpeed_minusClick(button); });
}

void NeroPanel::buildOptionsTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet20", QStringLiteral("オプション"));
    makeGroupBox(sheet, "RadioGroup5", QStringLiteral("高度な設定"), {3, 0, 300, 70});
    CheckBoxNeroHint = makeCheckBox(sheet, "CheckBoxNeroHint",
                                    QStringLiteral("ヒントトラックを生成する"), {11, 20, 200, 17});
    CheckBoxNeroWav =
        makeCheckBox(sheet, "CheckBoxNeroWav",
                     QStringLiteral("WAVファイルのヘッダの長さを無視する"), {11, 44, 240, 17});

    auto* operation =
        makeGroupBox(sheet, "GroupBox1", QStringLiteral("操作オプション"), {3, 76, 300, 47});
    CheckBoxNeroCheck =
        hinted(makeCheckBox(operation, "CheckBoxNeroCheck", QStringLiteral("変換状況を確認する"),
                            {8, 20, 200, 17}, true),
               QStringLiteral("変換状況を確認します。"));
}

void NeroPanel::RadioButtonNeroVClick() {
    // The row follows whichever button is checked; none checked leaves the layout alone.
    const int row = RadioButtonNeroV->isChecked()   ? 0
                    : RadioButtonNeroA->isChecked() ? 1
                    : RadioButtonNeroC->isChecked() ? 2
                                                    : -1;
    if (row < 0) {
        return;
    }
    const ModeLayout& layout = kModeLayouts[row];
    GroupBoxNeroQuality->setVisible(layout.qualityShown);
    GroupBoxNeroABRCBR->setVisible(!layout.qualityShown);
    GroupBoxNeroProfile->move(GroupBoxNeroProfile->x(), layout.profileTop);
    if (layout.twoPassTop >= 0) {
        GroupBoxNero2pass->move(GroupBoxNero2pass->x(), layout.twoPassTop);
    }
    // Shown for ABR only; CBR keeps it at 229 but hidden.
    GroupBoxNero2pass->setVisible(layout.twoPassShown);
}

void NeroPanel::CheckBoxNero2passClick() {
    const bool on = CheckBoxNero2pass->isChecked();
    CheckBoxNero2pass2->setEnabled(on);
    EditNero2pass->setEnabled(on);
}

void NeroPanel::UpDownNeroVBRChanging(bool&) {
    // The decimal separator is a full stop whatever the locale: the encoder reads it so.
    const QString text = EditNeroVBR_true->text();
    bool number = false;
    // For "0.25": quality is 0.25, and the hidden edit becomes "250".
    const double quality = text.toDouble(&number);
    // Text that is not a finite number stops here, before the hidden edit changes.
    if (!number || !std::isfinite(quality)) {
        throw std::runtime_error(
            QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
    }
    // Fifteen significant digits drop any binary residue of the multiply, so the hidden edit
    // receives a whole number whenever the typed decimal has at most three places.
    EditNeroVBR->setText(QString::number(quality * 1000, 'g', 15));
}

void NeroPanel::EditNeroVBRChange() {
    // Writing the position back raises this handler once more, which then changes nothing.
    EditNeroVBR->setText(QString::number(UpDownNeroVBR->position()));
    // Position 501 gives "501" and then "0.501"; three fixed places keep "0.500" rather than
    // "0.5".
    EditNeroVBR_true->setText(QString::number(EditNeroVBR->text().toDouble() * 0.001, 'f', 3));
}

void NeroPanel::TrackBarNeroChange(QObject* /*sender*/) {
    showSliderPosition(bitrateSlider_);
}

void NeroPanel::SpeedButtonSpeed_minusClick(QObject* sender) {
    stepByButtonTag({&bitrateSlider_}, tagOf(sender));
}

NeroSettings NeroPanel::settings() const {
    NeroSettings s;
    s.mode = RadioButtonNeroV->isChecked()   ? NeroSettings::Mode::Vbr
             : RadioButtonNeroA->isChecked() ? NeroSettings::Mode::Abr
                                             : NeroSettings::Mode::Cbr;
    // With no build checked, checkedId() is -1 and the SSE2 build is not chosen.
    s.sse2 = encoderBuilds_->checkedId() == 0;
    // The quality goes on as the visible text, not through the hidden thousandths.
    s.quality = EditNeroVBR_true->text().toStdString();
    s.bitrate = TrackBarNero->value();
    s.profile = ComboBoxNeroProfile->currentIndex();
    s.twoPass = CheckBoxNero2pass->isChecked();
    s.twoPassPeriod = CheckBoxNero2pass2->isChecked();
    // Read whether or not the period edit is enabled.
    s.period = EditNero2pass->text().toStdString();
    s.hintTrack = CheckBoxNeroHint->isChecked();
    s.ignoreLength = CheckBoxNeroWav->isChecked();
    return s;
}

LineComposer NeroPanel::composer(Job& job) const {
    // The encoder the panel chooses becomes the Nero encoder path of the job; it is the same
    // for every line.
    NeroSettings chosen = settings();
    // The snapshot taken just above feeds both the encoder path and every line; job is held by
    // reference and must outlive the composer.
    job.codecs.neroEnc = neroEncoderPath(chosen, job);
    return [settings = std::move(chosen), &job](std::size_t i) {
        return composeNeroCommand(settings, job, i);
    };
}

ShowCommand NeroPanel::showCommand() const {
    return CheckBoxNeroCheck->isChecked() ? ShowCommand::Normal : ShowCommand::Minimized;
}

}  // namespace korvalen
