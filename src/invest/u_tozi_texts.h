#pragma once
// Texts the panels of the investment mode window share.

#include <QString>
#include <QStringList>
#include <string_view>

namespace pickora::ui::tozi {

using namespace Qt::StringLiterals;

inline const QString kNoList = u"请生成号码！"_s;

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QStringList resultHeaders()
{
    return {u"投注时间"_s, u"投注倍数"_s,   u"当期投注"_s,     u"当期总投入"_s,
            u"当期中奖"_s, u"当期净利润"_s, u"当期利润率(%)"_s};
}

} // namespace pickora::ui::tozi
