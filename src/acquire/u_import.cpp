/*
 * Runs the import dialog: the player pastes or opens results text, and a preview table shows how
 * each line would be taken against the draws already stored for the chosen lottery. The import
 * button appends the new draws to that lottery's number table. Each edit restarts a short
 * single-shot timer, and refreshPreview then reads and plans the text; a large text is handled on
 * a worker thread with a progress bar. ImportPreviewModel holds the read lines and the plan side
 * by side. A file longer than the memo shows is kept whole in wholeText_, and previews and imports
 * use that instead of the shortened memo.
 */
#include "acquire/u_import.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "acquire/draw_download.h"
#include "acquire/import_file_size.h"
#include "store/draw_history.h"
#include "store/lottery_schema.h"
#include "store/text_files.h"
#include "store/u_public.h"
#include "widgets/dialogs.h"
#include "widgets/long_loop.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// The preview follows the text this long after the last key press.
constexpr int kPreviewDelayMs = 200;
// Texts from this size on are read on a worker thread, with the progress bar shown.
constexpr qsizetype kBackgroundPreviewBytes = 256 * 1024;
// Of a longer file the memo shows about this much, whole lines.
constexpr qsizetype kShownFileChars = 512 * 1024;

CalendarDate todayDate()
{
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

struct Preview {
    ImportText text;
    ImportPlan plan;
};

// Reads and plans `bytes` on a worker thread (a copy of the stored draws goes with it), keeping
// `window` responsive and `progress` (0..1000) moving meanwhile. Nothing when the window went
// away before the end.
std::optional<Preview> previewInBackground(QWidget* window, QProgressBar* progress,
                                           const QByteArray& bytes, StoredNumbers stored)
{
    // Only read and finished are shared as atomics. bytes, stored and preview live in this frame
    // and are used by the worker by reference, so worker.join() must come before every return.
    std::atomic<std::size_t> read{0};
    std::atomic<bool> finished{false};
    Preview preview;
    std::thread worker([&] {
        preview.text = readDrawText(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            [&](std::size_t done) { read = done; });
        // Set to the full size so the bar reaches 1000 while the plan is made.
        read = static_cast<std::size_t>(bytes.size());
        preview.plan = planImport(preview.text, stored, todayDate());
        finished = true;
    });
    bool alive = true;
    {
        LongLoop loop(window, {}, true);
        progress->setValue(0);
        progress->show();
        while (!finished) {
            // Example: 300 KB read of 600 KB shows 500. Callers pass at least
            // kBackgroundPreviewBytes, so the size is never zero.
            progress->setValue(
                static_cast<int>(read * 1000 / static_cast<std::size_t>(bytes.size())));
            // The loop is left only when pumping fails and the window is gone; the worker is still
            // joined below.
            if (!loop.pumpNow() && !loop.windowAlive()) {
                alive = false;
                break;
            }
            // The short sleep keeps the loop from spinning while it waits.
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    }
    worker.join();
    // The progress bar is left alone here, since it may have gone with the window.
    if (!alive)
        return std::nullopt;
    progress->hide();
    return preview;
}

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text file as the player has it: UTF-16 with its byte order mark, else UTF-8 or GBK.
QString decodeTextFile(const QByteArray& bytes)
{
    // Only a byte order mark makes a file UTF-16; anything else goes to the GBK or UTF-8 decision.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16.decode(bytes);
    }
    return decodeGbkOrUtf8(bytes);
}

} // namespace

// ---------------------------------------------------------------------------------------------

