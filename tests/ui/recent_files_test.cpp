// File | Open recent and files dropped on the window.
#include "tests/ui/document_fixture.h"
#include "ui/board/board_view.h"
#include "ui/window/document_commands.h"
#include "ui/window/file_drop.h"
#include "ui/window/game_host.h"
#include "ui/window/recent_files.h"

#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A picture 3 wide and 2 high: rows 1,1 and 3 against columns 2, 1, 2 give "#.#" above "###". The
// title is what the tests look for in the game after an import.
const QByteArray CatNon = "title \"Cat\"\nwidth 3\nheight 2\nrows\n1,1\n3\ncolumns\n2\n1\n2\n";

// Adds three helpers to the document fixture: the recent menu as the user would see it, its items
// by number, and drops made of real Qt events. The tests act through these and then read the
// outcome from the window's Recent, Document and Game, so list, menu and document are checked
// against each other.
class RecentFilesTest : public DocumentTest {
protected:
    // Emitting aboutToShow by hand brings the menu up to date without popping it up, which would
    // wait for a user. Every call emits it, so the items read afterwards match the list and the
    // files on disk at that moment.
    QMenu& RecentMenu() {
        auto* Menu = Window->findChild<QMenu*>(QStringLiteral("mnuFileRecent"));
        EXPECT_NE(Menu, nullptr);
        // As it drops down.
        emit Menu->aboutToShow();
        return *Menu;
    }
    // The menu's items: text, hint and whether each can be chosen.
    QStringList Shown() {
        // One string for each entry: "-" for a separator, otherwise "text | hint", with " (off)"
        // behind it when the item is disabled. A whole menu can then be compared in one go, order
        // included.
        QStringList Items;
        for (QAction* Item : RecentMenu().actions())
            Items << (Item->isSeparator()
                          ? QStringLiteral("-")
                          : Item->text() + QStringLiteral(" | ") + Item->statusTip() +
                                (Item->isEnabled() ? "" : " (off)"));
        return Items;
    }
    // Number counts from 1, as the object names do. This goes through RecentMenu, so each call
    // refreshes the menu first; to act on an item as it was earlier, keep its pointer instead of
    // asking again.
    QAction* RecentItem(int Number) {
        return RecentMenu().findChild<QAction*>(QStringLiteral("mnuFileRecent%1").arg(Number));
    }
    // A drop of Data on the window's board, as a file manager makes it: the drag comes in,
    // then drops, delivered by the window system to the middle of the board. Answers whether
    // the window took the drop.
    bool Drop(const QMimeData& Data) {
        // The events go to the QWindow, not to the board widget, so Qt itself has to find the
        // widget under the point and pass the drag on, as it does for a real one. The position is
        // therefore in window coordinates.
        QWindow* Target = Window->windowHandle();
        const QPoint At = Window->Grid()->mapTo(Window.get(), Window->Grid()->rect().center());
        QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &Enter);
        // A drag refused on entering is never followed by a drop, so the refusal is already the
        // answer.
        if (!Enter.isAccepted())
            return false;
        QDropEvent DropEvent(QPointF(At), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &DropEvent);
        // True means the drop was taken, not that the file is open by now; callers wait for the
        // document to change.
        return DropEvent.isAccepted();
    }
    // The caller owns the data, and the drag events hold only a pointer to it. In
    // Drop(*Files(...)) the temporary lives until the whole expression ends, which covers both
    // events.
    static std::unique_ptr<QMimeData> Files(const QStringList& Paths) {
        auto Data = std::make_unique<QMimeData>();
        QList<QUrl> Urls;
        for (const QString& Path : Paths)
            Urls << QUrl::fromLocalFile(Path);
        Data->setUrls(Urls);
        return Data;
    }
};

// Traced through: opening first, importing cat and saving as saved gives saved, cat, first.
// Opening first again moves it up, which leaves first, saved, cat.
TEST_F(RecentFilesTest, OpenedImportedAndSavedFilesComeFirst) {
    // With no files there is neither an item nor a separator, only Clear list, and that is
    // disabled.
    EXPECT_EQ(Shown(), QStringList{"&Clear list | Forget the files opened lately (off)"});
    WriteDocument("first.zyd", "First");
    WriteBytes("cat.non", CatNon);
    Open("first.zyd");
    {
        // The script must stand ready before the trigger, because the dialog is modal and runs
        // inside it. Done then shows that the expected dialog really came up and was answered.
        TModalScript Script;
        Script.File(Choose(PathOf("cat.non")));
        Trigger("mnuFileImport");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    }
    {
        TModalScript Script;
        Script.File(Choose(PathOf("saved.zyd")));
        Trigger("mnuFileSaveas");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    }
    // Opened again: to the front, not twice.
    Open("first.zyd");
    EXPECT_EQ(Shown(), (QStringList{"&1 first.zyd | " + PathOf("first.zyd"),
                                    "&2 saved.zyd | " + PathOf("saved.zyd"),
                                    "&3 cat.non | " + PathOf("cat.non"), "-",
                                    "&Clear list | Forget the files opened lately"}));
    // A file that cannot be read stays off the list.
    WriteBytes("broken.zyd", "not a puzzle");
    {
        TModalScript Script;
        // Two windows in order: the file dialog, then the message box about the file that could
        // not be read.
        Script.File(Choose(PathOf("broken.zyd"))).Box(Press(QMessageBox::Ok));
        Trigger("mnuFileOpen");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    }
    EXPECT_EQ(Window->Parts().Recent->Files().size(), 3);
    EXPECT_EQ(Window->Parts().Recent->Files().front(), PathOf("first.zyd"));
}

