#include "core/ui/ControlValue.h"

#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TTaggedImage.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {
// Emits the notify signal of the control's value property, with the property's current value,
// as if the control itself had changed.
void fireChange(QWidget* control, const char* property) {
    const QMetaObject* mo = control->metaObject();
    const QMetaProperty prop = mo->property(mo->indexOfProperty(property));
    const QMetaMethod signal = prop.notifySignal();
    if (!signal.isValid())
        return;
    if (signal.parameterCount() == 0) {
        signal.invoke(control, Qt::DirectConnection);
        return;
    }
    const QMetaType type = signal.parameterMetaType(0);
    QVariant value = prop.read(control);
    value.convert(type);
    signal.invoke(control, Qt::DirectConnection, QGenericArgument(type.name(), value.constData()));
}

// The one path every setter takes: the change is made silently, then announced once.
template <typename Apply> void setAndFire(QWidget* control, const char* property, bool fire, Apply apply) {
    {
        const QSignalBlocker blocker(control);
        apply();
    }
    if (fire)
        fireChange(control, property);
}

// Qt's edit shapes its whole text whenever it is set, some milliseconds a thousand characters, and
// a layout load puts a hundred texts of 32767 characters into edits on pages nobody looks at. An
// edit out of sight that takes such a text echoes nothing (which lays nothing out) until it is
// shown; its text stays exact throughout.
constexpr qsizetype kLongEditText = 512;

class TEchoOnShow final : public QObject {
public:
    explicit TEchoOnShow(QLineEdit* edit)
        : QObject(edit), m_echo(edit->echoMode()), m_hints(edit->inputMethodHints()) {
        edit->setProperty(kWaiting, true);
        edit->installEventFilter(this);
        edit->setEchoMode(QLineEdit::NoEcho);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* edit = static_cast<QLineEdit*>(watched);
            edit->removeEventFilter(this);
            edit->setProperty(kWaiting, QVariant());
            edit->setEchoMode(m_echo);
            edit->setInputMethodHints(m_hints);
            setParent(nullptr);
            deleteLater();
        }
        return false;
    }

    static void Attach(QLineEdit* edit) {
        if (!edit->property(kWaiting).toBool())
            new TEchoOnShow(edit);
    }

private:
    static constexpr const char* kWaiting = "pc_echoOnShow";
    QLineEdit::EchoMode m_echo;
    Qt::InputMethodHints m_hints;
};

int clampedIndex(const QComboBox* box, qint64 value) {
    if (box->count() == 0)
        return -1;
    return int(std::clamp<qint64>(value, 0, box->count() - 1));
}

// Integer controls with a range take the value clamped in a wide type, so that an unsigned
// colour or a large float never wraps. A NaN leaves the value as it is.
template <typename Control> void setWithinRange(Control* c, double value) {
    if (!std::isnan(value))
        c->setValue(int(std::llround(std::clamp(value, double(c->minimum()), double(c->maximum())))));
}
void setWithinRange(QDoubleSpinBox* d, double value) {
    if (!std::isnan(value))
        d->setValue(value);
}

// Spin boxes and track bars.
bool setRangeValue(QWidget* control, double value, bool fire) {
    if (auto* s = qobject_cast<QSpinBox*>(control))
        setAndFire(s, "value", fire, [&] { setWithinRange(s, value); });
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(control))
        setAndFire(d, "value", fire, [&] { setWithinRange(d, value); });
    else if (auto* t = qobject_cast<QAbstractSlider*>(control))
        setAndFire(t, "value", fire, [&] { setWithinRange(t, value); });
    else if (auto* c = qobject_cast<TComboTrackBar*>(control))
        setAndFire(c, "value", fire, [&] { setWithinRange(c, value); });
    else
        return false;
    return true;
}

// Int and Color share everything but how the number is read for each kind.
void setIntegral(QWidget* control, double rangeValue, qint64 indexValue, TAlphaColor colorBits, bool fire) {
    if (!control || setRangeValue(control, rangeValue, fire))
        return;
    if (auto* b = qobject_cast<TColorButton*>(control))
        setAndFire(b, "color", fire, [&] { b->setColor(colorBits); });
    else if (auto* image = qobject_cast<TTaggedImage*>(control))
        image->SetTag(int(indexValue)); // a tag has no change handler: nothing fires
    else if (auto* c = qobject_cast<QComboBox*>(control))
        setAndFire(c, "currentIndex", fire, [&] { c->setCurrentIndex(clampedIndex(c, indexValue)); });
}
} // namespace

void SetControlValueEx_Bool(QWidget* control, bool value, bool fireEvent) {
    auto* b = qobject_cast<QAbstractButton*>(control);
    if (!b || !b->isCheckable() || qobject_cast<TColorButton*>(control))
        return;
    setAndFire(b, "checked", fireEvent, [&] { b->setChecked(value); });
}

void SetControlValueEx_Int(QWidget* control, int value, bool fireEvent) {
    setIntegral(control, double(value), value, TAlphaColor(value), fireEvent);
}

void SetControlValueEx_Text(QWidget* edit, const QString& text, bool fireEvent) {
    auto* e = qobject_cast<QLineEdit*>(edit);
    if (!e)
        return;
    if (text.size() > kLongEditText && !e->isVisible())
        TEchoOnShow::Attach(e);
    setAndFire(e, "text", fireEvent, [&] { e->setText(text); });
}

void SetControlValue_Bool(QWidget* control, bool value) { SetControlValueEx_Bool(control, value, true); }
void SetControlValue_Int(QWidget* control, int value) { SetControlValueEx_Int(control, value, true); }
void SetControlValue_Text(QWidget* edit, const QString& text) { SetControlValueEx_Text(edit, text, true); }

void SetControlValue_Color(QWidget* control, TAlphaColor value) {
    setIntegral(control, double(value), qint32(value), value, true);
}

void SetControlValue_Float(QWidget* control, float value) {
    if (control)
        setRangeValue(control, double(value), true);
}

bool GetControlValue_Bool(const QWidget* control) {
    const auto* b = qobject_cast<const QAbstractButton*>(control);
    return b && b->isCheckable() && b->isChecked();
}

int GetControlValue_Int(const QWidget* control) {
    if (const auto* s = qobject_cast<const QSpinBox*>(control))
        return s->value();
    if (const auto* d = qobject_cast<const QDoubleSpinBox*>(control))
        return int(std::floor(d->value()));
    if (const auto* t = qobject_cast<const QAbstractSlider*>(control))
        return t->value();
    if (const auto* c = qobject_cast<const TComboTrackBar*>(control))
        return c->value();
    if (const auto* image = qobject_cast<const TTaggedImage*>(control))
        return image->Tag();
    if (const auto* b = qobject_cast<const TColorButton*>(control))
        return int(b->color());
    if (const auto* c = qobject_cast<const QComboBox*>(control))
        return c->currentIndex();
    return 0;
}

TAlphaColor GetControlValue_Color(const QWidget* control) { return TAlphaColor(GetControlValue_Int(control)); }

QString GetControlValue_Text(const QWidget* edit) {
    const auto* e = qobject_cast<const QLineEdit*>(edit);
    return e ? e->text() : QString();
}
