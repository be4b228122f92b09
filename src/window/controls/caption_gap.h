#pragma once

#include <QRect>

class QAbstractButton;

namespace korvalen {

// Where the blanks of a check box's caption that start at character start and run for
// length characters are drawn, in the coordinates of the box's parent: another control laid
// there reads as part of the caption's line.
QRect captionGap(const QAbstractButton* box, int start, int length);

}  // namespace korvalen
