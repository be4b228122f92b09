// Building the main window: the common controls, the panel of each format, the codec panel,
// and the wiring of the window's own handlers. What they do is main_form.cpp's.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScreen>

#include "aac/faac_panel.h"
#include "aac/nero_panel.h"
#include "controls/build.h"
#include "controls/list_box.h"
#include "controls/speed_button.h"
#include "decode/decode_panel.h"
#include "forms/main_form.h"
#include "lossless/tta_panel.h"
#include "lossless/wavpack_panel.h"
#include "mp3/lame_panel.h"
#include "qt/application.h"

namespace korvalen {
namespace {

// The panel of each format, in the order of ComboBoxFormat's items.
template <typename Panel>
FormatPanel* buildPanel(QWidget* parent) {
    return new Panel(parent);
}
constexpr FormatPanel* (*kPanelFactories[kOutputFormatCount])(QWidget* parent) = {
    buildPanel<LamePanel>,    buildPanel<FaacPanel>, buildPanel<NeroPanel>,
    buildPanel<WavPackPanel>, buildPanel<TtaPanel>,  buildPanel<DecodePanel>};

}  // namespace

TMainForm::TMainForm(Host& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(645, 423);

    buildCommonControls();
    showFormatTexts(OutputFormat::Mp3);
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
    SpeedButton_remove->setToolTip(QStringLiteral("選択アイテムを削除"));
    SpeedButton_clear->setToolTip(QStringLiteral("全てのアイテムを削除"));
    SpeedButtonView->setToolTip(QStringLiteral("大きいサイズ表示に切り替え"));
    SpeedButtonView2->setToolTip(QStringLiteral("通常のサイズ表示に切り替え"));

    GroupBox_output =
        makeGroupBox(this, "GroupBox_output", QStringLiteral("出力先"), {3, 363, 313, 57});
    SpeedButton_output = new SpeedButton(GroupBox_output, "SpeedButton_output",
                                         QStringLiteral(":/icons/output.svg"), {278, 18, 26, 26});
    ComboBox_output = new QComboBox(GroupBox_output);
    ComboBox_output->setObjectName(QStringLiteral("ComboBox_output"));
    ComboBox_output->setGeometry(8, 20, 264, 21);
    ComboBox_output->setEditable(true);
    // Only the folder button adds to the history; Enter in the edit adds nothing.
    ComboBox_output->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_output->setDuplicatesEnabled(true);
    // The typed text stays as typed until an entry is picked from the list: a completer would
    // complete it to an entry, or swap it for one that differs only in letter case.
    ComboBox_output->setCompleter(nullptr);
    ComboBox_output->lineEdit()->setAcceptDrops(false);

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
    // A few lines of different lengths, a note why a Codec folder is passed by among them: each
    // is measured, so that the list scrolls to the widest.
    ListBoxCodec->setUniformItemSizes(false);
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
    for (ListBox* list : {ListBox_input, ListBox_input2}) {
        list->acceptFileDrops(
            [this](const std::vector<std::string>& paths) { return ListBox_inputDragOver(paths); },
            [this](const std::vector<std::string>& paths) { return ListBox_inputDragDrop(paths); });
    }
}

}  // namespace korvalen
