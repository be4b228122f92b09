#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace korvalen {

// An up-down control bound to an edit (its associate). It shows its position in the edit as
// plain decimal digits. Whenever its position is read it first adopts the edit's text, if
// that text is a whole number from min to max. A click on an arrow (or the Up and Down keys
// in the edit) reads the position that way, raises changing, then moves the position by the
// increment, stopping at the ends or wrapping round when wrap is on, and writes it back.
class UpDown : public QWidget {
    Q_OBJECT
  public:
    // Placed right beside the edit, as tall as it.
    UpDown(QLineEdit* associate, const char* name, int min, int max, int position);

    int position();
    void setPosition(int position);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setWrap(bool wrap) { wrap_ = wrap; }
    void setIncrement(int increment) { increment_ = increment; }
    QLineEdit* associate() const { return associate_; }

    // What a click on the up (+1) or down (-1) arrow does.
    void step(int direction);

  signals:
    // Raised before a step; a handler may refuse the step by clearing allowChange.
    void changing(bool& allowChange);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void writeAssociate();

    QLineEdit* associate_;
    QToolButton* up_;
    QToolButton* down_;
    int min_;
    int max_;
    int position_;
    int increment_ = 1;
    bool wrap_ = false;
};

}  // namespace korvalen
