/*
 * Tests the user-facing words for file failures in Russian and English. FileErrorText turns a
 * FileError (kind, error number, path, size limit) into a reason, and the message functions put an
 * action and the path in front of it. Expected texts contain "<sys>", which is replaced at check
 * time with qt_error_string for the row's error number, so the platform's own wording never has to
 * be spelled out. messages builds its FileError with codec::FileErrorOf, so the mapping from error
 * number to kind is tested as well.
 */
#include <cerrno>

#include <QSet>
#include <QTest>

#include "../support/FileResults.h"
#include "i18n/FileTexts.h"

using codec::FileError;
using codec::FileErrorKind;
using i18n::English;
using i18n::Language;
using i18n::Russian;

// Registering the type lets Language be a data column.
Q_DECLARE_METATYPE(i18n::Language)

class TestFileTexts : public QObject {
    Q_OBJECT
private slots:
    void errorText_data();
    void errorText();
    void everyKindHasItsOwnWords_data();
    void everyKindHasItsOwnWords();
    void messages_data();
    void messages();
};

void TestFileTexts::errorText_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<FileErrorKind>("kind");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<QString>("text"); // "<sys>": the system's text for the error number

    // When a kind carries an error number, the system's text follows the reason in parentheses.
    QTest::newRow("ru, no space, the system's text follows")
        << Russian << FileErrorKind::NoSpace << ENOSPC << qint64(0) << "Недостаточно места на диске (<sys>)";
    QTest::newRow("en, no space") << English << FileErrorKind::NoSpace << ENOSPC << qint64(0)
                                  << "No space left on the disk (<sys>)";
    QTest::newRow("en, size limit of the system") << English << FileErrorKind::TooLarge << EFBIG << qint64(0)
                                                  << "The system does not allow a file that large (<sys>)";
    // With error number 0, no parentheses are added.
    QTest::newRow("ru, folder missing, no error number")
        << Russian << FileErrorKind::FolderMissing << 0 << qint64(0) << "Папка не существует";
    // The size limit is stated in MB: 16 × 1024 × 1024 bytes gives 16.
    QTest::newRow("ru, larger than the reader takes")
        << Russian << FileErrorKind::TooBig << 0 << qint64(16 * 1024 * 1024) << "Файл больше 16 МБ";
    // One byte over 1 MB is rounded up to a whole 2 MB, so the stated limit is never below the
    // real one.
    QTest::newRow("en, a limit that is no whole number of MB is rounded up")
        << English << FileErrorKind::TooBig << 0 << qint64(1024 * 1024 + 1) << "The file is larger than 2 MB";
    QTest::newRow("en, other error: the system says what")
        << English << FileErrorKind::Other << ENAMETOOLONG << qint64(0) << "Unexpected error (<sys>)";
    // FileErrorKind::None produces an empty string.
    QTest::newRow("no failure, no words") << English << FileErrorKind::None << 0 << qint64(0) << "";
}

void TestFileTexts::errorText()
{
    QFETCH(Language, language);
    QFETCH(FileErrorKind, kind);
    QFETCH(int, errorNumber);
    QFETCH(qint64, sizeLimit);
    QFETCH(QString, text);
    // The fields are kind, error number, path and size limit. No expected text here contains the
    // path.
    const FileError error{kind, errorNumber, QStringLiteral("/data/tolvik.dat"), sizeLimit};
    // replace changes the fetched text in place before the comparison.
    QCOMPARE(i18n::FileErrorText(language, error), text.replace(QLatin1String("<sys>"), qt_error_string(errorNumber)));
}

void TestFileTexts::everyKindHasItsOwnWords_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("ru") << Russian;
    QTest::newRow("en") << English;
}

// A kind without words of its own would read as "Unexpected error".
void TestFileTexts::everyKindHasItsOwnWords()
{
    QFETCH(Language, language);
    QSet<QString> texts;
    // The loop covers every enum value after None up to and including Other, treating the enum as
    // contiguous.
    const int first = int(FileErrorKind::None) + 1;
    const int last = int(FileErrorKind::Other);
    for (int kind = first; kind <= last; ++kind)
        texts << i18n::FileErrorText(language, FileError{FileErrorKind(kind), 0, {}, 1024 * 1024});
    // A set the size of the kind count means no two kinds share a text.
    QCOMPARE(texts.size(), last - first + 1);
    QVERIFY(!texts.contains(QString()));
}

// Selects which message function a row of messages checks.
enum class Message { ReadFailed, WriteFailed, NotChanged, DataFolderFailed, LockFailed, SessionEntryFailed };
Q_DECLARE_METATYPE(Message)

