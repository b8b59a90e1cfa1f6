#include "invest/u_tozi.h"

#include <QApplication>
#include <QChartView>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "invest/u_tozi_texts.h"
#include "invest/u_tozithread.h"
#include "store/u_public.h"
#include "widgets/column_fit.h"
#include "widgets/table_report.h"
#include "widgets/text_table_model.h"

// The window's frame: its grids, buttons and layout. The panels live beside it:
// u_tozi_bets.cpp (the bet list), u_tozi_settings.cpp (settings, files and printing) and
// u_tozi_results.cpp (the replay, its chart and the search) and u_tozi_report.cpp (the cash
// figures, the search's report and the warning on bets that can never hit).

using namespace Qt::StringLiterals;

namespace pickora::ui {

using tozi::resultHeaders;

namespace {

QTableView* makeGrid(QWidget* parent, const QString& name, TextTableModel* model)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    styleAnalysisGrid(grid);
    // Columns of like numbers: each shows its texts, the room left over is shared out.
    keepColumnsFitted(grid, kEveryColumn);
    return grid;
}

// A grid under its label.
QWidget* labelled(QWidget* parent, const QString& caption, QWidget* content)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(caption, box));
    layout->addWidget(content, 1);
    return box;
}

} // namespace

Tfrmtozi::Tfrmtozi(DrawStore& store, ProgramFolder folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), store_(store),
      random_(store.random()), folder_(std::move(folder))
{
    setObjectName(u"Tfrmtozi"_s);
    setWindowTitle(u"投资模式分析"_s);
    resize(720, 567);

    gapModel_ = new TextTableModel(this);
    codeModel_ = new TextTableModel(this);
    statModel_ = new TextTableModel(this);
    resultModel_ = new TextTableModel(this);
    grdsep = makeGrid(this, u"grdsep"_s, gapModel_);
    grdcode = makeGrid(this, u"grdcode"_s, codeModel_);
    grdsepmode = makeGrid(this, u"grdsepmode"_s, statModel_);
    grdtozi = makeGrid(this, u"grdtozi"_s, resultModel_);
    resultModel_->setTable(resultHeaders(), {});
    // The three lists side by side: each as wide as its columns (a 3-number bet whole).
    for (QTableView* grid : {grdsep, grdcode, grdsepmode})
        keepGridAsWideAsItsColumns(grid);

    buildBalanceChart();
    buildToolButtons();
    buildPlayTypeGroup();

    const auto button = [this](const char* name, const QString& caption,
                               void (Tfrmtozi::*handler)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1StringView(name));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    btnfilt = button("btnfilt", u"随机生成"_s, &Tfrmtozi::btnfiltClick);
    btnclear = button("btnclear", u"清空"_s, &Tfrmtozi::btnclearClick);
    btnala = button("btnala", u"分析"_s, &Tfrmtozi::btnalaClick);
    btnyouhua = button("btnyouhua", u"搜索"_s, &Tfrmtozi::btnyouhuaClick);
    btnclose = button("btnclose", u"关闭"_s, &Tfrmtozi::btncloseClick);

    pb = new QProgressBar(this);
    pb->setObjectName(u"pb"_s);
    pb->setTextVisible(true);
    pb->hide();

    searchTimer_ = new QTimer(this);
    searchTimer_->setInterval(30);
    connect(searchTimer_, &QTimer::timeout, this, &Tfrmtozi::searchTick);

    // Left: the tools, the play types, the three list grids and the results; right: settings.
    auto* tools = new QHBoxLayout;
    tools->addWidget(tlbtnsave);
    tools->addWidget(tlbtnload);
    tools->addWidget(tlbtnprint);
    tools->addWidget(optzhuzhi, 1);

    auto* lists = new QHBoxLayout;
    lists->addWidget(labelled(this, u"历史中奖："_s, grdsep), 4);
    lists->addWidget(labelled(this, u"投注号码："_s, grdcode), 4);
    lists->addWidget(labelled(this, u"间隔统计："_s, grdsepmode), 4);

    auto* results = new QTabWidget(this);
    results->setObjectName(u"tabresults"_s);
    results->addTab(grdtozi, u"明细"_s);
    results->addTab(chtbalance, u"赢亏曲线"_s);

    lblnohit = buildNoteLabel("lblnohit", u"color: #c00000; font-weight: bold;"_s);
    lblyouhua = buildNoteLabel("lblyouhua", QString());

    auto* left = new QVBoxLayout;
    left->addLayout(tools);
    left->addLayout(lists, 5);
    left->addWidget(lblnohit);
    left->addWidget(new QLabel(u"投资和赢亏："_s, this));
    left->addWidget(results, 4);
    left->addWidget(lblyouhua);
    left->addWidget(pb);

    auto* buttons = new QGridLayout;
    buttons->addWidget(btnfilt, 0, 0);
    buttons->addWidget(btnclear, 0, 1);
    buttons->addWidget(btnala, 1, 0);
    buttons->addWidget(btnyouhua, 1, 1);
    buttons->addWidget(btnclose, 2, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(buildSettingsGroup());
    right->addLayout(buttons);
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Tfrmtozi::~Tfrmtozi() = default; // the search (if any) stops and is waited for

void Tfrmtozi::closeEvent(QCloseEvent* event)
{
    // Closing only hides: the list and the results stay until the lottery is closed.
    event->ignore();
    hide();
}

} // namespace pickora::ui
