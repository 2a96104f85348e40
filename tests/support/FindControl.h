#pragma once

#include <QObject>

// A control of the window by its objectName, as a user's tools (and a screen
// reader) find it. A missing control ends the test at once: a page that no
// longer makes it is a fault, not a skip.
template <typename T> T *Find(const QObject &root, const char *name)
{
    T *found = root.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s of that type in the window", name);
    return found;
}
