#include <QImage>
#include <QPainter>
#include <QtTest>

#include "widgets/FlatBorder.h"

// The one-pixel frames at fractional scales: each of their four edges is
// drawn whole, one solid line of device pixels, wherever the frame lies.
class TestScaling : public QObject {
    Q_OBJECT

private slots:
    void framesStayWhole_data();
    void framesStayWhole();
};

namespace {

const QColor Ground(Qt::white);
const QColor Line(Qt::black);

// The columns (or rows) of `image` at which a line runs across `span`
// whole: every pixel of it in the line's colour.
QList<int> WholeLines(const QImage &image, bool columns, int from, int to)
{
    QList<int> found;
    const int count = columns ? image.width() : image.height();
    for (int at = 0; at < count; ++at) {
        bool whole = true;
        for (int along = from; along <= to && whole; ++along)
            whole = (columns ? image.pixelColor(at, along) : image.pixelColor(along, at)) == Line;
        if (whole)
            found << at;
    }
    return found;
}

} // namespace

void TestScaling::framesStayWhole_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("place");
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        for (const QPoint place : {QPoint(0, 0), QPoint(3, 3), QPoint(6, 1), QPoint(13, 37)}) {
            const QByteArray name = QByteArray::number(scale * 100) + "% at " + QByteArray::number(place.x()) + "," +
                                    QByteArray::number(place.y());
            QTest::newRow(name.constData()) << scale << place;
        }
    }
}

void TestScaling::framesStayWhole()
{
    QFETCH(qreal, scale);
    QFETCH(QPoint, place);
    QWidget container;
    container.resize(80, 80);
    QPalette colours = container.palette();
    colours.setColor(QPalette::Window, Ground);
    container.setPalette(colours);
    container.setAutoFillBackground(true);
    FlatBorder frame(&container);
    frame.setFrameColor(Line);
    frame.setGeometry(QRect(place, QSize(41, 23)));

    QImage image(QSize(qCeil(80 * scale), qCeil(80 * scale)), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Ground);
    container.render(&image);

    // Where the frame's edges lie on the device, give or take the rounding.
    const QRectF device(place.x() * scale, place.y() * scale, 41 * scale, 23 * scale);
    const int inset = qCeil(scale) + 1; // clear of the corners
    const QList<int> columns = WholeLines(image, true, int(device.top()) + inset, int(device.bottom()) - inset);
    const QList<int> rows = WholeLines(image, false, int(device.left()) + inset, int(device.right()) - inset);
    auto near = [](const QList<int> &lines, qreal edge) {
        for (const int line : lines)
            if (qAbs(line + 0.5 - edge) <= 1.0)
                return true;
        return false;
    };
    QVERIFY2(near(columns, device.left() + 0.5), qPrintable(QStringLiteral("left edge missing")));
    QVERIFY2(near(columns, device.right() - 0.5), qPrintable(QStringLiteral("right edge missing")));
    QVERIFY2(near(rows, device.top() + 0.5), qPrintable(QStringLiteral("top edge missing")));
    QVERIFY2(near(rows, device.bottom() - 0.5), qPrintable(QStringLiteral("bottom edge missing")));
    // Crisp: no pixel is a blend of the line and the ground.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            QVERIFY2(pixel == Ground || pixel == Line, qPrintable(QStringLiteral("blended at %1,%2").arg(x).arg(y)));
        }
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
