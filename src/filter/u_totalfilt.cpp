/*
 * Builds and runs the total-filter window, a top-level tool with two tabs. The first tab gathers
 * indicator ranges, dan numbers and ball tiles into FilterConditions through readForm and
 * readConditions, runs them over the store's combination space, and lists the kept bets through
 * BetListModel. Runs narrow the space further until 清空 sets freshStart_, and runs_ keeps their
 * conditions for backtestConditions. The second tab holds eight pasted lists whose labels count
 * their lines on every edit; it intersects them with a tolerance into the result memo, copies that
 * memo, and checks a draw against it. Ball selection is stored only on the tile buttons, as their
 * "selected" property.
 */
#include "filter/u_totalfilt.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "analysis/indicators.h"
#include "filter/bet_list.h"
#include "filter/bet_list_model.h"
#include "filter/big_base.h"
#include "store/db_engine.h"
#include "store/draw_history.h"
#include "store/random_source.h"
#include "store/text_files.h"
#include "store/u_public.h"
#include "widgets/column_fit.h"
#include "widgets/dialogs.h"
#include "widgets/long_loop.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

const QColor kSelectedTile(255, 50, 50);

// One row of the indicator grid: the object names of its check box and two lists, and its caption
// as UTF-8.
struct IndicatorControl {
    const char* check;
    const char* low;
    const char* high;
    const char* caption;
};
// The rows are paired with kFilterIndicators by index in buildFilterTab and readConditions, so
// they must keep that array's order.
constexpr std::array<IndicatorControl, 7> kIndicatorControls = {{
    {"chkdashu", "comdaxiao1", "comdaxiao2", "大数"},
    {"chkjishu", "comjiou1", "comjiou2", "奇数"},
    {"chkhei", "comhei1", "comhei2", "和值"},
    {"chkkuadu", "comkuadu1", "comkuadu2", "跨度"},
    {"chksandu", "comsandu1", "comsandu2", "散度："},
    {"chkpiandu", "compiandu1", "compiandu2", "偏度"},
    {"chkac", "comac1", "comac2", "AC值"},
}};

QString name(const char* text) { return QString::fromLatin1(text); }

// The default width of 40 fits the small count boxes; the dan and draw boxes pass their own
// widths.
QLineEdit* numberBox(QWidget* parent, const char* objectName, const QString& text, int width = 40)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name(objectName));
    edit->setFixedWidth(width);
    return edit;
}

QPushButton* button(QWidget* parent, const char* objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name(objectName));
    return b;
}

} // namespace

