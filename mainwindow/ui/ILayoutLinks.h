#pragma once

#include <QString>

// What the main window and the start-up ask of the layout editor and the layout file. The
// program wires the real windows; until they exist, TLayoutStandIn answers.
class ILayoutEditorLink {
public:
    virtual ~ILayoutEditorLink() = default;
    // Applies the built-in default layout to every display item (menu bar disabled meanwhile).
    virtual void LayoutReset() = 0;
    // Asks for a layout file and loads it.
    virtual void Action_File_LoadLayoutFile() = 0;
    // The window-client page's two number boxes, written while the size grip is dragged.
    virtual void SetWindowClientSizeBoxes(int width, int height) = 0;
    virtual void ShowLayoutEditor() = 0;
    virtual void ShowLayoutItemSwitch() = 0;
};

class ILayoutFileLink {
public:
    virtual ~ILayoutFileLink() = default;
    // Reads a layout file and applies it; false when it could not be read.
    virtual bool LoadLayoutFromFile(const QString& layoutFile) = 0;
    virtual bool LoadAppDefaultLayout() = 0;
};
