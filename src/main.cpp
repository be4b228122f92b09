#include "app/main_form.h"
#include "platform/host.h"
#include "platform/qt/application.h"

int main(int argc, char** argv) {
    korvalen::Application application(argc, argv);
    try {
        korvalen::setUpApplication(application);
        korvalen::SystemHost host;
        korvalen::TMainForm mainForm(host);
        mainForm.show();
        korvalen::Application::exec();
    } catch (const std::exception& exception) {
        korvalen::showException(&exception);
    } catch (...) {
        korvalen::showException(nullptr);
    }
    return 0;
}