Tfrmtotalfilt::Tfrmtotalfilt(DrawStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      store_(store), random_(store.random())
{
    // The window flags keep it above other windows and give it the system menu with minimize and
    // close buttons. random_ is the store's generator, reseeded before each random tile pick.
    setObjectName(u"Tfrmtotalfilt"_s);
    setWindowTitle(u"总体过滤"_s);
    tabs = new QTabWidget(this);
    tabs->addTab(buildFilterTab(), u"常规过滤"_s);
    tabs->addTab(buildBaseTab(), u"大底交集"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs);
    resize(900, 640);
    // Centers the window on the primary screen's available area; with no screen it stays where the
    // window system puts it.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QWidget* Tfrmtotalfilt::buildFilterTab()
{
    auto* page = new QWidget;
    const int n = store_.profile().totalNumbers;
    const int k = store_.profile().pickCount;

    auto* conditions = new QGridLayout;
    for (std::size_t i = 0; i < kIndicatorControls.size(); ++i) {
        const IndicatorControl& c = kIndicatorControls[i];
        indicatorBoxes[i] = new QCheckBox(QString::fromUtf8(c.caption), page);
        indicatorBoxes[i]->setObjectName(name(c.check));
        // Each list offers every integer from the indicator's theoretical minimum to its maximum
        // for this n and k; bounds of 3..9 give the items "3" through "9".
        const TheoreticalBounds bounds = theoreticalBounds(kFilterIndicators[i], n, k);
        QStringList values;
        for (int v = bounds.minimum; v <= bounds.maximum; ++v)
            values << QString::number(v);
        // Both lists get the same setup. They are editable, so a typed value that is not in the
        // list reads as text with no index. They start with no selection, so an untouched row
        // reads as empty.
        for (QComboBox** list : {&lowLists[i], &highLists[i]}) {
            *list = new QComboBox(page);
            (*list)->setEditable(true);
            (*list)->addItems(values);
            (*list)->setCurrentIndex(-1);
            (*list)->setMinimumWidth(64);
        }
        lowLists[i]->setObjectName(name(c.low));
        highLists[i]->setObjectName(name(c.high));
        const int row = static_cast<int>(i);
        conditions->addWidget(indicatorBoxes[i], row, 0);
        conditions->addWidget(lowLists[i], row, 1);
        conditions->addWidget(new QLabel(u"到"_s, page), row, 2);
        conditions->addWidget(highLists[i], row, 3);
    }

    chkdanma = new QCheckBox(u"胆码"_s, page);
    chkdanma->setObjectName(u"chkdanma"_s);
    edtdanma = numberBox(page, "edtdanma", {}, 120);
    edtnum1 = numberBox(page, "edtnum1", u"1"_s);
    edtnum2 = numberBox(page, "edtnum2", u"1"_s);
    auto* dan = new QHBoxLayout;
    dan->addWidget(chkdanma);
    dan->addWidget(edtdanma);
    dan->addWidget(new QLabel(u"预计中"_s, page));
    dan->addWidget(edtnum1);
    dan->addWidget(new QLabel(u"到"_s, page));
    dan->addWidget(edtnum2);
    dan->addWidget(new QLabel(u"个"_s, page));
    dan->addStretch();

    chkhongqiu = new QCheckBox(u"选择球号："_s, page);
    chkhongqiu->setObjectName(u"chkhongqiu"_s);
    // Both hit bounds start at k, so ticking 选择球号 alone keeps only bets whose k numbers are all
    // selected tiles.
    edtzhong1 = numberBox(page, "edtzhong1", QString::number(k));
    edtzhong2 = numberBox(page, "edtzhong2", QString::number(k));
    btnsuiji1 = button(page, "btnsuiji1", u"随机选择球号"_s);
    // This button is enabled only while 选择球号 is ticked; see chkhongqiuClick and setBallPicking.
    btnsuiji1->setEnabled(false);
    edtsuiji1 = numberBox(page, "edtsuiji1", QString::number(k));
    auto* balls = new QHBoxLayout;
    balls->addWidget(chkhongqiu);
    balls->addWidget(new QLabel(u"中"_s, page));
    balls->addWidget(edtzhong1);
    balls->addWidget(new QLabel(u"到"_s, page));
    balls->addWidget(edtzhong2);
    balls->addSpacing(12);
    balls->addWidget(btnsuiji1);
    balls->addWidget(edtsuiji1);
    balls->addWidget(new QLabel(u"个"_s, page));
    balls->addStretch();

    auto* tileBox = new QGroupBox(page);
    tileBox->setObjectName(u"grpballs"_s);
    auto* tileGrid = new QGridLayout(tileBox);
    tileGrid->setSpacing(2);
    // All 50 tiles are made whatever n is, so tiles.at(number - 1) is valid for 1..50. Tiles above
    // n stay disabled and get no click handler; with n = 11, tiles 12..50 do nothing.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 10; ++c) {
            const int number = 10 * r + c + 1;
            auto* tile = new QPushButton(tileBox);
            tile->setObjectName(u"ball%1"_s.arg(number, 2, 10, QLatin1Char('0')));
            tile->setFixedSize(30, 26);
            if (number <= n) {
                tile->setText(QString::asprintf("%.2d", number));
                connect(tile, &QPushButton::clicked, this, [this, number] { tileClick(number); });
            } else {
                tile->setEnabled(false);
            }
            tileGrid->addWidget(tile, r, c);
            tiles << tile;
            // Gives every tile the unselected look and a false "selected" property, which
            // tileSelected reads.
            setTile(number, false);
        }

    auto* left = new QVBoxLayout;
    left->addLayout(conditions);
    left->addLayout(dan);
    left->addLayout(balls);
    left->addWidget(tileBox);
    left->addStretch();

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(u"投注号码："_s, page));
    lbljushu = new QLabel(page);
    lbljushu->setObjectName(u"lbljushu"_s);
    countRow->addWidget(lbljushu);
    countRow->addStretch();
    // What "复制" and "保存" last did.
    lbltishi = new QLabel(page);
    lbltishi->setObjectName(u"lbltishi"_s);
    countRow->addWidget(lbltishi);
    listModel_ = new BetListModel(this);
    grdtotalcode = new QTableView(page);
    grdtotalcode->setObjectName(u"grdtotalcode"_s);
    grdtotalcode->setModel(listModel_);
    grdtotalcode->verticalHeader()->hide();
    grdtotalcode->verticalHeader()->setDefaultSectionSize(22);
    grdtotalcode->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdtotalcode->setSelectionMode(QAbstractItemView::NoSelection);
    grdtotalcode->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdtotalcode->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    keepColumnsFitted(grdtotalcode);
    grdtotalcode->setMinimumWidth(300);
    pb = new QProgressBar(page);
    pb->setObjectName(u"pb"_s);
    pb->hide();

    btnsave = button(page, "btnsave", u"复制"_s);
    btnbaocun = button(page, "btnbaocun", u"保存"_s);
    btnclear = button(page, "btnclear", u"清空"_s);
    btnfilt = button(page, "btnfilt", u"过滤"_s);
    btnload = button(page, "btnload", u"载入"_s);
    btnprint = button(page, "btnprint", u"打印"_s);
    btnclose = button(page, "btnclose", u"关闭"_s);
    // Pressing Enter in the window runs the filter.
    btnfilt->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnsave, btnbaocun, btnclear, btnfilt, btnload, btnprint, btnclose})
        buttons->addWidget(b);

    auto* right = new QVBoxLayout;
    right->addLayout(countRow);
    right->addWidget(grdtotalcode, 1);
    right->addWidget(pb);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    connect(btnfilt, &QPushButton::clicked, this, &Tfrmtotalfilt::btnfiltClick);
    connect(btnsave, &QPushButton::clicked, this, &Tfrmtotalfilt::btnsaveClick);
    connect(btnbaocun, &QPushButton::clicked, this, &Tfrmtotalfilt::btnbaocunClick);
    connect(btnload, &QPushButton::clicked, this, &Tfrmtotalfilt::btnloadClick);
    connect(btnprint, &QPushButton::clicked, this, &Tfrmtotalfilt::btnprintClick);
    connect(btnclear, &QPushButton::clicked, this, &Tfrmtotalfilt::btnclearClick);
    connect(btnclose, &QPushButton::clicked, this, &Tfrmtotalfilt::btncloseClick);
    connect(btnsuiji1, &QPushButton::clicked, this, &Tfrmtotalfilt::btnsuiji1Click);
    // clicked comes only from a user click, not from setChecked, so setBallPicking sets the random
    // button's state itself.
    connect(chkhongqiu, &QCheckBox::clicked, this, &Tfrmtotalfilt::chkhongqiuClick);
    return page;
}

