#include "panels/format_panels.h"

namespace korvalen {

// A panel moves here by returning its own below; the toolkits then build it from its table.
const PanelForm* panelForm(OutputFormat format) {
    switch (format) {
        // MP3(LAME)
        case OutputFormat::Mp3:
            return &kLamePanel;

        // AAC(FAAC): built by the toolkit (src/window/aac).
        case OutputFormat::Faac:
            return nullptr;

        // AAC(Nero): built by the toolkit (src/window/aac).
        case OutputFormat::Nero:
            return nullptr;

        // WV(WavPack): built by the toolkit (src/window/lossless).
        case OutputFormat::WavPack:
            return nullptr;

        // TTA(TTA)
        case OutputFormat::Tta:
            return &kTtaPanel;

        // WAV: built by the toolkit (src/window/decode).
        case OutputFormat::Wav:
            return nullptr;
    }
    return nullptr;
}

}  // namespace korvalen
