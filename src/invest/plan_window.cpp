/*
 * Builds the common frame of the plan windows: the grid on the left and a column of settings boxes
 * and buttons on the right. Subclasses fill that column through addField, addSharedFields and
 * addButton, then call finishLayout, which must come last because it installs the layout and sizes
 * the window. Each box keeps its label text so that readField can name the box in a message. The
 * save and load dialogs start in the attachments folder and use the plan file format, and closing
 * the window only hides it.
 */
#include "invest/plan_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "store/text_files.h"
#include "widgets/column_fit.h"
#include "widgets/dialogs.h"
#include "widgets/read_number.h"
#include "widgets/table_report.h"
#include "widgets/text_file_dialog.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

PlanWindow::PlanWindow(ProgramFolder folder, const QString& objectName, const QString& caption,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), folder_(std::move(folder))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    resize(640, 480);
    model_ = new TextTableModel(this);
    model_->setFirstColumnFixed(true);
    grdjihua = new QTableView(this);
    grdjihua->setObjectName(u"grdjihua"_s);
    grdjihua->setModel(model_);
    styleAnalysisGrid(grdjihua);
    // Every column shows its header and texts; the room left over is shared out equally.
    keepColumnsFitted(grdjihua, kEveryColumn);
    // The side column has no parent yet; finishLayout places it beside the grid once every field
    // and button has been added, in the order they were added.
    side_ = new QVBoxLayout;
}

QLineEdit* PlanWindow::addField(const char* name, const QString& label, const QString& text)
{
    auto* caption = new QLabel(label, this);
    // The label's object name replaces the first three letters of the box name with "lbl", so
    // "edtdays" gives "lbldays"; the stored label text drops the full-width colon, so "投注期数："
    // appears as "投注期数" in messages.
    caption->setObjectName(u"lbl"_s + QLatin1StringView(name).mid(3));
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QLatin1StringView(name));
    edit->setFixedWidth(90);
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(edit);
    side_->addLayout(row);
    labels_.emplace_back(edit, QString(label).remove(u'：'));
    return edit;
}

void PlanWindow::addSharedFields()
{
    edtprekui = addField("edtprekui", u"前期亏损："_s, u"0"_s);
    edtlirun = addField("edtlirun", u"预期利润："_s, u"10"_s);
    edtinofsin = addField("edtinofsin", u"单倍投入："_s, u"16"_s);
    edtoutofsin = addField("edtoutofsin", u"单注奖金："_s, u"1000"_s);
    edtdays = addField("edtdays", u"投注期数："_s, u"80"_s);
}

QPushButton* PlanWindow::addButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1StringView(name));
    side_->addWidget(button);
    return button;
}

void PlanWindow::finishLayout(const QStringList& headers)
{
    // The stretch keeps the boxes and buttons at the top of the column.
    side_->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grdjihua, 1);
    layout->addLayout(side_);

    // The empty grid already shows its header row; the window opens wide enough for every
    // header to show whole (up to a small screen), beside the room kept for the scroll bar.
    model_->setTable(headers, {});
    int columns = 0;
    for (int c = 0; c < model_->columnCount(); ++c)
        columns += grdjihua->horizontalHeader()->sectionSizeHint(c);
    // Activating the layout first gives the grid its laid-out width, so the room is measured
    // against its real size. Example: headers needing 700 pixels with 560 of room widen the window
    // by 140, but never past a width of 1000.
    layout->activate();
    const int room = grdjihua->width() - 2 * grdjihua->frameWidth() - 20;
    if (columns > room)
        resize(std::min(1000, width() + columns - room), height());

    // Each plan window opens a step below and to the right of those opened before it.
    int earlier = 0;
    // Only other PlanWindow objects directly under the same parent count, so the third window
    // opened is shifted 60 pixels right and down.
    if (parentWidget())
        for (const PlanWindow* other :
             parentWidget()->findChildren<PlanWindow*>(Qt::FindDirectChildrenOnly))
            earlier += other != this;
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        QPoint topLeft = area.center() - rect().center() + QPoint(30, 30) * earlier;
        // The clamp keeps the window inside the available area; the max makes a window larger than
        // the area start at its left or top edge, so clamp never gets an upper bound below its
        // lower one.
        topLeft.setX(
            std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - width())));
        topLeft.setY(
            std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - height())));
        move(topLeft);
    }
}

