// The standard shortcuts and the keys of Check puzzle and Solve: on their menu items, never two
// commands on one key, and working while the board has the focus.
#include "tests/ui/document_fixture.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/window/document_commands.h"
#include "ui/window/standard_keys.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

using ShortcutTest = DocumentTest;

TEST_F(ShortcutTest, EveryCommandHasKeysOfItsOwn) {
    std::map<QString, QString> Owner; // key -> the item that has it
    for (QAction* Item : Window->findChildren<QAction*>()) {
        // Qt's own actions in its menus are no commands of the window.
        if (!Item->objectName().startsWith(QStringLiteral("mnu")))
            continue;
        for (const QKeySequence& Key : Item->shortcuts()) {
            const QString Text = Key.toString();
            SCOPED_TRACE(Text.toStdString());
            // Qt runs neither of two items that share a key.
            EXPECT_EQ(Owner.count(Text), 0u)
                << Item->objectName().toStdString() << " and " << Owner[Text].toStdString();
            Owner[Text] = Item->objectName();
        }
    }
    for (const TStandardKey& Key : StandardKeys()) {
        SCOPED_TRACE(Key.Item);
        auto* Item = Window->findChild<QAction*>(QString::fromLatin1(Key.Item));
        // Print comes with its own item later.
        if (!Item && QString::fromLatin1(Key.Item) == "mnuFilePrint")
            continue;
        ASSERT_NE(Item, nullptr);
        ASSERT_FALSE(Item->shortcuts().isEmpty());
        EXPECT_EQ(Item->shortcuts(), KeysOf(Key));
        // The board's own keys are not taken.
        for (const QKeySequence& Taken :
             {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_X), QKeySequence(Qt::Key_Delete),
              QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Left)})
            EXPECT_FALSE(Item->shortcuts().contains(Taken));
    }
    // The keys of the Linux desktops.
    EXPECT_EQ(Owner["Ctrl+O"], "mnuFileOpen");
    EXPECT_EQ(Owner["Ctrl+S"], "mnuFileSave");
    EXPECT_EQ(Owner["Ctrl+Shift+S"], "mnuFileSaveas");
    EXPECT_EQ(Owner["Ctrl+N"], "mnuFileNewRandom");
    EXPECT_EQ(Owner["Ctrl+Q"], "mnuFileExit");
    EXPECT_EQ(Owner["F1"], "mnuHelpDurovaza");
}

// A key pressed with the focus on the board, and the window it brings.
struct TKeyCase {
    QKeySequence Key;
    const char* Kind; // the kind of window the script meets: "file", "box" or its class
    const char* ObjectName;
};

TEST_F(ShortcutTest, KeysWorkWithTheFocusOnTheBoard) {
    const TKeyCase Cases[] = {
        {QKeySequence(QKeySequence::Open), "file", "dlgOpen"},
        {QKeySequence(QKeySequence::Save), "file", "dlgSave"}, // the Demo has no name yet
        {QKeySequence(QStringLiteral("Ctrl+Shift+S")), "file", "dlgSave"},
        {QKeySequence(QKeySequence::New), "TfrmRandomPuzzle", nullptr},
        {QKeySequence(QStringLiteral("F1")), "TfrmZyHelp", nullptr},
        {QKeySequence(QStringLiteral("Ctrl+K")), "box", nullptr},
    };
    for (const TKeyCase& Case : Cases) {
        SCOPED_TRACE(Case.Key.toString().toStdString());
        // Back from the window of the case before.
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        Window->Grid()->setFocus();
        ASSERT_TRUE(Window->Grid()->hasFocus());
        TModalScript Script;
        Script.Window([](QWidget& Shown) {
            if (auto* Dialog = qobject_cast<QDialog*>(&Shown))
                Dialog->reject();
            else
                Shown.close();
        });
        QTest::keySequence(Window->Grid(), Case.Key);
        ASSERT_TRUE(QTest::qWaitFor([&Script] { return !Script.Seen().empty(); }))
            << "nothing came up";
        const TModalSeen& Seen = Script.Seen().front();
        EXPECT_EQ(Seen.Kind, Case.Kind);
        if (Case.ObjectName) {
            EXPECT_EQ(Seen.ObjectName, Case.ObjectName);
        }
    }
    // Solve: the Demo is solved at once, and the key is one step that Ctrl+Z takes back.
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Window->Grid()->setFocus();
    QTest::keySequence(Window->Grid(), QKeySequence(QStringLiteral("Ctrl+L")));
    EXPECT_TRUE(Window->Parts().Document->Modified());
    QTest::keySequence(Window->Grid(), QKeySequence(QKeySequence::Undo));
    EXPECT_FALSE(Window->Parts().Document->Modified());
}

TEST(FileDialogChoice, TheDesktopsDialogUnlessQtsIsAskedFor) {
    const QByteArray Kept = qgetenv("DUROVAZA_QT_FILE_DIALOG");
    for (const char* Value : {"", "0", "1", "yes"}) {
        SCOPED_TRACE(Value);
        qputenv("DUROVAZA_QT_FILE_DIALOG", Value);
        const bool Qt = QByteArray(Value) == "1" || QByteArray(Value) == "yes";
        EXPECT_EQ(ZyQtFileDialogs(), Qt);
        TfrmDuRovaza Window;
        for (const char* Name : {"dlgOpen", "dlgSave", "dlgImport", "dlgExport"}) {
            auto* Dialog = Window.findChild<QFileDialog*>(QString::fromLatin1(Name));
            ASSERT_NE(Dialog, nullptr) << Name;
            EXPECT_EQ(Dialog->testOption(QFileDialog::DontUseNativeDialog), Qt) << Name;
        }
    }
    qputenv("DUROVAZA_QT_FILE_DIALOG", Kept);
}

} // namespace
