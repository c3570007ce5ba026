#pragma once

// What the editor's tests share: finding a control by its name, reading and setting its value
// as text, and loading and saving through the editor's own menu actions with answered dialogs.

#include "core/SharedTypes.h"
#include "core/ui/ControlValue.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "modeleditor/ui/TForm_MachineConfigEditor.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace mcetest {

// A new editor with its pages built, as its first show builds them.
inline std::unique_ptr<TForm_MachineConfigEditor> newEditor(const QUrl& uploader = {}) {
    auto editor = std::make_unique<TForm_MachineConfigEditor>(uploader);
    editor->BuildPages();
    editor->OpenUrl = [](const QUrl&) { QFAIL("no browser in tests"); };
    return editor;
}

// A control's value as the tests write it: texts as they are, switches "on"/"off", lists their
// item index, real numbers with one decimal.
inline QString valueText(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* s = qobject_cast<const QCheckBox*>(w))
        return s->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return QString::number(c->currentIndex());
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(w))
        return QString::number(d->value(), 'f', 1);
    if (auto* n = qobject_cast<const QSpinBox*>(w))
        return QString::number(n->value());
    if (auto* t = qobject_cast<const QSlider*>(w))
        return QString::number(t->value());
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return QStringLiteral("?");
}

// Every value control away from anything a reset gives it. Switches are turned against the
// state they had when the scramble began, so that a switch and its twin in the other view end
// up turned, not turned back.
inline void scramble(QWidget* root) {
    QHash<QCheckBox*, bool> before;
    for (QCheckBox* s : root->findChildren<QCheckBox*>())
        before.insert(s, s->isChecked());
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                e->setText(QStringLiteral("scrambled"));
        } else if (auto* s = qobject_cast<QCheckBox*>(w)) {
            s->setChecked(!before.value(s));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setCurrentIndex(c->count() - 1);
        } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
            d->setValue(d->maximum());
        } else if (auto* n = qobject_cast<QSpinBox*>(w)) {
            n->setValue(n->maximum());
        } else if (auto* t = qobject_cast<QSlider*>(w)) {
            t->setValue(t->maximum());
        }
    }
}

// Sets a control from such a text through the control-value setters, as loading does.
inline void setValueText(QWidget* w, const QString& value) {
    if (qobject_cast<QLineEdit*>(w))
        SetControlValue_Text(w, value);
    else if (qobject_cast<QCheckBox*>(w))
        SetControlValue_Bool(w, value == QLatin1String("on"));
    else if (qobject_cast<QDoubleSpinBox*>(w))
        SetControlValue_Float(w, value.toFloat());
    else
        SetControlValue_Int(w, value.toInt());
}

// The one control of that name below root (nullptr when there is none or more than one); with a
// scope, below the one widget of the scope's name.
inline QWidget* control(QWidget* root, const QString& name, const QString& scope = {}) {
    if (!scope.isEmpty()) {
        const QList<QWidget*> scopes = root->findChildren<QWidget*>(scope);
        if (scopes.size() != 1)
            return nullptr;
        root = scopes.first();
    }
    const QList<QWidget*> found = root->findChildren<QWidget*>(name);
    return found.size() == 1 ? found.first() : nullptr;
}

// Every named value control with its value, to tell whether anything changed.
inline QHash<QString, QString> snapshot(QWidget* root) {
    QHash<QString, QString> values;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || valueText(w) == QLatin1String("?"))
            continue;
        // Names repeat across the per-signal pages: the page makes them unique.
        QString key = w->objectName();
        for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
            if (p->objectName().startsWith(QLatin1String("Setting_")))
                key.prepend(p->objectName() + QLatin1Char('/'));
        values.insert(key, valueText(w));
    }
    return values;
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saves through the menu action, answering the file dialog with the path and every message
// with OK.
inline TMachineConfigEditorFileResult saveAs(TForm_MachineConfigEditor& editor, const QString& path) {
    TFileDialogs::answerHook().setNextAnswer(path);
    TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
    const TMachineConfigEditorFileResult result = editor.SaveMachineConfigFromEditor();
    TFileDialogs::answerHook().reset();
    TDialog_MyDialog::answerHook().reset();
    return result;
}

inline TMachineConfigEditorFileResult load(TForm_MachineConfigEditor& editor, const QString& path) {
    TFileDialogs::answerHook().setNextAnswer(path);
    TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
    const TMachineConfigEditorFileResult result = editor.LoadMachineConfigToEditor();
    TFileDialogs::answerHook().reset();
    TDialog_MyDialog::answerHook().reset();
    return result;
}

} // namespace mcetest
