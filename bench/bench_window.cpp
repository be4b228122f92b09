/*
 * Builds what the benchmarks drive: generated path lists, real empty WAV files on disk, uri-lists
 * for drops, and a shown main window whose controls are found by object name and pressed through
 * QTest. A ProgramFolder is made first so the host and window get its folder text. Each
 * BenchWindow action except convert() ends in settle(), so posted layout and paint work is done
 * before the caller reads the clock. The list acted on follows the current format: the WAV format
 * uses the second list box, every other format the first.
 */
#include "bench_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <fstream>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/names.h"
#include "controls/list_box.h"
#include "job/batch.h"
#include "qt/dialogs.h"

namespace korvalen::bench {
namespace {

// The constructor writes each of these names as an empty shell script in the Codec folder.
constexpr const char* kEncoders[] = {"lame",      "faac",   "wavpack",         "wvunpack",
                                     "wvselfx",   "ttaenc", "neroAacEnc_SSE2", "neroAacEnc",
                                     "neroAacDec"};

// Paths that look like a music collection: artist and album folders, numbered tracks.
QStringList collection(int count, const QStringList& extensions) {
    static const QStringList kArtists = {
        QStringLiteral("Chiharu Mori"), QStringLiteral("The Lanterns"), QStringLiteral("坂本 由紀"),
        QStringLiteral("Oskar Lind Trio")};
    QStringList files;
    files.reserve(count);
    for (int i = 0; i < count; ++i) {
        // For i = 25 the path takes artist 25 % 4 = 1, album 25 / 12 = 2 written as 002, track 25
        // % 12 + 1 = 2 written as 02, then the running number 25. Album numbers wrap after 12000
        // files, but the running number keeps every path distinct.
        files.append(QStringLiteral("/home/me/音楽/%1/Album %2/%3 Track %4%5")
                         .arg(kArtists[i % kArtists.size()])
                         .arg(i / 12 % 1000, 3, 10, QLatin1Char('0'))
                         .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                         .arg(i)
                         .arg(extensions[i % extensions.size()]));
    }
    return files;
}

// Throws a runtime_error naming the control when the search finds nothing, so a renamed control
// fails the benchmark instead of being dereferenced as null.
template <typename T>
T* control(QObject& form, std::string_view name) {
    T* found =
        form.findChild<T*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (found == nullptr) {
        throw std::runtime_error("no control " + std::string(name));
    }
    return found;
}

}  // namespace

ProgramFolder::ProgramFolder() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns true only when it made the folder, so a name already taken is drawn
    // again and two runs never share a folder.
    do {
        path_ = base / ("korvalen-bench-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
    std::filesystem::create_directory(path_ / "Codec");
    for (const char* name : kEncoders) {
        const auto file = path_ / "Codec" / name;
        // The temporary stream closes at the end of the statement, before the permissions are set.
        std::ofstream(file) << "#!/bin/sh\n";
        // Replaces the permissions with read, write and execute for the owner only.
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
}

ProgramFolder::~ProgramFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

QStringList wavFiles(int count) {
    return collection(count, {QStringLiteral(".wav")});
}

QStringList compressedFiles(int count) {
    return collection(count, {QStringLiteral(".mp3"), QStringLiteral(".wv"), QStringLiteral(".tta"),
                              QStringLiteral(".mp4")});
}

QStringList writeWavFiles(const std::filesystem::path& folder, int count) {
    QStringList paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i) {
        // For i = 13 this gives folder Album 1001 and, below, Track 11.wav; track numbers run from
        // 10 to 21.
        const auto album = folder / ("Album " + std::to_string(i / 12 + 1000));
        // Each album folder is created at its first track, and the tracks of an album follow it.
        if (i % 12 == 0) {
            std::filesystem::create_directories(album);
        }
        const auto file = album / ("Track " + std::to_string(i % 12 + 10) + ".wav");
        // Creates the file empty and closes it at once.
        std::ofstream{file};
        paths.append(QString::fromStdString(file.string()));
    }
    return paths;
}

QByteArray uriList(const QStringList& paths) {
    QByteArray list;
    for (const QString& path : paths) {
        // toEncoded percent-encodes the non-ASCII names; each URL ends in CRLF.
        list += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
    }
    return list;
}

// Members are built in their declaration order, so folder_ exists before its text is taken and
// host_ before the window; reordering the fields in the class breaks this.
BenchWindow::BenchWindow()
    : folderText_(folder_.text()),
      host_(folderText_),
      form_(std::make_unique<MainWindow>(host_, seams_)) {
    form_->show();
    // Throws when the window is not exposed within QTest's wait.
    if (!QTest::qWaitForWindowExposed(form_.get())) {
        throw std::runtime_error("the main window was never shown");
    }
    control<QComboBox>(*form_, names::ComboBox_output)
        ->setEditText(QStringLiteral("/home/me/出力"));
    settle();
}

// Members go in reverse order, so the window is destroyed before the program folder is removed.
BenchWindow::~BenchWindow() = default;

std::string BenchWindow::batchPath() const {
    return korvalen::batchPath(folderText_, hostPathStyle());
}

void BenchWindow::pickFormat(OutputFormat format) {
    auto* list = control<QComboBox>(*form_, names::ComboBoxFormat);
    // The enum value is used as the combo index, so the enum order must match the list's order.
    const int index = static_cast<int>(format);
    if (list->currentIndex() == index) {
        return;
    }
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which is sent only for user choices, so it is
    // emitted here for the window to react as to a user.
    emit list->activated(index);
    settle();
}

void BenchWindow::addFiles(const QStringList& files) {
    // Queues the files the next open dialog answers with, so the button press below returns them
    // without a real dialog.
    Dialogs::setNextOpenFileNames(files);
    QTest::mouseClick(control<QAbstractButton>(*form_, names::SpeedButton_input), Qt::LeftButton);
    settle();
}

bool BenchWindow::drop(const QByteArray& uris) {
    const std::string_view name = form_->mainForm().outputFormat() == OutputFormat::Wav
                                      ? names::ListBox_input2
                                      : names::ListBox_input;
    QWidget* viewport = control<ListBox>(*form_, name)->viewport();
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uris);
    // The three events are sent synchronously to the list's viewport centre, so the stack-held
    // QMimeData outlives them; the drop carries no button because it happens on release.
    const QPoint at = viewport->rect().center();
    constexpr Qt::DropActions kActions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, kActions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, kActions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent dropped(at, kActions, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &dropped);
    settle();
    // Acceptance of the move event is not checked.
    return enter.isAccepted() && dropped.isAccepted();
}

void BenchWindow::clearList() {
    QTest::mouseClick(control<QAbstractButton>(*form_, names::SpeedButton_clear), Qt::LeftButton);
    settle();
}

int BenchWindow::listed() const {
    const std::string_view name = form_->mainForm().outputFormat() == OutputFormat::Wav
                                      ? names::ListBox_input2
                                      : names::ListBox_input;
    return control<ListBox>(*form_, name)->count();
}

// Compares only the count; otherwise it clears the list and adds files of the kind the format
// reads, compressed files for WAV and WAV files for the rest.
void BenchWindow::fillList(int count) {
    if (listed() == count) {
        return;
    }
    clearList();
    addFiles(form_->mainForm().outputFormat() == OutputFormat::Wav ? compressedFiles(count)
                                                                   : wavFiles(count));
}

// Does not settle, so the caller's timing covers Convert alone.
void BenchWindow::convert() {
    QTest::mouseClick(control<QAbstractButton>(*form_, names::SpeedButton_convert), Qt::LeftButton);
}

void settle() {
    // Delivers the posted events first, then handles whatever is pending without blocking.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        // A line such as "VmHWM: 51200 kB" returns 51200 * 1024 = 52428800.
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        // Skips the rest of any other line.
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    // Reached when the file cannot be opened or has no VmHWM line.
    return 0;
}

}  // namespace korvalen::bench