void TestFileTexts::messages_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("errorNumber"); // of the failure, its kind told by codec::FileErrorOf
    QTest::addColumn<QString>("text");    // "<sys>": the system's text for the error number

    // The "%1" in each path checks that a path is put in literally, not read as a placeholder.
    const QString file = QStringLiteral("/data/%1 x/tolvik.dat");
    const QString folder = QStringLiteral("/home/a/%1 x");
    const QString lock = folder + QStringLiteral("/tolvik.lock");
    const QString autostart = QStringLiteral("/home/a/.config/autostart");
    const QString entry = autostart + QStringLiteral("/Tolvik.desktop");
    QTest::newRow("read failed, ru") << Message::ReadFailed << Russian << file << EACCES
                                     << "Не удалось прочитать файл \"/data/%1 x/tolvik.dat\": "
                                        "Нет доступа: не хватает прав или диск только для чтения (<sys>)";
    QTest::newRow("read failed, en") << Message::ReadFailed << English << file << EACCES
                                     << "Cannot read file \"/data/%1 x/tolvik.dat\": "
                                        "Not allowed: no permission, or the disk is read-only (<sys>)";
    QTest::newRow("write failed, ru") << Message::WriteFailed << Russian << file << EACCES
                                      << "Не удалось записать файл \"/data/%1 x/tolvik.dat\": "
                                         "Нет доступа: не хватает прав или диск только для чтения (<sys>)";
    QTest::newRow("write failed, en") << Message::WriteFailed << English << file << EACCES
                                      << "Cannot write file \"/data/%1 x/tolvik.dat\": "
                                         "Not allowed: no permission, or the disk is read-only (<sys>)";
    // This message takes only the path, so the row gives no error number.
    QTest::newRow("not changed, ru") << Message::NotChanged << Russian << file << 0
                                     << "Файл \"/data/%1 x/tolvik.dat\" не удалось прочитать, поэтому он не изменён.";
    QTest::newRow("not changed, en") << Message::NotChanged << English << file << 0
                                     << "The file \"/data/%1 x/tolvik.dat\" could not be read, so it is not changed.";
    // EEXIST is worded as a file standing where the folder should be.
    QTest::newRow("data folder, en: a file in its place")
        << Message::DataFolderFailed << English << folder << EEXIST
        << "Cannot create the data folder \"/home/a/%1 x\": A file stands where the folder should be (<sys>)";
    QTest::newRow("data folder, ru: no access") << Message::DataFolderFailed << Russian << folder << EACCES
                                                << "Не удалось создать папку данных \"/home/a/%1 x\": "
                                                   "Нет доступа: не хватает прав или диск только для чтения (<sys>)";
    QTest::newRow("lock, en: no space") << Message::LockFailed << English << lock << ENOSPC
                                        << "Cannot create the lock file \"/home/a/%1 x/tolvik.lock\": "
                                           "No space left on the disk (<sys>)";
    // Error number 0 gives the unexpected-error wording with no system text.
    QTest::newRow("lock, ru: no error number")
        << Message::LockFailed << Russian << lock << 0
        << "Не удалось создать файл блокировки \"/home/a/%1 x/tolvik.lock\": Непредвиденная ошибка";
    // ENOTDIR is worded like EEXIST, while EISDIR in the next row gets the opposite wording, a
    // folder in a file's place.
    QTest::newRow("session entry, en: a file in the folder's place")
        << Message::SessionEntryFailed << English << autostart << ENOTDIR
        << "Cannot change the start with the session: \"/home/a/.config/autostart\": "
           "A file stands where the folder should be (<sys>)";
    QTest::newRow("session entry, ru: a folder in the entry's place")
        << Message::SessionEntryFailed << Russian << entry << EISDIR
        << "Не удалось изменить запуск вместе с сеансом: \"/home/a/.config/autostart/Tolvik.desktop\": "
           "На месте файла находится папка (<sys>)";
}

void TestFileTexts::messages()
{
    QFETCH(Message, message);
    QFETCH(Language, language);
    QFETCH(QString, path);
    QFETCH(int, errorNumber);
    QFETCH(QString, text);
    // The kind is derived from the error number, and the path is carried in the error.
    const FileError error = codec::FileErrorOf(errorNumber, path);
    text.replace(QLatin1String("<sys>"), qt_error_string(errorNumber));
    // The data-folder, lock and session-entry messages take the path only from the error, while
    // read, write and not-changed receive it as a separate argument.
    switch (message) {
    case Message::ReadFailed:
        QCOMPARE(i18n::ReadFailedMessage(language, path, error), text);
        break;
    case Message::WriteFailed:
        QCOMPARE(i18n::WriteFailedMessage(language, path, error), text);
        break;
    case Message::NotChanged:
        QCOMPARE(i18n::NotChangedAfterFailedReadMessage(language, path), text);
        break;
    case Message::DataFolderFailed:
        QCOMPARE(i18n::DataFolderFailedMessage(language, error), text);
        break;
    case Message::LockFailed:
        QCOMPARE(i18n::LockFailedMessage(language, error), text);
        break;
    case Message::SessionEntryFailed:
        QCOMPARE(i18n::SessionEntryFailedMessage(language, error), text);
        break;
    }
}

QTEST_APPLESS_MAIN(TestFileTexts)
#include "tst_filetexts.moc"
