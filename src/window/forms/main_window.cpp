/*
 * Builds the main window from its tables and hands its behaviour to the form. The constructor
 * creates the widget view, giving it callbacks that close the window and open the about window,
 * and binds the form to that view. It then builds the controls, routes file drags and drops on
 * both input lists to the form, centres the window, and calls FormCreate last. The destructor
 * deletes the direct child widgets before the members go.
 */
#include "forms/main_window.h"

#include <QScreen>

#include "controls/list_box.h"
#include "forms/about_window.h"
#include "qt/application.h"
#include "tables/build_controls.h"

namespace korvalen {

// form_ is constructed with view_, so view_ must stay declared before form_ for it to be built
// first.
MainWindow::MainWindow(Host& host, Seams& seams, QWidget* parent)
    : QWidget(parent),
      seams_(seams),
      view_(
          this, [this] { close(); }, [this] { showAboutWindow(); }),
      form_(view_, seams, host) {
    setObjectName(QString::fromUtf8(kMainWindow.name.data(),
                                    static_cast<qsizetype>(kMainWindow.name.size())));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kMainWindow.width, kMainWindow.height);

    buildControls(form_, this, view_);
    // Both input lists share the same pair of form handlers; each name must name a ListBox in the
    // view.
    for (std::string_view name : {names::ListBox_input, names::ListBox_input2}) {
        qobject_cast<ListBox*>(view_.widget(name))
            ->acceptFileDrops(
                [this](const std::vector<std::string>& paths) {
                    return form_.ListBox_inputDragOver(paths);
                },
                [this](const std::vector<std::string>& paths) {
                    return form_.ListBox_inputDragDrop(paths);
                });
    }

    // screen() can be null, and then the window stays where it was placed.
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    // FormCreate runs after every control exists and the window is placed.
    form_.FormCreate();
}

MainWindow::~MainWindow() {
    // The widgets go before the rules they are bound to.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* MainWindow::control(std::string_view name) const {
    return view_.find(name);
}

QWidget* MainWindow::panelWidget(OutputFormat format) const {
    return view_.widget(panelPages(format));
}

void MainWindow::showAboutWindow() {
    // The window is parented to this and shown modally; FormInfo clears itself once the window is
    // destroyed.
    FormInfo = new AboutWindow(this, seams_);
    FormInfo->exec();
}

}  // namespace korvalen
