#include "core/ui/TFileDialogs.h"

#include <QFileDialog>

namespace {
// The hook's answer while it is on, else the real dialog's.
template <typename Show> QString ask(const TFileDialogRequest& request, Show show) {
    auto& hook = TFileDialogs::answerHook();
    if (!hook.isActive())
        return show();
    hook.record(request);
    return hook.takeAnswer(QStringLiteral("file dialog \"%1\" in %2").arg(request.caption, request.folder));
}
} // namespace

TModalAnswerHook<QString, TFileDialogRequest>& TFileDialogs::answerHook() {
    static TModalAnswerHook<QString, TFileDialogRequest> hook;
    return hook;
}

QString TFileDialogs::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, QString* selectedFilter) {
    return ask({TFileDialogRequest::OpenFile, caption, folder, filter},
               [&] { return QFileDialog::getOpenFileName(parent, caption, folder, filter, selectedFilter); });
}

QString TFileDialogs::getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, QString* selectedFilter) {
    return ask({TFileDialogRequest::SaveFile, caption, folder, filter},
               [&] { return QFileDialog::getSaveFileName(parent, caption, folder, filter, selectedFilter); });
}

QString TFileDialogs::getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder) {
    return ask({TFileDialogRequest::Folder, caption, folder, QString()},
               [&] { return QFileDialog::getExistingDirectory(parent, caption, folder); });
}
