// File|New|Design with wizard and File|Redesign: the save-changes question first, the wizard,
// then the game, the board and the document state.
#include "tests/ui/document_fixture.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/zy_wizard.h"
#include "ui/window/document_commands.h"
#include "ui/window/game_host.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

#define ASSERT_DONE(Script) ASSERT_TRUE((Script).Done()) << (Script).Describe().toStdString()

// What the wizard showed when a command opened it.
struct TWizardSeen {
    bool Shown = false;
    QWidget* Parent = nullptr;
    QString Task;
    QString Title, Rows, Cols; // the Size page's fields
};

template <typename T> T* Child(QWidget& Parent, const char* Name) {
    T* Found = Parent.findChild<T*>(QString::fromLatin1(Name));
    if (!Found)
        ADD_FAILURE() << "no " << Name;
    return Found;
}

void Press(QWidget& Wizard, const char* Button) {
    QTest::mouseClick(Child<QPushButton>(Wizard, Button), Qt::LeftButton);
}

void Type(QWidget& Wizard, const char* Edit, const QString& Text) {
    QLineEdit* E = Child<QLineEdit>(Wizard, Edit);
    E->setFocus(Qt::MouseFocusReason);
    E->selectAll();
    QTest::keyClick(E, Qt::Key_Delete);
    QTest::keyClicks(E, Text);
}

// A wizard run: records what it showed, goes to the Size page, lets Drive do the rest.
std::function<void(QWidget&)> InWizard(TWizardSeen& Seen, std::function<void(QWidget&)> Drive) {
    return [&Seen, Drive](QWidget& W) {
        auto* Wizard = qobject_cast<TfrmZyWizard*>(&W);
        if (!Wizard) {
            ADD_FAILURE() << "not the wizard: " << W.metaObject()->className();
            W.close();
            return;
        }
        // Active, so that the edits take the focus as the user's typing gives it to them.
        Wizard->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Wizard));
        Seen.Shown = true;
        Seen.Parent = Wizard->parentWidget();
        Seen.Task = Child<QLabel>(*Wizard, "lblTask")->text();
        Press(*Wizard, "butNext");
        Seen.Title = Child<QLineEdit>(*Wizard, "edtTitle")->text();
        Seen.Rows = Child<QLineEdit>(*Wizard, "edtRowCount")->text();
        Seen.Cols = Child<QLineEdit>(*Wizard, "edtColCount")->text();
        Drive(*Wizard);
    };
}

// Through the remaining pages unchanged, and Finish.
void FinishUnchanged(QWidget& Wizard) {
    for (int Page = TfrmZyWizard::pgSize; Page < TfrmZyWizard::pgEnd; ++Page)
        Press(Wizard, "butNext");
    EXPECT_EQ(Child<QPushButton>(Wizard, "butNext")->text(), "&Finish");
    Press(Wizard, "butNext");
}

// A 3 x 3 cross.
void DesignCross(QWidget& Wizard) {
    Type(Wizard, "edtTitle", "Cross");
    Type(Wizard, "edtRowCount", "3");
    Type(Wizard, "edtColCount", "3");
    Press(Wizard, "butNext");
    const char* Clues[] = {"1", "3", "1"};
    for (const char* Stem : {"edtRow", "edtCol"}) {
        for (int i = 0; i < 3; ++i)
            Type(Wizard, (Stem + std::to_string(i + 1)).c_str(), Clues[i]);
        Press(Wizard, "butNext");
    }
    Press(Wizard, "butNext");
}

class WizardCommands : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        Cat = WriteDocument("cat.zyd", "Cat");
        Open("cat.zyd");
    }
    QByteArray Cat;
};

TEST_F(WizardCommands, RedesignWithoutChangesGivesAGrayBoardAndANewDocument) {
    TWizardSeen Seen;
    TModalScript Script;
    Script.Window(InWizard(Seen, FinishUnchanged));
    Trigger("mnuFileRedesign");
    ASSERT_DONE(Script);
    EXPECT_EQ(Seen.Parent, Window.get());
    EXPECT_EQ(Seen.Task, ZyRedesignTask);
    EXPECT_EQ(Seen.Title, "Cat");
    EXPECT_EQ(Seen.Rows, "2");
    EXPECT_EQ(Seen.Cols, "3");

    const TZyGame& Game = Window->Game();
    EXPECT_EQ(Game.Title(), "Cat");
    ASSERT_EQ(Game.StripeCount(skRow), 2);
    ASSERT_EQ(Game.StripeCount(skColumn), 3);
    EXPECT_EQ(Game.Stripes(0, skRow).Text(), "2");
    EXPECT_EQ(Game.Stripes(1, skRow).Text(), "1");
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(Game.Stripes(j, skColumn).Text(), "1");
    for (TCellState Cell : Game.Board())
        EXPECT_EQ(Cell, csGray);
    EXPECT_EQ(Window->Parts().Document->FileName(), "<no name>");
    EXPECT_TRUE(Window->Parts().Document->Modified());
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza + <no name>");
    EXPECT_EQ(ReadBytes("cat.zyd"), Cat);
}

