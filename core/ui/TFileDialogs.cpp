#include "core/ui/TFileDialogs.h"

#include <QFileDialog>

TModalAnswerHook<QString, TFileDialogRequest>& TFileDialogs::answerHook() {
    static TModalAnswerHook<QString, TFileDialogRequest> hook;
    return hook;
}

bool TFileDialogs::answered(const TFileDialogRequest& request, QString* answer) {
    auto& hook = answerHook();
    if (!hook.isActive())
        return false;
    hook.record(request);
    *answer =
        hook.takeAnswer(QStringLiteral("file dialog \"%1\" in %2").arg(request.caption, request.folder));
    return true;
}

QString TFileDialogs::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, QString* selectedFilter) {
    QString answer;
    if (answered({TFileDialogRequest::OpenFile, caption, folder, filter}, &answer))
        return answer;
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, selectedFilter);
}

QString TFileDialogs::getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, QString* selectedFilter) {
    QString answer;
    if (answered({TFileDialogRequest::SaveFile, caption, folder, filter}, &answer))
        return answer;
    return QFileDialog::getSaveFileName(parent, caption, folder, filter, selectedFilter);
}

QString TFileDialogs::getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder) {
    QString answer;
    if (answered({TFileDialogRequest::Folder, caption, folder, QString()}, &answer))
        return answer;
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}
