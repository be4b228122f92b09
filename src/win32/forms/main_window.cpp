/*
 * Builds the about and main windows from their tables and binds each one to its form. Each
 * constructor makes the Window from the table's frame, a ControlView over it with a close action
 * and an about action, and then the form. It then sets the tab chain from the built controls and
 * calls FormCreate last, once every control exists.
 */
#include "forms/main_window.h"

#include "controls/list_box.h"
#include "platform/errors.h"
#include "tables/form_controls.h"

namespace korvalen::win32 {
namespace {

std::string text(std::string_view utf8) {
    return std::string(utf8);
}

}  // namespace

// The members are built in their declared order, and this relies on it: view_ is made over
// window_, and form_ over view_. The about action does nothing here.
AboutWindow::AboutWindow(const Window& owner, korvalen::Seams& seams)
    : window_({.name = text(korvalen::kAboutWindow.name),
               .title = text(korvalen::windowCaption(korvalen::kAboutWindow)),
               .width = korvalen::kAboutWindow.width,
               .height = korvalen::kAboutWindow.height,
               .minimizeBox = korvalen::kAboutWindow.minimizeButton,
               .owner = &owner}),
      view_(
          window_, [this] { window_.close(); }, [] {}),
      form_(view_, seams) {
    view_.setTabChain(buildFormControls(form_, window_));
    form_.FormCreate(korvalen::executablePath());
}

MainWindow::MainWindow(korvalen::Host& host, korvalen::Seams& seams, bool endsProgram)
    : seams_(seams),
      window_({.name = text(korvalen::kMainWindow.name),
               .title = kApplicationTitle,
               .width = korvalen::kMainWindow.width,
               .height = korvalen::kMainWindow.height,
               .minimizeBox = korvalen::kMainWindow.minimizeButton,
               .endsProgram = endsProgram}),
      view_(
          window_, [this] { window_.close(); }, [this] { showAboutWindow(); }),
      form_(view_, seams, host) {
    view_.setTabChain(buildFormControls(form_, window_));
    // Both input lists send drags and drops to the same two form handlers, and each handler's
    // answer goes back to the list.
    for (std::string_view name : {names::ListBox_input, names::ListBox_input2}) {
        window_.find<ListBox>(name)->acceptFileDrops(
            [this](const std::vector<std::string>& paths) {
                return form_.ListBox_inputDragOver(paths);
            },
            [this](const std::vector<std::string>& paths) {
                return form_.ListBox_inputDragDrop(paths);
            });
    }
    form_.FormCreate();
}

// about lives in this stack frame. showModal returns only once the window is closed, so about is
// destroyed after that.
void MainWindow::showAboutWindow() {
    AboutWindow about(window_, seams_);
    about.showModal();
}

}  // namespace korvalen::win32
