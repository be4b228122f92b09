#include "forms/main_window.h"
#include "platform/host.h"
#include "qt/application.h"
#include "qt/seams.h"

int main(int argc, char** argv) {
    // The program reads no arguments: the toolkit sees only the program's name, so none of its
    // own options (-reverse, -stylesheet, ...) can change the window or have a file read.
    char name[] = "korvalen";
    int argumentCount = 1;
    char* arguments[] = {argc > 0 && argv[0] != nullptr ? argv[0] : name, nullptr};
    korvalen::Application application(argumentCount, arguments);
    try {
        korvalen::setUpApplication(application);
        korvalen::SystemHost host;
        korvalen::QtSeams seams;
        korvalen::MainWindow mainWindow(host, seams);
        seams.setWindow(&mainWindow);
        mainWindow.show();
        return korvalen::Application::exec();
    } catch (const std::exception& exception) {
        korvalen::showException(&exception);
    } catch (...) {
        korvalen::showException(nullptr);
    }
    return 1;
}
