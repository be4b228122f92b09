#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "codecs/codec_discovery.h"
#include "codecs/command.h"
#include "formats/output_format.h"
#include "platform/host.h"

class QComboBox;
class QGroupBox;
class QTabWidget;

namespace korvalen {

class FormatPanel;
class ListBox;
class SpeedButton;
class TFormInfo;

// The main window: the input lists and output folder on the left, the settings panel of the
// chosen format (or the codec panel) on the right, the format choice and the three large
// buttons below.
class TMainForm : public QWidget {
    Q_OBJECT
  public:
    // host is what the window asks of the operating system; it must outlive the window.
    explicit TMainForm(Host& host, QWidget* parent = nullptr);

    // The codec path fields, as the last scan (or the Nero composer) left them.
    const CodecPaths& codecPaths() const { return codecs_; }
    OutputFormat outputFormat() const;
    FormatPanel* formatPanel(OutputFormat format) const;

    // Scans for the encoders (the Codec folders, and the PATH on POSIX): refills the codec
    // list and sets the codec path fields.
    void SearchCodecs();

    // The line of item i of the encode list with the MP3 panel's settings.
    std::string ComposeLameCommand(int i);
    // The line of item i of the encode list with the FAAC panel's settings.
    std::string ComposeFaacCommand(int i);
    // The line of item i of the encode list with the Nero panel's settings; it sets the Nero
    // encoder path field to the build the panel chooses.
    std::string ComposeNeroCommand(int i);
    // The line of item i of the decode list with the decoder its extension calls for.
    std::string ComposeDecodeCommand(int i);
    // The line of item i of the encode list with the WavPack panel's settings.
    std::string ComposeWavPackCommand(int i);
    // The line of item i of the encode list with the TTA panel's settings.
    std::string ComposeTtaCommand(int i);

    // What the window's creation does last: scans the Codec folder.
    void FormCreate();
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
    // filter takes, as the add button does, and afterwards says in one message how many
    // dropped items were left out. Answers whether anything was added.
    bool ListBox_inputDragDrop(const std::vector<std::string>& paths);

  private:
    void buildCommonControls();
    void buildCodecPanel();
    void connectHandlers();
    // Gives the convert, input and output buttons the hints of a format and the file-open
    // dialog its filter.
    void showFormatTexts(OutputFormat format);
    // The input list of the current format: the decode list for WAV, else the encode list.
    ListBox* currentList() const;
    // Appends files, full paths as UTF-8, to the input list of the current format.
    void addInputFiles(std::vector<std::string> files);
    Job makeJob(const ListBox& list) const;
    // The line of item i of list with the panel of format, keeping the codec paths it sets.
    std::string composeItem(OutputFormat format, const ListBox& list, int i);

    Host& host_;
    CodecPaths codecs_;
    std::array<FormatPanel*, kOutputFormatCount> panels_{};
    QString openFilter_;
    // The about window last opened, while it exists.
    QPointer<TFormInfo> FormInfo;

    SpeedButton* SpeedButton_convert = nullptr;
    SpeedButton* SpeedButton_info = nullptr;
    SpeedButton* SpeedButton_poweroff = nullptr;
    QGroupBox* GroupBox_input = nullptr;
    SpeedButton* SpeedButton_input = nullptr;
    SpeedButton* SpeedButton_remove = nullptr;
    SpeedButton* SpeedButton_clear = nullptr;
    SpeedButton* SpeedButtonView = nullptr;
    SpeedButton* SpeedButtonView2 = nullptr;
    ListBox* ListBox_input = nullptr;
    ListBox* ListBox_input2 = nullptr;
    QGroupBox* GroupBox_output = nullptr;
    SpeedButton* SpeedButton_output = nullptr;
    QComboBox* ComboBox_output = nullptr;
    SpeedButton* SpeedButtonCodec = nullptr;
    QComboBox* ComboBoxFormat = nullptr;
    QTabWidget* PageControl_codec = nullptr;
    ListBox* ListBoxCodec = nullptr;
    SpeedButton* SpeedButtonCodecSearch = nullptr;
};

}  // namespace korvalen
