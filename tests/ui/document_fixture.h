// A main window with a folder of its own for puzzle files, and the ways the document tests
// write, read and play.
#pragma once

#include "model/atomic_file.h"
#include "model/zy_definition.h"
#include "tests/ui/modal_script.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/document_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        Window = ShowMainWindow();
    }

    QString PathOf(const QString& Name) const { return Dir.filePath(Name); }

    // The small puzzle of the document files: 2 rows, 3 columns, cell (0, 0) painted black.
    static void SmallPuzzle(TZyGame& Game, const std::string& Title) {
        TZyDefinition Definition;
        MakePuzzle(Definition, Title, {"2", "1"}, {"1", "1", "1"});
        Game.Assign(&Definition);
        Game.SetCells(0, 0, csBlack);
    }
    QByteArray WriteDocument(const QString& Name, const std::string& Title) {
        TZyGame Game;
        SmallPuzzle(Game, Title);
        const QByteArray Bytes = QByteArray::fromStdString(Game.FileText());
        WriteBytes(Name, Bytes);
        return Bytes;
    }
    void WriteBytes(const QString& Name, const QByteArray& Bytes) {
        QFile File(PathOf(Name));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        ASSERT_EQ(File.write(Bytes), Bytes.size());
    }
    QByteArray ReadBytes(const QString& Name) const {
        QFile File(PathOf(Name));
        if (!File.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return File.readAll();
    }
    // What the window's game would write now.
    QByteArray GameText() const { return QByteArray::fromStdString(Window->Game().FileText()); }
    QStringList Files() const {
        return QDir(Dir.path())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Runs a menu item as the user does.
    void Trigger(const char* Item) {
        auto* Action = Window->findChild<QAction*>(QString::fromLatin1(Item));
        ASSERT_NE(Action, nullptr) << Item;
        Action->trigger();
    }
    // Opens a file through File|Open (nothing else may ask anything).
    void Open(const QString& Name) {
        TModalScript Script;
        Script.File(Choose(PathOf(Name)));
        Trigger("mnuFileOpen");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        ASSERT_EQ(Window->Parts().Document->FileName(), PathOf(Name));
    }
    // Paints a gray board cell black with a left press: the document is modified.
    void Paint(int Row, int Col) {
        const int L = Window->Grid()->Options().LightsShown() ? 1 : 0;
        ASSERT_EQ(Window->Game().Cells(Row, Col), csGray);
        Click(*Window->Grid(), CellCentre(*Window->Grid(), Col + 1 + L, Row + 1 + L),
              Qt::LeftButton);
        ASSERT_EQ(Window->Game().Cells(Row, Col), csBlack);
        ASSERT_TRUE(Window->Parts().Document->Modified());
    }

    // Runs File|Exit inside the application's event loop, as the program does; answers
    // whether it ended that loop.
    bool ExitEndsTheProgram() {
        QTimer::singleShot(0, qApp, [this] {
            Trigger("mnuFileExit");
            // An event loop started after the application was told to exit ends at once, with
            // -1; otherwise this one ends the application's loop with a code of its own.
            QEventLoop Probe;
            QTimer::singleShot(0, &Probe, [&Probe] { Probe.exit(1); });
            if (Probe.exec() == 1)
                QCoreApplication::exit(99);
        });
        return QCoreApplication::exec() == 0;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TfrmDuRovaza> Window;
};

// Makes every save fail at one step with an errno for as long as it lives.
class TSaveFault {
public:
    TSaveFault(TSaveStep Step, int Errno) {
        SetSaveFaultHook([Step, Errno](TSaveStep At) { return At == Step ? Errno : 0; });
    }
    ~TSaveFault() { SetSaveFaultHook({}); }
    TSaveFault(const TSaveFault&) = delete;
    TSaveFault& operator=(const TSaveFault&) = delete;
};
