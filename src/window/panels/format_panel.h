#pragma once

#include <QTabWidget>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "codecs/command.h"
#include "platform/host.h"

namespace korvalen {

// Composes the line of item i of a job.
using LineComposer = std::function<std::string(std::size_t i)>;

// The settings panel of one output format: a page control in the panel area. It builds its
// controls, owns their handlers and reads them into its format's settings.
class FormatPanel : public QTabWidget {
    Q_OBJECT
  public:
    FormatPanel(QWidget* parent, const char* name, int width);

    // The composer of this format for one Convert; the controls are read once. A composer
    // may change job.codecs (the Nero encoder path it chooses).
    virtual LineComposer composer(Job& job) const = 0;

    // How the console window of this format's batch opens, as the panel's own "変換状況を確認する"
    // or "出力中状況は最小化する" box says.
    virtual ShowCommand showCommand() const = 0;
};

// The place of the panel area in the main window.
inline constexpr int kPanelLeft = 322;
inline constexpr int kPanelTop = 8;
inline constexpr int kPanelHeight = 353;

}  // namespace korvalen
