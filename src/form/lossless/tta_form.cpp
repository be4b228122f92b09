// The TTA settings panel, PageControlTTA: one tab with the two boxes of the ttaenc line.
#include "lossless/tta_form.h"

#include "panels/format_panels.h"

namespace korvalen {
namespace {

// The upper box is " -s ", the lower " -u "; the line writes " -u " first.
constexpr Control kTtaControls[] = {
    page(names::TabSheet17, names::PageControlTTA, "基本設定"),
    frame(names::GroupBox17, names::TabSheet17, "操作オプション", {3, 0, 300, 70}),
    checkBox(names::CheckBoxTTA_s, names::GroupBox17, "出力中状況は最小化する", {8, 20, 284, 17}),
    checkBox(names::CheckBoxTTA_u, names::GroupBox17, "入力ファイルを変換後削除する",
             {8, 43, 284, 17}),
};

LineComposer composeTta(const FormView& view, Job& job) {
    return [settings = readTtaSettings(view), &job](std::size_t i) {
        return composeTtaCommand(settings, job, i);
    };
}

// A minimised console window while CheckBoxTTA_s is checked, else a normal one.
ShowCommand ttaShowCommand(const FormView& view) {
    return view.checked(names::CheckBoxTTA_s) ? ShowCommand::Minimized : ShowCommand::Normal;
}

}  // namespace

TtaSettings readTtaSettings(const FormView& view) {
    return {.silent = view.checked(names::CheckBoxTTA_s),
            .deleteInput = view.checked(names::CheckBoxTTA_u)};
}

const PanelForm kTtaPanel{kTtaControls, {}, composeTta, ttaShowCommand};

}  // namespace korvalen
