#pragma once

#include <QPointer>
#include <QWidget>

#include "forms/main_form.h"
#include "platform/host.h"
#include "tables/widget_view.h"

namespace korvalen {

class AboutWindow;

// The main window in Qt: its widgets built from the main form's tables, its rules the main
// form's (mainForm()). What is Qt's own stays here: the window's frame, drops onto the input
// lists, and the panels not yet described by tables, which it builds itself.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    // host is what the window asks of the operating system, seams its dialogs and links; both
    // must outlive the window.
    MainWindow(Host& host, Seams& seams, QWidget* parent = nullptr);
    ~MainWindow() override;

    TMainForm& mainForm() { return form_; }
    const TMainForm& mainForm() const { return form_; }
    // The page control of a format's panel.
    QWidget* panelWidget(OutputFormat format) const;
    // The control of a row of the tables, named or not; null for a name no row has.
    QWidget* control(std::string_view name) const;

  private:
    void showAboutWindow();

    Seams& seams_;
    WidgetView view_;
    TMainForm form_;
    // The about window last opened, while it exists.
    QPointer<AboutWindow> FormInfo;
};

}  // namespace korvalen
