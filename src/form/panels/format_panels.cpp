#include "panels/format_panels.h"

namespace korvalen {

// Every format has its panel here; the toolkits build each from its table.
const PanelForm* panelForm(OutputFormat format) {
    switch (format) {
        // MP3(LAME)
        case OutputFormat::Mp3:
            return &kLamePanel;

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

std::string_view panelPages(const PanelForm& panel) {
    return panel.controls.front().parent;
}

}  // namespace korvalen
