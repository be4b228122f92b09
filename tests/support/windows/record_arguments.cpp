// A stand-in encoder: appends the arguments it is started with, as the C runtime split its
// command line, to arguments.txt beside itself, as the shell recorder of the tests writes
// them: the count, then each argument in UTF-8, each ended by a NUL byte.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring log(32768, L'\0');
    log.resize(::GetModuleFileNameW(nullptr, log.data(), static_cast<DWORD>(log.size())));
    log.erase(log.find_last_of(L"\\/") + 1);
    log += L"arguments.txt";

    std::string record = std::to_string(argc - 1);
    record += '\0';
    for (int i = 1; i < argc; ++i) {
        record += utf8(argv[i]);
        record += '\0';
    }
    FILE* file = ::_wfopen(log.c_str(), L"ab");
    if (file == nullptr) {
        return 1;
    }
    const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