TEST_F(RecentFilesTest, TheListKeepsTheTenNewest) {
    TRecentFiles& Recent = *Window->Parts().Recent;
    // p0 to p11 are added, each to the front, so p11 leads and p2 is the tenth; p0 and p1 fall off
    // the end. None of these files exists, and Add takes them all the same.
    for (int i = 0; i < 12; ++i)
        Recent.Add(PathOf(QStringLiteral("p%1.zyd").arg(i)));
    ASSERT_EQ(Recent.Files().size(), TRecentFiles::MaxCount);
    EXPECT_EQ(Recent.Files().front(), PathOf("p11.zyd"));
    EXPECT_EQ(Recent.Files().back(), PathOf("p2.zyd"));
    // Each item its own key, the tenth's 0.
    EXPECT_EQ(RecentItem(9)->text(), "&9 p3.zyd");
    // The ampersand stands before the 0, since 1 is already the key of the first item.
    EXPECT_EQ(RecentItem(10)->text(), "1&0 p2.zyd");
    // Of four entries two remain: the relative path and the second a.zyd are dropped, and
    // "./b.zyd" is cleaned to the plain path.
    Recent.SetFiles({PathOf("a.zyd"), "relative.zyd", PathOf("a.zyd"), PathOf("./b.zyd")});
    EXPECT_EQ(Recent.Files(), (QStringList{PathOf("a.zyd"), PathOf("b.zyd")}));
}

TEST_F(RecentFilesTest, NamesAreShortenedWithTheWholePathAsHint) {
    // 60 letters and the extension make 64 characters.
    const QString Long = QString(30, QLatin1Char('a')) + QString(30, QLatin1Char('z')) + ".zyd";
    // The folder goes, and the middle of the name gives way to an ellipsis: 23 characters in
    // front, then 23 at the end with the extension among them, 47 in all.
    EXPECT_EQ(TRecentFiles::ShortName("/x/y/" + Long), QString(23, QLatin1Char('a')) +
                                                           QChar(0x2026) +
                                                           QString(19, QLatin1Char('z')) + ".zyd");
    EXPECT_EQ(TRecentFiles::ShortName("/x/y/short.non"), "short.non");
    WriteDocument(Long, "Long");
    WriteDocument("R&D.zyd", "Ampersand");
    Open(Long);
    Open("R&D.zyd");
    // A single & would mark a shortcut letter in a menu text, so the one in the name is doubled to
    // show as itself. This file was opened last and is therefore item 1.
    EXPECT_EQ(RecentItem(1)->text(), "&1 R&&D.zyd");
    EXPECT_EQ(RecentItem(2)->text(), "&2 " + TRecentFiles::ShortName(PathOf(Long)));
    EXPECT_EQ(RecentItem(2)->toolTip(), PathOf(Long));
}

TEST_F(RecentFilesTest, ChoosingAnItemOpensItAsOpenOrImportWould) {
    WriteDocument("doc.zyd", "Doc");
    WriteBytes("cat.non", CatNon);
    // Setting the list directly opens nothing, so cat.non is item 2 at first.
    Window->Parts().Recent->SetFiles({PathOf("doc.zyd"), PathOf("cat.non")});
    RecentItem(2)->trigger();
    EXPECT_EQ(Window->Game().Title(), "Cat");
    // An import takes the picture but not the file's name, and counts as unsaved.
    EXPECT_EQ(Window->Parts().Document->FileName(), TDocumentCommands::NoName);
    EXPECT_TRUE(Window->Parts().Document->Modified());
    // The import is modified: the question comes first, and Cancel keeps it.
    {
        TModalScript Script;
        Script.Box(Press(QMessageBox::Cancel));
        // Item 2 is doc.zyd now: importing cat.non moved that file to the front. Cancel leaves the
        // order alone, so the same number serves for the next attempt.
        RecentItem(2)->trigger();
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        EXPECT_EQ(Window->Game().Title(), "Cat");
    }
    {
        TModalScript Script;
        // No gives up the unsaved import, and the chosen file opens.
        Script.Box(Press(QMessageBox::No));
        RecentItem(2)->trigger();
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    }
    EXPECT_EQ(Window->Game().Title(), "Doc");
    EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("doc.zyd"));
    EXPECT_FALSE(Window->Parts().Document->Modified());
    EXPECT_EQ(Window->Parts().Recent->Files().front(), PathOf("doc.zyd"));
}

