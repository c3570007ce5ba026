#include "core/ui/MessageDialog.h"

#include "core/ui/TDialog_MyDialog.h"

#include <QApplication>
#include <QPointer>

TDialog_MyDialog* MsgDialog() {
    static QPointer<TDialog_MyDialog> dialog;
    if (!dialog) {
        dialog = new TDialog_MyDialog;
        // A window must go before the application object does; a static cannot see to that.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialog.data(), &QObject::deleteLater);
    }
    return dialog;
}

int ShowMsgDialog(int type, const QString& caption, const QString& text) {
    TDialog_MyDialog* dialog = MsgDialog();
    dialog->SetupMyMsgDialog(type, caption, text);
    return dialog->ShowMyMsgDialog();
}

void ShowMsgDialogNoModal(int type, const QString& caption, const QString& text) {
    TDialog_MyDialog* dialog = MsgDialog();
    dialog->SetupMyMsgDialog(type, caption, text);
    dialog->ShowMyMsgDialogNoModal();
}

void CloseMsgDialog() {
    MsgDialog()->CloseMyMsgDialog();
}

void PlayMessageBeep(int /*beepType*/) {
    QApplication::beep();
}
