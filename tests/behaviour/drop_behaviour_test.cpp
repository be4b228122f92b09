// Files and folders dragged from a file manager onto the input list shown.
#include "behaviour/window_test.h"

namespace korvalen {
namespace {

using test::Strings;

class Drops : public test::WindowTest {
  protected:
    // The constructor writes twelve sample files. The album files are written with 02 before 01,
    // so the sorted order the album row expects cannot come from the order they were written in.
    Drops() {
        for (const char* file :
             {"music/01.wav", "music/02.WAV", "music/x.mp3", "music/y.wv", "music/notes.txt",
              "album/02 昼.wav", "album/01 朝.wav", "album/cd2/01.wav", "album/cover.jpg",
              "docs/readme.txt", "lossy/a.mp3", "lossy/b/c.tta"}) {
            // Every file gets the same content, so the cases differ only in names, extensions and
            // folders.
            files.write(file, "RIFF");
        }
    }

    // The full path of a file below the test's folder, as the system writes it.
    std::string at(const std::string& relative) const {
        // make_preferred switches the separators to the host's own, so music/01.wav ends up with
        // backslashes on Windows and matches the paths the list holds.
        return test::utf8Text((files.path() / test::utf8Path(relative)).make_preferred());
    }
    // Resolves each relative path through at, keeping the order and any duplicates, so dropped and
    // expected lists line up entry for entry.
    Strings paths(const Strings& relative) const {
        Strings result;
        for (const std::string& path : relative) {
            result.push_back(at(path));
        }
        return result;
    }
    std::string shownList() const {
        // Wav, the decoding format, shows ListBox_input2, and every other format shows
        // ListBox_input, so the drop target must follow the format picked.
        return std::string(form().outputFormat() == OutputFormat::Wav ? names::ListBox_input2
                                                                      : names::ListBox_input);
    }
    // The answer reports whether the list accepted the drag while the pointer was over it and
    // whether the drop itself was taken.
    test::DropAnswer dropFiles(const Strings& relative) const {
        return window->drop(shownList(), paths(relative));
    }

