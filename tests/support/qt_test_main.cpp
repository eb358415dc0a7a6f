// The main of the window tests: one application object of the program's own kind for the whole
// run, headless (offscreen) unless a platform was chosen.
#include "ui/dialogs/zy_application.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows keep records of solved puzzles in the user's data folder: the tests' go to a
    // folder of their own, gone after the run.
    QTemporaryDir Data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(Data.path()));
    // Nothing a test does reaches the settings of the user running it.
    QStandardPaths::setTestModeEnabled(true);
    // The tests drive Qt's own file dialog, whatever the desktop's would be.
    qputenv("DUROVAZA_QT_FILE_DIALOG", "1");
    TZyApplication Application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
