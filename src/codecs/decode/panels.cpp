/*
 * One factory passing the parent, a page name and a number to createEmptyPanel.
 */
#include "app/format_panel.h"

namespace korvalen {

FormatPanel* createDecodePanel(QWidget* parent) {
    return createEmptyPanel(parent, "PageControlDecode", 315);
}

}  // namespace korvalen
