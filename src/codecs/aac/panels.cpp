/*
 * Two factories that each pass the parent, a page name and a number to createEmptyPanel.
 */
#include "app/format_panel.h"

namespace korvalen {

FormatPanel* createFaacPanel(QWidget* parent) {
    return createEmptyPanel(parent, "PageControlAAC", 315);
}

FormatPanel* createNeroPanel(QWidget* parent) {
    return createEmptyPanel(parent, "PageControlNero", 315);
}

}  // namespace korvalen
