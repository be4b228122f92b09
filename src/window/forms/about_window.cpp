/*
 * Hosts the about form in a fixed-size modal dialog. The constructor builds the widgets from the
 * form's tables through view_, then runs FormCreate with the executable path. The destructor frees
 * the child widgets before form_ and view_ are destroyed.
 */
#include "forms/about_window.h"

#include "platform/host.h"
#include "tables/build_controls.h"

namespace korvalen {

AboutWindow::AboutWindow(QWidget* parent, Seams& seams)
    : QDialog(parent),
      view_(
          this,
          [this] {
              // OK schedules the window's deletion, then closes it with an accepted result.
              deleteLater();
              accept();
          },
          [] {}),
      form_(view_, seams) {
    setObjectName(QString::fromUtf8(kAboutWindow.name.data(),
                                    static_cast<qsizetype>(kAboutWindow.name.size())));
    const std::string_view caption = windowCaption(kAboutWindow);
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kAboutWindow.width, kAboutWindow.height);
    setModal(true);
    // Centred over the main window, its frame and ours counted alike.
    if (parent != nullptr) {
        const QRect owner = parent->window()->frameGeometry();
        // Our outer size is taken as our client size plus the owner's frame margins: an owner 16
        // by 39 larger than its client gives size() plus 16 by 39.
        const QSize frame = owner.size() - parent->window()->size() + size();
        move(owner.topLeft() +
             QPoint((owner.width() - frame.width()) / 2, (owner.height() - frame.height()) / 2));
    }
    buildControls(form_, this, view_);
    form_.FormCreate(executablePath());
}

AboutWindow::~AboutWindow() {
    // The widgets go before the rules they are bound to.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

}  // namespace korvalen
