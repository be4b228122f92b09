// A stand-in encoder for the runner's tests: stand_in_encoder MS OUTPUT [grandchild] writes
// "partial" to OUTPUT, works for MS milliseconds, then writes "whole" and ends. With
// grandchild it first starts a process of its own that ignores Ctrl+C and lives for a minute,
// and writes that process's id to OUTPUT.pid. Each start and end is appended, with the time in
// milliseconds, to encoder_log.txt beside the program. stand_in_encoder hold is that process.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

unsigned long long nowMs() {
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    return (static_cast<unsigned long long>(now.dwHighDateTime) << 32 | now.dwLowDateTime) / 10000;
}

std::wstring besideProgram(const wchar_t* name) {
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    path.erase(path.find_last_of(L"\\/") + 1);
    return path + name;
}

void log(const char* what, const wchar_t* output) {
    FILE* file = ::_wfopen(besideProgram(L"encoder_log.txt").c_str(), L"ab");
    if (file != nullptr) {
        std::fprintf(file, "%s %llu %ls\n", what, nowMs(), output);
        std::fclose(file);
    }
}

bool writeText(HANDLE file, const char* text) {
    DWORD written = 0;
    return ::WriteFile(file, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr) &&
           ::FlushFileBuffers(file);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wcscmp(argv[1], L"hold") == 0) {
        ::SetConsoleCtrlHandler(nullptr, TRUE);
        ::Sleep(60000);
        return 0;
    }
    if (argc < 3) {
        return 2;
    }
    const DWORD ms = static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10));
    const wchar_t* output = argv[2];
    log("start", output);
    if (argc > 3 && std::wcscmp(argv[3], L"grandchild") == 0) {
        std::wstring line = L"\"" + besideProgram(L"stand_in_encoder.exe") + L"\" hold";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process)) {
            return 3;
        }
        FILE* pid = ::_wfopen((std::wstring(output) + L".pid").c_str(), L"wb");
        if (pid != nullptr) {
            std::fprintf(pid, "%lu", process.dwProcessId);
            std::fclose(pid);
        }
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    const HANDLE file = ::CreateFileW(output, GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE || !writeText(file, "partial")) {
        return 4;
    }
    ::Sleep(ms);
    const bool whole = writeText(file, " whole");
    ::CloseHandle(file);
    log("end", output);
    return whole ? 0 : 5;
}
