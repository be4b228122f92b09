// The panels not yet described by tables. When a panel's tables and rules move to the form
// library, its block below goes (its include and its case), and the blank lines stay.
#include "panels/toolkit_panels.h"

// MP3(LAME):
#include "mp3/lame_panel.h"

namespace korvalen {

FormatPanel* buildToolkitPanel(std::string_view pages, QWidget* window) {
    if (pages == "PageControlConfig") {
        return new LamePanel(window);
    }

    return nullptr;
}

}  // namespace korvalen
