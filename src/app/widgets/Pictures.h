#pragma once

#include <initializer_list>

#include <QIcon>
#include <QPixmap>
#include <QString>

// A picture compiled into the program, all of which are PNG. Read once and
// shared: a dozen buttons show the same four faces, and check boxes the same
// glyphs.
QPixmap PngPicture(const QString &resource);

// An icon of the given sizes of one picture.
QIcon PngIcon(std::initializer_list<QString> resources);
