// The window's tables and rules under English: every text a control shows, every message and
// dialog text in English, the caption gaps over the English blanks, and the same lines as
// under the program's own language.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "formats/file_filter.h"
#include "forms/info_form.h"
#include "forms/main_form.h"
#include "panels/format_panels.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"
#include "support/language_scope.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

using test::hasJapanese;

// The six formats in the order every loop below steps through them, so the vectors built for two
// languages line up index by index.
constexpr OutputFormat kOutputFormats[] = {OutputFormat::Mp3,  OutputFormat::Faac,
                                           OutputFormat::Nero, OutputFormat::WavPack,
                                           OutputFormat::Tta,  OutputFormat::Wav};

// The main window's rules over a view in memory, built while the program speaks a language.
struct MainFormIn {
    // Members are built in declaration order, so the language scope is in force before the form
    // and its tables are made; the view loads the rows before FormCreate runs over them.
    explicit MainFormIn(std::string_view language) : speaking(language) {
        view.load(form);
        form.FormCreate();
    }
    // Sets the list's index from the enum's value, then sends Change itself, the way a user's pick
    // would reach the form.
    void pickFormat(OutputFormat format) {
        view.setItemIndex(names::ComboBoxFormat, static_cast<int>(format));
        form.userEvent(names::ComboBoxFormat, Event::Change);
    }

    test::LanguageScope speaking;
    test::TempDir program;
    // The host is rooted in the temporary folder, so files written there by a test lie in the
    // program's folder.
    test::RecordingHost host{program.folder()};
    test::MemoryView view;
    test::ScriptedSeams seams;
    TMainForm form{view, seams, host};
};

// The texts of every row of the form that are no Japanese, each with what it is.
void expectNoJapanese(const Form& form) {
    // Walks every table the form holds, panel tables included; each message names the row and
    // which text held Japanese.
    for (const std::span<const Control> table : form.tables()) {
        for (const Control& row : table) {
            EXPECT_FALSE(hasJapanese(row.caption)) << row.name << " caption " << row.caption;
            EXPECT_FALSE(hasJapanese(row.hint)) << row.name << " hint " << row.hint;
            EXPECT_FALSE(hasJapanese(row.accessibleName))
                << row.name << " spoken " << row.accessibleName;
            for (const std::string_view item : row.items) {
                EXPECT_FALSE(hasJapanese(item)) << row.name << " item " << item;
            }
        }
    }
}

TEST(EnglishForms, ShowNoJapaneseInAnyRowOfEitherWindow) {
    const MainFormIn english("en");
    expectNoJapanese(english.form);
    test::MemoryView aboutView;
    test::ScriptedSeams aboutSeams;
    // Built while the English scope of the main window above is still alive, so its rows are made
    // under English too.
    const TFormInfo about(aboutView, aboutSeams);
    expectNoJapanese(about);
    EXPECT_EQ(windowCaption(kAboutWindow), "About Korvalen");
    EXPECT_EQ(windowCaption(kMainWindow), "Korvalen");
}

TEST(EnglishForms, KeepTheProgramsOwnRowsUnderJapaneseAndTheLanguagesWithoutACatalog) {
    // Japanese is the program's own language, and German stands for a language without a catalog;
    // both must keep the built-in rows.
    for (const char* language : {"ja", "de"}) {
        const MainFormIn own(language);
        // Compares addresses, not texts: a table rebuilt as a copy fails here even when every text
        // matches the original.
        for (const std::span<const Control> table : own.form.tables()) {
            // The very tables, not copies of them.
            const bool tabled =
                table.data() == kMainFormControls.data() ||
                std::any_of(std::begin(kOutputFormats), std::end(kOutputFormats), [&](auto f) {
                    const PanelForm* panel = panelForm(f);
                    return panel != nullptr && panel->controls.data() == table.data();
                });
            EXPECT_TRUE(tabled) << language;
        }
        EXPECT_EQ(own.form.control(names::GroupBox_output).caption, "出力先");
        EXPECT_EQ(windowCaption(kAboutWindow), "Korvalen について");
    }
}

TEST(EnglishForms, LayTheCaptionGapsOverTheBlanksOfTheEnglishCaptions) {
    const MainFormIn english("en");
    // Counts the rows whose gap names an owner; exactly three are expected at the end.
    int gaps = 0;
    for (const std::span<const Control> table : english.form.tables()) {
        for (const Control& row : table) {
            if (row.gap.owner.empty()) {
                continue;
            }
            ++gaps;
            const std::string_view caption = english.form.control(row.gap.owner).caption;
            // The gap must end inside the owner's caption, e.g. start 20 and length 12 need at
            // least 32 characters, so the slice below covers the whole gap.
            ASSERT_LE(static_cast<std::size_t>(row.gap.start + row.gap.length), caption.size())
                << row.name;
            const std::string_view blanks = caption.substr(
                static_cast<std::size_t>(row.gap.start), static_cast<std::size_t>(row.gap.length));
            EXPECT_EQ(blanks.find_first_not_of(' '), std::string_view::npos)
                << row.name << ": \"" << caption << "\"";
            EXPECT_GE(row.gap.length, 10) << row.name;
            // The words of the caption stand around the blanks, none inside.
            EXPECT_TRUE(row.gap.start == 0 || caption[row.gap.start - 1] != ' ') << row.name;
        }
    }
    EXPECT_EQ(gaps, 3);
}

