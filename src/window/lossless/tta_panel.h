#pragma once

#include "lossless/tta_command.h"
#include "panels/format_panel.h"

class QCheckBox;

namespace korvalen {

// The TTA settings panel, PageControlTTA.
class TtaPanel : public FormatPanel {
    Q_OBJECT
  public:
    explicit TtaPanel(QWidget* parent);

    // The controls' state as the ttaenc line reads it.
    TtaSettings settings() const;
    LineComposer composer(Job& job) const override;
    // A minimised console window while CheckBoxTTA_s is checked, else a normal one.
    ShowCommand showCommand() const override;

  private:
    QCheckBox* CheckBoxTTA_s = nullptr;
    QCheckBox* CheckBoxTTA_u = nullptr;
};

}  // namespace korvalen
