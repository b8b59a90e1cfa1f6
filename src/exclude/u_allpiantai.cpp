/*
 * The big/odd window has no history. Its settings are a mode choice (big or odd) and two rules,
 * each with a check box, a threshold and a from–to range of the current draw's count. It also has
 * the streak length and the phase list. optmodeClick only rewrites the captions of the rules.
 * makeMember reads every box into BigOddRules, refuses the search at the first invalid value, and
 * then checks that enough draws lie before the target period.
 */
#include "exclude/u_allpiantai.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "store/u_public.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

ExclusionTraits bigOddTraits()
{
    // Loads stop at the first blank line, keep repeats and have no row limit; a finished search
    // clears freshStart.
    ExclusionTraits t;
    t.searchButton = "btngen";
    t.headerBlanks = 34;
    t.searchBlanks = 28;
    t.loadBlanks = 28;
    t.continues = true;
    t.bigOddLoad = true;
    return t;
}

// A narrow named edit box; all the threshold, range and streak boxes are made with it.
QLineEdit* box(QWidget* parent, const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setFixedWidth(40);
    return e;
}

} // namespace

Tfrmallpiantai::Tfrmallpiantai(DrawStore& store, QWidget* parent)
    : ExclusionWindow(store, u"Tfrmallpiantai"_s, u"无穷偏态排除选号"_s, bigOddTraits(), parent)
{
    const int k = store.profile().pickCount;

    optmode = new QGroupBox(this);
    optmode->setObjectName(u"optmode"_s);
    optbig = new QRadioButton(u"大小模式"_s, optmode);
    optbig->setObjectName(u"optmode0"_s);
    optodd = new QRadioButton(u"奇偶模式"_s, optmode);
    optodd->setObjectName(u"optmode1"_s);
    optbig->setChecked(true);
    auto* modeLayout = new QHBoxLayout(optmode);
    modeLayout->addWidget(optbig);
    modeLayout->addWidget(optodd);
    connect(optbig, &QRadioButton::clicked, this, &Tfrmallpiantai::optmodeClick);
    connect(optodd, &QRadioButton::clicked, this, &Tfrmallpiantai::optmodeClick);

    chkda = new QCheckBox(this);
    chkda->setObjectName(u"chkda"_s);
    chkda->setChecked(true);
    // The defaults are a high rule of k - 1 with range 0..k - 1, and a low rule of 1 with range
    // 1..k.
    edtdanum = box(this, u"edtdanum"_s, QString::number(k - 1));
    lblda = new QLabel(this);
    lblda->setObjectName(u"lblda"_s);
    edtdanum1 = box(this, u"edtdanum1"_s, u"0"_s);
    edtdanum2 = box(this, u"edtdanum2"_s, QString::number(k - 1));
    chkxiao = new QCheckBox(this);
    chkxiao->setObjectName(u"chkxiao"_s);
    chkxiao->setChecked(true);
    edtxiaonum = box(this, u"edtxiaonum"_s, u"1"_s);
    lblxiao = new QLabel(this);
    lblxiao->setObjectName(u"lblxiao"_s);
    edtxiaonum1 = box(this, u"edtxiaonum1"_s, u"1"_s);
    edtxiaonum2 = box(this, u"edtxiaonum2"_s, QString::number(k));
    edtyanxunum = box(this, u"edtyanxunum"_s, u"2"_s);
    // Called once by hand, because setChecked emits no clicked signal and the captions would
    // otherwise stay empty.
    optmodeClick();

    // Gives comjieduannum "全部期" and 1 to T, with "全部期" shown.
    fillPhaseList();

    // Builds one rule as two rows: the check box and threshold, then, indented 20 pixels, the
    // label with the from and to boxes.
    const auto rule = [this](QCheckBox* check, QLineEdit* threshold, QLabel* label, QLineEdit* from,
                             QLineEdit* to) {
        auto* group = new QVBoxLayout;
        auto* first = new QHBoxLayout;
        first->addWidget(check);
        first->addWidget(threshold);
        first->addStretch();
        auto* second = new QHBoxLayout;
        second->addSpacing(20);
        second->addWidget(label);
        second->addWidget(from);
        second->addWidget(new QLabel(u"到"_s, this));
        second->addWidget(to);
        second->addStretch();
        group->addLayout(first);
        group->addLayout(second);
        return group;
    };

    auto* right = new QVBoxLayout;
    right->addWidget(optmode);
    right->addLayout(rule(chkda, edtdanum, lblda, edtdanum1, edtdanum2));
    right->addLayout(rule(chkxiao, edtxiaonum, lblxiao, edtxiaonum1, edtxiaonum2));
    right->addWidget(stopRuleBox());
    right->addWidget(labelled(u"阶段期数："_s, comjieduannum));
    right->addWidget(labelled(u"延续期数："_s, edtyanxunum));
    right->addWidget(labelled(u"目前投注期："_s, comcurqi));
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btngen, btnsave, btnload, btnclear, btnclose})
        buttons->addWidget(b);
    right->addLayout(buttons);

    auto* top = new QHBoxLayout;
    top->addWidget(listBox(), 1);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top, 1);
    layout->addWidget(pb);
    resize(760, 560);
}