// The hints of the three buttons and the open dialog's filter after each change of format,
// in the order of the formats.
std::vector<std::string> formatTextsIn(std::string_view language) {
    MainFormIn form(language);
    std::vector<std::string> texts;
    for (const OutputFormat format : kOutputFormats) {
        form.pickFormat(format);
        // Each format adds four texts, the three hints and then the filter, so the filters sit at
        // every index i with i % 4 == 3.
        for (std::string_view button :
             {names::SpeedButton_convert, names::SpeedButton_input, names::SpeedButton_output}) {
            texts.push_back(form.view.hint(button));
        }
        // An empty answer lets the open dialog return with nothing picked; the filter it was
        // opened with is still recorded.
        form.seams.openAnswers.push_back({});
        form.form.userEvent(names::SpeedButton_input, Event::Click);
        texts.push_back(form.seams.lastOpenFilter);
    }
    return texts;
}

TEST(EnglishForms, SayTheirMessagesHintsAndDialogTextsInEnglish) {
    const std::vector<std::string> own = formatTextsIn("ja");
    const std::vector<std::string> english = formatTextsIn("en");
    ASSERT_EQ(english.size(), own.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_FALSE(hasJapanese(english[i])) << english[i];
        // Each English text must differ from the Japanese one, so a text left the same under both
        // languages fails here.
        EXPECT_NE(english[i], own[i]);
        // The filters let the same files through.
        if (i % 4 == 3) {
            // Only the patterns are compared: the filter's descriptions differ by language, the
            // file patterns must not.
            EXPECT_EQ(filterPatterns(english[i]), filterPatterns(own[i]));
        }
    }

    MainFormIn form("en");
    // With no input files and no output folder chosen, converting shows exactly one message.
    form.form.userEvent(names::SpeedButton_convert, Event::Click);
    ASSERT_EQ(form.seams.messages.size(), 1U);
    EXPECT_EQ(form.seams.messages[0].text, "Choose the input files and the output folder.");
    // A nullopt answer cancels the folder dialog; only the instruction it was opened with is
    // checked.
    form.seams.folderAnswers.push_back(std::nullopt);
    form.form.userEvent(names::SpeedButton_output, Event::Click);
    EXPECT_EQ(form.seams.lastFolderInstruction, "Choose the output folder");
}

TEST(EnglishForms, SayWhatADropLeftOutInEnglish) {
    MainFormIn english("en");
    const auto song = english.program.write("music/song.wav");
    const auto notes = english.program.write("music/notes.txt");
    english.form.ListBox_inputDragDrop({song.string(), notes.string()});
    // Runs the work the drop left pending; only then is the message about the text file shown.
    english.view.runPending();
    ASSERT_EQ(english.seams.messages.size(), 1U);
    EXPECT_EQ(english.seams.messages[0].text,
              "Items not added: 1.\nOnly WAV files and folders holding them can be added.");
}

// The line of every format, then the WavPack line at each position of the noise shaping,
// whose label reads "Off" at one of them.
std::vector<std::string> linesIn(std::string_view language) {
    MainFormIn form(language);
    form.view.addItems(names::ListBox_input, {"/m/song.wav"});
    form.view.addItems(names::ListBox_input2, {"/m/song.mp3"});
    // Hybrid mode is ticked and its Click rule run before the lines are composed.
    form.view.setChecked(names::RadioButtonWV_hybrid, true);
    form.form.userEvent(names::RadioButtonWV_hybrid, Event::Click);
    const auto line = [&](OutputFormat format) {
        Job job;
        // The WAV format takes its item from the second list, the MP3 item; every other format
        // takes the WAV item.
        job.items = form.view.items(format == OutputFormat::Wav ? names::ListBox_input2
                                                                : names::ListBox_input);
        job.outputFolder = "/out";
        job.style = PathStyle::Posix;
        return form.form.composer(format, job)(0);
    };
    std::vector<std::string> lines;
    for (const OutputFormat format : kOutputFormats) {
        lines.push_back(line(format));
    }
    // Positions 0 to 20 add 21 WavPack lines; the label reads "Off" at one of them, yet the lines
    // must still match across languages.
    for (int position = 0; position <= 20; ++position) {
        form.view.setPosition(names::TrackBarWV_sn, position);
        form.form.userEvent(names::TrackBarWV_sn, Event::Change);
        lines.push_back(line(OutputFormat::WavPack));
    }
    return lines;
}

TEST(EnglishForms, ComposeTheSameLinesAsTheProgramsOwnLanguage) {
    // Whole vectors are compared: six format lines, then the 21 WavPack lines, in the same order
    // for both languages.
    EXPECT_EQ(linesIn("en"), linesIn("ja"));
}

}  // namespace
}  // namespace korvalen
