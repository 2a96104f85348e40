#pragma once

#include <QLoggingCategory>

// The start-up's own log: when the window was built and when the diary was
// listed. Off unless asked for: QT_LOGGING_RULES="tolvik.startup.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcStartUp)

// Starts the start-up clock; main() calls it first.
void StartClockNow();
// Milliseconds since StartClockNow().
double MillisecondsSinceStart();
