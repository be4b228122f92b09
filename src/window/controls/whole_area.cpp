/*
 * Widens each button's hit test to its whole rectangle, beyond mark and caption.
 */
#include "controls/whole_area.h"

namespace korvalen {

bool WholeAreaCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

bool WholeAreaRadioButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

}  // namespace korvalen
