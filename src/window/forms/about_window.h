#pragma once

#include <QDialog>

#include "forms/info_form.h"
#include "tables/widget_view.h"

namespace korvalen {

// The about window in Qt: its widgets built from the about form's tables, its rules the about
// form's. Shown modally over the main window; OK frees it.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    // Builds the controls and reads the version from the running executable's file. The
    // seams must outlive the window.
    AboutWindow(QWidget* parent, Seams& seams);
    ~AboutWindow() override;

    TFormInfo& infoForm() { return form_; }

  private:
    WidgetView view_;
    TFormInfo form_;
};

}  // namespace korvalen
