/*
 * Draws the slump graph as one bitmap built from the live capture state and the settings in m_s.
 * Each header setter goes through Store or calls MakeSlumpGraph directly. MakeSlumpGraph returns
 * early while DrawNow is false, and the DrawHeld override draws again once drawing is released.
 * After a draw the item takes the bitmap's size. The context menu shows m_s when it opens and
 * writes changes only through the bound settings page.
 */
#include "mainwindow/ui/TFPSlumpGraph.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureState.h"
#include "mainwindow/SlumpGraphPlay.h"
#include "mainwindow/ui/ILayoutItemPages.h"

#include <QAction>
#include <QActionGroup>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>

// 232x111 is the size until the first non-null bitmap sets it.
TFPSlumpGraph::TFPSlumpGraph(QGraphicsItem* parent) : TDisplayItem(QSizeF(232, 111), parent) {
    setToolTip(QStringLiteral("スランプグラフ"));
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    BuildPopupMenu();
}

// The menu has no parent item, so it is deleted here; its actions and the action group belong to
// it and go with it.
TFPSlumpGraph::~TFPSlumpGraph() { delete m_menu; }

// After a draw the item's size equals the bitmap's size, so drawImage maps the bitmap one to one;
// a translucent bitmap shows the fill beneath it.
void TFPSlumpGraph::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (qAlpha(m_s.workBGColor) != 0)
        painter->fillRect(boundingRect(), QColor::fromRgba(m_s.workBGColor));
    if (!m_image.isNull())
        painter->drawImage(boundingRect(), m_image);
}

// The pointer is not owned; it is read at every MakeSlumpGraph, so it must outlive the item or be
// set back to nullptr.
void TFPSlumpGraph::SetMachineConfig(const TXMLMachineConfigSetting* config) { m_config = config; }

// The background is painted under the bitmap and is not part of it, so no redraw of the graph is
// needed.
void TFPSlumpGraph::SetBGColor(QRgb color) {
    m_s.workBGColor = color;
    update();
    ShadowRefresh();
}

void TFPSlumpGraph::SetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType, QRgb NewColorValue) {
    SetSlumpGraphBonusTypeColor(m_s, TargetBonusType, NewColorValue);
    MakeSlumpGraph();
}

QRgb TFPSlumpGraph::GetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType) const {
    return GetSlumpGraphBonusTypeColor(m_s, TargetBonusType);
}

void TFPSlumpGraph::SetDisabledSlumpGraphSeparator(bool DisabledBonusBIG, bool DisabledBonusREG, bool DisabledBonusART,
                                                   bool DisabledBonusOPT) {
    m_s.workDisabledSlumpGraphSeparator_BonusBIG = DisabledBonusBIG;
    m_s.workDisabledSlumpGraphSeparator_BonusREG = DisabledBonusREG;
    m_s.workDisabledSlumpGraphSeparator_BonusART = DisabledBonusART;
    m_s.workDisabledSlumpGraphSeparator_BonusOPT = DisabledBonusOPT;
    MakeSlumpGraph();
}

void TFPSlumpGraph::MakeSlumpGraph() {
    if (!DrawNow())
        return;
    TSlumpGraphPlay play;
    play.BonusLog = BonusLogData;
    // A count below zero or above the slot count is clamped, e.g. -1 becomes 0.
    play.BonusLogCount = std::clamp(BonusLogDataCount, 0, kBonusLogSlots);
    play.NowGames1st = NowGamesStatus.NowGames_Games1st;
    play.NowSection = NowSectionOfBonusModeLog;
    // -1 marks a counter without a kind; without a config, and for any slot not filled below, the
    // mark stays.
    play.CounterKinds.fill(-1);
    if (m_config)
        for (int i = 0; i < 6; ++i)
            play.CounterKinds[size_t(i)] = m_config->BonusCounter.CounterSetting[i].CounterContentTypeIndex;
    m_image = MakeSlumpGraphImage(m_s, play);
    // A null bitmap keeps the previous size.
    if (!m_image.isNull())
        SetSize(QSizeF(m_image.size()));
    update();
    ShadowRefresh();
}

