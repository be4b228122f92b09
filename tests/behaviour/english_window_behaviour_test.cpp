// The window under an English locale, on each toolkit: every caption, hint and item in
// English and whole, the controls over a caption's blanks inside it, and Convert writing the
// same batch file, byte for byte, as under the program's own language.
#include "behaviour/window_test.h"
#include "forms/info_form.h"
#include "sliders/slider_family.h"
#include "support/language_scope.h"

namespace korvalen {
namespace {

using test::hasJapanese;

constexpr OutputFormat kFormats[] = {OutputFormat::Mp3,     OutputFormat::Faac, OutputFormat::Nero,
                                     OutputFormat::WavPack, OutputFormat::Tta,  OutputFormat::Wav};

// English is spoken before the window is built, and the language before comes back after
// the window is gone.
class SpeakingEnglish {
  protected:
    test::LanguageScope english_{"en"};
};

class EnglishWindow : public SpeakingEnglish, public test::WindowTest {};

bool listed(Kind kind) {
    return kind == Kind::DropDownList || kind == Kind::OptionFrame || kind == Kind::ListBox;
}

// Expects no Japanese in what the control shows: its caption, its hint, its items.
void expectEnglish(const test::WindowDriver& window, const Control& row) {
    SCOPED_TRACE(std::string(row.name));
    if (test::showsCaption(row.kind)) {
        EXPECT_FALSE(hasJapanese(window.text(row.name))) << window.text(row.name);
    }
    EXPECT_FALSE(hasJapanese(window.hint(row.name))) << window.hint(row.name);
    if (listed(row.kind)) {
        for (const std::string& item : window.items(row.name)) {
            EXPECT_FALSE(hasJapanese(item)) << item;
        }
    }
}

TEST_F(EnglishWindow, ShowsNoJapaneseInAnyCaptionHintOrItemOfEitherWindow) {
    EXPECT_FALSE(hasJapanese(window->title()));
    for (const OutputFormat format : kFormats) {
        if (!window->showsPanel(format)) {
            continue;
        }
        pickFormat(format);
        for (const std::span<const Control> table : form().tables()) {
            for (const Control& row : table) {
                if (window->has(row.name)) {
                    expectEnglish(*window, row);
                }
            }
        }
    }
    window->clickOpeningModal(names::SpeedButton_info, [](test::WindowDriver& about) {
        EXPECT_EQ(about.title(), "About Korvalen");
        for (const Control& row : kInfoFormControls) {
            expectEnglish(about, row);
        }
    });
}

TEST_F(EnglishWindow, ShowsEverySliderLabelInEnglish) {
    for (const SliderFamilyRow& row : kSliderFamily) {
        if (!window->has(row.slider) || !window->showsPanel(formatOfSlider(row.slider)) ||
            row.max - row.min > 20) {
            continue;
        }
        reachSlider(row.slider);
        for (int position = row.min; position <= row.max; ++position) {
            window->moveSlider(row.slider, position);
            EXPECT_FALSE(hasJapanese(window->text(row.label)))
                << row.slider << " at " << position << ": " << window->text(row.label);
        }
    }
}

// Whether a control's caption is meant to be read: the captions of an edit and of a list
// are their texts.
bool readCaption(const Control& row) {
    return test::showsCaption(row.kind) && row.kind != Kind::Edit &&
           row.kind != Kind::EditableList && !row.caption.empty();
}

TEST_F(EnglishWindow, ShowsEveryCaptionWholeAndEveryGapInsideItsCaption) {
    for (const std::span<const Control> table : form().tables()) {
        for (const Control& row : table) {
            if (!window->has(row.name)) {
                continue;
            }
            SCOPED_TRACE(std::string(row.name));
            window->showPage(row.name);
            if (readCaption(row)) {
                EXPECT_TRUE(window->captionFits(row.name)) << window->text(row.name);
            }
            if (!row.gap.owner.empty()) {
                const Place owner = window->place(row.gap.owner);
                const Place over = window->place(row.name);
                EXPECT_GT(over.left, owner.left);
                EXPECT_LE(over.left + over.width, owner.left + owner.width);
                EXPECT_TRUE(window->captionFits(row.gap.owner));
            }
        }
    }
    window->clickOpeningModal(names::SpeedButton_info, [](test::WindowDriver& about) {
        for (const Control& row : kInfoFormControls) {
            if (readCaption(row)) {
                EXPECT_TRUE(about.captionFits(row.name)) << row.name;
            }
        }
    });
}

// Settings of a format that the user makes, the lists with an "Auto" item among them.
struct Settings {
    const char* name;
    OutputFormat format;
    std::vector<std::pair<std::string_view, int>> picks;
    std::vector<std::string_view> clicks;
};

void PrintTo(const Settings& settings, std::ostream* out) {
    *out << settings.name;
}

class SameBatch : public test::WindowTest, public testing::WithParamInterface<Settings> {
  protected:
    // The batch file that Convert writes from the settings, in a window built under the
    // language.
    std::string batchIn(std::string_view language) {
        const test::LanguageScope speaking(language);
        window = test::openMainWindow(host, seams);
        const Settings& settings = GetParam();
        pickFormat(settings.format);
        for (const auto& [list, index] : settings.picks) {
            window->showPage(list);
            window->pick(list, index);
        }
        for (std::string_view control : settings.clicks) {
            window->showPage(control);
            click(control);
        }
        addFiles({music(settings.format == OutputFormat::Wav ? "曲.mp3" : "曲.wav")});
        setOutputFolder(music("out"));
        click(names::SpeedButton_convert);
        std::string bytes = batchText();
        window.reset();
        return bytes;
    }
};

TEST_P(SameBatch, IsWrittenUnderEnglishAsUnderJapanese) {
    KORVALEN_NEEDS_PANEL(GetParam().format);
    const std::string own = batchIn("ja");
    const std::string english = batchIn("en");
    EXPECT_FALSE(own.empty());
    EXPECT_EQ(english, own);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SameBatch,
    testing::Values(
        Settings{"Mp3AutoVersion",
                 OutputFormat::Mp3,
                 {{names::ComboBoxLame, 3}, {names::ComboBoxLame_re, 4}},
                 {}},
        Settings{
            "Mp3VbrModes",
            OutputFormat::Mp3,
            {{names::ComboBoxMode, 6}, {names::ComboBoxGain, 2}, {names::ComboBoxDe_emphasis, 1}},
            {names::RadioButtonVBR}},
        Settings{"Faac", OutputFormat::Faac, {{names::ComboBoxBand, 2}}, {}},
        Settings{"NeroAutoProfile", OutputFormat::Nero, {{names::ComboBoxNeroProfile, 0}}, {}},
        Settings{"WavPackHybrid",
                 OutputFormat::WavPack,
                 {{names::ComboBoxWV_extra, 6}, {names::ComboBoxWV_j, 1}},
                 {names::RadioButtonWV_hybrid}},
        Settings{"Tta", OutputFormat::Tta, {}, {}}, Settings{"Decode", OutputFormat::Wav, {}, {}}),
    [](const testing::TestParamInfo<Settings>& param) { return param.param.name; });

}  // namespace
}  // namespace korvalen
