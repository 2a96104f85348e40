/*
 * Checks the pictures and the alarm sound compiled into the program's resources. initTestCase
 * builds a window once so the resource paths resolve for every later test. Each picture is read
 * both by QImage and by PngPicture, and the two must agree in size and pixels. PngPicture must
 * hand back one shared pixmap per path, and a null one for a missing or non-PNG resource. The wave
 * file's header is then checked field by field.
 */
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include "WindowFixture.h"
#include "widgets/Pictures.h"

// The pictures and the alarm wave the window is built with.
class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pictures_data();
    void pictures();
    void picturesReadOnceAndShared();
    void missingPictureIsNull();
    void alarmWave();
};

void TestAssets::initTestCase()
{
    // Building a window registers the compiled-in resources.
    WindowFixture fixture;
    fixture.start();
}

void TestAssets::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("tray icon") << ":/icons/tray.png" << QSize(16, 16);
    QTest::newRow("program icon") << ":/icons/tolvik.png" << QSize(48, 48);
    QTest::newRow("reminder picture") << ":/pictures/image1.png" << QSize(15, 15);
    QTest::newRow("records picture") << ":/pictures/image2.png" << QSize(15, 15);
    QTest::newRow("picture under the reminder") << ":/pictures/image3.png" << QSize(15, 15);
    QTest::newRow("banner") << ":/pictures/banner.png" << QSize(471, 36);
    QTest::newRow("button face") << ":/buttons/face81_up.png" << QSize(81, 20);
    QTest::newRow("open button face") << ":/buttons/face75_up.png" << QSize(75, 20);
    QTest::newRow("check glyph") << ":/glyphs/check_blue_on.png" << QSize(13, 13);
    QTest::newRow("black check glyph") << ":/glyphs/check_black_on.png" << QSize(13, 13);
}

void TestAssets::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // qPrintable(path) puts the failing resource's name in the message.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    // The program's own reader, which reads them as PNG without guessing.
    const QPixmap picture = PngPicture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    QCOMPARE(picture.size(), size);
    // Both sides are turned into QImage, so the comparison is pixel by pixel rather than by pixmap
    // identity.
    QCOMPARE(picture.toImage(), QPixmap::fromImage(image).toImage());
}

void TestAssets::picturesReadOnceAndShared()
{
    const QString face = QStringLiteral(":/buttons/face81_down.png");
    const QPixmap first = PngPicture(face);
    const QPixmap second = PngPicture(face);
    QVERIFY(!first.isNull());
    QCOMPARE(second.cacheKey(), first.cacheKey()); // one picture, not a second copy
    // A different path gives a different cacheKey, so pictures are shared per path, not one for
    // all.
    QVERIFY(PngPicture(QStringLiteral(":/buttons/face75_down.png")).cacheKey() != first.cacheKey());
}

void TestAssets::missingPictureIsNull()
{
    QVERIFY(PngPicture(QStringLiteral(":/buttons/no_such_face.png")).isNull());
    // A second call for the same missing path is still null, so a failed read is not kept as a
    // picture.
    QVERIFY(PngPicture(QStringLiteral(":/buttons/no_such_face.png")).isNull());
    // A picture that is no PNG is not read as one.
    QVERIFY(PngPicture(QStringLiteral(":/sound/alarm.wav")).isNull());
}

void TestAssets::alarmWave()
{
    QFile wave(QStringLiteral(":/sound/alarm.wav"));
    QVERIFY(wave.open(QIODevice::ReadOnly));
    const QByteArray bytes = wave.readAll();
    // The canonical WAV header is 44 bytes; checking the size first keeps the fixed-offset reads
    // below inside the data.
    QVERIFY(bytes.size() >= 44);
    const uchar *header = reinterpret_cast<const uchar *>(bytes.constData());
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    // Offsets follow the RIFF WAVE layout, all little-endian: format code at 20, channels at 22,
    // sample rate at 24, bits per sample at 34, then the "data" tag at 36 and its byte count at
    // 40.
    QCOMPARE(qFromLittleEndian<quint16>(header + 20), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(header + 22), quint16(2)); // channels
    QCOMPARE(qFromLittleEndian<quint32>(header + 24), quint32(44100));
    QCOMPARE(qFromLittleEndian<quint16>(header + 34), quint16(16)); // bits
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    QCOMPARE(qFromLittleEndian<quint32>(header + 40), quint32(906740));
    // The file is exactly the header plus the samples, so nothing follows the data chunk.
    QCOMPARE(bytes.size(), 44 + 906740);
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