TEST_F(RecentFilesTest, AVanishedFileIsGreyedOutOrTakenOffWhenChosen) {
    WriteDocument("gone.zyd", "Gone");
    WriteDocument("here.zyd", "Here");
    Window->Parts().Recent->SetFiles({PathOf("gone.zyd"), PathOf("here.zyd")});
    ASSERT_TRUE(QFile::remove(PathOf("gone.zyd")));
    // The file vanished before the menu dropped down, so the item is shown but cannot be chosen.
    EXPECT_FALSE(RecentItem(1)->isEnabled());
    EXPECT_EQ(RecentItem(1)->statusTip(), PathOf("gone.zyd") + " (no longer there)");
    EXPECT_TRUE(RecentItem(2)->isEnabled());
    // Gone between the menu's opening and the choice.
    QAction* Here = RecentItem(2);
    // Here was fetched while the file existed and is still enabled. Calling RecentItem again would
    // refresh the menu first, and triggering a disabled action does nothing.
    ASSERT_TRUE(QFile::remove(PathOf("here.zyd")));
    TModalScript Script;
    Script.Box(Press(QMessageBox::Ok));
    Here->trigger();
    ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    EXPECT_TRUE(Script.Seen()[0].Text.startsWith(PathOf("here.zyd") + "\nThe file no longer"));
    // Only the file that was chosen leaves the list; gone.zyd was merely greyed out and stays.
    EXPECT_EQ(Window->Parts().Recent->Files(), QStringList{PathOf("gone.zyd")});
    EXPECT_EQ(Window->Game().Title(), "Demo");
    // Clear list.
    RecentMenu().findChild<QAction*>(QStringLiteral("mnuFileRecentClear"))->trigger();
    EXPECT_TRUE(Window->Parts().Recent->Files().isEmpty());
}

TEST_F(RecentFilesTest, ADroppedFileOpensAndCountsAsRecent) {
    WriteDocument("doc.zyd", "Doc");
    WriteBytes("cat.non", CatNon);
    ASSERT_TRUE(Drop(*Files({PathOf("doc.zyd")})));
    QTest::qWait(0);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return Window->Parts().Document->FileName() == PathOf("doc.zyd"); }));
    EXPECT_EQ(Window->Game().Title(), "Doc");
    // The document just opened has no changes, so no question comes before this import.
    ASSERT_TRUE(Drop(*Files({PathOf("cat.non")})));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Window->Game().Title() == "Cat"; }));
    EXPECT_EQ(Window->Parts().Document->FileName(), TDocumentCommands::NoName);
    EXPECT_EQ(Window->Parts().Recent->Files(), (QStringList{PathOf("cat.non"), PathOf("doc.zyd")}));

    // What is refused: several files, a folder, a remote address, plain text.
    EXPECT_FALSE(Drop(*Files({PathOf("doc.zyd"), PathOf("cat.non")})));
    EXPECT_FALSE(Drop(*Files({Dir.path()})));
    QMimeData Remote;
    Remote.setUrls({QUrl(QStringLiteral("https://example.org/cat.non"))});
    EXPECT_FALSE(Drop(Remote));
    // A path given as text is no list of URLs, even though the file it names exists.
    QMimeData Text;
    Text.setText(PathOf("doc.zyd"));
    EXPECT_FALSE(Drop(Text));
    // Gives an opening that was queued by mistake the time to run, so that the title checked next
    // would show it.
    QTest::qWait(20);
    EXPECT_EQ(Window->Game().Title(), "Cat");
}

TEST_F(RecentFilesTest, ADroppedFileAsksAboutUnsavedChangesFirst) {
    WriteDocument("doc.zyd", "Doc");
    // The painted cell makes the document modified, which is what brings up the question.
    Paint(0, 0);
    TModalScript Script;
    Script.Box(Press(QMessageBox::Cancel));
    // The drop itself is taken even though the question about it is then answered with Cancel.
    ASSERT_TRUE(Drop(*Files({PathOf("doc.zyd")})));
    EXPECT_TRUE(QTest::qWaitFor([&Script] { return Script.Done(); }));
    EXPECT_EQ(Window->Game().Title(), "Demo");
    EXPECT_TRUE(Window->Parts().Document->Modified());
}

} // namespace
