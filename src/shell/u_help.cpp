/*
 * Runs a help window: a contents tree built from readHelpContents, a HelpBrowser showing the HTML
 * pages of the pages_ folder, and a search-results list. Tree clicks, the home button and result
 * rows all go through showSection, which turns a "page#anchor" target into a local file URL.
 * btnsearchClick fills hits_ and the list, then selects the first row, which makes lstresultsClick
 * show that section and select the searched word. HelpBrowser replaces a missing local page with a
 * message page. HelpKey filters key presses and opens the section found for the focused window on
 * F1.
 */
#include "shell/u_help.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/desktop_links.h"
#include "shell/help_sections.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// Item data role holding a tree item's "page" or "page#anchor" target.
constexpr int kTargetRole = Qt::UserRole;

// Text before the first '#': "filter.html#totalfilt" gives "filter.html".
QString pageOf(const QString& target) { return target.section(u'#', 0, 0); }
// Everything after the first '#', or empty when there is none: "filter.html#totalfilt" gives
// "totalfilt".
QString anchorOf(const QString& target) { return target.section(u'#', 1); }

// The start of the block carrying `anchor`, or the document's start.
QTextCursor sectionStart(QTextDocument* document, const QString& anchor)
{
    // An empty anchor skips the loop and returns the document start. Anchor names are gathered
    // from the block's format and from every fragment in it, and the first block that carries the
    // anchor wins.
    for (QTextBlock block = document->begin(); block.isValid() && !anchor.isEmpty();
         block = block.next()) {
        QStringList names = block.charFormat().anchorNames();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names += it.fragment().charFormat().anchorNames();
        if (names.contains(anchor))
            return QTextCursor(block);
    }
    return QTextCursor(document);
}

} // namespace

// Only a local HTML page that does not exist is replaced. The message names the file and its
// absolute folder, HTML-escaped, and links back to index.html. Every other request goes to the
// base class.
QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::HtmlResource && name.isLocalFile()
        && !QFileInfo::exists(name.toLocalFile())) {
        const QFileInfo page(name.toLocalFile());
        return u"<h1>找不到帮助页</h1><p>帮助页“%1”不在帮助文件夹“%2”中，帮助没有安装完整。"
               u"重新安装程序可以补上缺少的页。</p><p><a href=\"index.html\">回到目录</a></p>"_s
                   .arg(page.fileName().toHtmlEscaped(),
                        QDir::toNativeSeparators(page.absolutePath()).toHtmlEscaped());
    }
    return QTextBrowser::loadResource(type, name);
}

// pages_ and book_ are set before FormCreate, which uses them for the search path and the CHM
// button. fillContents runs last because it needs the tree.
Tfrmhelp::Tfrmhelp(QString pages, QString book, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), pages_(std::move(pages)),
      book_(std::move(book))
{
    setObjectName(u"Tfrmhelp"_s);
    setWindowTitle(u"使用帮助 - Karvo11选5Pickora"_s);
    FormCreate();
    resize(960, 680);
    fillContents();
}

