/*
 * Fetches draws from the results services over HTTP and appends the new ones to a lottery's number
 * table. fetchUrl makes one GET with a size bound and a deadline inside a local event loop, and
 * sorts failures into DownloadError kinds. LotteryUpdate::guarded runs a source-specific fetch
 * (ten daily list pages passed through a working file, or one XML feed), keeps the draws after the
 * last stored issue with a valid date, refuses those whose issue date fails the check, and writes
 * the rest in one transaction. Each outcome becomes a report line through outcomeLine and
 * downloadReport. Service addresses are read from a settings file in the program folder, with the
 * defaults held in DownloadState used when the file is absent.
 */
#include "acquire/draw_download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QXmlStreamReader>
#include <cstdio>
#include <exception>
#include <set>

#include "acquire/feed_draws.h"
#include "acquire/list_page_items.h"
#include "acquire/results_sources.h"
#include "acquire/service_settings.h"
#include "store/db_engine.h"
#include "store/issue_date.h"
#include "store/lottery_schema.h"
#include "store/text_files.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// Today and the nine days before it.
constexpr int kListPageDays = 10;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

CalendarDate civilDate(const QDate& date) { return {date.year(), date.month(), date.day()}; }

// The issue values of a table's rows that hold one.
std::set<std::int64_t> storedIssues(const db::DbConnection& connection, const QString& table)
{
    std::set<std::int64_t> issues;
    // Every row's issue is read; values that are not all digits after trimming are skipped, so
    // rows with blank or odd issues do not stop the update.
    const QVariantList values = connection.firstColumn(u"SELECT %1 FROM %2"_s.arg(
        db::quoteIdentifier(schema::kIssueColumn), db::quoteIdentifier(table)));
    for (const QVariant& value : values)
        if (const std::optional<std::int64_t> issue =
                issueValue(trimmed(value.toString().toStdString())))
            issues.insert(*issue);
    return issues;
}

// Throws unless `bytes` is a well-formed XML document.
void requireXml(const QByteArray& bytes, const QString& host)
{
    QXmlStreamReader xml(bytes);
    // The whole document is read through, because QXmlStreamReader reports a malformed document
    // only once it reaches the fault.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        throw DownloadError(DownloadError::Kind::Unreadable, host,
                            u"开奖数据不是XML文档：%1"_s.arg(xml.errorString()));
}

QString hostOf(const QUrl& url)
{
    return url.port() > 0 ? u"%1:%2"_s.arg(url.host()).arg(url.port()) : url.host();
}

} // namespace

QString serviceSettingsFile(const ProgramFolder& folder) { return folder.path(u"开奖服务.txt"_s); }

QStringList loadServiceSettings(const ProgramFolder& folder, DownloadState& state)
{
    const ServiceAddresses defaults{state.defaultPageServer.toString().toStdString(),
                                    state.defaultFeedServer.toString().toStdString()};
    // The defaults are put in force first, so a missing file leaves them in use and returns no
    // problems, and a read failure returns that single error.
    state.pageServer = state.defaultPageServer;
    state.feedServer = state.defaultFeedServer;
    const QString path = serviceSettingsFile(folder);
    if (!QFileInfo::exists(path))
        return {};
    QByteArray bytes;
    QString error;
    if (!readWholeFile(path, &bytes, &error))
        return {error};
    const ServiceSettings settings =
        readServiceSettings(decodeGbkOrUtf8(bytes).toStdString(), defaults);
    state.pageServer = QUrl(QString::fromStdString(settings.addresses.pages));
    state.feedServer = QUrl(QString::fromStdString(settings.addresses.feed));
    QStringList problems;
    for (const std::string& problem : settings.problems)
        problems << QString::fromStdString(problem);
    return problems;
}

bool saveServiceSettings(const ProgramFolder& folder, const DownloadState& state, QString* error)
{
    const ServiceAddresses addresses{state.pageServer.toString().toStdString(),
                                     state.feedServer.toString().toStdString()};
    QString text = QString::fromStdString(serviceSettingsText(addresses));
    // Line ends are turned into CRLF before the text is encoded as GBK.
    text.replace(u'\n', u"\r\n"_s);
    return writeFileAtomically(serviceSettingsFile(folder), encodeGbk(text), error);
}

QUrl serviceUrl(const QUrl& server, const QString& path)
{
    QString base = server.toString();
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + path);
}

