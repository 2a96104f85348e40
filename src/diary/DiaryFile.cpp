#include "diary/DiaryFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "codec/Ansi.h"
#include "codec/Lines.h"
#include "diary/DateText.h"

namespace diary {
namespace {

// The diary is read from its bytes: Windows-1251 gives one character a byte,
// and blanks and line ends are the same bytes as characters, so only the
// fields that are kept are decoded, and a repeated field not even that.

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsBlankLine(QByteArrayView line)
{
    for (const char c : line)
        if (!IsBlank(c))
            return false;
    return true;
}

// Skips blanks from `pos`, then takes the bytes up to the next blank.
QByteArrayView NextWord(QByteArrayView line, qsizetype &pos)
{
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
    const qsizetype start = pos;
    while (pos < line.size() && !IsBlank(line[pos]))
        ++pos;
    return line.sliced(start, pos - start);
}

// The two halves folded into one. 0 marks a free slot, so it becomes 1
// (rather than every hash made odd, which starts every lookup in an odd slot).
std::uint32_t Folded(std::uint64_t hash)
{
    const std::uint32_t folded = std::uint32_t(hash ^ (hash >> 32));
    return folded != 0 ? folded : 1u;
}

std::uint64_t Load8(const char *data)
{
    std::uint64_t word = 0;
    std::memcpy(&word, data, sizeof word);
    return word;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word)
{
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

// Eight bytes at a time: the fields are short, and this runs for four
// fields of every record. Never 0, which marks a free slot.
std::uint32_t BytesHash(QByteArrayView bytes)
{
    const char *data = bytes.data();
    const size_t size = size_t(bytes.size());
    std::uint64_t hash = size;
    if (size < 8) {
        std::uint64_t word = 0;
        for (size_t i = 0; i < size; ++i)
            word = word << 8 | std::uint8_t(data[i]);
        return Folded(Mix(hash, word));
    }
    size_t at = 0;
    for (; at + 8 <= size; at += 8)
        hash = Mix(hash, Load8(data + at));
    if (at < size) // the last eight bytes, overlapping the ones before
        hash = Mix(hash, Load8(data + size - 8));
    return Folded(hash);
}

// Most fields of a diary repeat: "(null)", a few flag strings, the times
// of day, the days, the files to start. Equal fields share one string, which
// spares a decoding and an allocation per field on a read, and the memory of
// the copies while the diary is held. Messages are mostly unique and are not
// shared.
//
// An open-addressed table for one kind of field: a lookup hashes the bytes
// once and compares small hashes, which stay in the cache, before it touches
// a string. A kind of field with a usual form may bring a hash of its own
// (never 0).
constexpr int NoSlot = -1;

template <std::uint32_t (*HashOf)(QByteArrayView) = BytesHash> class SharedTexts {
public:
    explicit SharedTexts(size_t slotCount) : m_mask(slotCount - 1), m_hashes(slotCount, 0), m_slots(slotCount)
    {
        Q_ASSERT((slotCount & m_mask) == 0);
    }

    size_t slotCount() const { return m_mask + 1; }

    // The field's text; `slot` tells which shared string it is, or NoSlot.
    QString take(QByteArrayView bytes, int *slot = nullptr)
    {
        if (slot)
            *slot = NoSlot;
        if (bytes.isEmpty() || bytes.size() > LongestShared)
            return codec::FromAnsi(bytes);
        const std::uint32_t hash = HashOf(bytes);
        size_t at = hash & m_mask;
        for (; m_hashes[at] != 0; at = (at + 1) & m_mask) {
            if (m_hashes[at] == hash && BytesOf(m_slots[at]) == bytes) {
                if (slot)
                    *slot = int(at);
                return m_slots[at].text;
            }
        }
        // A hostile diary of unique fields gains nothing from the table:
        // once it is half full, fields are decoded as they come.
        if (m_used >= slotCount() / 2)
            return codec::FromAnsi(bytes);
        ++m_used;
        m_hashes[at] = hash;
        Slot &free = m_slots[at];
        free.offset = m_bytes.size();
        free.text = codec::FromAnsi(bytes);
        m_bytes.append(bytes.data(), size_t(bytes.size()));
        if (slot)
            *slot = int(at);
        return free.text;
    }

private:
    static constexpr qsizetype LongestShared = 300;

    struct Slot {
        size_t offset = 0; // of the field's bytes in m_bytes
        QString text;
    };

    QByteArrayView BytesOf(const Slot &slot) const
    {
        return QByteArrayView(m_bytes.data() + slot.offset, slot.text.size());
    }

    size_t m_mask;
    std::vector<std::uint32_t> m_hashes; // 0: a free slot
    std::vector<Slot> m_slots;
    std::string m_bytes; // the shared fields' bytes, one after another
    size_t m_used = 0;
};

// A date of the usual form "dd.MM.yyyy" is hashed by its value, yyyyMMdd
// read as a number, which spares mixing its bytes for every record; any
// other form is hashed as bytes.
std::uint32_t DateHash(QByteArrayView bytes)
{
    if (bytes.size() != 10 || bytes[2] != '.' || bytes[5] != '.')
        return BytesHash(bytes);
    std::uint32_t value = 0;
    for (const qsizetype at : {6, 7, 8, 9, 3, 4, 0, 1}) {
        const unsigned digit = unsigned(bytes[at]) - '0';
        if (digit > 9)
            return BytesHash(bytes);
        value = value * 10 + digit;
    }
    return Folded(std::uint64_t(value) * 0x9E3779B97F4A7C15ULL);
}

// Whether each shared date text is a date, worked out once for each. A date
// that is not shared is checked every time: such dates are rare.
class DateChecks {
public:
    explicit DateChecks(size_t slotCount) : m_known(slotCount, Unknown) {}

    bool isDate(const QString &date, int slot)
    {
        if (slot == NoSlot)
            return ParseShortDate(date).has_value();
        Known &known = m_known[size_t(slot)];
        if (known == Unknown)
            known = ParseShortDate(date) ? Date : NotDate;
        return known == Date;
    }

private:
    enum Known : unsigned char { Unknown, Date, NotDate };
    std::vector<Known> m_known;
};

// The times of day "hh:mm" and the flag strings of ten '0' or '1' have few
// values and a fixed form: such a field is found by its value, without a
// hash; any other form goes through a table of shared texts.
class IndexedTexts {
public:
    using IndexOf = int (*)(QByteArrayView bytes); // -1: not of the form
    static constexpr size_t OtherFormSlots = 256;

    IndexedTexts(size_t count, IndexOf indexOf) : m_texts(count), m_indexOf(indexOf), m_others(OtherFormSlots) {}

    QString take(QByteArrayView bytes)
    {
        const int index = m_indexOf(bytes);
        if (index < 0)
            return m_others.take(bytes);
        QString &text = m_texts[size_t(index)];
        if (text.isNull())
            text = codec::FromAnsi(bytes);
        return text;
    }

private:
    std::vector<QString> m_texts;
    IndexOf m_indexOf;
    SharedTexts<> m_others;
};

constexpr int MinutesPerDay = 24 * 60;
constexpr int FlagCount = 10;

// The two decimal digits at `at`, or -1.
int TwoDigits(QByteArrayView bytes, qsizetype at)
{
    const char tens = bytes[at];
    const char ones = bytes[at + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9')
        return -1;
    return (tens - '0') * 10 + (ones - '0');
}

// "hh:mm" as the minute of the day.
int MinuteOfDay(QByteArrayView bytes)
{
    if (bytes.size() != 5 || bytes[2] != ':')
        return -1;
    const int hours = TwoDigits(bytes, 0);
    const int minutes = TwoDigits(bytes, 3);
    if (hours < 0 || hours >= 24 || minutes < 0 || minutes >= 60)
        return -1;
    return hours * 60 + minutes;
}

// Ten '0' or '1' as the bits of a number.
int FlagBits(QByteArrayView bytes)
{
    if (bytes.size() != FlagCount)
        return -1;
    int bits = 0;
    for (const char c : bytes) {
        if (c != '0' && c != '1')
            return -1;
        bits = bits << 1 | (c - '0');
    }
    return bits;
}

// A record of the diary's own making is at least 48 bytes long.
constexpr qsizetype SmallestRecord = 48;

// Slots for a table that may share up to `most` texts: twice the records the
// file can hold, so a small diary does not pay for a large table.
size_t SlotsFor(QByteArrayView bytes, size_t most)
{
    const size_t records = size_t(bytes.size() / SmallestRecord) + 1;
    size_t count = 256;
    while (count < 2 * most && count < 2 * records)
        count *= 2;
    return count;
}

// Tables of a size for a diary of many years; a larger one shares less.
struct ReadState {
    explicit ReadState(QByteArrayView bytes)
        : lines(bytes), dates(SlotsFor(bytes, 16384)), // 45 years of days
          times(MinutesPerDay, MinuteOfDay), files(SlotsFor(bytes, 512)), flags(1 << FlagCount, FlagBits),
          dateChecks(dates.slotCount())
    {
    }

    codec::ByteLineWalker lines;
    SharedTexts<DateHash> dates;
    IndexedTexts times;
    SharedTexts<> files;
    IndexedTexts flags;
    DateChecks dateChecks;
};

// The date is the first word of line 1 and the time the next; whatever
// follows them is not part of any field. Then three whole lines; a record
// whose line 4 is not ended by a line end was cut short by the end of the
// file.
void ReadRecord(QByteArrayView firstLine, ReadState &state, QStringList &badDates, DiaryRecord &record)
{
    qsizetype pos = 0;
    int dateSlot = NoSlot;
    record.date = state.dates.take(NextWord(firstLine, pos), &dateSlot);
    record.time = state.times.take(NextWord(firstLine, pos));
    // The other three lines; one missing at the end of the file stays empty
    // and leaves the record open.
    codec::ByteLine fields[3] = {};
    int read = 0;
    for (; read < 3 && !state.lines.atEnd(); ++read)
        fields[read] = state.lines.next();
    record.cutShort = read < 3 || !fields[2].closed;
    record.msg = codec::FromAnsi(fields[0].text);
    record.launch_file = state.files.take(fields[1].text);
    record.param_str = state.flags.take(fields[2].text);

    // A bad date is listed but does not stop the read, so a later rewrite
    // still holds every record of the file.
    if (!state.dateChecks.isDate(record.date, dateSlot))
        badDates.append(record.date);
}

const QString &OrNull(const QString &field)
{
    return field.isEmpty() ? NullText : field;
}

} // namespace

DiaryReadResult ParseDiary(const QByteArray &bytes)
{
    DiaryReadResult result;
    result.status = codec::ReadStatus::Read;
    // Room for the records at once; a file of blank lines or garbage may
    // hold far fewer, so the guess stops at a million records.
    constexpr qsizetype MostReserved = 1000000;
    result.records.reserve(size_t(std::min(bytes.size() / SmallestRecord + 1, MostReserved)));
    ReadState state(bytes);
    // Blank lines before a record are skipped, at the start of the file as
    // between records; after the last record they make no record.
    while (!state.lines.atEnd()) {
        const codec::ByteLine line = state.lines.next();
        if (!IsBlankLine(line.text)) // read in place, not moved in
            ReadRecord(line.text, state, result.badDates, result.records.emplace_back());
    }
    result.diaryEmpty = result.records.empty();
    return result;
}

QByteArray FormatDiary(const UnvisibleList &records)
{
    qsizetype size = 0;
    for (const DiaryRecord &r : records)
        size += OrNull(r.date).size() + OrNull(r.time).size() + OrNull(r.msg).size() + OrNull(r.launch_file).size() +
                OrNull(r.param_str).size() + 9;

    QString text;
    text.reserve(size);
    for (const DiaryRecord &r : records) {
        text += OrNull(r.date);
        text += u' ';
        text += OrNull(r.time);
        text += u"\r\n";
        text += OrNull(r.msg);
        text += u"\r\n";
        text += OrNull(r.launch_file);
        text += u"\r\n";
        text += OrNull(r.param_str);
        text += u"\r\n";
    }
    return codec::ToAnsi(text);
}

DiaryReadResult ReadDiaryFile(const QString &path)
{
    codec::FileReadResult file = codec::ReadFileBytes(path, DiaryFileLimit);
    if (file.status != codec::ReadStatus::Read) {
        DiaryReadResult result;
        result.status = file.status;
        result.error = std::move(file.error);
        return result;
    }
    return ParseDiary(file.bytes);
}

codec::FileError WriteDiaryFile(const QString &path, const UnvisibleList &records)
{
    return codec::SaveFileBytes(path, FormatDiary(records));
}

} // namespace diary