QWidget* Tfrmtotalfilt::buildBaseTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    // Eight memos in two rows of four. The lambdas pass 1-based numbers, which btnpstClick and
    // memChange turn back into array indexes.
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(u"大底%1："_s.arg(i + 1), page);
        label->setObjectName(u"lbl%1"_s.arg(i + 1));
        auto* memo = new QPlainTextEdit(page);
        memo->setObjectName(u"mem%1"_s.arg(i + 1));
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* paste = new QPushButton(u"粘贴"_s, page);
        paste->setObjectName(u"btnpst%1"_s.arg(i + 1));
        paste->setFixedWidth(44);
        baseLabels[static_cast<std::size_t>(i)] = label;
        baseMemos[static_cast<std::size_t>(i)] = memo;
        auto* cell = new QGridLayout;
        cell->addWidget(label, 0, 0);
        cell->addWidget(memo, 1, 0);
        cell->addWidget(paste, 1, 1, Qt::AlignTop);
        grid->addLayout(cell, i / 4, i % 4);
        connect(paste, &QPushButton::clicked, this, [this, i] { btnpstClick(i + 1); });
        // This fires on every change, pasting and clearing included, so the label count always
        // follows the memo.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, i] { memChange(i + 1); });
    }
    lbl = new QLabel(u"最终交集："_s, page);
    lbl->setObjectName(u"lbl"_s);
    mem = new QPlainTextEdit(page);
    mem->setObjectName(u"mem"_s);
    mem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    edtkaijiangz = numberBox(page, "edtkaijiangz", {}, 110);
    edtresultz = numberBox(page, "edtresultz", {}, 30);
    // Only btnduijiangzClick writes here: 中 for a win, X otherwise.
    edtresultz->setReadOnly(true);
    auto* btnduijiangz = button(page, "btnduijiangz", u"对奖"_s);
    // The default tolerance of 0..0 keeps only bets found in every non-empty memo.
    edtcuo1 = numberBox(page, "edtcuo1", u"0"_s);
    edtcuo2 = numberBox(page, "edtcuo2", u"0"_s);
    auto* btnjiaoqiz = button(page, "btnjiaoqiz", u"大底交集"_s);
    auto* btncopyz = button(page, "btncopyz", u"复制"_s);
    auto* btncls = button(page, "btncls", u"清空"_s);
    auto* controls = new QHBoxLayout;
    controls->addWidget(edtkaijiangz);
    controls->addWidget(edtresultz);
    controls->addWidget(btnduijiangz);
    controls->addSpacing(16);
    controls->addWidget(new QLabel(u"交集容错："_s, page));
    controls->addWidget(edtcuo1);
    controls->addWidget(new QLabel(u"到"_s, page));
    controls->addWidget(edtcuo2);
    controls->addSpacing(16);
    controls->addWidget(btnjiaoqiz);
    controls->addWidget(btncopyz);
    controls->addWidget(btncls);
    controls->addStretch();

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid, 3);
    layout->addWidget(lbl);
    layout->addWidget(mem, 1);
    layout->addLayout(controls);

    connect(btnjiaoqiz, &QPushButton::clicked, this, &Tfrmtotalfilt::btnjiaoqizClick);
    connect(btncopyz, &QPushButton::clicked, this, &Tfrmtotalfilt::btncopyzClick);
    connect(btncls, &QPushButton::clicked, this, &Tfrmtotalfilt::btnclsClick);
    connect(btnduijiangz, &QPushButton::clicked, this, &Tfrmtotalfilt::btnduijiangzClick);
    return page;
}

