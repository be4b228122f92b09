// A stand-in encoder: appends the arguments it is started with, as the C runtime split its
// command line, to arguments.txt beside itself, as the shell recorder of the tests writes
// them: the count, then each argument in UTF-8, each ended by a NUL byte. Built as
// record_and_write it is also an encoder whose output appears when the test lets it: it waits,
// up to a minute, for a file named go beside itself, then writes "encoded" to its last argument.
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
    std::wstring folder(32768, L'\0');
    folder.resize(::GetModuleFileNameW(nullptr, folder.data(), static_cast<DWORD>(folder.size())));
    folder.erase(folder.find_last_of(L"\\/") + 1);
    const std::wstring log = folder + L"arguments.txt";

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
    if (std::fclose(file) != 0 || !written) {
        return 1;
    }
#ifdef KORVALEN_WRITE_OUTPUT
    const std::wstring go = folder + L"go";
    for (int k = 0; k < 600 && ::GetFileAttributesW(go.c_str()) == INVALID_FILE_ATTRIBUTES; ++k) {
        ::Sleep(100);
    }
    FILE* output = argc > 1 ? ::_wfopen(argv[argc - 1], L"wb") : nullptr;
    if (output == nullptr) {
        return 1;
    }
    const bool encoded = std::fputs("encoded", output) >= 0;
    return std::fclose(output) == 0 && encoded ? 0 : 1;
#else
    return 0;
#endif
}
