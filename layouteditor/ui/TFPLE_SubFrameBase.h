#pragma once

#include "core/ui/TFPFoldableFrame.h"
#include "layouteditor/LayoutPageTypes.h"

#include <QHash>

class QCheckBox;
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
    explicit TFPLE_SubFrameBase(const QString& title, QWidget* parent = nullptr);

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

protected:
    // Controls made alike, each registered under its name. `grid` places it at (row, column)
    // with its label (if any) in the column before.
    QCheckBox* NewSwitch(QWidget* parent, const QString& name, const QString& text);
    QSpinBox* NewNumberBox(QWidget* parent, const QString& name, int minimum, int maximum, int value);
    QComboBox* NewPopupBox(QWidget* parent, const QString& name, const QStringList& items);
    TColorButton* NewColorButton(QWidget* parent, const QString& name);
    QLineEdit* NewEdit(QWidget* parent, const QString& name, const QString& prompt = {});
    QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text);
    QLabel* NewLabel(QWidget* parent, const QString& text, const QString& name = {});
    QGroupBox* NewGroup(QWidget* parent, const QString& title, QGridLayout** grid, const QString& name = {});
    void Register(QWidget* control, const QString& name);

private:
    QHash<QString, QWidget*> m_controls;
};
