#include "Pictures.h"

#include <QImageReader>
#include <QPixmapCache>

QPixmap PngPicture(const QString &resource)
{
    QPixmap picture;
    if (QPixmapCache::find(resource, &picture))
        return picture;
    // Qt reads PNG itself. Left to guess the format, or even told it, the
    // image reader loads every image plugin installed to ask it first:
    // about a millisecond of the start.
    QImageReader reader(resource, "PNG");
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    if (!picture.isNull())
        QPixmapCache::insert(resource, picture);
    return picture;
}

QIcon PngIcon(std::initializer_list<QString> resources)
{
    QIcon icon;
    for (const QString &resource : resources)
        icon.addPixmap(PngPicture(resource));
    return icon;
}
