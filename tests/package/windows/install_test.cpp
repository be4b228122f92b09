// The Windows installer as a user meets it, under Wine: installed silently for the user alone
// and for all users, the installed program started from its folder with its version shown in
// the about window, a file converted through its window (the batch beside the program for the
// user alone, in the user's own folder for all users), then uninstalled, leaving nothing
// behind but the encoders a user put into the Codec folder. The conversion is run by the
// installed korvalen-batch.exe in a console of its own, whose screen the test reads.
//   korvalen_install_tests SETUP.exe [GoogleTest options]
#include <windows.h>

#include <gtest/gtest.h>
#include <knownfolders.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/host.h"
#include "platform/version_block.h"
#include "platform/win32_text.h"
#include "support/recorder.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using win32::narrow;
using win32::widen;
using namespace std::chrono_literals;

constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Korvalen";

std::wstring gInstaller;  // from the command line

// Waits until ready() holds, up to the time given; whether it did.
bool waitFor(const std::function<bool()>& ready, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// Runs a program with the arguments and waits for its end; its exit code, or -1.
DWORD run(const std::wstring& program, const std::wstring& arguments) {
    std::wstring line = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process)) {
        return static_cast<DWORD>(-1);
    }
    ::CloseHandle(process.hThread);
    DWORD code = static_cast<DWORD>(-1);
    if (::WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0) {
        ::GetExitCodeProcess(process.hProcess, &code);
    }
    ::CloseHandle(process.hProcess);
    return code;
}

// A value of the uninstall entry in the registry branch given (64-bit view); empty for none.
std::wstring uninstallValue(HKEY root, const wchar_t* name) {
    wchar_t value[1024] = {};
    DWORD size = sizeof value;
    if (::RegGetValueW(root, kUninstallKey, name, RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr,
                       value, &size) != ERROR_SUCCESS) {
        return {};
    }
    return value;
}

bool uninstallEntryExists(HKEY root) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(root, kUninstallKey, 0, KEY_READ | KEY_WOW64_64KEY, &key) !=
        ERROR_SUCCESS) {
        return false;
    }
    ::RegCloseKey(key);
    return true;
}

fs::path knownFolder(REFKNOWNFOLDERID id) {
    wchar_t* path = nullptr;
    fs::path result;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, 0, nullptr, &path))) {
        result = path;
    }
    ::CoTaskMemFree(path);
    return result;
}

