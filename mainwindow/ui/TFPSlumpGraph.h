#pragma once

#include "mainwindow/SlumpGraph.h"
#include "mainwindow/ui/TDisplayItem.h"

class QAction;
class QMenu;
struct TXMLMachineConfigSetting;

// The chips of the latest bonuses over the games before each (the slump graph). The whole graph
// is one bitmap, drawn anew only when asked (a new chip lights, a bonus starts or ends, a setting
// changes); the item takes the bitmap's size and is not resized by the user.
class TFPSlumpGraph : public TDisplayItem {
    Q_OBJECT
public:
    explicit TFPSlumpGraph(QGraphicsItem* parent = nullptr);
    ~TFPSlumpGraph() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QPainterPath OpaqueCoverage() const override { return OpaqueBackgroundCoverage(m_s.workBGColor); }

    // The model in use, whose counters give each bonus its kind; nullptr: no counter has a kind.
    void SetMachineConfig(const TXMLMachineConfigSetting* config);

    const TSlumpGraphSetting& Setting() const { return m_s; }
    // The bitmap on show (Image_SlumpGraph).
    const QImage& SlumpGraphImage() const { return m_image; }

    // Every write but BGColor's redraws.
    TSlumpGraphShowType SlumpGraphShowType() const { return m_s.workSlumpGraphShowType; }
    void SetSlumpGraphShowType(TSlumpGraphShowType v) { Store(&TSlumpGraphSetting::workSlumpGraphShowType, v); }
    TSlumpGraphBonusTypeBGColorMode BonusTypeColor_BonusTypeBGColorMode() const {
        return m_s.workBonusTypeColor_BonusTypeBGColorMode;
    }
    void SetBonusTypeColor_BonusTypeBGColorMode(TSlumpGraphBonusTypeBGColorMode v) {
        Store(&TSlumpGraphSetting::workBonusTypeColor_BonusTypeBGColorMode, v);
    }
    int ShowBonusMaxCount() const { return m_s.workShowBonusMaxCount; }
    void SetShowBonusMaxCount(int v) { Store(&TSlumpGraphSetting::workShowBonusMaxCount, ClampShowBonusMaxCount(v)); }
    int ShowGamesMaxCount() const { return m_s.workShowGamesMaxCount; }
    void SetShowGamesMaxCount(int v) { Store(&TSlumpGraphSetting::workShowGamesMaxCount, ClampShowGamesMaxCount(v)); }
    QRgb BGColor() const { return m_s.workBGColor; }
    void SetBGColor(QRgb color);
    QRgb LineColor() const { return m_s.workLineColor; }
    void SetLineColor(QRgb v) { Store(&TSlumpGraphSetting::workLineColor, v); }
    QRgb ChipBaseColor() const { return m_s.workChipBaseColor; }
    void SetChipBaseColor(QRgb v) { Store(&TSlumpGraphSetting::workChipBaseColor, v); }
    QRgb NowGamesChipColor() const { return m_s.workNowGamesChipColor; }
    void SetNowGamesChipColor(QRgb v) { Store(&TSlumpGraphSetting::workNowGamesChipColor, v); }
    QRgb GamesChipColor() const { return m_s.workGamesChipColor; }
    void SetGamesChipColor(QRgb v) { Store(&TSlumpGraphSetting::workGamesChipColor, v); }
    QRgb OtherChipColor() const { return m_s.workOtherChipColor; }
    void SetOtherChipColor(QRgb v) { Store(&TSlumpGraphSetting::workOtherChipColor, v); }
    QRgb BonusChipBaseColor() const { return m_s.workBonusChipBaseColor; }
    void SetBonusChipBaseColor(QRgb v) { Store(&TSlumpGraphSetting::workBonusChipBaseColor, v); }
    int GamesChipWidth() const { return m_s.workGamesChipWidth; }
    void SetGamesChipWidth(int v) { Store(&TSlumpGraphSetting::workGamesChipWidth, v); }
    int GamesChipHeight() const { return m_s.workGamesChipHeight; }
    void SetGamesChipHeight(int v) { Store(&TSlumpGraphSetting::workGamesChipHeight, v); }
    int BonusChipWidth() const { return m_s.workBonusChipWidth; }
    void SetBonusChipWidth(int v) { Store(&TSlumpGraphSetting::workBonusChipWidth, v); }
    int BonusChipHeight() const { return m_s.workBonusChipHeight; }
    void SetBonusChipHeight(int v) { Store(&TSlumpGraphSetting::workBonusChipHeight, v); }
    int OuterLineThickness() const { return m_s.workOuterLineThickness; }
    void SetOuterLineThickness(int v) { Store(&TSlumpGraphSetting::workOuterLineThickness, v); }
    int InnerLineThickness() const { return m_s.workInnerLineThickness; }
    void SetInnerLineThickness(int v) { Store(&TSlumpGraphSetting::workInnerLineThickness, v); }
    int SpaceLineThickness() const { return m_s.workSpaceLineThickness; }
    void SetSpaceLineThickness(int v) { Store(&TSlumpGraphSetting::workSpaceLineThickness, v); }
    bool UseBonusTypeIcon() const { return m_s.workUseBonusTypeIcon; }
    void SetUseBonusTypeIcon(bool v) { Store(&TSlumpGraphSetting::workUseBonusTypeIcon, v); }
    bool UseBonusStartGamesCount() const { return m_s.workUseBonusStartGamesCount; }
    void SetUseBonusStartGamesCount(bool v) { Store(&TSlumpGraphSetting::workUseBonusStartGamesCount, v); }
    bool UseBonusChainLine() const { return m_s.workUseBonusChainLine; }
    void SetUseBonusChainLine(bool v) { Store(&TSlumpGraphSetting::workUseBonusChainLine, v); }
    void SetCheckPayoutNotReachedNoShow(bool v) { Store(&TSlumpGraphSetting::workCheckPayout_NotReached_NoShow, v); }
    bool BonusTypeSingleBonus_isNoShow() const { return m_s.workBonusType_SingleBonus_NoShow; }
    void SetBonusTypeSingleBonus_isNoShow(bool v) { Store(&TSlumpGraphSetting::workBonusType_SingleBonus_NoShow, v); }
    bool BonusStartGamesCountDrawStretchEnable() const { return m_s.workBonusStartGamesCount_DrawStretch_Enable; }
    void SetBonusStartGamesCountDrawStretchEnable(bool v) {
        Store(&TSlumpGraphSetting::workBonusStartGamesCount_DrawStretch_Enable, v);
    }
    bool UseGamesCountSeparatorLine() const { return m_s.workGamesCountSeparatorLine_Enable; }
    void SetUseGamesCountSeparatorLine(bool v) { Store(&TSlumpGraphSetting::workGamesCountSeparatorLine_Enable, v); }
    QRgb GamesCountSeparatorLineColor() const { return m_s.workGamesCountSeparatorLine_LineColor; }
    void SetGamesCountSeparatorLineColor(QRgb v) {
        Store(&TSlumpGraphSetting::workGamesCountSeparatorLine_LineColor, v);
    }
    bool UseGamesCountGradation() const { return m_s.workGamesCountGradation_Enable; }
    void SetUseGamesCountGradation(bool v) { Store(&TSlumpGraphSetting::workGamesCountGradation_Enable, v); }
    int GamesCountGradationStepIndex() const { return m_s.workGamesCountGradation_StepIndex; }
    void SetGamesCountGradationStepIndex(int v) { Store(&TSlumpGraphSetting::workGamesCountGradation_StepIndex, v); }

