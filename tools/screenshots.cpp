// Draws the pictures of the guide: the main window, every tab of every settings panel, the
// codec panel and the about window, each as the user sees it at start, into the folder given.
//   korvalen_screenshots FOLDER
// scripts/screenshots runs it under Xvfb and keeps the pictures in docs/images/.

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <string_view>

#include "base/names.h"
#include "controls/list_box.h"
#include "forms/about_window.h"
#include "forms/main_window.h"
#include "platform/host.h"
#include "qt/application.h"
#include "qt/seams.h"
#include "shots.h"

namespace korvalen {
namespace {

// A control's name as Qt's objectName.
QString objectName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

using shots::Shot;
using shots::View;

// A system where Debian's lame and wavpack are installed and nothing else: the encoders come
// from the PATH, and no Codec folder holds any.
class DebianHost : public SystemHost {
  public:
    using SystemHost::SystemHost;
    std::string userFolder() const override { return {}; }
    std::string searchPath() const override { return "/usr/bin"; }
};

// Brings the sheet to the front of its page control, and that page control's sheet to the
// front of its own, up to the panel.
void bringToFront(QWidget* sheet) {
    for (QWidget* control = sheet; control != nullptr; control = control->parentWidget()) {
        QWidget* stack = control->parentWidget();
        if (auto* pages =
                qobject_cast<QTabWidget*>(stack != nullptr ? stack->parentWidget() : nullptr)) {
            pages->setCurrentWidget(control);
        }
    }
}

// Lets the window lay out and paint what changed.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitUntilExposed(QWidget& window) {
    QElapsedTimer timer;
    timer.start();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        if (timer.elapsed() > 5000) {
            return false;
        }
        settle();
    }
    return true;
}

// The about window drawn over the middle of the main window, as it opens.
QPixmap aboutOverMain(MainWindow& form) {
    QPixmap picture = form.grab();
    QtSeams seams(&form);
    AboutWindow about(&form, seams);
    about.show();
    settle();
    const QPixmap dialog = about.grab();
    QPainter painter(&picture);
    const QSize logical = dialog.deviceIndependentSize().toSize();
    const QPoint at((form.width() - logical.width()) / 2, (form.height() - logical.height()) / 2);
    painter.fillRect(QRect(at + QPoint(3, 3), logical), QColor(0, 0, 0, 60));
    painter.drawPixmap(at, dialog);
    painter.setPen(QColor(90, 90, 90));
    painter.drawRect(QRect(at - QPoint(1, 1), logical + QSize(1, 1)));
    return picture;
}

QPixmap draw(MainWindow& form, const Shot& shot) {
    auto* formats = form.findChild<QComboBox*>(objectName(names::ComboBoxFormat));
    formats->setCurrentIndex(static_cast<int>(shot.format));
    form.mainForm().ComboBoxFormatChange();
    if (!shot.sheet.empty()) {
        bringToFront(form.findChild<QWidget*>(objectName(shot.sheet)));
    }
    switch (shot.view) {
        case View::MainWindow:
            settle();
            return form.grab();
        case View::AboutWindow:
            return aboutOverMain(form);
        case View::CodecPanel:
            form.mainForm().SpeedButtonCodecClick();
            settle();
            return form.findChild<QWidget*>(objectName(names::PageControl_codec))->grab();
        case View::Panel:
            break;
    }
    settle();
    return form.panelWidget(shot.format)->grab();
}

}  // namespace
}  // namespace korvalen

int main(int argc, char** argv) {
    korvalen::Application application(argc, argv);
    korvalen::setUpApplication(application);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvalen_screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "korvalen_screenshots: cannot make the folder %s\n", argv[1]);
        return 1;
    }

    QTemporaryDir program;
    korvalen::DebianHost host(program.path().toStdString() + "/");
    korvalen::QtSeams seams;
    korvalen::MainWindow form(host, seams);
    form.findChild<korvalen::ListBox*>(korvalen::objectName(korvalen::names::ListBox_input))
        ->addItems({QStringLiteral("/home/me/music/01 朝.wav"),
                    QStringLiteral("/home/me/music/02 昼.wav"),
                    QStringLiteral("/home/me/music/03 夜.wav")});
    form.findChild<QComboBox*>(korvalen::objectName(korvalen::names::ComboBox_output))
        ->setEditText(QStringLiteral("/home/me/mp3"));
    form.show();
    if (!korvalen::waitUntilExposed(form)) {
        std::fprintf(stderr, "korvalen_screenshots: the window was not shown\n");
        return 1;
    }

    int failures = 0;
    for (const korvalen::shots::Shot& shot : korvalen::shots::kShots) {
        const QString path = folder.filePath(QString::fromLatin1(shot.name) + ".png");
        if (!korvalen::draw(form, shot).save(path)) {
            std::fprintf(stderr, "korvalen_screenshots: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
