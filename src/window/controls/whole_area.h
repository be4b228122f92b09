#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace korvalen {

// A check box that toggles on a click anywhere in its rectangle, not only on its mark and
// caption: the whole width it is given is its own, as the user sees it.
class WholeAreaCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    bool hitButton(const QPoint& pos) const override;
};

// A radio button that is checked by a click anywhere in its rectangle.
class WholeAreaRadioButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace korvalen
