/*
 * Claims on Windows are session-named mutexes: claimName builds the name from a kind and a hash of
 * kind and key, take opens or creates that mutex and tries to own it at once, and release gives up
 * ownership and the handle. Claim only moves, each instance holding at most one handle.
 */
#include "claims_win32.h"

#include "journal.h"
#include "platform/win32_text.h"

namespace korvalen::batch {

Claim& Claim::operator=(Claim&& other) noexcept {
    if (this != &other) {
        release();
        mutex_ = std::exchange(other.mutex_, nullptr);
    }
    return *this;
}

std::wstring claimName(std::wstring_view kind, std::string_view key) {
    return L"Local\\Korvalen-" + std::wstring(kind) + L"-" +
           win32::widen(hexHash(win32::narrow(kind), key));
}

bool Claim::take(std::wstring_view kind, std::string_view key) {
    release();
    // With the name already in use, CreateMutexW opens the existing mutex rather than making a new
    // one.
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, claimName(kind, key).c_str());
    if (mutex == nullptr) {
        // No claim can be had: the runner goes on as it would alone.
        return true;
    }
    // A zero timeout asks without waiting; WAIT_ABANDONED still gives ownership, to the thread
    // that waited.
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