// The top-level windows of a process with the title given.
HWND windowOf(DWORD process, const std::wstring& title) {
    struct Search {
        DWORD process;
        const std::wstring& title;
        HWND found = nullptr;
    } search{process, title};
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            wchar_t text[256] = {};
            ::GetWindowTextW(window, text, 256);
            if (owner == s.process && s.title == text && ::IsWindowVisible(window)) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A visible top-level system dialog (class #32770) of a process.
HWND dialogOf(DWORD process) {
    struct Search {
        DWORD process;
        HWND found = nullptr;
    } search{process};
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            wchar_t name[32] = {};
            ::GetClassNameW(window, name, 32);
            if (owner == s.process && std::wstring_view(name) == L"#32770" &&
                ::IsWindowVisible(window)) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The first child of a window (at any depth) of the class given.
HWND childOfClass(HWND window, const wchar_t* windowClass) {
    struct Search {
        const wchar_t* windowClass;
        HWND found = nullptr;
    } search{windowClass};
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            wchar_t name[64] = {};
            ::GetClassNameW(child, name, 64);
            if (::lstrcmpiW(name, s.windowClass) == 0) {
                s.found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The texts of a window's children, each as the system holds it.
std::vector<std::wstring> childTexts(HWND window) {
    std::vector<std::wstring> texts;
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t text[256] = {};
            ::SendMessageW(child, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
            reinterpret_cast<std::vector<std::wstring>*>(data)->push_back(text);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

HWND childWithText(HWND window, const std::wstring& text) {
    struct Search {
        const std::wstring& text;
        HWND found = nullptr;
    } search{text};
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            wchar_t got[256] = {};
            ::SendMessageW(child, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(got));
            if (s.text == got) {
                s.found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Makes an empty file.
void touch(const fs::path& path) {
    ::CloseHandle(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

// A running process that the process given started from the program named; its id, or 0.
DWORD childOf(DWORD parent, const wchar_t* program) {
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return 0;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more && found == 0;
         more = ::Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID == parent && ::lstrcmpiW(entry.szExeFile, program) == 0) {
            found = entry.th32ProcessID;
        }
    }
    ::CloseHandle(snapshot);
    return found;
}

fs::path programOf(HANDLE process) {
    std::wstring path(32768, L'\0');
    DWORD size = static_cast<DWORD>(path.size());
    if (!::QueryFullProcessImageNameW(process, 0, path.data(), &size)) {
        return {};
    }
    path.resize(size);
    return path;
}

// The command line another process was started with, read from its process parameters.
std::wstring commandLineOf(HANDLE process) {
    PROCESS_BASIC_INFORMATION basic{};
    PEB peb{};
    RTL_USER_PROCESS_PARAMETERS parameters{};
    if (::NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                    nullptr) != 0 ||
        !::ReadProcessMemory(process, basic.PebBaseAddress, &peb, sizeof peb, nullptr) ||
        !::ReadProcessMemory(process, peb.ProcessParameters, &parameters, sizeof parameters,
                             nullptr)) {
        return {};
    }
    std::wstring line(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
    if (!::ReadProcessMemory(process, parameters.CommandLine.Buffer, line.data(),
                             parameters.CommandLine.Length, nullptr)) {
        return {};
    }
    return line;
}

// What the console this process is attached to shows: its rows, blanks at their ends cut.
std::vector<std::wstring> consoleRows() {
    const HANDLE screen =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    std::vector<std::wstring> rows;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (screen == INVALID_HANDLE_VALUE || !::GetConsoleScreenBufferInfo(screen, &info)) {
        return rows;
    }
    for (SHORT y = 0; y < info.dwSize.Y; ++y) {
        std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()),
                                      COORD{0, y}, &read);
        row.resize(read);
        row.erase(row.find_last_not_of(L' ') + 1);
        rows.push_back(row);
    }
    ::CloseHandle(screen);
    return rows;
}

std::wstring joined(const std::vector<std::wstring>& rows) {
    std::wstring text;
    for (const std::wstring& row : rows) {
        if (!row.empty()) {
            text += row + L'\n';
        }
    }
    return text;
}

struct Mode {
    const char* name;
    const wchar_t* option;
    HKEY root;
    KNOWNFOLDERID programs;   // where the program goes: below it...
    const wchar_t* below;     // ...in this folder
    KNOWNFOLDERID menu;       // the Start menu's programs
    bool batchInUsersFolder;  // Convert writes into %LOCALAPPDATA%\Korvalen, not beside it
};

// Converts one file to TTA as a user does in the main window of the process: the format
// picked, the file chosen in the file dialog, the output folder typed, Convert pressed.
void convertThroughTheWindow(DWORD process, HWND main, const fs::path& wav,
                             const fs::path& output) {
    HWND formatGroup = childWithText(main, L"出力形式");
    ASSERT_NE(formatGroup, nullptr);
    HWND formats = childOfClass(formatGroup, L"ComboBox");
    ASSERT_NE(formats, nullptr);
    ::SendMessageW(formats, CB_SETCURSEL, 4, 0);
    ::SendMessageW(::GetParent(formats), WM_COMMAND,
                   MAKEWPARAM(::GetDlgCtrlID(formats), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(formats));
    HWND input = childWithText(main, L"WAVファイルの参照");
    ASSERT_NE(input, nullptr);
    ::PostMessageW(input, BM_CLICK, 0, 0);
    HWND dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = dialogOf(process)); }, 30s));
    HWND name = nullptr;
    ASSERT_TRUE(waitFor([&] { return (name = childOfClass(dialog, L"Edit")); }, 10s));
    ::SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wav.c_str()));
    ::PostMessageW(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitFor([&] { return dialogOf(process) == nullptr; }, 30s));

    HWND group = childWithText(main, L"出力先");
    ASSERT_NE(group, nullptr);
    HWND folder = childOfClass(group, L"ComboBox");
    ASSERT_NE(folder, nullptr);
    ::SendMessageW(folder, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(output.c_str()));
    HWND convert = childWithText(main, L"TTA変換を開始します。");
    ASSERT_NE(convert, nullptr);
    ::PostMessageW(convert, BM_CLICK, 0, 0);
}

// The runner that the program started on the batch: the installed korvalen-batch.exe, in a
// console of its own whose screen is read while this process shares it. A console lives while
// a process is attached to it, so its screen is still there when the runner has ended; the
// title, which the runner sets to its progress, is read too.
void expectTheRunnerConverts(DWORD program, const fs::path& folder, const fs::path& batch,
                             const fs::path& go) {
    DWORD runner = 0;
    ASSERT_TRUE(
        waitFor([&] { return (runner = childOf(program, L"korvalen-batch.exe")) != 0; }, 60s));
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, runner);
    ASSERT_NE(process, nullptr);
    std::error_code error;
    EXPECT_TRUE(fs::equivalent(programOf(process), folder / L"korvalen-batch.exe", error))
        << narrow(programOf(process).wstring());
    const std::wstring line = commandLineOf(process);
    EXPECT_NE(line.find(batch.wstring()), std::wstring::npos) << narrow(line);

    // Its console is there once the runner has started up.
    ::FreeConsole();
    const bool attached = waitFor([&] { return ::AttachConsole(runner) != 0; }, 30s);
    touch(go);
    EXPECT_EQ(::WaitForSingleObject(process, 60000), WAIT_OBJECT_0);
    DWORD code = 1;
    ::GetExitCodeProcess(process, &code);
    ::CloseHandle(process);
    EXPECT_EQ(code, 0u);
    ASSERT_TRUE(attached);
    const std::vector<std::wstring> rows = consoleRows();
    wchar_t title[256] = {};
    ::GetConsoleTitleW(title, 256);
    ::FreeConsole();

    // The result line "[1/1] ok  曲 1.wav  0.2 s" in the interface's language, Japanese here;
    // a narrow console shortens the name in its middle.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::wstring& row) {
        return row.starts_with(L"[1/1] 成功") && row.find(L" 曲 ") != std::wstring::npos;
    })) << narrow(joined(rows));
    EXPECT_TRUE(std::wstring_view(title).starts_with(L"Korvalen 1/1")) << narrow(title);
    // The output folder typed did not exist: the runner made it and said so, a long line that
    // the console may have wrapped.
    std::wstring all;
    for (const std::wstring& row : rows) {
        all += row;
    }
    EXPECT_NE(all.find(L"出力」を作りました"), std::wstring::npos) << narrow(joined(rows));
}

