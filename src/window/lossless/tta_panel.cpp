/*
 * Builds the TTA panel's single tab of two check boxes and turns their state into TtaSettings.
 * composer hands those settings to composeTtaCommand for each job item, and showCommand picks the
 * console window state from the first check box.
 */
#include "lossless/tta_panel.h"

#include "controls/build.h"

namespace korvalen {

TtaPanel::TtaPanel(QWidget* parent) : FormatPanel(parent, "PageControlTTA", 314) {
    QWidget* sheet = addTabSheet(this, "TabSheet17", QStringLiteral("基本設定"));
    auto* operation =
        makeGroupBox(sheet, "GroupBox17", QStringLiteral("操作オプション"), {3, 0, 300, 70});
    CheckBoxTTA_s = makeCheckBox(operation, "CheckBoxTTA_s",
                                 QStringLiteral("出力中状況は最小化する"), {8, 20, 284, 17});
    CheckBoxTTA_u = makeCheckBox(operation, "CheckBoxTTA_u",
                                 QStringLiteral("入力ファイルを変換後削除する"), {8, 43, 284, 17});
}

TtaSettings TtaPanel::settings() const {
    return {.silent = CheckBoxTTA_s->isChecked(), .deleteInput = CheckBoxTTA_u->isChecked()};
}

LineComposer TtaPanel::composer(Job& job) const {
    // The settings are read once, when the composer is made, so later clicks do not change its
    // lines. job is held by reference and must outlive the composer.
    return [settings = settings(), &job](std::size_t i) {
        return composeTtaCommand(settings, job, i);
    };
}

ShowCommand TtaPanel::showCommand() const {
    return CheckBoxTTA_s->isChecked() ? ShowCommand::Minimized : ShowCommand::Normal;
}

}  // namespace korvalen
