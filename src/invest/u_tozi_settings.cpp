// The investment mode window's settings panel and its files: the strategy settings, the tool
// buttons that save, load and print the list and the settings, and the settings page.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <tuple>

#include "invest/investment_files.h"
#include "invest/u_tozi.h"
#include "invest/u_tozi_texts.h"
#include "store/text_files.h"
#include "store/u_public.h"
#include "widgets/dialogs.h"
#include "widgets/read_number.h"
#include "widgets/table_report.h"
#include "widgets/text_file_dialog.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

using tozi::fromUtf8;

// Each tool button only pops its menu at the cursor; the menu entries do the work. The menus are
// parented to the window, so the pointers the click lambdas capture live as long as the buttons.
void Tfrmtozi::buildToolButtons()
{
    const auto toolButton = [this](const char* name, const QString& caption, QMenu* menu) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1StringView(name));
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(button, &QToolButton::clicked, this, [menu] { menu->popup(QCursor::pos()); });
        return button;
    };
    // QAction::triggered carries a checked flag; the handlers take no argument, and Qt drops the
    // extra one when connecting.
    const auto menuAction = [this](QMenu* menu, const char* name, const QString& caption,
                                   void (Tfrmtozi::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1StringView(name));
        connect(action, &QAction::triggered, this, handler);
    };
    auto* saveMenu = new QMenu(this);
    menuAction(saveMenu, "mnucodesave", u"保存号码(&C)"_s, &Tfrmtozi::mnucodesaveClick);
    menuAction(saveMenu, "mnusetsave", u"保存设置(&S)"_s, &Tfrmtozi::mnusetsaveClick);
    menuAction(saveMenu, "mnubothsave", u"保存号码和设置(&B)"_s, &Tfrmtozi::mnubothsaveClick);
    auto* loadMenu = new QMenu(this);
    menuAction(loadMenu, "mnucodeload", u"载入号码(&C)"_s, &Tfrmtozi::mnucodeloadClick);
    menuAction(loadMenu, "mnusetload", u"载入设置(&S)"_s, &Tfrmtozi::mnusetloadClick);
    menuAction(loadMenu, "mnubothload", u"载入号码和设置(&B)"_s, &Tfrmtozi::mnubothloadClick);
    // Below the separator are lists from outside this window's own files, a desktop list file or
    // the clipboard text, both read through useBetListText.
    loadMenu->addSeparator();
    menuAction(loadMenu, "mnulistload", u"载入缩水号码(&L)"_s, &Tfrmtozi::mnulistloadClick);
    menuAction(loadMenu, "mnupaste", u"粘贴号码(&P)"_s, &Tfrmtozi::mnupasteClick);
    auto* printMenu = new QMenu(this);
    menuAction(printMenu, "mnucodeprint", u"打印号码(&C)"_s, &Tfrmtozi::mnucodeprintClick);
    menuAction(printMenu, "mnusetprint", u"打印设置(&S)"_s, &Tfrmtozi::mnusetprintClick);
    tlbtnsave = toolButton("tlbtnsave", u"保存"_s, saveMenu);
    tlbtnload = toolButton("tlbtnload", u"载入"_s, loadMenu);
    tlbtnprint = toolButton("tlbtnprint", u"打印"_s, printMenu);
}

// Items are first..last in order, so index i stands for first + i; readSimulationSettings and the
// settings files work with indexes and rely on this. With first 1, index 0 is 1; with first 0,
// index and value agree.
QComboBox* Tfrmtozi::addList(const char* name, int first, int last)
{
    auto* list = new QComboBox(this);
    list->setObjectName(QLatin1StringView(name));
    for (int i = first; i <= last; ++i)
        list->addItem(QString::number(i));
    list->setMaxVisibleItems(15);
    return list;
}

