/*
 * Finds where part of a check box or radio button caption is drawn. It asks the style for the
 * contents rectangle that follows the indicator, then uses font advances to find the slice's left
 * edge and width. The result spans the box's full height.
 */
#include "controls/caption_gap.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

namespace korvalen {

QRect captionGap(const QAbstractButton* box, int start, int length) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const QFontMetrics metrics(box->font());
    const QString text = box->text();
    // For text "Use   kbps" with start 4, left is the contents' left edge plus the width of "Use
    // ", and width is the width of the characters that follow from there.
    const int left = contents.left() + metrics.horizontalAdvance(text.left(start));
    const int width = metrics.horizontalAdvance(text.mid(start, length));
    return {box->mapToParent(QPoint(left, 0)), QSize(width, box->height())};
}

}  // namespace korvalen
