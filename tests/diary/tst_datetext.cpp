/*
 * Tests the diary's date and time text. ParseShortDate reads "day.month.year" into an optional
 * QDate, and SortKey joins a date text and a time text into a year-first key. ShortDateText writes
 * "dd.MM.yyyy", and TimeOfDayText and ParseTimeOfDay convert between minutes since midnight and
 * "hh:mm", from text or from bytes. Tables pin the exact forms that are accepted and rejected.
 * Loops compare the hand-written code with Qt over every one- and two-digit day and month and over
 * every day from 1899 to 2101, and read each written value back.
 */
#include <QTest>

#include "diary/DateText.h"

class TestDateText : public QObject {
    Q_OBJECT
private slots:
    void dateText_data();
    void dateText();
    void parserAgreesWithQtOnShortNumbers();
    void sortKey_data();
    void sortKey();
    void shortDateText_data();
    void shortDateText();
    void handFormattingAgreesWithQt();
    void timeOfDayTextEveryMinute();
    void parseTimeOfDay_data();
    void parseTimeOfDay();
};

// One table for the date parser: what ParseShortDate reads and the date part
// of the sort key SortKey makes of it.
void TestDateText::dateText_data()
{
    QTest::addColumn<QString>("text");
    // An invalid QDate marks a text the parser must reject; such a text also gets an empty key.
    QTest::addColumn<QDate>("date"); // invalid: not a date
    QTest::addColumn<QString>("key");

    const QDate none;
    // clang-format off
    QTest::newRow("3 February 2004")                        << "03.02.2004"  << QDate(2004, 2, 3)   << "2004.02.03";
    QTest::newRow("31 December 2004")                       << "31.12.2004"  << QDate(2004, 12, 31) << "2004.12.31";
    QTest::newRow("one-digit day and month")                << "3.2.2004"    << QDate(2004, 2, 3)   << "2004.02.03";
    QTest::newRow("one-digit day, two-digit month")         << "3.02.2004"   << QDate(2004, 2, 3)   << "2004.02.03";
    QTest::newRow("29 February of a leap year")             << "29.02.2004"  << QDate(2004, 2, 29)  << "2004.02.29";
    QTest::newRow("29 February 2000, a leap century")       << "29.02.2000"  << QDate(2000, 2, 29)  << "2000.02.29";
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 does.
    QTest::newRow("29 February 1900, a common century")     << "29.02.1900"  << none                << "";
    QTest::newRow("29 February of a common year")           << "29.02.2003"  << none                << "";
    QTest::newRow("31 April")                               << "31.04.2004"  << none                << "";
    QTest::newRow("day zero")                               << "00.02.2004"  << none                << "";
    QTest::newRow("month zero")                             << "03.00.2004"  << none                << "";
    QTest::newRow("month 13")                               << "03.13.2004"  << none                << "";
    QTest::newRow("last day of the year 9999")              << "31.12.9999"  << QDate(9999, 12, 31) << "9999.12.31";
    // The key's year is not padded: year 1 gives "1.01.01", while ShortDateText pads the same date
    // to "01.01.0001".
    QTest::newRow("first year")                             << "01.01.0001"  << QDate(1, 1, 1)      << "1.01.01";
    QTest::newRow("year below 1000 loses its leading zero") << "05.06.0987"  << QDate(987, 6, 5)    << "987.06.05";
    // Year zero is rejected even though all four digits are present.
    QTest::newRow("there is no year zero")                  << "01.01.0000"  << none                << "";
    QTest::newRow("empty")                                  << ""            << none                << "";
    QTest::newRow("two-digit year")                         << "03.02.04"    << none                << "";
    QTest::newRow("five-digit year")                        << "03.02.20040" << none                << "";
    QTest::newRow("three-digit day")                        << "003.02.2004" << none                << "";
    QTest::newRow("trailing dot")                           << "03.02.2004." << none                << "";
    QTest::newRow("missing year")                           << "03.02."      << none                << "";
    QTest::newRow("slashes")                                << "03/02/2004"  << none                << "";
    QTest::newRow("year first")                             << "2004.02.03"  << none                << "";
    QTest::newRow("ISO form")                               << "2004-02-03"  << none                << "";
    QTest::newRow("blank before")                           << " 03.02.2004" << none                << "";
    QTest::newRow("blank after")                            << "03.02.2004 " << none                << "";
    QTest::newRow("sign before the day")                    << "+3.02.2004"  << none                << "";
    QTest::newRow("sign before the year")                   << "03.02.+004"  << none                << "";
    QTest::newRow("letters")                                << "ab.cd.efgh"  << none                << "";
    QTest::newRow("non-ASCII digits")                       << QStringLiteral("٠٣.02.2004") << none << "";
    QTest::newRow("(null)")                                 << "(null)"      << none                << "";
    // clang-format on
}

