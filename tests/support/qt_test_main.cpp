// The main of the window tests: one application object of the program's own kind for the whole
// run, headless (offscreen) unless a platform was chosen.
#include "ui/dialogs/zy_application.h"

#include "ui/dialogs/play_records.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing a test does reaches the settings of the user running it.
    QStandardPaths::setTestModeEnabled(true);
    // Each run keeps its records of solved puzzles apart, in a folder gone after the run: runs
    // side by side never see each other's best times.
    QTemporaryDir Data;
    TPlayRecords::SetDefaultFileName(QDir(Data.path()).filePath(QStringLiteral("records.json")));
    TZyApplication Application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