class Installer : public testing::TestWithParam<Mode> {};

TEST_P(Installer, InstallsRunsAndUninstallsLeavingNothingBehind) {
    const Mode& mode = GetParam();
    ASSERT_FALSE(gInstaller.empty()) << "no installer given";
    ASSERT_EQ(run(gInstaller, L"/S " + std::wstring(mode.option)), 0u);

    const fs::path folder = knownFolder(mode.programs) / mode.below / L"Korvalen";
    EXPECT_EQ(fs::path(uninstallValue(mode.root, L"InstallLocation")), folder);
    const fs::path program = folder / L"korvalen.exe";
    const fs::path shortcut = knownFolder(mode.menu) / L"Korvalen.lnk";
    EXPECT_TRUE(fs::is_regular_file(program));
    EXPECT_TRUE(fs::is_regular_file(folder / L"readme.txt"));
    EXPECT_TRUE(fs::is_regular_file(folder / L"LICENSE.txt"));
    EXPECT_EQ(fs::is_regular_file(folder / L"korvalen-batch.exe"), bool{KORVALEN_RUNNER_SHIPPED});
    EXPECT_TRUE(fs::is_directory(folder / L"Codec"));
    EXPECT_TRUE(fs::is_empty(folder / L"Codec"));
    EXPECT_TRUE(fs::is_regular_file(shortcut));
    EXPECT_EQ(uninstallValue(mode.root, L"DisplayVersion"), widen(KORVALEN_VERSION));

    // Its own version block, as the file holds it...
    EXPECT_EQ(fileVersion(narrow(program.wstring())), KORVALEN_VERSION);
    // The encoder a user puts in: a stand-in that records what it is started with and writes
    // its output once the test has caught the runner's console.
    const fs::path encoder = folder / L"Codec" / L"ttaenc.exe";
    const fs::path calls = folder / L"Codec" / L"arguments.txt";
    const fs::path go = folder / L"Codec" / L"go";
    ASSERT_TRUE(fs::copy_file(fs::path(widen(folderOf(executablePath()))) / L"record_and_write.exe",
                              encoder));
    const fs::path work = fs::temp_directory_path() / L"korvalen-install-test 表";
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path wav = work / L"曲 1.wav";
    touch(wav);
    const fs::path usersFolder = knownFolder(FOLDERID_LocalAppData) / L"Korvalen";
    const fs::path batch = (mode.batchInUsersFolder ? usersFolder : folder) / L"temp.bat";

    // ...and as its about window reads it; then a file converted.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = L"\"" + program.wstring() + L"\"";
    ASSERT_TRUE(::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 folder.c_str(), &startup, &process));
    HWND main = nullptr;
    EXPECT_TRUE(waitFor([&] { return (main = windowOf(process.dwProcessId, L"Korvalen")); }, 60s));
    if (main != nullptr) {
        if (HWND info = childWithText(main, L"Korvalenとは？")) {
            ::PostMessageW(info, BM_CLICK, 0, 0);
        }
        HWND about = nullptr;
        EXPECT_TRUE(waitFor(
            [&] { return (about = windowOf(process.dwProcessId, L"Korvalen について")); }, 30s));
        if (about != nullptr) {
            const std::vector<std::wstring> texts = childTexts(about);
            EXPECT_NE(std::find(texts.begin(), texts.end(), L"Ver " + widen(KORVALEN_VERSION)),
                      texts.end());
            ::PostMessageW(about, WM_CLOSE, 0, 0);
            waitFor([&] { return windowOf(process.dwProcessId, L"Korvalen について") == nullptr; },
                    10s);
        }
        convertThroughTheWindow(process.dwProcessId, main, wav, work / L"出力");
        const fs::path tta = work / L"出力" / L"曲 1.tta";
        if (KORVALEN_RUNNER_SHIPPED) {
            expectTheRunnerConverts(process.dwProcessId, folder, batch, go);
        } else {
            touch(go);
        }
        const std::vector<std::vector<std::string>> expected{
            {"-e", narrow(wav.wstring()), narrow(tta.wstring())}};
        EXPECT_EQ(test::waitForRecordedCalls(calls, 1, std::chrono::seconds(60)), expected);
        EXPECT_TRUE(waitFor([&] { return fs::exists(tta) && fs::file_size(tta) == 7; }, 30s));
        fs::remove(go);
        EXPECT_TRUE(fs::is_regular_file(batch)) << narrow(batch.wstring());
        EXPECT_EQ(fs::exists(folder / L"temp.bat"), !mode.batchInUsersFolder);
        EXPECT_EQ(fs::exists(usersFolder), mode.batchInUsersFolder);
        ::PostMessageW(main, WM_CLOSE, 0, 0);
    }
    DWORD code = 1;
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    ::GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 0u);
    ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    fs::remove_all(work);

    // The uninstaller runs from a copy of itself and ends at once; what it removes goes soon.
    const std::wstring uninstall = uninstallValue(mode.root, L"QuietUninstallString");
    ASSERT_FALSE(uninstall.empty());
    const std::size_t end = uninstall.find(L'"', 1);
    ASSERT_EQ(run(uninstall.substr(1, end - 1), uninstall.substr(end + 2)), 0u);
    EXPECT_TRUE(waitFor([&] { return !fs::exists(folder / L"Uninstall.exe"); }, 60s));
    EXPECT_TRUE(waitFor([&] { return !uninstallEntryExists(mode.root); }, 30s));
    EXPECT_TRUE(waitFor([&] { return !fs::exists(usersFolder); }, 30s));
    EXPECT_FALSE(fs::exists(shortcut));
    EXPECT_FALSE(fs::exists(program));
    EXPECT_FALSE(fs::exists(batch));
    EXPECT_FALSE(fs::exists(folder / L"readme.txt"));
    std::vector<fs::path> left;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        left.push_back(entry.path());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<fs::path>{folder / L"Codec", calls, encoder}));

    // The next run, and the other mode, start from no folder.
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Installer,
    // The user's own programs are %LOCALAPPDATA%\Programs
    // (FOLDERID_UserProgramFiles, which Wine does not know).
    testing::Values(Mode{"ForTheUserAlone", L"/CurrentUser", HKEY_CURRENT_USER,
                         FOLDERID_LocalAppData, L"Programs", FOLDERID_Programs, false},
                    Mode{"ForAllUsers", L"/AllUsers", HKEY_LOCAL_MACHINE, FOLDERID_ProgramFiles,
                         L"", FOLDERID_CommonPrograms, true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen

int wmain(int argc, wchar_t** argv) {
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        // A path of this machine's own file system is drive Z: under Wine.
        std::wstring path = argv[1];
        if (path.starts_with(L"/")) {
            path = L"Z:" + path;
        }
        std::replace(path.begin(), path.end(), L'/', L'\\');
        korvalen::gInstaller = path;
    }
    return RUN_ALL_TESTS();
}