QWidget* Tfrmtozi::buildSettingsGroup()
{
    grptozi = new QGroupBox(u"投资设置"_s, this);
    grptozi->setObjectName(u"grptozi"_s);
    comsepindex = addList("comsepindex", 1, 100);
    comsepnum = addList("comsepnum", 1, 10);
    comtozisep = addList("comtozisep", 0, 50);
    comtozirep = addList("comtozirep", 1, 50);
    const auto edit = [this](const char* name, const QString& text) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QLatin1StringView(name));
        e->setFixedWidth(90);
        return e;
    };
    edtsinmax = edit("edtsinmax", u"1000000"_s);
    edtallmax = edit("edtallmax", u"1000000"_s);
    edtjushu = edit("edtjushu", u"100"_s);
    edtoutofsin = edit("edtoutofsin", u"1000"_s);
    edtlirun = edit("edtlirun", u"10"_s);
    // Read-only: runSimulation writes the balance here, and the settings page prints it.
    edtallwin = edit("edtallwin", QString());
    edtallwin->setReadOnly(true);
    chkyuji = new QCheckBox(grptozi);
    chkyuji->setObjectName(u"chkyuji"_s);
    chkyuji->setChecked(true);
    chksepmode = new QCheckBox(grptozi);
    chksepmode->setObjectName(u"chksepmode"_s);
    chksepmode->setChecked(true);
    // clicked comes only from the player, not from setChecked, so btnclearClick and
    // applySettingsFile call chksepmodeClick themselves after setting the box.
    connect(chksepmode, &QCheckBox::clicked, this, &Tfrmtozi::chksepmodeClick);

    auto* form = new QFormLayout(grptozi);
    form->setContentsMargins(6, 4, 6, 4);
    form->setVerticalSpacing(3);
    form->addRow(u"观察间隔数："_s, comsepindex);
    form->addRow(u"观察间隔连续次数："_s, comsepnum);
    form->addRow(u"中出后间隔期数："_s, comtozisep);
    form->addRow(u"连续投入期数："_s, comtozirep);
    form->addRow(u"单期最大投入："_s, edtsinmax);
    form->addRow(u"累计最大投入："_s, edtallmax);
    form->addRow(u"单倍注数："_s, edtjushu);
    form->addRow(u"单注奖金："_s, edtoutofsin);
    form->addRow(u"预期利润(%)："_s, edtlirun);
    form->addRow(u"总体赢余："_s, edtallwin);
    addCashFigureRows(form);
    form->addRow(u"预计亏损："_s, chkyuji);
    form->addRow(u"间隔模式："_s, chksepmode);
    return grptozi;
}

// Turning interval mode off puts both interval lists at index 0 and locks them, so
// readSimulationSettings then reads an interval of 1 with a count of 1.
void Tfrmtozi::chksepmodeClick()
{
    const bool on = chksepmode->isChecked();
    if (!on) {
        comsepindex->setCurrentIndex(0);
        comsepnum->setCurrentIndex(0);
    }
    comsepindex->setEnabled(on);
    comsepnum->setEnabled(on);
}

// Resets only the settings; the bet list and results stay. Index 0 in each list gives interval 1,
// count 1, wait 0 and run length 1. btnclearClick's limits of 10000 and 100000 are not the
// starting texts of buildSettingsGroup.
void Tfrmtozi::btnclearClick()
{
    for (QComboBox* list : {comsepindex, comsepnum, comtozisep, comtozirep})
        list->setCurrentIndex(0);
    edtsinmax->setText(u"10000"_s);
    edtallmax->setText(u"100000"_s);
    edtjushu->setText(u"100"_s);
    edtoutofsin->setText(u"1000"_s);
    edtlirun->setText(u"10"_s);
    chkyuji->setChecked(true);
    chksepmode->setChecked(true);
    chksepmodeClick();
}

std::optional<SimulationSettings> Tfrmtozi::readSimulationSettings()
{
    SimulationSettings s;
    std::int64_t bets = 0;
    // The five boxes are read in this order, and the first one for which readWholeNumber64 returns
    // nothing ends the read, so later boxes go unchecked. The braced list needs every tuple to
    // share one type, so each target here is a std::int64_t.
    for (const auto& [edit, name, target] :
         {std::tuple{edtlirun, u"预期利润"_s, &s.profitRate},
          std::tuple{edtjushu, u"单倍注数"_s, &bets},
          std::tuple{edtoutofsin, u"单注奖金"_s, &s.unitPrize},
          std::tuple{edtsinmax, u"单期最大投入"_s, &s.maxStake},
          std::tuple{edtallmax, u"累计最大投入"_s, &s.maxTotal}}) {
        const auto value = readWholeNumber64(this, name, edit->text());
        if (!value)
            return std::nullopt;
        *target = *value;
    }
    // Each bet at a single multiple costs 2, so 100 bets give a unit stake of 200.
    s.unitStake = 2 * bets;
    // List indexes back to values: comsepindex index 4 is an interval of 5, while comtozisep's
    // index is the wait itself.
    s.interval = comsepindex->currentIndex() + 1;
    s.intervalCount = comsepnum->currentIndex() + 1;
    s.wait = comtozisep->currentIndex();
    s.runLength = comtozirep->currentIndex() + 1;
    s.carry = chkyuji->isChecked();
    // checkSimulationSettings also gets the raw bet count, which the settings otherwise hold only
    // as its stake.
    if (const Problem problem = checkSimulationSettings(s, bets)) {
        dialogs::error(this, QString::fromStdString(*problem));
        return std::nullopt;
    }
    return s;
}

