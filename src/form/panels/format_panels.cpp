#include "panels/format_panels.h"

namespace korvalen {

// A panel moves here by returning its own below; the toolkits then build it from its table.
const PanelForm* panelForm(OutputFormat format) {
    switch (format) {
        // MP3(LAME): built by the toolkit (src/window/mp3) until it moves here.
        case OutputFormat::Mp3:
            return nullptr;

        // AAC(FAAC)
        case OutputFormat::Faac:
            return &kFaacPanel;

        // AAC(Nero)
        case OutputFormat::Nero:
            return &kNeroPanel;

        // WV(WavPack)
        case OutputFormat::WavPack:
            return &kWavPackPanel;

        // TTA(TTA)
        case OutputFormat::Tta:
            return &kTtaPanel;

        // WAV
        case OutputFormat::Wav:
            return &kDecodePanel;
    }
    return nullptr;
}

}  // namespace korvalen
