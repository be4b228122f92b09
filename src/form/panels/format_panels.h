#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "base/control.h"
#include "base/form.h"
#include "codecs/command.h"
#include "formats/output_format.h"
#include "platform/host.h"

namespace korvalen {

// Composes the line of item i of a job.
using LineComposer = std::function<std::string(std::size_t i)>;

// The settings panel of one output format, as the form library holds it. Its Pages control is
// a row of the main window's table (the panel area); its table holds everything inside.
struct PanelForm {
    std::span<const Control> controls;
    std::span<const Binding> bindings;
    // The format's composer for one Convert: the controls are read once, now. It may change
    // job.codecs (the Nero encoder path it chooses).
    LineComposer (*composer)(const FormView& view, Job& job);
    // How the console window of the format's batch opens, as the panel's own box says.
    ShowCommand (*showCommand)(const FormView& view);
};

// The panels whose tables and rules are here, each defined in its format's folder.
extern const PanelForm kLamePanel;     // mp3/
extern const PanelForm kFaacPanel;     // aac/
extern const PanelForm kNeroPanel;     // aac/
extern const PanelForm kWavPackPanel;  // lossless/
extern const PanelForm kTtaPanel;      // lossless/
extern const PanelForm kDecodePanel;   // decode/

// The panel of a format; null only for a value outside the enumeration.
const PanelForm* panelForm(OutputFormat format);

// The name of the Pages control that holds a panel's pages.
std::string_view panelPages(const PanelForm& panel);

}  // namespace korvalen
