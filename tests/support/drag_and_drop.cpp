/*
 * Plays a drag from another program to a widget as enter, move and drop events sent straight to
 * it, and records whether each was accepted and which action the drop took. Also builds the
 * text/uri-list bytes a file manager offers for its files.
 */
#include "support/drag_and_drop.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>

namespace korvalen::test {

DragAnswer dragAndDrop(QWidget* target, const QMimeData& data, QPoint at, Qt::DropActions actions) {
    DragAnswer answer{};
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    answer.enterTaken = enter.isAccepted();
    QDragMoveEvent move(at + QPoint(1, 1), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    answer.moveTaken = move.isAccepted();
    // The drop carries no pressed button, since the mouse has been released by then.
    QDropEvent drop(at + QPoint(1, 1), actions, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    answer.dropTaken = drop.isAccepted();
    answer.dropAction = drop.dropAction();
    return answer;
}

QByteArray fileUriList(const std::vector<std::string>& paths) {
    QByteArray list;
    for (const std::string& path : paths) {
        // The slash stays unencoded so the path separators survive, other reserved, space and
        // non-ASCII bytes become %XX, and each entry ends in CRLF.
        list += "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n";
    }
    return list;
}

}  // namespace korvalen::test
