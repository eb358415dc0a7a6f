// A document test that draws: it waits for the drawing's live verdict to reach the window.
#pragma once

#include "tests/ui/document_fixture.h"
#include "ui/solving/live_verdict.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/main_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QString>

class DrawingTest : public DocumentTest {
protected:
    // Waits (at most 10 s) until the newest verdict has reached the window.
    QString Verdict() {
        QElapsedTimer Clock;
        Clock.start();
        while (Window->Parts().Drawing->VerdictRunner()->Busy() && Clock.elapsed() < 10000) {
            Window->Parts().Drawing->VerdictRunner()->WaitForRuns();
            QCoreApplication::processEvents();
        }
        return Window->Parts().Drawing->VerdictLabel()->text();
    }
};
