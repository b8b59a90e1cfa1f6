// Peak memory of the two paths a hostile input could blow up (docs/performance.md): a download
// from a server whose answer never ends, and "导入开奖号码" of a large file. Each run does one of
// them and prints the process's peak resident size before and after, so run it once per case:
//   pickora_peak_memory endless
//   pickora_peak_memory import 50        (50 MB of lines as the history export writes them)
//   pickora_peak_memory import 50 table  (50 MB of a results table copied from a web page)
// Not part of the program.

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

#include "acquire/draw_download.h"
#include "acquire/results_sources.h"
#include "acquire/u_import.h"
#include "store/lottery_schema.h"
#include "support/local_http_server.h"
#include "support/test_support.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

int endlessDownload()
{
    test::TempProgramFolder folder;
    folder.createDatabase();
    test::LocalHttpServer server;
    const QDate today(2010, 6, 12);
    const ResultSource& source = *findResultSource("广东体彩11选5");
    for (int d = 0; d < 10; ++d) {
        const QDate day = today.addDays(-d);
        server.serveEndless(
            QString::fromUtf8(source.listPath.data(),
                              static_cast<qsizetype>(source.listPath.size()))
            + QString::fromStdString(listPageDate(day.year(), day.month(), day.day())));
    }
    ui::DownloadState state;
    state.pageServer = server.baseUrl();
    state.today = [today] { return today; };
    const double before = peakMegabytes();
    ui::LotteryUpdate update(folder.folder(), state, {});
    const ui::UpdateOutcome outcome = update.fromListPages(source);
    std::printf("endless body: peak %.1f MB before, %.1f MB after; the server sent %.1f MB\n%s\n",
                before, peakMegabytes(), static_cast<double>(server.endlessBytesSent()) / 1048576.0,
                ui::outcomeLine(u"广东体彩11选5"_s, outcome).toUtf8().constData());
    return 0;
}

int largeImport(int megabytes, bool table)
{
    test::TempProgramFolder folder;
    folder.createDatabase();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"draws.txt"_s);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // Draw lines as the history export writes them (25 bytes each), or as a browser copies a
        // results table (issue, date, weekday, numbers, sum; 47 bytes each).
        const qint64 target = static_cast<qint64>(megabytes) * 1024 * 1024;
        // Issues of real past days (2000-2025, 99 draws a day); beyond their 864,864 the text
        // starts again, as a file pasted together twice would.
        for (qint64 i = 0; file.size() < target; ++i) {
            const qint64 day = i / 99;
            const int year = static_cast<int>(day / 336 % 26);
            const int month = static_cast<int>(1 + day / 28 % 12);
            const int date = static_cast<int>(1 + day % 28);
            const int draw = static_cast<int>(1 + i % 99);
            const QString line =
                table ? QString::asprintf("%02d%02d%02d%02d\t20%02d-%02d-%02d\t星期三\t03 08 01 11 "
                                          "06\t29\r\n",
                                          year, month, date, draw, year, month, date)
                      : QString::asprintf("%02d%02d%02d%02d 01 02 03 04 05\r\n", year, month, date,
                                          draw);
            file.write(line.toUtf8());
        }
        file.close();
    }
    const double fileMegabytes = static_cast<double>(QFile(path).size()) / 1048576.0;
    test::ScriptedDialogs dialogs;
    dialogs.fileAnswers = {path};
    const double before = peakMegabytes();
    ui::Tfrmimport window(folder.folder(), nullptr, schema::defaultLotteries().at(1));
    window.show();
    window.btnfileClick();
    std::printf("import of %.1f MB: peak %.1f MB before, %.1f MB after (%.1f times the file); "
                "%d lines previewed\n",
                fileMegabytes, before, peakMegabytes(), peakMegabytes() / fileMegabytes,
                window.preview().rowCount());
    for (const test::RecordedMessage& m : dialogs.messages)
        std::printf("message: %s\n", m.text.toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (what == u"endless"_s)
        return endlessDownload();
    if (what == u"import"_s && argc > 2)
        return largeImport(QString::fromLocal8Bit(argv[2]).toInt(),
                           argc > 3 && QString::fromLocal8Bit(argv[3]) == u"table"_s);
    std::fprintf(stderr, "usage: pickora_peak_memory endless | import MEGABYTES [table]\n");
    return 2;
}
