/*
 * Shows a download window for one named lottery that starts by itself. A timer fires once after a
 * second, the update runs, a report is shown, and the window closes. While
 * downloads_.firstDownloadDone is unset, the update reads the list pages and then sets the flag;
 * after that it reads the newest-results feed.
 */
#include "acquire/u_download3.h"

#include <QLabel>
#include <QTimer>

#include "acquire/draw_download.h"
#include "acquire/results_sources.h"
#include "acquire/u_download2.h"
#include "widgets/dialogs.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

Tfrmdownload3::Tfrmdownload3(ProgramFolder folder, DownloadState& downloads, QString lottery,
                             QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), downloads_(downloads),
      lottery_(std::move(lottery))
{
    setObjectName(u"Tfrmdownload3"_s);
    setDownloadWindowLook(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    lbltitle = new QLabel(updatingTitle(lottery_), this);
    lbltitle->setObjectName(u"lbltitle"_s);
    lbltitle->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // The one-second delay lets the window appear and paint before the update starts.
    Timer1->start();
}

void Tfrmdownload3::Timer1Timer()
{
    // Stopped first so that the update runs only once.
    Timer1->stop();
    lbltitle->setGeometry(0, 0, width(), height());
    lbltitle->setAlignment(Qt::AlignCenter);
    lbltitle->show();
    repaint();

    LotteryUpdate update(folder_, downloads_, [this](const QString& title) {
        lbltitle->setText(title);
        lbltitle->repaint();
    });
    const ResultSource* source = findResultSource(lottery_.toStdString());
    UpdateOutcome outcome;
    if (!downloads_.firstDownloadDone) {
        if (source)
            outcome = update.fromListPages(*source);
        // Set even when no source matches, so the next window uses the feed.
        downloads_.firstDownloadDone = true;
    } else if (source) {
        outcome = update.fromFeed(*source);
    }
    QStringList lines;
    if (source)
        lines << outcomeLine(lottery_, outcome);
    else if (!lottery_.isEmpty())
        lines << u"%1：数据下载不提供这个彩票的开奖号码"_s.arg(lottery_);
    // A named lottery without a source counts as a failure, even though outcome was never filled.
    const bool failed = !outcome.succeeded() || (!source && !lottery_.isEmpty());
    if (failed)
        dialogs::warning(this, downloadReport(lines, true));
    else
        dialogs::information(this, downloadReport(lines, false));
    done(Accepted);
}

} // namespace pickora::ui