std::optional<qint64> PlanWindow::readField(QLineEdit* edit)
{
    // The object name is used when the box was not added through addField.
    QString label = edit->objectName();
    for (const auto& [box, text] : labels_)
        if (box == edit)
            label = text;
    return readWholeNumber64(this, label, edit->text());
}

bool PlanWindow::accept(const Problem& problem)
{
    if (!problem)
        return true;
    dialogs::error(this, QString::fromStdString(*problem));
    return false;
}

std::optional<PlanSettings> PlanWindow::readSettings()
{
    PlanSettings s;
    // The boxes are read in this order, not in screen order, so the period count is checked first;
    // the first box that is not a whole number ends the read with no settings returned.
    for (const auto& [edit, target] :
         {std::pair{edtdays, &s.periods}, std::pair{edtprekui, &s.priorLoss},
          std::pair{edtlirun, &s.expectedProfit}, std::pair{edtinofsin, &s.unitStake},
          std::pair{edtoutofsin, &s.unitPrize}}) {
        const auto value = readField(edit);
        if (!value)
            return std::nullopt;
        *target = *value;
    }
    return s;
}

QStringList PlanWindow::rowTexts(const PlanRow& row)
{
    QStringList texts;
    for (const std::int64_t value : row)
        texts << QString::number(value);
    return texts;
}

void PlanWindow::showTable(const QStringList& headers, std::vector<QStringList> rows)
{
    model_->setTable(headers, std::move(rows));
}

std::vector<QStringList> PlanWindow::gridRows() const { return model_->rows(); }

void PlanWindow::closeEvent(QCloseEvent* event)
{
    // Closing only hides: the plan stays until the lottery is closed.
    event->ignore();
    hide();
}

bool PlanWindow::savePlan(const QString& proposedName, const QStringList& settings)
{
    const QString file = dialogs::saveFile(this, {u"保存"_s, u"文本文件(*.txt)|*.txt"_s, u"txt"_s,
                                                  folder_.attachmentsFolder(), proposedName});
    // An empty file name means the dialog was cancelled, and nothing is written.
    if (file.isEmpty())
        return false;
    std::vector<std::string> settingLines;
    for (const QString& s : settings)
        settingLines.push_back(s.toStdString());
    std::vector<std::vector<std::string>> rows;
    for (const QStringList& row : model_->rows()) {
        std::vector<std::string> cells;
        // Each row is written with exactly the grid's column count. A short or empty row, such as
        // a blank row padding a fixed plan to D periods, gives empty lines, and parsePlanFile
        // drops those when they come at the end of the file.
        for (int c = 0; c < model_->columnCount(); ++c)
            cells.push_back(row.value(c).toStdString());
        rows.push_back(std::move(cells));
    }
    const QString text = QString::fromStdString(planFileText(settingLines, rows));
    QString error;
    // The text is written GBK-encoded and atomically; on failure the reason is shown and false is
    // returned.
    if (!writeFileAtomically(file, encodeGbk(text), &error)) {
        dialogs::error(this, error);
        return false;
    }
    dialogs::information(this, u"成功保存！"_s);
    return true;
}

std::optional<LoadedPlan> PlanWindow::loadPlan(const QString& proposedName, int settingsCount,
                                               int columns)
{
    const auto text = openTextFile(this, {u"载入"_s, u"文本文件(*.txt)|*.txt"_s, u"txt"_s,
                                          folder_.attachmentsFolder(), proposedName});
    if (!text)
        return std::nullopt;
    // The parsed plan is returned even when failed or missingSettings is set; each caller decides
    // what to refuse.
    return parsePlanFile(*text, settingsCount, columns);
}

void PlanWindow::printPlan(ReportLayout layout, const QString& title, const QString& settingsLine)
{
    printTableReport(this, {layout, title, settingsLine, model_->headers(), model_->rows()});
}

} // namespace pickora::ui
