/*
 * Maps a window's objectName to the help page and heading id that F1 opens, using one fixed table.
 * helpSectionOf searches the table from the top, and windowsWithHelp lists its names in table
 * order so each target can be checked against the pages.
 */
#include "shell/help_sections.h"

#include <QStringList>
#include <utility>

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// Windows on one frame share a section (the eight indicator views, the three plans); the
// modal windows of a window's work point at that work's section.
const std::pair<const char16_t*, const char16_t*> kSections[] = {
    {u"Tfrmmain", u"start.html"},
    {u"Tfrmflash", u"index.html"},
    {u"Tfrmhelp", u"faq.html#help"},
    {u"Tfrmabout", u"faq.html#about"},
    {u"Tfrmindex", u"start.html#open"},
    {u"Tfrmdownload3", u"start.html#quick"},
    {u"Tfrmdata", u"data.html#edit"},
    {u"Tfrmimport", u"data.html#import"},
    {u"Tfrmdownload2", u"data.html#download"},
    {u"Tfrmservices", u"data.html#download"},
    {u"Tfrmcode", u"analysis.html#trend"},
    {u"Tfrmdaxiao", u"analysis.html#indicators"},
    {u"Tfrmjiou", u"analysis.html#indicators"},
    {u"Tfrmhei", u"analysis.html#indicators"},
    {u"Tfrmkuadu", u"analysis.html#indicators"},
    {u"Tfrmsandu", u"analysis.html#indicators"},
    {u"Tfrmpiandu", u"analysis.html#indicators"},
    {u"Tfrmac", u"analysis.html#indicators"},
    {u"Tfrmcongma", u"analysis.html#indicators"},
    {u"Tfrmqujian", u"analysis.html#interval"},
    {u"Tfrmpiantai", u"analysis.html#omission"},
    {u"Tfrmyilou", u"analysis.html#omission"},
    {u"Tfrmsercanshu", u"analysis.html#search"},
    {u"Tfrmfushi", u"analysis.html#fushi"},
    {u"Tfrmtotalfilt", u"filter.html#totalfilt"},
    {u"Tfrmsep", u"filter.html#sep"},
    {u"Tfrmqingmi", u"filter.html#qingmi"},
    {u"Tfrmganzhi", u"filter.html#ganzhi"},
    {u"Tfrmsibu", u"filter.html#sibu"},
    {u"Tfrmhuice", u"filter.html#huice"},
    {u"Tfrmjuzheng", u"filter.html#juzheng"},
    {u"Tfrmallhei", u"exclude.html#allhei"},
    {u"Tfrmallcongma", u"exclude.html#allcongma"},
    {u"Tfrmallpiantai", u"exclude.html#allpiantai"},
    {u"Tfrmallgensui", u"exclude.html#allgensui"},
    {u"Tfrmgudingjihua", u"invest.html#plans"},
    {u"Tfrmjieduanjihua", u"invest.html#plans"},
    {u"Tfrmkeibianjihua", u"invest.html#plans"},
    {u"Tfrmtozi", u"invest.html#tozi"},
};

} // namespace

QString helpSectionOf(const QString& windowName)
{
    // A linear search with an exact, case-sensitive comparison. A name the table lacks gives an
    // empty string, and if a name appeared twice only its first entry would ever be returned.
    for (const auto& [window, section] : kSections)
        if (windowName == QString::fromUtf16(window))
            return QString::fromUtf16(section);
    return {};
}

QStringList windowsWithHelp()
{
    QStringList names;
    // Yields one name per row, including windows that share a section, so the list has as many
    // entries as the table.
    for (const auto& entry : kSections)
        names << QString::fromUtf16(entry.first);
    return names;
}

} // namespace pickora::ui
