#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGHUP, sent when the desktop session ends or the system shuts
// down, turned into a signal on the window's thread: the handler only writes
// a byte into a socket pair, the loop reads it.
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignal(QObject *parent = nullptr);
    ~TerminationSignal() override;

signals:
    void received();

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
