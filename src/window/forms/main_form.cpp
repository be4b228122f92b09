#include "forms/main_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <optional>

#include "aac/faac_panel.h"
#include "aac/nero_panel.h"
#include "controls/build.h"
#include "controls/digits_only.h"
#include "controls/list_box.h"
#include "controls/slider_family.h"
#include "controls/speed_button.h"
#include "controls/tag.h"
#include "decode/decode_panel.h"
#include "formats/file_filter.h"
#include "forms/info_form.h"
#include "forms/long_hints.h"
#include "job/batch.h"
#include "lossless/tta_panel.h"
#include "lossless/wavpack_panel.h"
#include "mp3/lame_panel.h"
#include "panels/format_panel.h"
#include "qt/application.h"
#include "qt/dialogs.h"

namespace korvalen {
namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr const char* kValidationMessage = "入力元のファイル、出力先のフォルダを指定してください。";
constexpr const char* kFolderInstruction = "変換先のフォルダを選択してください";
constexpr const char* kWavFilter = "wavファイル (*.wav)|*.wav";
constexpr const char* kCompressedFilter = "MP3・MP4・WV・TTAファイル|*.mp3;*.mp4;*.wv;*.tta;";

// What a change of format sets besides the panel and the list.
struct FormatRow {
    const char* convertHint;
    const char* filter;
    const char* inputHint;
    const char* outputHint;
};
constexpr FormatRow kFormatRows[kOutputFormatCount] = {
    {"MP3変換を開始します。", kWavFilter, "WAVファイルの参照", "MP3ファイルの出力先を指定"},
    {"AAC変換を開始します。", kWavFilter, "WAVファイルの参照", "AACファイルの出力先を指定"},
    {"AAC変換を開始します。", kWavFilter, "WAVファイルの参照", "AACファイルの出力先を指定"},
    {"WV変換を開始します。", kWavFilter, "WAVファイルの参照", "WVファイルの出力先を指定"},
    {"TTA変換を開始します。", kWavFilter, "WAVファイルの参照", "TTAファイルの出力先を指定"},
    {"WAV変換を開始します。", kCompressedFilter, "MP3・MP4・WV・TTAファイルの参照",
     "WAVファイルの出力先を指定"},
};

// The panel of each format, in the order of ComboBoxFormat's items.
template <typename Panel>
FormatPanel* buildPanel(QWidget* parent) {
    return new Panel(parent);
}
constexpr FormatPanel* (*kPanelFactories[kOutputFormatCount])(QWidget* parent) = {
    buildPanel<LamePanel>,    buildPanel<FaacPanel>, buildPanel<NeroPanel>,
    buildPanel<WavPackPanel>, buildPanel<TtaPanel>,  buildPanel<DecodePanel>};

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

// The "変換状況を確認する" boxes of the panels, all bound to CheckBoxCheckClick.
constexpr const char* kProgressBoxes[] = {"CheckBoxCheck", "CheckBoxAAC_Check", "CheckBoxNeroCheck",
                                          "CheckBoxDecode_check"};

// The change handler of each slider of the family.
void (TMainForm::*handlerOf(SliderHandler handler))(QObject*) {
    switch (handler) {
        case SliderHandler::TrackBarAACChange:
            return &TMainForm::TrackBarAACChange;
        case SliderHandler::TrackBarNeroChange:
            return &TMainForm::TrackBarNeroChange;
        case SliderHandler::TrackBarCBRChange:
            break;
    }
    return &TMainForm::TrackBarCBRChange;
}

}  // namespace

TMainForm::TMainForm(Host& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(645, 423);
    openFilter_ = QString::fromStdString(dialogFilter(kWavFilter));

    buildCommonControls();
    for (int format = 0; format < kOutputFormatCount; ++format) {
        panels_[static_cast<std::size_t>(format)] = kPanelFactories[format](this);
        if (format != 0) {
            panels_[static_cast<std::size_t>(format)]->setVisible(false);
        }
    }
    buildCodecPanel();
    // The input group lies above the panel area, so that its large view covers the panels.
    GroupBox_input->raise();
    GroupBox_input->setAutoFillBackground(true);
    // Tab goes through the inputs, the output folder, the format and its panel, then reaches
    // the three large buttons.
    chainTabOrder(
        {SpeedButtonCodecSearch, SpeedButton_convert, SpeedButton_info, SpeedButton_poweroff});
    connectHandlers();
    bindSharedHandlers();

    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    FormCreate();
}

