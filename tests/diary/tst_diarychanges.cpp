/*
 * Checks that Diary's remove, redate and removeReminded act on the file as it stands when each is
 * called, not on the copy Diary::read took. Each row writes bytes, lets a Diary read them, then
 * replaces or deletes the file before the change, and compares the outcome and the bytes left.
 * RemovedRecord is tested alone for cutting one record out. A last case puts a folder at the path
 * to check that a failed read at change time gives ReadFailed and writes nothing.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "../support/FileBytes.h"
#include "diary/Diary.h"
#include "diary/DiaryFile.h"
#include "diary/RecordEdits.h"

using namespace diary;

namespace {

// Bytes of one four-line record, each line ended by end: Rec("01.03.2030", "10:00", "a") gives
// "01.03.2030 10:00\r\na\r\n(null)\r\n0000000000\r\n".
QByteArray Rec(const char *date, const char *time, const char *msg, const char *flags = "0000000000",
               const char *end = "\r\n")
{
    return QByteArray(date) + ' ' + time + end + msg + end + "(null)" + end + flags + end;
}

// The same fields as a DiaryRecord, so a record built here matches what Rec writes for the same
// arguments; the last member is false.
DiaryRecord Record(const char *date, const char *time, const char *msg, const char *flags = "0000000000")
{
    return {QString::fromLatin1(date), QString::fromLatin1(time),  QString::fromLatin1(msg),
            QStringLiteral("(null)"),  QString::fromLatin1(flags), false};
}

const QByteArray A = Rec("01.03.2030", "10:00", "a");
const QByteArray B = Rec("02.03.2030", "11:00", "b");
// What another program adds: the next minute and a far year, LF-ended.
const QByteArray N = Rec("01.03.2030", "10:01", "next", "0000000000", "\n");
const QByteArray Y = Rec("01.01.2099", "00:00", "far", "0000000000", "\n");
// A with a flag string starting with '1', which the reminded test treats as yearly and answers
// with a copy a year on.
const QByteArray AYearly = Rec("01.03.2030", "10:00", "a", "1000000000");

} // namespace

Q_DECLARE_METATYPE(DiaryWriteOutcome)

// A change applies itself to the diary as it is on disk when it is made,
// whatever another program did to the file since the planner read it.
class TestDiaryChanges : public QObject {
    Q_OBJECT

private slots:
    void changeAppliesToFileOnDisk_data();
    void changeAppliesToFileOnDisk();
    void removedKeepsOtherBytes_data();
    void removedKeepsOtherBytes();
    void failedReadWritesNothing();
};

void TestDiaryChanges::changeAppliesToFileOnDisk_data()
{
    // "remove" and "redate" pick those methods; any other text runs removeReminded.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("readBytes"); // the file at the planner's read
    QTest::addColumn<QByteArray>("diskBytes"); // the file when the change is made; "-" for none
    QTest::addColumn<QByteArray>("record");    // the record changed, as bytes
    QTest::addColumn<DiaryWriteOutcome>("outcome");
    QTest::addColumn<QByteArray>("expected"); // "-" for no file

    const auto written = DiaryWriteOutcome::Written;
    const auto gone = DiaryWriteOutcome::RecordGone;
    // Neither N nor Y was in the planner's read, yet removing A keeps both, so the write starts
    // from the disk bytes.
    QTest::newRow("delete, records appended") << "remove" << A + B << A + B + N + Y << A << written << B + N + Y;
    QTest::newRow("delete, records put first") << "remove" << A + B << N + A + B + Y << B << written << N + A + Y;
    QTest::newRow("delete, order changed") << "remove" << A + B << B + Y + A + N << A << written << B + Y + N;
    // The two blank lines are not records and survive as bytes.
    QTest::newRow("delete, blank lines kept")
        << "remove" << A + B << A + "\r\n\r\n" + B + N << B << written << A + "\r\n\r\n" + N;
    // A is no longer on disk: RecordGone, and the file stays as the other program left it.
    QTest::newRow("delete, record removed by another") << "remove" << A + B << B + N << A << gone << B + N;
    // A vanished diary is not created again.
    QTest::newRow("delete, file removed by another")
        << "remove" << A + B << QByteArray("-") << A << gone << QByteArray("-");
    // The redated A keeps its slot between Y and B; only its date changes.
    QTest::newRow("postpone, records added")
        << "redate" << A + B << Y + A + B + N << A << written << Y + Rec("02.03.2030", "10:00", "a") + B + N;
    // The record matches though its line ends are now LF, and the redated copy is written with LF
    // like the bytes it replaces.
    QTest::newRow("postpone, LF record edited by hand")
        << "redate" << A << Rec("01.03.2030", "10:00", "a", "0000000000", "\n") + Y << A << written
        << Rec("02.03.2030", "10:00", "a", "0000000000", "\n") + Y;
    QTest::newRow("postpone, record removed by another") << "redate" << A + B << B << A << gone << B;
    QTest::newRow("reminded, records added") << "reminded" << A + B << A + N + B + Y << A << written << N + B + Y;
    // The yearly record leaves its place and the 2031 copy goes at the end with CR LF ends.
    QTest::newRow("reminded yearly, records added") << "reminded" << AYearly << N + AYearly + Y << AYearly << written
                                                    << N + Y + Rec("01.03.2031", "10:00", "a", "1000000000");
    QTest::newRow("reminded yearly, removed by another")
        << "reminded" << AYearly + B << B + N << AYearly << gone << B + N;
}

void TestDiaryChanges::changeAppliesToFileOnDisk()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, readBytes);
    QFETCH(QByteArray, diskBytes);
    QFETCH(QByteArray, record);
    QFETCH(DiaryWriteOutcome, outcome);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tolvik.dat"));
    QVERIFY(PutFile(path, readBytes));
    Diary diary(path);
    diary.read();
    // The disk now differs from what Diary read; "-" deletes the file instead.
    if (diskBytes == "-")
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(PutFile(path, diskBytes));

    const DiaryRecord target = ParseDiary(record).records.front();
    DiaryWrite write;
    if (change == QLatin1String("remove"))
        write = diary.remove(target);
    else if (change == QLatin1String("redate"))
        write = diary.redate(target, *NextDayText(target.date));
    else
        write = diary.removeReminded(target,
                                     target.param_str.startsWith(u'1')
                                         ? std::optional<DiaryRecord>(Record("01.03.2031", "10:00", "a", "1000000000"))
                                         : std::nullopt);
    QCOMPARE(write.outcome, outcome);
    if (expected == "-")
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(FileBytes(path), expected);
}

// RemovedRecord(bytes, index) returns the bytes without the index-th record, every other byte as
// it was.
void TestDiaryChanges::removedKeepsOtherBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray crA = Rec("01.03.2030", "10:00", "a", "0000000000", "\r");
    const QByteArray crB = Rec("02.03.2030", "11:00", "b", "0000000000", "\r");
    QTest::newRow("lone CR line ends") << crA + crB << 0 << crB;
    // The unfinished record after the removed one stays exactly as it was, missing line end
    // included.
    QTest::newRow("last record cut short, first removed") << A + QByteArray("02.03.2030 11:00\r\nb\r\n(null)\r\n0000")
                                                          << 0 << QByteArray("02.03.2030 11:00\r\nb\r\n(null)\r\n0000");
    QTest::newRow("cut short record removed") << A + QByteArray("02.03.2030 11:00\r\nb") << 1 << A;
    QTest::newRow("stray text after the time kept")
        << QByteArray("01.03.2030 10:00 by hand\r\na\r\n(null)\r\n0000000000\r\n") + B << 1
        << QByteArray("01.03.2030 10:00 by hand\r\na\r\n(null)\r\n0000000000\r\n");
    // An index past the last record leaves the bytes unchanged.
    QTest::newRow("index past the end") << A << 1 << A;
}

void TestDiaryChanges::removedKeepsOtherBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, index);
    QFETCH(QByteArray, expected);
    QCOMPARE(RemovedRecord(bytes, std::size_t(index)), expected);
}

void TestDiaryChanges::failedReadWritesNothing()
{
    // A diary that cannot be read at the change is never written over.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tolvik.dat"));
    QVERIFY(PutFile(path, A + B));
    Diary diary(path);
    diary.read();
    QVERIFY(QFile::remove(path));
    // A folder where the file was makes the read at the change fail.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tolvik.dat")));
    QCOMPARE(diary.remove(Record("01.03.2030", "10:00", "a")).outcome, DiaryWriteOutcome::ReadFailed);
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_GUILESS_MAIN(TestDiaryChanges)
#include "tst_diarychanges.moc"
