#pragma once

#include <span>
#include <string>

#include "base/form.h"

namespace korvalen {

// The about window, FormInfo: its caption and fixed client size, centred over its owner.
extern const Window kAboutWindow;
// Its controls, in the order of declaration; the OK button is the first that Tab reaches.
extern const std::span<const Control> kInfoFormControls;

// The about window's rules: the program's name and version, thanks to the LAME project with a
// link to its page, and buttons that open our web page and a new mail to us.
class TFormInfo : public Form {
  public:
    TFormInfo(FormView& view, Seams& seams);

    // What the window's creation does once its controls are built: LabelVer shows "Ver " and
    // the version of the executable file, read from the file.
    void FormCreate(const std::string& executablePath);

    // The link is blue and underlined while the mouse is over it.
    void LabelURLMouseEnter();
    void LabelURLMouseLeave();
    void LabelURLClick();
    void SpeedButtonWebClick();
    void SpeedButtonMailClick();
    // Closes the window; the toolkit frees it.
    void ButtonOKClick();
};

}  // namespace korvalen
