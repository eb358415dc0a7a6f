// The Help menu: the two help texts and the about box, each shown over the main window until
// the user closes it.
#include "tests/ui/modal_script.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/zy_about.h"
#include "ui/dialogs/zy_help.h"
#include "ui/window/game_host.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct THelpCase {
    const char* Item;
    const char* Class;
    const char* Title;
    QString FirstLine; // help: the memo's first line; about: the name label
    int LineCount;     // help: the memo's line count
};

const THelpCase HelpCases[] = {
    {"mnuHelpPuzzle", "TfrmZyHelp", "ZY help", "About \"Japanse Puzzels\"", 21},
    {"mnuHelpDurovaza", "TfrmZyHelp", "ZY help", "About DU Rovaza", 27},
    {"mnuHelpAbout", "TfrmZyAbout", "ZY About", "DU Rovaza", 0},
};

TEST(HelpCommands, ShowTheirWindowOverTheMainWindowUntilClosed) {
    auto Window = ShowMainWindow();
    for (const THelpCase& Case : HelpCases) {
        SCOPED_TRACE(Case.Item);
        QWidget* Parent = nullptr;
        QStringList Lines;
        QString Name;
        TModalScript Script;
        Script.Window([&](QWidget& W) {
            Parent = W.parentWidget();
            if (auto* Help = qobject_cast<TfrmZyHelp*>(&W))
                Lines = Help->Lines();
            if (auto* Label = W.findChild<QLabel*>("lblName"))
                Name = Label->text();
            auto* Close = W.findChild<QPushButton*>("butClose");
            ASSERT_NE(Close, nullptr);
            QTest::mouseClick(Close, Qt::LeftButton);
        });
        Window->findChild<QAction*>(Case.Item)->trigger();
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        EXPECT_EQ(Script.Seen()[0].Kind, Case.Class);
        EXPECT_EQ(Script.Seen()[0].Title, Case.Title);
        EXPECT_EQ(Parent, Window.get());
        if (Case.LineCount > 0) {
            ASSERT_EQ(Lines.size(), Case.LineCount);
            EXPECT_EQ(Lines.front(), Case.FirstLine);
        } else {
            EXPECT_EQ(Name, Case.FirstLine);
        }
        // Closed and gone; the puzzle and the document are untouched.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(Window->findChildren<TfrmZyHelp*>().isEmpty());
        EXPECT_TRUE(Window->findChildren<TfrmZyAbout*>().isEmpty());
        EXPECT_EQ(Window->Game().Title(), "Demo");
        EXPECT_EQ(Window->windowTitle(), "Du Rovaza - <no name>");
    }
}

} // namespace
