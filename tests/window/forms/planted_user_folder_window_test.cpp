// Another user has planted the user's own folder, or its Codec folder, in a folder that every
// user may add to (XDG_DATA_HOME in a shared folder, as /tmp), or left it open to others:
// Convert stops naming the folder and the reason, writing and launching nothing, and the codec
// list says why the Codec folder or a program in it is passed by. The program is installed for
// the system (its folder holds the marker), so its batch always goes to the user's folder, for
// root too. As root the other user is nobody; window_as_user runs these as korvalen-test
// beside korvalen-other.
#include <sys/stat.h>

#include <QComboBox>
#include <QScrollBar>
#include <filesystem>
#include <functional>

#include "base/names.h"
#include "platform/host.h"
#include "support/environment.h"
#include "support/gui_fixture.h"
#include "support/other_user.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

class PlantedUserFolder : public test::GuiTest {
  public:
    void SetUp() override {
        other = test::OtherUser::find();
        if (!other) {
            GTEST_SKIP() << test::kNeedsASecondUser;
        }
        program.write(std::string(kSystemInstallMarker), "");
        host.userFolderValue.reset();
        host.searchPathValue = at("home/bin");
        fs::create_directories(root.path() / "home/bin");
        fs::create_directories(root.path() / "shared");
        chmod("", 0755);
        chmod("home", 0700);
        chmod("shared", 01777);
        environment.set("HOME", at("home"));
        environment.set("XDG_DATA_HOME", at("shared"));
        lame = put("home/bin/lame", 0755);
        addFiles({"/m/a.wav"});
        setOutputFolder("/out");
    }
    void TearDown() override {
        if (!other) {
            return;
        }
        other->removeItsEntries(at("shared"));
    }

    std::string at(const std::string& relative) const { return (root.path() / relative).string(); }
    void chmod(const std::string& relative, unsigned mode) const {
        ASSERT_EQ(::chmod(at(relative).c_str(), mode), 0) << relative;
    }
    // A program of the user's.
    std::string put(const std::string& relative, unsigned mode) const {
        root.write(relative, "#!/bin/sh\n");
        chmod(relative, mode);
        return at(relative);
    }
    void asOther(const std::vector<std::string>& words) const {
        ASSERT_EQ(other->run(words), 0) << words.front() << " " << words.back();
    }
    // The other user makes the folder with a program in its Codec folder.
    void plant(const std::string& relative, const char* mode) const {
        asOther({"mkdir", "-m", mode, at(relative)});
        asOther({"mkdir", "-m", "777", at(relative + "/Codec")});
        asOther({"cp", "/bin/true", at(relative + "/Codec/lame")});
    }
    // A text with "{}" standing for the root (without its separator) and "{other}" for the
    // other user's name.
    QString expand(std::string text) const {
        const std::string folder = root.path().string();
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{"{}", folder}, {"{other}", other->name()}}) {
            for (auto place = text.find(from); place != std::string::npos;
                 place = text.find(from, place + to.size())) {
                text.replace(place, from.size(), to);
            }
        }
        return QString::fromStdString(text);
    }
    QStringList codecList() const { return find<ListBox>(names::ListBoxCodec)->items(); }
    // Every file below the root.
    std::vector<std::string> files() const {
        std::vector<std::string> found;
        std::error_code error;
        for (auto entry = fs::recursive_directory_iterator(
                 root.path(), fs::directory_options::skip_permission_denied, error);
             !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (!entry->is_directory()) {
                found.push_back(entry->path().string());
            }
        }
        return found;
    }

    test::TempDir root;
    test::ScopedEnvironment environment;
    std::optional<test::OtherUser> other;
    std::string lame;
};

struct PlantedCase {
    const char* name;
    std::function<void(const PlantedUserFolder&)> make;
    const char* refusal;
    const char* codecNote;
};

void PrintTo(const PlantedCase& c, std::ostream* out) {
    *out << c.name;
}

class PlantedFolders : public PlantedUserFolder, public testing::WithParamInterface<PlantedCase> {};

TEST_P(PlantedFolders, ConvertStopsNamingTheFolderAndTheReasonAndWritesAndLaunchesNothing) {
    const PlantedCase& c = GetParam();
    c.make(*this);
    const std::vector<std::string> before = files();
    click(names::SpeedButton_convert);

    ASSERT_EQ(Dialogs::messages().size(), 1u);
    EXPECT_EQ(Dialogs::messages()[0].icon, Dialogs::Icon::Stop);
    EXPECT_EQ(Dialogs::messages()[0].title, "Korvalen");
    EXPECT_EQ(Dialogs::messages()[0].text, expand(c.refusal));
    EXPECT_TRUE(host.launches.empty());
    EXPECT_TRUE(host.calls.empty()) << "nothing written";
    EXPECT_EQ(files(), before);
    EXPECT_FALSE(fs::exists(program.path() / "temp.sh")) << "nothing in the program folder";
    EXPECT_EQ(codecList(),
              (QStringList{expand(c.codecNote), QString::fromStdString("lame (" + lame + ")")}));
}

