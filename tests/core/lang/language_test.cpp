// The user's language from the environment, the catalogs the build embeds, and the texts in
// the current language.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "lang/catalog.h"
#include "lang/language.h"
#include "support/language_scope.h"

namespace korvalen::lang {
namespace {

using Speaking = test::LanguageScope;

// The language of a locale for the window, whose texts are Japanese, and for the runner,
// whose texts are English: each falls back on its own texts' language.
struct LocaleCase {
    const char* name;
    const char* locale;
    const char* window;
    const char* runner;
};

class LocaleLanguage : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguage, IsACarriedLanguageOrTheProgramsOwnTexts) {
    {
        const Speaking window("ja", kWindowTexts);
        EXPECT_EQ(languageOfLocale(GetParam().locale), GetParam().window);
    }
    const Speaking runner("en", kRunnerTexts);
    EXPECT_EQ(languageOfLocale(GetParam().locale), GetParam().runner);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLanguage,
    testing::Values(LocaleCase{"EnglishUs", "en_US.UTF-8", "en", "en"},
                    LocaleCase{"EnglishBritish", "en_GB", "en", "en"},
                    LocaleCase{"EnglishBare", "en", "en", "en"},
                    LocaleCase{"EnglishModifier", "en@quot", "en", "en"},
                    LocaleCase{"Japanese", "ja_JP.UTF-8", "ja", "ja"},
                    LocaleCase{"JapaneseEuc", "ja_JP.eucJP", "ja", "ja"},
                    LocaleCase{"C", "C", "ja", "en"}, LocaleCase{"CUtf8", "C.UTF-8", "ja", "en"},
                    LocaleCase{"Posix", "POSIX", "ja", "en"},
                    LocaleCase{"GermanHasNoCatalog", "de_DE.UTF-8", "ja", "en"},
                    LocaleCase{"WordStartingLikeEnglish", "english", "ja", "en"},
                    LocaleCase{"WordStartingLikeJapanese", "japan", "ja", "en"},
                    LocaleCase{"Empty", "", "ja", "en"}),
    [](const testing::TestParamInfo<LocaleCase>& param) { return param.param.name; });

#ifndef _WIN32
// Sets the variables of a case for the life of the object and puts the old values back.
class Environment {
  public:
    Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const char* name : {"KORVALEN_LANG", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            saved_.emplace_back(name,
                                old != nullptr ? std::optional<std::string>(old) : std::nullopt);
            ::unsetenv(name);
        }
        for (const auto& [name, value] : values) {
            ::setenv(name, value, 1);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct EnvironmentCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> values;
    const char* window;
    const char* runner;
};

class EnvironmentLanguage : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(EnvironmentLanguage, FollowsTheFirstVariableSetInOrder) {
    Environment environment{};
    for (const auto& [name, value] : GetParam().values) {
        ::setenv(name, value, 1);
    }
    {
        const Speaking window("ja", kWindowTexts);
        EXPECT_EQ(languageFromEnvironment(), GetParam().window);
    }
    // The runner reads the same variables when it says its texts are English.
    const Speaking runner("en", kRunnerTexts);
    setTextLanguage(kRunnerTexts);
    EXPECT_EQ(currentLanguage(), GetParam().runner);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, EnvironmentLanguage,
    testing::Values(
        EnvironmentCase{"NoneSet", {}, "ja", "en"},
        EnvironmentCase{"LangEnglish", {{"LANG", "en_US.UTF-8"}}, "en", "en"},
        EnvironmentCase{"LangJapanese", {{"LANG", "ja_JP.UTF-8"}}, "ja", "ja"},
        EnvironmentCase{"LcMessagesBeforeLang",
                        {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}},
                        "ja",
                        "ja"},
        EnvironmentCase{"LcAllBeforeLcMessages",
                        {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}},
                        "en",
                        "en"},
        EnvironmentCase{
            "EmptyLcAllPassedBy", {{"LC_ALL", ""}, {"LANG", "en_GB.UTF-8"}}, "en", "en"},
        EnvironmentCase{"CBeforeJapanese", {{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, "ja", "en"},
        EnvironmentCase{"CBeforeEnglish", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "ja", "en"},
        EnvironmentCase{
            "OverrideJapanese", {{"KORVALEN_LANG", "ja"}, {"LC_ALL", "en_US.UTF-8"}}, "ja", "ja"},
        EnvironmentCase{
            "OverrideEnglish", {{"KORVALEN_LANG", "en"}, {"LANG", "ja_JP.UTF-8"}}, "en", "en"}),
    [](const testing::TestParamInfo<EnvironmentCase>& param) { return param.param.name; });
#endif

TEST(Translate, GivesTheEnglishTextUnderEnglishAndTheOwnTextOtherwise) {
    {
        const Speaking english("en");
        EXPECT_EQ(translate("無効"), "Off");
        EXPECT_EQ(translate("出力先"), "Output folder");
        EXPECT_EQ(untranslate("Off"), "無効");
        // A text the catalog does not hold, and one it leaves untranslated, stay as they are.
        EXPECT_EQ(translate("128kbps"), "128kbps");
        EXPECT_EQ(untranslate("128kbps"), "128kbps");
        EXPECT_EQ(translate(""), "");
    }
    for (const char* language : {"ja", "de"}) {
        const Speaking other(language);
        EXPECT_EQ(translate("無効"), "無効") << language;
        EXPECT_EQ(untranslate("無効"), "無効") << language;
        // The runner's Japanese is not the window's: a shown text that ja.po gives for an
        // English one is read back as it stands.
        EXPECT_EQ(translate("Press Enter to close."), "Press Enter to close.") << language;
        EXPECT_EQ(untranslate("成功"), "成功") << language;
        EXPECT_EQ(currentCatalog(), nullptr) << language;
    }
}

TEST(Translate, GivesTheRunnersJapaneseUnderJapaneseAndItsEnglishOtherwise) {
    {
        const test::RunnerLanguageScope japanese("ja");
        EXPECT_EQ(translate("Press Enter to close."), "Enter キーを押すと閉じます。");
        EXPECT_EQ(untranslate("成功"), "ok");
        // The window's texts are no part of the runner's catalog.
        EXPECT_EQ(translate("無効"), "無効");
    }
    for (const char* language : {"en", "de"}) {
        const test::RunnerLanguageScope other(language);
        EXPECT_EQ(translate("Press Enter to close."), "Press Enter to close.") << language;
        EXPECT_EQ(translate("ok"), "ok") << language;
        EXPECT_EQ(currentCatalog(), nullptr) << language;
    }
}

TEST(Catalog, EmbedsEnglishForTheWindowAndJapaneseForTheRunner) {
    EXPECT_EQ(catalogLanguages(), (std::vector<std::string_view>{"en", "ja"}));
    ASSERT_NE(catalogOf("en"), nullptr);
    EXPECT_GT(catalogOf("en")->size(), 100U);
    ASSERT_NE(catalogOf("ja"), nullptr);
    EXPECT_EQ(catalogOf("ja")->find("Failed:"), "失敗した行:");
    EXPECT_EQ(catalogOf("fr"), nullptr);
}

// A compiled catalog of two texts as msgfmt writes it: the header, then "a" translated.
std::vector<unsigned char> moOf(bool bigEndian) {
    std::vector<unsigned char> bytes;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            bytes.push_back(static_cast<unsigned char>((value >> shift) & 0xff));
        }
    };
    // Magic, revision, count, the sources' table at 28, the translations' at 44, no hash
    // table; the strings from byte 60.
    word(0x950412de);
    word(0);
    word(2);
    word(28);
    word(44);
    word(0);
    word(60);
    // Sources: "" at 60, "a" at 61. Translations: "h" at 63, "b" at 65.
    word(0);
    word(60);
    word(1);
    word(61);
    word(1);
    word(63);
    word(1);
    word(65);
    for (const char c : std::string_view("\0a\0h\0b\0", 7)) {
        bytes.push_back(static_cast<unsigned char>(c));
    }
    return bytes;
}

