// Pieces of the Auto complete command that do not need the window.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Repaints at most once per interval, and only right after a write: Tick runs after a line
// that wrote cells and paints when more than IntervalMs passed since the last paint (or since
// the start of the run, which is time 0).
class TPaintThrottle {
public:
    TPaintThrottle(std::function<long long()> NowMs, std::function<void()> Paint,
                   long long IntervalMs = 500);

    void Tick();
    long long Paints() const { return FPaints; }

private:
    std::function<long long()> FNowMs;
    std::function<void()> FPaint;
    long long FIntervalMs;
    long long FLastPaint = 0;
    long long FPaints = 0;
};

// Keeps a run that holds the window's thread interruptible. For as long as it lives it watches
// every event of the application: an Escape asks the run to stop, and all other key, mouse and
// wheel input is swallowed, so that no command starts while the run works. The run lets events
// in now and then (QCoreApplication::processEvents) and asks StopRequested between lines.
class TRunInterrupt : public QObject {
public:
    // Current, when given, points to this object for as long as it lives.
    explicit TRunInterrupt(TRunInterrupt** Current = nullptr);
    ~TRunInterrupt() override;
    TRunInterrupt(const TRunInterrupt&) = delete;
    TRunInterrupt& operator=(const TRunInterrupt&) = delete;

    bool StopRequested() const { return FStop; }
    void RequestStop() { FStop = true; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TRunInterrupt** FCurrent;
    bool FStop = false;
};

// The status text of a run that was stopped.
QString FormatStopped(int Passes);

// Seconds with three decimals, the decimal separator of the default locale and no digit
// grouping: the number of every run time the window shows.
QString LocalSeconds(double Seconds);

// "%.3f seconds" with the decimal separator of the default locale and no digit grouping.
QString FormatRunTime(double Seconds);
