#include "diary/DiaryFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codec/Ansi.h"
#include "codec/Lines.h"
#include "codec/NullText.h"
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

std::uint32_t Load4(const char *data)
{
    std::uint32_t word = 0;
    std::memcpy(&word, data, sizeof word);
    return word;
}

// Equal bytes. The shared fields are mostly 4 to 16 bytes long: those are
// compared as two words that may overlap, without a call.
bool SameBytes(QByteArrayView a, QByteArrayView b)
{
    const size_t size = size_t(a.size());
    if (size != size_t(b.size()))
        return false;
    const char *x = a.data();
    const char *y = b.data();
    if (size >= 8 && size <= 16)
        return Load8(x) == Load8(y) && Load8(x + size - 8) == Load8(y + size - 8);
    if (size >= 4 && size < 8)
        return Load4(x) == Load4(y) && Load4(x + size - 4) == Load4(y + size - 4);
    return std::memcmp(x, y, size) == 0;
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
// a string. It starts small and doubles when half full, so it stays as small
// as the texts it holds, up to room for `most` texts. A kind of field with a
// usual form may bring a hash of its own (never 0).
template <std::uint32_t (*HashOf)(QByteArrayView) = BytesHash> class SharedTexts {
public:
    explicit SharedTexts(size_t most) : m_mostSlots(SlotsFor(most)) { resize(FirstSlots); }

    // The field's text. `mark`, when asked for, points to one byte kept with
    // a shared text for the caller's own use (0 at first), or is null for a
    // text that is not shared; it holds until the next take.
    QString take(QByteArrayView bytes, unsigned char **mark = nullptr)
    {
        if (mark)
            *mark = nullptr;
        if (bytes.isEmpty() || bytes.size() > LongestShared)
            return codec::FromAnsi(bytes);
        const std::uint32_t hash = HashOf(bytes);
        size_t at = hash & m_mask;
        for (; m_hashes[at] != 0; at = (at + 1) & m_mask) {
            if (m_hashes[at] == hash && SameBytes(BytesOf(m_slots[at]), bytes))
                return found(m_slots[at], mark);
        }
        if (m_used >= slotCount() / 2) {
            // A hostile diary of unique fields gains nothing from the table:
            // once it is half full at its largest, fields are decoded as they come.
            if (slotCount() >= m_mostSlots)
                return codec::FromAnsi(bytes);
            resize(2 * slotCount());
            at = FreeSlotFor(hash);
        }
        ++m_used;
        m_hashes[at] = hash;
        Slot &free = m_slots[at];
        free.offset = std::uint32_t(m_bytes.size());
        free.text = codec::FromAnsi(bytes);
        m_bytes.append(bytes.data(), size_t(bytes.size()));
        return found(free, mark);
    }

private:
    static constexpr qsizetype LongestShared = 300;
    static constexpr size_t FirstSlots = 256;

    struct Slot {
        std::uint32_t offset = 0; // of the field's bytes in m_bytes
        unsigned char mark = 0;
        QString text;
    };

    // Twice the texts, so that a lookup finds a free slot soon.
    static size_t SlotsFor(size_t most)
    {
        size_t count = FirstSlots;
        while (count < 2 * most)
            count *= 2;
        return count;
    }

    size_t slotCount() const { return m_mask + 1; }

    static QString found(Slot &slot, unsigned char **mark)
    {
        if (mark)
            *mark = &slot.mark;
        return slot.text;
    }

    QByteArrayView BytesOf(const Slot &slot) const
    {
        return QByteArrayView(m_bytes.data() + slot.offset, slot.text.size());
    }

    size_t FreeSlotFor(std::uint32_t hash) const
    {
        size_t at = hash & m_mask;
        while (m_hashes[at] != 0)
            at = (at + 1) & m_mask;
        return at;
    }

    // Moves the texts into a table of `count` slots; their hashes are kept,
    // so none is hashed again.
    void resize(size_t count)
    {
        std::vector<std::uint32_t> hashes(count, 0);
        std::vector<Slot> oldSlots(count);
        std::swap(hashes, m_hashes);
        std::swap(oldSlots, m_slots);
        m_mask = count - 1;
        for (size_t old = 0; old < hashes.size(); ++old) {
            if (hashes[old] == 0)
                continue;
            const size_t at = FreeSlotFor(hashes[old]);
            m_hashes[at] = hashes[old];
            m_slots[at] = std::move(oldSlots[old]);
        }
    }

    size_t m_mostSlots;
    size_t m_mask = 0;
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

// Whether a date text is a date: worked out once for each shared date and
// kept in its mark. A date that is not shared is checked every time: such
// dates are rare.
bool IsDate(const QString &date, unsigned char *mark)
{
    enum Known : unsigned char { Unknown, Date, NotDate };
    if (!mark)
        return ParseShortDate(date).has_value();
    if (*mark == Unknown)
        *mark = ParseShortDate(date) ? Date : NotDate;
    return *mark == Date;
}

constexpr int FlagCount = 10;

// Ten '0' or '1' as the bits of a number.
std::optional<int> FlagBits(QByteArrayView bytes)
{
    if (bytes.size() != FlagCount)
        return std::nullopt;
    int bits = 0;
    for (const char c : bytes) {
        if (c != '0' && c != '1')
            return std::nullopt;
        bits = bits << 1 | (c - '0');
    }
    return bits;
}

// The flag strings of every value, laid out at compile time.
struct FlagTexts {
    char16_t chars[(1 << FlagCount) * FlagCount] = {};
};

constexpr FlagTexts MakeFlagTexts()
{
    FlagTexts texts;
    for (int bits = 0; bits < 1 << FlagCount; ++bits)
        for (int at = 0; at < FlagCount; ++at)
            texts.chars[bits * FlagCount + at] = bits >> (FlagCount - 1 - at) & 1 ? u'1' : u'0';
    return texts;
}

constexpr FlagTexts AllFlags = MakeFlagTexts();

// The flag string of the bits, living as long as the program.
QString FlagText(int bits)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(AllFlags.chars + bits * FlagCount), FlagCount);
}

