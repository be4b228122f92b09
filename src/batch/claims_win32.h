#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>

namespace korvalen::batch {

// A claim against the user's other runners: a named mutex of the session, its name made from a
// kind and a key, owned by the thread that took it. The system lets go of it when the process
// ends, however it ends, so a killed runner holds nothing back.
class Claim {
  public:
    Claim() = default;
    ~Claim() { release(); }
    Claim(Claim&& other) noexcept : mutex_(std::exchange(other.mutex_, nullptr)) {}
    Claim& operator=(Claim&& other) noexcept;

    // Takes the claim without waiting; false when another process holds it. A claim whose
    // holder ended without letting go is taken.
    bool take(std::wstring_view kind, std::string_view key);
    void release();

  private:
    HANDLE mutex_ = nullptr;
};

// The name of a claim's mutex: "Local\Korvalen-KIND-" and the hash of kind and key (hexHash).
std::wstring claimName(std::wstring_view kind, std::string_view key);

}  // namespace korvalen::batch