void TestDateText::dateText()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // value_or turns a rejected text into an invalid QDate, so a rejection compares equal to the
    // table's `none`.
    const std::optional<QDate> parsed = diary::ParseShortDate(text);
    QCOMPARE(parsed.value_or(QDate()), date);
    // With an empty time, the key is the date part alone.
    QTEST(diary::SortKey(text, {}), "key");
}

// Over every day and month of one and two digits, "0" to "99" and "00" to
// "09", in years common, leap, and of both kinds of century: the parser says
// what Qt says for "d.M.yyyy".
void TestDateText::parserAgreesWithQtOnShortNumbers()
{
    // 110 spellings, "0" to "99" then "00" to "09", so each day and month below 10 appears with
    // and without a leading zero.
    QStringList numbers;
    for (int n = 0; n < 100; ++n)
        numbers << QString::number(n);
    for (int n = 0; n < 10; ++n)
        numbers << QStringLiteral("0") + QString::number(n);
    const QString format = QStringLiteral("d.M.yyyy");
    // Days and months below 10 come written two ways.
    const auto spellings = [](int n) { return n < 10 ? 2 : 1; };
    int dates = 0;
    int expectedDates = 0;
    // daysInMonth counts the real dates; January 2004 alone gives 2 month spellings × (9 days × 2
    // + 22 days × 1) = 80.
    for (const int year : {2003, 2004, 1900, 2000}) {
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= QDate(year, month, 1).daysInMonth(); ++day)
                expectedDates += spellings(month) * spellings(day);
    }
    // 110 × 110 texts per year, 48,400 in all, most of them not dates.
    for (const QString year : {"2003", "2004", "1900", "2000"}) {
        for (const QString &month : numbers) {
            for (const QString &day : numbers) {
                const QString text = day + u'.' + month + u'.' + year;
                // Qt's "d" and "M" take one or two digits, so Qt gives an answer for both
                // spellings.
                const QDate qt = QDate::fromString(text, format);
                const QDate ours = diary::ParseShortDate(text).value_or(QDate());
                if (ours != qt)
                    QFAIL(qPrintable(text + QStringLiteral(": ") + ours.toString(Qt::ISODate) +
                                     QStringLiteral(" where Qt reads ") + qt.toString(Qt::ISODate)));
                // Every text already agrees with Qt, so this count checks the loop itself: a
                // parser and Qt that both rejected everything would fail the compare.
                dates += ours.isValid() ? 1 : 0;
            }
        }
    }
    // Every day of those years was read, in each of its spellings.
    QCOMPARE(dates, expectedDates);
}

void TestDateText::sortKey_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("key");

    QTest::newRow("date and time run together") << "03.02.2004"
                                                << "09:05"
                                                << "2004.02.0309:05";
    QTest::newRow("one-digit day and month") << "3.2.2004"
                                             << "23:59"
                                             << "2004.02.0323:59";
    // The time is appended as given and is not checked.
    QTest::newRow("time taken as it is") << "31.12.2004"
                                         << "(null)"
                                         << "2004.12.31(null)";
    QTest::newRow("no time") << "31.12.2004"
                             << ""
                             << "2004.12.31";
    // An unreadable date yields an empty key, whatever the time.
    QTest::newRow("bad date gives no key at all") << "2004-02-03"
                                                  << "09:05"
                                                  << "";
}

void TestDateText::sortKey()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, key);
    QCOMPARE(diary::SortKey(date, time), key);
}

void TestDateText::shortDateText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");

    QTest::newRow("3 February 2004") << QDate(2004, 2, 3) << "03.02.2004";
    QTest::newRow("31 December 2004") << QDate(2004, 12, 31) << "31.12.2004";
    QTest::newRow("year below 1000 padded to four digits") << QDate(987, 6, 5) << "05.06.0987";
    QTest::newRow("first year") << QDate(1, 1, 1) << "01.01.0001";
    // An invalid date is written as empty text.
    QTest::newRow("no date") << QDate() << "";
}