void TMainForm::buildCommonControls() {
    SpeedButton_convert = new SpeedButton(
        this, "SpeedButton_convert", QStringLiteral(":/icons/convert.svg"), {503, 373, 44, 40});
    SpeedButton_info = new SpeedButton(this, "SpeedButton_info", QStringLiteral(":/icons/info.svg"),
                                       {548, 373, 44, 40});
    SpeedButton_poweroff = new SpeedButton(
        this, "SpeedButton_poweroff", QStringLiteral(":/icons/poweroff.svg"), {593, 373, 44, 40});
    SpeedButton_convert->setToolTip(fromUtf8(kFormatRows[0].convertHint));
    SpeedButton_info->setToolTip(QStringLiteral("Korvalenとは？"));
    SpeedButton_poweroff->setToolTip(QStringLiteral("Korvalenを終了します。"));

    GroupBox_input =
        makeGroupBox(this, "GroupBox_input", QStringLiteral("入力元"), {3, 8, 313, 353});
    ListBox_input = new ListBox(GroupBox_input, "ListBox_input", {8, 24, 264, 325}, true);
    ListBox_input2 = hidden(new ListBox(GroupBox_input, "ListBox_input2", {8, 24, 264, 325}, true));
    SpeedButton_input = new SpeedButton(GroupBox_input, "SpeedButton_input",
                                        QStringLiteral(":/icons/input.svg"), {278, 20, 26, 26});
    SpeedButton_remove = new SpeedButton(GroupBox_input, "SpeedButton_remove",
                                         QStringLiteral(":/icons/remove.svg"), {278, 52, 26, 26});
    SpeedButton_clear = new SpeedButton(GroupBox_input, "SpeedButton_clear",
                                        QStringLiteral(":/icons/clear.svg"), {278, 84, 26, 26});
    SpeedButtonView = new SpeedButton(GroupBox_input, "SpeedButtonView",
                                      QStringLiteral(":/icons/view_large.svg"), {278, 319, 26, 26});
    SpeedButtonView2 =
        hidden(new SpeedButton(GroupBox_input, "SpeedButtonView2",
                               QStringLiteral(":/icons/view_normal.svg"), {278, 319, 26, 26}));
    SpeedButton_input->setToolTip(fromUtf8(kFormatRows[0].inputHint));
    SpeedButton_remove->setToolTip(QStringLiteral("選択アイテムを削除"));
    SpeedButton_clear->setToolTip(QStringLiteral("全てのアイテムを削除"));
    SpeedButtonView->setToolTip(QStringLiteral("大きいサイズ表示に切り替え"));
    SpeedButtonView2->setToolTip(QStringLiteral("通常のサイズ表示に切り替え"));

    GroupBox_output =
        makeGroupBox(this, "GroupBox_output", QStringLiteral("出力先"), {3, 363, 313, 57});
    SpeedButton_output = new SpeedButton(GroupBox_output, "SpeedButton_output",
                                         QStringLiteral(":/icons/output.svg"), {278, 18, 26, 26});
    SpeedButton_output->setToolTip(fromUtf8(kFormatRows[0].outputHint));
    ComboBox_output = new QComboBox(GroupBox_output);
    ComboBox_output->setObjectName(QStringLiteral("ComboBox_output"));
    ComboBox_output->setGeometry(8, 20, 264, 21);
    ComboBox_output->setEditable(true);
    // Only the folder button adds to the history; Enter in the edit adds nothing.
    ComboBox_output->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_output->setDuplicatesEnabled(true);

    auto* formatGroup =
        makeGroupBox(this, "GroupBox5", QStringLiteral("出力形式"), {322, 363, 144, 57});
    SpeedButtonCodec = new SpeedButton(formatGroup, "SpeedButtonCodec",
                                       QStringLiteral(":/icons/codec.svg"), {108, 18, 26, 26});
    SpeedButtonCodec->setToolTip(QStringLiteral("コーデック情報"));
    ComboBoxFormat = makeDropDownList(
        formatGroup, "ComboBoxFormat",
        {QStringLiteral("MP3(LAME)"), QStringLiteral("AAC(FAAC)"), QStringLiteral("AAC(Nero)"),
         QStringLiteral("WV(WavPack)"), QStringLiteral("TTA(TTA)"), QStringLiteral("WAV")},
        0, {8, 20, 94, 21});
}

