#pragma once
// The help pages as the help window reads them: the contents (pages in the order of the help
// book's contents file, each with its sections) and a search for a word across every page.

#include <QString>
#include <vector>

namespace pickora::ui {

struct HelpSection {
    QString title;
    QString anchor; // the heading's id, or empty when it has none
};

struct HelpPage {
    QString file; // "filter.html"
    QString title;
    std::vector<HelpSection> sections;
};

// The pages of `folder`: those the contents file "toc.hhc" lists, in its order, then any other
// page by file name. A page the contents file names but the folder lacks is listed with its
// title from the contents file and no sections, so the window can say it is missing.
std::vector<HelpPage> readHelpContents(const QString& folder);

struct HelpHit {
    QString file;
    QString anchor; // of the section the word is in (empty: the page's top)
    QString where;  // "page title › section title"
    QString excerpt;
    int count = 0; // occurrences in that section
};

// Every section of every page whose text holds `word` (letters' case ignored), in contents order.
std::vector<HelpHit> searchHelp(const QString& folder, const std::vector<HelpPage>& pages,
                                const QString& word);

// A page's text, read as UTF-8 or GBK.
QString readHelpPage(const QString& path);

} // namespace pickora::ui
