#pragma once
// "回测评估": which of the player's tools has beaten chance over the recent draws, and what
// playing it would have cost. The four recommenders (with the settings of their open windows),
// the total filter (with the conditions of its runs) and random picks are back-tested over the
// same periods, each period from the draws before it only; a grid sets each against chance and
// prices it, and a chart shows each one's running lead over chance.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "recommend/backtest_bench.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QValueAxis;

namespace pickora {
class DrawStore;
} // namespace pickora

namespace pickora::ui {

class TextTableModel;

class Tfrmhuice : public QWidget {
    Q_OBJECT
public:
    // `findWindow` gives the open tool window of a class name ("Tfrmsep"), or nullptr.
    Tfrmhuice(const DrawStore& store, std::function<QWidget*(const QString&)> findWindow,
              QWidget* parent = nullptr);
    ~Tfrmhuice() override;

    const TextTableModel* pickModel() const { return pickModel_; }
    const TextTableModel* filterModel() const { return filterModel_; }
    // The last evaluation, or nullptr before the first.
    const BacktestBench* bench() const { return bench_.get(); }
    QString noteText() const;

    void btnstartClick();
    void btnexportClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void updatePrizeLabels();
    std::string position() const;
    // The bench's input from the controls and the open windows; nothing after saying why not.
    std::optional<BenchInput> readInput(QStringList& notes);
    void showResults(const QStringList& notes);
    void drawChart();
    void applyColumnWidths();

    const DrawStore& store_;
    std::function<QWidget*(const QString&)> findWindow_;
    std::unique_ptr<BacktestBench> bench_;
    QStringList notes_;

    QComboBox* comfanwei = nullptr;
    QLabel* lblzhixuan = nullptr;
    QLineEdit* edtzhixuan = nullptr;
    QLabel* lblzuxuan = nullptr;
    QLineEdit* edtzuxuan = nullptr;
    QPushButton* btnstart = nullptr;
    QProgressBar* pb = nullptr;
    QPushButton* btnexport = nullptr;
    QTableView* grdhuice = nullptr;
    QTableView* grdfilt = nullptr;
    QLabel* lblnote = nullptr;
    QChartView* chthuice = nullptr;
    QValueAxis* periodAxis_ = nullptr;
    QValueAxis* driftAxis_ = nullptr;
    TextTableModel* pickModel_ = nullptr;
    TextTableModel* filterModel_ = nullptr;
};

} // namespace pickora::ui
