#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "codec/FileIO.h"
#include "platform/UnixSocket.h"

class QSocketNotifier;

// One running planner per data folder. Holding a lock file in the folder is
// what makes a process the planner; a later start finds the lock held, asks
// the planner over a local socket in a folder only this user can reach to
// bring its window up, and exits. The socket is only a doorbell: an answer
// that is not the planner's greeting is never obeyed, and whatever sits at
// the socket's name never stops the process that can take the lock.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Primary,       // this process holds the lock: it runs the planner
        HandedOver,    // the running planner answered and comes up: exit
        OtherStarting, // a live process holds the lock but did not answer (it may still be starting): exit
        Failed,        // no lock could be made: error() says why
    };

    // A data folder that cannot be written keeps its lock in the private
    // runtime folder instead, named after the data folder.
    explicit SingleInstance(const QString &dataFolder, bool folderWritable = true, QObject *parent = nullptr);
    ~SingleInstance() override;

    [[nodiscard]] Outcome start();

    // Empty when no private folder could be had, or its path is too long for
    // a socket: then nothing listens, and the lock alone keeps a second
    // planner out.
    QString socketPath() const { return m_socketPath; }
    bool isListening() const { return m_listener.isValid(); }
    // Why start() failed, about the lock file; no failure otherwise.
    const codec::FileError &error() const { return m_error; }

signals:
    void activationRequested();

private:
    enum class LockResult { Taken, Held, Failed };

    // Failed sets m_error.
    LockResult takeLock();
    bool askRunningPlanner() const;
    void listen();
    void acceptCallers();
    void pauseDoorbell();
    void stopListening();

    QString m_lockPath;
    QString m_socketPath;
    platform::Descriptor m_lock;
    platform::Descriptor m_listener;
    QSocketNotifier *m_doorbell = nullptr;
    codec::FileError m_error;
};
