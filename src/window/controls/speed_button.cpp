/*
 * Defines a tool button built with a name, place and optional icon. Its accessible name follows
 * its tooltip, and Return or Enter clicks it.
 */
#include "controls/speed_button.h"

#include <QEvent>
#include <QKeyEvent>

namespace korvalen {

SpeedButton::SpeedButton(QWidget* parent, const char* name, const QString& icon, QRect place,
                         bool flat)
    : QToolButton(parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setAutoRaise(flat);
    // Tab gives it focus, but a mouse click does not.
    setFocusPolicy(Qt::TabFocus);
    if (!icon.isEmpty()) {
        setIcon(QIcon(icon));
        // The icon is inset by 4 pixels on each side: a 22×22 button shows a 14×14 icon.
        const int side = std::min(place.width(), place.height()) - 8;
        setIconSize(QSize(side, side));
    }
}

bool SpeedButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange) {
        // Any later tooltip replaces an accessible name set before it; a button whose tooltip
        // never changes keeps the name it was given.
        setAccessibleName(toolTip());
    }
    return QToolButton::event(event);
}

void SpeedButton::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked out, so keypad Enter counts as plain while Shift or Ctrl with
    // Enter does not.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        click();
        return;
    }
    // Other keys, Space among them, get the default tool button handling.
    QToolButton::keyPressEvent(event);
}

}  // namespace korvalen