// The times of day and the flag strings are found by their value, without a
// hash, and are texts that live as long as the program, so a record copies
// them without allocating or counting references, for every record of a
// large diary. A field of any other form goes through a table of shared
// texts.
class IndexedTexts {
public:
    using IndexOf = std::optional<int> (*)(QByteArrayView bytes); // none: not of the form
    using TextOf = QString (*)(int index);
    static constexpr size_t OtherFormsShared = 128;

    IndexedTexts(IndexOf indexOf, TextOf textOf) : m_indexOf(indexOf), m_textOf(textOf), m_others(OtherFormsShared) {}

    QString take(QByteArrayView bytes)
    {
        const std::optional<int> index = m_indexOf(bytes);
        return index ? m_textOf(*index) : m_others.take(bytes);
    }

private:
    IndexOf m_indexOf;
    TextOf m_textOf;
    SharedTexts<> m_others;
};

// A record of the diary's own making is at least 48 bytes long.
constexpr qsizetype SmallestRecord = 48;

// Tables of a size for a diary of many years; a larger one shares less.
struct ReadState {
    explicit ReadState(QByteArrayView bytes)
        : lines(bytes), dates(16384), // 45 years of days
          times(ParseTimeOfDay, TimeOfDayText), files(512), flags(FlagBits, FlagText)
    {
    }

    codec::ByteLineWalker lines;
    SharedTexts<DateHash> dates;
    IndexedTexts times;
    SharedTexts<> files;
    IndexedTexts flags;
};

// The date is the first word of line 1 and the time the next; whatever
// follows them is not part of any field. Then three whole lines; a record
// whose line 4 is not ended by a line end was cut short by the end of the
// file.
void ReadRecord(QByteArrayView firstLine, ReadState &state, QStringList &badDates, DiaryRecord &record)
{
    qsizetype pos = 0;
    unsigned char *dateMark = nullptr;
    record.date = state.dates.take(NextWord(firstLine, pos), &dateMark);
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
    if (!IsDate(record.date, dateMark))
        badDates.append(record.date);
}

using codec::OrNull;

// Where a line's line end ends: CR LF is two bytes, a lone LF or CR one.
qsizetype EndOfLine(QByteArrayView bytes, const codec::ByteLine &line)
{
    const qsizetype end = line.text.data() - bytes.data() + line.text.size();
    if (!line.closed)
        return end;
    if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
        return end + 2;
    return end + 1;
}

} // namespace

std::vector<RecordSpan> RecordSpans(QByteArrayView bytes)
{
    // The same walk as ParseDiary's: blank lines before a record are skipped,
    // then a record is its first line and the three lines after it.
    std::vector<RecordSpan> spans;
    codec::ByteLineWalker lines(bytes);
    while (!lines.atEnd()) {
        const codec::ByteLine first = lines.next();
        if (IsBlankLine(first.text))
            continue;
        RecordSpan span;
        span.start = first.text.data() - bytes.data();
        qsizetype pos = 0;
        const QByteArrayView date = NextWord(first.text, pos);
        span.dateStart = date.data() - bytes.data();
        span.dateEnd = span.dateStart + date.size();
        span.end = EndOfLine(bytes, first);
        for (int read = 0; read < 3 && !lines.atEnd(); ++read)
            span.end = EndOfLine(bytes, lines.next());
        spans.push_back(span);
    }
    return spans;
}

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
    return codec::ReadParsedFile<DiaryReadResult>(path, DiaryFileLimit, ParseDiary);
}

codec::FileError WriteDiaryFile(const QString &path, const UnvisibleList &records)
{
    return codec::SaveFileBytes(path, FormatDiary(records));
}

} // namespace diary
