#include "Fonts.h"

#include <initializer_list>

#include <QFontDatabase>
#include <QStringList>

namespace {

// The first installed face of `wanted`, then of the faces that keep the
// layout's proportions best (narrow sans-serif faces with Cyrillic letters),
// and last the system's own sans-serif face.
//
// The faces are looked for by their own names in the list of installed
// families first: asking the font database about one name has fontconfig
// work out the name's aliases, a few milliseconds of the start each. Only
// a machine with none of them installed under its own name pays for that.
QString FirstInstalled(std::initializer_list<const char *> wanted)
{
    QStringList names;
    for (const char *family : wanted)
        names << QString::fromLatin1(family);
    for (const char *family :
         {"Microsoft Sans Serif", "Tahoma", "Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "Helvetica"})
        names << QString::fromLatin1(family);

    // A family made by more than one foundry is listed as "Name [foundry]".
    QStringList installed = QFontDatabase::families();
    for (QString &family : installed)
        family = family.section(QStringLiteral(" ["), 0, 0);
    for (const QString &name : names)
        if (installed.contains(name, Qt::CaseInsensitive))
            return name;
    for (const QString &name : names)
        if (QFontDatabase::hasFamily(name))
            return name;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont PixelFont(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont UiFont(int pixelSize, bool bold)
{
    static const QString family = FirstInstalled({"MS Sans Serif"});
    return PixelFont(family, pixelSize, bold);
}

QFont SmallFont()
{
    static const QString family = FirstInstalled({"Small Fonts"});
    return PixelFont(family, 9, false);
}
