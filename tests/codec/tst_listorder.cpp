/*
 * Checks the program's list order: SortedPositions returns the positions of a list of cells in
 * sorted order, and SortMemory gives the direction for each sort command on a column. Pairs are
 * sorted in both input orders, and every UTF-16 unit outside the surrogates is checked against the
 * single byte ToAnsi stores for it, with a-z folded onto A-Z. Tables of sort keys and names cover
 * empty cells and ties. Ties keep their input order in both directions, so each expectation
 * matches a stable sort.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include <QTest>

#include "codec/Ansi.h"
#include "codec/ListOrder.h"

// The order every list of the program sorts by.
class TestListOrder : public QObject {
    Q_OBJECT
private slots:
    void twoCells_data();
    void twoCells();
    void everyCharacterSortsAsItsStoredByte();
    void sortedPositions_data();
    void sortedPositions();
    void sortMemory_data();
    void sortMemory();
};

namespace {

// Sorts ascending over views into the caller's list, so the list must outlive the call; the result
// lists each cell's input position in sorted order.
std::vector<std::size_t> Sorted(const QStringList &cells)
{
    std::vector<QStringView> views;
    for (const QString &cell : cells)
        views.push_back(cell);
    return codec::SortedPositions(views, true);
}

} // namespace

void TestListOrder::twoCells_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order"); // -1: a first, 0: equal, 1: b first

    QTest::newRow("equal") << "09:05"
                           << "09:05" << 0;
    QTest::newRow("digits by value") << "09:05"
                                     << "10:00" << -1;
    QTest::newRow("a-z taken as A-Z") << "call mom"
                                      << "CALL MOM" << 0;
    QTest::newRow("folded letter before a later capital") << "a"
                                                          << "B" << -1;
    QTest::newRow("'_' after 'Z'") << "_"
                                   << "Z" << 1;
    QTest::newRow("'_' after folded 'a', though 'a' is above it in code") << "a"
                                                                          << "_" << -1;
    QTest::newRow("Cyrillic is not folded") << QStringLiteral("я") << QStringLiteral("Я") << 1;
    QTest::newRow("yo is not folded") << QStringLiteral("ё") << QStringLiteral("Ё") << 1;
    // Windows-1251 puts ё (B8) and Ё (A8) below the alphabet (C0-FF);
    // Unicode puts them above it.
    QTest::newRow("yo before a, by the code page") << QStringLiteral("ёж") << QStringLiteral("а") << -1;
    QTest::newRow("capital yo before capital a") << QStringLiteral("Ёлка") << QStringLiteral("Арка") << -1;
    QTest::newRow("Latin before Cyrillic") << QStringLiteral("zoo") << QStringLiteral("Азбука") << -1;
    QTest::newRow("numero sign (B9) between yo and a") << QStringLiteral("№") << QStringLiteral("а") << -1;
    // The character is stored as '?', so it ties with a real "?", and with order 0 both input
    // orders come back unchanged.
    QTest::newRow("a character the code page lacks compares as '?'") << QStringLiteral("日") << "?" << 0;
    QTest::newRow("shorter prefix first") << "2004.02"
                                          << "2004.02.03" << -1;
    QTest::newRow("longer after its prefix") << "abc"
                                             << "AB" << 1;
}

// Sorted either way round, two cells come out in their order; equal ones
// keep the order they were given in.
void TestListOrder::twoCells()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    const std::vector<std::size_t> inOrder{0, 1};
    const std::vector<std::size_t> swapped{1, 0};
    // For a first or equal (order <= 0), the given order must stay; e.g. "'_' after 'Z'" has order
    // 1, so Sorted({"_", "Z"}) must give {1, 0}.
    QCOMPARE(Sorted({a, b}), order <= 0 ? inOrder : swapped);
    // With order 1, Sorted({"Z", "_"}) keeps {0, 1}; with order 0, both calls keep {0, 1}, which
    // proves that ties are stable.
    QCOMPARE(Sorted({b, a}), order >= 0 ? inOrder : swapped);
}

// Over every UTF-16 unit outside the surrogates: a character sorts where the
// byte the files store for it sorts, a-z folded, and equal bytes keep their order.
void TestListOrder::everyCharacterSortsAsItsStoredByte()
{
    QStringList cells;
    std::vector<unsigned char> bytes;
    for (int unit = 0; unit < 0x10000; ++unit) {
        const QChar c(static_cast<char16_t>(unit));
        if (c.isSurrogate())
            continue;
        const QByteArray stored = codec::ToAnsi(QStringView(&c, 1));
        // A unit the code page lacks still gives one byte, as the '?' row above shows.
        QCOMPARE(stored.size(), 1);
        unsigned char byte = static_cast<unsigned char>(stored.at(0));
        if (byte >= 'a' && byte <= 'z')
            byte = static_cast<unsigned char>(byte - 'a' + 'A');
        cells << QString(c);
        bytes.push_back(byte);
    }
    std::vector<std::size_t> expected(cells.size());
    std::iota(expected.begin(), expected.end(), std::size_t(0));
    // Positions start in code order, so units with equal folded bytes, such as all those stored as
    // '?', stay in rising code order; SortedPositions must give exactly this permutation.
    std::stable_sort(expected.begin(), expected.end(),
                     [&bytes](std::size_t x, std::size_t y) { return bytes[x] < bytes[y]; });
    const std::vector<std::size_t> sorted = Sorted(cells);
    QCOMPARE(sorted.size(), expected.size());
    // The message names the unit SortedPositions placed at the first differing position, as four
    // hex digits.
    const auto differ = std::mismatch(sorted.begin(), sorted.end(), expected.begin());
    if (differ.first != sorted.end())
        QFAIL(qPrintable(QStringLiteral("U+%1 out of place")
                             .arg(cells.at(qsizetype(*differ.first)).at(0).unicode(), 4, 16, QLatin1Char('0'))));
}

void TestListOrder::sortedPositions_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QList<int>>("order"); // positions in `cells`, sorted

    // Ascending reads 1 (2003), then 4 (2004.02.02), 3 (00:00), 0 (09:05), and the empty cells 2
    // and 5 last.
    const QStringList keys{"2004.02.0309:05", "2003.01.1508:00", "", "2004.02.0300:00", "2004.02.0223:59", ""};
    QTest::newRow("ascending, empty cells last") << keys << true << QList<int>{1, 4, 3, 0, 2, 5};
    // Descending is not the plain reverse: the empty cells come first but keep 2 before 5.
    QTest::newRow("descending, empty cells first") << keys << false << QList<int>{2, 5, 0, 3, 4, 1};
    QTest::newRow("equal cells keep their order ascending")
        << QStringList{"10:00", "09:00", "10:00", "09:00", "10:00"} << true << QList<int>{1, 3, 0, 2, 4};
    // The result {0, 2, 4, 1, 3} differs from the ascending result reversed, {4, 2, 0, 3, 1},
    // because ties stay in input order.
    QTest::newRow("equal cells keep their order descending")
        << QStringList{"10:00", "09:00", "10:00", "09:00", "10:00"} << false << QList<int>{0, 2, 4, 1, 3};
    // "Smith" and "smith" fold equal and keep order (3, 5); Latin precedes Cyrillic; capital
    // "Иван" precedes small "анна" because Cyrillic is not folded.
    QTest::newRow("names: Latin, yo, capitals, small letters")
        << QStringList{QStringLiteral("Иван"),  QStringLiteral("анна"),  QStringLiteral("Ёжиков"),
                       QStringLiteral("Smith"), QStringLiteral("ёлкин"), QStringLiteral("smith")}
        << true << QList<int>{3, 5, 2, 4, 0, 1};
    QTest::newRow("no cells") << QStringList{} << true << QList<int>{};
}

void TestListOrder::sortedPositions()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, ascending);
    std::vector<QStringView> views;
    for (const QString &cell : cells)
        views.push_back(cell);
    QList<int> order;
    for (std::size_t position : codec::SortedPositions(views, ascending))
        order << int(position);
    QTEST(order, "order");
}

void TestListOrder::sortMemory_data()
{
    QTest::addColumn<QList<int>>("commands"); // columns sorted, one command each
    QTest::addColumn<QList<bool>>("ascending");

    // Plain column numbers for nextDirection; the rows differ only in whether consecutive commands
    // repeat a column.
    const int byDate = 5;
    const int byTime = 1;
    QTest::newRow("by date twice: ascending, then descending")
        << QList<int>{byDate, byDate} << QList<bool>{true, false};
    QTest::newRow("by date a third time: ascending again")
        << QList<int>{byDate, byDate, byDate} << QList<bool>{true, false, true};
    QTest::newRow("by date then by time: ascending") << QList<int>{byDate, byTime} << QList<bool>{true, true};
    // Ascending, then ascending on time; date is ascending again because time came between, and
    // the repeated date command turns descending.
    QTest::newRow("switching column forgets the first")
        << QList<int>{byDate, byTime, byDate, byDate} << QList<bool>{true, true, true, false};
}

void TestListOrder::sortMemory()
{
    QFETCH(QList<int>, commands);
    // A fresh memory for each row, so every row's first command comes out ascending.
    codec::SortMemory memory;
    QList<bool> directions;
    for (int column : commands)
        directions << memory.nextDirection(column);
    QTEST(directions, "ascending");
}

QTEST_APPLESS_MAIN(TestListOrder)
#include "tst_listorder.moc"