TEST_F(WizardCommands, NewDesignShowsTheNewPuzzleAsAnUnsavedDocumentWithoutAName) {
    TWizardSeen Seen;
    TModalScript Script;
    Script.Window(InWizard(Seen, DesignCross));
    Trigger("mnuFileNewWizard");
    ASSERT_DONE(Script);
    EXPECT_EQ(Seen.Parent, Window.get());
    EXPECT_EQ(Seen.Task, ZyNewDesignTask);
    EXPECT_EQ(Seen.Title, "");
    EXPECT_EQ(Seen.Rows, "0");
    EXPECT_EQ(Seen.Cols, "0");

    const TZyGame& Game = Window->Game();
    EXPECT_EQ(Game.Title(), "Cross");
    ASSERT_EQ(Game.StripeCount(skRow), 3);
    ASSERT_EQ(Game.StripeCount(skColumn), 3);
    for (TStripeKind Kind : {skRow, skColumn}) {
        EXPECT_EQ(Game.Stripes(0, Kind).Text(), "1");
        EXPECT_EQ(Game.Stripes(1, Kind).Text(), "3");
        EXPECT_EQ(Game.Stripes(2, Kind).Text(), "1");
    }
    for (TCellState Cell : Game.Board())
        EXPECT_EQ(Cell, csGray);
    // The board is laid out for 3 x 3 cells.
    EXPECT_EQ(Window->Grid()->RowCount(), 4);
    EXPECT_EQ(Window->Grid()->ColCount(), 4);
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza + <no name>");

    // Save asks for a name instead of writing over the previous puzzle's file, and closing
    // asks first.
    TModalScript Save;
    Save.File(CancelDialog());
    Trigger("mnuFileSave");
    ASSERT_DONE(Save);
    EXPECT_EQ(ReadBytes("cat.zyd"), Cat);
    TModalScript Close;
    Close.Box(Press(QMessageBox::Cancel));
    EXPECT_FALSE(Window->close());
    ASSERT_DONE(Close);
    EXPECT_EQ(Close.Seen()[0].Text, "Save changes to puzzle <no name> first?");
}

TEST_F(WizardCommands, CancellingTheWizardLeavesTheGameAsItWas) {
    const std::pair<const char*, std::function<void(QWidget&)>> Ways[] = {
        {"Cancel", [](QWidget& W) { Press(W, "butCancel"); }},
        {"Escape", [](QWidget& W) { QTest::keyClick(&W, Qt::Key_Escape); }},
        {"close box", [](QWidget& W) { W.close(); }},
    };
    for (const char* Command : {"mnuFileNewWizard", "mnuFileRedesign"}) {
        for (const auto& [Way, Leave] : Ways) {
            SCOPED_TRACE(std::string(Command) + ", " + Way);
            TWizardSeen Seen;
            TModalScript Script;
            Script.Window(InWizard(Seen, [Leave = Leave](QWidget& W) {
                Type(W, "edtTitle", "Changed");
                Type(W, "edtRowCount", "4");
                Type(W, "edtColCount", "4");
                Press(W, "butNext");
                Leave(W);
            }));
            Trigger(Command);
            ASSERT_DONE(Script);
            EXPECT_TRUE(Seen.Shown);
            EXPECT_EQ(GameText(), Cat);
            EXPECT_EQ(Window->Grid()->ColCount(), 4);
            EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("cat.zyd"));
            EXPECT_EQ(Window->windowTitle(), "Du Rovaza - cat.zyd");
        }
    }
}

TEST_F(WizardCommands, AChangedDocumentIsOfferedForSavingFirst) {
    struct TCase {
        const char* Name;
        QMessageBox::StandardButton Answer;
        bool WizardRuns;
        bool Saved;
    };
    const TCase Cases[] = {
        {"Cancel", QMessageBox::Cancel, false, false},
        {"No", QMessageBox::No, true, false},
        {"Yes", QMessageBox::Yes, true, true},
    };
    for (const char* Command : {"mnuFileNewWizard", "mnuFileRedesign"}) {
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(std::string(Command) + ", " + Case.Name);
            WriteBytes("cat.zyd", Cat);
            Window = ShowMainWindow();
            Open("cat.zyd");
            Paint(1, 1);
            const QByteArray Painted = GameText();
            TWizardSeen Seen;
            TModalScript Script;
            Script.Box(Press(Case.Answer));
            if (Case.WizardRuns)
                Script.Window(InWizard(Seen, [](QWidget& W) { Press(W, "butCancel"); }));
            Trigger(Command);
            ASSERT_DONE(Script);
            EXPECT_EQ(Script.Seen()[0].Text, "Save changes to puzzle cat.zyd first?");
            EXPECT_EQ(GameText(), Painted);
            EXPECT_EQ(ReadBytes("cat.zyd"), Case.Saved ? Painted : Cat);
            EXPECT_EQ(Window->Parts().Document->Modified(), !Case.Saved);
        }
    }
}

} // namespace
