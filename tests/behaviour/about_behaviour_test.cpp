// The about window: opened modally by the info button, its controls, the version it reads,
// the link's look and the links it opens.
#include "behaviour/window_test.h"
#include "platform/version_block.h"

namespace korvalen {
namespace {

using AboutWindow = test::WindowTest;

// The version compared here is read from the program file's version block, and LabelVer's row and
// the two-opening test expect the same string after "Ver ", so a new version has to change all
// three.
TEST(AboutVersion, TheProgramFileCarriesItsVersionBlock) {
    EXPECT_EQ(fileVersion(KORVALEN_PROGRAM_FILE), "1.1.8.0");
}

// One expected control of the about window; its name also names the generated test case through
// the lambda that ends the instantiation.
struct ControlRow {
    std::string_view name;
    Kind kind;
    Place place;
    // The caption and hint are compared exactly, and an empty string means the control must have
    // none.
    const char* caption;
    const char* hint;
    // Texts are never cut: a static text or label is at least as wide as its caption.
    bool sizedToText;
};

// Lets gtest print only the row's name for a failing case instead of dumping the struct.
void PrintTo(const ControlRow& row, std::ostream* out) {
    *out << row.name;
}

class AboutControls : public test::WindowTest, public testing::WithParamInterface<ControlRow> {};

TEST_P(AboutControls, StandWhereTheyBelongWithTheirCaptionsAndHints) {
    const ControlRow& row = GetParam();
    // Each row opens the window anew through the info button, so every row checks the window as it
    // first appears.
    window->clickOpeningModal(names::SpeedButton_info, [&](test::WindowDriver& about) {
        ASSERT_TRUE(about.has(row.name));
        EXPECT_EQ(about.kind(row.name), row.kind);
        EXPECT_TRUE(about.visible(row.name));
        // Left, top and height must match exactly, while the width rule depends on sizedToText.
        const Place place = about.place(row.name);
        EXPECT_EQ(place.left, row.place.left);
        EXPECT_EQ(place.top, row.place.top);
        EXPECT_EQ(place.height, row.place.height);
        EXPECT_EQ(about.text(row.name), row.caption);
        EXPECT_EQ(about.hint(row.name), row.hint);
        // For text rows the table's width is a lower bound: the label may grow with a wider font
        // but not shrink, and captionFits checks no text is cut, so LabelVer may be 41 or more
        // wide but not 40.
        if (row.sizedToText) {
            EXPECT_GE(place.width, row.place.width);
            EXPECT_TRUE(about.captionFits(row.name));
        } else {
            // Pictures, buttons and the bevel keep their exact width.
            EXPECT_EQ(place.width, row.place.width);
        }
    });
}

// Eleven controls from top to bottom: the labels all stand at left 8, the web and mail buttons
// share top 123, and the bevel at 155 lies between them and the OK button at 161 in a 192-high
// window.
INSTANTIATE_TEST_SUITE_P(
    Window, AboutControls,
    testing::Values(
        ControlRow{names::Image1, Kind::Picture, {0, 0, 300, 31}, "", "", false},
        ControlRow{
            names::StaticText3, Kind::Label, {8, 35, 106, 17}, "==Special Thanks==", "", true},
        ControlRow{names::StaticText4, Kind::Label, {8, 50, 88, 17}, "The LAME Project", "", true},
        ControlRow{names::LabelURL,
                   Kind::Label,
                   {8, 65, 118, 13},
                   "https://lame.sourceforge.io/",
                   "クリックするとThe LAME Projectのページを開きます。",
                   true},
        ControlRow{names::StaticText1, Kind::Label, {8, 98, 131, 17}, "Korvalen", "", true},
        ControlRow{names::LabelVer, Kind::Label, {8, 113, 41, 13}, "Ver 1.1.8.0", "", true},
        ControlRow{names::StaticText2,
                   Kind::Label,
                   {8, 128, 183, 17},
                   "(C) 2026 The Korvalen developers",
                   "",
                   true},
        ControlRow{names::SpeedButtonWeb,
                   Kind::PictureButton,
                   {228, 123, 26, 26},
                   "",
                   "作者のページを規定のブラウザで開きます。",
                   false},
        ControlRow{names::SpeedButtonMail,
                   Kind::PictureButton,
                   {260, 123, 26, 26},
                   "",
                   "作者へメールを規定のメーラーで作成します。",
                   false},
        ControlRow{names::Bevel1, Kind::Line, {6, 155, 280, 2}, "", "", false},
        ControlRow{names::ButtonOK, Kind::Button, {116, 161, 75, 25}, "OK", "", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AboutWindow, OpensCentredOverTheMainWindowWithItsTitleAndFixedSize) {
    bool opened = false;
    window->clickOpeningModal(names::SpeedButton_info, [&](test::WindowDriver& about) {
        opened = true;
        EXPECT_EQ(about.title(), "Korvalen について");
        EXPECT_EQ(about.width(), 294);
        EXPECT_EQ(about.height(), 192);
        EXPECT_FALSE(about.resizable());
        EXPECT_FALSE(about.hasMinimizeButton());
        EXPECT_FALSE(about.hasMaximizeButton());
        const Place owner = window->frame();
        const Place frame = about.frame();
        // Each side's margin between the about frame and its owner; for an owner at left 100 and
        // 600 wide, an about frame 294 wide at left 253 leaves 153 on both sides.
        const int left = frame.left - owner.left;
        const int right = (owner.left + owner.width) - (frame.left + frame.width);
        const int top = frame.top - owner.top;
        const int bottom = (owner.top + owner.height) - (frame.top + frame.height);
        // One pixel of slack because an odd difference cannot split evenly: an owner 601 wide
        // leaves margins of 153 and 154.
        EXPECT_LE(std::abs(left - right), 1);
        EXPECT_LE(std::abs(top - bottom), 1);
    });
    // Proves the callback ran at all, so the test fails if the info button opens nothing.
    EXPECT_TRUE(opened);
}

TEST_F(AboutWindow, OkClosesItAndEachOpeningReadsTheSameVersion) {
    std::vector<std::string> versions;
    // Two openings check that the version is read each time and that OK frees the main window to
    // open it again.
    for (int opening = 0; opening < 2; ++opening) {
        window->clickOpeningModal(names::SpeedButton_info, [&](test::WindowDriver& about) {
            versions.push_back(about.text(names::LabelVer));
            about.click(names::ButtonOK);
            // The window must be closed right after the OK click, before the callback returns.
            EXPECT_FALSE(about.isOpen());
        });
    }
    EXPECT_EQ(versions, (test::Strings{"Ver 1.1.8.0", "Ver 1.1.8.0"}));
    EXPECT_TRUE(window->isOpen());
}

TEST_F(AboutWindow, TheLinkIsBlueAndUnderlinedWhileTheMouseIsOverIt) {
    window->clickOpeningModal(names::SpeedButton_info, [&](test::WindowDriver& about) {
        // Collects colour and underline together so each step compares both in one pair.
        const auto look = [&] {
            return std::make_pair(about.fontColour(names::LabelURL),
                                  about.underlined(names::LabelURL));
        };
        // Out, over, out and over again: the look must follow the mouse both ways and more than
        // once.
        EXPECT_EQ(look(), std::make_pair(FontColour::WindowText, false)) << "at first";
        about.hover(names::LabelURL);
        EXPECT_EQ(look(), std::make_pair(FontColour::LinkBlue, true)) << "mouse over the link";
        about.unhover(names::LabelURL);
        EXPECT_EQ(look(), std::make_pair(FontColour::WindowText, false)) << "mouse gone";
        about.hover(names::LabelURL);
        EXPECT_EQ(look(), std::make_pair(FontColour::LinkBlue, true)) << "over it again";
    });
}

TEST_F(AboutWindow, ItsLinksOpenThroughTheDesktopAndItStaysOpen) {
    window->clickOpeningModal(names::SpeedButton_info, [&](test::WindowDriver& about) {
        about.click(names::LabelURL);
        about.click(names::SpeedButtonWeb);
        about.click(names::SpeedButtonMail);
        EXPECT_TRUE(about.isOpen());
    });
    // One link per click in click order: the label's page, the web button's page, then a mail link
    // with a subject line.
    EXPECT_EQ(seams.links,
              (test::Strings{"https://lame.sourceforge.io/", "https://korvalen.example.org/",
                             "mailto:korvalen@example.org?subject=Korvalenに対する質問・感想"}));
}

}  // namespace
}  // namespace korvalen