void Tfrmhelp::FormCreate()
{
    // Creates a button into the referenced member pointer, with its object name and caption.
    const auto button = [this](QPushButton*& b, const char* name, const QString& caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
    };
    button(btnback, "btnback", u"后退"_s);
    button(btnforward, "btnforward", u"前进"_s);
    button(btnhome, "btnhome", u"目录页"_s);
    button(btnsearch, "btnsearch", u"查找"_s);
    button(btnchm, "btnchm", u"用CHM阅读器打开"_s);
    btnchm->setToolTip(u"用系统中安装的 CHM 阅读器打开帮助文件（需要另外安装阅读器）"_s);
    edtsearch = new QLineEdit(this);
    edtsearch->setObjectName(u"edtsearch"_s);
    edtsearch->setPlaceholderText(u"在全部帮助页中查找"_s);
    edtsearch->setClearButtonEnabled(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(btnback);
    bar->addWidget(btnforward);
    bar->addWidget(btnhome);
    bar->addSpacing(16);
    bar->addWidget(edtsearch, 1);
    bar->addWidget(btnsearch);
    bar->addSpacing(16);
    bar->addWidget(btnchm);

    tvwcontents = new QTreeWidget;
    tvwcontents->setObjectName(u"tvwcontents"_s);
    tvwcontents->header()->hide();
    lblsearch = new QLabel(u"输入要找的字词，按“查找”。"_s);
    lblsearch->setObjectName(u"lblsearch"_s);
    lblsearch->setWordWrap(true);
    lstresults = new QListWidget;
    lstresults->setObjectName(u"lstresults"_s);
    lstresults->setWordWrap(true);
    auto* results = new QWidget;
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 4, 0, 0);
    resultsLayout->addWidget(lblsearch);
    resultsLayout->addWidget(lstresults, 1);
    tabside = new QTabWidget;
    tabside->setObjectName(u"tabside"_s);
    tabside->addTab(tvwcontents, u"目录"_s);
    tabside->addTab(results, u"查找结果"_s);

    txthelp = new HelpBrowser;
    txthelp->setObjectName(u"txthelp"_s);
    // Links never navigate by themselves; the anchorClicked handler below decides where each one
    // goes.
    txthelp->setOpenLinks(false);
    // Relative page names are looked up in the pages folder.
    txthelp->setSearchPaths({pages_});

    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(tabside);
    split->addWidget(txthelp);
    split->setStretchFactor(1, 1);
    split->setSizes({260, 700});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);

    // Back and forward start disabled and afterwards follow the browser's history signals.
    btnback->setEnabled(false);
    btnforward->setEnabled(false);
    // Checked once at construction: the CHM button is enabled only if the book file exists then.
    btnchm->setEnabled(QFileInfo::exists(book_));
    connect(txthelp, &QTextBrowser::backwardAvailable, btnback, &QWidget::setEnabled);
    connect(txthelp, &QTextBrowser::forwardAvailable, btnforward, &QWidget::setEnabled);
    connect(btnback, &QPushButton::clicked, txthelp, &QTextBrowser::backward);
    connect(btnforward, &QPushButton::clicked, txthelp, &QTextBrowser::forward);
    connect(btnhome, &QPushButton::clicked, this, [this] { showSection(u"index.html"_s); });
    connect(btnsearch, &QPushButton::clicked, this, &Tfrmhelp::btnsearchClick);
    connect(edtsearch, &QLineEdit::returnPressed, this, &Tfrmhelp::btnsearchClick);
    connect(btnchm, &QPushButton::clicked, this, &Tfrmhelp::btnchmClick);
    connect(tvwcontents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showSection(item->data(0, kTargetRole).toString()); });
    connect(lstresults, &QListWidget::currentRowChanged, this, &Tfrmhelp::lstresultsClick);
    // Links between the pages stay in the window; addresses on the web open in the browser.
    connect(txthelp, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Any other link is resolved against the current page, so "other.html#x" stays inside the
        // pages folder.
        if (url.scheme() == u"http"_s || url.scheme() == u"https"_s || url.scheme() == u"mailto"_s)
            desktop::openUrl(url);
        else
            txthelp->setSource(txthelp->source().resolved(url));
    });
}

void Tfrmhelp::fillContents()
{
    // Makes one top-level item per page and one child per section. A child's target is the page
    // file alone when its anchor is empty, else "file#anchor".
    contents_ = readHelpContents(pages_);
    tvwcontents->clear();
    for (const HelpPage& page : contents_) {
        auto* item = new QTreeWidgetItem(tvwcontents, {page.title});
        item->setData(0, kTargetRole, page.file);
        for (const HelpSection& section : page.sections) {
            auto* child = new QTreeWidgetItem(item, {section.title});
            child->setToolTip(0, section.title); // long titles are cut at the list's edge
            child->setData(0, kTargetRole,
                           section.anchor.isEmpty() ? page.file
                                                    : page.file + u'#' + section.anchor);
        }
    }
    tvwcontents->expandAll();
}

