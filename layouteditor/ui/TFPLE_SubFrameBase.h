#pragma once

#include "core/ui/TFPFoldableFrame.h"
#include "layouteditor/LayoutPageTypes.h"

#include <QHash>

class QCheckBox;
class QGraphicsObject;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TColorButton;

// A property frame of the layout editor: a foldable frame on one of the editor's pages, bound
// once to one item of the main window (or, for the window client, to the window itself). Its
// controls carry the names the layout file knows them by; the layout file finds them here by
// name, puts stored values into them through the control-value setters (the change handlers
// apply each value to the item) and reads them back when it saves.
class TFPLE_SubFrameBase : public TFPFoldableFrame {
    Q_OBJECT
public:
    // A frame that cannot fold has no fold button.
    explicit TFPLE_SubFrameBase(const QString& title, QWidget* parent = nullptr, bool foldable = true);

    // The control of that name, or nullptr.
    QWidget* LayoutControl(const QString& name) const { return m_controls.value(name); }
    // Every named control, for the structure checks of the tests.
    const QHash<QString, QWidget*>& LayoutControls() const { return m_controls; }

    // A step the layout file asks for between keys; a frame does the steps of its own kind and
    // ignores the others.
    virtual void RunLayoutStep(TLayoutPageStep step) { Q_UNUSED(step); }
    // The bound item's font (frames whose item has one).
    virtual bool HasItemFont() const { return false; }
    virtual TLayoutFont ItemLayoutFont() const { return {}; }
    virtual void SetItemLayoutFont(const TLayoutFont& font) { Q_UNUSED(font); }
    // An entry of a table the frame writes besides its controls (the payout icon table), by the
    // table's name: the layout file puts stored entries in and reads them back.
    virtual void SetLayoutTableEntry(const QString& table, int index, int value) {
        Q_UNUSED(table);
        Q_UNUSED(index);
        Q_UNUSED(value);
    }
    virtual int LayoutTableEntry(const QString& table, int index) const {
        Q_UNUSED(table);
        Q_UNUSED(index);
        return 0;
    }

    // ---- What the selection on the main window needs of a bound frame ----
    // The item the frame is bound to (nullptr while none is, and for frames of no item).
    virtual QGraphicsObject* LayoutItem() const { return nullptr; }
    // The item whose look the frame's controls make: its own, or the one a frame of details works
    // on. The layout file holds its drawing while it reads the frame's section.
    virtual QGraphicsObject* DrawnItem() const { return LayoutItem(); }
    // The boxes a drag writes the item's position into, and a resize its size into (nullptr for
    // an item whose size the mouse does not change).
    virtual QSpinBox* PositionXBox() const { return nullptr; }
    virtual QSpinBox* PositionYBox() const { return nullptr; }
    virtual QSpinBox* WidthBox() const { return nullptr; }
    virtual QSpinBox* HeightBox() const { return nullptr; }
    // True where the position boxes count from the item's layer (captions and counters), false
    // where they count from the layer base.
    virtual bool PositionRelativeToLayer() const { return false; }

protected:
    // After the bound item moved or changed size: the selection on the main window takes the item
    // as its target again (while mouse editing is on), so its rectangle lies on the item.
    void ReselectLayoutItem();

    // Controls made alike, each registered under its name. `grid` places it at (row, column)
    // with its label (if any) in the column before.
    QCheckBox* NewSwitch(QWidget* parent, const QString& name, const QString& text);
    QSpinBox* NewNumberBox(QWidget* parent, const QString& name, int minimum, int maximum, int value);
    // A popup's entries are a list shared, read-only, with every popup of the same entries (the
    // editor holds hundreds of popups over a few dozen lists). Change them only through
    // SetPopupEntries: clear() or addItems() on such a popup do nothing.
    QComboBox* NewPopupBox(QWidget* parent, const QString& name, const QStringList& items);
    static void SetPopupEntries(QComboBox* popup, const QStringList& items);
    TColorButton* NewColorButton(QWidget* parent, const QString& name);
    QLineEdit* NewEdit(QWidget* parent, const QString& name, const QString& prompt = {});
    QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text);
    QLabel* NewLabel(QWidget* parent, const QString& text, const QString& name = {});
    QGroupBox* NewGroup(QWidget* parent, const QString& title, QGridLayout** grid, const QString& name = {});
    void Register(QWidget* control, const QString& name);
    // Shows or hides a control of the frame. A control the frame never hid shows with the frame;
    // showing it anyway would polish and lay it out at once, in a window not on screen too.
    static void SetControlShown(QWidget* control, bool shown);
    // A control of a part of the frame, known to the layout file under a name of its own (the
    // part's name and the control's), its object name left as it is.
    void RegisterAs(QWidget* control, const QString& name);

private:
    QHash<QString, QWidget*> m_controls;
};
