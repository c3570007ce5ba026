#pragma once

#include "core/SharedTypes.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "mainwindow/ui/ILayoutItemPages.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class TColorButton;
class TFPSlumpGraph;

// The property frame of the slump graph ("スランプグラフ", page 5): whether and where the graph
// shows, its background, lines and chip sizes, how many bonus rows and games chips, what each
// bonus row carries, and the chip colours by signal, by bonus type or by bonus counter (the
// colour mode shows the tab of the colours the graph uses). Every change goes into the graph at
// once; the graph's own context menu changes it through this frame.
class TFPLE_Sub_SlumpGraphSetting : public TFPLE_SubFrameBase, public ISlumpGraphSettingPage {
    Q_OBJECT
public:
    explicit TFPLE_Sub_SlumpGraphSetting(QWidget* parent = nullptr);

    // Binds the frame to the graph: reads the graph's visibility, position, background, lines,
    // chip sizes, row and chip counts, the four signal colours and the games chip colours into
    // the controls (their handlers write the same values back) and becomes the graph's page.
    void SetTargetSlumpGraph(TFPSlumpGraph* TargetSlumpGraph);
    TFPSlumpGraph* TargetSlumpGraph() const { return workTargetSlumpGraph; }

    QCheckBox* Switch_ShowSlumpGraph = nullptr;
    QSpinBox* NumberBox_SlumpGraph_PosX = nullptr;
    QSpinBox* NumberBox_SlumpGraph_PosY = nullptr;
    TColorButton* ColorButton_SlumpGraph_BGColor = nullptr;
    QCheckBox* Switch_SlumpGraph_UseShadowEffect = nullptr;
    QSpinBox* NumberBox_SlumpGraph_BonusChipHeight = nullptr;
    QSpinBox* NumberBox_SlumpGraph_BonusChipWidth = nullptr;
    QComboBox* PopupBox_SlumpGraph_ShowBonusMaxCount = nullptr;
    QCheckBox* Switch_SlumpGraph_AddInfomation_BonusTypeIcon = nullptr;
    QCheckBox* Switch_SlumpGraph_AddInfomation_BonusStartGamesCount = nullptr;
    QCheckBox* Switch_SlumpGraph_AddInfomation_BonusStartGamesCount_Stretch = nullptr;
    QCheckBox* Switch_SlumpGraph_AddInfomation_BonusChainCount = nullptr;
    QComboBox* PopupBox_SlumpGraph_BonusChipColor_BGColorMode = nullptr;
    QTabWidget* TabControl_BonusChipColor = nullptr;
    QWidget* TabItem_BonusChipColor_Signal = nullptr;
    QWidget* TabItem_BonusChipColor_Detail = nullptr;
    QWidget* TabItem_BonusChipColor_Counter = nullptr;
    TColorButton* ColorButton_SlumpGraph_BonusChipBaseColor = nullptr;
    TColorButton* ColorButton_SlumpGraph_LineColor = nullptr;
    QSpinBox* NumberBox_SlumpGraph_InnerLineThickness = nullptr;
    QSpinBox* NumberBox_SlumpGraph_OuterLineThickness = nullptr;
    QSpinBox* NumberBox_SlumpGraph_SpaceLineThickness = nullptr;
    QComboBox* PopupBox_SlumpGraph_ShowType = nullptr;
    QCheckBox* Switch_SlumpGraph_CheckPayout_NotReached_NoShow = nullptr;
    QCheckBox* Switch_SlumpGraph_CheckPayout_BonusSIN_NoShow = nullptr;
    QSpinBox* NumberBox_SlumpGraph_GamesChipHeight = nullptr;
    QSpinBox* NumberBox_SlumpGraph_GamesChipWidth = nullptr;
    QComboBox* PopupBox_SlumpGraph_ShowGamesMaxCount = nullptr;
    TColorButton* ColorButton_SlumpGraph_ChipBaseColor = nullptr;
    TColorButton* ColorButton_SlumpGraph_NowGamesChipColor = nullptr;
    TColorButton* ColorButton_SlumpGraph_GamesChipColor = nullptr;
    TColorButton* ColorButton_SlumpGraph_OtherChipColor = nullptr;
    QCheckBox* Switch_SlumpGraph_UseGamesCountGradation = nullptr;
    QComboBox* PopupBox_SlumpGraph_GamesCountGradationStepIndex = nullptr;
    QCheckBox* Switch_SlumpGraph_UseGamesCountSeparateLine = nullptr;
    TColorButton* ColorButton_SlumpGraph_GamesCountSeparatorLineColor = nullptr;
    QLabel* Label_SlumpGraph_GamesCountSeparatorLineColor = nullptr;
    // The chip colour button of a colour key (nullptr for a key without one).
    TColorButton* BonusChipColorButton(TSlumpGraphTargetBonusType key) const;

    // ---- The graph's context menu ----
    void SetSlumpGraphShowTypeIndex(int index) override;
    void SetBonusTypeIconSwitch(bool on) override;
    void SetBonusStartGamesCountSwitch(bool on) override;
    void SetBonusChainCountSwitch(bool on) override;

    // ---- The layout file and the selection ----
    void RunLayoutStep(TLayoutPageStep step) override;
    QGraphicsObject* LayoutItem() const override;
    QSpinBox* PositionXBox() const override { return NumberBox_SlumpGraph_PosX; }
    QSpinBox* PositionYBox() const override { return NumberBox_SlumpGraph_PosY; }

private:
    void BuildChipColorTabs(QWidget* parent);
    void PositionChange();
    void BonusChipColorModeChange(int index);
    // The graph, when one is bound; the handler then re-targets the selection when `reselect`.
    template <typename F> void Push(F&& apply, bool reselect = false);

    TFPSlumpGraph* workTargetSlumpGraph = nullptr;
    struct TChipButton {
        TSlumpGraphTargetBonusType key;
        TColorButton* button;
    };
    std::vector<TChipButton> m_chipButtons;
};