INSTANTIATE_TEST_SUITE_P(
    Window, PlantedFolders,
    testing::Values(
        PlantedCase{
            "AFolderAnotherUserMadeAndLeftOpen",
            [](const PlantedUserFolder& f) { f.plant("shared/korvalen", "777"); },
            "フォルダ \"{}/shared/korvalen\" は他のユーザー ({other}) "
            "のものであるため、変換を中止しま"
            "した。",
            "フォルダ \"{}/shared/korvalen/Codec\" は、\"{}/shared/korvalen\" が他のユーザー "
            "({other}) のものであるため、使いません。"},
        PlantedCase{"TheUsersFolderOpenToItsGroup",
                    [](const PlantedUserFolder& f) {
                        fs::create_directories(f.at("shared/korvalen"));
                        f.chmod("shared/korvalen", 0770);
                        f.put("shared/korvalen/Codec/lame", 0700);
                    },
                    "フォルダ \"{}/shared/korvalen\" には他のユーザーも書き込める (権限 0770) "
                    "ため、変換を中止"
                    "しました。",
                    "フォルダ \"{}/shared/korvalen/Codec\" は、\"{}/shared/korvalen\" "
                    "に他のユーザーも書き込"
                    "める (権限 0770) ため、使いません。"},
        PlantedCase{
            "ALinkToAFolderOfAnotherUser",
            [](const PlantedUserFolder& f) {
                f.plant("shared/theirs", "777");
                fs::create_symlink(f.at("shared/theirs"), f.at("shared/korvalen"));
            },
            "フォルダ \"{}/shared/korvalen\" は、\"{}/shared/theirs\" が他のユーザー ({other}) のも"
            "のであるため、変換を中止しました。",
            "フォルダ \"{}/shared/korvalen/Codec\" は、\"{}/shared/theirs\" が他のユーザー "
            "({other}) "
            "のものであるため、使いません。"}),
    [](const auto& row) { return row.param.name; });

// The note is longer than the list is wide: the list scrolls to show it whole, whichever line is
// the longest.
TEST_F(PlantedUserFolder, TheCodecListShowsTheNoteWhole) {
    plant("shared/korvalen", "777");
    click(names::SpeedButtonCodecSearch);
    click(names::SpeedButtonCodec);
    auto* list = find<ListBox>(names::ListBoxCodec);
    ASSERT_EQ(list->count(), 2);
    const QString note = list->items()[0];
    const QRect place = list->visualRect(list->model()->index(0, 0));
    EXPECT_GT(list->fontMetrics().horizontalAdvance(note), list->viewport()->width());
    EXPECT_GE(place.width(), list->fontMetrics().horizontalAdvance(note)) << "not cut short";
    EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
}

// The user's folder is the user's alone, but its Codec folder or a program in it is not: the
// batch is made there, and the program comes from the next place that holds it.
struct PlantedCodecCase {
    const char* name;
    std::function<void(const PlantedUserFolder&)> make;
    const char* codecNote;
};

void PrintTo(const PlantedCodecCase& c, std::ostream* out) {
    *out << c.name;
}

class PlantedCodecs : public PlantedUserFolder,
                      public testing::WithParamInterface<PlantedCodecCase> {};

TEST_P(PlantedCodecs, AreListedAsPassedByAndTheNextPlaceServes) {
    const PlantedCodecCase& c = GetParam();
    fs::create_directories(at("shared/korvalen"));
    chmod("shared/korvalen", 0700);
    c.make(*this);
    click(names::SpeedButton_convert);

    ASSERT_TRUE(Dialogs::messages().empty());
    EXPECT_EQ(
        test::readFile(at("shared/korvalen/temp.sh")),
        "\"" + lame + "\" -b 128 -q 5 -m j -e n --replaygain-fast \"/m/a.wav\" \"/out/a.mp3\"\n");
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].path, at("shared/korvalen/temp.sh"));
    EXPECT_EQ(codecList(),
              (QStringList{expand(c.codecNote), QString::fromStdString("lame (" + lame + ")")}));
}

INSTANTIATE_TEST_SUITE_P(
    Window, PlantedCodecs,
    testing::Values(
        PlantedCodecCase{"ACodecFolderAnotherUserMade",
                         [](const PlantedUserFolder& f) {
                             // Open for a moment, as a careless command might leave it.
                             f.chmod("shared/korvalen", 0777);
                             f.asOther({"mkdir", "-m", "755", f.at("shared/korvalen/Codec")});
                             f.asOther({"cp", "/bin/true", f.at("shared/korvalen/Codec/lame")});
                             f.chmod("shared/korvalen", 0700);
                         },
                         "フォルダ \"{}/shared/korvalen/Codec\" は他のユーザー ({other}) "
                         "のものであるため、使いま"
                         "せん。"},
        PlantedCodecCase{
            "AProgramOthersMayWrite",
            [](const PlantedUserFolder& f) { f.put("shared/korvalen/Codec/lame", 0777); },
            "プログラム \"{}/shared/korvalen/Codec/lame\" には他のユーザーも書き込める (権限 0777) "
            "ため、使いません。"},
        PlantedCodecCase{
            "ALinkToAProgramOfAnotherUser",
            [](const PlantedUserFolder& f) {
                f.asOther({"cp", "/bin/true", f.at("shared/lame")});
                fs::create_directories(f.at("shared/korvalen/Codec"));
                fs::create_symlink(f.at("shared/lame"), f.at("shared/korvalen/Codec/lame"));
            },
            "プログラム \"{}/shared/korvalen/Codec/lame\" は、\"{}/shared/lame\" が他のユーザー "
            "({other}) のものであるため、使いません。"}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
