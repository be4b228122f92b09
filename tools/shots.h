#pragma once

#include <string_view>

#include "base/names.h"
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
    std::string_view sheet;
};

// Every picture, the same on each toolkit's window.
inline constexpr Shot kShots[] = {
    {"main-window", View::MainWindow, OutputFormat::Mp3, names::TabSheet1},
    {"about-window", View::AboutWindow, OutputFormat::Mp3, names::TabSheet1},
    {"codec-panel", View::CodecPanel, OutputFormat::Mp3, {}},
    {"panel-mp3-basic", View::Panel, OutputFormat::Mp3, names::TabSheet1},
    {"panel-mp3-quality", View::Panel, OutputFormat::Mp3, names::TabSheet2},
    {"panel-mp3-options-advanced", View::Panel, OutputFormat::Mp3, names::TabSheet9},
    {"panel-mp3-options-header", View::Panel, OutputFormat::Mp3, names::TabSheet10},
    {"panel-mp3-options-other", View::Panel, OutputFormat::Mp3, names::TabSheet11},
    {"panel-faac-basic", View::Panel, OutputFormat::Faac, names::TabSheet5},
    {"panel-faac-options", View::Panel, OutputFormat::Faac, names::TabSheet7},
    {"panel-nero-basic", View::Panel, OutputFormat::Nero, names::TabSheet19},
    {"panel-nero-options", View::Panel, OutputFormat::Nero, names::TabSheet20},
    {"panel-wavpack-basic", View::Panel, OutputFormat::WavPack, names::TabSheet12},
    {"panel-wavpack-quality", View::Panel, OutputFormat::WavPack, names::TabSheet13},
    {"panel-wavpack-options", View::Panel, OutputFormat::WavPack, names::TabSheet15},
    {"panel-tta", View::Panel, OutputFormat::Tta, names::TabSheet17},
    {"panel-decode-lame", View::Panel, OutputFormat::Wav, names::TabSheet8},
    {"panel-decode-wavpack-advanced", View::Panel, OutputFormat::Wav, names::TabSheet6},
    {"panel-decode-wavpack-operation", View::Panel, OutputFormat::Wav, names::TabSheet14},
    {"panel-decode-tta", View::Panel, OutputFormat::Wav, names::TabSheet18},
};

}  // namespace korvalen::shots
