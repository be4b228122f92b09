// korvalen-batch.exe run on batch files as Korvalen writes them, with a stand-in encoder.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

fs::path besideTests(const wchar_t* name) {
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return fs::path(path).parent_path() / name;
}

std::string ansi(const std::wstring& text) {
    const int size = static_cast<int>(text.size());
    const int length =
        ::WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::string utf8(const std::wstring& text) {
    const int size = static_cast<int>(text.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool alive(DWORD pid) {
    const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (process == nullptr) {
        return false;
    }
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

// When a stand-in encoder started and ended on an output, in milliseconds.
struct Span {
    unsigned long long start = 0;
    unsigned long long end = 0;
    std::string output;
};

// A folder with the stand-in encoder in it, where the batch runs.
class RunnerWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy_file(besideTests(L"stand_in_encoder.exe"), dir_.path() / "stand_in_encoder.exe");
    }

    // A line of the stand-in encoder, its path quoted as Korvalen writes it.
    std::wstring encoderLine(int ms, const std::wstring& output, const wchar_t* more = L"") {
        return L"\"" + (dir_.path() / "stand_in_encoder.exe").wstring() + L"\" " +
               std::to_wstring(ms) + L" \"" + output + L"\"" + more;
    }

    // A line as an encoder's is written: an input that is there, and the output after -o (the
    // stand-in writes the file of its second word, the output here too).
    std::wstring encoderLineInto(const std::wstring& input, const std::wstring& output) {
        std::ofstream(dir_.path() / input, std::ios::binary) << "RIFF";
        return L"\"" + (dir_.path() / "stand_in_encoder.exe").wstring() + L"\" 200 \"" + output +
               L"\" \"" + input + L"\" -o \"" + output + L"\"";
    }

    // Writes the lines as temp.bat in the ANSI code page with CR LF.
    void writeBatch(const std::vector<std::wstring>& lines) {
        std::string bytes;
        for (const std::wstring& line : lines) {
            bytes += ansi(line) + "\r\n";
        }
        std::ofstream(dir_.path() / "temp.bat", std::ios::binary) << bytes;
    }

    // Starts the runner on temp.bat in the folder, on the first two processors, its output to
    // a file and its input from nothing.
    void start(const wchar_t* jobs = nullptr, DWORD flags = 0) {
        ::SetEnvironmentVariableW(L"KORVALEN_JOBS", jobs);
        output_ = openOutput(outputName_.c_str());
        input_ = openInput();
        started_ = std::chrono::steady_clock::now();
        runner_ = launch(L"temp.bat", output_, input_, flags);
        ::SetEnvironmentVariableW(L"KORVALEN_JOBS", nullptr);
    }

    // A file of the folder for a runner's output, which it inherits.
    HANDLE openOutput(const char* name) const {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        return ::CreateFileW((dir_.path() / name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                             CREATE_ALWAYS, 0, nullptr);
    }

    static HANDLE openInput() {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        return ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING, 0,
                             nullptr);
    }

    // Starts a runner on a batch of the folder, on the first two processors; its process.
    HANDLE launch(const wchar_t* batch, HANDLE output, HANDLE input, DWORD flags = 0) const {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = output;
        startup.hStdError = output;
        std::wstring line =
            L"\"" + besideTests(L"../korvalen-batch.exe").wstring() + L"\" " + batch;
        PROCESS_INFORMATION process{};
        EXPECT_TRUE(::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                                     CREATE_SUSPENDED | flags, nullptr, dir_.path().c_str(),
                                     &startup, &process));
        ::SetProcessAffinityMask(process.hProcess, 3);
        ::ResumeThread(process.hThread);
        ::CloseHandle(process.hThread);
        return process.hProcess;
    }

    // Runs another runner on a batch of the folder to its end, its output to a file of the
    // folder: its exit status.
    DWORD runAnother(const wchar_t* batch, const char* outputName, const wchar_t* jobs = nullptr) {
        const HANDLE written = openOutput(outputName);
        const HANDLE input = openInput();
        ::SetEnvironmentVariableW(L"KORVALEN_JOBS", jobs);
        const HANDLE other = launch(batch, written, input);
        ::SetEnvironmentVariableW(L"KORVALEN_JOBS", nullptr);
        EXPECT_EQ(::WaitForSingleObject(other, 30000), WAIT_OBJECT_0);
        DWORD status = 255;
        ::GetExitCodeProcess(other, &status);
        for (const HANDLE handle : {other, written, input}) {
            ::CloseHandle(handle);
        }
        return status;
    }

    // Waits for the runner's end: its exit status.
    DWORD finish() {
        EXPECT_EQ(::WaitForSingleObject(runner_, 60000), WAIT_OBJECT_0);
        seconds_ =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        DWORD status = 0;
        ::GetExitCodeProcess(runner_, &status);
        ::CloseHandle(runner_);
        ::CloseHandle(output_);
        ::CloseHandle(input_);
        return status;
    }

    std::string output() const { return readFile(dir_.path() / outputName_); }

    std::vector<Span> spans() const {
        std::vector<Span> spans;
        std::istringstream log(readFile(dir_.path() / "encoder_log.txt"));
        std::string what;
        unsigned long long ms = 0;
        std::string file;
        while (log >> what >> ms && std::getline(log >> std::ws, file)) {
            if (what == "start") {
                spans.push_back({ms, 0, file});
            } else {
                for (Span& span : spans) {
                    if (span.output == file && span.end == 0) {
                        span.end = ms;
                        break;
                    }
                }
            }
        }
        return spans;
    }

    // Waits until n encoders have started.
    void waitForStarts(std::size_t n) {
        for (int k = 0; k < 400 && spans().size() < n; ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_GE(spans().size(), n);
    }

    korvalen::test::TempDir dir_;
    // Where the next runner started writes, and the last one wrote.
    std::string outputName_ = "runner_output.txt";
    HANDLE runner_ = nullptr;
    HANDLE output_ = nullptr;
    HANDLE input_ = nullptr;
    std::chrono::steady_clock::time_point started_;
    double seconds_ = 0;
};

TEST_F(RunnerWindows, SixLinesOfOneSecondRunTwoAtATimeOnTwoProcessors) {
    std::vector<std::wstring> lines;
    for (int k = 1; k <= 6; ++k) {
        lines.push_back(encoderLine(1000, L"out" + std::to_wstring(k) + L".mp3"));
    }
    writeBatch(lines);
    start();
    EXPECT_EQ(finish(), 0U) << output();

    const std::vector<Span> ran = spans();
    ASSERT_EQ(ran.size(), 6U) << output();
    unsigned long long first = ~0ULL;
    unsigned long long last = 0;
    unsigned long long working = 0;
    for (const Span& span : ran) {
        first = std::min(first, span.start);
        last = std::max(last, span.end);
        working += span.end - span.start;
        std::size_t atOnce = 0;
        for (const Span& other : ran) {
            atOnce += other.start <= span.start && span.start < other.end ? 1 : 0;
        }
        EXPECT_LE(atOnce, 2U) << span.output;
    }
    // One after the other the encoders work no longer than the batch takes; two at a time,
    // about twice as long, less the time Wine takes to start each. And in about 3 s, not 6:
    // what is over 3 s is the start of three processes one after the other under Wine.
    EXPECT_GT(static_cast<double>(working), 1.4 * static_cast<double>(last - first)) << output();
    EXPECT_LT(last - first, 4500U) << output();
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(readFile(dir_.path() / ("out" + std::to_string(k) + ".mp3")), "partial whole");
    }
}

TEST_F(RunnerWindows, OutputsDifferingOnlyByCaseRunOneAfterTheOther) {
    writeBatch({encoderLine(700, L"Track.mp3"), encoderLine(700, L"tRACK.MP3"),
                encoderLine(700, L"other.mp3")});
    start(L"3");
    EXPECT_EQ(finish(), 0U) << output();
    const std::vector<Span> ran = spans();
    ASSERT_EQ(ran.size(), 3U);
    const auto& upper = *std::find_if(ran.begin(), ran.end(),
                                      [](const Span& s) { return s.output == "Track.mp3"; });
    const auto& lower = *std::find_if(ran.begin(), ran.end(),
                                      [](const Span& s) { return s.output == "tRACK.MP3"; });
    EXPECT_LE(upper.end, lower.start) << "the second line started before the first ended";
}

TEST_F(RunnerWindows, CtrlCEndsTheLinesAndWhatTheyStartedAndTakesBackNewFiles) {
    std::ofstream(dir_.path() / "old.wav", std::ios::binary) << "the old file";
    writeBatch({encoderLine(30000, L"new.wav", L" grandchild"), encoderLine(30000, L"old.wav"),
                encoderLine(100, L"later.wav")});
    start(L"2", CREATE_NEW_CONSOLE);
    waitForStarts(2);
    for (int k = 0; k < 100 && readFile(dir_.path() / "new.wav.pid").empty(); ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const DWORD grandchild = static_cast<DWORD>(std::stoul(readFile(dir_.path() / "new.wav.pid")));
    ASSERT_TRUE(alive(grandchild));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // Ctrl+C in the runner's console, as a user presses it: to every process of the console,
    // this one, which ignores it, too.
    ::FreeConsole();
    ASSERT_TRUE(::AttachConsole(::GetProcessId(runner_))) << ::GetLastError();
    ::SetConsoleCtrlHandler(nullptr, TRUE);
    EXPECT_TRUE(::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) << ::GetLastError();
    const DWORD status = finish();
    ::FreeConsole();
    ::SetConsoleCtrlHandler(nullptr, FALSE);
    const std::string shown = output();

    EXPECT_EQ(status, 1U) << shown;
    EXPECT_LT(seconds_, 20.0) << shown;
    EXPECT_FALSE(alive(grandchild)) << "the process the line started still runs";
    EXPECT_FALSE(fs::exists(dir_.path() / "new.wav")) << shown;
    EXPECT_EQ(readFile(dir_.path() / "old.wav"), "partial") << shown;
    EXPECT_NE(shown.find(utf8((dir_.path() / "old.wav").wstring())), std::string::npos) << shown;
    EXPECT_FALSE(fs::exists(dir_.path() / "later.wav")) << "a line started after Ctrl+C";
}

TEST_F(RunnerWindows, WhatALineStartedIsGoneWhenTheBatchEnds) {
    writeBatch({encoderLine(100, L"a.wav", L" grandchild")});
    start();
    EXPECT_EQ(finish(), 0U) << output();
    const DWORD grandchild = static_cast<DWORD>(std::stoul(readFile(dir_.path() / "a.wav.pid")));
    EXPECT_FALSE(alive(grandchild));
}

TEST_F(RunnerWindows, ALineHandsTheProgramTheArgumentsTheCommandInterpreterGives) {
    fs::copy_file(besideTests(L"record_arguments.exe"), dir_.path() / "record_arguments.exe");
    const std::wstring program = L"\"" + (dir_.path() / "record_arguments.exe").wstring() + L"\"";
    writeBatch({program + L" --scale 100%% -o \"出力 表%%1.mp3\" x^&y \"a\"\"b\" ^^ end\\\""});

    // The interpreter echoes the line: to nothing.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE nothing =
        ::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nothing;
    PROCESS_INFORMATION process{};
    std::wstring cmd = L"cmd.exe /d /c temp.bat";
    ASSERT_TRUE(::CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 dir_.path().c_str(), &startup, &process));
    ::CloseHandle(nothing);
    ::WaitForSingleObject(process.hProcess, 30000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    const std::string byInterpreter = readFile(dir_.path() / "arguments.txt");
    ASSERT_FALSE(byInterpreter.empty());
    fs::remove(dir_.path() / "arguments.txt");

    start(L"1");
    EXPECT_EQ(finish(), 0U) << output();
    const std::string byRunner = readFile(dir_.path() / "arguments.txt");
    EXPECT_EQ(byRunner, byInterpreter);
    EXPECT_NE(byRunner.find(utf8(L"出力 表%1.mp3")), std::string::npos);
}

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

TEST_F(RunnerWindows, AMissingOutputFolderIsMadeOnceAndTheLinesWriteIntoIt) {
    writeBatch(
        {encoderLineInto(L"a.wav", L"新しい\\a.mp3"), encoderLineInto(L"b.wav", L"新しい\\b.mp3")});
    start(L"2");
    EXPECT_EQ(finish(), 0U) << output();
    EXPECT_EQ(readFile(dir_.path() / L"新しい" / "a.mp3"), "partial whole");
    EXPECT_EQ(readFile(dir_.path() / L"新しい" / "b.mp3"), "partial whole");
    const std::string made = utf8(L"フォルダー「" + (dir_.path() / L"新しい").wstring() + L"」");
    EXPECT_EQ(occurrences(output(), made), 1U) << output();
}

TEST_F(RunnerWindows, AFolderThatCannotBeMadeFailsItsLinesWithTheReasonAndRunsNoneOfThem) {
    // A file where the folder of the outputs should be.
    std::ofstream(dir_.path() / "taken", std::ios::binary) << "a file";
    writeBatch({encoderLineInto(L"a.wav", L"taken\\sub\\a.mp3"), encoderLine(100, L"ok.mp3"),
                encoderLineInto(L"b.wav", L"taken\\sub\\b.mp3")});
    start(L"2");
    EXPECT_EQ(finish(), 1U) << output();
    const std::vector<Span> ran = spans();
    ASSERT_EQ(ran.size(), 1U) << output();
    EXPECT_EQ(ran.front().output, "ok.mp3");
    EXPECT_TRUE(fs::is_regular_file(dir_.path() / "taken"));
    const std::string shown = output();
    EXPECT_NE(shown.find("[1/3] " + utf8(L"失敗 (出力先なし)")), std::string::npos) << shown;
    EXPECT_NE(shown.find("[3/3] " + utf8(L"失敗 (出力先なし)")), std::string::npos) << shown;
    const std::string reason =
        utf8(L"フォルダーを作れません: " + (dir_.path() / "taken" / "sub").wstring() + L" (");
    EXPECT_GE(occurrences(shown, reason), 2U) << shown;
    EXPECT_EQ(shown.find(utf8(L"を作りました")), std::string::npos) << shown;
}

// Pressing Convert twice: the second runner on the same batch does nothing, the first goes on.
TEST_F(RunnerWindows, ASecondRunnerOnTheSameBatchDoesNothing) {
    writeBatch({encoderLine(1500, L"one.mp3"), encoderLine(1500, L"two.mp3")});
    start(L"1");
    waitForStarts(1);
    EXPECT_EQ(runAnother(L"temp.bat", "second_output.txt"), 2U)
        << readFile(dir_.path() / "second_output.txt");
    EXPECT_NE(readFile(dir_.path() / "second_output.txt").find("temp.bat"), std::string::npos);
    EXPECT_EQ(finish(), 0U) << output();
    EXPECT_EQ(spans().size(), 2U) << "the second runner started a line";
    EXPECT_EQ(readFile(dir_.path() / "one.mp3"), "partial whole");
    EXPECT_EQ(readFile(dir_.path() / "two.mp3"), "partial whole");
}

// Two batches that write one file, its name spelt in another case: the second runner's line
// waits for the first's, and its other line goes on meanwhile.
TEST_F(RunnerWindows, ALineOfAnotherRunnerOnTheSameFileWaitsForIt) {
    writeBatch({encoderLine(1500, L"shared.mp3")});
    std::ofstream(dir_.path() / "other.bat", std::ios::binary)
        << ansi(encoderLine(300, L"SHARED.MP3")) + "\r\n" + ansi(encoderLine(300, L"own.mp3")) +
               "\r\n";
    start(L"2");
    waitForStarts(1);
    EXPECT_EQ(runAnother(L"other.bat", "other_output.txt", L"2"), 0U)
        << readFile(dir_.path() / "other_output.txt");
    EXPECT_EQ(finish(), 0U) << output();
    const std::vector<Span> ran = spans();
    ASSERT_EQ(ran.size(), 3U);
    const auto spanOf = [&ran](const char* file) {
        return *std::find_if(ran.begin(), ran.end(),
                             [file](const Span& span) { return span.output == file; });
    };
    EXPECT_LE(spanOf("shared.mp3").end, spanOf("SHARED.MP3").start)
        << "the other runner's line started while the first's ran";
    EXPECT_LT(spanOf("own.mp3").end, spanOf("shared.mp3").end)
        << "the other runner's free line waited too";
}

// An encoder that ends well without writing the file it was given: the line failed.
TEST_F(RunnerWindows, AnOutputTheLineShouldHaveMadeThatIsMissingFailsIt) {
    std::ofstream(dir_.path() / "in.wav", std::ios::binary) << "RIFF";
    writeBatch({L"\"" + (dir_.path() / "stand_in_encoder.exe").wstring() +
                    L"\" 100 \"elsewhere.mp3\" \"in.wav\" -o \"out.mp3\"",
                encoderLineInto(L"in2.wav", L"out2.mp3")});
    start(L"2");
    EXPECT_EQ(finish(), 1U) << output();
    EXPECT_NE(output().find("out.mp3"), std::string::npos) << output();
    EXPECT_EQ(output().find("out2.mp3"), output().rfind("out2.mp3")) << "the whole line failed";
    EXPECT_EQ(readFile(dir_.path() / "out2.mp3"), "partial whole");
    EXPECT_FALSE(fs::exists(dir_.path() / "elsewhere.mp3")) << "the failed line's file was kept";
}

// The runner itself ended from outside (Task Manager): its line goes with it, and the next run
// of the same batch names the file the line was making, once.
TEST_F(RunnerWindows, TheNextRunNamesAFileThatAKilledRunnerLeftUnfinished) {
    writeBatch({encoderLine(1500, L"cut.mp3")});
    const std::string cut = utf8((dir_.path() / "cut.mp3").wstring());
    start(L"1");
    waitForStarts(1);
    ::TerminateProcess(runner_, 9);
    EXPECT_EQ(finish(), 9U);
    for (int k = 0; k < 100 && readFile(dir_.path() / "cut.mp3") != "partial"; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(readFile(dir_.path() / "cut.mp3"), "partial");

    // A file of its own: under Wine a line may outlive its killed runner a while, and holds
    // the runner's output open.
    outputName_ = "second_run.txt";
    start(L"1");
    EXPECT_EQ(finish(), 0U) << output();
    EXPECT_LT(output().find(cut), output().find("[1/1]")) << output();
    EXPECT_EQ(readFile(dir_.path() / "cut.mp3"), "partial whole");

    outputName_ = "third_run.txt";
    start(L"1");
    EXPECT_EQ(finish(), 0U) << output();
    EXPECT_EQ(output().find(cut), std::string::npos) << "named again after a run that ended well";
}

TEST_F(RunnerWindows, ALineOnlyTheInterpreterCanRunRunsThroughIt) {
    // One line at a time, a line writes where the runner writes, a file here.
    writeBatch({L"echo made> made.txt", encoderLine(100, L"after.wav"), L"echo shown by a line"});
    start(L"1");
    EXPECT_EQ(finish(), 0U) << output();
    EXPECT_NE(output().find("shown by a line"), std::string::npos) << output();
    EXPECT_EQ(readFile(dir_.path() / "made.txt"), "made\r\n");
    EXPECT_TRUE(fs::exists(dir_.path() / "after.wav"));
}

}  // namespace
