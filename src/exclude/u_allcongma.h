#pragma once
// "无穷重码排除选号": excludes the candidates that, in the transformed view, repeat too many
// numbers of one of the last draws; shows the repeats of every draw, stored or freshly transformed.

#include "exclude/exclusion_window.h"

namespace pickora::ui {

class Tfrmallcongma : public ExclusionWindow {
    Q_OBJECT
public:
    explicit Tfrmallcongma(DrawStore& store, QWidget* parent = nullptr);

    void btngenClick() { searchClick(); }
    void comqishuChange();
    int lookBack() const { return lookBack_; }

protected:
    std::unique_ptr<ExclusionMember> makeMember(ExclusionBasis basis) override;
    void afterClear() override { btntongjiClick(); }
    void showStatistics(const std::vector<Draw>& shown) override;

private:
    QComboBox* comqishu = nullptr;
    QComboBox* comAC = nullptr;
    QLineEdit* edtcurcode = nullptr;
    int lookBack_ = 10; // M
};

} // namespace pickora::ui
