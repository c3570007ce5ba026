#pragma once

#include "mainwindow/ui/ILayoutLinks.h"

class TForm_Main;

// Answers for the layout editor and the layout file where they are not wired (the main window on
// its own, below the libraries that hold them): the default layout's window client, and the
// picture items hidden. Every item's look comes from the default layout through the editor's
// pages in the program.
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

private:
    // What the default layout holds for the items it applies, for a main window without the
    // layout file.
    void LayOutWindowClient();
    void LayOutPictureItems();

    TForm_Main* m_form;
};
