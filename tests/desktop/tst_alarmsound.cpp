#include <QtTest>

#include "SoundServer.h"
#include "platform/sound/SoundEffectAlarm.h"

// The real alarm on a real sound server: the test's own PulseAudio with a
// null sink, so nothing is heard and the machine's sound is not touched.
namespace {

// Length of the bundled wave and the period the window replays it at.
constexpr int WaveMs = 5141;
constexpr int ReplayMs = 5010;

} // namespace

class TstAlarmSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ringsUntilStopped();
    void playWhileRingingKeepsOneStream();
    void stopWithoutPlayIsQuiet();

private:
    static QStringList streams() { return SoundServer::streams(); }
    static QStringList playingStreams() { return SoundServer::playingStreams(); }

    SoundServer m_server;
};

void TstAlarmSound::initTestCase()
{
    Q_INIT_RESOURCE(assets);
    m_server.start();
}

void TstAlarmSound::ringsUntilStopped()
{
    platform::SoundEffectAlarm alarm;
    QCOMPARE(streams(), QStringList());

    alarm.play();
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams().size(), 1, 5000);

    // Replayed as the alarm timer does, it still sounds past one wave length.
    QElapsedTimer ringing;
    ringing.start();
    QTimer replay;
    connect(&replay, &QTimer::timeout, &replay, [&alarm] { alarm.play(); });
    replay.start(ReplayMs);
    QTest::qWait(WaveMs + 500);
    QVERIFY(ringing.elapsed() > WaveMs);
    QCOMPARE(playingStreams().size(), 1);
    QTest::qWait(WaveMs);
    QCOMPARE(playingStreams().size(), 1);

    replay.stop();
    alarm.stop();
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), QStringList(), 3000);
    // And it stays silent: nothing replays by itself.
    QTest::qWait(WaveMs);
    QCOMPARE(playingStreams(), QStringList());
}

void TstAlarmSound::playWhileRingingKeepsOneStream()
{
    platform::SoundEffectAlarm alarm;
    alarm.play();
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams().size(), 1, 5000);
    alarm.play();
    alarm.play();
    QTest::qWait(500);
    QCOMPARE(playingStreams().size(), 1);
    alarm.stop();
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), QStringList(), 3000);
}

void TstAlarmSound::stopWithoutPlayIsQuiet()
{
    platform::SoundEffectAlarm alarm;
    alarm.stop();
    QTest::qWait(300);
    QCOMPARE(streams(), QStringList());
}

QTEST_MAIN(TstAlarmSound)
#include "tst_alarmsound.moc"
