#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace korvalen {

// An up-down control bound to an edit (its associate), placed right beside it: two arrows
// that step the number in the edit. A click on an arrow, or the Up or Down key in the edit,
// raises stepRequested, and the up-down steps on its own: the position is read as position()
// reads it, changing is raised, the position moves by the increment, stopping at the ends or
// wrapping round, and is written back into the edit. Built from a table, it leaves the step
// to the form library's up-down rule instead (leaveStepsToRules).
class UpDown : public QWidget {
    Q_OBJECT
  public:
    // Placed right beside the edit, as tall as it.
    UpDown(QLineEdit* associate, const char* name, int min, int max, int position);

    // The position after adopting the edit's text, if that text is a whole number from min to
    // max.
    int position();
    // The position as it is held, without looking at the edit.
    int storedPosition() const { return position_; }
    // Keeps the position within min and max and writes it into the edit.
    void setPosition(int position);
    // Holds the position within min and max, leaving the edit alone.
    void storePosition(int position);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setWrap(bool wrap) { wrap_ = wrap; }
    void setIncrement(int increment) { increment_ = increment; }
    QLineEdit* associate() const { return associate_; }

    // Only raises stepRequested from now on; the rules step it.
    void leaveStepsToRules();
    // What a click on the up (+1) or down (-1) arrow does when it steps on its own.
    void step(int direction);

  signals:
    // A click on an arrow (+1 up, -1 down), or the Up or Down key in the edit.
    void stepRequested(int direction);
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
    QMetaObject::Connection ownSteps_;
};

}  // namespace korvalen
