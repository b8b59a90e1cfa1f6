/*
 * Stores a generated draw history for one lottery, opens it, and builds the investment window over
 * the fixture's store and program folder. Window finds each control by object name, so tests act
 * as a player would and read the results back. A name that is not found records a test failure
 * that names it. Files are written to and read from the attachments folder. An action that starts
 * a search must be followed by waitForSearch before its results are read.
 */
#pragma once
// The investment mode window over a history whose hits the test chooses, and the calls its tests
// share.

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "invest/u_tozi.h"
#include "ui/ui_fixture.h"
#include "widgets/text_table_model.h"

namespace pickora::test {

using namespace Qt::StringLiterals;

inline const QString kLottery = u"广东体彩11选5"_s;

// Draws whose first three numbers are 1 2 3 at the given rows (from 1) and 5 6 7 elsewhere; 84
// draws a day from 2026-12-01, so the issues (yymmddnn) stay in the order of the rows.
inline std::vector<StoredDraw> drawsWithHitsAt(int count, std::set<int> hitRows)
{
    std::vector<StoredDraw> draws;
    for (int i = 1; i <= count; ++i) {
        StoredDraw d;
        // Row 85 falls on day 02 as draw 01, since each day holds 84 draws.
        d.issueText =
            QString::asprintf("2612%02d%02d", 1 + (i - 1) / 84, 1 + (i - 1) % 84).toStdString();
        // Only the first three numbers tell a hit from a miss; the last two are the same in every
        // row.
        d.numbers = hitRows.count(i) ? std::array<int, 5>{1, 2, 3, 10, 11}
                                     : std::array<int, 5>{5, 6, 7, 10, 11};
        draws.push_back(d);
    }
    return draws;
}

struct Window {
    explicit Window(const std::vector<StoredDraw>& draws)
    {
        // The draws are stored before the lottery is opened, and the window is built only after
        // the open.
        f.folder.addDraws(kLottery, draws);
        f.openLottery(kLottery);
        w = std::make_unique<ui::Tfrmtozi>(*f.store, f.folder.folder());
        // QFile does not create missing folders, so writeFile needs this folder to exist.
        QDir().mkpath(f.folder.folder().attachmentsFolder());
    }
    template <class T> T* get(const char* name) const
    {
        T* child = w->findChild<T*>(QLatin1StringView(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void click(const char* name) const { get<QPushButton>(name)->click(); }
    void trigger(const char* name) const { get<QAction>(name)->trigger(); }
    void setText(const char* name, const QString& text) const
    {
        get<QLineEdit>(name)->setText(text);
    }
    QString text(const char* name) const { return get<QLineEdit>(name)->text(); }
    int item(const char* name) const { return get<QComboBox>(name)->currentIndex(); }
    void setItem(const char* name, int index) const
    {
        get<QComboBox>(name)->setCurrentIndex(index);
    }
    void choosePlayType(int index) const
    {
        get<QRadioButton>(u"optzhuzhi%1"_s.arg(index).toLatin1().constData())->click();
    }
    QString file(const QString& name) const { return f.folder.folder().attachmentsFolder() + name; }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile out(file(name));
        // A fatal assertion here leaves only writeFile; the calling test goes on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray readFile(const QString& name) const
    {
        QFile in(file(name));
        // A file that cannot be opened reads as an empty array, the same as an empty file.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    void waitForSearch() const
    {
        QElapsedTimer timer;
        timer.start();
        // Each turn processes events for up to 20 ms; after 60 seconds the wait stops and the
        // assertion below fails.
        while (w->searching() && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(w->searching());
    }

    MainWindowFixture f;
    // Declared after f, so it is destroyed first, while the store it was built over still exists.
    std::unique_ptr<ui::Tfrmtozi> w;
};

inline std::vector<QStringList> resultRows(const ui::Tfrmtozi& w)
{
    return w.resultModel()->rows();
}

} // namespace pickora::test
