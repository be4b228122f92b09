// korvalen-batch in the user's language: every text it can print has its Japanese in
// po/ja.po, the real runner speaks Japanese under a Japanese locale and English under any
// other, and its columns stay in place with Japanese words two cells wide.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "lang/catalog.h"
#include "report.h"
#include "runner_process.h"
#include "screen_text.h"
#include "support/language_scope.h"
#include "support/temp_dir.h"
#include "text_width.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;
using test::hasJapanese;

// The texts of the template whose places are all in the runner's sources.
std::vector<std::string> runnerTexts() {
    // Entries of the template are read line by line: a reference line decides whether the entry
    // belongs to src/batch, msgid and the quoted lines after it build the source text, and msgstr
    // ends that text.
    std::ifstream pot(fs::path(KORVALEN_SOURCE_DIR) / "po" / "korvalen.pot");
    std::vector<std::string> texts;
    bool runner = false;
    bool inSource = false;
    std::string source;
    // Called at each blank line and once after the loop, so the last entry counts even with no
    // blank line after it; the header entry, whose msgid is empty, is never kept.
    const auto finish = [&] {
        if (runner && !source.empty()) {
            texts.push_back(source);
        }
        runner = false;
        inSource = false;
        source.clear();
    };
    // A quoted piece of a line, its escapes undone.
    const auto unquoted = [](const std::string& line) {
        std::string text;
        const std::size_t first = line.find('"');
        // The loop stops one character short of the end, so the closing quote is left out; a
        // backslash takes the next character, with n and t turned into newline and tab. For msgid
        // "a\"b" this gives a"b.
        for (std::size_t k = first + 1; k + 1 < line.size(); ++k) {
            if (line[k] == '\\') {
                ++k;
                text += line[k] == 'n' ? '\n' : line[k] == 't' ? '\t' : line[k];
            } else {
                text += line[k];
            }
        }
        return text;
    };
    for (std::string line; std::getline(pot, line);) {
        if (line.empty()) {
            finish();
        } else if (line.starts_with("#: ")) {
            // A reference line that lists several places passes when any one of them lies under
            // src/batch/.
            runner = line.find(" src/batch/") != std::string::npos;
        } else if (line.starts_with("msgid ")) {
            inSource = true;
            source = unquoted(line);
        } else if (line.starts_with("msgstr")) {
            inSource = false;
        } else if (inSource && line.starts_with('"')) {
            source += unquoted(line);
        }
    }
    finish();
    return texts;
}

// Each {} is counted once and the search moves past it; for "{} of {} done" the count is 2.
std::size_t placeholders(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("{}"); at != std::string_view::npos;
         at = text.find("{}", at + 2)) {
        ++count;
    }
    return count;
}

// The words of Latin letters in a text, two letters or more.
std::set<std::string> latinWords(const std::string& text) {
    std::set<std::string> words;
    // A word needs two characters at least and takes no digits, so mp3 yields only mp.
    const std::regex word("[A-Za-z_][A-Za-z_-]+");
    for (auto at = std::sregex_iterator(text.begin(), text.end(), word);
         at != std::sregex_iterator(); ++at) {
        words.insert(at->str());
    }
    return words;
}

// Names that stay as they are in Japanese: the program, its variable, the shell and a key.
const std::set<std::string> kNames = {"korvalen-batch", "KORVALEN_JOBS", "sh", "Enter", "Korvalen"};

TEST(RunnerCatalog, GivesEveryTextOfTheRunnerInJapaneseWithItsPlaceholders) {
    const std::vector<std::string> texts = runnerTexts();
    ASSERT_FALSE(texts.empty()) << "no text of src/batch in po/korvalen.pot";
    // The test stops here when there is no Japanese catalog, rather than use a null pointer.
    const lang::Catalog* japanese = lang::catalogOf("ja");
    ASSERT_NE(japanese, nullptr);
    for (const std::string& text : texts) {
        // An empty translation counts as missing, and the other checks are skipped for that text,
        // so one gap gives one failure.
        const std::string translation(japanese->find(text));
        if (translation.empty()) {
            ADD_FAILURE() << "po/ja.po does not translate \"" << text << "\"";
            continue;
        }
        EXPECT_TRUE(hasJapanese(translation)) << text << " -> " << translation;
        // Every Latin word of the Japanese text must be one of kNames, which catches an English
        // word left untranslated.
        for (const std::string& word : latinWords(translation)) {
            EXPECT_TRUE(kNames.contains(word))
                << "English left in \"" << translation << "\": " << word;
        }
        // The counts of {} must match, so the same values can fill the translation.
        EXPECT_EQ(placeholders(translation), placeholders(text)) << text << " -> " << translation;
    }
}