// ----------------------------------------------------------------------------- tiles

void Tfrmtotalfilt::setTile(int number, bool selected)
{
    // The selection is the button's "selected" property; the style sheet only displays it.
    QPushButton* tile = tiles.at(number - 1);
    tile->setProperty("selected", selected);
    tile->setStyleSheet(selected ? u"QPushButton { background: rgb(255,50,50); }"_s
                                 : u"QPushButton { background: palette(base); }"_s);
}

bool Tfrmtotalfilt::tileSelected(int number) const
{
    return tiles.at(number - 1)->property("selected").toBool();
}

// Only tiles 1..n are scanned, so disabled tiles never count.
QList<int> Tfrmtotalfilt::selectedBalls() const
{
    QList<int> balls;
    for (int x = 1; x <= store_.profile().totalNumbers; ++x)
        if (tileSelected(x))
            balls << x;
    return balls;
}

void Tfrmtotalfilt::updateSelectionCount()
{
    // edtsuiji1 is both the count for 随机选择球号 and the display of how many tiles are selected.
    edtsuiji1->setText(QString::number(selectedBalls().size()));
}

void Tfrmtotalfilt::tileClick(int number)
{
    // Clicking a tile while 选择球号 is unticked only shows an error.
    if (!chkhongqiu->isChecked()) {
        dialogs::error(this, u"请先在《选择球号》框上打勾！"_s);
        return;
    }
    setTile(number, !tileSelected(number));
    updateSelectionCount();
}

void Tfrmtotalfilt::chkhongqiuClick() { btnsuiji1->setEnabled(chkhongqiu->isChecked()); }

void Tfrmtotalfilt::btnsuiji1Click()
{
    const int n = store_.profile().totalNumbers;
    const auto count = parseInteger(edtsuiji1->text().toStdString());
    // The count must lie in 0..n, because distinct numbers are drawn from 1..n; a count of 0 just
    // clears the tiles.
    if (!count || *count < 0 || *count > n) {
        dialogs::error(this, u"随机选择的球号个数必须是 0 到 %1 之间的整数！"_s.arg(n));
        return;
    }
    // All 50 tiles are cleared first. Then a value already drawn is discarded, and drawing repeats
    // until count distinct numbers are held.
    for (int x = 1; x <= 50; ++x)
        setTile(x, false);
    random_.reseedFromClock();
    QList<int> drawn;
    while (drawn.size() < *count) {
        const int x = random_.uniform(1, n);
        if (!drawn.contains(x))
            drawn << x;
    }
    for (const int x : drawn)
        setTile(x, true);
}

