/*
 * Passes each seam to the platform dialogs and shell with the owner last given to setOwner, so the
 * dialogs and boxes belong to that window; both message kinds carry kApplicationTitle.
 */
#include "tables/window_seams.h"

#include "platform/errors.h"

namespace korvalen::win32 {

std::vector<std::string> WindowSeams::openFiles(std::string_view filter) {
    return dialogs_.openFiles(owner_, filter);
}

std::optional<std::string> WindowSeams::chooseFolder(std::string_view instruction) {
    return dialogs_.chooseFolder(owner_, instruction);
}

void WindowSeams::message(std::string_view text) {
    dialogs_.message(owner_, kApplicationTitle, text);
}

void WindowSeams::showError(std::string_view text) {
    dialogs_.stopMessage(owner_, kApplicationTitle, text);
}

void WindowSeams::openLink(std::string_view url) {
    // The prefix test is case-sensitive; anything else opens with the owner window.
    if (url.starts_with("mailto:")) {
        shell_.open(nullptr, L"open", url, SW_SHOWNORMAL);
    } else {
        shell_.open(owner_, nullptr, url, SW_SHOW);
    }
}

}  // namespace korvalen::win32
