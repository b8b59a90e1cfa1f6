// The total filter's clipboard, files and print-out of the kept bets: "复制", "保存", "载入",
// "打印".
#include "filter/u_totalfilt.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "filter/bet_list.h"
#include "filter/bet_list_model.h"
#include "store/draw_history.h"
#include "store/text_files.h"
#include "store/u_public.h"
#include "widgets/dialogs.h"
#include "widgets/long_loop.h"
#include "widgets/table_report.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

// Counts the entries whose excluded field is 0. The copy message and the refusal before saving
// both use this count, so it may be smaller than the number of entries in the store.
int Tfrmtotalfilt::keptCount() const
{
    const std::vector<CandidateEntry>& entries = store_.combinations().entries;
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [](const CandidateEntry& e) { return e.excluded == 0; }));
}

void Tfrmtotalfilt::btnsaveClick()
{
    // The clipboard gets copyText of the whole combinations store. The message then reports only
    // the kept count.
    QApplication::clipboard()->setText(QString::fromStdString(copyText(store_.combinations())));
    lbltishi->setText(u"已复制%1注"_s.arg(keptCount()));
}

void Tfrmtotalfilt::btnbaocunClick()
{
    const int kept = keptCount();
    // Nothing is asked when no entry is kept: the error shows before any file dialog opens.
    if (kept == 0) {
        dialogs::error(this, u"号码表格为空，无法保存！"_s);
        return;
    }
    // The issue of the last draw in the history, or empty when there are no draws. For issue 123
    // the proposed name is the profile's name part, then "123", then the fixed suffix.
    const QString newest = store_.history().draws.empty()
                               ? QString()
                               : QString::number(store_.history().draws.back().issue);
    const QString proposed =
        fileNamePart(QString::fromStdString(store_.profile().name)) + newest + u"期投注号码.txt"_s;
    const QString file = dialogs::saveFile(
        this, {u"保存"_s, u"文本文件(*.txt)|*.txt"_s, u"txt"_s, desktopFolder(), proposed});
    // An empty name means the dialog was cancelled, so nothing is written.
    if (file.isEmpty())
        return;
    QString error;
    bool written = false;
    {
        // The inner block ends the busy object's life once the write returns, before any message
        // box appears.
        LongLoop busy(this, {}, true);
        // The file gets betFileText of the store. On failure the reason comes back in error and is
        // shown instead of the success message.
        written = writeFileAtomically(
            file, QByteArray::fromStdString(betFileText(store_.combinations())), &error);
    }
    if (!written) {
        dialogs::error(this, error);
        return;
    }
    lbltishi->setText(u"已保存%1注"_s.arg(kept));
    dialogs::information(this, u"成功保存！"_s);
}

void Tfrmtotalfilt::btnloadClick()
{
    const QString file = dialogs::openFile(
        this, {u"载入"_s, u"文本文件(*.txt)|*.txt"_s, u"txt"_s, desktopFolder(), {}});
    if (file.isEmpty())
        return;
    QByteArray bytes;
    QString error;
    bool read = false;
    LoadedBets loaded;
    {
        LongLoop busy(this, {}, true);
        // The bytes are decoded and parsed only when the read worked. Parsing is checked against
        // the profile's totalNumbers and pickCount.
        read = readWholeFile(file, &bytes, &error);
        if (read)
            loaded = parseBetFile(decodeGbkOrUtf8(bytes).toStdString(),
                                  store_.profile().totalNumbers, store_.profile().pickCount);
    }
    // A failed read shows the read error; a file that was read but refused shows the parser's
    // message.
    if (!read || loaded.error) {
        // The table stays as it was.
        dialogs::error(this, read ? QString::fromStdString(*loaded.error) : error);
        return;
    }
    // Tiles 1 to 50 are cleared, then selected again from the loaded bets. Afterwards exactly the
    // numbers that occur in the file are picked.
    for (int x = 1; x <= 50; ++x)
        setTile(x, false);
    chkhongqiu->setChecked(true);
    btnsuiji1->setEnabled(chkhongqiu->isEnabled());
    // A number shared by several bets is selected only on its first sight; later sights find the
    // tile already selected.
    for (const CandidateEntry& bet : loaded.bets)
        for (const int x : bet.numbers)
            if (!tileSelected(x))
                setTile(x, true);
    // The loaded bets replace the whole entries list, so nothing from the previous table survives.
    store_.combinations().entries = std::move(loaded.bets);
    const int count = static_cast<int>(store_.combinations().entries.size());
    showList(20, count);
    lbljushu->setText(QString::number(count) + u" 注"_s);
    // All 7 indicator rows are unticked, and both range lists are set to index -1, which shows no
    // choice.
    for (std::size_t i = 0; i < 7; ++i) {
        indicatorBoxes[i]->setChecked(false);
        lowLists[i]->setCurrentIndex(-1);
        highLists[i]->setCurrentIndex(-1);
    }
    edtsuiji1->setText(QString::number(store_.profile().pickCount));
    // With runs_ emptied and freshStart_ false, the list counts as not fresh, and no run's
    // conditions stand behind it.
    runs_.clear(); // a loaded list was not made by these conditions
    freshStart_ = false;
}

void Tfrmtotalfilt::btnprintClick()
{
    std::vector<QStringList> rows;
    const int count = listModel_->rowCount();
    rows.reserve(static_cast<std::size_t>(count));
    // Each printed row takes the display text of model columns 0 and 1, in model order.
    for (int r = 0; r < count; ++r)
        rows.push_back(
            {listModel_->index(r, 0).data().toString(), listModel_->index(r, 1).data().toString()});
    const QString newest = store_.history().draws.empty()
                               ? QString()
                               : QString::number(store_.history().draws.back().issue);
    const QString title =
        QString::fromStdString(store_.profile().name) + u"  "_s + newest + u"期投注号码"_s;
    // The count printed is the model's row count, together with today's date from reportDateToday.
    const QString line = u"共%1注 打印日期:%2"_s.arg(count).arg(reportDateToday());
    printTableReport(
        this,
        {ReportLayout::TotalFilter, title, line, {u"序号"_s, u"投注号码"_s}, std::move(rows)});
}

} // namespace pickora::ui
