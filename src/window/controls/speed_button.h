#pragma once

#include <QToolButton>

namespace korvalen {

// A button that carries a picture (and at most a short caption) and is told apart by its
// Tag. A flat one draws no border until the mouse is over it. Its hint is also its
// accessible name, since the picture alone says nothing to a screen reader. Tab reaches it;
// Space, Enter and Return press it.
class SpeedButton : public QToolButton {
    Q_OBJECT
  public:
    SpeedButton(QWidget* parent, const char* name, const QString& icon, QRect place,
                bool flat = true);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace korvalen
