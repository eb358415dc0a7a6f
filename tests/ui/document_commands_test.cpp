// The File menu's document commands through the real dialogs and boxes: Open, New based on a
// template, Save and Save as, the save-changes question, closing and Exit.
#include "tests/ui/document_fixture.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/window/document_commands.h"
#include "ui/window/game_host.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>

#include <cerrno>
#include <functional>

namespace {

const QString DocumentFilter = QStringLiteral("ZY document (*.zyd)");
const QString TemplateFilter = QStringLiteral("ZY template (*.zyt)");

#define EXPECT_DONE(Script) EXPECT_TRUE((Script).Done()) << (Script).Describe().toStdString()
#define ASSERT_DONE(Script) ASSERT_TRUE((Script).Done()) << (Script).Describe().toStdString()

TEST(DocumentNames, TheTemplateTestReadsTheLastExtensionCaseSensitively) {
    const std::pair<const char*, bool> Cases[] = {
        {"plain.zyt", true},
        {"/home/ann/puzzles/plain.zyt", true},
        {"a.b.zyt", true},
        {".zyt", true},
        {"plain.ZYT", false},
        {"plain.Zyt", false},
        {"plain.zyd", false},
        {"plain.zyt.zyd", false},
        {"plain.zyt ", false},
        {"plain", false},
        {"zyt", false},
        {"/home/ann/old.zyt/plain", false},
        {"/home/ann/old.zyt/plain.zyd", false},
        {"<no name>", false},
    };
    for (const auto& [Name, Template] : Cases)
        EXPECT_EQ(TDocumentCommands::IsTemplateName(QString::fromUtf8(Name)), Template) << Name;
}

TEST(DocumentDialogs, OfferDocumentsTemplatesAndAllFiles) {
    TfrmDuRovaza Window;
    auto* Open = Window.findChild<QFileDialog*>("dlgOpen");
    auto* Save = Window.findChild<QFileDialog*>("dlgSave");
    ASSERT_NE(Open, nullptr);
    ASSERT_NE(Save, nullptr);
    const QStringList Filters = {DocumentFilter, TemplateFilter, "All (*)"};
    for (QFileDialog* Dialog : {Open, Save}) {
        SCOPED_TRACE(Dialog->objectName().toStdString());
        EXPECT_EQ(Dialog->nameFilters(), Filters);
        EXPECT_EQ(Dialog->defaultSuffix(), "zyd");
        EXPECT_TRUE(Dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_FALSE(Dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(Dialog->fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(Dialog->parentWidget(), &Window);
    }
    EXPECT_EQ(Open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(Save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(Save->windowTitle(), "Save ZY document");
}

TEST_F(DocumentTest, OpenLoadsTheChosenDocumentWithItsNameAndUnchanged) {
    WriteDocument("cat.zyd", "Cat");
    TModalScript Script;
    Script.File(Choose(PathOf("cat.zyd")));
    Trigger("mnuFileOpen");
    ASSERT_DONE(Script);

    const TModalSeen& Dialog = Script.Seen()[0];
    EXPECT_EQ(Dialog.ObjectName, "dlgOpen");
    EXPECT_EQ(Dialog.Mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(Dialog.NameFilter, DocumentFilter);
    EXPECT_EQ(Dialog.TypedName, "");

    const TZyGame& Game = Window->Game();
    EXPECT_EQ(Game.Title(), "Cat");
    ASSERT_EQ(Game.StripeCount(skRow), 2);
    ASSERT_EQ(Game.StripeCount(skColumn), 3);
    EXPECT_EQ(Game.Stripes(0, skRow).Text(), "2");
    EXPECT_EQ(Game.Cells(0, 0), csBlack);
    EXPECT_EQ(Game.Cells(1, 2), csGray);
    // The board is laid out for the new puzzle: one clue row and column around 2 x 3 cells.
    EXPECT_EQ(Window->Grid()->RowCount(), 3);
    EXPECT_EQ(Window->Grid()->ColCount(), 4);
    EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("cat.zyd"));
    EXPECT_FALSE(Window->Parts().Document->Modified());
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza - cat.zyd");
}

TEST_F(DocumentTest, EveryRunStartsWithAnEmptyNameAndTheCommandsFilter) {
    WriteDocument("cat.zyd", "Cat");
    // The user picks another filter, types a name and cancels ...
    TModalScript First;
    First.File([](QFileDialog& Dialog) {
        Dialog.selectNameFilter("All (*)");
        Dialog.findChild<QLineEdit*>("fileNameEdit")->setText("typed.zyd");
        Dialog.reject();
    });
    Trigger("mnuFileNewTemplate");
    ASSERT_DONE(First);
    EXPECT_EQ(First.Seen()[0].NameFilter, TemplateFilter);

    // ... or opens a file: the next run shows neither that name nor that filter.
    TModalScript Second;
    Second.File(Choose(PathOf("cat.zyd"))).File(CancelDialog()).File(CancelDialog());
    Trigger("mnuFileOpen");
    Trigger("mnuFileOpen");
    Trigger("mnuFileNewTemplate");
    ASSERT_DONE(Second);
    const std::vector<TModalSeen>& Seen = Second.Seen();
    EXPECT_EQ(Seen[0].NameFilter, DocumentFilter);
    EXPECT_EQ(Seen[0].TypedName, "");
    EXPECT_EQ(Seen[1].NameFilter, DocumentFilter);
    EXPECT_EQ(Seen[1].TypedName, "");
    EXPECT_EQ(Seen[2].NameFilter, TemplateFilter);
    EXPECT_EQ(Seen[2].TypedName, "");
    EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("cat.zyd"));
}

TEST_F(DocumentTest, ATemplateOpensAsANewDocumentWithoutAName) {
    struct TCase {
        const char* Command;
        const char* File;
        const char* Title;
        QString Filter;
    };
    const TCase Cases[] = {
        {"mnuFileNewTemplate", "plain.zyt", "Plain", TemplateFilter},
        {"mnuFileOpen", "other.zyt", "Other", DocumentFilter},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Command);
        const QByteArray Bytes = WriteDocument(Case.File, Case.Title);
        TModalScript Script;
        Script.File(Choose(PathOf(Case.File)));
        Trigger(Case.Command);
        ASSERT_DONE(Script);
        EXPECT_EQ(Script.Seen()[0].NameFilter, Case.Filter);
        EXPECT_EQ(Window->Game().Title(), Case.Title);
        EXPECT_EQ(Window->Game().Cells(0, 0), csBlack);
        EXPECT_EQ(Window->Parts().Document->FileName(), "<no name>");
        EXPECT_FALSE(Window->Parts().Document->Modified());
        EXPECT_EQ(Window->windowTitle(), "Du Rovaza - <no name>");

        // Save does not write over the template: it asks for a name.
        TModalScript Save;
        Save.File(CancelDialog());
        Trigger("mnuFileSave");
        ASSERT_DONE(Save);
        EXPECT_EQ(Save.Seen()[0].ObjectName, "dlgSave");
        EXPECT_EQ(ReadBytes(Case.File), Bytes);
    }
}

TEST_F(DocumentTest, ADocumentOpenedThroughTheTemplateCommandKeepsItsName) {
    WriteDocument("cat.zyd", "Cat");
    TModalScript Script;
    Script.File(Choose(PathOf("cat.zyd")));
    Trigger("mnuFileNewTemplate");
    ASSERT_DONE(Script);
    EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("cat.zyd"));
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza - cat.zyd");
}

TEST_F(DocumentTest, ANameEndingInCapitalZytIsADocument) {
    WriteDocument("PLAIN.ZYT", "Plain");
    Open("PLAIN.ZYT");
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza - PLAIN.ZYT");
    Paint(1, 1);
    TModalScript Script; // no question
    Trigger("mnuFileSave");
    EXPECT_DONE(Script);
    EXPECT_EQ(ReadBytes("PLAIN.ZYT"), GameText());
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza - PLAIN.ZYT");
}

struct TBrokenCase {
    const char* Name;    // as typed or chosen
    const char* Content; // nullptr: no such file
    const char* Shown;   // the file-name part in the message
    const char* Message; // the second line
};

const TBrokenCase BrokenCases[] = {
    {"broken.zyd", "This is not a puzzle\r\n", "broken.zyd",
     "\"Fileheader\" is missing or incorrect"},
    {"empty.zyd", "", "empty.zyd", "\"Fileheader\" is missing or incorrect"},
    {"count.zyd",
     "This is a \"Japanse Puzzel\" saved by \"DU Rovaza\" written by Orvandel\r\n"
     "Title=X\r\nRowCount=many\r\n",
     "count.zyd", "'many' is not a valid integer value"},
    {"nothere.zyd", nullptr, "nothere.zyd", "File not found"},
    // The default extension is added to a typed name without one.
    {"nothere", nullptr, "nothere.zyd", "File not found"},
};

TEST_F(DocumentTest, AFileThatCannotBeReadLeavesTheOpenPuzzleItsNameAndItsMark) {
    const QByteArray Cat = WriteDocument("cat.zyd", "Cat");
    Open("cat.zyd");
    Paint(1, 1);
    for (const TBrokenCase& Case : BrokenCases) {
        SCOPED_TRACE(Case.Name);
        if (Case.Content)
            WriteBytes(Case.Name, Case.Content);
        TModalScript Script;
        Script.Box(Press(QMessageBox::No))
            .File(TypeIn(Dir.path(), Case.Name))
            .Box(Press(QMessageBox::Ok));
        Trigger("mnuFileOpen");
        ASSERT_DONE(Script);
        EXPECT_EQ(Script.Seen()[0].Text, "Save changes to puzzle cat.zyd first?");
        const TModalSeen& Error = Script.Seen()[2];
        EXPECT_EQ(Error.Title, "Warning");
        EXPECT_EQ(Error.Icon, QMessageBox::Warning);
        EXPECT_EQ(Error.Buttons, QMessageBox::Ok);
        EXPECT_EQ(Error.Text,
                  QStringLiteral("Error opening file %1\n%2")
                      .arg(QString::fromUtf8(Case.Shown), QString::fromUtf8(Case.Message)));

        EXPECT_EQ(Window->Game().Title(), "Cat");
        EXPECT_EQ(Window->Game().Cells(0, 0), csBlack);
        EXPECT_EQ(Window->Game().Cells(1, 1), csBlack);
        EXPECT_EQ(Window->Grid()->ColCount(), 4);
        EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("cat.zyd"));
        EXPECT_TRUE(Window->Parts().Document->Modified());
        EXPECT_EQ(Window->windowTitle(), "Du Rovaza + cat.zyd");
    }
    EXPECT_EQ(ReadBytes("cat.zyd"), Cat);
}

TEST_F(DocumentTest, AFileThatVanishesAfterTheDialogIsNotFound) {
    WriteDocument("gone.zyd", "Gone");
    TModalScript Script;
    Script
        .File([this](QFileDialog& Dialog) {
            Choose(PathOf("gone.zyd"))(Dialog);
            // Between the dialog and the load: the dialog has closed, the load has not begun.
            ASSERT_TRUE(QFile::remove(PathOf("gone.zyd")));
        })
        .Box(Press(QMessageBox::Ok));
    Trigger("mnuFileOpen");
    ASSERT_DONE(Script);
    EXPECT_EQ(Script.Seen()[1].Text, "Error opening file gone.zyd\nFile not found");
    EXPECT_EQ(Window->Game().Title(), "Demo");
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza - <no name>");
}

TEST_F(DocumentTest, TheDialogsRefuseANameInAFolderThatDoesNotExist) {
    WriteBytes("notafolder", "x");
    const QString Inside = PathOf("notafolder/cat.zyd");
    const QString Missing = PathOf("missing/cat.zyd");
    for (const char* Command : {"mnuFileOpen", "mnuFileSaveas"}) {
        for (const QString& Name : {Inside, Missing}) {
            SCOPED_TRACE(std::string(Command) + " " + Name.toStdString());
            TModalScript Script;
            Script.File(Choose(Name)).Box(Press(QMessageBox::Ok)).File(CancelDialog());
            Trigger(Command);
            ASSERT_DONE(Script);
            EXPECT_EQ(Script.Seen()[1].Text, Name + "\nPath does not exist.\nCheck the path "
                                                    "and try again.");
            // The dialog stayed open for another name.
            EXPECT_EQ(Script.Seen()[2].ObjectName, Script.Seen()[0].ObjectName);
            EXPECT_EQ(Window->Parts().Document->FileName(), "<no name>");
            EXPECT_EQ(Window->Game().Title(), "Demo");
        }
    }
    EXPECT_EQ(Files(), QStringList{"notafolder"});
}

TEST_F(DocumentTest, SaveWithoutANameAsksForOneAndCancelChangesNothing) {
    Paint(0, 0);
    TModalScript Script;
    Script.File(CancelDialog());
    Trigger("mnuFileSave");
    ASSERT_DONE(Script);
    const TModalSeen& Dialog = Script.Seen()[0];
    EXPECT_EQ(Dialog.ObjectName, "dlgSave");
    EXPECT_EQ(Dialog.Title, "Save ZY document");
    EXPECT_EQ(Dialog.Mode, QFileDialog::AcceptSave);
    EXPECT_EQ(Dialog.NameFilter, DocumentFilter);
    EXPECT_EQ(Dialog.TypedName, "");
    EXPECT_EQ(Window->Parts().Document->FileName(), "<no name>");
    EXPECT_TRUE(Window->Parts().Document->Modified());
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza + <no name>");
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(DocumentTest, SaveAsAddsTheDefaultExtensionToANameWithoutOne) {
    const std::pair<const char*, const char*> Cases[] = {
        {"cat", "cat.zyd"},
        {"cat.txt", "cat.txt"},
        {"dog.zyt", "dog.zyt"},
    };
    for (const auto& [Typed, Saved] : Cases) {
        SCOPED_TRACE(Typed);
        Paint(0, 0);
        TModalScript Script; // a template name too is written without a question
        Script.File(TypeIn(Dir.path(), Typed));
        Trigger("mnuFileSaveas");
        ASSERT_DONE(Script);
        EXPECT_EQ(ReadBytes(Saved), GameText());
        EXPECT_EQ(Window->Parts().Document->FileName(), PathOf(Saved));
        EXPECT_FALSE(Window->Parts().Document->Modified());
        EXPECT_EQ(Window->windowTitle(), QStringLiteral("Du Rovaza - ") + Saved);
        Window->Parts().Host->Clear();
    }
    EXPECT_EQ(Files(), (QStringList{"cat.txt", "cat.zyd", "dog.zyt"}));
}

TEST_F(DocumentTest, SaveAsAsksBeforeReplacingAFile) {
    const QByteArray Old = WriteDocument("cat.zyd", "Old");
    Paint(0, 0);
    TModalScript Refuse;
    Refuse.File(Choose(PathOf("cat.zyd"))).Box(Press(QMessageBox::No)).File(CancelDialog());
    Trigger("mnuFileSaveas");
    ASSERT_DONE(Refuse);
    EXPECT_EQ(Refuse.Seen()[1].Title, "Save ZY document");
    EXPECT_TRUE(Refuse.Seen()[1].Text.startsWith("cat.zyd already exists."));
    EXPECT_EQ(Refuse.Seen()[2].ObjectName, "dlgSave");
    EXPECT_EQ(ReadBytes("cat.zyd"), Old);
    EXPECT_EQ(Window->Parts().Document->FileName(), "<no name>");
    EXPECT_TRUE(Window->Parts().Document->Modified());

    TModalScript Replace;
    Replace.File(Choose(PathOf("cat.zyd"))).Box(Press(QMessageBox::Yes));
    Trigger("mnuFileSaveas");
    ASSERT_DONE(Replace);
    EXPECT_EQ(ReadBytes("cat.zyd"), GameText());
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza - cat.zyd");
}

// After Save as under a template name, Save asks first.
TEST_F(DocumentTest, SavingOverATemplateAsksFirst) {
    struct TCase {
        const char* Name;
        std::function<void(QMessageBox&)> Answer;
        bool Overwrites;    // Yes: the template is written
        bool SaveAsChooses; // No or Escape: Save as runs; choose other.zyd or cancel
    };
    const TCase Cases[] = {
        {"Yes", Press(QMessageBox::Yes), true, false},
        {"No", Press(QMessageBox::No), false, true},
        {"Escape, then cancel", PressEscape(), false, false},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Window = ShowMainWindow();
        QFile::remove(PathOf("t.zyt"));
        QFile::remove(PathOf("other.zyd"));
        Paint(0, 0);
        TModalScript SaveAs;
        SaveAs.File(Choose(PathOf("t.zyt")));
        Trigger("mnuFileSaveas");
        ASSERT_DONE(SaveAs);
        const QByteArray Template = ReadBytes("t.zyt");
        ASSERT_EQ(Template, GameText());
        ASSERT_EQ(Window->windowTitle(), "Du Rovaza - t.zyt");

        Paint(0, 1);
        TModalScript Save;
        Save.Box(Case.Answer);
        if (!Case.Overwrites)
            Save.File(Case.SaveAsChooses ? Choose(PathOf("other.zyd")) : CancelDialog());
        Trigger("mnuFileSave");
        ASSERT_DONE(Save);
        const TModalSeen& Question = Save.Seen()[0];
        EXPECT_EQ(Question.Text, "Still save as template?");
        EXPECT_EQ(Question.Title, "Confirm");
        EXPECT_EQ(Question.Icon, QMessageBox::Question);
        EXPECT_EQ(Question.Buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(Question.DefaultButton, QMessageBox::Yes);

        if (Case.Overwrites) {
            EXPECT_EQ(ReadBytes("t.zyt"), GameText());
            EXPECT_EQ(Window->windowTitle(), "Du Rovaza - t.zyt");
        } else if (Case.SaveAsChooses) {
            EXPECT_EQ(ReadBytes("t.zyt"), Template);
            EXPECT_EQ(ReadBytes("other.zyd"), GameText());
            EXPECT_EQ(Window->windowTitle(), "Du Rovaza - other.zyd");
        } else {
            EXPECT_EQ(ReadBytes("t.zyt"), Template);
            EXPECT_EQ(Window->windowTitle(), "Du Rovaza + t.zyt");
        }
    }
}

// How the program is asked to end.
enum class TEnd { Close, Exit };

struct TEndCase {
    const char* Name;
    bool Named;    // the document is cat.zyd (else it has no name)
    bool Modified; // a cell was painted
    std::function<void(TModalScript&, const QString& Folder)> Answers;
    bool Ends;
    const char* Question; // expected text of the first box, or nullptr for none
    enum { Untouched, SavedToCat, SavedToNew } File;
};

const TEndCase EndCases[] = {
    {"unchanged", true, false, [](TModalScript&, const QString&) {}, true, nullptr,
     TEndCase::Untouched},
    {"Yes", true, true, [](TModalScript& S, const QString&) { S.Box(Press(QMessageBox::Yes)); },
     true, "Save changes to puzzle cat.zyd first?", TEndCase::SavedToCat},
    {"No", true, true, [](TModalScript& S, const QString&) { S.Box(Press(QMessageBox::No)); }, true,
     "Save changes to puzzle cat.zyd first?", TEndCase::Untouched},
    {"Cancel", true, true,
     [](TModalScript& S, const QString&) { S.Box(Press(QMessageBox::Cancel)); }, false,
     "Save changes to puzzle cat.zyd first?", TEndCase::Untouched},
    {"Escape", true, true, [](TModalScript& S, const QString&) { S.Box(PressEscape()); }, false,
     "Save changes to puzzle cat.zyd first?", TEndCase::Untouched},
    {"Yes without a name, Save as cancelled", false, true,
     [](TModalScript& S, const QString&) { S.Box(Press(QMessageBox::Yes)).File(CancelDialog()); },
     false, "Save changes to puzzle <no name> first?", TEndCase::Untouched},
    {"Yes without a name, saved as new", false, true,
     [](TModalScript& S, const QString& Folder) {
         S.Box(Press(QMessageBox::Yes)).File(TypeIn(Folder, "new"));
     },
     true, "Save changes to puzzle <no name> first?", TEndCase::SavedToNew},
};

class EndTest : public DocumentTest, public ::testing::WithParamInterface<std::tuple<TEnd, int>> {};

TEST_P(EndTest, AsksWhetherToSaveAChangedDocument) {
    const auto [How, Index] = GetParam();
    const TEndCase& Case = EndCases[Index];
    const QByteArray Cat = WriteDocument("cat.zyd", "Cat");
    if (Case.Named)
        Open("cat.zyd");
    if (Case.Modified)
        Paint(1, 1);
    const QByteArray Painted = GameText();

    TModalScript Script;
    Case.Answers(Script, Dir.path());
    bool Ended = false;
    if (How == TEnd::Close) {
        Ended = Window->close();
        EXPECT_EQ(Window->isVisible(), !Ended);
    } else {
        Ended = ExitEndsTheProgram();
    }
    EXPECT_EQ(Ended, Case.Ends);
    ASSERT_DONE(Script);
    if (Case.Question) {
        const TModalSeen& Question = Script.Seen()[0];
        EXPECT_EQ(Question.Text, Case.Question);
        EXPECT_EQ(Question.Title, "Confirm");
        EXPECT_EQ(Question.Icon, QMessageBox::Question);
        EXPECT_EQ(Question.Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(Question.DefaultButton, QMessageBox::Yes);
    }
    EXPECT_EQ(ReadBytes("cat.zyd"), Case.File == TEndCase::SavedToCat ? Painted : Cat);
    EXPECT_EQ(ReadBytes("new.zyd"),
              Case.File == TEndCase::SavedToNew ? Painted : QByteArray("<missing>"));
    if (!Ended) {
        EXPECT_TRUE(Window->Parts().Document->Modified());
        EXPECT_EQ(GameText(), Painted);
    }
    // The program ends without a second question.
    TModalScript Nothing;
    Window.reset();
    EXPECT_DONE(Nothing);
}

INSTANTIATE_TEST_SUITE_P(
    CloseAndExit, EndTest,
    ::testing::Combine(::testing::Values(TEnd::Close, TEnd::Exit),
                       ::testing::Range(0, static_cast<int>(std::size(EndCases)))),
    [](const ::testing::TestParamInfo<std::tuple<TEnd, int>>& Info) {
        std::string Name = std::get<0>(Info.param) == TEnd::Close ? "Close_" : "Exit_";
        for (const char* C = EndCases[std::get<1>(Info.param)].Name; *C; ++C)
            Name += std::isalnum(static_cast<unsigned char>(*C)) ? *C : '_';
        return Name;
    });

TEST_F(DocumentTest, NoToTheQuestionThenCancellingTheDialogKeepsTheChangedPuzzle) {
    WriteDocument("cat.zyd", "Cat");
    WriteDocument("plain.zyt", "Plain");
    Open("cat.zyd");
    Paint(1, 1);
    const QByteArray Painted = GameText();
    for (const char* Command : {"mnuFileOpen", "mnuFileNewTemplate"}) {
        SCOPED_TRACE(Command);
        TModalScript Script;
        Script.Box(Press(QMessageBox::No)).File(CancelDialog());
        Trigger(Command);
        ASSERT_DONE(Script);
        EXPECT_EQ(GameText(), Painted);
        EXPECT_EQ(Window->windowTitle(), "Du Rovaza + cat.zyd");
    }
}

TEST_F(DocumentTest, AFailedSaveKeepsThePreviousFileAndTheChangedDocument) {
    const TSaveStep Steps[] = {TSaveStep::Create, TSaveStep::Write, TSaveStep::Sync,
                               TSaveStep::Rename};
    const QByteArray Cat = WriteDocument("cat.zyd", "Cat");
    Open("cat.zyd");
    Paint(1, 1);
    for (TSaveStep Step : Steps) {
        SCOPED_TRACE(static_cast<int>(Step));
        TSaveFault Fault(Step, ENOSPC);
        TModalScript Script;
        Script.Box(Press(QMessageBox::Ok));
        Trigger("mnuFileSave");
        ASSERT_DONE(Script);
        const TModalSeen& Error = Script.Seen()[0];
        EXPECT_EQ(Error.Text, "Error saving file cat.zyd");
        EXPECT_EQ(Error.Title, "Warning");
        EXPECT_EQ(Error.Icon, QMessageBox::Warning);
        EXPECT_EQ(Error.Buttons, QMessageBox::Ok);
        EXPECT_EQ(ReadBytes("cat.zyd"), Cat);
        EXPECT_EQ(Files(), QStringList{"cat.zyd"});
        EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("cat.zyd"));
        EXPECT_EQ(Window->windowTitle(), "Du Rovaza + cat.zyd");
    }
    // Once the disk works again, Save writes.
    TModalScript Script;
    Trigger("mnuFileSave");
    EXPECT_DONE(Script);
    EXPECT_EQ(ReadBytes("cat.zyd"), GameText());
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza - cat.zyd");
}

TEST_F(DocumentTest, ASaveIntoAFolderThatBecameAFileFails) {
    ASSERT_TRUE(QDir(Dir.path()).mkdir("sub"));
    WriteDocument("sub/cat.zyd", "Cat");
    Open("sub/cat.zyd");
    Paint(1, 1);
    ASSERT_TRUE(QDir(PathOf("sub")).removeRecursively());
    WriteBytes("sub", "now a file");

    TModalScript Script;
    Script.Box(Press(QMessageBox::Ok));
    Trigger("mnuFileSave");
    ASSERT_DONE(Script);
    EXPECT_EQ(Script.Seen()[0].Text, "Error saving file cat.zyd");
    EXPECT_EQ(ReadBytes("sub"), "now a file");
    EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("sub/cat.zyd"));
    EXPECT_TRUE(Window->Parts().Document->Modified());
}

TEST_F(DocumentTest, AFailedSaveAsKeepsTheNewNameAndTheMark) {
    Paint(0, 0);
    TSaveFault Fault(TSaveStep::Write, ENOSPC);
    TModalScript Script;
    Script.File(Choose(PathOf("new.zyd"))).Box(Press(QMessageBox::Ok));
    Trigger("mnuFileSaveas");
    ASSERT_DONE(Script);
    EXPECT_EQ(Script.Seen()[1].Text, "Error saving file new.zyd");
    EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("new.zyd"));
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza + new.zyd");
    EXPECT_TRUE(Files().isEmpty());
}

// A save that fails inside the save-changes question abandons the command that asked.
TEST_F(DocumentTest, AFailedSaveInTheQuestionAbandonsTheCommand) {
    const QByteArray Cat = WriteDocument("cat.zyd", "Cat");
    Open("cat.zyd");
    Paint(1, 1);
    const QByteArray Painted = GameText();
    const std::function<bool()> Commands[] = {
        [this] { return Window->close(); },
        [this] { return ExitEndsTheProgram(); },
        [this] { return Trigger("mnuFileOpen"), false; },
        [this] { return Trigger("mnuFileNewTemplate"), false; },
        [this] { return Trigger("mnuFileNewWizard"), false; },
        [this] { return Trigger("mnuFileRedesign"), false; },
    };
    TSaveFault Fault(TSaveStep::Rename, EIO);
    int Index = 0;
    for (const auto& Command : Commands) {
        SCOPED_TRACE(Index++);
        // Nothing but the question and the error: no dialog, no wizard.
        TModalScript Script;
        Script.Box(Press(QMessageBox::Yes)).Box(Press(QMessageBox::Ok));
        EXPECT_FALSE(Command());
        ASSERT_DONE(Script);
        EXPECT_EQ(Script.Seen()[1].Text, "Error saving file cat.zyd");
        EXPECT_TRUE(Window->isVisible());
        EXPECT_EQ(GameText(), Painted);
        EXPECT_EQ(Window->windowTitle(), "Du Rovaza + cat.zyd");
        EXPECT_EQ(ReadBytes("cat.zyd"), Cat);
    }
}

// A file named on the program's command line: loaded as Open loads the chosen file, without a
// dialog and without the save-changes question.
TEST_F(DocumentTest, LoadDocumentOpensAFileAsOpenDoes) {
    WriteDocument("cat.zyd", "Cat");
    WriteDocument("plain.zyt", "Plain");
    struct TCase {
        const char* File;
        const char* Title;
        QString FileName; // afterwards
        const char* Caption;
    };
    const TCase Cases[] = {
        {"cat.zyd", "Cat", PathOf("cat.zyd"), "Du Rovaza - cat.zyd"},
        {"plain.zyt", "Plain", "<no name>", "Du Rovaza - <no name>"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.File);
        // A changed puzzle is replaced without a question: nothing else is open at start.
        Window->Parts().Document->SetModified(true);
        TModalScript Script;
        Window->Parts().Document->LoadDocument(PathOf(Case.File));
        ASSERT_DONE(Script);
        EXPECT_EQ(Window->Game().Title(), Case.Title);
        EXPECT_EQ(Window->Game().Cells(0, 0), csBlack);
        EXPECT_EQ(Window->Grid()->ColCount(), 4);
        EXPECT_EQ(Window->Parts().Document->FileName(), Case.FileName);
        EXPECT_FALSE(Window->Parts().Document->Modified());
        EXPECT_EQ(Window->windowTitle(), Case.Caption);
    }
}

TEST_F(DocumentTest, LoadDocumentReportsAnUnreadableFileAndKeepsTheDemo) {
    WriteBytes("broken.zyd", "This is not a puzzle\r\n");
    const QByteArray Demo = GameText();
    const std::pair<const char*, const char*> Cases[] = {
        {"broken.zyd", "Error opening file broken.zyd\n\"Fileheader\" is missing or incorrect"},
        {"nothere.zyd", "Error opening file nothere.zyd\nFile not found"},
    };
    for (const auto& [File, Message] : Cases) {
        SCOPED_TRACE(File);
        TModalScript Script;
        Script.Box(Press(QMessageBox::Ok));
        Window->Parts().Document->LoadDocument(PathOf(File));
        ASSERT_DONE(Script);
        EXPECT_EQ(Script.Seen()[0].Title, "Warning");
        EXPECT_EQ(Script.Seen()[0].Text, Message);
        EXPECT_EQ(GameText(), Demo);
        EXPECT_EQ(Window->Parts().Document->FileName(), "<no name>");
        EXPECT_FALSE(Window->Parts().Document->Modified());
        EXPECT_EQ(Window->windowTitle(), "Du Rovaza - <no name>");
    }
}

// A box stands in the middle: of the screen while the window is not shown yet (a file named on
// the command line that cannot be read), of the window once it is.
TEST(MessageBoxPlace, CentredOnTheScreenOrOnTheShownWindow) {
    TfrmDuRovaza Hidden;
    QRect Shown;
    TModalScript Script;
    Script.Box([&Shown](QMessageBox& Box) {
        Shown = Box.frameGeometry();
        Box.done(QMessageBox::Ok);
    });
    Hidden.Parts().Document->LoadDocument(QStringLiteral("/no/such/folder/missing.zyd"));
    ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    const QRect Area = Hidden.screen()->availableGeometry();
    EXPECT_LE((Shown.center() - Area.center()).manhattanLength(), 4)
        << Shown.x() << "," << Shown.y() << " " << Shown.width() << "x" << Shown.height();

    auto Window = ShowMainWindow();
    Window->move(Area.topLeft() + QPoint(20, 30));
    QApplication::processEvents();
    TModalScript Again;
    Again.Box([&Shown](QMessageBox& Box) {
        Shown = Box.frameGeometry();
        Box.done(QMessageBox::Ok);
    });
    Window->Parts().Document->LoadDocument(QStringLiteral("/no/such/folder/missing.zyd"));
    ASSERT_TRUE(Again.Done()) << Again.Describe().toStdString();
    EXPECT_LE((Shown.center() - Window->frameGeometry().center()).manhattanLength(), 4)
        << Shown.x() << "," << Shown.y();
}

} // namespace
