#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

// Says when another program may have changed a data file. The file and its
// folder are both watched: a sync tool renames a new file over the old one,
// and an editor may delete the file and make it again, which leave the file's
// own watch behind. Changes come in bursts, so `changed` follows the last of
// them after a short quiet; the caller finds out whether the bytes differ.
class FileWatch : public QObject {
    Q_OBJECT

public:
    FileWatch(QString path, QObject *parent);

signals:
    void changed();

private:
    void noticed();

    QString m_path;
    QFileSystemWatcher *m_watcher;
    QTimer *m_quiet;
};
