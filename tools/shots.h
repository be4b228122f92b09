#pragma once

#include "formats/output_format.h"

namespace korvalen::shots {

// What a picture shows: a tab sheet of a format's panel (the sheet's page controls brought
// to the front), or one of the three whole views.
enum class View { Panel, MainWindow, CodecPanel, AboutWindow };

// A picture of the guide, named without the toolkit's prefix and file extension.
struct Shot {
    const char* name;
    View view;
    OutputFormat format;
    const char* sheet;
};

// Every picture, the same on each toolkit's window.
inline constexpr Shot kShots[] = {
    {"main-window", View::MainWindow, OutputFormat::Mp3, "TabSheet1"},
    {"about-window", View::AboutWindow, OutputFormat::Mp3, "TabSheet1"},
    {"codec-panel", View::CodecPanel, OutputFormat::Mp3, nullptr},
    {"panel-mp3-basic", View::Panel, OutputFormat::Mp3, "TabSheet1"},
    {"panel-mp3-quality", View::Panel, OutputFormat::Mp3, "TabSheet2"},
    {"panel-mp3-options-advanced", View::Panel, OutputFormat::Mp3, "TabSheet9"},
    {"panel-mp3-options-header", View::Panel, OutputFormat::Mp3, "TabSheet10"},
    {"panel-mp3-options-other", View::Panel, OutputFormat::Mp3, "TabSheet11"},
    {"panel-faac-basic", View::Panel, OutputFormat::Faac, "TabSheet5"},
    {"panel-faac-options", View::Panel, OutputFormat::Faac, "TabSheet7"},
    {"panel-nero-basic", View::Panel, OutputFormat::Nero, "TabSheet19"},
    {"panel-nero-options", View::Panel, OutputFormat::Nero, "TabSheet20"},
    {"panel-wavpack-basic", View::Panel, OutputFormat::WavPack, "TabSheet12"},
    {"panel-wavpack-quality", View::Panel, OutputFormat::WavPack, "TabSheet13"},
    {"panel-wavpack-options", View::Panel, OutputFormat::WavPack, "TabSheet15"},
    {"panel-tta", View::Panel, OutputFormat::Tta, "TabSheet17"},
    {"panel-decode-lame", View::Panel, OutputFormat::Wav, "TabSheet8"},
    {"panel-decode-wavpack-advanced", View::Panel, OutputFormat::Wav, "TabSheet6"},
    {"panel-decode-wavpack-operation", View::Panel, OutputFormat::Wav, "TabSheet14"},
    {"panel-decode-tta", View::Panel, OutputFormat::Wav, "TabSheet18"},
};

}  // namespace korvalen::shots
