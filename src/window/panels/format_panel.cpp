/*
 * Places each panel, with its name set, at the panel area's fixed left, top and height, using the
 * caller's width.
 */
#include "panels/format_panel.h"

namespace korvalen {

FormatPanel::FormatPanel(QWidget* parent, const char* name, int width) : QTabWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(kPanelLeft, kPanelTop, width, kPanelHeight);
    setUsesScrollButtons(true);
}

}  // namespace korvalen
