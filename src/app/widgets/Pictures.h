#pragma once

#include <initializer_list>

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QString>

// The pictures compiled into the program are all PNG, which Qt reads
// itself. Left to guess the format, or even told it, the image reader
// loads every image plugin installed to ask it first: about a millisecond
// of the start.
inline QPixmap PngPicture(const QString &resource)
{
    QImageReader reader(resource, "PNG");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// An icon of the given sizes of one picture.
inline QIcon PngIcon(std::initializer_list<QString> resources)
{
    QIcon icon;
    for (const QString &resource : resources)
        icon.addPixmap(PngPicture(resource));
    return icon;
}
