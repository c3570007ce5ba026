/*
 * Creates the shared colour dialog and the two font dialogs on first use, each held in a QPointer
 * so that one that has been deleted is made again on the next call. Each is deleted later once the
 * application signals it is about to quit. A colour button can be wired so that its click opens
 * the shared colour dialog on it.
 */
#include "core/ui/EditorDialogs.h"

#include "core/ui/TColorButton.h"
#include "core/ui/TDialog_ColorChoice.h"
#include "core/ui/TDialog_FontSelect.h"
#include "core/ui/TDialog_FontSelect_FontOnly.h"

#include <QApplication>
#include <QPointer>

namespace {
// A window must go before the application object does; a static cannot see to that.
template <typename T> T* shared(QPointer<T>& instance) {
    if (!instance) {
        instance = new T;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, instance.data(), &QObject::deleteLater);
    }
    return instance;
}
} // namespace

TDialog_ColorChoice* Dialog_ColorChoice() {
    static QPointer<TDialog_ColorChoice> instance;
    return shared(instance);
}

TDialog_FontSelect* Dialog_FontSelect() {
    static QPointer<TDialog_FontSelect> instance;
    return shared(instance);
}

TDialog_FontSelect_FontOnly* Dialog_FontSelect_FontOnly() {
    static QPointer<TDialog_FontSelect_FontOnly> instance;
    return shared(instance);
}

void AttachColorChoiceDialog(TColorButton* button) {
    if (!button)
        return;
    // The button is the connection's context, so the connection ends when the button is destroyed.
    QObject::connect(button, &TColorButton::clicked, button,
                     [button] { Dialog_ColorChoice()->ColorChoiceShow(button); });
}