void Tfrmhelp::showSection(const QString& target)
{
    // Builds an absolute file URL in the pages folder and sets a fragment only for a non-empty
    // anchor; a missing page is answered by HelpBrowser::loadResource's message.
    QUrl url = QUrl::fromLocalFile(QDir(pages_).filePath(pageOf(target)));
    if (const QString anchor = anchorOf(target); !anchor.isEmpty())
        url.setFragment(anchor);
    txthelp->setSource(url);
}

void Tfrmhelp::btnsearchClick()
{
    // The trimmed text is kept in searched_ for lstresultsClick. An empty text still runs the
    // search and shows the prompt again.
    searched_ = edtsearch->text().trimmed();
    hits_ = searchHelp(pages_, contents_, searched_);
    int total = 0;
    {
        // Blocking the list's signals keeps clear() and addItem() from calling lstresultsClick
        // while hits_ and the rows disagree.
        const QSignalBlocker blocker(lstresults);
        lstresults->clear();
        for (const HelpHit& hit : hits_) {
            total += hit.count;
            lstresults->addItem(u"%1（%2处）\n%3"_s.arg(hit.where).arg(hit.count).arg(hit.excerpt));
        }
    }
    // The count line totals the hits: sections with 3 and 1 hits give 2 sections and 4 places.
    if (searched_.isEmpty())
        lblsearch->setText(u"输入要找的字词，按“查找”。"_s);
    else if (hits_.empty())
        lblsearch->setText(u"全部帮助页中没有找到“%1”。"_s.arg(searched_));
    else
        lblsearch->setText(u"“%1”：在 %2 个小节中找到 %3 处，单击一条查看。"_s.arg(searched_)
                               .arg(hits_.size())
                               .arg(total));
    // The results tab is shown even when nothing was found.
    tabside->setCurrentIndex(1);
    // Runs after the blocker is gone, so currentRowChanged fires and the first hit is shown at
    // once.
    if (!hits_.empty())
        lstresults->setCurrentRow(0);
}

void Tfrmhelp::lstresultsClick(int row)
{
    // Ignores -1 (no current row) and any row outside hits_.
    if (row < 0 || row >= static_cast<int>(hits_.size()))
        return;
    const HelpHit& hit = hits_[static_cast<std::size_t>(row)];
    showSection(hit.anchor.isEmpty() ? hit.file : hit.file + u'#' + hit.anchor);
    // The word itself selected, from the start of its section.
    const QTextCursor found =
        txthelp->document()->find(searched_, sectionStart(txthelp->document(), hit.anchor));
    // The find runs after showSection and starts at the hit's section, so it selects the first
    // match at or after that section's start. When there is no match, the cursor is left as it
    // was.
    if (!found.isNull()) {
        txthelp->setTextCursor(found);
        txthelp->ensureCursorVisible();
    }
}

// Hands the CHM file to the desktop's default handler; the button is disabled when the file was
// missing.
void Tfrmhelp::btnchmClick() { desktop::openUrl(QUrl::fromLocalFile(book_)); }

HelpKey::HelpKey(std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open))
{
}

// Walks from the widget up through its parents, and the first object name with a non-empty section
// wins. The fallback is the contents page.
QString HelpKey::sectionFor(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (const QString section = helpSectionOf(w->objectName()); !section.isEmpty())
            return section;
    return u"index.html"_s;
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    // Other events and non-widget objects pass on untouched.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only a bare F1 counts; Shift+F1 or Ctrl+F1 passes through.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    open_(sectionFor(static_cast<QWidget*>(watched)));
    // Returning true consumes the F1, so the watched widget does not also receive it.
    return true;
}

} // namespace pickora::ui
