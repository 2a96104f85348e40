/*
 * Tests the two helpers behind the phone fields: MaskTextForTyped places typed characters into a
 * mask, and JoinPhones joins the home, work and mobile texts into one phones line. Each underscore
 * in a mask is a place filled in order. An ASCII digit or a blank fills the next place, other
 * characters are skipped, and typing past the last place has no effect. JoinPhones puts " /  "
 * between the three texts and does not check them.
 */
#include <QTest>

#include "phonebook/PhoneFields.h"

class TstPhoneFields : public QObject {
    Q_OBJECT

private slots:
    void typed_data();
    void typed();
    void join_data();
    void join();
};

void TstPhoneFields::typed_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("home, nothing typed") << phonebook::HomeMask << ""
                                         << "__-__-__";
    QTest::newRow("work, nothing typed") << phonebook::WorkMask << ""
                                         << "__-__-__";
    QTest::newRow("mobile, nothing typed") << phonebook::MobileMask << ""
                                           << "_-___-____-___";
    QTest::newRow("home filled") << phonebook::HomeMask << "123456"
                                 << "12-34-56";
    QTest::newRow("home half filled") << phonebook::HomeMask << "123"
                                      << "12-3_-__";
    // A blank is accepted and fills a place like a digit, so the 3 moves to the next place, after
    // the mask's hyphen.
    QTest::newRow("blank takes a place") << phonebook::HomeMask << "1 3"
                                         << "1 -3_-__";
    // Letters and typed hyphens are skipped; the digits 1, 2 and 3 fill the first three places,
    // and the mask's own hyphen stays.
    QTest::newRow("letters and hyphens refused") << phonebook::HomeMask << "1a-2b3"
                                                 << "12-3_-__";
    // A typed underscore does not fill a place, so the 1 takes the first one.
    QTest::newRow("underscore refused") << phonebook::HomeMask << "_1"
                                        << "1_-__-__";
    // The home mask has six places, so the seventh and eighth digits are dropped.
    QTest::newRow("beyond the last place refused") << phonebook::HomeMask << "12345678"
                                                   << "12-34-56";
    // The two non-ASCII digits are skipped, and only the ASCII 2 fills a place.
    QTest::newRow("non-ASCII digit refused") << phonebook::HomeMask << QStringLiteral("\u0661\u06F22") << "2_-__-__";
    QTest::newRow("mobile filled") << phonebook::MobileMask << "89123456789"
                                   << "8-912-3456-789";
    QTest::newRow("mobile start") << phonebook::MobileMask << "89"
                                  << "8-9__-____-___";
}

void TstPhoneFields::typed()
{
    QFETCH(QString, mask);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(phonebook::MaskTextForTyped(mask, typed), shown);
}

void TstPhoneFields::join_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("phones");

    // The result is 8 + 4 + 8 + 4 + 14 characters: three unfilled masks and two four-character " /
    // " separators, 38 in all.
    QTest::newRow("all empty, 38 characters") << "__-__-__"
                                              << "__-__-__"
                                              << "_-___-____-___"
                                              << "__-__-__ /  __-__-__ /  _-___-____-___";
    QTest::newRow("home and mobile") << "12-34-56"
                                     << "__-__-__"
                                     << "8-912-3456-789"
                                     << "12-34-56 /  __-__-__ /  8-912-3456-789";
    // Empty or odd texts are joined unchanged, so the result is just the separators around x.
    QTest::newRow("texts taken as given") << ""
                                          << "x"
                                          << ""
                                          << " /  x /  ";
}

void TstPhoneFields::join()
{
    QFETCH(QString, home);
    QFETCH(QString, work);
    QFETCH(QString, mobile);
    QFETCH(QString, phones);
    QCOMPARE(phonebook::JoinPhones(home, work, mobile), phones);
}

QTEST_GUILESS_MAIN(TstPhoneFields)
#include "tst_phonefields.moc"
