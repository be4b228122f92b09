#include "claims_win32.h"

#include <cstdint>
#include <cwchar>

namespace korvalen::batch {

Claim& Claim::operator=(Claim&& other) noexcept {
    if (this != &other) {
        release();
        mutex_ = std::exchange(other.mutex_, nullptr);
    }
    return *this;
}

std::wstring claimName(std::wstring_view kind, std::string_view key) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : key) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    wchar_t hex[17] = {};
    std::swprintf(hex, 17, L"%016llx", static_cast<unsigned long long>(hash));
    return L"Local\\Korvalen-" + std::wstring(kind) + L"-" + hex;
}

bool Claim::take(std::wstring_view kind, std::string_view key) {
    release();
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, claimName(kind, key).c_str());
    if (mutex == nullptr) {
        // No claim can be had: the runner goes on as it would alone.
        return true;
    }
    const DWORD got = ::WaitForSingleObject(mutex, 0);
    if (got != WAIT_OBJECT_0 && got != WAIT_ABANDONED) {
        ::CloseHandle(mutex);
        return false;
    }
    mutex_ = mutex;
    return true;
}

void Claim::release() {
    if (mutex_ != nullptr) {
        ::ReleaseMutex(mutex_);
        ::CloseHandle(mutex_);
        mutex_ = nullptr;
    }
}

}  // namespace korvalen::batch