// ---- Context menu ----------------------------------------------------------------------------

void TFPSlumpGraph::BuildPopupMenu() {
    m_menu = new QMenu;
    m_menu->setObjectName(QStringLiteral("PopupMenu_SlumpGraph"));
    QMenu* type = m_menu->addMenu(QStringLiteral("グラフ表示タイプ"));
    // The group makes the two orientation entries exclusive.
    auto* group = new QActionGroup(type);
    const auto radio = [&](const QString& text, const char* name) {
        QAction* a = type->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        group->addAction(a);
        return a;
    };
    MenuItem1_SlumpGraphShowType_Hriz =
        radio(QStringLiteral("ゲーム数が横に伸びる"), "MenuItem1_SlumpGraphShowType_Hriz");
    MenuItem1_SlumpGraphShowType_Vert =
        radio(QStringLiteral("ゲーム数が縦に伸びる"), "MenuItem1_SlumpGraphShowType_Vert");
    const auto check = [&](const QString& text, const char* name) {
        QAction* a = m_menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        return a;
    };
    MenuItem2_ShowBonusTypeIcon = check(QStringLiteral("ボーナス種別表示"), "MenuItem2_ShowBonusTypeIcon");
    MenuItem3_ShowGamesCount = check(QStringLiteral("ゲーム数表示"), "MenuItem3_ShowGamesCount");
    MenuItem4_ShowBonusChainCount = check(QStringLiteral("ボーナス連荘数表示"), "MenuItem4_ShowBonusChainCount");

    // The entries change the item only through the bound page, so that page and item stay equal.
    const auto page = [this] { return dynamic_cast<ISlumpGraphSettingPage*>(SynchronizeLayoutSettingFrame); };
    // Index 0 selects horizontal growth and index 1 vertical, matching the two entries.
    connect(MenuItem1_SlumpGraphShowType_Hriz, &QAction::triggered, this, [page] {
        if (ISlumpGraphSettingPage* p = page())
            p->SetSlumpGraphShowTypeIndex(0);
    });
    connect(MenuItem1_SlumpGraphShowType_Vert, &QAction::triggered, this, [page] {
        if (ISlumpGraphSettingPage* p = page())
            p->SetSlumpGraphShowTypeIndex(1);
    });
    // triggered passes the entry's check state after the toggle.
    connect(MenuItem2_ShowBonusTypeIcon, &QAction::triggered, this, [page](bool on) {
        if (ISlumpGraphSettingPage* p = page())
            p->SetBonusTypeIconSwitch(on);
    });
    connect(MenuItem3_ShowGamesCount, &QAction::triggered, this, [page](bool on) {
        if (ISlumpGraphSettingPage* p = page())
            p->SetBonusStartGamesCountSwitch(on);
    });
    connect(MenuItem4_ShowBonusChainCount, &QAction::triggered, this, [page](bool on) {
        if (ISlumpGraphSettingPage* p = page())
            p->SetBonusChainCountSwitch(on);
    });
    // The checks are set again from m_s each time the menu opens, so changes made elsewhere are
    // shown.
    connect(m_menu, &QMenu::aboutToShow, this, &TFPSlumpGraph::PopupMenu_SlumpGraphPopup);
}

void TFPSlumpGraph::PopupMenu_SlumpGraphPopup() {
    MenuItem1_SlumpGraphShowType_Hriz->setChecked(m_s.workSlumpGraphShowType == sgst_Hriz);
    MenuItem1_SlumpGraphShowType_Vert->setChecked(m_s.workSlumpGraphShowType == sgst_Vert);
    MenuItem2_ShowBonusTypeIcon->setChecked(m_s.workUseBonusTypeIcon);
    MenuItem3_ShowGamesCount->setChecked(m_s.workUseBonusStartGamesCount);
    MenuItem4_ShowBonusChainCount->setChecked(m_s.workUseBonusChainLine);
}

void TFPSlumpGraph::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
    // Accepting keeps the event from going on to items below; popup returns at once.
    event->accept();
    m_menu->popup(event->screenPos());
}
