/*
 * Two factories that each hand createEmptyPanel the parent, a page name and a number, which differ
 * between them.
 */
#include "app/format_panel.h"

namespace korvalen {

FormatPanel* createWavPackPanel(QWidget* parent) {
    return createEmptyPanel(parent, "PageControlWV", 315);
}

FormatPanel* createTtaPanel(QWidget* parent) {
    return createEmptyPanel(parent, "PageControlTTA", 314);
}

}  // namespace korvalen
