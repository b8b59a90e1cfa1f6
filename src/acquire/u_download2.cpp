/*
 * Builds the small frameless download window, where the player picks one lottery or all of them
 * and fetches their results from the list pages; the other download window uses the same look.
 * Pressing download hides every control and shows a centred label that LotteryUpdate's callback
 * rewrites. Each chosen source then runs in turn, the window closes, and all outcomes are reported
 * in one message. downloading_ guards the button and reject(), so a run cannot start twice or be
 * closed while the loop works. The shared DownloadState is marked firstDownloadDone afterwards.
 */
#include "acquire/u_download2.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "acquire/draw_download.h"
#include "acquire/results_sources.h"
#include "acquire/u_services.h"
#include "widgets/dialogs.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// The chosen lottery is compared with this text, so the first combo item must stay exactly this
// string.
const QString kAllLotteries = u"所有彩票"_s;

} // namespace

// The window is fixed in size and has no frame. setAutoFillBackground is needed for the palette's
// green Window colour to be painted.
void setDownloadWindowLook(QDialog* window)
{
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->setWindowTitle(u"数据下载"_s);
    window->setFixedSize(354, 74);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

Tfrmdownload2::Tfrmdownload2(ProgramFolder folder, DownloadState& downloads, QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), downloads_(downloads)
{
    setObjectName(u"Tfrmdownload2"_s);
    setDownloadWindowLook(this);

    lbltishi = new QLabel(u"选择彩票："_s, this);
    lbltishi->setObjectName(u"lbltishi"_s);
    lbltishi->setGeometry(12, 11, 72, 24);

    comdown = new QComboBox(this);
    comdown->setObjectName(u"comdown"_s);
    comdown->addItems({kAllLotteries, u"重庆体彩11选5"_s, u"广东体彩11选5"_s, u"江西体彩11选5"_s,
                       u"山东体彩11选5"_s});
    comdown->setCurrentIndex(0);
    comdown->setGeometry(86, 11, 256, 24);

    btndown = new QPushButton(u"开始下载"_s, this);
    btndown->setObjectName(u"btndown"_s);
    btndown->setGeometry(170, 42, 80, 24);
    btndown->setDefault(true);
    connect(btndown, &QPushButton::clicked, this, [this] { btndownClick(); });

    btnclose = new QPushButton(u"退出"_s, this);
    btnclose->setObjectName(u"btnclose"_s);
    btnclose->setGeometry(262, 42, 80, 24);
    btnclose->setAutoDefault(false);
    connect(btnclose, &QPushButton::clicked, this, [this] { btncloseClick(); });

    // The results services' addresses (a small dialog of its own).
    btnservices = new QPushButton(u"服务设置"_s, this);
    btnservices->setObjectName(u"btnservices"_s);
    btnservices->setGeometry(12, 42, 80, 24);
    btnservices->setAutoDefault(false);
    connect(btnservices, &QPushButton::clicked, this, [this] { btnservicesClick(); });

    // Covers the whole window and stays hidden until a download starts, when it takes the place of
    // the hidden controls.
    lbltitle = new QLabel(this);
    lbltitle->setObjectName(u"lbltitle"_s);
    lbltitle->setGeometry(0, 0, width(), height());
    lbltitle->setAlignment(Qt::AlignCenter);
    lbltitle->hide();
}

void Tfrmdownload2::btndownClick()
{
    // A click that arrives while a run is going on is ignored.
    if (downloading_)
        return;
    downloading_ = true;
    const QString chosen = comdown->currentText();
    for (QWidget* control :
         std::initializer_list<QWidget*>{btndown, btnclose, comdown, lbltishi, btnservices})
        control->hide();
    lbltitle->show();
    // repaint paints at once rather than waiting for the event loop, so the label shows before the
    // downloads start.
    repaint();

    LotteryUpdate update(folder_, downloads_, [this](const QString& title) {
        lbltitle->setText(title);
        lbltitle->repaint();
    });
    log_.clear();
    bool anyFailed = false;
    for (const ResultSource& source : resultSources()) {
        const QString lottery =
            QString::fromUtf8(source.lottery.data(), static_cast<qsizetype>(source.lottery.size()));
        // Sources are matched by their lottery name as the combo shows it; with kAllLotteries
        // chosen, every source runs.
        if (chosen == kAllLotteries || chosen == lottery) {
            const UpdateOutcome outcome = update.fromListPages(source);
            // One failure makes the report a warning, but the remaining sources still run.
            anyFailed = anyFailed || !outcome.succeeded();
            log_ << outcomeLine(lottery, outcome);
        }
    }

    downloading_ = false;
    // The parent is taken before done() hides this window, so the report appears over the parent
    // instead of a closed dialog.
    QWidget* owner = parentWidget();
    done(Accepted);
    // Tfrmdownload3 reads this flag: once it is set, that window fetches the feed instead of the
    // list pages.
    downloads_.firstDownloadDone = true;
    const QString report = downloadReport(log_, anyFailed);
    if (anyFailed)
        dialogs::warning(owner, report);
    else
        dialogs::information(owner, report);
}

void Tfrmdownload2::btnservicesClick()
{
    // exec runs the services dialog modally over this window and returns when it closes.
    Tfrmservices dialog(folder_, downloads_, this);
    dialog.exec();
}

void Tfrmdownload2::btncloseClick() { done(Rejected); }

void Tfrmdownload2::reject()
{
    // Escape and close requests do nothing while a download runs.
    if (!downloading_)
        QDialog::reject();
}

} // namespace pickora::ui
