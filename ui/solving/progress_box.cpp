#include "ui/solving/progress_box.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QProgressDialog>
#include <QTimer>

namespace {

// How long a run goes on before its progress box shows, in milliseconds.
constexpr int ShowAfter = 300;
// How often the box asks whether the run is done, and how often it redraws, in milliseconds.
constexpr int DonePoll = 20;
constexpr int ShowPoll = 100;
// How long the share done may stay the same before the bar says only that the run is busy.
constexpr qint64 StallMilliseconds = 1000;
// The bar's steps from no work done to all of it.
constexpr int Steps = 1000;

// The bar and the text of an open box, redrawn from the run's readings.
class TBoxView {
public:
    TBoxView(QProgressDialog& Box, const QString& Caption) : FBox(Box), FCaption(Caption) {
        FClock.start();
    }

    // The bar shows the share done while it grows; when it stands still the run may still be far
    // from its end (a search has no measure of what is left), and the bar only says that it is
    // busy until the share grows again.
    void Show(const TProgressReading& Now) {
        if (Now.Fraction > FLastFraction) {
            FLastFraction = Now.Fraction;
            FLastGrowth = FClock.elapsed();
        }
        if (FClock.elapsed() - FLastGrowth >= StallMilliseconds) {
            FBox.setRange(0, 0);
        } else {
            FBox.setRange(0, Steps);
            FBox.setValue(static_cast<int>(Now.Fraction * Steps));
        }
        const QString Text =
            Now.Detail.isEmpty() ? FCaption : FCaption + QLatin1Char('\n') + Now.Detail;
        if (FBox.labelText() != Text)
            FBox.setLabelText(Text);
    }

private:
    QProgressDialog& FBox;
    QString FCaption;
    QElapsedTimer FClock;
    double FLastFraction = -1;
    qint64 FLastGrowth = 0;
};

} // namespace

bool RunProgressBox(QWidget* Parent, const QString& Caption, const QString& BoxName,
                    TProgressWatch& Watch) {
    QEventLoop Loop;
    QTimer Poll;
    Poll.setInterval(DonePoll);
    QObject::connect(&Poll, &QTimer::timeout, &Loop, [&] {
        if (Watch.Done())
            Loop.quit();
    });
    Poll.start();
    // A short run: no box, and user input waits until it is over.
    QTimer::singleShot(ShowAfter, &Loop, [&Loop] { Loop.quit(); });
    if (!Watch.Done())
        Loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (Watch.Done())
        return false;

    bool Cancelled = false;
    QProgressDialog Box(Caption, QObject::tr("Cancel"), 0, Steps, Parent);
    Box.setObjectName(BoxName);
    Box.setWindowTitle(QStringLiteral("DU Rovaza"));
    Box.setWindowModality(Qt::WindowModal);
    Box.setMinimumDuration(0);
    Box.setAutoClose(false);
    Box.setAutoReset(false);
    // Cancel, Escape and the close box all end the run.
    const auto Stop = [&] {
        if (Cancelled)
            return;
        Cancelled = true;
        Watch.Cancel();
        if (Watch.Done())
            Loop.quit();
    };
    QObject::connect(&Box, &QProgressDialog::canceled, &Loop, Stop);
    QObject::connect(&Box, &QDialog::rejected, &Loop, Stop);
    TBoxView View(Box, Caption);
    QTimer Redraw;
    Redraw.setInterval(ShowPoll);
    QObject::connect(&Redraw, &QTimer::timeout, &Box, [&] { View.Show(Watch.Reading()); });
    View.Show(Watch.Reading());
    Redraw.start();
    Box.show();
    if (!Watch.Done())
        Loop.exec();
    Box.hide();
    return Cancelled;
}
