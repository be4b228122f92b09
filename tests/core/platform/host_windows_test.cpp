/*
 * Checks SystemHost against the real Windows file system: file probes, codec discovery, attribute
 * and file writes, the program's own path, conversion of UTF-8 text for batch files, and where the
 * batch file goes. Each case works in its own test::TempDir, so nothing one case makes is seen by
 * another. The BatchFolder fixture points LOCALAPPDATA at a temporary folder for the length of a
 * case and puts the old value back in its destructor. Paths given to the host are UTF-8 strings
 * built by joining a folder string, which already ends in a separator, to a file name.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "codecs/codec_discovery.h"
#include "platform/host.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// The attributes that tell something: Wine reports every file as archive, and Windows reports
// a file with none as normal.
DWORD attributesOf(const fs::path& path) {
    // For a missing path GetFileAttributesW returns INVALID_FILE_ATTRIBUTES, with every bit set,
    // so the masked result keeps many bits and never equals the small values the tests expect.
    return ::GetFileAttributesW(path.wstring().c_str()) &
           ~DWORD{FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL};
}

TEST(SystemHostFiles, AFolderIsNotAFile) {
    test::TempDir dir;
    // A folder named like a codec program must not count as present, so fileExists is expected to
    // report regular files only.
    fs::create_directory(dir.path() / "lame.exe");
    const auto file = dir.write("faac.exe");
    // dir.folder() is joined to names below with no separator added, so it must already end with
    // one.
    const SystemHost host(dir.folder());
    EXPECT_FALSE(host.fileExists(dir.folder() + "lame.exe"));
    EXPECT_TRUE(host.fileExists(dir.folder() + "faac.exe"));
    EXPECT_FALSE(host.fileExists(dir.folder() + "absent.exe"));
}

TEST(SystemHostFiles, CodecNamesInCapitalsAreFoundAndListedAsProbed) {
    test::TempDir program;
    // The names are written in capitals, so finding them shows the probe matches names without
    // regard to case.
    program.write("Codec/LAME.EXE");
    program.write("Codec/NeroAacEnc_sse2.Exe");
    const SystemHost host(program.folder());
    // The probe is a callback, so searchCodecs here reaches the real disk through the host.
    const CodecScan scan =
        searchCodecs(host.programFolder(), PathStyle::Windows,
                     [&](const std::string& path) { return host.fileExists(path); });
    // The listed names keep the scan's own spelling, not the capitals found on disk.
    EXPECT_EQ(scan.listed, (std::vector<std::string>{"lame.exe", "neroAacEnc_SSE2.exe"}));
    // The path is joined with a backslash as PathStyle::Windows requires, although the file was
    // written with a forward slash.
    EXPECT_EQ(scan.paths.lame, program.folder() + "Codec\\lame.exe");
    EXPECT_EQ(scan.paths.neroEnc, program.folder() + "Codec\\neroAacEnc_SSE2.exe");
}

TEST(SystemHostFiles, AttributesAreReplacedWhole) {
    test::TempDir dir;
    const auto path = dir.write("temp.bat");
    // ASSERT rather than EXPECT: without the read-only start the case could not show that
    // setAttributes drops flags it was not given.
    ASSERT_TRUE(::SetFileAttributesW(path.wstring().c_str(),
                                     FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
    SystemHost host(dir.folder());
    // Only Hidden may remain, so the read-only flag must be gone; archive is masked by
    // attributesOf either way.
    host.setAttributes(path.string(), FileAttributes::Hidden);
    EXPECT_EQ(attributesOf(path), DWORD{FILE_ATTRIBUTE_HIDDEN});
    host.setAttributes(path.string(), FileAttributes::Normal);
    // Normal clears every flag, and attributesOf masks FILE_ATTRIBUTE_NORMAL, so the result is 0.
    EXPECT_EQ(attributesOf(path), DWORD{0});
}

TEST(SystemHostFiles, WriteReplacesTheFileWholeAndLeavesNothingBeside) {
    test::TempDir dir;
    // The name is not ASCII, and the old text is longer than the new, so a wrong name or a file
    // left untruncated would each fail a check below.
    const auto path = dir.write("表.bat", "old old old old old\r\n");
    SystemHost host(dir.folder());
    host.writeFile(dir.folder() + "表.bat", "new\r\n");
    EXPECT_EQ(test::readFile(path), "new\r\n");
    // Exactly one entry, so any temporary file used to replace the target must be gone afterwards.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(SystemHostFiles, AFailedWriteNamesTheFileAndTheReasonAndKeepsNothing) {
    test::TempDir dir;
    // A folder where the batch file should be can be neither written nor replaced.
    fs::create_directory(dir.path() / "temp.bat");
    const std::string path = dir.folder() + "temp.bat";
    SystemHost host(dir.folder());
    try {
        host.writeFile(path, "new\r\n");
        FAIL() << "the write should fail";
    } catch (const FileWriteError& error) {
        const std::string text = error.what();
        // The message must begin with the quoted path and a full stop, and the second check
        // requires more text after that.
        EXPECT_TRUE(text.starts_with("Cannot create file \"" + path + "\". ")) << text;
        EXPECT_GT(text.size(), ("Cannot create file \"" + path + "\". ").size()) << "a reason";
    }
    // The blocking folder is the only entry, so no partial or temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // The folder gone is never created, so the write fails for a missing parent and must throw the
    // same type.
    const std::string missing = dir.folder() + "gone\\temp.bat";
    EXPECT_THROW(host.writeFile(missing, "new\r\n"), FileWriteError);
}

TEST(ExecutablePath, NamesThisTestProgramInWindowsStyle) {
    const std::string path = executablePath();
    // The check depends on the name of the test binary, so renaming the target breaks it.
    EXPECT_TRUE(path.ends_with("\\korvalen_core_tests.exe")) << path;
    // folderOf keeps the trailing backslash, so the folder joined to the bare name gives the path
    // back.
    EXPECT_EQ(folderOf(path) + "korvalen_core_tests.exe", path);
    // A SystemHost made without arguments takes its program folder from the running executable.
    EXPECT_EQ(SystemHost().programFolder(), folderOf(path));
    EXPECT_EQ(folderOf(R"(C:\a\b.exe)"), R"(C:\a\)");
}

struct CodePageCase {
    const char* name;
    const char* utf8;
    const char* cp932;  // nullptr: the code page cannot hold the text
};

class BatchCodePage : public testing::TestWithParam<CodePageCase> {};

TEST_P(BatchCodePage, IsTheAnsiCodePageWithoutLookAlikes) {
    // The expected bytes are those of code page 932, so on any other ANSI code page the case stops
    // rather than report false mismatches.
    ASSERT_EQ(::GetACP(), 932u) << "the tests run with a Japanese locale";
    const CodePageCase& c = GetParam();
    const std::optional<std::string> bytes = SystemHost(R"(C:\k\)").toBatchCodePage(c.utf8);
    if (c.cp932 == nullptr) {
        // gtest streams the message only when the expectation fails, that is when a value is
        // present, so *bytes is never read from an empty optional.
        EXPECT_FALSE(bytes.has_value()) << *bytes;
    } else {
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(*bytes, c.cp932);
    }
}

// The rows that expect no value cover an accented letter, a wave dash, a character outside the
// basic plane and a truncated UTF-8 sequence. The text must not be swapped for a look-alike, so
// each of these must give an empty optional. The third row's literal has 0x5C as the second byte
// of every pair, and those bytes must pass through unchanged. Each row's name becomes the test
// name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, BatchCodePage,
    testing::Values(CodePageCase{"Ascii", R"("C:\a b\100%.wav" -b 128)",
                                 R"("C:\a b\100%.wav" -b 128)"},
                    CodePageCase{"Empty", "", ""},
                    CodePageCase{"SecondByteIsABackslash", "表ソ能", "\x95\x5C\x83\x5C\x94\x5C"},
                    CodePageCase{"HalfWidthKana", "ｱ", "\xB1"},
                    CodePageCase{"NecCircledDigitAndFullWidthTilde", "①～", "\x87\x40\x81\x60"},
                    CodePageCase{"AccentedLetterIsNotMadePlain", "café.wav", nullptr},
                    CodePageCase{"WaveDashIsNotMadeATilde", "a〜b.wav", nullptr},
                    CodePageCase{"OutsideTheBasicPlane", "\U0001F3B5.wav", nullptr},
                    CodePageCase{"BrokenUtf8", "a\xE8\xA1.wav", nullptr}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen

namespace korvalen {
namespace {

// Where Convert writes its batch: beside the program for a portable copy or a user's own
// install, in %LOCALAPPDATA%\Korvalen\ (made when needed) for an install for all users. The
// user's data is a folder of the test's own.
class BatchFolder : public testing::Test {
  protected:
    BatchFolder() {
        wchar_t old[1024] = {};
        // Records whether the variable had a value, so that the destructor either restores it or
        // removes it.
        hadData_ = ::GetEnvironmentVariableW(L"LOCALAPPDATA", old, 1024) > 0;
        oldData_ = old;
        ::SetEnvironmentVariableW(L"LOCALAPPDATA", data.path().wstring().c_str());
    }
    // A null value removes the variable, which leaves the environment as it was before the case
    // began.
    ~BatchFolder() override {
        ::SetEnvironmentVariableW(L"LOCALAPPDATA", hadData_ ? oldData_.c_str() : nullptr);
    }

    test::TempDir program;
    // Members are built before the constructor body runs, so data already exists when its path
    // goes into LOCALAPPDATA.
    test::TempDir data;

  private:
    bool hadData_ = false;
    std::wstring oldData_;
};

TEST_F(BatchFolder, AWritableProgramFolderTakesTheBatchAndNothingIsLeftOfTheProbe) {
    SystemHost host(program.folder());
    EXPECT_EQ(host.batchFolder(), program.folder());
    // Any file the host makes to test whether the folder is writable must be removed again, so
    // both folders stay empty.
    EXPECT_TRUE(fs::is_empty(program.path()));
    EXPECT_TRUE(fs::is_empty(data.path()));
}

TEST_F(BatchFolder, AnInstallForAllUsersWritesIntoTheUsersOwnFolderMadeWhenNeeded) {
    // An empty system-install file beside the program makes the host treat it as installed for all
    // users.
    program.write("system-install", "");
    SystemHost host(program.folder());
    const std::string folder = host.batchFolder();
    // utf8Path turns the UTF-8 result back into a path, and the empty last element adds the
    // trailing separator that folder strings carry.
    EXPECT_EQ(fs::path(test::utf8Path(folder)), data.path() / L"Korvalen" / L"");
    EXPECT_TRUE(fs::is_directory(data.path() / L"Korvalen"));
    // Made once, found the next time.
    EXPECT_EQ(host.batchFolder(), folder);
    host.writeFile(folder + "temp.bat", "rem\r\n");
    EXPECT_TRUE(fs::is_regular_file(data.path() / L"Korvalen" / L"temp.bat"));
    // The one entry is the system-install marker.
    EXPECT_EQ(std::distance(fs::directory_iterator(program.path()), fs::directory_iterator()), 1)
        << "nothing is written beside the program";
}

TEST_F(BatchFolder, AUserFolderThatCannotBeMadeIsNamed) {
    program.write("system-install", "");
    // A file where the folder should be.
    data.write("Korvalen", "");
    SystemHost host(program.folder());
    try {
        // batchFolder throws when the folder cannot be made, and the message must begin with the
        // quoted folder path and a full stop.
        host.batchFolder();
        FAIL() << "no error";
    } catch (const FileWriteError& error) {
        EXPECT_TRUE(std::string(error.what())
                        .starts_with("Cannot create folder \"" +
                                     test::utf8Text(data.path() / L"Korvalen") + "\"."))
            << error.what();
    }
}

}  // namespace
}  // namespace korvalen
