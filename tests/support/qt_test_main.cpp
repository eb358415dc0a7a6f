// The main of the window tests: one application object of the program's own kind for the whole
// run, headless (offscreen) unless a platform was chosen.
#include "ui/dialogs/zy_application.h"

#include "ui/dialogs/play_records.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing a test does reaches the settings or the records of solved puzzles of the user
    // running it, nor those of an earlier run: the test folders of QStandardPaths (~/.qttest)
    // lie in a home of the run's own, gone after it.
    QTemporaryDir Home;
    qputenv("HOME", QFile::encodeName(Home.path()));
    QStandardPaths::setTestModeEnabled(true);
    // The tests drive Qt's own file dialog, whatever the desktop's would be.
    qputenv("DUROVAZA_QT_FILE_DIALOG", "1");
    // Each run keeps its records of solved puzzles apart, in a folder gone after the run: runs
    // side by side never see each other's best times.
    QTemporaryDir Data;
    TPlayRecords::SetDefaultFileName(QDir(Data.path()).filePath(QStringLiteral("records.json")));
    TZyApplication Application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
