#include "qt/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace korvalen {

struct Dialogs::State {
    bool scripted = false;
    std::deque<QStringList> openAnswers;
    // The folder browser's answers; an unconfirmed one is a cancel.
    struct FolderAnswer {
        bool confirmed;
        QString folder;
    };
    std::deque<FolderAnswer> folderAnswers;
    std::vector<Message> messages;
    QString lastOpenFilter;
    QString lastFolderInstruction;
    int openFileDialogs = 0;
};

Dialogs::State& Dialogs::state() {
    static State instance;
    return instance;
}

QStringList Dialogs::openFileNames(QWidget* parent, const QString& filter) {
    State& s = state();
    s.lastOpenFilter = filter;
    ++s.openFileDialogs;
    if (s.scripted) {
        if (s.openAnswers.empty()) {
            return {};
        }
        QStringList answer = s.openAnswers.front();
        s.openAnswers.pop_front();
        return answer;
    }
    // No initial folder and no title: the system's defaults. The dialog checks that the
    // chosen files and their folder exist.
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // Each filter shows its description alone; its patterns still choose the files.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    // The paths as the system writes them, so that a file name is found after the last
    // separator on every system.
    QStringList files = dialog.selectedFiles();
    for (QString& file : files) {
        file = QDir::toNativeSeparators(file);
    }
    return files;
}

std::optional<QString> Dialogs::existingFolder(QWidget* parent, const QString& instruction) {
    State& s = state();
    s.lastFolderInstruction = instruction;
    if (s.scripted) {
        if (s.folderAnswers.empty()) {
            return std::nullopt;
        }
        const State::FolderAnswer answer = s.folderAnswers.front();
        s.folderAnswers.pop_front();
        if (!answer.confirmed) {
            return std::nullopt;
        }
        return answer.folder;
    }
    QFileDialog dialog(parent, instruction);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::LookIn, instruction);
    dialog.setSizeGripEnabled(true);
    // Qt's own dialog on every platform: a native one would bring its own new-folder button
    // and show the instruction only as its title.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Choosing only: no folder is made, renamed or deleted here. Read-only takes that from
    // the menus; Qt's own dialog also shows a new-folder button, which goes.
    dialog.setOption(QFileDialog::ReadOnly, true);
    if (auto* newFolder = dialog.findChild<QWidget*>(QStringLiteral("newFolderButton"))) {
        newFolder->hide();
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

void Dialogs::message(QWidget* parent, const QString& title, const QString& text) {
    State& s = state();
    if (s.scripted) {
        s.messages.push_back({Icon::None, title, text});
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void Dialogs::stopMessage(QWidget* parent, const QString& title, const QString& text) {
    State& s = state();
    if (s.scripted) {
        s.messages.push_back({Icon::Stop, title, text});
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void Dialogs::setScripted(bool scripted) {
    state().scripted = scripted;
}

void Dialogs::setNextOpenFileNames(const QStringList& files) {
    state().openAnswers.push_back(files);
}

void Dialogs::setNextFolder(std::optional<QString> folder) {
    state().folderAnswers.push_back({folder.has_value(), folder.value_or(QString())});
}

const std::vector<Dialogs::Message>& Dialogs::messages() {
    return state().messages;
}

void Dialogs::clearMessages() {
    State& s = state();
    s.messages.clear();
    s.openAnswers.clear();
    s.folderAnswers.clear();
    s.openFileDialogs = 0;
}

QString Dialogs::lastOpenFilter() {
    return state().lastOpenFilter;
}

QString Dialogs::lastFolderInstruction() {
    return state().lastFolderInstruction;
}

int Dialogs::openFileDialogCount() {
    return state().openFileDialogs;
}

}  // namespace korvalen
