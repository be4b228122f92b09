#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/form.h"
#include "codecs/codec_discovery.h"
#include "formats/output_format.h"
#include "panels/format_panels.h"
#include "platform/host.h"

namespace korvalen {

// The main window: its caption and fixed client size.
extern const Window kMainWindow;
// The main window's own controls: the input group, the output folder, the format choice, the
// three large buttons, the page control of each format's panel and the codec panel.
extern const std::span<const Control> kMainFormControls;

// The page control of a format's panel.
std::string_view panelPages(OutputFormat format);

// The main window's rules, MainForm: the handlers of its common controls, the scan for the
// encoders, Convert and the composers of the six formats, over the view of its controls. The
// codec path fields and the file-open dialog's filter are its own.
class TMainForm : public Form {
  public:
    // host is what the window asks of the operating system. The view, the seams and the host
    // must outlive the form. The panels whose tables are here come with it.
    TMainForm(FormView& view, Seams& seams, Host& host);

    // The codec path fields, as the last scan (or the Nero composer) left them.
    const CodecPaths& codecPaths() const { return codecs_; }
    // The item index of ComboBoxFormat.
    OutputFormat outputFormat() const;
    // The filter of the file-open dialog OpenDialog_input, "description|patterns".
    const std::string& openFilter() const { return openFilter_; }

    // What the window's creation does last: scans for the encoders.
    void FormCreate();
    // Scans for the encoders (the Codec folders, and the PATH on POSIX): refills the codec list
    // and sets the codec path fields.
    void SearchCodecs();

    // The line of item i of the encode list with the MP3 panel's settings.
    std::string ComposeLameCommand(int i);
    // ... with the FAAC panel's settings.
    std::string ComposeFaacCommand(int i);
    // ... with the Nero panel's settings; sets the Nero encoder path field to the build the
    // panel chooses.
    std::string ComposeNeroCommand(int i);
    // ... with the WavPack panel's settings.
    std::string ComposeWavPackCommand(int i);
    // ... with the TTA panel's settings.
    std::string ComposeTtaCommand(int i);
    // The line of item i of the decode list with the decoder its extension calls for.
    std::string ComposeDecodeCommand(int i);

    // The composer of a format's panel for one Convert of job, and how its batch opens.
    LineComposer composer(OutputFormat format, Job& job);
    ShowCommand showCommand(OutputFormat format) const;

    void SpeedButton_convertClick();
    void SpeedButtonCodecClick();
    void SpeedButtonCodecSearchClick();
    // Opens a new about window and returns when it closes.
    void SpeedButton_infoClick();
    void SpeedButton_poweroffClick();
    void SpeedButton_inputClick();
    void SpeedButton_removeClick();
    void SpeedButton_clearClick();
    void SpeedButtonViewClick();
    void SpeedButton_outputClick();
    void ComboBoxFormatChange();
    // Files and folders dragged over the input list shown: whether the current format's
    // filter takes any of them, looking only so far into folders.
    bool ListBox_inputDragOver(const std::vector<std::string>& paths);
    // Files and folders dropped onto the input list shown: appends what the current format's
    // filter takes, as the add button does, and once the drop is over says in one message how
    // many dropped items were left out. Answers whether anything was added.
    bool ListBox_inputDragDrop(const std::vector<std::string>& paths);

  private:
    // The input list of the current format: the decode list for WAV, else the encode list.
    std::string_view currentList() const;
    Job makeJob(std::string_view list) const;
    // The line of item i of list with the panel of format, keeping the codec paths it sets.
    std::string composeItem(OutputFormat format, std::string_view list, int i);
    // Gives the convert, input and output buttons the hints of a format and the file-open
    // dialog its filter.
    void showFormatTexts(OutputFormat format);

    Host& host_;
    CodecPaths codecs_;
    std::string openFilter_;
};

}  // namespace korvalen
