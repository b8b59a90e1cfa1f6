/*
 * Connects Qt printing to the device-independent layout. A request's QStrings are converted to
 * UTF-8, the title and headers are measured with the printer's font metrics, and layoutReport or
 * layoutSettingsPage returns the pages that paintPages draws. printTableReport and
 * printSettingsPage run the whole path: prepare the printer at 600 dpi, let the user choose it,
 * paint, and then say where the PDF file is when one was written. printTableReport first checks
 * that there is a table at all. Any painting failure, including a failed begin, is shown as a
 * request to install a printer.
 */
#include "widgets/table_report.h"

#include <QDate>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "store/program_folder.h"
#include "store/text_files.h"
#include "widgets/dialogs.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// "录书" and "宋体" are rarely installed here: the CJK faces Debian ships stand in for them.
QFont titleFont()
{
    QFont font;
    // setFamilies falls back through the list in order, so the first installed face is used.
    font.setFamilies({u"录书"_s, u"LiSu"_s, u"WenQuanYi Micro Hei"_s, u"Noto Sans CJK SC"_s,
                      u"Noto Serif CJK SC"_s});
    font.setPointSize(18);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

QFont bodyFont()
{
    QFont font;
    font.setFamilies({u"宋体"_s, u"SimSun"_s, u"Noto Serif CJK SC"_s, u"WenQuanYi Micro Hei"_s,
                      u"Noto Sans CJK SC"_s});
    font.setPointSize(10);
    return font;
}

// The layout works on std::string; toStdString encodes UTF-8 and fromStdString decodes it again in
// paintPages, so the Chinese text survives the round trip.
std::string utf8(const QString& text) { return text.toStdString(); }

// The printer of a report: 600 dpi (the units of the layout), named after the report without
// doubled blanks. Where printing to a PDF file is the only choice, the file proposed lies in
// "附属" and is named after the report.
void prepareReportPrinter(QPrinter& printer, const QString& title)
{
    printer.setResolution(600);
    const QString name = title.simplified();
    printer.setDocName(name);
    // An output file is set only when no printer is available, which makes the printer write PDF.
    // The file goes in the attachments folder next to the executable.
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer.setOutputFileName(ProgramFolder::ofExecutable().attachmentsFolder()
                                  + fileNamePart(name) + u".pdf"_s);
}

// A report printed to a PDF file says where the file is.
void tellPdfFile(QWidget* parent, const QPrinter& printer)
{
    // Both the format and the file name are checked, so a job sent to a real printer shows
    // nothing.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        dialogs::information(parent, u"已打印到PDF文件：\n%1"_s.arg(
                                         QDir::toNativeSeparators(printer.outputFileName())));
}

} // namespace

bool hasTable(const std::vector<QStringList>& rows)
{
    // A table counts as generated when its first row has a non-empty second cell; value(1) gives
    // an empty string for a shorter row, so such a row counts as no table.
    return !rows.empty() && !rows.front().value(1).isEmpty();
}

QString reportDateToday()
{
    const QDate today = QDate::currentDate();
    return QString::fromStdString(reportDate(today.year(), today.month(), today.day()));
}

namespace {

// Draws laid-out pages on a printer whose painter is begun.
bool paintPages(QPrinter& printer, QPainter& painter, const std::vector<ReportPage>& pages)
{
    const QFont title = titleFont();
    const QFont body = bodyFont();
    QPen pen(Qt::black);
    // The pen width is the resolution / 150, at least 1: 4 units at 600 dpi.
    pen.setWidth(std::max(1, printer.resolution() / 150));
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // A failed newPage ends the painter and stops, so later pages are never drawn over the
        // current one.
        if (p > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        painter.setPen(pen);
        for (const ReportLine& line : pages[p].lines)
            painter.drawLine(line.x1, line.y1, line.x2, line.y2);
        for (const ReportText& text : pages[p].texts) {
            painter.setFont(text.font == ReportFont::Title ? title : body);
            // Positions are top-left corners; Qt draws from the baseline.
            painter.drawText(QPoint(text.x, text.y + painter.fontMetrics().ascent()),
                             QString::fromStdString(text.text));
        }
    }
    // Success needs both a clean end of the painter and no error state on the printer.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

bool paintTableReport(QPrinter& printer, const TableReportRequest& request)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // W and H are the printable area in device pixels at the printer's resolution, the same units
    // the layout uses.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());

    ReportInput input;
    input.layout = request.layout;
    input.width = page.width();
    input.height = page.height();
    input.title = utf8(request.title);
    // Widths are measured against the printer as the paint device, so they are in its units and
    // not the screen's.
    input.titleWidth = QFontMetrics(titleFont(), &printer).horizontalAdvance(request.title);
    input.settingsLine = utf8(request.settingsLine);
    const QFontMetrics bodyMetrics(bodyFont(), &printer);
    for (const QString& header : request.headers) {
        input.headers.push_back(utf8(header));
        input.headerWidths.push_back(bodyMetrics.horizontalAdvance(header));
    }
    for (const QStringList& row : request.rows) {
        std::vector<std::string> cells;
        for (const QString& cell : row)
            cells.push_back(utf8(cell));
        input.rows.push_back(std::move(cells));
    }
    // The painter begun here is ended inside paintPages on every path.
    return paintPages(printer, painter, layoutReport(input));
}

bool paintSettingsPage(QPrinter& printer, const SettingsPageRequest& request)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    SettingsPageInput input;
    input.width = page.width();
    input.height = page.height();
    input.title = utf8(request.title);
    input.titleWidth = QFontMetrics(titleFont(), &printer).horizontalAdvance(request.title);
    // The date is taken when the page is painted, not from the request.
    input.date = utf8(reportDateToday());
    for (const auto& [left, right] : request.lines)
        input.lines.emplace_back(utf8(left), utf8(right));
    return paintPages(printer, painter, {layoutSettingsPage(input)});
}

bool printSettingsPage(QWidget* parent, const SettingsPageRequest& request)
{
    // HighResolution mode is set first; prepareReportPrinter then sets the resolution to 600.
    QPrinter printer(QPrinter::HighResolution);
    prepareReportPrinter(printer, request.title);
    // A cancelled dialog returns false with no message.
    if (!dialogs::choosePrinter(parent, printer))
        return false;
    if (!paintSettingsPage(printer, request)) {
        dialogs::error(parent, u"请安装打印机！"_s);
        return false;
    }
    tellPdfFile(parent, printer);
    return true;
}

bool printTableReport(QWidget* parent, const TableReportRequest& request)
{
    // This check comes before any dialog, so an empty table never opens the printer chooser.
    if (!hasTable(request.rows)) {
        dialogs::information(parent, u"请先生成表格！"_s);
        return false;
    }
    // The offsets of the layout are in the units of a common 600 dpi printer.
    QPrinter printer(QPrinter::HighResolution);
    prepareReportPrinter(printer, request.title);
    if (!dialogs::choosePrinter(parent, printer))
        return false;
    if (!paintTableReport(printer, request)) {
        dialogs::error(parent, u"请安装打印机！"_s);
        return false;
    }
    tellPdfFile(parent, printer);
    return true;
}

} // namespace pickora::ui