void TestDateText::shortDateText()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(diary::ShortDateText(date), text);
}

// The hand-written code must say what Qt says for the same format, for every
// day of a span that holds leap years, a century not leap (1900) and one leap (2000).
void TestDateText::handFormattingAgreesWithQt()
{
    // About 74,000 days, including 2100, which is not a leap year.
    for (QDate day(1899, 1, 1); day <= QDate(2101, 12, 31); day = day.addDays(1)) {
        const QString text = diary::ShortDateText(day);
        if (text != day.toString(diary::ShortDateFormat))
            QFAIL(qPrintable("ShortDateText differs on " + day.toString(Qt::ISODate)));
        // Each written text must parse back to the same day, so the writer and the parser agree on
        // the form.
        const std::optional<QDate> back = diary::ParseShortDate(text);
        if (!back || *back != day)
            QFAIL(qPrintable("ParseShortDate does not read back " + text));
        // Every year here has four digits, so SortKey's unpadded year must match Qt's "yyyy"
        // exactly.
        if (diary::SortKey(text, {}) != day.toString(QStringLiteral("yyyy.MM.dd")))
            QFAIL(qPrintable("SortKey differs on " + text));
    }
}

// Every minute of the day has its "hh:mm", the same text each time asked,
// which reads back as that minute from text and from bytes alike.
void TestDateText::timeOfDayTextEveryMinute()
{
    // 1440 minutes, from 0 ("00:00") to 1439 ("23:59").
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const QString text = diary::TimeOfDayText(minute);
        QCOMPARE(text, QTime(0, 0).addSecs(60 * minute).toString(QStringLiteral("hh:mm")));
        // Equal data pointers mean that each call returns a QString sharing the same stored
        // characters, not a newly built one.
        QCOMPARE(diary::TimeOfDayText(minute).constData(), text.constData());
        QCOMPARE(diary::ParseTimeOfDay(text), std::optional<int>(minute));
        // The Latin-1 bytes of the same text must parse to the same minute.
        QCOMPARE(diary::ParseTimeOfDay(QByteArrayView(text.toLatin1())), std::optional<int>(minute));
    }
}

void TestDateText::parseTimeOfDay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minute"); // -1: none

    // 9 × 60 + 5 = 545.
    QTest::newRow("09:05") << "09:05" << 545;
    QTest::newRow("midnight") << "00:00" << 0;
    QTest::newRow("last minute") << "23:59" << 1439;
    // Hours run from 0 to 23 and minutes from 0 to 59, so 24:00 is out.
    QTest::newRow("hour 24") << "24:00" << -1;
    QTest::newRow("minute 60") << "12:60" << -1;
    // Hour and minute need exactly two ASCII digits each, with ':' between them and nothing around
    // them.
    QTest::newRow("one-digit hour") << "9:05" << -1;
    QTest::newRow("one-digit minute") << "09:5" << -1;
    QTest::newRow("dot for a colon") << "09.05" << -1;
    QTest::newRow("blank before") << " 9:05" << -1;
    QTest::newRow("blank after") << "09:05 " << -1;
    QTest::newRow("seconds") << "09:05:00" << -1;
    QTest::newRow("sign") << "+9:05" << -1;
    QTest::newRow("non-ASCII digits") << QStringLiteral("\u0660\u0669:05") << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("(null)") << "(null)" << -1;
}

// The text and the diary's bytes of it say the same.
void TestDateText::parseTimeOfDay()
{
    QFETCH(QString, text);
    QFETCH(int, minute);
    // A negative table value maps to an empty optional.
    const std::optional<int> expected = minute < 0 ? std::nullopt : std::optional<int>(minute);
    QCOMPARE(diary::ParseTimeOfDay(text), expected);
    // For the non-ASCII row, the UTF-8 bytes take several bytes per digit, and they must be
    // rejected as well.
    QCOMPARE(diary::ParseTimeOfDay(QByteArrayView(text.toUtf8())), expected);
}

// Builds a main that runs these tests without creating an application object.
QTEST_APPLESS_MAIN(TestDateText)
#include "tst_datetext.moc"
