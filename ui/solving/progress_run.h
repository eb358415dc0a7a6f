// Long work run from the window: on a worker thread, with a progress box that has a Cancel
// button (Escape and the close box cancel too) while the window keeps painting.
#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

// What the work and the box share: the work reads Cancel and sets Fraction (0 to 1).
struct TProgressShare {
    std::atomic<bool> Cancel{false};
    std::atomic<double> Fraction{0};
};

// Runs Work on a worker thread and returns when it is done. Work must copy what it reads of
// the window's objects before it starts, or not touch them: the window repaints meanwhile. A
// short run shows nothing and takes no user input meanwhile; a longer one shows a modal
// progress box (progress_box.h) with the text Caption over Parent, whose Cancel raises Share.Cancel
// (the work then ends as soon as it notices). An error Work raises comes back here as the exception
// it was, once the thread is done.
void RunWithProgress(QWidget* Parent, const QString& Caption,
                     const std::function<void(TProgressShare& Share)>& Work);
// The same with the progress box named BoxName (the one above is "dlgSolving").
void RunWithProgress(QWidget* Parent, const QString& Caption, const QString& BoxName,
                     const std::function<void(TProgressShare& Share)>& Work);
