#include "panels/format_panel.h"

namespace korvalen {
namespace {

// A format whose panel is not built yet: an empty page control under its name.
class EmptyPanel : public FormatPanel {
  public:
    using FormatPanel::FormatPanel;
    LineComposer composer(Job&) const override {
        return [](std::size_t) { return std::string(); };
    }
};

}  // namespace

FormatPanel::FormatPanel(QWidget* parent, const char* name, int width) : QTabWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(kPanelLeft, kPanelTop, width, kPanelHeight);
    setUsesScrollButtons(true);
}

FormatPanel* createEmptyPanel(QWidget* parent, const char* name, int width) {
    return new EmptyPanel(parent, name, width);
}

FormatPanel* createFormatPanel(OutputFormat format, QWidget* parent) {
    switch (format) {
        case OutputFormat::Mp3:
            return createLamePanel(parent);
        case OutputFormat::Faac:
            return createFaacPanel(parent);
        case OutputFormat::Nero:
            return createNeroPanel(parent);
        case OutputFormat::WavPack:
            return createWavPackPanel(parent);
        case OutputFormat::Tta:
            return createTtaPanel(parent);
        case OutputFormat::Wav:
            return createDecodePanel(parent);
    }
    return nullptr;
}

}  // namespace korvalen