void ImportPreviewModel::setPreview(ImportText text, ImportPlan plan)
{
    // Resetting the model around the swap makes views drop all rows at once.
    beginResetModel();
    text_ = std::move(text);
    plan_ = std::move(plan);
    endResetModel();
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(text_.lines.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QString ImportPreviewModel::statusText(ImportStatus status)
{
    switch (status) {
    case ImportStatus::New:
        return u"新增"_s;
    case ImportStatus::Stored:
        return u"已有"_s;
    case ImportStatus::Conflicting:
        return u"冲突"_s;
    case ImportStatus::Refused:
        return u"不导入"_s;
    }
    return {};
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    // Only the row is checked against the lines; plan_.statuses and plan_.notes must have an entry
    // for each line.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const ImportedLine& line = text_.lines[row];
    const ImportStatus status = plan_.statuses[row];
    // Every column of a line takes its status colour.
    if (role == Qt::ForegroundRole) {
        switch (status) {
        case ImportStatus::New:
            return QColor(0x00, 0x70, 0x00);
        case ImportStatus::Stored:
            return QColor(0x70, 0x70, 0x70);
        case ImportStatus::Conflicting:
            return QColor(0xC0, 0x60, 0x00);
        case ImportStatus::Refused:
            return QColor(0xC0, 0x00, 0x00);
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() != NoteColumn)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case LineColumn:
        return line.lineNumber;
    case IssueColumn:
        return fromUtf8(line.issue);
    case NumbersColumn:
        // Refused lines show no numbers, but their issue and date still show.
        return line.refused() ? QString() : fromUtf8(numbersText(line.numbers));
    case DateColumn:
        return fromUtf8(line.date);
    case StatusColumn:
        return statusText(status);
    case NoteColumn:
        return fromUtf8(plan_.notes[row]);
    default:
        return {};
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    static const QStringList headers = {u"行"_s,   u"期号"_s, u"号码"_s,
                                        u"日期"_s, u"状态"_s, u"说明"_s};
    // value() gives an empty string past the sixth header.
    return headers.value(section);
}

// ---------------------------------------------------------------------------------------------

Tfrmimport::Tfrmimport(ProgramFolder folder, DrawStore* store, const QString& lottery,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMaximizeButtonHint),
      folder_(std::move(folder)), store_(store), connection_(u"import"_s)
{
    setObjectName(u"Tfrmimport"_s);
    setWindowTitle(u"导入开奖号码"_s);
    setModal(true);
    setSizeGripEnabled(true);
    setMinimumSize(640, 480);
    resize(860, 620);

    lblcaipiao = new QLabel(u"导入到："_s, this);
    lblcaipiao->setObjectName(u"lblcaipiao"_s);
    comcaipiao = new QComboBox(this);
    comcaipiao->setObjectName(u"comcaipiao"_s);
    comcaipiao->setMinimumWidth(180);
    btnpaste = new QPushButton(u"粘贴"_s, this);
    btnpaste->setObjectName(u"btnpaste"_s);
    btnfile = new QPushButton(u"打开文件..."_s, this);
    btnfile->setObjectName(u"btnfile"_s);
    lbltext = new QLabel(
        u"开奖号码（每行一期：期号和 5 个号码，可带日期，例如 24061201 05 11 02 08 01）："_s, this);
    lbltext->setObjectName(u"lbltext"_s);
    memtext = new QPlainTextEdit(this);
    memtext->setObjectName(u"memtext"_s);
    memtext->setLineWrapMode(QPlainTextEdit::NoWrap);
    memtext->setPlaceholderText(
        u"从网页表格、文本文件或本程序导出的文件中复制开奖号码，粘贴在这里。"
        "每个号码占一列的表格请连同表头行一起复制。"_s);
    lblpreview = new QLabel(u"导入前预览："_s, this);
    lblpreview->setObjectName(u"lblpreview"_s);

    model_ = new ImportPreviewModel(this);
    grdpreview = new QTableView(this);
    grdpreview->setObjectName(u"grdpreview"_s);
    grdpreview->setModel(model_);
    grdpreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdpreview->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdpreview->verticalHeader()->hide();
    grdpreview->verticalHeader()->setDefaultSectionSize(grdpreview->fontMetrics().height() + 6);
    grdpreview->horizontalHeader()->setStretchLastSection(true);
    // Only the first five columns get widths; the note column stretches to the edge.
    const int columnWidths[] = {50, 90, 130, 100, 60};
    for (int c = 0; c < 5; ++c)
        grdpreview->setColumnWidth(c, columnWidths[c]);

    lblcount = new QLabel(this);
    lblcount->setObjectName(u"lblcount"_s);
    pbpreview = new QProgressBar(this);
    pbpreview->setObjectName(u"pbpreview"_s);
    pbpreview->setRange(0, 1000);
    pbpreview->setFormat(u"正在读取 %p%"_s);
    pbpreview->hide();
    btnimport = new QPushButton(u"导入"_s, this);
    btnimport->setObjectName(u"btnimport"_s);
    btnimport->setEnabled(false);
    btnclose = new QPushButton(u"关闭"_s, this);
    btnclose->setObjectName(u"btnclose"_s);
    // With no auto-default button, Enter triggers none of them.
    for (QPushButton* button : {btnpaste, btnfile, btnimport, btnclose})
        button->setAutoDefault(false);

    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewDelayMs);
    connect(previewTimer_, &QTimer::timeout, this, &Tfrmimport::refreshPreview);
    connect(memtext, &QPlainTextEdit::textChanged, this, &Tfrmimport::memtextChange);
    connect(btnpaste, &QPushButton::clicked, this, &Tfrmimport::btnpasteClick);
    connect(btnfile, &QPushButton::clicked, this, &Tfrmimport::btnfileClick);
    connect(btnimport, &QPushButton::clicked, this, &Tfrmimport::btnimportClick);
    connect(btnclose, &QPushButton::clicked, this, &Tfrmimport::btncloseClick);

    placeControls();

    // Any of the database's lotteries; the open one (or the one the caller names) is chosen
    // first, and with neither the player has to choose.
    QString first = lottery;
    // An open lottery takes the place of the name the caller gave.
    if (store_ != nullptr && store_->lotteryOpen())
        first = QString::fromStdString(store_->profile().name);
    comcaipiao->setPlaceholderText(u"请选择彩票"_s);
    try {
        connection_.open(folder_.databaseFile());
        // Lotteries are the tables whose names end in the number-table suffix; the suffix is cut
        // off to get the lottery name.
        for (const QString& table : connection_.tableNames())
            if (table.endsWith(schema::kNumberTableSuffix))
                comcaipiao->addItem(table.chopped(schema::kNumberTableSuffix.size()));
    } catch (const db::DbError& e) {
        dialogs::error(this, e.message());
    }
    // findText gives -1 for a name that is not listed, which leaves nothing chosen and the
    // placeholder shown.
    comcaipiao->setCurrentIndex(comcaipiao->findText(first));
    // Connected only after the first choice is made, so the construction does not load twice.
    connect(comcaipiao, &QComboBox::currentIndexChanged, this, &Tfrmimport::comcaipiaoChange);
    loadStoredDraws();
    refreshPreview();
}

Tfrmimport::~Tfrmimport() = default;

void Tfrmimport::placeControls()
{
    auto* top = new QHBoxLayout;
    top->addWidget(lblcaipiao);
    top->addWidget(comcaipiao);
    top->addStretch();
    top->addWidget(btnpaste);
    top->addWidget(btnfile);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblcount, 1);
    bottom->addWidget(pbpreview);
    bottom->addWidget(btnimport);
    bottom->addWidget(btnclose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lbltext);
    layout->addWidget(memtext, 2);
    layout->addWidget(lblpreview);
    layout->addWidget(grdpreview, 3);
    layout->addLayout(bottom);
}

QString Tfrmimport::chosenLottery() const { return comcaipiao->currentText(); }

bool Tfrmimport::loadStoredDraws()
{
    // Cleared first, so a skipped or failed load leaves nothing to plan against.
    stored_.clear();
    const QString lottery = chosenLottery();
    if (lottery.isEmpty() || !connection_.isOpen())
        return false;
    try {
        db::RecordSet rows(connection_);
        rows.openTable(schema::numberTable(lottery), schema::kIssueColumn);
        const int issueColumn = rows.fieldIndex(schema::kIssueColumn);
        int numberColumns[kStoredNumbers];
        for (int i = 0; i < kStoredNumbers; ++i)
            numberColumns[i] = rows.fieldIndex(QString::number(i + 1));
        for (rows.first(); !rows.eof(); rows.next()) {
            // A row whose issue does not read as an issue is skipped entirely.
            const std::optional<std::int64_t> issue =
                issueValue(trimmed(rows.text(issueColumn).toStdString()));
            if (!issue)
                continue;
            // A row with a missing number still holds its issue: it conflicts with any line.
            std::array<int, kStoredNumbers> numbers{};
            for (int i = 0; i < kStoredNumbers; ++i)
                numbers[i] =
                    rows.isNull(numberColumns[i]) ? 0 : rows.text(numberColumns[i]).toInt();
            stored_.emplace(*issue, numbers);
        }
    } catch (const db::DbError& e) {
        stored_.clear();
        dialogs::error(this, e.message());
        return false;
    }
    return true;
}

void Tfrmimport::comcaipiaoChange()
{
    loadStoredDraws();
    refreshPreview();
}

// Each change restarts the 200 ms timer, so typing gives one preview after a pause.
void Tfrmimport::memtextChange() { previewTimer_->start(); }

void Tfrmimport::refreshPreview()
{
    // Stopped so that a pending timeout does not preview the same text again.
    previewTimer_->stop();
    // The events processed while a long text is read may ask for another preview: the text is
    // read again when this one ends.
    if (previewing_) {
        previewTimer_->start();
        return;
    }
    // wholeText_ holds a long file's full text; otherwise the memo's text is read.
    const QByteArray bytes = wholeText_.isEmpty() ? memtext->toPlainText().toUtf8() : wholeText_;
    // The old preview goes first: a long text's lines and plan are not held twice.
    model_->setPreview({}, {});
    Preview preview;
    // Texts under 256 KB are read on this thread, which blocks the dialog briefly.
    if (bytes.size() < kBackgroundPreviewBytes) {
        preview.text = readDrawText(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        preview.plan = planImport(preview.text, stored_, todayDate());
    } else {
        // self notices when the dialog is deleted by events that run during the background read.
        QPointer<Tfrmimport> self(this);
        previewing_ = true;
        std::optional<Preview> read = previewInBackground(this, pbpreview, bytes, stored_);
        if (self.isNull() || !read)
            return;
        previewing_ = false;
        preview = std::move(*read);
    }
    const ImportPlan& plan = preview.plan;
    lblcount->setText(u"新增 %1 期，已有 %2 期，冲突 %3 行，不导入 %4 行"_s.arg(plan.newLines)
                          .arg(plan.storedLines)
                          .arg(plan.conflictingLines)
                          .arg(plan.refusedLines));
    // Import is enabled only when the plan has draws to write.
    btnimport->setEnabled(!plan.draws.empty());
    model_->setPreview(std::move(preview.text), std::move(preview.plan));
}

void Tfrmimport::btnpasteClick()
{
    // A paste replaces any long file: the full text is dropped and the memo becomes editable
    // again.
    wholeText_.clear();
    memtext->setReadOnly(false);
    memtext->setPlainText(QApplication::clipboard()->text());
    refreshPreview();
}

void Tfrmimport::btnfileClick()
{
    FileDialogOptions options;
    options.caption = u"打开开奖号码文件"_s;
    options.filter = u"文本文件(*.txt;*.csv)|*.txt;*.csv|所有文件(*)|*"_s;
    options.defaultSuffix = u"txt"_s;
    options.startFolder = desktopFolder().isEmpty() ? folder_.attachmentsFolder() : desktopFolder();
    const QString file = dialogs::openFile(this, options);
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    // The size is checked before reading, so an over-large file is never loaded.
    if (const Problem tooLarge = importFileSizeProblem(info.fileName().toStdString(),
                                                       static_cast<std::uint64_t>(info.size()))) {
        dialogs::error(this, QString::fromStdString(*tooLarge));
        return;
    }
    QByteArray bytes;
    QString error;
    if (!readWholeFile(file, &bytes, &error)) {
        dialogs::error(this, error);
        return;
    }
    QString text = decodeTextFile(bytes);
    // bytes and, later, text are cleared as soon as they are used, to free memory for a long file.
    bytes.clear();
    wholeText_.clear();
    memtext->setReadOnly(false);
    if (text.size() > kShownFileChars) {
        wholeText_ = text.toUtf8();
        wholeText_.squeeze(); // the conversion leaves room for three bytes a character
        // Example: for a 2,000,000-character file, the memo keeps text up to the last line end at
        // or before character 524,288 (or exactly that many characters when there is none), then a
        // note with the line count.
        const qsizetype cut = text.lastIndexOf(u'\n', kShownFileChars);
        // A last line without a line end still counts: "a\nb" and "a\nb\n" are both two lines.
        const qsizetype lines = text.count(u'\n') + (text.endsWith(u'\n') ? 0 : 1);
        text.truncate(cut < 0 ? kShownFileChars : cut + 1);
        text += u"……（文件共 %1 行，这里只显示开头部分；预览和导入包括全部的行）"_s.arg(lines);
        // Read-only because edits to the shown part would never reach wholeText_.
        memtext->setReadOnly(true);
    }
    memtext->setPlainText(text);
    text.clear();
    refreshPreview();
}

void Tfrmimport::btnimportClick()
{
    // Refreshed first, so the draws written match the current text and stored draws, even when a
    // preview timer is still pending.
    refreshPreview();
    const std::vector<DownloadedDraw>& draws = model_->plan().draws;
    const QString lottery = chosenLottery();
    if (draws.empty()) {
        dialogs::information(this, u"没有新的开奖号码可以导入。"_s);
        return;
    }
    if (lottery.isEmpty()) {
        dialogs::warning(this, u"请先在“导入到”中选择导入哪一种彩票。"_s);
        comcaipiao->setFocus();
        return;
    }
    AppendResult written;
    try {
        written = appendDraws(connection_, schema::numberTable(lottery), draws);
    } catch (const db::DbError& e) {
        dialogs::error(this, u"导入没有完成，号码表保持原样。\n"_s + e.message());
        return;
    }
    imported_ = written.added;
    // The total is the draws loaded when the preview was made plus those just added.
    const std::size_t total = stored_.size() + static_cast<std::size_t>(written.added);
    reloadOpenLottery();
    // Another window or copy of the program may have written some of them since the preview.
    const QString meanwhile = u"%1 期已有（预览之后由其他窗口或程序写入），没有重复写入。"_s.arg(
        written.alreadyStored.size());
    QString message = imported_ > 0 ? u"成功导入 %1 期到“%2”！"_s.arg(imported_).arg(lottery)
                                    : u"没有导入新的开奖号码："_s + meanwhile;
    if (imported_ > 0 && !written.alreadyStored.isEmpty())
        message += u"\n另有 "_s + meanwhile;
    // Above kRetainedDraws the player is told that opening the lottery keeps only the newest
    // draws.
    if (total > static_cast<std::size_t>(kRetainedDraws))
        message += u"\n号码表现在有 %1 期，打开彩票时只保留最新的 %2 期。"_s.arg(total).arg(
            kRetainedDraws);
    dialogs::information(this, message);
    accept();
}

void Tfrmimport::reloadOpenLottery()
{
    // The reload happens only when the store has the imported lottery open, so that its draws
    // include the new ones.
    if (store_ == nullptr || !store_->lotteryOpen()
        || QString::fromStdString(store_->profile().name) != chosenLottery())
        return;
    try {
        const LotteryProfile profile = store_->profile();
        store_->openLottery(profile);
    } catch (const StoreError& e) {
        // The store is closed again; the draws stay imported.
        dialogs::error(this, QString::fromUtf8(e.what()));
    }
}

void Tfrmimport::btncloseClick() { reject(); }

} // namespace pickora::ui
