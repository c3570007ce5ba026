/*
 * Implements the shared machinery of the editor's property frames. Each factory makes a Qt control
 * under its parent, gives it its object name and records it in m_controls, the name map the layout
 * file looks controls up in. Popups get their entries from read-only list models, one per distinct
 * entry list, held in a static cache and owned by the application object. ReselectLayoutItem hands
 * the bound item back to the main window's selection.
 */
#include "layouteditor/ui/TFPLE_SubFrameBase.h"

#include "core/ui/EditorDialogs.h"
#include "core/ui/TColorButton.h"
#include "mainwindow/ui/IObjectMoveSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStringListModel>

namespace {
// The entries of popups, shared; rows can neither be added, removed nor changed, so one popup
// cannot alter what the others list.
class TSharedPopupEntries final : public QStringListModel {
public:
    TSharedPopupEntries(const QStringList& items, QObject* parent) : QStringListModel(items, parent) {}
    bool insertRows(int, int, const QModelIndex&) override { return false; }
    bool removeRows(int, int, const QModelIndex&) override { return false; }
    bool setData(const QModelIndex&, const QVariant&, int) override { return false; }
    bool moveRows(const QModelIndex&, int, int, const QModelIndex&, int) override { return false; }
};

// Keeps one model per distinct list: two popups built with the same three entries share a model,
// while a list that differs in one entry gets another. The map's operator[] inserts a null
// QPointer on first use, and a QPointer turns null again if its model was deleted, so either case
// makes a new model.
QAbstractItemModel* SharedPopupEntries(const QStringList& items) {
    static QHash<QStringList, QPointer<QAbstractItemModel>> lists;
    QPointer<QAbstractItemModel>& model = lists[items];
    if (!model)
        model = new TSharedPopupEntries(items, QCoreApplication::instance());
    return model;
}
} // namespace

TFPLE_SubFrameBase::TFPLE_SubFrameBase(const QString& title, QWidget* parent, bool foldable)
    : TFPFoldableFrame(title, parent, foldable) {}

void TFPLE_SubFrameBase::ReselectLayoutItem() {
    IObjectMoveSelection* selection = ObjectMoveSelection();
    QGraphicsObject* item = LayoutItem();
    // Does nothing unless a selection and a bound item both exist and selection is enabled.
    if (selection && item && selection->EnabledSelection())
        selection->SetSelectionTarget(item);
}

void TFPLE_SubFrameBase::Register(QWidget* control, const QString& name) {
    control->setObjectName(name);
    // QHash::insert replaces, so a second control under the same name hides the first from
    // LayoutControl.
    m_controls.insert(name, control);
}

void TFPLE_SubFrameBase::SetControlShown(QWidget* control, bool shown) {
    // setVisible runs only when isHidden() differs from the wanted state; for example, shown =
    // true on a control that isHidden() reports as not hidden is left alone.
    if (control->isHidden() == shown)
        control->setVisible(shown);
}

void TFPLE_SubFrameBase::RegisterAs(QWidget* control, const QString& name) { m_controls.insert(name, control); }

QCheckBox* TFPLE_SubFrameBase::NewSwitch(QWidget* parent, const QString& name, const QString& text) {
    auto* c = new QCheckBox(text, parent);
    Register(c, name);
    return c;
}

QSpinBox* TFPLE_SubFrameBase::NewNumberBox(QWidget* parent, const QString& name, int minimum, int maximum, int value) {
    auto* s = new QSpinBox(parent);
    s->setRange(minimum, maximum);
    s->setValue(value);
    // valueChanged then fires when typing ends, on Enter or loss of focus, not for each keystroke.
    s->setKeyboardTracking(false);
    // A typed value beyond the range ends up at the nearer limit, not back at the old value.
    s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    s->setMinimumWidth(80);
    Register(s, name);
    return s;
}

QComboBox* TFPLE_SubFrameBase::NewPopupBox(QWidget* parent, const QString& name, const QStringList& items) {
    auto* c = new QComboBox(parent);
    // Replacing the model is the only way to change a popup's entries. The old shared model stays
    // for the popups still using it.
    c->setModel(SharedPopupEntries(items));
    Register(c, name);
    return c;
}

void TFPLE_SubFrameBase::SetPopupEntries(QComboBox* popup, const QStringList& items) {
    popup->setModel(SharedPopupEntries(items));
}

TColorButton* TFPLE_SubFrameBase::NewColorButton(QWidget* parent, const QString& name) {
    auto* b = new TColorButton(parent);
    Register(b, name);
    // A click opens the shared colour dialog on the button; its changes arrive through the
    // button's change signal like any other.
    AttachColorChoiceDialog(b);
    return b;
}

QLineEdit* TFPLE_SubFrameBase::NewEdit(QWidget* parent, const QString& name, const QString& prompt) {
    auto* e = new QLineEdit(parent);
    e->setPlaceholderText(prompt);
    Register(e, name);
    return e;
}

QPushButton* TFPLE_SubFrameBase::NewButton(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    Register(b, name);
    return b;
}

// Labels without a name stay out of m_controls.
QLabel* TFPLE_SubFrameBase::NewLabel(QWidget* parent, const QString& text, const QString& name) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        Register(l, name);
    return l;
}

// Hands the group's new grid layout back through grid; the group box owns it as its layout.
QGroupBox* TFPLE_SubFrameBase::NewGroup(QWidget* parent, const QString& title, QGridLayout** grid,
                                        const QString& name) {
    auto* g = new QGroupBox(title, parent);
    if (!name.isEmpty())
        Register(g, name);
    *grid = new QGridLayout(g);
    (*grid)->setHorizontalSpacing(10);
    (*grid)->setVerticalSpacing(6);
    return g;
}
