// Every save of the program, killed with SIGKILL at random moments: the file
// afterwards is the old one or the new one, byte for byte, never a part or a
// mix. A forked child saves version after version of a file through the real
// writer and reports each finished save through a pipe; the test kills it after
// a random wait and compares the file with the last version reported and the
// one after it.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "../support/FileBytes.h"
#include "codec/FileIO.h"
#include "diary/DiaryFile.h"
#include "diary/RecordEdits.h"
#include "notepad/NoteFile.h"
#include "phonebook/PhoneBookFile.h"
#include "settings/OptionString.h"

namespace {

// How one kind of file is saved: the bytes of version v, and the real writer
// making version v from a file that holds version v - 1.
struct Saver {
    std::function<QByteArray(int)> bytes;
    std::function<bool(const QString &path, int version)> save;
    int restartAfter = 1 << 30; // a growing file starts again from version 0
};

diary::DiaryRecord Record(int version, int index)
{
    diary::DiaryRecord record;
    record.date = QStringLiteral("%1.%2.2027")
                      .arg(index % 28 + 1, 2, 10, QLatin1Char('0'))
                      .arg(index % 12 + 1, 2, 10, QLatin1Char('0'));
    record.time =
        QStringLiteral("%1:%2").arg(index % 24, 2, 10, QLatin1Char('0')).arg(index % 60, 2, 10, QLatin1Char('0'));
    record.msg = QStringLiteral("Запись %1, версия %2").arg(index).arg(version);
    record.launch_file = diary::NullText;
    record.param_str = index % 3 == 0 ? QStringLiteral("1000000000") : QStringLiteral("0000000000");
    return record;
}

diary::UnvisibleList Diary(int version)
{
    diary::UnvisibleList records;
    for (int i = 0; i < 6000; ++i)
        records.push_back(Record(version, i));
    return records;
}

phonebook::PhoneBook Book(int version)
{
    phonebook::PhoneBook book;
    for (int i = 0; i < 6000; ++i)
        book.push_back({QStringLiteral("Иванов %1 (%2)").arg(i).arg(version), QStringLiteral("+7 495 %1").arg(i),
                        QStringLiteral("ул. Ленина, %1, версия %2").arg(i).arg(version)});
    return book;
}

QString Note(int version)
{
    QString text;
    for (int i = 0; i < 12000; ++i)
        text += QStringLiteral("Строка %1 заметки, версия %2\n").arg(i).arg(version);
    return text;
}

settings::Options OptionsOf(int version)
{
    settings::Options options = settings::LayoutPageOptions;
    options.startMode = version % 3 == 0   ? settings::StartMode::Window
                        : version % 3 == 1 ? settings::StartMode::Tray
                                           : settings::StartMode::TrayUnlessToday;
    options.stayOnTop = version % 2 == 0;
    options.language = version % 4 < 2 ? i18n::English : i18n::Russian;
    return options;
}

// The diary after a new record: the file read, the record appended, as the
// window's add does.
QByteArray Appended(int version)
{
    QByteArray bytes = diary::FormatDiary(Diary(0));
    for (int v = 1; v <= version; ++v)
        bytes = diary::AppendedDiary(bytes, Record(v, 100000 + v));
    return bytes;
}

struct Round {
    QString failure;
    int holds = -1; // the version the file holds after the kill
    bool sawSaves = false;
};

// One kill: the child saves versions from `from` + 1 on until it is killed,
// `savesFirst` whole saves and then `wait` into the saves after them. Counting
// the saves keeps the kills inside the saving however slow a save or a fork
// is on the machine (a sanitized build, a busy runner).
Round KillDuringSaves(const Saver &saver, const QString &path, int from, int savesFirst, std::chrono::microseconds wait)
{
    Round round;
    int ends[2];
    if (::pipe(ends) != 0) {
        round.failure = QStringLiteral("no pipe");
        return round;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        round.failure = QStringLiteral("no fork");
        return round;
    }
    if (pid == 0) {
        ::close(ends[0]);
        ::alarm(30);
        // The wait starts once the child runs: a fork may take longer than
        // a small file's save, above all in a sanitized build.
        if (::write(ends[1], &from, sizeof from) != sizeof from)
            ::_exit(4);
        for (int v = from + 1;; ++v) {
            if (!saver.save(path, v))
                ::_exit(3);
            if (::write(ends[1], &v, sizeof v) != sizeof v)
                ::_exit(4);
        }
    }
    ::close(ends[1]);
    int reported = 0;
    int last = from;
    for (int read = 0; read <= savesFirst; ++read) {
        if (::read(ends[0], &reported, sizeof reported) != sizeof reported) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            ::close(ends[0]);
            round.failure = QStringLiteral("the saving child stopped after %1 saves").arg(last - from);
            return round;
        }
        last = reported; // the first report is `from`, the child's start
    }
    ::usleep(useconds_t(wait.count()));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    while (::read(ends[0], &reported, sizeof reported) == sizeof reported)
        last = reported;
    ::close(ends[0]);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        round.failure = QStringLiteral("the saving child ended before the kill (status %1)").arg(status);
        return round;
    }
    round.sawSaves = last > from;
    const QByteArray now = FileBytes(path);
    if (now == saver.bytes(last))
        round.holds = last;
    else if (now == saver.bytes(last + 1))
        round.holds = last + 1;
    else
        round.failure = QStringLiteral("after the kill the file holds %1 bytes: neither version %2 (%3 bytes) nor %4")
                            .arg(now.size())
                            .arg(last)
                            .arg(saver.bytes(last).size())
                            .arg(last + 1);
    return round;
}

