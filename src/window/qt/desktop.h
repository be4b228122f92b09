#pragma once

#include <QUrl>
#include <vector>

namespace korvalen {

// Opens web pages and new mails in the desktop's default programs. The program asks the
// desktop; tests switch to recording, so that nothing opens and every request is kept.
class Desktop {
  public:
    // Hands the link to the desktop; whether a program takes it is not examined.
    static void openUrl(const QUrl& url);

    // Test side.
    static void setRecording(bool recording);
    static const std::vector<QUrl>& opened();
    static void clearOpened();

  private:
    struct State;
    static State& state();
};

}  // namespace korvalen
