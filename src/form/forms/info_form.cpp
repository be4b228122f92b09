/*
 * Builds the about window from two constant tables: the constructor registers the control table
 * and a table of event bindings. Each binding's wrapper turns the generic Form back into TFormInfo
 * and calls one member handler. Handlers change controls through view() and reach the desktop
 * through seams(). FormCreate has to run after construction, once the controls exist, because it
 * fills the version label.
 */
#include "forms/info_form.h"

#include "lang/catalog.h"
#include "platform/version_block.h"

namespace korvalen {
namespace {

constexpr std::string_view kLameProjectUrl = "https://lame.sourceforge.io/";
constexpr std::string_view kWebUrl = "https://korvalen.example.org/";
constexpr std::string_view kMailAddress = "korvalen@example.org";
// N_ only marks the subject for the catalog; SpeedButtonMailClick translates it at each press, so
// the current language applies.
constexpr std::string_view kMailSubject = N_("Korvalenに対する質問・感想");
constexpr std::string_view kCredit = "(C) 2026 The Korvalen developers";

// In the order of declaration. Static texts and labels are as wide as their captions.
constexpr Control kControls[] = {
    button(names::ButtonOK, "", "OK", {116, 161, 75, 25}),
    line(names::Bevel1, "", {6, 155, 280, 2}),
    picture(names::Image1, "", "about_banner", {0, 0, 300, 31}),
    label(names::StaticText1, "", "Korvalen", {8, 98, 131, 17}).autoSized(),
    label(names::StaticText2, "", kCredit, {8, 128, 183, 17}).autoSized(),
    label(names::StaticText3, "", "==Special Thanks==", {8, 35, 106, 17}).autoSized(),
    label(names::StaticText4, "", "The LAME Project", {8, 50, 88, 17}).autoSized(),
    label(names::LabelURL, "", kLameProjectUrl, {8, 65, 118, 13})
        .autoSized()
        .hinted("クリックするとThe LAME Projectのページを開きます。"),
    pictureButton(names::SpeedButtonWeb, "", "web", {228, 123, 26, 26})
        .hinted("作者のページを規定のブラウザで開きます。"),
    pictureButton(names::SpeedButtonMail, "", "mail", {260, 123, 26, 26})
        .hinted("作者へメールを規定のメーラーで作成します。"),
    label(names::LabelVer, "", "", {8, 113, 41, 13}).autoSized(),
};

// Adapts a member handler to the free-function shape a Binding stores. The static_cast holds only
// while these bindings are added to a TFormInfo.
template <auto Handler>
void on(Form& form, const Control& /*sender*/) {
    (static_cast<TFormInfo&>(form).*Handler)();
}

constexpr Binding kBindings[] = {
    {names::LabelURL, Event::MouseEnter, on<&TFormInfo::LabelURLMouseEnter>},
    {names::LabelURL, Event::MouseLeave, on<&TFormInfo::LabelURLMouseLeave>},
    {names::LabelURL, Event::Click, on<&TFormInfo::LabelURLClick>},
    {names::SpeedButtonWeb, Event::Click, on<&TFormInfo::SpeedButtonWebClick>},
    {names::SpeedButtonMail, Event::Click, on<&TFormInfo::SpeedButtonMailClick>},
    {names::ButtonOK, Event::Click, on<&TFormInfo::ButtonOKClick>},
};

}  // namespace

const Window kAboutWindow{.name = names::FormInfo,
                          .caption = N_("Korvalen について"),
                          .width = 294,
                          .height = 192,
                          .centredOverOwner = true};

// Exposes the internal array as a span, so the header need not fix the table's length.
const std::span<const Control> kInfoFormControls = kControls;

TFormInfo::TFormInfo(FormView& view, Seams& seams) : Form(view, seams) {
    addTable(kInfoFormControls);
    addBindings(kBindings);
}

void TFormInfo::FormCreate(const std::string& executablePath) {
    view().setText(names::LabelVer, "Ver " + fileVersion(executablePath));
}

void TFormInfo::LabelURLMouseEnter() {
    view().setFontColour(names::LabelURL, FontColour::LinkBlue);
    view().setUnderlined(names::LabelURL, true);
}

// Undoes MouseEnter's colour and underline; without it the link would stay highlighted after the
// mouse leaves.
void TFormInfo::LabelURLMouseLeave() {
    view().setFontColour(names::LabelURL, FontColour::WindowText);
    view().setUnderlined(names::LabelURL, false);
}

// Opens the label's current text rather than the constant, so the link follows whatever the label
// shows.
void TFormInfo::LabelURLClick() {
    seams().openLink(view().text(names::LabelURL));
}

void TFormInfo::SpeedButtonWebClick() {
    seams().openLink(kWebUrl);
}

void TFormInfo::SpeedButtonMailClick() {
    // The subject goes as it is written; the desktop encodes it as it needs.
    seams().openLink("mailto:" + std::string(kMailAddress) +
                     "?subject=" + std::string(lang::translate(kMailSubject)));
}

// The OK button is the only control bound to closing the window.
void TFormInfo::ButtonOKClick() {
    view().close();
}

}  // namespace korvalen