TEST(Catalog, ReadsBothByteOrdersAndSkipsTheHeader) {
    for (const bool bigEndian : {false, true}) {
        const std::vector<unsigned char> bytes = moOf(bigEndian);
        const Catalog catalog(bytes);
        EXPECT_EQ(catalog.size(), 1U);
        EXPECT_EQ(catalog.find("a"), "b");
        EXPECT_EQ(catalog.find(""), "");
        EXPECT_EQ(catalog.source("b"), "a");
    }
}

TEST(Catalog, RefusesBytesThatAreNoWholeCatalog) {
    std::vector<unsigned char> bytes = moOf(false);
    std::vector<unsigned char> wrongMagic = bytes;
    wrongMagic[0] = 0;
    EXPECT_THROW(Catalog{wrongMagic}, std::runtime_error);
    // Cut inside the strings, and a string whose end lies outside.
    const std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + 62);
    EXPECT_THROW(Catalog{cut}, std::runtime_error);
    std::vector<unsigned char> tooLong = bytes;
    tooLong[36] = 200;
    EXPECT_THROW(Catalog{tooLong}, std::runtime_error);
    EXPECT_THROW(Catalog{std::span<const unsigned char>()}, std::runtime_error);
}

TEST(FillIn, PutsTheValuesInOrderAndLeavesSurplusPlaceholders) {
    EXPECT_EQ(fillIn("{}個の項目と{}", {"3", "WAVファイル"}), "3個の項目とWAVファイル");
    EXPECT_EQ(fillIn("{} and {}", {"one"}), "one and {}");
    EXPECT_EQ(fillIn("none", {"x"}), "none");
    // A value that holds "{}" is not filled again.
    EXPECT_EQ(fillIn("{}: {}", {"{}", "b"}), "{}: b");
}

}  // namespace
}  // namespace korvalen::lang
