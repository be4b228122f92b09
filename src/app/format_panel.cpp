/*
 * Builds the tab page that holds each output format's settings and turns a job's items into one
 * command line each through that page's composer. createFormatPanel chooses the page by format:
 * MP3 gets its own panel, and every other listed format gets an EmptyPanel whose composer yields
 * an empty line for any item.
 */
#include "app/format_panel.h"

#include "codecs/mp3/lame_panel.h"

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

// Gets the composer once for the job, then calls it with each index from 0 to size-1, so there is
// one line per item, in item order.
std::vector<std::string> FormatPanel::composeAll(Job& job) const {
    const LineComposer compose = composer(job);
    std::vector<std::string> lines;
    lines.reserve(job.items.size());
    for (std::size_t i = 0; i < job.items.size(); ++i) {
        lines.push_back(compose(i));
    }
    return lines;
}

FormatPanel* createFormatPanel(OutputFormat format, QWidget* parent) {
    switch (format) {
        case OutputFormat::Mp3:
            return new LamePanel(parent);
        case OutputFormat::Faac:
            return new EmptyPanel(parent, "PageControlAAC", 315);
        case OutputFormat::Nero:
            return new EmptyPanel(parent, "PageControlNero", 315);
        case OutputFormat::WavPack:
            return new EmptyPanel(parent, "PageControlWV", 315);
        case OutputFormat::Tta:
            return new EmptyPanel(parent, "PageControlTTA", 314);
        case OutputFormat::Wav:
            return new EmptyPanel(parent, "PageControlDecode", 315);
    }
    // Reached only for a format value outside the cases above; the caller then gets no panel.
    return nullptr;
}

}  // namespace korvalen
