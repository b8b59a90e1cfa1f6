#pragma once
// "无穷和值排除选号": excludes the candidates whose transformed numbers add up to an extreme sum,
// and shows the sum of every draw, stored or freshly transformed.

#include "exclude/exclusion_window.h"

class QPlainTextEdit;

namespace pickora::ui {

class Tfrmallhei : public ExclusionWindow {
    Q_OBJECT
public:
    explicit Tfrmallhei(DrawStore& store, QWidget* parent = nullptr);

    void btngenClick() { searchClick(); }

protected:
    std::unique_ptr<ExclusionMember> makeMember(ExclusionBasis basis) override;
    void afterClear() override { btntongjiClick(); }
    void showStatistics(const std::vector<Draw>& shown) override;

private:
    QComboBox* comhei1 = nullptr;
    QComboBox* comhei2 = nullptr;
    QPlainTextEdit* mem = nullptr;
};

} // namespace pickora::ui
