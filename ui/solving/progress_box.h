// The modal progress box every long run from the window shows: work goes on elsewhere (a worker
// thread) while the box shows how far it got, the window keeps painting, and Cancel, Escape or
// the close box tell the work to stop.
#pragma once

#include <QString>

class QWidget;

// What a run tells its progress box.
struct TProgressReading {
    double Fraction = 0; // the share of the work done, 0 to 1
    QString Detail;      // a line under the caption, or empty for none
};

// The run a progress box watches, asked on the window's thread only.
class TProgressWatch {
public:
    virtual ~TProgressWatch() = default;
    // Nothing is left to wait for: the work ended, or it was cancelled and its answer is dropped.
    virtual bool Done() const = 0;
    virtual TProgressReading Reading() const = 0;
    // Tells the work to stop; the box waits on until Done.
    virtual void Cancel() = 0;
};

// Waits until Watch is done. A short run shows nothing and takes no user input meanwhile; a
// longer one shows a modal progress box named BoxName, titled "DU Rovaza", with Caption over
// Parent: a bar of the share done while it grows, a busy bar while it stands still, and the
// reading's detail under the caption. Answers whether the user cancelled.
bool RunProgressBox(QWidget* Parent, const QString& Caption, const QString& BoxName,
                    TProgressWatch& Watch);
