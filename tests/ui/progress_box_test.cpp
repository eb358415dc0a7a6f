// The one modal progress box of the window's long runs: nothing for a short run, a bar while the
// share grows and a busy bar while it stands still, the detail under the caption, and Cancel or
// Escape telling the work to stop once, then waiting until it has.
#include "ui/solving/progress_box.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// A run whose course is set by the clock: its share grows until GrowFor, it ends at DoneAt or,
// when cancelled, StopDelay after the cancel (as a worker that notices the flag late).
class TTimedWatch : public TProgressWatch {
public:
    qint64 DoneAt = -1; // -1: only a cancel ends it
    qint64 GrowFor = 0;
    qint64 StopDelay = 0;
    QString Detail;
    int Cancels = 0;

    TTimedWatch() { FClock.start(); }

    bool Done() const override {
        const qint64 Now = FClock.elapsed();
        return (DoneAt >= 0 && Now >= DoneAt) || (FCancelAt >= 0 && Now >= FCancelAt + StopDelay);
    }
    TProgressReading Reading() const override {
        const qint64 Grown = std::min(FClock.elapsed(), GrowFor);
        return {static_cast<double>(Grown) / 10000.0, Detail};
    }
    void Cancel() override {
        ++Cancels;
        FCancelAt = FClock.elapsed();
    }

private:
    QElapsedTimer FClock;
    qint64 FCancelAt = -1;
};

// What a test saw of the box while the run went on.
struct TBoxSeen {
    bool Shown = false;
    int Maximum = -1;
    int Value = -1;
    QString Label;
};

// Calls Look with the box each time it is visible until Look answers true.
class TBoxLooker {
public:
    TBoxLooker(QWidget& Parent, std::function<bool(QProgressDialog&)> Look) {
        QObject::connect(&FPoll, &QTimer::timeout, [this, &Parent, Look] {
            auto* Box = Parent.findChild<QProgressDialog*>("dlgTest");
            if (!Box || !Box->isVisible())
                return;
            Shown = true;
            if (Look(*Box))
                FPoll.stop();
        });
        FPoll.start(20);
    }
    bool Shown = false;

private:
    QTimer FPoll;
};

TBoxSeen Sample(QProgressDialog& Box) {
    return {true, Box.maximum(), Box.value(), Box.labelText()};
}

// A shown window over which the box opens, and the run it watches.
class ProgressBox : public ::testing::Test {
protected:
    ProgressBox() { Parent.show(); }
    bool Run() { return RunProgressBox(&Parent, "Working", "dlgTest", Watch); }

    QWidget Parent;
    TTimedWatch Watch;
};

TEST_F(ProgressBox, AShortRunShowsNothing) {
    Watch.DoneAt = 50;
    TBoxLooker Looker(Parent, [](QProgressDialog&) { return true; });
    EXPECT_FALSE(Run());
    EXPECT_TRUE(Watch.Done());
    EXPECT_FALSE(Looker.Shown);
    EXPECT_EQ(Watch.Cancels, 0);
}

// Work that ends while its box shows closes the box without being cancelled.
TEST_F(ProgressBox, TheBoxClosesWhenTheWorkEnds) {
    Watch.DoneAt = 700;
    Watch.GrowFor = 700;
    TBoxSeen Seen;
    TBoxLooker Looker(Parent, [&](QProgressDialog& Box) {
        Seen = Sample(Box);
        return false;
    });
    EXPECT_FALSE(Run());
    EXPECT_TRUE(Watch.Done());
    EXPECT_TRUE(Looker.Shown);
    EXPECT_EQ(Watch.Cancels, 0);
    EXPECT_EQ(Seen.Maximum, 1000) << "a share that grows shows as a bar";
    EXPECT_EQ(Seen.Label, "Working") << "no detail, no second line";
    EXPECT_EQ(Parent.findChild<QProgressDialog*>("dlgTest"), nullptr);
}

// The bar follows the share while it grows and turns busy once it stands still; Cancel tells the
// work to stop once and the box waits until it has.
TEST_F(ProgressBox, AStalledShareTurnsBusyAndCancelWaitsForTheWork) {
    Watch.GrowFor = 800;
    Watch.StopDelay = 300;
    Watch.Detail = "5 s, 7 nodes searched";
    TBoxSeen Growing, Stalled;
    QElapsedTimer Clock;
    Clock.start();
    TBoxLooker Looker(Parent, [&](QProgressDialog& Box) {
        if (Clock.elapsed() < 650)
            Growing = Sample(Box);
        if (Clock.elapsed() < 2300)
            return false;
        Stalled = Sample(Box);
        QTest::mouseClick(Box.findChild<QPushButton*>(), Qt::LeftButton);
        return true;
    });
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Watch.Done()) << "the box waits until the work has stopped";
    EXPECT_EQ(Watch.Cancels, 1);
    ASSERT_TRUE(Growing.Shown);
    EXPECT_EQ(Growing.Maximum, 1000);
    EXPECT_GT(Growing.Value, 0);
    EXPECT_EQ(Growing.Label, "Working\n5 s, 7 nodes searched");
    ASSERT_TRUE(Stalled.Shown);
    EXPECT_EQ(Stalled.Maximum, 0) << "a busy bar has no maximum";
}

TEST_F(ProgressBox, EscapeCancels) {
    TBoxLooker Looker(Parent, [](QProgressDialog& Box) {
        QTest::keyClick(&Box, Qt::Key_Escape);
        return true;
    });
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Looker.Shown);
    EXPECT_EQ(Watch.Cancels, 1);
    EXPECT_TRUE(Watch.Done());
}

} // namespace
