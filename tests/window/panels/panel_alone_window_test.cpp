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

#include "controls/digits_only.h"
#include "mp3/lame_hints.h"
#include "mp3/lame_panel.h"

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
        made.codecs.lame = "/c/lame";
        made.codecs.ttaEnc = "/c/ttaenc";
        made.codecs.wavPack = "/c/wavpack";
        made.programFolder = "/p/";
        made.style = PathStyle::Posix;
        return made;
    }

    QWidget window;
    Panel* panel;
};

using LamePanelAlone = PanelAlone<LamePanel>;

TEST_F(LamePanelAlone, ItsStepButtonsMoveTheSliderAndRewriteTheLabel) {
    auto* slider = find<QSlider>("TrackBarCBR");
    find<QAbstractButton>("SpeedButtonCBR_plus")->click();
    EXPECT_EQ(slider->value(), 9);
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), "160kbps");
    slider->setValue(slider->maximum());
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), "320kbps");
    EXPECT_FALSE(find<QWidget>("SpeedButtonCBR_plus")->isEnabled());
    find<QAbstractButton>("SpeedButtonSpeed_minus")->click();
    EXPECT_EQ(find<QLabel>("LabelLame_q")->text(), "     4");
}

TEST_F(LamePanelAlone, ItsProgressBoxGatesTheHistogramBoxAndChoosesTheWindow) {
    auto* check = find<QCheckBox>("CheckBoxCheck");
    EXPECT_EQ(panel->showCommand(), ShowCommand::Normal);
    check->setChecked(false);
    EXPECT_FALSE(find<QWidget>("CheckBoxNohist")->isEnabled());
    EXPECT_EQ(panel->showCommand(), ShowCommand::Minimized);
    check->setChecked(true);
    EXPECT_TRUE(find<QWidget>("CheckBoxNohist")->isEnabled());
}

TEST_F(LamePanelAlone, ItsControlsCarryTheLongHintsAndItsEditsTakeDigitsOnly) {
    EXPECT_EQ(find<QRadioButton>("RadioButtonABR")->toolTip().toStdString(),
              lame_hints::RadioButtonABR);
    EXPECT_EQ(find<QWidget>("ComboBoxDe_emphasis")->toolTip().toStdString(),
              lame_hints::ComboBoxDe_emphasis);
    for (const char* edit : {"EditABR", "EditCBR_format", "EditATH"}) {
        EXPECT_TRUE(isDigitsOnly(find<QLineEdit>(edit))) << edit;
    }
}

TEST_F(LamePanelAlone, ItsComposerReadsTheJobItIsGiven) {
    Job made = job();
    EXPECT_EQ(panel->composer(made)(0),
              "\"/c/lame\" -b 128 -q 5 -m j -e n --replaygain-fast \"/m/song.wav\" "
              "\"/out/song.mp3\"");
}

}  // namespace
}  // namespace korvalen
