// The panels built on their own, without the main window: each wires its own controls, so its
// sliders, step buttons, progress box, hints and digits-only edits work as in the window, and
// its composer reads a job that the test makes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <memory>

#include "aac/faac_panel.h"
#include "aac/nero_panel.h"
#include "controls/digits_only.h"
#include "decode/decode_panel.h"
#include "lossless/wavpack_panel.h"

namespace korvalen {
namespace {

// One panel on a window of its own, as large as the main window.
template <typename Panel>
class PanelAlone : public testing::Test {
  protected:
    PanelAlone() : panel(new Panel(&window)) {
        window.resize(645, 423);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <typename T>
    T* find(const char* name) const {
        T* control = panel->template findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << name;
        }
        return control;
    }

    // A job of one item, /m/song.wav or as given, to the output folder /out, in the POSIX style.
    static Job job(const char* item = "/m/song.wav") {
        Job made;
        made.items = {item};
        made.outputFolder = "/out";
        made.codecs.ttaEnc = "/c/ttaenc";
        made.codecs.wavPack = "/c/wavpack";
        made.programFolder = "/p/";
        made.style = PathStyle::Posix;
        return made;
    }

    QWidget window;
    Panel* panel;
};

using WavPackPanelAlone = PanelAlone<WavPackPanel>;

TEST_F(WavPackPanelAlone, ItsNoiseShapingStepsReachTheLine) {
    find<QRadioButton>("RadioButtonWV_hybrid")->click();
    find<QAbstractButton>("SpeedButtonWV_sn_plus")->click();
    EXPECT_EQ(find<QLabel>("LabelWV_sn")->text(), "0.1");
    Job made = job();
    EXPECT_EQ(panel->composer(made)(0),
              "\"/c/wavpack\" -b320 -s0.1 -j1 \"/m/song.wav\" -o \"/out/song.wv\"");
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditWV")));
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditWV_blocksize")));
}

TEST_F(WavPackPanelAlone, ItsMinimiseBoxMinimisesTheWindow) {
    EXPECT_EQ(panel->showCommand(), ShowCommand::Normal);
    find<QCheckBox>("CheckBoxWV_q")->setChecked(true);
    EXPECT_EQ(panel->showCommand(), ShowCommand::Minimized);
}

using FaacPanelAlone = PanelAlone<FaacPanel>;

TEST_F(FaacPanelAlone, ItsQualitySliderStepsByItsButtons) {
    find<QAbstractButton>("SpeedButtonAAC_right")->click();
    EXPECT_EQ(find<QSlider>("TrackBarAAC")->value(), 101);
    EXPECT_EQ(find<QLabel>("LabelAAC")->text(), "101");
    EXPECT_EQ(find<QWidget>("CheckBoxTNS")->toolTip().toStdString(), FaacPanel::kTnsHint);
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditAAC_abr")));
}

using NeroPanelAlone = PanelAlone<NeroPanel>;

TEST_F(NeroPanelAlone, ItsBitrateSliderStepsByItsButtons) {
    find<QAbstractButton>("SpeedButtonNero_minus")->click();
    EXPECT_EQ(find<QSlider>("TrackBarNero")->value(), 127);
    EXPECT_EQ(find<QLabel>("LabelNero")->text(), "127kbps");
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditNeroVBR_true")));
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditNero2pass")));
}

using DecodePanelAlone = PanelAlone<DecodePanel>;

TEST_F(DecodePanelAlone, ItsComposerPicksTheDecoderByTheExtension) {
    Job made = job("/m/song.tta");
    EXPECT_EQ(panel->composer(made)(0), "\"/c/ttaenc\" -d  \"/m/song.tta\" \"/out/song.wav\"");
    find<QCheckBox>("CheckBoxDecode_check")->setChecked(false);
    EXPECT_EQ(panel->showCommand(), ShowCommand::Minimized);
}

}  // namespace
}  // namespace korvalen
