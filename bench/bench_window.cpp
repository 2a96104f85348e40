// A whole refresh of the Records page as the user sees it: the diary file of
// 100,000 records read from disk, filtered, and handed to the list's model.
// Also reports the resident memory of the window holding that diary, and the
// cost of one reminder tick over it.
#include <random>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "window/MessageBox.h"
#include "window/TForm1.h"
#include "window/RecordsPage.h"
#include "../tests/support/FindControl.h"
#include "diary/DateText.h"
#include "diary/DiaryFile.h"
#include "platform/Clock.h"
#include "platform/OwnerName.h"
#include "platform/StartWithSession.h"

namespace {

constexpr int RecordCount = 100000;
const QDate Today(2004, 2, 3);

class FixedClock final : public platform::Clock {
public:
    QDateTime now() const override { return QDateTime(Today, QTime(10, 0)); }
};
class NoAutostart final : public platform::StartWithSession {
public:
    bool isEnabled() const override { return false; }
    codec::FileError setEnabled(bool) override { return {}; }
};
class Owner final : public platform::OwnerName {
public:
    QString ownerName() const override { return QStringLiteral("bench"); }
};
class SilentBox final : public MessageBox {
public:
    Answer question(QWidget *, const QString &, const QString &) override { return No; }
    void error(QWidget *, const QString &, const QString &) override {}
};

QByteArray DiaryBytes()
{
    std::mt19937 random(20040203);
    diary::UnvisibleList records;
    records.reserve(RecordCount);
    for (int i = 0; i < RecordCount; ++i) {
        diary::DiaryRecord record;
        record.date = diary::ShortDateText(Today.addDays(int(random() % 1000) - 500));
        record.time = QTime(random() % 24, random() % 60).toString(QStringLiteral("hh:mm"));
        record.msg = QStringLiteral("Позвонить маме насчёт встречи %1").arg(i);
        record.launch_file = diary::NullText;
        record.param_str = QStringLiteral("0100000000");
        records.push_back(record);
    }
    return diary::FormatDiary(records);
}

long ResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The benchmark diary, in the folder the window is built on.
void WriteDiary(const QTemporaryDir &folder, benchmark::State &state)
{
    const QByteArray bytes = DiaryBytes();
    QFile diary(folder.filePath(diary::DiaryFileName));
    if (!diary.open(QIODevice::WriteOnly) || diary.write(bytes) != bytes.size())
        state.SkipWithError("cannot write the diary");
}

// The seams the benchmarked window is built on.
struct BenchSeams {
    FixedClock clock;
    NoAutostart autostart;
    Owner owner;
    SilentBox box;

    WindowSeams seams() { return WindowSeams{&clock, &autostart, &owner, &box}; }
};

void BM_ListUpdate(benchmark::State &state)
{
    QTemporaryDir folder;
    WriteDiary(folder, state);
    BenchSeams fakes;
    const long before = ResidentKilobytes();
    TForm1 form(folder.path(), fakes.seams());
    Find<QComboBox>(form, "RzLineComboBox1")->setCurrentIndex(int(state.range(0)));
    for (auto _ : state)
        form.ListUpdate();
    state.counters["rows"] = double(Find<QLabel>(form, "Label22")->text().toInt());
    state.counters["window_rss_kb"] = double(ResidentKilobytes() - before);
}
BENCHMARK(BM_ListUpdate)->ArgName("filter")->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// One tick of the reminder check in the window holding the diary: the clock
// and today labels, the due test of every record, nothing due. The clock
// stands still, so every tick checks the same minute again, as the ticks
// within a minute do.
void BM_Timer1Tick(benchmark::State &state)
{
    QTemporaryDir folder;
    WriteDiary(folder, state);
    BenchSeams fakes;
    TForm1 form(folder.path(), fakes.seams());
    form.Timer1Timer(); // records of the clock's minute, if any, leave the diary here
    const std::size_t records = form.diary().records().size();
    for (auto _ : state)
        form.Timer1Timer();
    if (form.diary().records().size() != records)
        state.SkipWithError("a tick reminded a record");
    state.counters["records"] = double(records);
}
BENCHMARK(BM_Timer1Tick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
