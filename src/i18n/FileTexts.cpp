/*
 * Builds the messages shown for failed file operations, in Russian or English. WordsOf gives each
 * FileErrorKind its two texts. FileErrorText picks one, fills in a size limit and adds the
 * system's own wording. The message functions put that text and the path, in native form, into a
 * sentence.
 */
#include "i18n/FileTexts.h"

#include <QDir>

namespace i18n {
namespace {

using codec::FileErrorKind;

struct KindWords {
    const char *russian;
    const char *english;
};

KindWords WordsOf(FileErrorKind kind)
{
    switch (kind) {
    case FileErrorKind::None:
        return {"", ""};
    case FileErrorKind::NoSpace:
        return {"Недостаточно места на диске", "No space left on the disk"};
    case FileErrorKind::TooLarge:
        return {"Система не допускает файл такого размера", "The system does not allow a file that large"};
    case FileErrorKind::FolderMissing:
        return {"Папка не существует", "The folder does not exist"};
    case FileErrorKind::FolderIsFile:
        return {"На месте папки находится файл", "A file stands where the folder should be"};
    case FileErrorKind::InTheWay:
        return {"На месте файла находится папка", "A folder stands where the file should be"};
    case FileErrorKind::NotAllowed:
        return {"Нет доступа: не хватает прав или диск только для чтения",
                "Not allowed: no permission, or the disk is read-only"};
    case FileErrorKind::NotRegularFile:
        return {"Это не обычный файл, а устройство, канал или сокет",
                "It is not an ordinary file but a device, a pipe or a socket"};
    case FileErrorKind::TooBig:
        // %1 is left for FileErrorText, which fills it with the limit in megabytes.
        return {"Файл больше %1 МБ", "The file is larger than %1 MB"};
    case FileErrorKind::BrokenLink:
        return {"Ссылка ведёт к несуществующему файлу", "The link leads to a file that does not exist"};
    case FileErrorKind::IoError:
        return {"Ошибка ввода-вывода на диске", "The disk reported an input/output error"};
    case FileErrorKind::Other:
        // Other, and any value outside the listed kinds, gives the catch-all text below.
        break;
    }
    return {"Непредвиденная ошибка", "Unexpected error"};
}

QString Megabytes(qint64 bytes)
{
    constexpr qint64 Megabyte = 1024 * 1024;
    // Rounds up so a limit is never understated: 256 MiB gives 256, and one byte over a megabyte
    // gives 2.
    return QString::number((bytes + Megabyte - 1) / Megabyte);
}

QString PathText(const QString &filePath)
{
    // Shows backslashes on Windows and leaves the path as it is elsewhere.
    return QDir::toNativeSeparators(filePath);
}

// The text for `language` with the path as %1 and the failure's words as %2.
QString AboutPath(Language language, const char *russian, const char *english, const QString &path,
                  const codec::FileError &error)
{
    const QString text = QString::fromUtf8(language == English ? english : russian);
    // Both placeholders are filled in one pass, so a %1 or %2 inside the path or the error text
    // stays as written.
    return text.arg(PathText(path), FileErrorText(language, error));
}

} // namespace

QString FileErrorText(Language language, const codec::FileError &error)
{
    const KindWords words = WordsOf(error.kind);
    QString text = QString::fromUtf8(language == English ? words.english : words.russian);
    // Only TooBig's words hold a placeholder.
    if (error.kind == FileErrorKind::TooBig)
        text = text.arg(Megabytes(error.sizeLimit));
    // With an errorNumber of 0, no system text is looked up.
    const QString system = error.errorNumber != 0 ? qt_error_string(error.errorNumber).trimmed() : QString();
    // The system's wording is added in brackets unless it is empty or equal to ours ignoring case,
    // so nothing is said twice.
    if (!system.isEmpty() && system.compare(text, Qt::CaseInsensitive) != 0)
        text += QStringLiteral(" (") + system + QLatin1Char(')');
    return text;
}

QString ReadFailedMessage(Language language, const QString &filePath, const codec::FileError &error)
{
    return AboutPath(language, "Не удалось прочитать файл \"%1\": %2", "Cannot read file \"%1\": %2", filePath, error);
}

QString WriteFailedMessage(Language language, const QString &filePath, const codec::FileError &error)
{
    // Formats the failure's words first and hands them to the overload that takes them as text.
    return WriteFailedMessage(language, filePath, FileErrorText(language, error));
}

QString NotChangedAfterFailedReadMessage(Language language, const QString &filePath)
{
    const QString text = language == English
                             ? QStringLiteral("The file \"%1\" could not be read, so it is not changed.")
                             : QStringLiteral("Файл \"%1\" не удалось прочитать, поэтому он не изменён.");
    // Takes no FileError: the sentence states only that the file was left unchanged.
    return text.arg(PathText(filePath));
}

QString DataFolderFailedMessage(Language language, const codec::FileError &error)
{
    // These three take the path from the error itself, the thing that failed, not from the caller.
    return AboutPath(language, "Не удалось создать папку данных \"%1\": %2", "Cannot create the data folder \"%1\": %2",
                     error.path, error);
}

QString LockFailedMessage(Language language, const codec::FileError &error)
{
    return AboutPath(language, "Не удалось создать файл блокировки \"%1\": %2",
                     "Cannot create the lock file \"%1\": %2", error.path, error);
}

QString SessionEntryFailedMessage(Language language, const codec::FileError &error)
{
    return AboutPath(language, "Не удалось изменить запуск вместе с сеансом: \"%1\": %2",
                     "Cannot change the start with the session: \"%1\": %2", error.path, error);
}

} // namespace i18n
