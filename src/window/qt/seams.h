#pragma once

#include "base/view.h"

class QWidget;

namespace korvalen {

// The seams of the window in Qt: the file-open dialog, the folder browser and message boxes
// (Dialogs), and links handed to the desktop (Desktop); tests switch both to answers given in
// advance and records.
class QtSeams : public Seams {
  public:
    // The dialogs open over the window given.
    explicit QtSeams(QWidget* window = nullptr) : window_(window) {}
    void setWindow(QWidget* window) { window_ = window; }

    std::vector<std::string> openFiles(std::string_view filter) override;
    std::optional<std::string> chooseFolder(std::string_view instruction) override;
    void message(std::string_view text) override;
    void showError(std::string_view text) override;
    void openLink(std::string_view url) override;

  private:
    QWidget* window_;
};

}  // namespace korvalen
