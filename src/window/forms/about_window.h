#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace korvalen {

class SpeedButton;

// The about window: the program's name and version, thanks to the LAME project with a link
// to its page, and buttons that open our web page and a new mail to us. Shown modally over
// the main window; OK frees it.
class TFormInfo : public QDialog {
    Q_OBJECT
  public:
    // Builds the controls and reads the version from the running executable's file.
    explicit TFormInfo(QWidget* parent);

    void LabelURLMouseEnter();
    void LabelURLMouseLeave();
    void LabelURLClick();
    void SpeedButtonWebClick();
    void SpeedButtonMailClick();
    void ButtonOKClick();

  protected:
    // The link label's mouse enter, leave and click.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPushButton* ButtonOK = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* LabelURL = nullptr;
    SpeedButton* SpeedButtonWeb = nullptr;
    SpeedButton* SpeedButtonMail = nullptr;
    QLabel* LabelVer = nullptr;
};

}  // namespace korvalen