    test::TempDir files;
};

// One row: the format picked, the items dropped, whether the list takes them, and what is appended
// after the item already there.
struct DropCase {
    const char* name;
    OutputFormat format;
    Strings dropped;  // below the test's folder
    // Checked against both takenWhileOver and dropped.
    bool taken;
    Strings added;
    const char* message;  // after the drop; none when null
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

class DropCases : public Drops, public testing::WithParamInterface<DropCase> {};

// Each row adds one existing item first, so the test checks that a drop appends to the list and
// leaves the other list, the output folder and the format alone.
TEST_P(DropCases, AddWhatTheFormatsFilterTakesAndSayWhatWasLeftOut) {
    const DropCase& c = GetParam();
    // The format is picked first, so that shownList and other name the right lists.
    pickFormat(c.format);
    setOutputFolder("/out");
    const std::string other(c.format == OutputFormat::Wav ? names::ListBox_input
                                                          : names::ListBox_input2);
    // An item already in the list makes sure a drop appends rather than replaces.
    addFiles({"/already/there.wav"});

    const test::DropAnswer answer = dropFiles(c.dropped);
    EXPECT_EQ(answer.takenWhileOver, c.taken) << "the pointer shows it during the drag";
    EXPECT_EQ(answer.dropped, c.taken);
    Strings expected{"/already/there.wav"};
    for (const std::string& path : paths(c.added)) {
        expected.push_back(path);
    }
    EXPECT_EQ(window->items(shownList()), expected);
    // The message is held back until the window settles.
    EXPECT_TRUE(seams.messages.empty()) << "no message while the drop is going on";

    // settle lets the deferred message appear. The list contents were already final before it.
    window->settle();
    if (c.message == nullptr) {
        EXPECT_TRUE(seams.messages.empty());
    } else {
        ASSERT_EQ(seams.messages.size(), 1u);
        EXPECT_EQ(seams.messages[0].icon, test::ScriptedSeams::Icon::None);
        EXPECT_EQ(seams.messages[0].text, c.message);
    }
    EXPECT_TRUE(window->items(other).empty()) << "only the list of the current format";
    EXPECT_EQ(window->text(names::ComboBox_output), "/out");
    EXPECT_EQ(form().outputFormat(), c.format);
}

// kWavLeftOut1 and kWavLeftOut2 differ only in the count. In TextAndMp3FilesLeftOutWhileEncoding,
// notes.txt and x.mp3 make two.
constexpr const char* kWavLeftOut1 =
    "1個の項目を追加しませんでした。\n追加できるのはWAVファイルと、それを含むフォルダです。";
constexpr const char* kWavLeftOut2 =
    "2個の項目を追加しませんでした。\n追加できるのはWAVファイルと、それを含むフォルダです。";
// Used when decoding to Wav. In CompressedFilesAndFoldersWhileDecoding, music/01.wav is the one
// item left out, while the lossy folder yields a.mp3 and b/c.tta.
constexpr const char* kCompressedLeftOut1 =
    "1個の項目を追加しませんでした。\n追加できるのはMP3・MP4・WV・TTAファイルと、それを含むフォルダ"
    "です。";

// Refused rows expect no message at all. APathThatIsGoneIsRefused and APathThatIsGoneIsOneLeftOut
// differ only in a readable WAV that turns the same missing path into one left-out item.
INSTANTIATE_TEST_SUITE_P(
    Window, DropCases,
    testing::Values(
        DropCase{"WavFilesInTheOrderDroppedDuplicatesKept",
                 OutputFormat::Mp3,
                 {"music/02.WAV", "music/01.wav", "music/02.WAV"},
                 true,
                 {"music/02.WAV", "music/01.wav", "music/02.WAV"},
                 nullptr},
        DropCase{"AnAlbumFolderInTrackOrderAtAnyDepth",
                 OutputFormat::Faac,
                 {"album"},
                 true,
                 {"album/01 朝.wav", "album/02 昼.wav", "album/cd2/01.wav"},
                 nullptr},
        DropCase{"TextAndMp3FilesLeftOutWhileEncoding",
                 OutputFormat::Tta,
                 {"music/notes.txt", "music/01.wav", "music/x.mp3"},
                 true,
                 {"music/01.wav"},
                 kWavLeftOut2},
        DropCase{"AFolderWithoutWavFilesLeftOut",
                 OutputFormat::WavPack,
                 {"docs", "album/cd2"},
                 true,
                 {"album/cd2/01.wav"},
                 kWavLeftOut1},
        DropCase{"NothingToEncodeIsRefused",
                 OutputFormat::Mp3,
                 {"music/notes.txt", "music/x.mp3", "docs"},
                 false,
                 {},
                 nullptr},
        DropCase{"CompressedFilesAndFoldersWhileDecoding",
                 OutputFormat::Wav,
                 {"music/y.wv", "music/01.wav", "lossy"},
                 true,
                 {"music/y.wv", "lossy/a.mp3", "lossy/b/c.tta"},
                 kCompressedLeftOut1},
        DropCase{"WavFilesWhileDecodingAreRefused",
                 OutputFormat::Wav,
                 {"music/01.wav", "album"},
                 false,
                 {},
                 nullptr},
        DropCase{
            "APathThatIsGoneIsRefused", OutputFormat::Mp3, {"music/gone.wav"}, false, {}, nullptr},
        DropCase{"APathThatIsGoneIsOneLeftOut",
                 OutputFormat::Nero,
                 {"music/gone.wav", "music/01.wav"},
                 true,
                 {"music/01.wav"},
                 kWavLeftOut1}),
    [](const auto& row) { return std::string(row.param.name); });

// While the drag is over the list, a folder is looked into only so far: one larger than that
// is taken, and the drop, which looks through all of it, tells what it left out.
TEST_F(Drops, AFolderTooLargeToLookThroughDuringTheDragIsTakenAndTheDropTells) {
    // None of the 1001 files is a WAV, so the full look at drop time finds nothing to add.
    for (int i = 0; i < 1001; ++i) {
        files.write("papers/" + std::to_string(i) + ".txt");
    }
    // The format is the one the window starts with; kWavLeftOut1 at the end shows it is an
    // encoding format.
    const test::DropAnswer answer = dropFiles({"papers"});
    EXPECT_TRUE(answer.takenWhileOver);
    EXPECT_FALSE(answer.dropped) << "nothing was added";
    EXPECT_TRUE(window->items(shownList()).empty());
    window->settle();
    ASSERT_EQ(seams.messages.size(), 1u);
    // The count is 1, not 1001: the dropped folder counts as one item.
    EXPECT_EQ(seams.messages[0].text, kWavLeftOut1);
}

}  // namespace
}  // namespace korvalen
