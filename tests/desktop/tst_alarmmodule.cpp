#include <QtTest>

#include "SoundServer.h"
#include "platform/AlarmSoundModule.h"
#include "platform/LoadedAlarmSound.h"

// The planner's alarm through its sound module, loaded at the first play, on
// the test's own sound server. This program does not link Qt Multimedia: only
// the module brings it in.
namespace {

QString ModuleName()
{
    return QFileInfo(QStringLiteral(ALARM_MODULE)).fileName();
}

bool MultimediaLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia.so");
}

} // namespace

class TstAlarmModule : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void moduleLoadedAtFirstPlayRings();
    void unusableModuleLeavesAlarmSilent_data();
    void unusableModuleLeavesAlarmSilent();

private:
    SoundServer m_server;
};

void TstAlarmModule::initTestCase()
{
    // The module plays the wave from the resources of the program that loads it.
    Q_INIT_RESOURCE(assets);
    m_server.start();
}

void TstAlarmModule::moduleLoadedAtFirstPlayRings()
{
    // The first place is an empty folder, as /usr/bin is for an install.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    platform::LoadedAlarmSound alarm({empty.filePath(ModuleName()), QStringLiteral(ALARM_MODULE)});
    QTest::failOnWarning(QRegularExpression(QStringLiteral("alarm")));

    alarm.stop();
    QVERIFY(!MultimediaLoaded());
    QCOMPARE(SoundServer::streams(), QStringList());

    alarm.play();
    QVERIFY(MultimediaLoaded());
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::playingStreams().size(), 1, 5000);
    alarm.play();
    QTest::qWait(500);
    QCOMPARE(SoundServer::playingStreams().size(), 1);
    alarm.stop();
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::playingStreams(), QStringList(), 3000);
}

void TstAlarmModule::unusableModuleLeavesAlarmSilent_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("copiedFrom"); // empty: an empty file
    QTest::addColumn<QString>("why");        // pattern of the one warning

    const int version = platform::AlarmSoundModuleVersion;
    QTest::newRow("missing") << false << QString() << QStringLiteral("no sound module at .*/%1$").arg(ModuleName());
    QTest::newRow("empty file") << true << QString() << QStringLiteral("file too short");
    QTest::newRow("library without the entry")
        << true << QStringLiteral(NOT_A_SOUND_MODULE) << QStringLiteral("is not a sound module of Tolvik$");
    QTest::newRow("module of another version")
        << true << QStringLiteral(OTHER_VERSION_MODULE)
        << QStringLiteral("is of version %1, not %2$").arg(version + 1).arg(version);
    QTest::newRow("module without a player")
        << true << QStringLiteral(NO_PLAYER_MODULE) << QStringLiteral("made no player$");
}

void TstAlarmModule::unusableModuleLeavesAlarmSilent()
{
    QFETCH(bool, present);
    QFETCH(QString, copiedFrom);
    QFETCH(QString, why);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(ModuleName());
    if (present && copiedFrom.isEmpty()) {
        QFile empty(path);
        QVERIFY(empty.open(QIODevice::WriteOnly));
    } else if (present) {
        QVERIFY(QFile::copy(copiedFrom, path));
    }
    platform::LoadedAlarmSound alarm({path});
    // Said once, at the first play; not at a stop, nor at every replay.
    QTest::failOnWarning(QRegularExpression(QString()));
    alarm.stop();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the alarm stays silent: .*") + why));
    alarm.play();
    alarm.play();
    alarm.stop();
    alarm.play();
    QTest::qWait(500);
    QCOMPARE(SoundServer::streams(), QStringList());
    alarm.stop();
}

QTEST_MAIN(TstAlarmModule)
#include "tst_alarmmodule.moc"
