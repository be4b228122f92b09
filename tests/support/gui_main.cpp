#include <gtest/gtest.h>

#include "qt/application.h"
#include "qt/desktop.h"
#include "qt/dialogs.h"

// The window tests run in one application object set up as the program's own; dialogs
// answer from the test's script, and messages and opened links are recorded.
// Qt draws offscreen unless told otherwise; a display, where there is one, serves the
// terminals that the end-to-end tests launch.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    korvalen::Application application(argc, argv);
    korvalen::setUpApplication(application);
    korvalen::Dialogs::setScripted(true);
    korvalen::Desktop::setRecording(true);
    return RUN_ALL_TESTS();
}
