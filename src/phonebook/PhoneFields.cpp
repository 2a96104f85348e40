/*
 * Builds what the masked phone edits show and joins the three fields into an entry's phones text.
 * MaskTextForTyped walks the mask once, copying fixed characters and filling each place with the
 * next typed character that FitsMaskPlace accepts.
 */
#include "phonebook/PhoneFields.h"

namespace phonebook {

bool FitsMaskPlace(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u' ';
}

QString MaskTextForTyped(QStringView mask, QStringView typed)
{
    QString shown;
    shown.reserve(mask.size());
    qsizetype next = 0; // the next typed character not yet looked at
    for (const QChar m : mask) {
        if (m != MaskPlace) {
            shown += m;
            continue;
        }
        while (next < typed.size() && !FitsMaskPlace(typed[next]))
            ++next;
        // Mask "88-88-88" with typed "12a3" gives "12-3_-__": the 'a' is skipped.
        shown += next < typed.size() ? typed[next++] : UnfilledPlace;
    }
    return shown;
}

QString JoinPhones(QStringView home, QStringView work, QStringView mobile)
{
    QString phones;
    phones.reserve(home.size() + work.size() + mobile.size() + 2 * PhoneSeparator.size());
    phones += home;
    phones += PhoneSeparator;
    phones += work;
    phones += PhoneSeparator;
    phones += mobile;
    return phones;
}

} // namespace phonebook