void Tfrmtotalfilt::setBallPicking(bool enabled)
{
    // Disabling also unticks 选择球号, so readForm then sees no ball condition. The random button
    // needs the tiles enabled and 选择球号 ticked.
    if (!enabled)
        chkhongqiu->setChecked(false);
    chkhongqiu->setEnabled(enabled);
    btnsuiji1->setEnabled(enabled && chkhongqiu->isChecked());
    for (int x = 1; x <= store_.profile().totalNumbers; ++x)
        tiles.at(x - 1)->setEnabled(enabled);
}

// ----------------------------------------------------------------------------- filter run

FilterForm Tfrmtotalfilt::readForm() const
{
    FilterForm form;
    for (std::size_t i = 0; i < 7; ++i) {
        FilterForm::Range& r = form.indicators[i];
        r.checked = indicatorBoxes[i]->isChecked();
        // Texts are trimmed. The index is the list position of the trimmed text, or -1 when the
        // text is empty or not a list item; checkFilterForm uses these positions for its
        // low-not-above-high check.
        r.low = lowLists[i]->currentText().trimmed().toStdString();
        r.high = highLists[i]->currentText().trimmed().toStdString();
        r.lowIndex = lowLists[i]->findText(lowLists[i]->currentText().trimmed());
        r.highIndex = highLists[i]->findText(highLists[i]->currentText().trimmed());
        if (r.low.empty())
            r.lowIndex = -1;
        if (r.high.empty())
            r.highIndex = -1;
    }
    form.danChecked = chkdanma->isChecked();
    // The dan text is kept untrimmed, because parseDanNumbers skips blanks itself.
    form.danText = edtdanma->text().toStdString();
    form.danLeast = edtnum1->text().toStdString();
    form.danMost = edtnum2->text().toStdString();
    form.ballsChecked = chkhongqiu->isChecked();
    form.selectedBalls = static_cast<int>(selectedBalls().size());
    form.ballsLow = edtzhong1->text().toStdString();
    form.ballsHigh = edtzhong2->text().toStdString();
    return form;
}

std::optional<FilterConditions>
Tfrmtotalfilt::readConditions(const std::function<void(const QString&)>& refuse) const
{
    // refuse receives only the first problem, and every failure returns nothing at once. The
    // checks run in this order: form check, indicator rows, ball range, dan list.
    const FilterForm form = readForm();
    if (const auto problem = checkFilterForm(form, store_.profile().pickCount)) {
        refuse(QString::fromStdString(*problem));
        return std::nullopt;
    }
    const auto number = [&refuse](const std::string& text) {
        const auto value = parseInteger(text);
        if (!value)
            refuse(u"“%1”不是有效的整数！"_s.arg(QString::fromStdString(text)));
        return value;
    };
    FilterConditions c;
    for (std::size_t i = 0; i < 7; ++i) {
        if (!form.indicators[i].checked)
            continue;
        const auto low = number(form.indicators[i].low);
        if (!low)
            return std::nullopt;
        const auto high = number(form.indicators[i].high);
        if (!high)
            return std::nullopt;
        c.indicators.push_back({kFilterIndicators[i], *low, *high});
    }
    if (form.ballsChecked) {
        const auto low = number(form.ballsLow);
        if (!low)
            return std::nullopt;
        const auto high = number(form.ballsHigh);
        if (!high)
            return std::nullopt;
        c.balls = true;
        c.ballsLow = *low;
        c.ballsHigh = *high;
        // Indexed by ball number. selectedBalls gives only 1..n, which stays within the 64 slots.
        for (const int x : selectedBalls())
            c.selected[static_cast<std::size_t>(x)] = true;
    }
    if (form.danChecked) {
        c.dan = parseDanNumbers(form.danText);
        if (!c.dan) {
            refuse(u"胆码“%1”中有不是整数的内容，请用空格隔开各个胆码！"_s.arg(edtdanma->text()));
            return std::nullopt;
        }
        // checkFilterForm has already parsed both counts, whether or not 胆码 is ticked, so these
        // optionals hold values.
        c.danLeast = *parseInteger(form.danLeast);
        c.danMost = *parseInteger(form.danMost);
    }
    return c;
}

