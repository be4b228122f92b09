// The panels not yet described by tables. When a panel's tables and rules move to the form
// library, its block below goes (its include and its case), and the blank lines stay.
#include "panels/toolkit_panels.h"


// AAC(FAAC) and AAC(Nero):
#include "aac/faac_panel.h"
#include "aac/nero_panel.h"

// WV(WavPack):
#include "lossless/wavpack_panel.h"

// WAV:
#include "decode/decode_panel.h"

namespace korvalen {

FormatPanel* buildToolkitPanel(std::string_view pages, QWidget* window) {

    if (pages == "PageControlAAC") {
        return new FaacPanel(window);
    }
    if (pages == "PageControlNero") {
        return new NeroPanel(window);
    }

    if (pages == "PageControlWV") {
        return new WavPackPanel(window);
    }

    if (pages == "PageControlDecode") {
        return new DecodePanel(window);
    }

    return nullptr;
}

}  // namespace korvalen
