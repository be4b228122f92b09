// What is Qt's own of the decode panel: each box as wide as its mark and its whole caption.
#include <QCheckBox>

#include "base/names.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

using DecodePanelLooks = test::GuiTest;

TEST_F(DecodePanelLooks, EveryShownCaptionFitsItsControl) {
    pickFormat(OutputFormat::Wav);
    for (QCheckBox* box : find<QWidget>(names::PageControlDecode)->findChildren<QCheckBox*>()) {
        if (!box->isHidden()) {
            EXPECT_LE(box->sizeHint().width(), box->width()) << box->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace korvalen