FilterContext Tfrmtotalfilt::context() const
{
    FilterContext c;
    c.totalNumbers = store_.profile().totalNumbers;
    c.pickCount = store_.profile().pickCount;
    if (!store_.history().draws.empty()) {
        const Draw& newest = store_.history().draws.back();
        // The first k numbers of the last stored draw; with no draws, newestDraw stays empty.
        c.newestDraw.assign(newest.numbers.begin(), newest.numbers.begin() + c.pickCount);
    }
    // Set only in transformed mode; otherwise entries are tested on their own numbers.
    if (store_.transformedMode())
        c.transformed = &store_.transformed();
    return c;
}

void Tfrmtotalfilt::showList(int blanks, int kept)
{
    // Above kMaxListedBets (299,999) the table is emptied instead of filled, so 300,000 kept bets
    // show only the message.
    if (kept > kMaxListedBets) {
        listModel_->clear();
        dialogs::information(
            this, u"过滤后总注数为%1超过了最大显示行数300000行，暂不显示请继续缩水！"_s.arg(kept));
    } else {
        // blanks is the leading padding of each bet cell; see betCell.
        listModel_->showKept(store_.combinations(), blanks);
    }
}

void Tfrmtotalfilt::btnfiltClick()
{
    const auto conditions =
        readConditions([this](const QString& problem) { dialogs::error(this, problem); });
    if (!conditions)
        return;
    CombinationSpace& space = store_.combinations();
    // A run that keeps nothing leaves the narrowing exactly as it was.
    const CombinationSpace before = space;
    // After 清空 the run starts again from the full space; otherwise it narrows what earlier runs
    // kept.
    if (freshStart_)
        space = buildCombinationSpace(store_.profile().totalNumbers);

    int kept = 0;
    {
        // Nothing may change the table, the controls or the draws under a running filter.
        LongLoop loop(this, {}, true);
        // One progress step per 100 entries: 990 entries give a range of 0..9, and i = 900 sets
        // the bar to 9.
        pb->setRange(0, std::max<int>(0, static_cast<int>(space.entries.size()) - 1) / 100);
        pb->setValue(0);
        pb->show();
        const FilterContext ctx = context();
        kept = runFilter(space, *conditions, ctx, [&](std::size_t i) {
            if (i % 100 == 0) {
                pb->setValue(static_cast<int>(i / 100));
                // Window events are handled only every 100 entries, while the bar still moves
                // during the loop.
                loop.pump();
            }
        });
        pb->hide();
    }

    if (kept == 0) {
        // Restoring the copy also undoes a fresh rebuild. freshStart_ is left as it was, so the
        // next run starts from the same point.
        space = before;
        dialogs::error(this, u"没有符合条件的投注号码，请重新选择过滤条件！"_s);
        return;
    }
    showList(24, kept);
    lbljushu->setText(QString::number(kept) + u"注"_s);
    // Only the tick boxes are cleared. The chosen ranges, dan text and ball tiles stay for the
    // next run, and 选择球号 stays ticked.
    for (QCheckBox* box : indicatorBoxes)
        box->setChecked(false);
    chkdanma->setChecked(false);
    // The first successful run after 清空 starts a new record of conditions.
    if (freshStart_)
        runs_.clear();
    runs_.push_back(*conditions);
    freshStart_ = false;
}

std::vector<FilterConditions> Tfrmtotalfilt::backtestConditions() const
{
    // Recorded runs come first. Without them this returns the currently ticked form, read without
    // messages, or an empty list when the form does not read.
    if (!runs_.empty())
        return runs_;
    if (const auto ticked = readConditions([](const QString&) {}))
        return {*ticked};
    return {};
}

