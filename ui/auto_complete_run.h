// Pieces of the Auto complete command that do not need the window.
#pragma once

#include <QString>

#include <functional>

// Repaints at most once per interval, and only right after a write: Tick runs after every
// cell write and paints when more than IntervalMs passed since the last paint (or since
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

// "%.3f seconds" with the decimal separator of the default locale and no digit grouping.
QString FormatRunTime(double Seconds);
