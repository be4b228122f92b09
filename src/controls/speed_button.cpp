/*
 * A tool button that is named and placed like the other controls and has an optional icon sized to
 * fit it; it keeps its accessible name in step with its tool tip.
 */
#include "controls/speed_button.h"

#include <QEvent>

namespace korvalen {

SpeedButton::SpeedButton(QWidget* parent, const char* name, const QString& icon, QRect place,
                         bool flat)
    : QToolButton(parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setAutoRaise(flat);
    setFocusPolicy(Qt::TabFocus);
    if (!icon.isEmpty()) {
        setIcon(QIcon(icon));
        // Leaves 4 pixels on each side, so a 28 by 24 button gets a 16 by 16 icon.
        const int side = std::min(place.width(), place.height()) - 8;
        setIconSize(QSize(side, side));
    }
}

bool SpeedButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange) {
        setAccessibleName(toolTip());
    }
    return QToolButton::event(event);
}

}  // namespace korvalen
