// The main window's rules: the scan for the encoders, the composers of the six formats,
// Convert and the handlers of the common controls. Its table is main_form_table.cpp's.
#include "forms/main_form.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "formats/dropped_files.h"
#include "formats/file_filter.h"
#include "job/batch.h"
#include "lang/catalog.h"

namespace korvalen {
namespace {

constexpr std::string_view kValidationMessage =
    N_("入力元のファイル、出力先のフォルダを指定してください。");
constexpr std::string_view kFolderInstruction = N_("変換先のフォルダを選択してください");

// A filter of the file-open dialog, which drops follow too, and what it selects, as the
// message after a drop names it.
struct InputFiles {
    std::string_view filter;
    std::string_view kind;
};
constexpr InputFiles kWavFiles{N_("wavファイル (*.wav)|*.wav"), N_("WAVファイル")};
constexpr InputFiles kCompressedFiles{N_("MP3・MP4・WV・TTAファイル|*.mp3;*.mp4;*.wv;*.tta;"),
                                      N_("MP3・MP4・WV・TTAファイル")};

// Said after a drop that left items out: how many, of those how many could not be read, and
// what can be dropped when others were left out for what they are.
std::string leftOutMessage(std::size_t count, std::size_t unreadable, std::string_view kind) {
    std::string text = lang::fillIn(lang::translate(N_("{}個の項目を追加しませんでした。\n")),
                                    {std::to_string(count)});
    if (unreadable == count) {
        return text.append(lang::translate(N_("読み取れないファイルまたはフォルダです。")));
    }
    if (unreadable > 0) {
        text += lang::fillIn(
            lang::translate(N_("そのうち{}個は読み取れないファイルまたはフォルダです。")),
            {std::to_string(unreadable)});
    }
    return text + lang::fillIn(lang::translate(N_("追加できるのは{}と、それを含むフォルダです。")),
                               {lang::translate(kind)});
}
// How many entries of dropped folders are looked at while a drag is over the list.
constexpr std::size_t kDragLookEntries = 1000;

// What a change of format sets besides the panel and the list.
struct FormatRow {
    std::string_view convertHint;
    const InputFiles* files;
    std::string_view inputHint;
    std::string_view outputHint;
};
constexpr FormatRow kFormatRows[kOutputFormatCount] = {
    {N_("MP3変換を開始します。"), &kWavFiles, N_("WAVファイルの参照"),
     N_("MP3ファイルの出力先を指定")},
    {N_("AAC変換を開始します。"), &kWavFiles, N_("WAVファイルの参照"),
     N_("AACファイルの出力先を指定")},
    {N_("AAC変換を開始します。"), &kWavFiles, N_("WAVファイルの参照"),
     N_("AACファイルの出力先を指定")},
    {N_("WV変換を開始します。"), &kWavFiles, N_("WAVファイルの参照"),
     N_("WVファイルの出力先を指定")},
    {N_("TTA変換を開始します。"), &kWavFiles, N_("WAVファイルの参照"),
     N_("TTAファイルの出力先を指定")},
    {N_("WAV変換を開始します。"), &kCompressedFiles, N_("MP3・MP4・WV・TTAファイルの参照"),
     N_("WAVファイルの出力先を指定")},
};

// The page control of each format's panel, in the order of ComboBoxFormat's items.
constexpr std::string_view kPanelNames[kOutputFormatCount] = {
    names::PageControlConfig, names::PageControlAAC, names::PageControlNero,
    names::PageControlWV,     names::PageControlTTA, names::PageControlDecode};
constexpr std::string_view kCodecPanel = names::PageControl_codec;

// The order in which a format change sets the panels' visibility; no format stands for the
// codec panel, which always closes.
constexpr std::optional<OutputFormat> kPanelOrder[] = {
    OutputFormat::Nero,    OutputFormat::Mp3, OutputFormat::Faac, OutputFormat::Wav,
    OutputFormat::WavPack, std::nullopt,      OutputFormat::Tta};

// The two views of the input group, told apart by the group's width.
struct InputView {
    int groupWidth;
    int buttonLeft;
    int listWidth;
};
constexpr InputView kNormalView{313, 278, 264};
constexpr InputView kLargeView{635, 600, 586};
constexpr std::string_view kViewButtons[] = {names::SpeedButton_clear, names::SpeedButton_input,
                                             names::SpeedButton_remove, names::SpeedButtonView,
                                             names::SpeedButtonView2};
constexpr std::string_view kInputLists[] = {names::ListBox_input, names::ListBox_input2};

const FormatRow& formatRow(OutputFormat format) {
    return kFormatRows[static_cast<std::size_t>(format)];
}

template <auto Handler>
void on(Form& form, const Control& /*sender*/) {
    (static_cast<TMainForm&>(form).*Handler)();
}

constexpr Binding kMainFormBindings[] = {
    {names::SpeedButton_convert, Event::Click, on<&TMainForm::SpeedButton_convertClick>},
    {names::SpeedButton_info, Event::Click, on<&TMainForm::SpeedButton_infoClick>},
    {names::SpeedButton_poweroff, Event::Click, on<&TMainForm::SpeedButton_poweroffClick>},
    {names::SpeedButton_input, Event::Click, on<&TMainForm::SpeedButton_inputClick>},
    {names::SpeedButton_remove, Event::Click, on<&TMainForm::SpeedButton_removeClick>},
    {names::SpeedButton_clear, Event::Click, on<&TMainForm::SpeedButton_clearClick>},
    {names::SpeedButtonView, Event::Click, on<&TMainForm::SpeedButtonViewClick>},
    {names::SpeedButtonView2, Event::Click, on<&TMainForm::SpeedButtonViewClick>},
    {names::SpeedButton_output, Event::Click, on<&TMainForm::SpeedButton_outputClick>},
    {names::SpeedButtonCodec, Event::Click, on<&TMainForm::SpeedButtonCodecClick>},
    {names::SpeedButtonCodecSearch, Event::Click, on<&TMainForm::SpeedButtonCodecSearchClick>},
    // Picking an item runs it, even when it is the item already chosen.
    {names::ComboBoxFormat, Event::Change, on<&TMainForm::ComboBoxFormatChange>},
};

}  // namespace

std::string_view panelPages(OutputFormat format) {
    return kPanelNames[static_cast<std::size_t>(format)];
}

TMainForm::TMainForm(FormView& view, Seams& seams, Host& host)
    : Form(view, seams), host_(host), openFilter_(lang::translate(kWavFiles.filter)) {
    addTable(kMainFormControls);
    addBindings(kMainFormBindings);
    for (int format = 0; format < kOutputFormatCount; ++format) {
        if (const PanelForm* panel = panelForm(static_cast<OutputFormat>(format))) {
            addTable(panel->controls);
            addBindings(panel->bindings);
        }
    }
}

OutputFormat TMainForm::outputFormat() const {
    return static_cast<OutputFormat>(view().itemIndex(names::ComboBoxFormat));
}

void TMainForm::showFormatTexts(OutputFormat format) {
    const FormatRow& row = formatRow(format);
    view().setHint(names::SpeedButton_convert, lang::translate(row.convertHint));
    openFilter_ = lang::translate(row.files->filter);
    view().setHint(names::SpeedButton_input, lang::translate(row.inputHint));
    view().setHint(names::SpeedButton_output, lang::translate(row.outputHint));
}

void TMainForm::FormCreate() {
    // The tables gave the edits their digits-only style and the controls their long hints.
    SearchCodecs();
}

void TMainForm::SearchCodecs() {
    CodecScan scan = scanCodecs(host_, hostPathStyle());
    view().clearItems(names::ListBoxCodec);
    view().addItems(names::ListBoxCodec, std::move(scan.listed));
    codecs_ = scan.paths;
}

std::string_view TMainForm::currentList() const {
    return outputFormat() == OutputFormat::Wav ? names::ListBox_input2 : names::ListBox_input;
}

Job TMainForm::makeJob(std::string_view list) const {
    Job job;
    job.items = view().items(list);
    job.outputFolder = view().text(names::ComboBox_output);
    job.codecs = codecs_;
    job.programFolder = host_.programFolder();
    job.style = hostPathStyle();
    return job;
}

LineComposer TMainForm::composer(OutputFormat format, Job& job) {
    if (const PanelForm* panel = panelForm(format)) {
        return panel->composer(view(), job);
    }
    throw std::logic_error("no panel composes the lines of format " +
                           std::to_string(static_cast<int>(format)));
}

ShowCommand TMainForm::showCommand(OutputFormat format) const {
    if (const PanelForm* panel = panelForm(format)) {
        return panel->showCommand(view());
    }
    return ShowCommand::Normal;
}

std::string TMainForm::composeItem(OutputFormat format, std::string_view list, int i) {
    Job job = makeJob(list);
    std::string line = composer(format, job)(static_cast<std::size_t>(i));
    codecs_ = job.codecs;
    return line;
}

std::string TMainForm::ComposeLameCommand(int i) {
    return composeItem(OutputFormat::Mp3, names::ListBox_input, i);
}

std::string TMainForm::ComposeFaacCommand(int i) {
    return composeItem(OutputFormat::Faac, names::ListBox_input, i);
}

std::string TMainForm::ComposeNeroCommand(int i) {
    return composeItem(OutputFormat::Nero, names::ListBox_input, i);
}

std::string TMainForm::ComposeWavPackCommand(int i) {
    return composeItem(OutputFormat::WavPack, names::ListBox_input, i);
}

std::string TMainForm::ComposeTtaCommand(int i) {
    return composeItem(OutputFormat::Tta, names::ListBox_input, i);
}

std::string TMainForm::ComposeDecodeCommand(int i) {
    return composeItem(OutputFormat::Wav, names::ListBox_input2, i);
}

void TMainForm::SpeedButton_convertClick() {
    const OutputFormat format = outputFormat();
    const std::string_view list = currentList();
    if (view().itemCount(list) == 0 || view().text(names::ComboBox_output).empty()) {
        seams().message(lang::translate(kValidationMessage));
        return;
    }
    SearchCodecs();
    Job job = makeJob(list);
    // Composed and encoded before any file is touched: a line the code page cannot hold stops
    // Convert here.
    const std::string bytes =
        composeBatch(host_, job.items.size(), composer(format, job), job.items, job.style);
    codecs_ = job.codecs;

    writeAndLaunch(host_, batchPath(host_.batchFolder(), job.style), bytes, showCommand(format));
}

void TMainForm::SpeedButtonCodecClick() {
    for (const std::string_view panel : kPanelNames) {
        view().setVisible(panel, false);
    }
    if (view().visible(kCodecPanel)) {
        view().setVisible(kCodecPanel, false);
        view().setVisible(panelPages(outputFormat()), true);
    } else {
        view().setVisible(kCodecPanel, true);
    }
}

void TMainForm::SpeedButtonCodecSearchClick() {
    SearchCodecs();
}

void TMainForm::SpeedButton_infoClick() {
    view().showAboutWindow();
}

void TMainForm::SpeedButton_poweroffClick() {
    view().close();
}

void TMainForm::SpeedButton_inputClick() {
    view().addItems(currentList(), seams().openFiles(openFilter_));
}

void TMainForm::SpeedButton_removeClick() {
    view().deleteSelectedItems(currentList());
}

void TMainForm::SpeedButton_clearClick() {
    view().clearItems(currentList());
}

void TMainForm::SpeedButtonViewClick() {
    Place group = view().place(names::GroupBox_input);
    const bool toLarge = group.width != kLargeView.groupWidth;
    const InputView& size = toLarge ? kLargeView : kNormalView;
    group.width = size.groupWidth;
    view().setPlace(names::GroupBox_input, group);
    for (const std::string_view button : kViewButtons) {
        Place place = view().place(button);
        place.left = size.buttonLeft;
        view().setPlace(button, place);
    }
    for (const std::string_view list : kInputLists) {
        Place place = view().place(list);
        place.width = size.listWidth;
        view().setPlace(list, place);
    }
    view().setVisible(names::SpeedButtonView, !toLarge);
    view().setVisible(names::SpeedButtonView2, toLarge);
}

void TMainForm::SpeedButton_outputClick() {
    if (const std::optional<std::string> folder =
            seams().chooseFolder(lang::translate(kFolderInstruction))) {
        view().setText(names::ComboBox_output, *folder);
    }
    // The history grows at every press, confirmed or not, duplicates and empty text alike.
    view().addItems(names::ComboBox_output, {view().text(names::ComboBox_output)});
}

bool TMainForm::ListBox_inputDragOver(const std::vector<std::string>& paths) {
    return dropWouldAdd(paths, filterPatterns(formatRow(outputFormat()).files->filter),
                        kDragLookEntries);
}

bool TMainForm::ListBox_inputDragDrop(const std::vector<std::string>& paths) {
    const InputFiles& files = *formatRow(outputFormat()).files;
    DroppedFiles dropped = collectDroppedFiles(paths, filterPatterns(files.filter));
    const bool added = !dropped.files.empty();
    // The paths as the system writes them, as the file-open dialog returns them.
    if (hostPathStyle() == PathStyle::Windows) {
        for (std::string& file : dropped.files) {
            std::replace(file.begin(), file.end(), '/', '\\');
        }
    }
    view().addItems(currentList(), std::move(dropped.files));
    if (dropped.leftOut > 0) {
        // After the drop has ended: the program that the files came from waits for its end.
        view().runLater([this, text = leftOutMessage(dropped.leftOut, dropped.unreadable,
                                                     files.kind)] { seams().message(text); });
    }
    return added;
}

void TMainForm::ComboBoxFormatChange() {
    const OutputFormat format = outputFormat();
    for (const std::optional<OutputFormat> panel : kPanelOrder) {
        if (panel) {
            view().setVisible(panelPages(*panel), *panel == format);
        } else {
            view().setVisible(kCodecPanel, false);
        }
    }

    showFormatTexts(format);

    view().setVisible(names::ListBox_input, format != OutputFormat::Wav);
    view().setVisible(names::ListBox_input2, format == OutputFormat::Wav);
}

}  // namespace korvalen
