#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace korvalen {

// The dialogs a person answers. The program shows the real ones; tests switch to scripted
// answers given in advance, and every message is recorded instead of shown.
class Dialogs {
  public:
    enum class Icon { None, Stop };
    struct Message {
        Icon icon;
        QString title;
        QString text;
    };

    // The file-open dialog: several existing files may be chosen. filter is in Qt's form
    // ("description (patterns)"); the dialog shows each description without the part in
    // parentheses at its end. An empty result means the dialog was cancelled.
    static QStringList openFileNames(QWidget* parent, const QString& filter);
    // The folder browser with an instruction text; only folders can be chosen. No value
    // means it was cancelled.
    static std::optional<QString> existingFolder(QWidget* parent, const QString& instruction);
    // A plain message box with one OK button.
    static void message(QWidget* parent, const QString& title, const QString& text);
    // A message box with a stop icon.
    static void stopMessage(QWidget* parent, const QString& title, const QString& text);

    // Test side.
    static void setScripted(bool scripted);
    static void setNextOpenFileNames(const QStringList& files);  // empty: cancel
    static void setNextFolder(std::optional<QString> folder);    // nothing: cancel
    static const std::vector<Message>& messages();
    static void clearMessages();
    // The filter and instruction of the last dialogs asked for.
    static QString lastOpenFilter();
    static QString lastFolderInstruction();
    static int openFileDialogCount();

  private:
    struct State;
    static State& state();
};

}  // namespace korvalen