// Leftover temporaries of a save cut short are never the file: each holds a
// whole version, or nothing that is read as one.
QStringList Temporaries(const QString &folder, const QString &name)
{
    return QDir(folder).entryList({name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestKilledSave : public QObject {
    Q_OBJECT
private slots:
    void killed_data();
    void killed();
};

void TestKilledSave::killed_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("kind");
    QTest::newRow("diary rewrite (reminder, delete, postpone)") << diary::DiaryFileName << 0;
    QTest::newRow("diary: a new record added") << diary::DiaryFileName << 1;
    QTest::newRow("phone book") << phonebook::PhoneBookFileName << 2;
    QTest::newRow("note") << notepad::NoteFileName << 3;
    QTest::newRow("options") << settings::OptionsFileName << 4;
}

void TestKilledSave::killed()
{
    QFETCH(QString, fileName);
    QFETCH(int, kind);

    Saver saver;
    switch (kind) {
    case 0:
        saver.bytes = [](int v) { return diary::FormatDiary(Diary(v)); };
        saver.save = [](const QString &path, int v) { return !diary::WriteDiaryFile(path, Diary(v)).failed(); };
        break;
    case 1: {
        // Versions grow by a record each: computed once, as far as a run goes.
        auto cache = std::make_shared<QList<QByteArray>>();
        saver.bytes = [cache](int v) {
            while (cache->size() <= v)
                *cache << (cache->isEmpty() ? Appended(0)
                                            : diary::AppendedDiary(cache->last(), Record(int(cache->size()),
                                                                                         100000 + int(cache->size()))));
            return cache->at(v);
        };
        // As the window adds a record: the file's bytes now, the record after them.
        saver.save = [](const QString &path, int v) {
            const codec::FileReadResult old = codec::ReadFileBytes(path, diary::DiaryFileLimit);
            if (old.status != codec::ReadStatus::Read)
                return false;
            return !codec::SaveFileBytes(path, diary::AppendedDiary(old.bytes, Record(v, 100000 + v))).failed();
        };
        saver.restartAfter = 200;
        break;
    }
    case 2:
        saver.bytes = [](int v) { return phonebook::FormatPhoneBook(Book(v)); };
        saver.save = [](const QString &path, int v) { return !phonebook::WritePhoneBookFile(path, Book(v)).failed(); };
        break;
    case 3:
        saver.bytes = [](int v) { return notepad::NoteBytesFromText(Note(v)); };
        saver.save = [](const QString &path, int v) { return !notepad::SaveNoteFile(path, Note(v)).failed(); };
        break;
    default:
        saver.bytes = [](int v) { return settings::FormatOptionString(OptionsOf(v)).toLatin1(); };
        saver.save = [](const QString &path, int v) { return !settings::WriteOptions(path, OptionsOf(v)).failed(); };
        break;
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    // The writer makes version 1 from version 0, timed as the child saves:
    // the kills fall within a few saves. Then back to version 0.
    const QByteArray first = saver.bytes(0);
    QVERIFY(!codec::SaveFileBytes(path, first).failed());
    QElapsedTimer timer;
    timer.start();
    QVERIFY(saver.save(path, 1));
    const qint64 saveMicros = std::max<qint64>(timer.nsecsElapsed() / 1000, 200);
    QCOMPARE(FileBytes(path), saver.bytes(1));
    QVERIFY(!codec::SaveFileBytes(path, first).failed());

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<qint64> wait(0, 2 * saveMicros);
    int holds = 0;
    int highest = 0;
    int withSaves = 0;
    int old = 0;
    const int kills = 60;
    for (int i = 0; i < kills; ++i) {
        if (holds >= saver.restartAfter) {
            QVERIFY(!codec::SaveFileBytes(path, saver.bytes(0)).failed());
            holds = 0;
        }
        // A third of the kills may fall before the first save is done.
        const Round round = KillDuringSaves(saver, path, holds, i % 3, std::chrono::microseconds(wait(random)));
        if (!round.failure.isEmpty())
            QFAIL(qPrintable(QStringLiteral("kill %1: %2").arg(i).arg(round.failure)));
        QVERIFY2(round.holds >= holds, "the file went back to an older version");
        withSaves += round.sawSaves ? 1 : 0;
        old += round.holds == holds ? 1 : 0;
        holds = round.holds;
        highest = std::max(highest, holds);
    }
    // Some kills cut a save short and left the version before it: the kills
    // fall inside the saving, not only between saves.
    QVERIFY2(old > 0, "no kill left the version before: none fell inside a save");
    const QStringList left = Temporaries(dir.path(), fileName);
    for (const QString &name : left) {
        const QByteArray bytes = FileBytes(dir.filePath(name));
        bool whole = false;
        for (int v = highest + 1; v >= 0 && !whole; --v)
            whole = bytes == saver.bytes(v);
        QVERIFY2(whole, qPrintable(name + QStringLiteral(" is no whole version")));
    }
    qInfo("%d kills, %d after a save, %d left the version before; saves take about %lld us; %lld temporaries left",
          kills, withSaves, old, saveMicros, qlonglong(left.size()));
}

QTEST_APPLESS_MAIN(TestKilledSave)
#include "tst_killedsave.moc"
