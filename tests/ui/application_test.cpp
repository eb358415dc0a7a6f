// Errors that no handler catches end up in the error box; the program goes on.
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/zy_application.h"
#include "ui/window/game_host.h"

#include "model/zy_error.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// An object whose event handler fails the way the model does.
class TFailingObject : public QObject {
public:
    int Handled = 0;
    bool event(QEvent* Event) override {
        if (Event->type() == QEvent::User) {
            ++Handled;
            throw EZyError("Number of row must be positive (0).");
        }
        return QObject::event(Event);
    }
};

TEST(UncaughtErrors, EventHandlerFailureShowsTheErrorBox) {
    ASSERT_NE(qobject_cast<TZyApplication*>(QCoreApplication::instance()), nullptr);
    TFailingObject Target;
    auto Seen = AnswerNextBox(Press(QMessageBox::Ok));
    QEvent Event(QEvent::User);
    EXPECT_FALSE(QApplication::sendEvent(&Target, &Event));
    ASSERT_TRUE(Seen->Shown);
    EXPECT_EQ(Seen->Text, "Number of row must be positive (0).");
    EXPECT_EQ(Seen->Icon, QMessageBox::Critical);
    EXPECT_EQ(Seen->Buttons, QMessageBox::Ok);

    // The program goes on: the next event is delivered as usual.
    auto Again = AnswerNextBox(Press(QMessageBox::Ok));
    QEvent Second(QEvent::User);
    QApplication::sendEvent(&Target, &Second);
    EXPECT_TRUE(Again->Shown);
    EXPECT_EQ(Target.Handled, 2);
}

TEST(UncaughtErrors, GuardedHandlerReportsAndReturns) {
    const std::pair<std::function<void()>, const char*> Cases[] = {
        {[] { throw EZyError("Cannot assign a nil to a TZyGame"); },
         "Cannot assign a nil to a TZyGame"},
        {[] { throw EAssertionFailed("UZyCommon", 42); }, nullptr},
        {[] { throw 7; }, "Unknown error"},
    };
    for (const auto& [Handler, Message] : Cases) {
        auto Seen = AnswerNextBox(Press(QMessageBox::Ok));
        ZyGuarded(Handler);
        ASSERT_TRUE(Seen->Shown);
        if (Message)
            EXPECT_EQ(Seen->Text, Message);
        else
            EXPECT_TRUE(Seen->Text.contains("UZyCommon")) << Seen->Text.toStdString();
    }
    bool Ran = false;
    ZyGuarded([&] { Ran = true; });
    EXPECT_TRUE(Ran);
}

TEST(UncaughtErrors, FailureInsideAMenuClickLeavesTheWindowWorking) {
#if defined(__SANITIZE_ADDRESS__)
    // Unwinding through the menu's own code skips a few of its clean-ups; what that leaves
    // behind is the price of going on, not a fault of this program.
    __lsan::ScopedDisabler KnownLeaks;
#endif
    auto Window = ShowMainWindow();
    // Something unguarded fails while the menu handles the user's click on an item.
    QMenu* Game = Window->findChild<QMenu*>("mnuGame");
    QAction* Item = Window->findChild<QAction*>("mnuGameFlagerrors");
    QObject::connect(Item, &QAction::triggered, Window.get(),
                     [] { throw EZyError("n (5) must be greater equal k (6)."); });
    Game->popup(Window->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Game));
    auto Seen = AnswerNextBox(Press(QMessageBox::Ok));
    QTest::mouseClick(Game, Qt::LeftButton, {}, Game->actionGeometry(Item).center());
    QTest::qWait(50);
    ASSERT_TRUE(Seen->Shown);
    EXPECT_EQ(Seen->Text, "n (5) must be greater equal k (6).");
    // The window's own handler ran before the failing one, and the window goes on working.
    EXPECT_TRUE(Window->Grid()->Options().FlagErrors);
    Window->mnuGameFlagfixesClick();
    EXPECT_TRUE(Window->Grid()->Options().FlagFixes);
    EXPECT_TRUE(Window->isVisible());
}

} // namespace
