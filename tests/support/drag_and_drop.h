#pragma once

// Drags from another program, as the system delivers them to a widget.

#include <QMimeData>
#include <QWidget>
#include <string>
#include <vector>

namespace korvalen::test {

// What a file manager offers for the files it drags.
inline constexpr Qt::DropActions kFileManagerActions =
    Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// What the widget answered to a drag that came in, moved over it and was dropped.
struct DragAnswer {
    bool enterTaken;
    bool moveTaken;
    bool dropTaken;
    Qt::DropAction dropAction;
};

// Drags data onto the point of the widget and drops it there. The drop is delivered even when
// the drag was refused, to show that it then changes nothing.
DragAnswer dragAndDrop(QWidget* target, const QMimeData& data, QPoint at,
                       Qt::DropActions actions = kFileManagerActions);

// The drag's list of URLs for files, as a file manager writes it: each path's bytes,
// percent-encoded, whether UTF-8 or not.
QByteArray fileUriList(const std::vector<std::string>& paths);

}  // namespace korvalen::test