// Files -----------------------------------------------------------------------------------------

InvestmentSettingsFile Tfrmtozi::settingsFile() const
{
    // Stores list indexes rather than values and the box texts as typed, so applySettingsFile can
    // put them back exactly; the play type is its enum number.
    InvestmentSettingsFile s;
    s.playType = static_cast<int>(playType());
    s.waitItem = comtozisep->currentIndex();
    s.runItem = comtozirep->currentIndex();
    s.intervalItem = comsepindex->currentIndex();
    s.countItem = comsepnum->currentIndex();
    s.maxStake = edtsinmax->text().toStdString();
    s.maxTotal = edtallmax->text().toStdString();
    s.bets = edtjushu->text().toStdString();
    s.prize = edtoutofsin->text().toStdString();
    s.profit = edtlirun->text().toStdString();
    s.carry = chkyuji->isChecked();
    s.intervalMode = chksepmode->isChecked();
    return s;
}

void Tfrmtozi::applySettingsFile(const InvestmentSettingsFile& s)
{
    // setPlayType runs optzhuzhiClick, which clears the results, may drop a list of the other kind
    // and, for an 11选5 type, writes numberPlayPrize's value into edtoutofsin; the file's own prize
    // is set after it and wins.
    setPlayType(static_cast<PlayType>(s.playType));
    comtozisep->setCurrentIndex(s.waitItem);
    comtozirep->setCurrentIndex(s.runItem);
    comsepindex->setCurrentIndex(s.intervalItem);
    comsepnum->setCurrentIndex(s.countItem);
    edtsinmax->setText(QString::fromStdString(s.maxStake));
    edtallmax->setText(QString::fromStdString(s.maxTotal));
    edtjushu->setText(QString::fromStdString(s.bets));
    edtoutofsin->setText(QString::fromStdString(s.prize));
    edtlirun->setText(QString::fromStdString(s.profit));
    chkyuji->setChecked(s.carry);
    chksepmode->setChecked(s.intervalMode);
    // With interval mode off, this puts the two interval lists back at index 0 after the file set
    // them, and locks them.
    chksepmodeClick();
}

// The suggested name joins the profile name, the play type now checked and the ending, in the
// attachments folder; the text is written GBK-encoded through writeFileAtomically, whose message
// is shown when it fails.
void Tfrmtozi::saveText(const QString& ending, const std::string& text)
{
    const QString name = QString::fromStdString(store_.profile().name)
                         + fromUtf8(playTypeName(playType(), store_.drawPosition())) + ending;
    const QString file = dialogs::saveFile(
        this, {u"保存"_s, u"文本文件(*.txt)|*.txt"_s, u"txt"_s, folder_.attachmentsFolder(), name});
    if (file.isEmpty())
        return;
    QString error;
    if (!writeFileAtomically(file, encodeGbk(QString::fromStdString(text)), &error)) {
        dialogs::error(this, error);
        return;
    }
    dialogs::information(this, u"成功保存！"_s);
}

// Suggests the same name saveText would, so a file saved for this lottery and play type is offered
// first.
std::optional<std::string> Tfrmtozi::loadText(const QString& ending)
{
    const QString name = QString::fromStdString(store_.profile().name)
                         + fromUtf8(playTypeName(playType(), store_.drawPosition())) + ending;
    return openTextFile(
        this, {u"载入"_s, u"文本文件(*.txt)|*.txt"_s, u"txt"_s, folder_.attachmentsFolder(), name});
}

