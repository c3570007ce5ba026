#pragma once

#include "mainwindow/ui/ILayoutLinks.h"

class TFPCaptionLabel;
class TFPCounter;
class TFPLayerBasePanel;
class TForm_Main;

// Answers for the layout editor and the layout file until they exist: the built-in default look
// lays the games and coin figures out in the first column, the bonus figures in the second, the
// sub counters and the text information box in the third and the slump graph, the payout log
// and the bonus-hit zones in the fourth, with the coin-difference chart across the window below
// them, on panels over a dark background, so the program is usable from the first start.
class TLayoutStandIn : public ILayoutEditorLink, public ILayoutFileLink {
public:
    explicit TLayoutStandIn(TForm_Main* form);
    ~TLayoutStandIn() override;

    void LayoutReset() override;
    void Action_File_LoadLayoutFile() override {}
    void SetWindowClientSizeBoxes(int, int) override {}
    void ShowLayoutEditor() override {}
    void ShowLayoutItemSwitch() override {}

    TLayoutFileResult LoadLayoutFromFile(const QString&) override {
        return TLayoutFileResult::Failed(TLayoutFileResult::CannotRead, {});
    }
    TLayoutFileResult LoadAppDefaultLayout() override;
    TLayoutFileResult SaveLayout(const QString&) override {
        return TLayoutFileResult::Failed(TLayoutFileResult::CannotWrite, {});
    }

    // The looks of the items whose layout-editor pages do not exist yet; the default layout
    // applies everything else (the window's client area, the masks, the backgrounds and the
    // scene picture among it).
    void ApplyItemLooks();

private:
    // What the default layout holds for the items it applies, for a main window without the
    // layout file.
    void LayOutWindowClient();
    void LayOutPictureItems();
    void LayOutSubCounters();

    TForm_Main* m_form;
};