std::int64_t lastStoredIssue(const db::DbConnection& connection, const QString& table,
                             const QDate& today)
{
    const std::set<std::int64_t> issues = storedIssues(connection, table);
    // Walks the issues from the largest down and returns the first whose eight-digit text passes
    // the date check for today, so a stored issue that fails it does not hide newer draws. %08lld
    // pads, e.g. 9123101 becomes "09123101". When no issue passes, 0 is returned and every
    // downloaded issue counts as new.
    for (auto it = issues.rbegin(); it != issues.rend(); ++it) {
        char text[32];
        std::snprintf(text, sizeof text, "%08lld", static_cast<long long>(*it));
        if (!issueDateProblem(text, civilDate(today)))
            return *it;
    }
    return 0;
}

AppendResult appendDraws(const db::DbConnection& connection, const QString& table,
                         const std::vector<DownloadedDraw>& draws)
{
    AppendResult result;
    // With nothing to write, no transaction is started.
    if (draws.empty())
        return result;
    const QString statement =
        u"INSERT INTO %1 (%2, \"1\", \"2\", \"3\", \"4\", \"5\", %3) VALUES (?, ?, ?, ?, ?, ?, ?)"_s
            .arg(db::quoteIdentifier(table), db::quoteIdentifier(schema::kIssueColumn),
                 db::quoteIdentifier(schema::kDateColumn));
    connection.beginImmediateTransaction();
    try {
        // The stored issues are read again inside the transaction, so a draw written since
        // lastStoredIssue ran is counted in alreadyStored and not inserted a second time.
        const std::set<std::int64_t> stored = storedIssues(connection, table);
        for (const DownloadedDraw& d : draws) {
            const std::optional<std::int64_t> issue = issueValue(d.issue);
            if (issue && stored.count(*issue) != 0) {
                result.alreadyStored << QString::fromStdString(d.issue);
                continue;
            }
            connection.exec(statement, {QString::fromStdString(d.issue), d.numbers[0], d.numbers[1],
                                        d.numbers[2], d.numbers[3], d.numbers[4],
                                        QString::fromStdString(d.date)});
            ++result.added;
        }
        connection.commit();
    } catch (...) {
        // Any failure rolls back and rethrows the original exception; a DbError from the rollback
        // itself is swallowed so that it does not replace the first error.
        try {
            connection.rollback();
        } catch (const db::DbError&) {
        }
        throw;
    }
    return result;
}

QString outcomeLine(const QString& lottery, const UpdateOutcome& outcome)
{
    switch (outcome.kind) {
    case UpdateOutcome::Kind::Added: {
        // Example: 3 added, 1 already stored and 2 refused give one line holding the count, the
        // already-stored note and both refusal reasons joined by "；".
        QString line = u"%1：新增 %2 期"_s.arg(lottery).arg(outcome.added);
        if (!outcome.alreadyStored.isEmpty())
            line += u"，已有 %1 期（刚由其他窗口或程序写入）"_s.arg(outcome.alreadyStored.size());
        if (!outcome.refused.isEmpty())
            line += u"；不收 %1 期：%2"_s.arg(outcome.refused.size())
                        .arg(outcome.refused.join(u"；"_s));
        return line;
    }
    case UpdateOutcome::Kind::Unreachable:
        // An empty host comes from fetchUrl's missing-address error, which has no host to name.
        if (outcome.host.isEmpty())
            return u"%1：无法连接开奖服务（%2）"_s.arg(lottery, outcome.detail);
        return u"%1：无法连接开奖服务 %2（%3）"_s.arg(lottery, outcome.host, outcome.detail);
    case UpdateOutcome::Kind::NoResponse:
        return u"%1：开奖服务 %2 没有响应（%3）"_s.arg(lottery, outcome.host, outcome.detail);
    case UpdateOutcome::Kind::Unreadable:
        return u"%1：开奖服务 %2 返回的页面无法读取（%3）"_s.arg(lottery, outcome.host,
                                                                 outcome.detail);
    case UpdateOutcome::Kind::NotStored:
        return u"%1：号码没有保存（%2）"_s.arg(lottery, outcome.detail);
    }
    // Only a kind value outside the enumerators reaches this return.
    return {};
}

QString downloadReport(const QStringList& lines, bool anyFailed)
{
    QStringList report = lines;
    if (anyFailed)
        report << u"可以用“彩票数据 → 导入开奖号码”从文件或粘贴的文本导入开奖号码，"
                  "或在下载窗口的“服务设置”中改用能连接的开奖服务。"_s;
    // The closing line is always added, after the hint for failures when there is one.
    report << u"下载完成！"_s;
    return report.join(u'\n');
}