// haveBetList looks at the list grid, not bets_; the file is written with the play type now
// checked.
void Tfrmtozi::mnucodesaveClick()
{
    if (haveBetList())
        saveText(u"投资模式投注号码.txt"_s, betsFileText(playType(), bets_));
}

// The settings read are thrown away; only the box texts are written, and only after every box has
// passed readSimulationSettings with its messages.
void Tfrmtozi::mnusetsaveClick()
{
    // A box that holds no whole number would make a file that cannot be loaded back.
    if (readSimulationSettings())
        saveText(u"投资模式设置.txt"_s, settingsFileText(settingsFile()));
}

void Tfrmtozi::mnubothsaveClick()
{
    // The list is checked first, so with no list the settings are neither read nor reported.
    if (haveBetList() && readSimulationSettings())
        saveText(u"投资模式投注号码和设置.txt"_s, combinedFileText(settingsFile(), bets_));
}

namespace {

// True after showing the parser's error, so the caller stops without touching the window.
bool refuse(QWidget* parent, const LoadedInvestmentFile& file)
{
    if (file.ok())
        return false;
    dialogs::error(parent, u"文件内容有误，未载入：%1"_s.arg(QString::fromStdString(*file.error)));
    return true;
}

} // namespace

void Tfrmtozi::mnucodeloadClick()
{
    const auto text = loadText(u"投资模式投注号码.txt"_s);
    if (!text)
        return;
    LoadedInvestmentFile file = parseBetsFile(*text);
    if (refuse(this, file))
        return;
    // The radio changes before useBets, since setPlayType may clear the old list; edtjushu takes
    // the list's size so the replay's stake matches it, 35 bets giving a stake of 70.
    setPlayType(file.playType);
    edtjushu->setText(QString::number(file.bets.size()));
    useBets(file.playType, std::move(file.bets));
}

// Only the settings change, though the play type they carry can still clear a list of the other
// kind.
void Tfrmtozi::mnusetloadClick()
{
    const auto text = loadText(u"投资模式设置.txt"_s);
    if (!text)
        return;
    const LoadedInvestmentFile file = parseSettingsFile(*text);
    if (refuse(this, file))
        return;
    applySettingsFile(*file.settings);
}

// Settings first, since their play type may clear the old list, then the file's list, then a
// replay with its messages; the bet count box keeps the settings file's value, not the list's
// size.
void Tfrmtozi::mnubothloadClick()
{
    const auto text = loadText(u"投资模式投注号码和设置.txt"_s);
    if (!text)
        return;
    LoadedInvestmentFile file = parseCombinedFile(*text);
    if (refuse(this, file))
        return;
    applySettingsFile(*file.settings);
    useBets(file.playType, std::move(file.bets));
    runSimulation(false);
}

// Printing --------------------------------------------------------------------------------------

QString Tfrmtozi::settingsTitle() const
{
    return QString::fromStdString(store_.profile().name) + u"  投资模式设置"_s;
}

// Six lines of two texts each; 总体赢余 is whatever the last replay wrote into edtallwin, empty before
// any replay.
std::vector<std::pair<QString, QString>> Tfrmtozi::settingsPageLines() const
{
    return {
        {u"观察间隔数："_s + comsepindex->currentText(), u"单期最大投入："_s + edtsinmax->text()},
        {u"观察间隔连续次数："_s + comsepnum->currentText(),
         u"累计最大投入："_s + edtallmax->text()},
        {u"中出后间隔数："_s + comtozisep->currentText(), u"单倍注数："_s + edtjushu->text()},
        {u"连续投入期数："_s + comtozirep->currentText(), u"单注奖金："_s + edtoutofsin->text()},
        {u"总体赢余："_s + edtallwin->text(), u"预期利润："_s + edtlirun->text()},
        {chkyuji->isChecked() ? u"选中预计亏损"_s : u"取消预计亏损"_s,
         chksepmode->isChecked() ? u"选中间隔模式"_s : u"取消间隔模式"_s},
    };
}

void Tfrmtozi::mnusetprintClick()
{
    printSettingsPage(this, {settingsTitle(), settingsPageLines()});
}

} // namespace pickora::ui
