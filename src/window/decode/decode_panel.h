#pragma once

#include <array>

#include "decode/decode_command.h"
#include "panels/format_panel.h"

class QCheckBox;

namespace korvalen {

// The decoder settings panel, PageControlDecode: the LAME, WavPack and TTA decoders' tabs.
// The Nero decoder has no settings.
class DecodePanel : public FormatPanel {
    Q_OBJECT
  public:
    explicit DecodePanel(QWidget* parent);

    // The controls' state as the decoder lines read it.
    DecodeSettings settings() const;
    LineComposer composer(Job& job) const override;
    // A normal console window while CheckBoxDecode_check is checked, else a minimised one,
    // whatever decoders the lines use.
    ShowCommand showCommand() const override;

  private:
    void buildLameTab();
    void buildWavPackTab();
    void buildTtaTab();

    QCheckBox* CheckBoxDecode_x = nullptr;
    QCheckBox* CheckBoxDecode_t = nullptr;
    QCheckBox* CheckBoxDecode_check = nullptr;
    QTabWidget* PageControl1 = nullptr;
    // The WavPack tab's boxes and the switch each stands for.
    struct WvUnpackBox {
        QCheckBox* box;
        bool WvUnpackOptions::*option;
    };
    std::array<WvUnpackBox, 14> wvUnpackBoxes_{};
    QCheckBox* CheckBoxTTA_decode_d = nullptr;
    QCheckBox* CheckBoxTTA_s_decode = nullptr;
    QCheckBox* CheckBoxTTA_u_decode = nullptr;
};

}  // namespace korvalen
