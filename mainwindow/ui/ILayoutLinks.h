#pragma once

#include <QString>

// What the main window and the start-up ask of the layout editor and the layout file. The
// program wires the real windows (the layout editor and the layout file manager).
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

// How a layout file operation ended.
struct TLayoutFileResult {
    enum Code {
        Ok,
        CannotRead,  // missing, not a regular file, too large, unreadable
        NotALayout,  // not a document that parses
        CannotWrite, // the file could not be written (the previous one is kept)
        Busy,        // another layout load or save is running
    };
    Code code = Ok;
    // Why it failed, in the program's words; empty when it worked.
    QString reason;

    explicit operator bool() const { return code == Ok; }
    static TLayoutFileResult Failed(Code code, const QString& reason) { return {code, reason}; }
};

class ILayoutFileLink {
public:
    virtual ~ILayoutFileLink() = default;
    // Reads a layout file and applies it to the items through the editor's pages. A document
    // that does not parse changes nothing on screen.
    virtual TLayoutFileResult LoadLayoutFromFile(const QString& layoutFile) = 0;
    virtual TLayoutFileResult LoadAppDefaultLayout() = 0;
    // Writes the present layout; a failed save keeps the file that was there.
    virtual TLayoutFileResult SaveLayout(const QString& layoutFile) = 0;
};
