// The file dialogs as the user meets them: a new dialog for every run, nothing of it left on
// the screen afterwards, and a save dialog that refuses what cannot be written.
#include "tests/ui/document_fixture.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/window/document_commands.h"
#include "ui/window/game_host.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>

namespace {

#define ASSERT_DONE(Script) ASSERT_TRUE((Script).Done()) << (Script).Describe().toStdString()

// Every top-level window that is visible now but the main window.
QStringList VisibleOthers(const QWidget& Main) {
    QStringList Others;
    for (QWidget* Top : QApplication::topLevelWidgets())
        if (Top != &Main && Top->isVisible())
            Others << QString::fromLatin1(Top->metaObject()->className());
    return Others;
}

// Types Name into the dialog's name field in Folder, waits until the name completion shows
// its list, then presses Enter in the field, as a user does.
std::function<void(QFileDialog&)> TypeWithCompletion(const QString& Folder, const QString& Name,
                                                     bool& PopupSeen) {
    return [Folder, Name, &PopupSeen](QFileDialog& Dialog) {
        Dialog.setDirectory(Folder);
        auto* Edit = Dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!Edit) {
            Dialog.reject();
            return;
        }
        // The dialog reads the folder on a thread of its own; a name typed before it has
        // shown the files gets no completion.
        if (auto* Files = Dialog.findChild<QFileSystemModel*>()) {
            EXPECT_TRUE(QTest::qWaitFor([Files, Folder] {
                return Files->rowCount(Files->index(Folder)) > 0;
            })) << "the dialog never listed "
                << Folder.toStdString();
        }
        Edit->setFocus();
        QTest::keyClicks(Edit, Name);
        PopupSeen = Edit->completer() &&
                    QTest::qWaitFor([Edit] { return Edit->completer()->popup()->isVisible(); });
        QTest::keyClick(Edit, Qt::Key_Return);
        // The completion may have taken the first Enter.
        if (Dialog.isVisible())
            QTest::keyClick(Edit, Qt::Key_Return);
    };
}

TEST_F(DocumentTest, NoPopupOutlivesADialogAndTheNextPressPaints) {
    WriteDocument("cat.zyd", "Cat");
    WriteDocument("catalog.zyd", "Catalog");
    // Open cat.zyd; Save as "cat" while the list offers catalog.zyd: a new cat.zyd... of the
    // name typed, with the default suffix.
    const struct {
        const char* Command;
        const char* Typed;
        const char* Saved;
    } Cases[] = {{"mnuFileOpen", "cat.zyd", "cat.zyd"}, {"mnuFileSaveas", "catal", "catal.zyd"}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Command);
        bool PopupSeen = false;
        TModalScript Script;
        Script.File(TypeWithCompletion(Dir.path(), Case.Typed, PopupSeen));
        Trigger(Case.Command);
        ASSERT_DONE(Script);
        EXPECT_TRUE(PopupSeen) << "the completion list never showed: the test proves nothing";
        EXPECT_EQ(Window->Parts().Document->FileName(), PathOf(Case.Saved));
        QApplication::processEvents();
        EXPECT_EQ(VisibleOthers(*Window), QStringList());
        // The next press on the board paints its cell.
        ASSERT_EQ(Window->Game().Cells(1, 2), csGray);
        Click(*Window->Grid(), CellCentre(*Window->Grid(), 3, 2), Qt::LeftButton);
        EXPECT_EQ(Window->Game().Cells(1, 2), csBlack);
        Window->Parts().Host->SetCells(1, 2, csGray);
    }
    // No dialog of a run is kept.
    QStringList Dialogs;
    for (const QFileDialog* Dialog : Window->findChildren<QFileDialog*>())
        Dialogs << Dialog->objectName();
    EXPECT_EQ(Dialogs.count("dlgOpen"), 1) << Dialogs.join(' ').toStdString();
    EXPECT_EQ(Dialogs.count("dlgSave"), 1) << Dialogs.join(' ').toStdString();
}

// A path typed quickly, Enter pressed before the dialog has read the folder: the name
// completion, which looks again once the folder is read, finds no dialog left to show its list
// over. Every file dialog of the window, Open, Import and Export.
TEST_F(DocumentTest, APathTypedQuicklyLeavesNoPopup) {
    ASSERT_TRUE(QDir(Dir.path()).mkpath("quick"));
    ASSERT_TRUE(QDir(Dir.path()).mkpath("quick/more"));
    WriteDocument("quick/cat.zyd", "Cat");
    WriteDocument("quick/catalog.zyd", "Catalog");
    WriteBytes("quick/knot.non", "rows\n1\ncolumns\n1\n");
    WriteBytes("quick/knotwork.non", "rows\n1\ncolumns\n1\n");
    const struct {
        const char* Command;
        const char* Typed;
    } Cases[] = {{"mnuFileOpen", "quick/cat.zyd"},
                 {"mnuFileImport", "quick/knot.non"},
                 {"mnuFileExport", "quick/more/knot.non"}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Command);
        TModalScript Script;
        Script.File([&](QFileDialog& Dialog) {
            auto* Edit = Dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!Edit) {
                Dialog.reject();
                return;
            }
            Edit->setFocus();
            QTest::keyClicks(Edit, Dir.path() + QLatin1Char('/') + QString::fromUtf8(Case.Typed));
            QTest::keyClick(Edit, Qt::Key_Return);
            if (Dialog.isVisible())
                QTest::keyClick(Edit, Qt::Key_Return);
        });
        Trigger(Case.Command);
        ASSERT_DONE(Script);
        // The folders are read on a thread of the file system model: give it time to answer.
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(25);
            EXPECT_EQ(VisibleOthers(*Window), QStringList()) << "after " << (i + 1) * 25 << " ms";
            if (!VisibleOthers(*Window).isEmpty())
                break;
        }
    }
    EXPECT_TRUE(QFileInfo::exists(PathOf("quick/more/knot.non")));
}