void Tfrmtotalfilt::btnclearClick()
{
    for (QCheckBox* box : indicatorBoxes)
        box->setChecked(false);
    chkdanma->setChecked(false);
    chkhongqiu->setChecked(false);
    for (std::size_t i = 0; i < 7; ++i) {
        lowLists[i]->setCurrentIndex(-1);
        highLists[i]->setCurrentIndex(-1);
    }
    edtdanma->clear();
    edtnum1->setText(u"1"_s);
    edtnum2->setText(u"1"_s);
    const QString k = QString::number(store_.profile().pickCount);
    edtzhong1->setText(k);
    edtzhong2->setText(k);
    edtsuiji1->setText(k);
    for (int x = 1; x <= 50; ++x)
        setTile(x, false);
    listModel_->clear();
    lbljushu->clear();
    lbltishi->clear();
    // The space is not rebuilt here; the next 过滤 rebuilds it because freshStart_ is set.
    freshStart_ = true;
    runs_.clear();
    try {
        // A StoreError is shown, and the form reset above still stands.
        store_.showStandard();
    } catch (const StoreError& e) {
        dialogs::error(this, QString::fromUtf8(e.what()));
    }
    // Turns the tiles and 选择球号 back on, since setBallPicking(false) may have disabled them.
    setBallPicking(true);
}

void Tfrmtotalfilt::closeEvent(QCloseEvent* event)
{
    // The close is refused and the window is only hidden, so its form, list and recorded runs
    // remain when it is shown again.
    event->ignore();
    hide();
}

// ----------------------------------------------------------------------------- big bases

void Tfrmtotalfilt::btnpstClick(int memo)
{
    QPlainTextEdit* edit = baseMemos[static_cast<std::size_t>(memo - 1)];
    edit->clear();
    // Replaces the memo's text with the clipboard text; textChanged then updates the label through
    // memChange.
    edit->insertPlainText(QApplication::clipboard()->text());
}

void Tfrmtotalfilt::memChange(int memo)
{
    QPlainTextEdit* edit = baseMemos[static_cast<std::size_t>(memo - 1)];
    // For example, "01 02 03\n04 05 06\n" gives 2 bets.
    const int lines = memoLineCount(edit->toPlainText().toStdString());
    baseLabels[static_cast<std::size_t>(memo - 1)]->setText(u"大底%1：%2注"_s.arg(memo).arg(lines));
}

void Tfrmtotalfilt::btnjiaoqizClick()
{
    // Both bounds must be integers. A lower bound above the upper one gives an empty result, not
    // an error.
    const auto least = parseInteger(edtcuo1->text().toStdString());
    const auto most = parseInteger(edtcuo2->text().toStdString());
    if (!least || !most) {
        dialogs::error(this, u"交集容错必须是整数！"_s);
        return;
    }
    std::vector<std::string> memos;
    for (QPlainTextEdit* edit : baseMemos)
        memos.push_back(edit->toPlainText().toStdString());
    // Each run rebuilds the result from all eight memos and replaces both the result memo and its
    // count.
    const auto result = intersectBases(memos, store_.profile().totalNumbers, *least, *most);
    mem->setPlainText(QString::fromStdString(resultText(result)));
    lbl->setText(u"最终交集：%1注"_s.arg(result.size()));
}

void Tfrmtotalfilt::btncopyzClick()
{
    // The memo keeps LF line ends; bet lists on the clipboard end their lines with CR LF.
    QString text = mem->toPlainText();
    // All line ends become LF first, so existing CR LF pairs are not doubled: "a\r\nb" becomes
    // "a\nb" and then "a\r\nb" again.
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
    QApplication::clipboard()->setText(text);
}

void Tfrmtotalfilt::btnclsClick()
{
    for (std::size_t i = 0; i < baseMemos.size(); ++i) {
        baseMemos[i]->clear();
        // clear() has already set this label, through memChange, to a zero count; this puts back
        // the caption with no count.
        baseLabels[i]->setText(u"大底%1："_s.arg(i + 1));
    }
    mem->clear();
    lbl->setText(u"最终交集："_s);
}

void Tfrmtotalfilt::btnduijiangzClick()
{
    const PrizeCheck check =
        checkPrize(edtkaijiangz->text().toStdString(), mem->toPlainText().toStdString(),
                   store_.profile().pickCount);
    // On an error, the earlier 中 or X is left unchanged.
    if (check.error) {
        dialogs::error(this, QString::fromStdString(*check.error));
        return;
    }
    edtresultz->setText(check.won ? u"中"_s : u"X"_s);
}

} // namespace pickora::ui