bool Tfrmallpiantai::oddMode() const { return optodd->isChecked(); }

void Tfrmallpiantai::optmodeClick()
{
    // Only the captions follow the mode; the numbers in the boxes stay.
    const QString word = oddMode() ? u"奇数"_s : u"大数"_s;
    chkda->setText(word + u"个数>="_s);
    lblda->setText(u"时本期"_s + word + u"个数"_s);
    chkxiao->setText(word + u"个数<="_s);
    lblxiao->setText(u"时本期"_s + word + u"个数"_s);
}

std::unique_ptr<ExclusionMember> Tfrmallpiantai::makeMember(ExclusionBasis basis)
{
    const int k = store().profile().pickCount;
    // Names the fields in refusal messages after the current mode.
    const QString word = oddMode() ? u"奇数"_s : u"大数"_s;
    BigOddRules rules;
    rules.oddMode = oddMode();
    const auto streak =
        readSetting(u"延续期数"_s, edtyanxunum->text(), 0, std::max(0, drawCount()));
    if (!streak)
        return nullptr;
    rules.streak = *streak;
    // Pairs each box with the field name its message shows and the rule value it fills. The loop
    // reads the boxes in this order and stops at the first bad one.
    const struct {
        QString field;
        QLineEdit* edit;
        int* value;
    } boxes[] = {
        {word + u"个数>="_s, edtdanum, &rules.highThreshold},
        {u"时本期"_s + word + u"个数（起）"_s, edtdanum1, &rules.highFrom},
        {u"时本期"_s + word + u"个数（止）"_s, edtdanum2, &rules.highTo},
        {word + u"个数<="_s, edtxiaonum, &rules.lowThreshold},
        {u"时本期"_s + word + u"个数（起）"_s, edtxiaonum1, &rules.lowFrom},
        {u"时本期"_s + word + u"个数（止）"_s, edtxiaonum2, &rules.lowTo},
    };
    for (const auto& b : boxes) {
        // Every count and bound must lie in 0..k, since a draw holds k numbers.
        const auto value = readSetting(b.field, b.edit->text(), 0, k);
        if (!value)
            return nullptr;
        *b.value = *value;
    }
    // Read only after every box is valid, so even an unchecked rule's boxes must hold valid
    // numbers.
    rules.highOn = chkda->isChecked();
    rules.lowOn = chkxiao->isChecked();
    // At least one draw is needed even when the streak is 0; a streak of 3 needs 3 draws before
    // the target period.
    if (!enoughDraws(std::max(1, rules.streak), u"延续期数为 %1 时"_s.arg(rules.streak)))
        return nullptr;
    return std::make_unique<BigOddExclusion>(std::move(basis), rules);
}

} // namespace pickora::ui
