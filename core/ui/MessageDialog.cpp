#include "core/ui/MessageDialog.h"

#include "core/ui/TDialog_MyDialog.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {
// A window must go before the application object does; a static cannot see to that.
TDialog_MyDialog* createDialog() {
    auto* dialog = new TDialog_MyDialog;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialog, &QObject::deleteLater);
    return dialog;
}

// Notices that arrive while the shared dialog waits for an answer (a timer's message during a
// question) go to a second window, so that the question on screen stays as it was asked.
QPointer<TDialog_MyDialog> g_notice;

// A window's own notice: its child, so that the window system keeps it above that window and it
// is gone with it. One a window; a second notice updates the one shown.
TDialog_MyDialog* noticeOf(QWidget* owner) {
    QWidget* window = owner->window();
    if (auto* own = window->findChild<TDialog_MyDialog*>(QString(), Qt::FindDirectChildrenOnly))
        return own;
    auto* own = new TDialog_MyDialog(window);
    own->setWindowModality(Qt::WindowModal);
    return own;
}
} // namespace

TDialog_MyDialog* MsgDialog() {
    static QPointer<TDialog_MyDialog> dialog;
    if (!dialog)
        dialog = createDialog();
    return dialog;
}

int ShowMsgDialog(int type, const QString& caption, const QString& text) {
    TDialog_MyDialog* shared = MsgDialog();
    if (shared->isShowingModal()) {
        TDialog_MyDialog nested;
        nested.SetupMyMsgDialog(type, caption, text);
        return nested.ShowMyMsgDialog();
    }
    shared->SetupMyMsgDialog(type, caption, text);
    return shared->ShowMyMsgDialog();
}

void ShowMsgDialogNoModal(int type, const QString& caption, const QString& text, QWidget* owner) {
    TDialog_MyDialog* target = owner ? noticeOf(owner) : MsgDialog();
    if (!owner && target->isShowingModal()) {
        if (!g_notice)
            g_notice = createDialog();
        target = g_notice;
    }
    target->SetupMyMsgDialog(type, caption, text);
    target->ShowMyMsgDialogNoModal();
}

void CloseMsgDialog() {
    if (g_notice)
        g_notice->CloseMyMsgDialog();
    // A question waiting for its answer is not a notice: it stays.
    TDialog_MyDialog* shared = MsgDialog();
    if (!shared->isShowingModal())
        shared->CloseMyMsgDialog();
}

void PlayMessageBeep(int /*beepType*/) { QApplication::beep(); }
