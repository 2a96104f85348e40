/*
 * One static timer, started by StartClockNow and read by MillisecondsSinceStart, times the
 * start-up.
 */
#include "StartClock.h"

#include <QElapsedTimer>

Q_LOGGING_CATEGORY(lcStartUp, "tolvik.startup", QtWarningMsg)

namespace {
QElapsedTimer &Clock()
{
    static QElapsedTimer clock;
    return clock;
}
} // namespace

void StartClockNow()
{
    Clock().start();
}

double MillisecondsSinceStart()
{
    // Gives 0.0 before StartClockNow; otherwise nanoseconds over 1e6, so 2,500,000 ns reads as 2.5
    // ms.
    return Clock().isValid() ? double(Clock().nsecsElapsed()) / 1e6 : 0.0;
}
