/*
 * Builds the help window's contents and its word search from a folder of HTML pages.
 * readHelpContents takes the page order from the entries of "toc.hhc", then appends the folder's
 * other *.html files by name; for each page on disk it takes the title from the first h1 and the
 * sections from the h2 headings. searchHelp reloads each page into a QTextDocument and walks its
 * blocks, opening a new hit at every level-two heading and counting matches that ignore letter
 * case. All reads go through readHelpPage, which decodes GBK or UTF-8.
 */
#include "shell/help_book.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "store/text_files.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// The regex removes tags first, so QTextDocument only decodes entities, and simplified() folds
// whitespace: "  Filter\n &amp; sort " becomes "Filter & sort".
QString withoutTags(QString html)
{
    static const QRegularExpression tag(u"<[^>]*>"_s);
    QTextDocument text;
    text.setHtml(html.remove(tag));
    return text.toPlainText().simplified();
}

// Takes the first anchor name on the block's own format or on any of its fragments;
// QStringList::value gives an empty string when there is none.
QString anchorOf(const QTextBlock& block)
{
    QStringList names = block.charFormat().anchorNames();
    for (auto it = block.begin(); !it.atEnd(); ++it)
        names += it.fragment().charFormat().anchorNames();
    return names.value(0);
}

// The sections of a page: its level-two headings.
std::vector<HelpSection> sectionsOf(const QString& html)
{
    // Group 1 is filled only when id is the first attribute after "<h2"; an id placed later is
    // swallowed by [^>]* and the section gets an empty anchor.
    static const QRegularExpression heading(u"<h2(?:\\s+id=\"([^\"]*)\")?[^>]*>(.*?)</h2>"_s,
                                            QRegularExpression::DotMatchesEverythingOption
                                                | QRegularExpression::CaseInsensitiveOption);
    std::vector<HelpSection> sections;
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        sections.push_back({withoutTags(match.captured(2)), match.captured(1)});
    }
    return sections;
}

QString titleOf(const QString& html, const QString& fallback)
{
    static const QRegularExpression heading(u"<h1[^>]*>(.*?)</h1>"_s,
                                            QRegularExpression::DotMatchesEverythingOption
                                                | QRegularExpression::CaseInsensitiveOption);
    const auto match = heading.match(html);
    // Without an h1 the page keeps the fallback: the contents title, or the file name for an
    // unlisted page.
    return match.hasMatch() ? withoutTags(match.captured(1)) : fallback;
}

// The entries of the contents file: (title, page file) in order.
std::vector<std::pair<QString, QString>> contentsEntries(const QString& folder)
{
    QFile file(QDir(folder).filePath(u"toc.hhc"_s));
    // Without a readable contents file there are no entries, and readHelpContents lists only the
    // folder's pages by name.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = decodeGbkOrUtf8(file.readAll());
    // Matches only a Name param followed, with nothing but whitespace between, by a Local param.
    static const QRegularExpression entry(
        u"<param\\s+name=\"Name\"\\s+value=\"([^\"]*)\">\\s*<param\\s+name=\"Local\"\\s+value=\"([^\"]*)\">"_s,
        QRegularExpression::CaseInsensitiveOption);
    std::vector<std::pair<QString, QString>> entries;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        entries.emplace_back(match.captured(1), match.captured(2));
    }
    return entries;
}

} // namespace

QString readHelpPage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? decodeGbkOrUtf8(file.readAll()) : QString();
}

std::vector<HelpPage> readHelpContents(const QString& folder)
{
    std::vector<HelpPage> pages;
    // Files named by the contents are recorded here so the folder scan adds only the other pages;
    // a file the contents names twice appears twice.
    QStringList listed;
    const auto add = [&](const QString& file, const QString& title) {
        const QString path = QDir(folder).filePath(file);
        if (!QFile::exists(path)) {
            pages.push_back({file, title, {}});
            return;
        }
        const QString html = readHelpPage(path);
        pages.push_back({file, titleOf(html, title), sectionsOf(html)});
    };
    for (const auto& [title, file] : contentsEntries(folder)) {
        listed << file;
        add(file, title);
    }
    // QDir::Name sorts the unlisted pages, and each one's file name is its fallback title.
    for (const QString& file : QDir(folder).entryList({u"*.html"_s}, QDir::Files, QDir::Name))
        if (!listed.contains(file))
            add(file, file);
    return pages;
}

std::vector<HelpHit> searchHelp(const QString& folder, const std::vector<HelpPage>& pages,
                                const QString& word)
{
    std::vector<HelpHit> hits;
    const QString wanted = word.trimmed();
    if (wanted.isEmpty())
        return hits;
    for (const HelpPage& page : pages) {
        const QString path = QDir(folder).filePath(page.file);
        if (!QFile::exists(path))
            continue;
        QTextDocument document;
        document.setHtml(readHelpPage(path));
        // Text before the first h2 counts toward a hit with an empty anchor and just the page
        // title as its place.
        HelpHit section{page.file, {}, page.title, {}, 0};
        // A section is recorded only when it held at least one match.
        const auto flush = [&] {
            if (section.count > 0)
                hits.push_back(section);
        };
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            // The heading's own text is searched after it opens the new section, so a match in the
            // heading counts for that section.
            if (block.blockFormat().headingLevel() == 2) {
                flush();
                section = {page.file, anchorOf(block), page.title + u" › "_s + text, {}, 0};
            }
            // Each search resumes after the whole match, so matches never overlap: "aa" in "aaa"
            // counts once.
            for (qsizetype at = text.indexOf(wanted, 0, Qt::CaseInsensitive); at >= 0;
                 at = text.indexOf(wanted, at + wanted.size(), Qt::CaseInsensitive)) {
                // Only the first match builds the excerpt. With the word of 2 letters at 30 in a
                // 100-letter block: from 14, 42 letters taken, and "…" on both ends because 14 > 0
                // and 56 < 100.
                if (section.count++ == 0) {
                    const qsizetype from = std::max<qsizetype>(0, at - 16);
                    section.excerpt =
                        (from > 0 ? u"…"_s : QString())
                        + text.mid(from, at - from + wanted.size() + 24).trimmed()
                        + (at + wanted.size() + 24 < text.size() ? u"…"_s : QString());
                }
            }
        }
        flush();
    }
    return hits;
}

} // namespace pickora::ui
