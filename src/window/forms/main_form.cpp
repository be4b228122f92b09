// What the main window does: the scan of the Codec folder, the composers of the six formats,
// Convert and the handlers of the common controls. Building the window is main_form_build.cpp's.
#include "forms/main_form.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <algorithm>
#include <optional>

#include "controls/list_box.h"
#include "controls/speed_button.h"
#include "formats/dropped_files.h"
#include "formats/file_filter.h"
#include "forms/info_form.h"
#include "job/batch.h"
#include "panels/format_panel.h"
#include "qt/application.h"
#include "qt/dialogs.h"

namespace korvalen {
namespace {

constexpr const char* kValidationMessage = "入力元のファイル、出力先のフォルダを指定してください。";
constexpr const char* kFolderInstruction = "変換先のフォルダを選択してください";
// A filter of the file-open dialog, which drops follow too, and what it selects, as the
// message after a drop names it.
struct InputFiles {
    const char* filter;
    const char* kind;
};
constexpr InputFiles kWavFiles{"wavファイル (*.wav)|*.wav", "WAVファイル"};
constexpr InputFiles kCompressedFiles{"MP3・MP4・WV・TTAファイル|*.mp3;*.mp4;*.wv;*.tta;",
                                      "MP3・MP4・WV・TTAファイル"};
// Said after a drop that left items out: how many, and what can be dropped.
constexpr const char* kLeftOutMessage =
    "%1個の項目を追加しませんでした。\n追加できるのは%2と、それを含むフォルダです。";
// How many entries of dropped folders are looked at while a drag is over the list.
constexpr std::size_t kDragLookEntries = 1000;

// What a change of format sets besides the panel and the list.
struct FormatRow {
    const char* convertHint;
    const InputFiles* files;
    const char* inputHint;
    const char* outputHint;
};
constexpr FormatRow kFormatRows[kOutputFormatCount] = {
    {"MP3変換を開始します。", &kWavFiles, "WAVファイルの参照", "MP3ファイルの出力先を指定"},
    {"AAC変換を開始します。", &kWavFiles, "WAVファイルの参照", "AACファイルの出力先を指定"},
    {"AAC変換を開始します。", &kWavFiles, "WAVファイルの参照", "AACファイルの出力先を指定"},
    {"WV変換を開始します。", &kWavFiles, "WAVファイルの参照", "WVファイルの出力先を指定"},
    {"TTA変換を開始します。", &kWavFiles, "WAVファイルの参照", "TTAファイルの出力先を指定"},
    {"WAV変換を開始します。", &kCompressedFiles, "MP3・MP4・WV・TTAファイルの参照",
     "WAVファイルの出力先を指定"},
};

// The two views of the input group, told apart by the group's width.
struct InputView {
    int groupWidth;
    int buttonLeft;
    int listWidth;
};
constexpr InputView kNormalView{313, 278, 264};
constexpr InputView kLargeView{635, 600, 586};

// The order in which a format change sets the panels' visibility; no format stands for the
// codec panel, which always closes.
constexpr std::optional<OutputFormat> kPanelOrder[] = {
    OutputFormat::Nero,    OutputFormat::Mp3, OutputFormat::Faac, OutputFormat::Wav,
    OutputFormat::WavPack, std::nullopt,      OutputFormat::Tta};

// The files the file-open dialog of a format selects, and drops onto its list.
const InputFiles& inputFilesOf(OutputFormat format) {
    return *kFormatRows[static_cast<int>(format)].files;
}

}  // namespace

void TMainForm::showFormatTexts(OutputFormat format) {
    const FormatRow& row = kFormatRows[static_cast<int>(format)];
    SpeedButton_convert->setToolTip(QString::fromUtf8(row.convertHint));
    openFilter_ = QString::fromStdString(dialogFilter(row.files->filter));
    SpeedButton_input->setToolTip(QString::fromUtf8(row.inputHint));
    SpeedButton_output->setToolTip(QString::fromUtf8(row.outputHint));
}

void TMainForm::FormCreate() {
    // The panels gave their edits the digits-only style and their controls the long hints as
    // they built them.
    SearchCodecs();
}

OutputFormat TMainForm::outputFormat() const {
    return static_cast<OutputFormat>(ComboBoxFormat->currentIndex());
}

FormatPanel* TMainForm::formatPanel(OutputFormat format) const {
    return panels_[static_cast<std::size_t>(format)];
}

ListBox* TMainForm::currentList() const {
    return outputFormat() == OutputFormat::Wav ? ListBox_input2 : ListBox_input;
}

void TMainForm::addInputFiles(std::vector<std::string> files) {
    currentList()->addUtf8Items(std::move(files));
}

void TMainForm::SearchCodecs() {
    const CodecScan scan = scanCodecs(host_, hostPathStyle());
    QStringList listed;
    for (const std::string& name : scan.listed) {
        listed.append(QString::fromStdString(name));
    }
    ListBoxCodec->clear();
    ListBoxCodec->addItems(listed);
    codecs_ = scan.paths;
}

Job TMainForm::makeJob(const ListBox& list) const {
    Job job;
    job.items = list.itemsUtf8();
    job.outputFolder = ComboBox_output->currentText().toStdString();
    job.codecs = codecs_;
    job.programFolder = host_.programFolder();
    job.style = hostPathStyle();
    return job;
}

std::string TMainForm::composeItem(OutputFormat format, const ListBox& list, int i) {
    Job job = makeJob(list);
    std::string line = formatPanel(format)->composer(job)(static_cast<std::size_t>(i));
    codecs_ = job.codecs;
    return line;
}

std::string TMainForm::ComposeLameCommand(int i) {
    return composeItem(OutputFormat::Mp3, *ListBox_input, i);
}

std::string TMainForm::ComposeFaacCommand(int i) {
    return composeItem(OutputFormat::Faac, *ListBox_input, i);
}

std::string TMainForm::ComposeNeroCommand(int i) {
    return composeItem(OutputFormat::Nero, *ListBox_input, i);
}

std::string TMainForm::ComposeDecodeCommand(int i) {
    return composeItem(OutputFormat::Wav, *ListBox_input2, i);
}

std::string TMainForm::ComposeWavPackCommand(int i) {
    return composeItem(OutputFormat::WavPack, *ListBox_input, i);
}

std::string TMainForm::ComposeTtaCommand(int i) {
    return composeItem(OutputFormat::Tta, *ListBox_input, i);
}

void TMainForm::SpeedButton_convertClick() {
    const OutputFormat format = outputFormat();
    const ListBox* list = currentList();
    if (list->count() == 0 || ComboBox_output->currentText().isEmpty()) {
        Dialogs::message(this, QString::fromLatin1(kApplicationTitle),
                         QString::fromUtf8(kValidationMessage));
        return;
    }
    SearchCodecs();
    Job job = makeJob(*list);
    FormatPanel* panel = formatPanel(format);
    // Composed and encoded before any file is touched: a line the code page cannot hold stops
    // Convert here.
    const std::string bytes =
        composeBatch(host_, job.items.size(), panel->composer(job), job.items, job.style);
    codecs_ = job.codecs;

    writeAndLaunch(host_, batchPath(host_.batchFolder(), job.style), bytes, panel->showCommand());
}

void TMainForm::SpeedButtonCodecClick() {
    for (FormatPanel* panel : panels_) {
        panel->setVisible(false);
    }
    if (!PageControl_codec->isHidden()) {
        PageControl_codec->setVisible(false);
        formatPanel(outputFormat())->setVisible(true);
    } else {
        PageControl_codec->setVisible(true);
    }
}

void TMainForm::SpeedButtonCodecSearchClick() {
    SearchCodecs();
}

void TMainForm::SpeedButton_infoClick() {
    FormInfo = new TFormInfo(this);
    FormInfo->exec();
}

void TMainForm::SpeedButton_poweroffClick() {
    close();
}

void TMainForm::SpeedButton_inputClick() {
    std::vector<std::string> files;
    for (const QString& file : Dialogs::openFileNames(this, openFilter_)) {
        files.push_back(file.toStdString());
    }
    addInputFiles(std::move(files));
}

void TMainForm::SpeedButton_removeClick() {
    currentList()->deleteSelected();
}

void TMainForm::SpeedButton_clearClick() {
    currentList()->clear();
}

void TMainForm::SpeedButtonViewClick() {
    const bool toLarge = GroupBox_input->width() != kLargeView.groupWidth;
    const InputView& view = toLarge ? kLargeView : kNormalView;
    GroupBox_input->resize(view.groupWidth, GroupBox_input->height());
    for (SpeedButton* button : {SpeedButton_clear, SpeedButton_input, SpeedButton_remove,
                                SpeedButtonView, SpeedButtonView2}) {
        button->move(view.buttonLeft, button->y());
    }
    for (ListBox* list : {ListBox_input, ListBox_input2}) {
        list->resize(view.listWidth, list->height());
    }
    SpeedButtonView->setVisible(!toLarge);
    SpeedButtonView2->setVisible(toLarge);
}

void TMainForm::SpeedButton_outputClick() {
    if (const std::optional<QString> folder =
            Dialogs::existingFolder(this, QString::fromUtf8(kFolderInstruction))) {
        ComboBox_output->setEditText(*folder);
    }
    // The history grows at every press, confirmed or not, duplicates and empty text alike.
    const QString text = ComboBox_output->currentText();
    ComboBox_output->addItem(text);
    ComboBox_output->setEditText(text);
}

bool TMainForm::ListBox_inputDragOver(const std::vector<std::string>& paths) {
    return dropWouldAdd(paths, filterPatterns(inputFilesOf(outputFormat()).filter),
                        kDragLookEntries);
}

bool TMainForm::ListBox_inputDragDrop(const std::vector<std::string>& paths) {
    const InputFiles& files = inputFilesOf(outputFormat());
    DroppedFiles dropped = collectDroppedFiles(paths, filterPatterns(files.filter));
    const bool added = !dropped.files.empty();
    // The paths as the system writes them, as the file-open dialog returns them.
    if (const char separator = QDir::separator().toLatin1(); separator != '/') {
        for (std::string& file : dropped.files) {
            std::replace(file.begin(), file.end(), '/', separator);
        }
    }
    addInputFiles(std::move(dropped.files));
    if (dropped.leftOut > 0) {
        // After the drop has ended: the program that the files came from waits for its end.
        const QString text = QString::fromUtf8(kLeftOutMessage)
                                 .arg(dropped.leftOut)
                                 .arg(QString::fromUtf8(files.kind));
        QMetaObject::invokeMethod(
            this,
            [this, text] { Dialogs::message(this, QString::fromLatin1(kApplicationTitle), text); },
            Qt::QueuedConnection);
    }
    return added;
}

void TMainForm::ComboBoxFormatChange() {
    const OutputFormat format = outputFormat();
    for (const std::optional<OutputFormat> panel : kPanelOrder) {
        if (panel) {
            formatPanel(*panel)->setVisible(*panel == format);
        } else {
            PageControl_codec->setVisible(false);
        }
    }

    showFormatTexts(format);

    ListBox_input->setVisible(format != OutputFormat::Wav);
    ListBox_input2->setVisible(format == OutputFormat::Wav);
}

}  // namespace korvalen
