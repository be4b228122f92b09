/*
 * Adapts the window's Seams interface to Qt. UTF-8 string_views become QStrings and are passed to
 * Dialogs or Desktop; the answers are turned back into std::string, which is UTF-8. Every dialog
 * opens over window_, except showError, which passes no parent.
 */
#include "qt/seams.h"

#include <QUrl>

#include "formats/file_filter.h"
#include "qt/application.h"
#include "qt/desktop.h"
#include "qt/dialogs.h"

namespace korvalen {
namespace {

QString qText(std::string_view text) {
    // A string_view need not end in a null character, so its length is passed explicitly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The filter goes through dialogFilter before it reaches the dialog. A cancelled dialog returns an
// empty list, which yields an empty vector.
std::vector<std::string> QtSeams::openFiles(std::string_view filter) {
    std::vector<std::string> files;
    for (const QString& file :
         Dialogs::openFileNames(window_, QString::fromStdString(dialogFilter(filter)))) {
        files.push_back(file.toStdString());
    }
    return files;
}

std::optional<std::string> QtSeams::chooseFolder(std::string_view instruction) {
    if (const std::optional<QString> folder =
            Dialogs::existingFolder(window_, qText(instruction))) {
        return folder->toStdString();
    }
    return std::nullopt;
}

void QtSeams::message(std::string_view text) {
    Dialogs::message(window_, QString::fromLatin1(kApplicationTitle), qText(text));
}

// No parent here, unlike message: the stop box is not tied to window_, which may also be null.
void QtSeams::showError(std::string_view text) {
    Dialogs::stopMessage(nullptr, QString::fromLatin1(kApplicationTitle), qText(text));
}

void QtSeams::openLink(std::string_view url) {
    // The subject of a mail link goes as it is written; QUrl encodes it as the desktop needs.
    Desktop::openUrl(QUrl(qText(url)));
}

}  // namespace korvalen
