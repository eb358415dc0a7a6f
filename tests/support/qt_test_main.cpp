// The main of the window tests: one application object of the program's own kind for the whole
// run, headless (offscreen) unless a platform was chosen.
#include "ui/dialogs/zy_application.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing a test does reaches the settings of the user running it.
    QStandardPaths::setTestModeEnabled(true);
    TZyApplication Application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
