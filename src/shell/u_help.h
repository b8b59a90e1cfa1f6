#pragma once
// The help window "使用帮助": the help pages in a browser of the program's own, with the contents,
// back and forward, and a search for a word across every page. It needs no help viewer; the CHM
// book is still offered to players who have one. F1 in any window opens that window's section
// (HelpKey, through the table of help_sections.h).

#include <QTextBrowser>
#include <QWidget>
#include <functional>
#include <vector>

#include "shell/help_book.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace pickora::ui {

// A QTextBrowser that says so, in the page itself, when a page it is sent to does not exist.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

class Tfrmhelp : public QWidget {
    Q_OBJECT
public:
    // `pages`: the folder of the HTML pages; `book`: the CHM file ("用阅读器打开" opens it).
    Tfrmhelp(QString pages, QString book, QWidget* parent = nullptr);

    // Shows a page, or a section of it: "filter.html#totalfilt".
    void showSection(const QString& target);
    // The word searched for last; its hits are listed in lstresults.
    void btnsearchClick();
    void btnchmClick();
    const std::vector<HelpHit>& hits() const { return hits_; }

private:
    void FormCreate();
    void fillContents();
    void lstresultsClick(int row);

    QString pages_;
    QString book_;
    std::vector<HelpPage> contents_;
    std::vector<HelpHit> hits_;
    QString searched_;

    QPushButton* btnback = nullptr;
    QPushButton* btnforward = nullptr;
    QPushButton* btnhome = nullptr;
    QLineEdit* edtsearch = nullptr;
    QPushButton* btnsearch = nullptr;
    QPushButton* btnchm = nullptr;
    QTabWidget* tabside = nullptr;
    QTreeWidget* tvwcontents = nullptr;
    QLabel* lblsearch = nullptr;
    QListWidget* lstresults = nullptr;
    HelpBrowser* txthelp = nullptr;
};

// Watches every key press of the application: F1 opens the help at the section of the window
// it was pressed in (the innermost window or view the table of help_sections.h knows), or at
// the contents when none is known.
class HelpKey : public QObject {
    Q_OBJECT
public:
    HelpKey(std::function<void(const QString& section)> open, QObject* parent);
    // The section for a key pressed in `widget`.
    static QString sectionFor(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> open_;
};

} // namespace pickora::ui
