#pragma once

class QGraphicsObject;

// The layout editor's selection frame on the main window's top layer, as the display items
// reach it from their click handlers.
class IObjectMoveSelection {
public:
    virtual ~IObjectMoveSelection() = default;
    // True while the editor's select-and-move mode is on.
    virtual bool EnabledSelection() const = 0;
    // Makes the item the selection target (ignored while an item is being dragged).
    virtual void SetSelectionTarget(QGraphicsObject* item) = 0;
};

// The main window's selection frame; nullptr until the main window has created it.
IObjectMoveSelection* ObjectMoveSelection();
void SetObjectMoveSelection(IObjectMoveSelection* selection);