void TMainForm::buildCodecPanel() {
    PageControl_codec = hidden(new QTabWidget(this));
    PageControl_codec->setObjectName(QStringLiteral("PageControl_codec"));
    PageControl_codec->setGeometry(kPanelLeft, kPanelTop, 315, kPanelHeight);
    QWidget* sheet = addTabSheet(PageControl_codec, "TabSheet16", QStringLiteral("コーデック"));
    auto* group =
        makeGroupBox(sheet, "GroupBox20", QStringLiteral("利用可能コーデック"), {3, 0, 300, 322});
    ListBoxCodec = new ListBox(group, "ListBoxCodec", {8, 20, 281, 252}, false);
    SpeedButtonCodecSearch =
        new SpeedButton(group, "SpeedButtonCodecSearch", QStringLiteral(":/icons/search.svg"),
                        {112, 280, 89, 33}, false);
    SpeedButtonCodecSearch->setText(QStringLiteral(" 再検索"));
    SpeedButtonCodecSearch->setIconSize(QSize(20, 20));
    SpeedButtonCodecSearch->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TMainForm::connectHandlers() {
    const auto on = [this](SpeedButton* button, void (TMainForm::*handler)()) {
        connect(button, &SpeedButton::clicked, this,
                guarded([this, handler] { (this->*handler)(); }));
    };
    on(SpeedButton_convert, &TMainForm::SpeedButton_convertClick);
    on(SpeedButton_info, &TMainForm::SpeedButton_infoClick);
    on(SpeedButton_poweroff, &TMainForm::SpeedButton_poweroffClick);
    on(SpeedButton_input, &TMainForm::SpeedButton_inputClick);
    on(SpeedButton_remove, &TMainForm::SpeedButton_removeClick);
    on(SpeedButton_clear, &TMainForm::SpeedButton_clearClick);
    on(SpeedButtonView, &TMainForm::SpeedButtonViewClick);
    on(SpeedButtonView2, &TMainForm::SpeedButtonViewClick);
    on(SpeedButton_output, &TMainForm::SpeedButton_outputClick);
    on(SpeedButtonCodec, &TMainForm::SpeedButtonCodecClick);
    on(SpeedButtonCodecSearch, &TMainForm::SpeedButtonCodecSearchClick);
    // Picking an item runs the handler, even when it is the item already chosen.
    connect(ComboBoxFormat, &QComboBox::activated, this,
            guarded([this](int) { ComboBoxFormatChange(); }));
}

void TMainForm::bindSharedHandlers() {
    const auto find = [this](const char* name) {
        return findChild<QWidget*>(QString::fromLatin1(name));
    };
    for (const SliderFamilyRow& row : kSliderFamily) {
        if (auto* slider = qobject_cast<QSlider*>(find(row.slider))) {
            connect(slider, &QSlider::valueChanged, this,
                    guarded([this, slider, handler = handlerOf(row.handler)] {
                        (this->*handler)(slider);
                    }));
        }
        for (const char* name : {row.minus, row.plus}) {
            if (auto* button = qobject_cast<QAbstractButton*>(find(name))) {
                connect(button, &QAbstractButton::clicked, this,
                        guarded([this, button] { SpeedButtonSpeed_minusClick(button); }));
            }
        }
    }
    for (const char* name : kProgressBoxes) {
        if (auto* box = qobject_cast<QCheckBox*>(find(name))) {
            connect(box, &QCheckBox::toggled, this,
                    guarded([this, box] { CheckBoxCheckClick(box); }));
        }
    }
}

void TMainForm::FormCreate() {
    SearchCodecs();
    for (const std::string_view name : kDigitsOnlyEdits) {
        if (auto* edit = findChild<QLineEdit*>(fromUtf8(name))) {
            makeDigitsOnly(edit);
        }
    }
    for (const LongHint& hint : kLongHints) {
        if (auto* control = findChild<QWidget*>(fromUtf8(hint.control))) {
            control->setToolTip(fromUtf8(hint.text));
        }
    }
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

void TMainForm::SearchCodecs() {
    const CodecScan scan =
        searchCodecs(host_.programFolder(), hostPathStyle(),
                     [this](const std::string& path) { return host_.fileExists(path); });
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

    writeAndLaunch(host_, batchPath(job.programFolder, job.style), bytes, panel->showCommand());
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
    const QStringList files = Dialogs::openFileNames(this, openFilter_);
    currentList()->addItems(files);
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

void TMainForm::ComboBoxFormatChange() {
    const OutputFormat format = outputFormat();
    for (const std::optional<OutputFormat> panel : kPanelOrder) {
        if (panel) {
            formatPanel(*panel)->setVisible(*panel == format);
        } else {
            PageControl_codec->setVisible(false);
        }
    }

    const FormatRow& row = kFormatRows[static_cast<int>(format)];
    SpeedButton_convert->setToolTip(QString::fromUtf8(row.convertHint));
    openFilter_ = QString::fromStdString(dialogFilter(row.filter));
    SpeedButton_input->setToolTip(QString::fromUtf8(row.inputHint));
    SpeedButton_output->setToolTip(QString::fromUtf8(row.outputHint));

    ListBox_input->setVisible(format != OutputFormat::Wav);
    ListBox_input2->setVisible(format == OutputFormat::Wav);
}

void TMainForm::TrackBarCBRChange(QObject* sender) {
    if (const SliderFamilyRow* row = trackBarCBRChangeRow(tagOf(sender))) {
        showSliderPosition(this, *row);
    }
}

void TMainForm::TrackBarAACChange(QObject* /*sender*/) {
    showSliderPosition(this, *sliderFamilyRow("TrackBarAAC"));
}

void TMainForm::TrackBarNeroChange(QObject* /*sender*/) {
    showSliderPosition(this, *sliderFamilyRow("TrackBarNero"));
}

void TMainForm::SpeedButtonSpeed_minusClick(QObject* sender) {
    if (const std::optional<StepTarget> target = stepButtonTarget(tagOf(sender))) {
        stepSlider(this, *target->row, target->step);
    }
}

void TMainForm::CheckBoxCheckClick(QObject* /*sender*/) {
    const auto* check = findChild<QCheckBox*>(QStringLiteral("CheckBoxCheck"));
    auto* noHistogram = findChild<QCheckBox*>(QStringLiteral("CheckBoxNohist"));
    if (check != nullptr && noHistogram != nullptr) {
        noHistogram->setEnabled(check->isChecked());
    }
}

}  // namespace korvalen