// Every way a line can end, in the outcome column.
std::vector<Outcome> everyOutcome() {
    // Ten outcomes in all: ok, interrupted, two failures without a fault, and one failure for each
    // of the six fault kinds, all naming the same path.
    std::vector<Outcome> outcomes{{Outcome::Kind::Ok, 0, 0, {}},
                                  {Outcome::Kind::Interrupted, 0, 0, {}},
                                  {Outcome::Kind::Failed, 255, 0, {}},
                                  {Outcome::Kind::Failed, 0, 11, {}}};
    for (const LineFault::Kind kind :
         {LineFault::Kind::DiskFull, LineFault::Kind::Missing, LineFault::Kind::Empty,
          LineFault::Kind::WavSizes, LineFault::Kind::TooLong, LineFault::Kind::NoFolder}) {
        LineFault fault;
        fault.kind = kind;
        fault.path = "/out/a.mp3";
        outcomes.push_back({Outcome::Kind::Failed, 0, 0, fault});
    }
    return outcomes;
}

class RunnerColumns : public testing::TestWithParam<const char*> {};

TEST_P(RunnerColumns, KeepTheNameAndTheTimeInPlaceForEveryOutcome) {
    // The language is set for this test only; the label holds 朝, two cells wide, so a width
    // counted in bytes or in characters would come out wrong.
    const test::RunnerLanguageScope language(GetParam());
    LineResult result;
    result.number = 3;
    result.label = "01 朝.wav";
    result.seconds = 75;
    for (const Outcome& outcome : everyOutcome()) {
        result.outcome = outcome;
        // Each result line must fill exactly 79 cells and start the name 28 cells in, for every
        // outcome text of either language.
        const std::string line = resultLine(result, 16, 79);
        EXPECT_EQ(displayWidth(line), 79) << line;
        const std::size_t name = line.find("01 朝.wav");
        ASSERT_NE(name, std::string::npos) << line;
        EXPECT_EQ(displayWidth(line.substr(0, name)), 28) << line;
    }
    // The line of a running job must start its name in the same column as a finished one.
    const std::string running = runningLine(3, 16, "01 朝.wav", 42, 79);
    EXPECT_EQ(displayWidth(running.substr(0, running.find("01 朝.wav"))), 28) << running;
}

TEST_P(RunnerColumns, FitTheBarAndTheSummaryToTheTerminal) {
    const test::RunnerLanguageScope language(GetParam());
    // At 79, 60 and 40 cells the bar must fit and still show the time left as 0:51.
    for (const int width : {79, 60, 40}) {
        const std::string bar = progressBar({7, 1, 2, 16, 0.45, 42, 51.3}, width);
        EXPECT_LE(displayWidth(bar), width) << bar;
        EXPECT_NE(bar.find("0:51"), std::string::npos) << "the time left: " << bar;
    }
    LineResult failed;
    failed.number = 2;
    // The label is 30 + 2 + 60 + 4 = 96 cells, wider than 79, so the summary must shorten it to
    // fit.
    failed.label = std::string(30, 'x') + "表" + std::string(60, 'y') + ".wav";
    failed.outcome = {Outcome::Kind::Failed, 255, 0, {}};
    for (const std::string& line : summaryLines({failed}, 16, 15, 0, 61, 79)) {
        EXPECT_LE(displayWidth(line), 79) << line;
    }
}

// Each case is named by its language, so the tests show as Languages/RunnerColumns.../ja and
// .../en.
INSTANTIATE_TEST_SUITE_P(Languages, RunnerColumns, testing::Values("ja", "en"),
                         [](const auto& row) { return std::string(row.param); });

// The messages of a batch whose second line fails, in a terminal: results, bar, summary,
// title and the prompt that holds the window open.
struct LocaleCase {
    const char* name;
    const char* lang;
    std::vector<std::string> shown;
};

// gtest uses this to name a failing row by its name instead of dumping its bytes.
void PrintTo(const LocaleCase& row, std::ostream* out) {
    *out << row.name;
}

class RunnerInALocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(RunnerInALocale, SpeaksTheLocalesLanguageInEveryMessage) {
    const LocaleCase& row = GetParam();
    const test::TempDir dir;
    // /bin/true succeeds and /bin/false fails with status 1, which is why the runner exits with 1
    // and one failure is expected.
    const std::string text = "\"/bin/true\" \"/out/a.mp3\"\n\"/bin/false\" \"/out/b.mp3\"\n";
    const fs::path batch = dir.write("temp.sh", text);
    // LC_ALL and LC_MESSAGES are set empty, and an empty locale variable counts as unset, so LANG
    // alone picks the locale; KORVALEN_LANG is emptied too.
    test::Terminal terminal(
        {batch.string()},
        {{"LANG", row.lang}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"KORVALEN_LANG", ""}},
        dir.path());
    // The last expected message is the closing prompt, written after all the others; the carriage
    // return then answers it so the runner exits.
    ASSERT_TRUE(terminal.waitFor(row.shown.back())) << terminal.output();
    terminal.type("\r");
    EXPECT_EQ(terminal.exitCode(), 1);
    const std::string& output = terminal.output();
    for (const std::string& message : row.shown) {
        EXPECT_NE(output.find(message), std::string::npos) << message << " in\n" << output;
    }
    std::string screen;
    // The raw output is turned into screen lines before the language check, so that check looks at
    // the lines rather than at the raw bytes.
    for (const std::string& line : screenLines(output)) {
        screen += line + "\n";
    }
    const bool japanese = std::string_view(row.lang).starts_with("ja");
    EXPECT_EQ(hasJapanese(screen), japanese) << screen;
    if (japanese) {
        // Only names are left in Latin letters: the batch's own words and the program's.
        std::set<std::string> names = latinWords(text);
        names.insert(kNames.begin(), kNames.end());
        for (const std::string& word : latinWords(screen)) {
            EXPECT_TRUE(names.contains(word)) << "English left: " << word << " in\n" << screen;
        }
    }
}

const std::vector<std::string> kEnglish = {"[1/2] ok",
                                           "[2/2] failed (status 1)",
                                           " of 2 done",
                                           "1 of 2 lines ok, 1 failed, in ",
                                           "Failed:",
                                           "\033]0;Korvalen 2/2, 1 failed\007",
                                           "Press Enter to close."};

INSTANTIATE_TEST_SUITE_P(
    Locales, RunnerInALocale,
    testing::Values(LocaleCase{"Japanese",
                               "ja_JP.UTF-8",
                               {"[1/2] 成功", "[2/2] 失敗 (コード 1)", "/2 完了",
                                "成功 1/2 行、失敗 1 (所要時間 ", "失敗した行:",
                                "\033]0;Korvalen 2/2、失敗 1\007", "Enter キーを押すと閉じます。"}},
                    LocaleCase{"English", "en_US.UTF-8", kEnglish},
                    LocaleCase{"C", "C.UTF-8", kEnglish}),
    [](const auto& row) { return std::string(row.param.name); });

// What goes to standard error before any line runs: the usage, the notice of a KORVALEN_JOBS
// it cannot use and the batch it cannot read.
TEST(RunnerInJapanese, SaysItsUsageNoticesAndErrorsInJapanese) {
    const test::TempDir dir;
    const test::Environment japanese{
        {"LANG", "ja_JP.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"KORVALEN_LANG", ""}};
    // No argument at all gives the usage on standard error and exit status 2.
    const test::RunnerResult usage = test::runRunner({}, japanese, dir.path());
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.err, "使い方: korvalen-batch ファイル\n");

    test::Environment badJobs = japanese;
    // A value that is no whole number from 1 to 1024, with a batch that does not exist, gives both
    // the notice and the read error in one run, still with status 2.
    badJobs["KORVALEN_JOBS"] = "many";
    const test::RunnerResult absent =
        test::runRunner({(dir.path() / "absent.sh").string()}, badJobs, dir.path());
    EXPECT_EQ(absent.exitCode, 2);
    EXPECT_NE(absent.err.find("korvalen-batch: KORVALEN_JOBS=\"many\" は 1 から 1024 までの整数で"
                              "はありません。"),
              std::string::npos)
        << absent.err;
    EXPECT_NE(absent.err.find("absent.sh\" を読めません: "), std::string::npos) << absent.err;
}

}  // namespace
}  // namespace korvalen::batch
