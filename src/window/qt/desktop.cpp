/*
 * Opens links through the desktop services or, while recording is set, only appends them to a
 * list. One static state, built lazily and shared by every call, holds the flag and the list.
 */
#include "qt/desktop.h"

#include <QDesktopServices>

namespace korvalen {

struct Desktop::State {
    bool recording = false;
    std::vector<QUrl> opened;
};

Desktop::State& Desktop::state() {
    static State instance;
    return instance;
}

void Desktop::openUrl(const QUrl& url) {
    State& s = state();
    if (s.recording) {
        s.opened.push_back(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void Desktop::setRecording(bool recording) {
    state().recording = recording;
}

const std::vector<QUrl>& Desktop::opened() {
    return state().opened;
}

void Desktop::clearOpened() {
    state().opened.clear();
}

}  // namespace korvalen