// The dialog comes up large enough for what its list shows: every column of the file list and
// the places beside it show their entries whole, not cut short with an ellipsis.
TEST_F(DocumentTest, TheFileDialogShowsItsColumnsWhole) {
    WriteDocument("webpbn-00436-petroglyph.zyd", "Petroglyph");
    WriteDocument("cat.zyd", "Cat");
    for (const char* Command : {"mnuFileOpen", "mnuFileSaveas"}) {
        SCOPED_TRACE(Command);
        TModalScript Script;
        Script.File([this](QFileDialog& Dialog) {
            Dialog.setDirectory(Dir.path());
            auto* Files = Dialog.findChild<QFileSystemModel*>();
            // The list's own measure of its columns (public on the base class).
            QAbstractItemView* List = Dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* Places = Dialog.findChild<QListView*>(QStringLiteral("sidebar"));
            EXPECT_TRUE(Files && List && Places);
            if (Files && List && Places) {
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return Files->rowCount(Files->index(Dir.path())) >= 2; }));
                QApplication::processEvents();
                for (int Column = 0; Column < Files->columnCount(); ++Column) {
                    auto* Tree = static_cast<QTreeView*>(List);
                    if (Tree->isColumnHidden(Column))
                        continue;
                    EXPECT_GE(Tree->columnWidth(Column), List->sizeHintForColumn(Column))
                        << "column " << Column << " of " << Dialog.width() << " pixels";
                }
                // Nor does the list scroll sideways.
                const auto* Tree = static_cast<QTreeView*>(List);
                EXPECT_LE(Tree->header()->length(), Tree->viewport()->width());
                EXPECT_GE(Places->viewport()->width(), Places->sizeHintForColumn(0));
            }
            Dialog.reject();
        });
        Trigger(Command);
        ASSERT_DONE(Script);
    }
}

TEST_F(DocumentTest, SaveAsRefusesWhatCannotBeWritten) {
    const QString Locked = PathOf("locked");
    ASSERT_TRUE(QDir(Dir.path()).mkdir("locked"));
    const QByteArray Old = WriteDocument("old.zyd", "Old");
    ASSERT_EQ(::chmod(QFile::encodeName(PathOf("old.zyd")).constData(), 0444), 0);
    // The administrator is not stopped by permission bits: the folder is refused by the check
    // the dialog asks, replaced here.
    SetWriteCheck([Locked](const QString& Path) {
        return !QFileInfo(Path).absoluteFilePath().startsWith(Locked) && AccessMayWrite(Path);
    });
    struct TCase {
        QString Chosen;
        QString Message;
    };
    const TCase Cases[] = {
        {Locked + "/new.zyd", Locked + "/new.zyd\nYou don't have permission to save in this "
                                       "location.\nChoose another folder."},
        {PathOf("old.zyd"), PathOf("old.zyd") +
                                "\nThis file is set to read-only.\nTry again with a different file "
                                "name."},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Chosen.toStdString());
        Paint(0, 0);
        TModalScript Script;
        // Refused: the warning, then the same dialog still open, which the user cancels.
        Script.File(Choose(Case.Chosen)).Box(Press(QMessageBox::Ok)).File(CancelDialog());
        Trigger("mnuFileSaveas");
        ASSERT_DONE(Script);
        EXPECT_EQ(Script.Seen()[1].Text, Case.Message);
        EXPECT_EQ(Script.Seen()[1].Icon, QMessageBox::Warning);
        EXPECT_EQ(Script.Seen()[2].ObjectName, "dlgSave");
        EXPECT_EQ(Window->Parts().Document->FileName(), "<no name>");
        EXPECT_TRUE(Window->Parts().Document->Modified());
        Window->Parts().Host->Clear();
    }
    SetWriteCheck({});
    EXPECT_EQ(ReadBytes("old.zyd"), Old);
    EXPECT_EQ(QDir(Locked).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    // The default check: no write bit at all refuses the folder, for the administrator too.
    ASSERT_EQ(::chmod(QFile::encodeName(Locked).constData(), 0555), 0);
    EXPECT_FALSE(MayWrite(Locked));
    EXPECT_FALSE(MayWrite(PathOf("old.zyd")));
    EXPECT_TRUE(MayWrite(Dir.path()));
    EXPECT_FALSE(MayWrite(PathOf("missing")));
    ::chmod(QFile::encodeName(Locked).constData(), 0755);
}

} // namespace