    // One colour key of the bonus chips; keys without a colour are ignored (the graph still
    // redraws) and read as opaque black.
    void SetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType, QRgb NewColorValue);
    QRgb GetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType) const;
    // The signals whose bonuses do not separate the graph (from the model in use).
    void SetDisabledSlumpGraphSeparator(bool DisabledBonusBIG, bool DisabledBonusREG, bool DisabledBonusART,
                                        bool DisabledBonusOPT);

    // Draws the whole graph anew from the live play and takes its size; while the drawing is
    // held (every setter draws the whole graph, so the layout file and the page's binding hold
    // it), only notes that it must.
    void MakeSlumpGraph();

    // The context menu: orientation and the three additions, written through the bound page.
    QMenu* PopupMenu_SlumpGraph() const { return m_menu; }
    void PopupMenu_SlumpGraphPopup();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void DrawHeld() override { MakeSlumpGraph(); }

private:
    template <typename T> void Store(T TSlumpGraphSetting::*field, T value) {
        m_s.*field = value;
        MakeSlumpGraph();
    }
    void BuildPopupMenu();

    TSlumpGraphSetting m_s;
    QImage m_image;
    const TXMLMachineConfigSetting* m_config = nullptr;
    QMenu* m_menu = nullptr;
    QAction* MenuItem1_SlumpGraphShowType_Hriz = nullptr;
    QAction* MenuItem1_SlumpGraphShowType_Vert = nullptr;
    QAction* MenuItem2_ShowBonusTypeIcon = nullptr;
    QAction* MenuItem3_ShowGamesCount = nullptr;
    QAction* MenuItem4_ShowBonusChainCount = nullptr;
};