QByteArray fetchUrl(QNetworkAccessManager& network, const QUrl& url, int timeoutMs, qint64 maxBytes)
{
    const QString host = hostOf(url);
    // A URL that is invalid or has no host is refused before any request, as Unreachable with no
    // host.
    if (!url.isValid() || url.host().isEmpty())
        throw DownloadError(DownloadError::Kind::Unreachable, QString(), u"没有服务器地址"_s);
    QNetworkRequest request(url);
    // Redirects are followed except those to a less secure scheme, such as https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = network.get(request);
    // The answer is taken as it arrives, so no more than the bound (and one buffer) is ever held.
    reply->setReadBufferSize(64 * 1024);
    QByteArray body;
    bool tooLarge = false;
    // Runs as headers and data arrive. A Content-Length above maxBytes aborts without reading.
    // Otherwise it reads at most one byte past the bound, so a body of maxBytes + 1 marks the
    // answer too large; e.g. with 1 MB allowed and 1 MB + 10 arriving, reading stops at 1 MB + 1
    // and the reply is aborted.
    const auto take = [reply, &body, &tooLarge, maxBytes] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > maxBytes)
            tooLarge = true;
        else {
            body += reply->read(maxBytes + 1 - body.size());
            tooLarge = body.size() > maxBytes;
        }
        if (tooLarge && reply->isRunning())
            reply->abort();
    };
    // Ends the connections to `take` with this function, whatever happens to the reply later.
    QObject receiver;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &receiver, take);
    QObject::connect(reply, &QNetworkReply::readyRead, &receiver, take);
    // The whole request, connecting included, ends by the deadline.
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    // Whether the connection stood and the request went out: silence after it is no answer, not
    // a failed connection.
    bool sent = false;
    // Set when the request has gone out, which separates "no answer" from "could not connect"
    // below.
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [&sent] { sent = true; });
    // Aborting makes the reply finish with OperationCanceledError, which ends the loop.
    QObject::connect(&deadline, &QTimer::timeout, reply, [reply, &timedOut] {
        timedOut = true;
        reply->abort();
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    // The loop runs only while the reply is unfinished, so it never waits for a finished signal
    // that has already gone.
    if (!reply->isFinished())
        loop.exec();
    deadline.stop();
    // Picks up data still buffered when the reply finished, unless the bound was already passed.
    if (!tooLarge)
        take();
    // deleteLater keeps the reply alive until control returns to an event loop, so error() and
    // errorString() below still read it.
    reply->deleteLater();
    const QNetworkReply::NetworkError error = reply->error();
    if (tooLarge)
        throw DownloadError(
            DownloadError::Kind::Unreadable, host,
            u"回应超过 %1 MB，已经放弃（开奖页面通常只有几十 KB）"_s.arg(maxBytes / (1024 * 1024)));
    // Rounds up to whole seconds: 2500 ms is reported as 3 seconds.
    const int seconds = (timeoutMs + 999) / 1000;
    // The timer's abort and any cancellation count as silence. The too-large abort also cancels,
    // but it has already thrown above.
    const bool silent = timedOut || error == QNetworkReply::OperationCanceledError;
    if (sent && (silent || error == QNetworkReply::RemoteHostClosedError))
        throw DownloadError(DownloadError::Kind::NoResponse, host,
                            silent ? u"连接后 %1 秒内没有收到数据"_s.arg(seconds)
                                   : u"连接后没有收到数据就断开了"_s);
    if (silent)
        throw DownloadError(DownloadError::Kind::Unreachable, host,
                            u"%1 秒内没有连上"_s.arg(seconds));
    // Codes below 200 are the connection's (and a proxy's); above, the service answered.
    if (error != QNetworkReply::NoError)
        throw DownloadError(error < QNetworkReply::ContentAccessDenied
                                ? DownloadError::Kind::Unreachable
                                : DownloadError::Kind::Unreadable,
                            host, reply->errorString());
    return body;
}

QString updatingTitle(const QString& lottery) { return u"正在更新"_s + lottery + u"。。。"_s; }

LotteryUpdate::LotteryUpdate(ProgramFolder folder, const DownloadState& state,
                             std::function<void(const QString&)> showTitle)
    : folder_(std::move(folder)), state_(state), showTitle_(std::move(showTitle)),
      network_(std::make_unique<QNetworkAccessManager>())
{
}

LotteryUpdate::~LotteryUpdate() = default;

QString LotteryUpdate::workingFile() const { return folder_.path(u"号码.txt"_s); }

template <typename Fetch>
UpdateOutcome LotteryUpdate::guarded(const ResultSource& source, Fetch fetch)
{
    const QString lottery = fromUtf8(source.lottery);
    // The title is shown before the database is opened, so it appears even when the update then
    // fails.
    if (showTitle_)
        showTitle_(updatingTitle(lottery));
    UpdateOutcome outcome;
    try {
        // Each update opens its own connection, which ends with this scope.
        db::DbConnection connection(u"download"_s);
        connection.open(folder_.databaseFile());
        const QString table = schema::numberTable(lottery);
        const QDate today = state_.currentDate();
        const std::int64_t last = lastStoredIssue(connection, table, today);
        std::vector<DownloadedDraw> fresh;
        // Downloaded draws that pass newDraws are still checked against today's date; a refused
        // draw adds its reason to the outcome and is not written.
        for (DownloadedDraw& draw : newDraws(fetch(), last)) {
            if (const Problem problem = issueDateProblem(draw.issue, civilDate(today)))
                outcome.refused << QString::fromStdString(*problem);
            else
                fresh.push_back(std::move(draw));
        }
        const AppendResult written = appendDraws(connection, table, fresh);
        outcome.added = written.added;
        outcome.alreadyStored = written.alreadyStored;
    } catch (const DownloadError& e) {
        // A download error keeps its kind, host and message; database errors and any other
        // exception are reported as NotStored.
        switch (e.kind()) {
        case DownloadError::Kind::Unreachable:
            outcome.kind = UpdateOutcome::Kind::Unreachable;
            break;
        case DownloadError::Kind::NoResponse:
            outcome.kind = UpdateOutcome::Kind::NoResponse;
            break;
        case DownloadError::Kind::Unreadable:
            outcome.kind = UpdateOutcome::Kind::Unreadable;
            break;
        }
        outcome.host = e.host();
        outcome.detail = e.message();
    } catch (const db::DbError& e) {
        outcome.kind = UpdateOutcome::Kind::NotStored;
        outcome.detail = e.message();
    } catch (const std::exception& e) {
        outcome.kind = UpdateOutcome::Kind::NotStored;
        // Text from what() is decoded in the local 8-bit encoding.
        outcome.detail = QString::fromLocal8Bit(e.what());
    }
    return outcome;
}

UpdateOutcome LotteryUpdate::fromListPages(const ResultSource& source)
{
    // The working file is removed before the run and before each page, so no earlier page's text
    // remains in it when a fetch throws.
    QFile::remove(workingFile());
    return guarded(source, [&] {
        ListPageItems items(source.issueWidth);
        const QDate today = state_.currentDate();
        // Pages run from today back through the nine days before it; every line of all ten pages
        // goes into one ListPageItems before any draw is read.
        for (int d = 0; d < kListPageDays; ++d) {
            const QDate day = today.addDays(-d);
            const QString page =
                fromUtf8(source.listPath)
                + QString::fromStdString(listPageDate(day.year(), day.month(), day.day()));
            QFile::remove(workingFile());
            const QByteArray bytes = fetchUrl(*network_, serviceUrl(state_.pageServer, page),
                                              state_.timeoutMs, state_.maxAnswerBytes);
            QFile file(workingFile());
            // A short write throws, so a partly written page is never parsed.
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                throw db::DbError(u"无法写入文件：%1"_s.arg(workingFile()));
            file.close();
            if (!file.open(QIODevice::ReadOnly))
                throw db::DbError(u"无法读取文件：%1"_s.arg(workingFile()));
            while (!file.atEnd()) {
                const QByteArray line = file.readLine();
                items.addLine(
                    std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
                // Pending events run between lines, so the window stays responsive while a long
                // page is read.
                QCoreApplication::processEvents();
            }
        }
        std::vector<DownloadedDraw> draws = drawsOfItems(items.text(), source.issueWidth);
        // An empty result after all ten pages is reported as unreadable against the page server.
        if (draws.empty())
            throw DownloadError(DownloadError::Kind::Unreadable, hostOf(state_.pageServer),
                                u"十天的页面里没有读到开奖号码"_s);
        return draws;
    });
}

UpdateOutcome LotteryUpdate::fromFeed(const ResultSource& source)
{
    return guarded(source, [&] {
        const QByteArray feed =
            fetchUrl(*network_, serviceUrl(state_.feedServer, fromUtf8(source.feedPath)),
                     state_.timeoutMs, state_.maxAnswerBytes);
        const QString host = hostOf(state_.feedServer);
        // The feed must be well-formed XML before draws are read from it, so a broken answer
        // reports the XML error rather than "no numbers".
        requireXml(feed, host);
        std::vector<DownloadedDraw> draws =
            drawsOfFeed(std::string_view(feed.constData(), static_cast<std::size_t>(feed.size())),
                        source.feedIssueOffset, source.feedNumbersOffset);
        if (draws.empty())
            throw DownloadError(DownloadError::Kind::Unreadable, host, u"XML中没有读到开奖号码"_s);
        return draws;
    });
}

} // namespace pickora::ui
