#include "mainwindow/ui/TLayoutStandIn.h"

#include "extras/ui/TSubCounterCaptionItem.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>

namespace {
constexpr qreal kRowHeight = 34;
constexpr QSizeF kImageCounterSize(96, 26);
constexpr QSizeF kTextCounterSize(96, 22);

void Place(TFPCounter* c, qreal x, qreal y) {
    c->setPos(x, y);
    const bool image = c->CounterValueType() == cvtImage;
    c->SetSize(image ? kImageCounterSize : kTextCounterSize);
    if (!image) {
        // Light digits on the dark panel.
        c->SetTextFontColor(clsNormal, 0xFFF0F0F0);
        QFont f = c->CounterTextFont();
        f.setPixelSize(16);
        f.setBold(true);
        c->SetCounterTextFont(f);
        c->SetCounterTextAlignHriz(TTextAlign::Trailing);
        c->SetCounterTextAlignVert(TTextAlign::Center);
    }
    c->CounterRefresh();
}
} // namespace

TLayoutStandIn::TLayoutStandIn(TForm_Main* form) : m_form(form) {}

TLayoutStandIn::~TLayoutStandIn() { qDeleteAll(m_captions); }

void TLayoutStandIn::LayoutReset() {
    m_form->menuBar()->setEnabled(false);
    LoadAppDefaultLayout();
    m_form->menuBar()->setEnabled(true);
}

void TLayoutStandIn::AddCaption(QGraphicsItem* layer, const QString& text, qreal x, qreal y) {
    auto* t = new QGraphicsSimpleTextItem(text, layer);
    QFont f = t->font();
    f.setPixelSize(13);
    t->setFont(f);
    t->setBrush(QColor(0xC8, 0xD8, 0xE8));
    t->setPos(x, y + 3);
    m_captions << t;
}

bool TLayoutStandIn::LoadAppDefaultLayout() {
    TForm_Main* f = m_form;
    f->Label_LoadLayoutSplash_Caption->setText(QStringLiteral("レイアウト初期化中"));
    qDeleteAll(m_captions);
    m_captions.clear();

    // Column 1: games, then the coin figures.
    qreal x = 12, y = 12;
    const struct {
        TFPCounter* counter;
        const char16_t* caption;
    } left[] = {
        {f->Counter_Games_AllStartGames, u"累計スタート数"},
        {f->Counter_Games_TotalGames, u"総ゲーム数"},
        {f->Counter_Games_NowGames1st, u"ゲーム数１"},
        {f->Counter_Games_NowGames2nd, u"ゲーム数２"},
        {f->Counter_Coins_TotalCoin, u"差枚数"},
        {f->Counter_Coins_PayoutRatio, u"出玉率"},
        {f->Counter_Coins_TotalCoinIn, u"累計投入枚数"},
        {f->Counter_Coins_TotalCoinOut, u"累計払出枚数"},
        {f->Counter_Coins_HighestTotalCoins, u"最高差枚数"},
        {f->Counter_Coins_LowestTotalCoins, u"最低差枚数"},
        {f->Counter_Coins_BonusGetCoins, u"獲得枚数"},
    };
    for (const auto& row : left) {
        AddCaption(row.counter->parentItem(), QString::fromUtf16(row.caption), x, y);
        Place(row.counter, x + 110, y);
        y += kRowHeight;
    }

    // Column 2: the six bonus counters with their odds, combined odds and chains.
    x = 250;
    y = 12;
    for (int i = 0; i < 6; ++i) {
        TFPCounter* value = f->BonusValueCounter(i);
        AddCaption(value->parentItem(), QStringLiteral("ボーナス%1").arg(QChar(u'１' + i)), x, y);
        Place(value, x + 90, y);
        Place(f->BonusRatioCounter(i), x + 192, y + 2);
        y += kRowHeight;
    }
    AddCaption(f->Layout_Layer3_Bonus, QStringLiteral("ボーナス合算１"), x, y);
    Place(f->Counter_Bonus_BonusCalcRatio1_Value, x + 192, y);
    y += kRowHeight;
    AddCaption(f->Layout_Layer3_Bonus, QStringLiteral("ボーナス合算２"), x, y);
    Place(f->Counter_Bonus_BonusCalcRatio2_Value, x + 192, y);
    y += kRowHeight;
    AddCaption(f->Layout_Layer3_Bonus, QStringLiteral("現在継続回数"), x, y);
    Place(f->Counter_Bonus_BonusChain_NowChainCount_Value, x + 192, y);
    y += kRowHeight;
    AddCaption(f->Layout_Layer3_Bonus, QStringLiteral("最高継続回数"), x, y);
    Place(f->Counter_Bonus_BonusChain_BestChainCount_Value, x + 192, y);

    // Column 3: holdings and chain totals.
    x = 560;
    y = 12;
    const struct {
        TFPCounter* counter;
        const char16_t* caption;
    } right[] = {
        {f->Counter_Coins_BestHoldingCoins, u"最高手持ち"},
        {f->Counter_Coins_NowHoldingCoins, u"現在手持ち"},
        {f->Counter_Coins_BestCoinsContinuousTotal, u"最高継続枚数"},
        {f->Counter_Coins_NowCoinsContinuousTotal, u"現在継続枚数"},
    };
    for (const auto& row : right) {
        AddCaption(row.counter->parentItem(), QString::fromUtf16(row.caption), x, y);
        Place(row.counter, x + 90, y);
        y += kRowHeight;
    }
    // Below them, after a gap, the eight sub counters: caption and value, the ratios hidden.
    y += kRowHeight;
    for (int i = 0; i < 8; ++i) {
        if (i < m_subCounterCaptions.size()) {
            TSubCounterCaptionItem* caption = m_subCounterCaptions[i];
            caption->SetSize(QSizeF(88, 20));
            caption->SetTextAlignHriz(Qt::AlignLeft);
            caption->setPos(x - 1, y + 3);
            caption->setVisible(true);
        }
        TFPCounter* value = f->Counter_SubCounterValue[i];
        Place(value, x + 90, y);
        value->setVisible(true);
        f->Counter_SubCounterRatio[i]->setVisible(false);
        y += kRowHeight;
    }

    f->ProgressBar_LoadLayoutSplash->setValue(f->ProgressBar_LoadLayoutSplash->maximum());
    f->Layout_LoadLayoutSplash->hide();
    return true;
}
